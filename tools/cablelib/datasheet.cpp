// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/cablelib/datasheet.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QRegularExpression>

#include <cmath>

namespace {

// Splits CSV text into records of fields; quotes may hold commas and doubled quotes.
QList<QStringList> parseCsv(const QString &text)
{
    // One pass with a single state flag: `field` collects characters, `fields` the record so far.
    // A separator closes a field only outside quotes, so a record may span several lines of text.
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote has to be tested before the single one, or its first half would
            // end the quoted stretch. "6"" pipe" in quotes gives 6" pipe.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            // A blank line closes one empty field, so it becomes a record of a single empty
            // string; the readers below skip that shape.
            fields << field;
            records << fields;
            fields.clear();
            // Carriage returns outside quotes are dropped, so files with Windows line ends give
            // the same fields.
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // The last record may lack a line end. After a final newline both are empty and no extra
    // record appears, while a text ending in a comma still gets its empty last field.
    if (!field.isEmpty() || !fields.isEmpty())
        records << (fields << field);
    return records;
}

} // namespace

bool DatasheetRow::convertedFromFeet() const
{
    // Tells roundingError() which digits to count: those of the figure quoted in the source, or
    // those of the attenuation cell.
    return source.contains(QLatin1String("dB/100ft")) || source.contains(QLatin1String("dB/100 ft"));
}

namespace {

// The trailing "(50 Ω)" or "(50 Ω class; datasheet nominal 54 Ω)" of a maker.
const QRegularExpression &impedanceGroup()
{
    // Anchored at the end and needing an Ω, so other notes in parentheses stay with the maker:
    // "Maker (EU) (50 Ω)" matches only "(50 Ω)". The captured part leaves out the parentheses.
    static const QRegularExpression group(QStringLiteral("\\s*\\(([^()]*Ω[^()]*)\\)\\s*$"));
    return group;
}

} // namespace

QString DatasheetCable::maker() const
{
    return QString(manufacturer).remove(impedanceGroup());
}

QString DatasheetCable::impedance() const
{
    // Empty when the maker carries no such group, as a failed match captures nothing.
    return impedanceGroup().match(manufacturer).captured(1);
}

QString DatasheetCable::shortMaker() const
{
    // Takes every remaining note in parentheses, wherever it stands: "Maker (EU) (50 Ω)" becomes
    // "Maker (EU)" in maker() and "Maker" here.
    static const QRegularExpression notes(QStringLiteral("\\s*\\([^()]*\\)"));
    return maker().remove(notes).trimmed();
}

double DatasheetRow::roundingError() const
{
    // Half a unit of the last digit published. A converted value has digits of its own that say
    // nothing of the datasheet's precision, so the original figure is taken from the source text
    // and its error scaled from 100 ft to 100 m: "published 1.9 dB/100 ft" gives 0.05 · 3.2808 =
    // 0.164.
    if (convertedFromFeet()) {
        static const QRegularExpression published(QStringLiteral("published ([0-9.]+) dB/100 ?ft"));
        const QString figure = published.match(source).captured(1);
        const int dot = figure.indexOf(QLatin1Char('.'));
        const int decimals = dot < 0 ? 0 : int(figure.size()) - dot - 1;
        return 0.5 * std::pow(10.0, -decimals) * 3.2808;
    }
    // Counted in the text, not the number, because a trailing zero is a published digit: "2.10"
    // gives 0.005, "2.1" gives 0.05.
    const int dot = attenuationText.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : int(attenuationText.size()) - dot - 1;
    return 0.5 * std::pow(10.0, -decimals);
}

