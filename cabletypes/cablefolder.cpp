// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cablefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString inFolder(const QString &folder, const QString &file)
{
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + file;
    return folder + QLatin1Char('/') + file;
}

} // namespace

QList<Cable> readCableFolder(const QString &folder, QStringList *emptyFiles)
{
    // The folder's own order: by name regardless of case.
    const QDir dir(folder);
    const QStringList files = dir.entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::NoSort);
    QList<Cable> cables;
    cables.reserve(files.size());
    for (const QString &file : files) {
        const QString path = inFolder(folder, file);
        Cable cable(path);
        if (!cable.loadFile(path) && emptyFiles)
            emptyFiles->append(path);
        cables.append(std::move(cable));
    }
    return cables;
}

QList<Cable> tidyAndReadCableFolder(const QString &folder, const QDateTime &now)
{
    removeStaleTemporaries(folder, now);
    // Empty files are found by reading, which the list does anyway: no extra look at the
    // other thousands of files.
    // Only the names a new cable gets can be a reservation: any other empty file is the
    // user's, and stays.
    static const QRegularExpression reserved(QStringLiteral("^\\d{8}_\\d{6}(_\\d+)?\\.cbl$"));
    QStringList empty;
    QList<Cable> cables = readCableFolder(folder, &empty);
    for (const QString &path : std::as_const(empty)) {
        const QFileInfo info(path);
        if (!reserved.match(info.fileName()).hasMatch() || info.isSymLink()
                || info.lastModified().secsTo(now) <= 10 * 60 || !QFile::remove(path))
            continue;
        cables.removeIf([&](const Cable &c) { return c.filePath == path; });
    }
    return cables;
}

QString fileNameOf(const Cable &cable)
{
    return QFileInfo(cable.filePath).fileName();
}

QString newCableFileName(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QLatin1String(".cbl");
}

int removeStaleTemporaries(const QString &folder, const QDateTime &now)
{
    // What a save's temporary file is called: the cable file's name and six letters or
    // digits.
    static const QRegularExpression ours(QStringLiteral("\\.cbl\\.[A-Za-z0-9]{6}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QDir dir(folder);
    int removed = 0;
    const QFileInfoList candidates = dir.entryInfoList({ QStringLiteral("*.cbl.??????") }, QDir::Files);
    for (const QFileInfo &info : candidates) {
        if (!ours.match(info.fileName()).hasMatch() || info.isSymLink())
            continue;
        if (info.lastModified().secsTo(now) > 10 * 60 && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}
