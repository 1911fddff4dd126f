// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing cable files.

#include "cabletypes/atomicfile.h"
#include "cabletypes/cable.h"
#include "cabletypes/inilines.h"
#include "cabletypes/storedvariants.h"
#include "rf/constants.h"

#include <QFileInfo>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The support-point keys, made once: a cable folder may hold thousands of files.
const QString &fKey(int i)
{
    static const QString keys[10] = { QStringLiteral("f0"), QStringLiteral("f1"), QStringLiteral("f2"),
                                      QStringLiteral("f3"), QStringLiteral("f4"), QStringLiteral("f5"),
                                      QStringLiteral("f6"), QStringLiteral("f7"), QStringLiteral("f8"),
                                      QStringLiteral("f9") };
    return keys[i];
}

const QString &dKey(int i)
{
    static const QString keys[10] = { QStringLiteral("d0"), QStringLiteral("d1"), QStringLiteral("d2"),
                                      QStringLiteral("d3"), QStringLiteral("d4"), QStringLiteral("d5"),
                                      QStringLiteral("d6"), QStringLiteral("d7"), QStringLiteral("d8"),
                                      QStringLiteral("d9") };
    return keys[i];
}

// Plain decimal text such as "145", "-0.5" or "1.2e-3".
bool isPlainDecimal(QStringView text)
{
    const auto digit = [&](qsizetype i) { return text[i] >= u'0' && text[i] <= u'9'; };
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    for (; i < n && digit(i); ++i)
        ++digits;
    if (i < n && text[i] == u'.') {
        for (++i; i < n && digit(i); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype exponentStart = i;
        while (i < n && digit(i))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == n;
}

// A stored value as a number, as QVariant::toDouble gives it. Plain decimal text takes
// the byte-string conversion, the same correctly rounded one without the locale
// machinery of the text conversion and several times faster: a cable folder may hold
// thousands of files of 24 numbers each.
double toNumber(const QVariant &value, bool *ok = nullptr)
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        char ascii[64];
        if (text.size() <= qsizetype(sizeof ascii) && isPlainDecimal(text)) {
            for (qsizetype i = 0; i < text.size(); ++i)
                ascii[i] = char(text[i].unicode());
            bool converted = false;
            const double number = QByteArrayView(ascii, text.size()).toDouble(&converted);
            if (converted) {
                if (ok)
                    *ok = true;
                return number;
            }
        }
    }
    return value.toDouble(ok);
}

// A stored text. The settings reader splits an unquoted "RG-58, 50 Ohm" into a list;
// the user wrote the commas, so they come back.
QString toText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

// The keys of the electrical data. The power ratings are pairs pf<i> (MHz) and pw<i> (W).
const QString impedanceKey = QStringLiteral("impedance");
const QString velocityFactorKey = QStringLiteral("velocityfactor");
const QString capacitanceKey = QStringLiteral("capacitance");
const QString ambientKey = QStringLiteral("pambient");
const QString voltageKey = QStringLiteral("vmax");
const QString voltageKindKeyName = QStringLiteral("vkind");
const QString validFromKey = QStringLiteral("validfrom");

QStringList numberedKeys(const QString &prefix)
{
    QStringList keys;
    for (int n = 0; n < Cable::maxPowerRatingPoints; ++n)
        keys << prefix + QString::number(n);
    return keys;
}

// "pf<i>" for which 'f', "pw<i>" for which 'w'; made once.
const QString &ratingKey(QChar which, int i)
{
    static const QStringList frequencies = numberedKeys(QStringLiteral("pf"));
    static const QStringList watts = numberedKeys(QStringLiteral("pw"));
    return (which == QLatin1Char('w') ? watts : frequencies)[i];
}

// The index of a power rating key ("pf12" gives 12), or -1 for any other key.
int ratingIndex(const QString &key)
{
    if (key.size() < 3 || key.size() > 4 || key[0] != QLatin1Char('p')
            || (key[1] != QLatin1Char('f') && key[1] != QLatin1Char('w')))
        return -1;
    bool ok = false;
    const int i = QStringView(key).mid(2).toInt(&ok);
    return ok && i >= 0 && i < Cable::maxPowerRatingPoints && key == ratingKey(key[1], i) ? i : -1;
}

// Where the settings class writes the values the program owns, and the lines of the texts
// it keeps as the file had them.
struct Writer
{
    QSettings &settings;
    const Cable &cable;
    QList<IniEntry> &kept;