namespace {

bool readDatasheetsInto(const QString &path, QList<DatasheetCable> *cables, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    // Columns are taken by position here, unlike in the other readers, so their order in the file
    // is fixed; of the header only the first cell is checked.
    if (records.isEmpty() || records.first().value(0) != QLatin1String("cable")) {
        *error = QStringLiteral("%1: no header line").arg(path);
        return false;
    }
    cables->clear();
    for (int line = 1; line < records.size(); ++line) {
        const QStringList &r = records.at(line);
        if (r.size() == 1 && r.first().isEmpty())
            continue;
        bool okF = false, okD = false;
        DatasheetRow row;
        // value() gives an empty string past the end of a short record, and an empty string is no
        // number, so the check below refuses it.
        row.cable = r.value(0);
        row.manufacturer = r.value(1);
        row.frequency = r.value(2).toDouble(&okF);
        row.attenuationText = r.value(3);
        row.attenuation = row.attenuationText.toDouble(&okD);
        row.source = r.value(4);
        row.note = r.value(5);
        // The source is required as a fifth field, even if empty; the note may be missing. The
        // record number in the message counts the header as 1, and counts blank lines too.
        if (r.size() < 5 || !okF || !okD || row.frequency <= 0 || row.attenuation <= 0) {
            *error = QStringLiteral("%1: record %2 is not a datasheet point").arg(path).arg(line + 1);
            return false;
        }
        // Only neighbouring rows are gathered into one cable: the same cable and maker further
        // down, after another cable, start a second entry. The empty list must be tested first,
        // since last() needs an element.
        if (cables->isEmpty() || cables->last().cable != row.cable
                || cables->last().manufacturer != row.manufacturer)
            cables->append({ row.cable, row.manufacturer, {} });
        cables->last().rows.append(row);
    }
    return true;
}

bool readElectricalInto(const QString &path, QHash<QString, ElectricalRow> *rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    // An empty file yields an empty header here, and so fails on the first wanted column.
    const QStringList header = records.value(0);
    const QStringList wanted { "file", "impedance_ohm", "velocity_factor", "capacitance_pf_per_m", "power_points",
                               "power_ambient_c", "source", "note" };
    for (const QString &column : wanted) {
        if (!header.contains(column)) {
            *error = QStringLiteral("%1: no column %2").arg(path, column);
            return false;
        }
    }
    // Looks cells up by header name, so columns may stand in any order and extra ones are ignored.
    // The check above ensures that the index is found; a cell missing from a short record reads as
    // empty.
    const auto column = [&](const QStringList &r, const char *name) { return r.value(header.indexOf(QLatin1String(name))); };
    // An empty cell is "not published"; anything else must be a number.
    const auto number = [](const QString &text, bool *ok) {
        if (text.isEmpty()) {
            *ok = true;
            return std::nan("");
        }
        return text.toDouble(ok);
    };
    rows->clear();
    for (int line = 1; line < records.size(); ++line) {
        const QStringList &r = records.at(line);
        if (r.size() == 1 && r.first().isEmpty())
            continue;
        ElectricalRow row;
        row.file = column(r, "file");
        bool okZ = false, okV = false, okC = false, okA = false;
        // Converted directly rather than through `number`, which makes the impedance the one
        // figure that may not be left empty.
        row.impedance = column(r, "impedance_ohm").toDouble(&okZ);
        row.velocityFactor = number(column(r, "velocity_factor"), &okV);
        row.capacitance = number(column(r, "capacitance_pf_per_m"), &okC);
        row.ambient = number(column(r, "power_ambient_c"), &okA);
        row.source = column(r, "source");
        row.note = column(r, "note");
        bool okP = true;
        // Pairs of MHz and watts: "10:3000;100:300" gives two points. An empty cell gives none and
        // is accepted.
        for (const QString &pair : column(r, "power_points").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool okF = false, okW = false;
            const double mhz = pair.section(QLatin1Char(':'), 0, 0).toDouble(&okF);
            const double watts = pair.section(QLatin1Char(':'), 1, 1).toDouble(&okW);
            // The colon count refuses "10:300:5", whose third part section() would silently pass
            // over. One bad pair spoils the whole record.
            okP = okP && okF && okW && pair.count(QLatin1Char(':')) == 1;
            row.powerPoints.append({ mhz, watts });
        }
        // A repeated file is refused, since insert() would replace the earlier row.
        if (row.file.isEmpty() || !okZ || !okV || !okC || !okA || !okP || rows->contains(row.file)) {
            *error = QStringLiteral("%1: record %2 is not one cable's electrical data").arg(path).arg(line + 1);
            return false;
        }
        rows->insert(row.file, row);
    }
    return true;
}

bool readVoltageInto(const QString &path, QHash<QString, VoltageRow> *rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    const QStringList header = records.value(0);
    for (const char *column : { "file", "voltage_v", "voltage_kind", "source", "note" }) {
        if (!header.contains(QLatin1String(column))) {
            *error = QStringLiteral("%1: no column %2").arg(path, QLatin1String(column));
            return false;
        }
    }
    const auto column = [&](const QStringList &r, const char *name) { return r.value(header.indexOf(QLatin1String(name))); };
    static const QStringList kinds { "rf_peak", "rms_operating", "dc_test", "safety", "unknown" };
    rows->clear();
    for (int line = 1; line < records.size(); ++line) {
        const QStringList &r = records.at(line);
        if (r.size() == 1 && r.first().isEmpty())
            continue;
        VoltageRow row;
        row.file = column(r, "file");
        const QString volts = column(r, "voltage_v");
        // Starts true because an empty cell skips the conversion and is valid: it leaves NaN for a
        // cable without a rating.
        bool ok = true;
        row.volts = volts.isEmpty() ? std::nan("") : volts.toDouble(&ok);
        row.kind = column(r, "voltage_kind");
        row.source = column(r, "source");
        row.note = column(r, "note");
        const bool rated = !volts.isEmpty();
        // Voltage and kind come together or not at all: 500 without a kind is refused, and so is a
        // kind without a voltage. Writing !(volts > 0) refuses NaN along with zero and negatives.
        if (row.file.isEmpty() || !ok || (rated && !(row.volts > 0)) || rated != !row.kind.isEmpty()
                || (rated && !kinds.contains(row.kind)) || rows->contains(row.file)) {
            *error = QStringLiteral("%1: record %2 is not one cable's voltage rating").arg(path).arg(line + 1);
            return false;
        }
        rows->insert(row.file, row);
    }
    return true;
}

bool readBalancedLinesInto(const QString &path, QList<BalancedLineRow> *rows, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return false;
    }
    const QList<QStringList> records = parseCsv(QString::fromUtf8(file.readAll()));
    const QStringList header = records.value(0);
    for (const char *column : { "file", "name", "maker", "made_from", "wire_mm", "spacing_mm", "er_eff", "impedance_ohm",
                                "velocity_factor", "points", "source", "note" }) {
        if (!header.contains(QLatin1String(column))) {
            *error = QStringLiteral("%1: no column %2").arg(path, QLatin1String(column));
            return false;
        }
    }
    const auto column = [&](const QStringList &r, const char *name) { return r.value(header.indexOf(QLatin1String(name))); };
    const auto number = [&](const QStringList &r, const char *name, bool *ok) {
        const QString text = column(r, name);
        // An empty cell counts as good and gives NaN. The outcome is and-ed into the caller's
        // flag, so one flag serves all columns and a later good cell can't hide an earlier bad
        // one.
        bool good = text.isEmpty();
        const double value = good ? std::nan("") : text.toDouble(&good);
        *ok = *ok && good;
        return value;
    };
    static const QHash<QString, BalancedMadeFrom> kinds { { "geometry", BalancedMadeFrom::Geometry },
                                                          { "points", BalancedMadeFrom::Points },
                                                          { "sqrt-law", BalancedMadeFrom::SquareRootLaw } };
    rows->clear();
    QSet<QString> files;
    for (int line = 1; line < records.size(); ++line) {
        const QStringList &r = records.at(line);
        if (r.size() == 1 && r.first().isEmpty())
            continue;
        BalancedLineRow row;
        // Must be checked by itself: value() further down returns a default kind for an unknown
        // word, without any sign of failure.
        bool ok = kinds.contains(column(r, "made_from"));
        row.file = column(r, "file");
        row.name = column(r, "name");
        row.maker = column(r, "maker");
        row.madeFrom = kinds.value(column(r, "made_from"));
        row.wire = number(r, "wire_mm", &ok);
        row.spacing = number(r, "spacing_mm", &ok);
        row.permittivity = number(r, "er_eff", &ok);
        row.impedance = number(r, "impedance_ohm", &ok);
        row.velocityFactor = number(r, "velocity_factor", &ok);
        row.source = column(r, "source");
        row.note = column(r, "note");
        for (const QString &pair : column(r, "points").split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            bool okF = false, okD = false;
            row.points.append({ pair.section(QLatin1Char(':'), 0, 0).toDouble(&okF),
                                pair.section(QLatin1Char(':'), 1, 1).toDouble(&okD) });
            ok = ok && okF && okD && pair.count(QLatin1Char(':')) == 1;
        }
        const bool geometry = row.madeFrom == BalancedMadeFrom::Geometry;
        // Each equality works both ways. A geometry row needs wire, spacing and permittivity in
        // range, no impedance and no points; the other kinds need an impedance, two points for
        // Points or one for the square-root law, and must not hold a full valid geometry. Empty
        // cells are NaN, which fails the comparisons, so they count as no geometry.
        ok = ok && !row.file.isEmpty() && !row.name.isEmpty() && !row.source.isEmpty() && !files.contains(row.file)
                && geometry == (row.wire > 0 && row.spacing > row.wire && row.permittivity >= 1)
                && geometry == std::isnan(row.impedance)
                && row.points.size() == (geometry ? 0 : row.madeFrom == BalancedMadeFrom::Points ? 2 : 1);
        if (!ok) {
            *error = QStringLiteral("%1: record %2 is not one balanced line").arg(path).arg(line + 1);
            return false;
        }
        // The rows are a list in file order without lookup by name, so the set finds duplicates.
        files.insert(row.file);
        rows->append(row);
    }
    return true;
}

