// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/shippedlibrary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

const QByteArray manifestHeading = QByteArrayLiteral("velmora library manifest ");

// A manifest or a history list is small: one line per cable file. Anything far larger is
// no such file and is not read to its end.
constexpr qint64 largestListFile = 4 * 1024 * 1024;

bool isSha256(const QByteArray &hex)
{
    if (hex.size() != 64)
        return false;
    for (const char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool isCableFileName(const QString &name)
{
    return name.endsWith(QLatin1String(".cbl")) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
            && name != QLatin1String(".cbl") && !name.startsWith(QLatin1Char('.'));
}

// The lines of a small text file; false when it is missing, unreadable or too large.
bool readLines(const QString &path, QList<QByteArray> *lines, QString *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = file.errorString();
        return false;
    }
    const QByteArray bytes = file.read(largestListFile + 1);
    if (bytes.size() > largestListFile) {
        *problem = QStringLiteral("larger than %1 bytes").arg(largestListFile);
        return false;
    }
    *lines = bytes.split('\n');
    return true;
}

// Puts the shipped file over `target` at once: a reader sees the old or the new file.
bool putShipped(const QString &shipped, const QString &target)
{
    QFile from(shipped);
    if (!from.open(QIODevice::ReadOnly))
        return false;
    QSaveFile to(target);
    if (!to.open(QIODevice::WriteOnly) || to.write(from.readAll()) < 0)
        return false;
    // Shipped files are read-only in the package; the user's copy is theirs.
    to.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup
                      | QFile::ReadOther);
    return to.commit();
}

} // namespace

QByteArray fileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

LibraryManifest readLibraryManifest(const QString &path)
{
    LibraryManifest m;
    if (!QFileInfo::exists(path))
        return m;
    m.state = LibraryManifest::State::Unusable;
    QList<QByteArray> lines;
    if (!readLines(path, &lines, &m.problem))
        return m;
    const QByteArray first = lines.value(0).trimmed();
    bool ok = false;
    const int version = first.startsWith(manifestHeading) ? first.mid(manifestHeading.size()).toInt(&ok) : 0;
    if (!ok || version < 1) {
        m.problem = QStringLiteral("no manifest heading");
        return m;
    }
    if (version > libraryManifestVersion) {
        m.problem = QStringLiteral("written by a newer version (%1)").arg(version);
        return m;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        const QByteArray hash = line.left(64);
        const QString name = QString::fromUtf8(line.mid(64).trimmed());
        if (!isSha256(hash) || line.size() < 66 || line.at(64) != ' ' || !isCableFileName(name)) {
            m.problem = QStringLiteral("line %1 is no entry").arg(i + 1);
            return m;
        }
        m.copied.insert(name, hash);
    }
    m.state = LibraryManifest::State::Read;
    return m;
}

bool writeLibraryManifest(const QString &path, const LibraryManifest &manifest)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray text = manifestHeading + QByteArray::number(libraryManifestVersion) + '\n';
    for (auto it = manifest.copied.cbegin(); it != manifest.copied.cend(); ++it)
        text += it.value() + "  " + it.key().toUtf8() + '\n';
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

ShippedHistory readShippedHistory(const QString &path)
{
    ShippedHistory history;
    QList<QByteArray> lines;
    QString problem;
    if (!readLines(path, &lines, &problem))
        return history;
    for (const QByteArray &line : std::as_const(lines)) {
        const qsizetype comment = line.indexOf('#');
        const QByteArray entry = (comment < 0 ? line : line.left(comment)).trimmed();
        const QByteArray hash = entry.left(64);
        if (!isSha256(hash))
            continue;
        history.hashes.insert(hash);
        const QList<QByteArray> rest = entry.mid(64).simplified().split(' ');
        const QString name = QString::fromUtf8(rest.value(0));
        if (rest.value(1) == "no-manifest" && isCableFileName(name))
            history.namesWithoutManifest.insert(name);
    }
    return history;
}

LibraryUpdate updateShippedCables(const QString &shippedFolder, const QString &userFolder, const QString &manifestPath,
                                  const ShippedHistory &history)
{
    LibraryUpdate update;
    LibraryManifest manifest = readLibraryManifest(manifestPath);
    if (manifest.state == LibraryManifest::State::Unusable) {
        update.manifestUnusable = true;
        return update;
    }
    const QDir shipped(shippedFolder);
    const QDir user(userFolder);
    bool changed = manifest.state == LibraryManifest::State::Missing;
    // A folder an earlier version filled, before there was a manifest: that version put back
    // every missing shipped file at each start, so a name it shipped that is missing now
    // was deleted by the user.
    bool earlierCopies = false;
    if (manifest.state == LibraryManifest::State::Missing) {
        for (const QString &name : user.entryList({ QStringLiteral("*.cbl") }, QDir::Files))
            earlierCopies = earlierCopies || history.namesWithoutManifest.contains(name);
    }
    for (const QString &name : shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files)) {
        const QString source = shipped.filePath(name);
        const QString target = user.filePath(name);
        const QByteArray now = fileSha256(source);
        if (now.isEmpty())
            continue;
        const bool known = manifest.copied.contains(name);
        const QByteArray copied = manifest.copied.value(name);
        const bool present = QFileInfo::exists(target) || QFileInfo(target).isSymLink();
        if (!present && (known || (earlierCopies && history.namesWithoutManifest.contains(name)))) {
            // The user deleted it: it stays deleted.
            if (!known) {
                manifest.copied.insert(name, now);
                changed = true;
            }
            continue;
        }
        if (!present) {
            // QFile::copy never overwrites: a file that appeared meanwhile stays.
            if (QFile::copy(source, target)) {
                QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::WriteUser);
                ++update.copied;
                manifest.copied.insert(name, now);
                changed = true;
            }
            continue;
        }
        const QByteArray have = QFileInfo(target).isSymLink() ? QByteArray() : fileSha256(target);
        if (known) {
            // The bytes last copied are still there: the user never changed the file.
            if (have == copied && have != now && putShipped(source, target)) {
                ++update.replaced;
                manifest.copied.insert(name, now);
                changed = true;
            }
            continue;
        }
        // Not in the manifest: a copy made before there was one is the bytes of a file
        // that some version shipped; anything else is the user's own and stays. Either way
        // the name is recorded, so that a deletion from now on stays.
        const bool ours = !have.isEmpty() && (have == now || history.hashes.contains(have));
        if (ours && have != now && putShipped(source, target)) {
            ++update.replaced;
            manifest.copied.insert(name, now);
        } else {
            manifest.copied.insert(name, ours ? have : now);
        }
        changed = true;
    }
    if (changed)
        writeLibraryManifest(manifestPath, manifest);
    return update;
}