    // A text kept from the file goes back as its bytes; one the program made (without
    // bytes) through the encoder.
    void keep(const QString &key)
    {
        const auto bytes = cable.keptBytes.constFind(key);
        if (bytes == cable.keptBytes.cend()) {
            settings.setValue(key, cable.keptTexts.value(key));
            return;
        }
        const IniLineText line = selfContainedIniLine(key.toLatin1() + '=' + *bytes);
        kept.append({ key, line.line, line.lineBreak });
    }

    // One value of the electrical data: a valid one as a number, an invalid one the file
    // held as it was; otherwise nothing.
    void optional(const QString &key, double value, bool valid)
    {
        if (valid)
            settings.setValue(key, value);
        else if (cable.keptTexts.contains(key))
            keep(key);
    }
};

// The text of one value as the file writes it: the settings reader makes "@ByteArray(...)",
// "@Rect(...)", "@Size(...)" and "@Point(...)" into values of their own.
QString storedText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QLatin1String("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + QLatin1Char(')');
    case QMetaType::QRect: {
        const QRect r = value.toRect();
        return QStringLiteral("@Rect(%1 %2 %3 %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    case QMetaType::QSize:
        return QStringLiteral("@Size(%1 %2)").arg(value.toSize().width()).arg(value.toSize().height());
    case QMetaType::QPoint:
        return QStringLiteral("@Point(%1 %2)").arg(value.toPoint().x()).arg(value.toPoint().y());
    default:
        return value.toString();
    }
}

// The text of a value that is no valid number, as it was typed: the settings reader splits
// "0,66" at its comma into a list, and makes parts into values of their own.
QString typedText(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    if (value.typeId() == QMetaType::QVariantList) {
        QStringList parts;
        for (const QVariant &part : value.toList())
            parts << storedText(part);
        return parts.join(QLatin1Char(','));
    }
    return storedText(value);
}

void writeElectrical(Writer &w)
{
    const Cable &c = w.cable;
    w.optional(impedanceKey, c.impedance, validImpedance(c.impedance));
    w.optional(velocityFactorKey, c.velocityFactor, validVelocityFactor(c.velocityFactor));
    w.optional(capacitanceKey, c.capacitance, validCapacitance(c.capacitance));
    w.optional(ambientKey, c.ambient, validAmbient(c.ambient));
    w.optional(voltageKey, c.voltageRating, validVoltageRating(c.voltageRating));
    w.optional(validFromKey, c.validFrom, validModelLimit(c.validFrom));
    // The kind goes with a rating; "unknown" is what an absent kind means.
    if (c.keptTexts.contains(voltageKindKeyName))
        w.keep(voltageKindKeyName);
    else if (c.voltageKind != VoltageKind::Unknown)
        w.settings.setValue(voltageKindKeyName, voltageKindKey(c.voltageKind));
    // Pairs the file held with an invalid value keep their keys; the points take the
    // other places, in order of frequency.
    QList<bool> kept(Cable::maxPowerRatingPoints, false);
    for (auto it = c.keptTexts.cbegin(); it != c.keptTexts.cend(); ++it) {
        if (const int i = ratingIndex(it.key()); i >= 0)
            kept[i] = true;
    }
    QList<PowerRatingPoint> points = c.powerRating;
    std::stable_sort(points.begin(), points.end(),
                     [](const PowerRatingPoint &a, const PowerRatingPoint &b) { return a.frequency < b.frequency; });
    int next = 0;
    for (const PowerRatingPoint &p : std::as_const(points)) {
        while (next < Cable::maxPowerRatingPoints && kept[next])
            ++next;
        if (next == Cable::maxPowerRatingPoints)
            break;
        w.settings.setValue(ratingKey(QLatin1Char('f'), next), p.frequency);
        w.settings.setValue(ratingKey(QLatin1Char('w'), next), p.watts);
        kept[next++] = true;
    }
    for (int i = 0; i < Cable::maxPowerRatingPoints; ++i) {
        for (const QChar which : { QLatin1Char('f'), QLatin1Char('w') }) {
            if (const QString &key = ratingKey(which, i); c.keptTexts.contains(key))
                w.keep(key);
        }
    }
}

// Every key the program reads from a cable file: a save writes each of them anew (or
// leaves it out), and every other line of the file stays as it was.
const QSet<QString> &ownedKeys()
{
    static const QSet<QString> keys = [] {
        QSet<QString> k { QStringLiteral("name"), QStringLiteral("remarks"), QStringLiteral("dealer"),
                          QStringLiteral("manufacturer"), QStringLiteral("k1"), QStringLiteral("k2"),
                          QStringLiteral("k3"), QStringLiteral("error"), impedanceKey, velocityFactorKey,
                          capacitanceKey, ambientKey, voltageKey, voltageKindKeyName, validFromKey };
        for (int i = 0; i < 10; ++i)
            k << fKey(i) << dKey(i);
        for (int i = 0; i < Cable::maxPowerRatingPoints; ++i)
            k << ratingKey(QLatin1Char('f'), i) << ratingKey(QLatin1Char('w'), i);
        return k;
    }();
    return keys;
}

// Writes the record, merged into `existing` (the current cable file, or empty for a new
// one), into a new temporary file beside `path`. The settings class encodes the values the
// program owns, into that temporary file; the other lines of the existing file, and the
// texts kept from it, go into the result as the bytes they were. QSettings is never pointed
// at the cable file itself for writing: after a failed write it keeps the unsaved values in
// its process-wide cache and would hand them to every later reader of that path. On
// failure gives nothing and says why in `reason`.
std::unique_ptr<TemporaryName> writeTemporary(const Cable &c, const QString &path,
                                              const QString &existing, QString *reason)
{
    auto tmp = std::make_unique<TemporaryName>(path);
    if (!tmp->valid()) {
        *reason = tmp->error();
        return nullptr;
    }
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
            | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther;
    QByteArray old;
    if (!existing.isEmpty()) {
        QFile file(existing);
        if (file.open(QIODevice::ReadOnly)) {
            permissions = file.permissions();
            old = file.readAll();
        } else if (file.exists()) {
            *reason = file.errorString(); // unreadable: its other keys would be lost
            return nullptr;
        }
    }

    QList<IniEntry> entries;
    {
        QSettings s(tmp->fileName(), QSettings::IniFormat);
        s.setValue(QStringLiteral("name"), c.name);
        s.setValue(QStringLiteral("remarks"), c.remarks);
        s.setValue(QStringLiteral("dealer"), c.dealer);
        s.setValue(QStringLiteral("manufacturer"), c.manufacturer);
        s.setValue(QStringLiteral("k1"), c.k1);
        s.setValue(QStringLiteral("k2"), c.k2);
        s.setValue(QStringLiteral("k3"), c.k3);
        s.setValue(QStringLiteral("error"), c.error);
        for (int i = 0; i < 10; ++i) {
            s.setValue(fKey(i), c.f[i]);
            s.setValue(dKey(i), c.d[i]);
        }
        Writer w { s, c, entries };
        writeElectrical(w);
        errno = 0;
        s.sync();
        if (s.status() != QSettings::NoError) {
            // The settings writer keeps the system's error to itself; errno still holds it.
            *reason = systemErrorText(errno != 0 ? errno : EIO);
            return nullptr;
        }
    }
    // The settings writer has put a new file in the temporary file's place: the file is read
    // and written again by its name.
    QFile file(tmp->fileName());
    if (!file.open(QIODevice::ReadWrite)) {
        *reason = file.errorString();
        return nullptr;
    }
    const QByteArray encoded = file.readAll();
    for (const IniLine &line : iniLines(encoded)) {
        if (!line.header && line.equals >= 0)
            entries.append({ line.key, encoded.sliced(line.start, line.end - line.start), iniLineBreak() });
    }
    // Binary records the settings reader would decode stay text for every reader of the file
    // (the program reads every file defused anyway, so no text it reads changes).
    const QByteArray content = disarmStoredVariants(mergeIniEntries(old, ownedKeys(), entries));
    if (!file.resize(0) || !file.seek(0) || file.write(content) != content.size() || !file.flush()) {
        *reason = file.errorString();
        return nullptr;
    }
    file.close();
    file.setPermissions(permissions);
    return tmp;
}

SaveResult failed(const QString &reason)
{
    return SaveResult::failure({ reason });
}

} // namespace