// A table read into its rows, or why not.
template<class Rows, class Read>
Result<Rows> readTable(const QString &path, Read read)
{
    Rows rows;
    QString error;
    // The readers may have stored some rows before they meet a bad record; on failure these are
    // dropped and only the message is returned.
    if (!read(path, &rows, &error))
        return Result<Rows>::failure(error);
    return rows;
}

} // namespace

Result<QList<DatasheetCable>> readDatasheets(const QString &path)
{
    return readTable<QList<DatasheetCable>>(path, readDatasheetsInto);
}

Result<QHash<QString, ElectricalRow>> readElectrical(const QString &path)
{
    return readTable<QHash<QString, ElectricalRow>>(path, readElectricalInto);
}

Result<QHash<QString, VoltageRow>> readVoltage(const QString &path)
{
    return readTable<QHash<QString, VoltageRow>>(path, readVoltageInto);
}

Result<QList<BalancedLineRow>> readBalancedLines(const QString &path)
{
    return readTable<QList<BalancedLineRow>>(path, readBalancedLinesInto);
}

QString cableFileName(const QString &cable)
{
    QString name;
    // Compatibility decomposition parts a letter from its accent, so é leaves e once the rest is
    // dropped. Characters outside ASCII vanish without a hyphen: "½" becomes "12", but "1/2" later
    // becomes "1-2".
    for (const QChar c : cable.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 128)
            name += c;
    }
    name = name.toLower();
    // A whole run becomes one hyphen: "RG-58/U" gives "rg-58-u.cbl".
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name + QLatin1String(".cbl");
}