SaveResult Cable::save() const
{
    QString reason;
    const auto tmp = writeTemporary(*this, filePath, filePath, &reason);
    if (!tmp)
        return failed(reason);
    // An atomic replace: readers see the old or the new file, never a mix.
    if (!moveReplace(tmp->fileName(), filePath, &reason))
        return failed(reason);
    tmp->release();
    return filePath;
}

SaveResult Cable::saveAsNew() const
{
    QString reason;
    const auto tmp = writeTemporary(*this, filePath, QString(), &reason);
    if (!tmp)
        return failed(reason);
    const QFileInfo wanted(filePath);
    // Plain concatenation: the folder's own text may hold "%2" and must stay as it is.
    const QString stem = wanted.path() + QLatin1Char('/') + wanted.completeBaseName() + QLatin1Char('_');
    const QString suffix = wanted.suffix().isEmpty() ? QString() : QLatin1Char('.') + wanted.suffix();
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? filePath : stem + QString::number(n) + suffix;
        switch (moveNoReplace(tmp->fileName(), candidate, &reason)) {
        case Moved::Yes:
            tmp->release();
            return candidate;
        case Moved::TargetExists:
            continue;
        case Moved::Failed:
            return failed(reason);
        }
    }
    return failed(systemErrorText(EEXIST));
}

namespace {

// Whether a key of the electrical data may start at `at`: "pf", "pw", "pamb", "imped",
// "velocity", "capac", "vmax", "vkind", "validfrom", or a key with a %-escape (it may be
// written "p%66").
bool electricalKeyAt(const char *at, const char *end)
{
    while (at < end && (*at == ' ' || *at == '\t'))
        ++at;
    const char *key = at;
    while (at < end && *at != '=' && *at != '\n' && *at != '\r') {
        if (*at == '%')
            return true;
        ++at;
    }
    const auto starts = [&](const char *word) {
        const size_t length = std::strlen(word);
        return size_t(at - key) >= length && std::memcmp(key, word, length) == 0;
    };
    return starts("pf") || starts("pw") || starts("pamb") || starts("imped") || starts("velocity") || starts("capac")
            || starts("vmax") || starts("vkind") || starts("validfrom");
}

// Whether the bytes may hold a key of the electrical data. Keys start lines, so only the
// line starts are looked at: the file is read at every start, and a folder may hold
// thousands. A file with a carriage return is looked at after each of them too.
bool mayHoldElectricalKey(const QByteArray &raw)
{
    const char *begin = raw.constData();
    const char *end = begin + raw.size();
    const bool returns = std::memchr(begin, '\r', size_t(raw.size())) != nullptr;
    for (const char *line = begin; line < end;) {
        if (electricalKeyAt(line, end))
            return true;
        const char *next = static_cast<const char *>(std::memchr(line, '\n', size_t(end - line)));
        if (returns) {
            const char *cr = static_cast<const char *>(std::memchr(line, '\r', size_t(end - line)));
            if (cr && (!next || cr < next))
                next = cr;
        }
        if (!next)
            break;
        line = next + 1;
    }
    return false;
}

// What the settings reader reads for a cable file: the file itself, or a defused copy of a
// file that holds a binary value. Empty when the copy could not be made.
class SettingsSource
{
public:
    explicit SettingsSource(const QString &path)
        : m_path(path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        m_raw = file.readAll();
        file.close();
        const QByteArray &raw = m_raw;
        m_empty = raw.isEmpty();
        // Most files hold no electrical data: then their keys need no looking up (a folder
        // may hold thousands of files).
        m_mayHoldElectrical = mayHoldElectricalKey(raw);
        const QByteArray safe = disarmStoredVariants(raw);
        if (safe.size() == raw.size())
            return;
        m_copy = std::make_unique<QTemporaryFile>();
        if (!m_copy->open() || m_copy->write(safe) != safe.size() || !m_copy->flush()) {
            m_path.clear();
            return;
        }
        m_copy->close();
        m_path = m_copy->fileName();
    }

    const QString &path() const { return m_path; }
    // False when the file's bytes cannot hold a key of the electrical data.
    bool mayHoldElectrical() const { return m_mayHoldElectrical; }
    // The file was read and holds no byte.
    bool empty() const { return m_empty; }
    // The file's bytes as they are.
    const QByteArray &raw() const { return m_raw; }

private:
    QString m_path;
    QByteArray m_raw;
    bool m_empty = false;
    bool m_mayHoldElectrical = true;
    std::unique_ptr<QTemporaryFile> m_copy;
};

} // namespace

QStringList absentKeys(const QString &path, const QStringList &keys)
{
    const SettingsSource source(path);
    if (source.path().isEmpty() || !QFileInfo(path).isFile())
        return keys;
    const QSettings s(source.path(), QSettings::IniFormat);
    QStringList absent;
    for (const QString &key : keys) {
        if (!s.contains(key))
            absent << key;
    }
    return absent;
}

void Cable::load(const QString &path)
{
    (void)loadFile(path);
}