namespace {

// Names that stand for one type: "RG-214/U" and "RG-214", "RG-213/U" twice.
QString typeKey(const QString &cable)
{
    static const QRegularExpression suffix(QStringLiteral("/u$"));
    static const QRegularExpression punctuation(QStringLiteral("[^a-z0-9]"));
    // The suffix must go before the punctuation, while its slash still marks it. "RG-214/U" and
    // "RG-214" both give "rg214".
    return cable.toLower().remove(suffix).remove(punctuation);
}

} // namespace

QList<LibraryEntry> libraryEntries(const QList<DatasheetCable> &cables)
{
    // Counted in a pass of its own, because the first entry of a type needs to know whether others
    // follow. Entries are counted, not distinct makers.
    QHash<QString, int> makersOfType;
    for (const DatasheetCable &sheet : cables)
        ++makersOfType[typeKey(sheet.cable)];
    QSet<QString> seen;
    QList<LibraryEntry> entries;
    for (const DatasheetCable &sheet : cables) {
        const QString key = typeKey(sheet.cable);
        const bool shared = makersOfType.value(key) > 1;
        const bool first = !seen.contains(key);
        seen.insert(key);
        // The first sheet of a type keeps the plain file name, later ones add the maker; the shown
        // name has the maker on all of them once a type is shared. "RG-213/U" from makers A and B
        // gives "rg-213-u.cbl" as "RG-213/U (A)" and "rg-213-u-b.cbl" as "RG-213/U (B)".
        // Reordering the sheets therefore changes file names.
        entries.append({ cableFileName(first ? sheet.cable : sheet.cable + QLatin1Char(' ') + sheet.shortMaker()),
                         shared ? QStringLiteral("%1 (%2)").arg(sheet.cable, sheet.shortMaker()) : sheet.cable });
    }
    return entries;
}