bool Cable::loadFile(const QString &path)
{
    filePath = path;
    const SettingsSource source(path);
    emptyFile = source.empty();
    if (source.path().isEmpty())
        return true;
    const QSettings s(source.path(), QSettings::IniFormat);
    name = toText(s.value(QStringLiteral("name"), name));
    remarks = toText(s.value(QStringLiteral("remarks"), remarks));
    dealer = toText(s.value(QStringLiteral("dealer"), dealer));
    manufacturer = toText(s.value(QStringLiteral("manufacturer"), manufacturer));
    k1 = toNumber(s.value(QStringLiteral("k1"), k1));
    k2 = toNumber(s.value(QStringLiteral("k2"), k2));
    k3 = toNumber(s.value(QStringLiteral("k3"), k3));
    error = toNumber(s.value(QStringLiteral("error"), 0.0));
    for (int i = 0; i < 10; ++i) {
        f[i] = toNumber(s.value(fKey(i), f[i]));
        d[i] = toNumber(s.value(dKey(i), d[i]));
    }
    // The used flags are not stored: used0 ... used9 in a file are left alone.

    // The electrical data: what is missing or invalid is absent; the text of an invalid
    // value is kept for the next save.
    keptTexts.clear();
    keptBytes.clear();
    powerRating.clear();
    const bool electrical = source.mayHoldElectrical();
    const auto optional = [&](const QString &key, bool (*valid)(double)) {
        const QVariant value = electrical ? s.value(key) : QVariant();
        if (!value.isValid())
            return undefinedFigure;
        bool ok = false;
        const double number = toNumber(value, &ok);
        if (ok && valid(number))
            return number;
        keptTexts.insert(key, typedText(value));
        return undefinedFigure;
    };
    impedance = optional(impedanceKey, validImpedance);
    velocityFactor = optional(velocityFactorKey, validVelocityFactor);
    capacitance = optional(capacitanceKey, validCapacitance);
    ambient = optional(ambientKey, validAmbient);
    voltageRating = optional(voltageKey, validVoltageRating);
    validFrom = optional(validFromKey, validModelLimit);
    voltageKind = VoltageKind::Unknown;
    if (const QVariant kind = electrical ? s.value(voltageKindKeyName) : QVariant(); kind.isValid()) {
        if (kind.typeId() != QMetaType::QString || !voltageKindOfKey(kind.toString(), &voltageKind)) {
            voltageKind = VoltageKind::Unknown;
            keptTexts.insert(voltageKindKeyName, typedText(kind));
        }
    }
    if (!electrical)
        return !emptyFile;
    QList<bool> seen(maxPowerRatingPoints, false);
    const QStringList keys = s.childKeys();
    const auto keep = [&](int i, const QVariant &fValue, const QVariant &wValue) {
        for (const auto &[k, v] : { std::pair { ratingKey(QLatin1Char('f'), i), fValue },
                                    std::pair { ratingKey(QLatin1Char('w'), i), wValue } }) {
            if (v.isValid())
                keptTexts.insert(k, typedText(v));
        }
    };
    struct Read
    {
        int index;
        PowerRatingPoint point;
        QVariant fValue, wValue;
    };
    QList<Read> read;
    for (const QString &key : keys) {
        const int i = ratingIndex(key);
        if (i < 0 || seen[i])
            continue;
        seen[i] = true;
        const QVariant fValue = s.value(ratingKey(QLatin1Char('f'), i)), wValue = s.value(ratingKey(QLatin1Char('w'), i));
        bool fOk = false, wOk = false;
        const double mhz = fValue.isValid() ? toNumber(fValue, &fOk) : 0;
        const double watts = wValue.isValid() ? toNumber(wValue, &wOk) : 0;
        if (fOk && wOk && validRatingPoint(mhz, watts))
            read.append({ i, { mhz, watts }, fValue, wValue });
        else
            keep(i, fValue, wValue);
    }
    // Two ratings at one frequency contradict each other: neither is taken, and both stay
    // in the file as they were.
    for (const Read &r : std::as_const(read)) {
        const bool twice = std::count_if(read.cbegin(), read.cend(), [&](const Read &o) {
                               return o.point.frequency == r.point.frequency;
                           }) > 1;
        if (twice)
            keep(r.index, r.fValue, r.wValue);
        else
            powerRating.append(r.point);
    }
    std::stable_sort(powerRating.begin(), powerRating.end(),
                     [](const PowerRatingPoint &a, const PowerRatingPoint &b) { return a.frequency < b.frequency; });
    // The kept texts' bytes, for the next save.
    for (auto it = keptTexts.cbegin(); it != keptTexts.cend(); ++it) {
        if (const QByteArray bytes = iniRawValue(source.raw(), it.key()); !bytes.isNull())
            keptBytes.insert(it.key(), bytes);
    }
    return !emptyFile;
}
