// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString inFolder(const QString &folder, const QString &file)
{
    // Either separator counts as an ending, so "cables/" and "cables" both give "cables/rg58.cbl".
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder + file;
    return folder + QLatin1Char('/') + file;
}

} // namespace

QList<Cable> readCableFolder(const QString &folder)
{
    // The folder's own order: by name regardless of case.
    const QDir dir(folder);
    const QStringList files = dir.entryList({ QStringLiteral("*.cbl") }, QDir::Files, QDir::NoSort);
    QList<Cable> cables;
    cables.reserve(files.size());
    for (const QString &file : files) {
        const QString path = inFolder(folder, file);
        Cable cable(path);
        cable.load(path);
        cables.append(cable);
    }
    return cables;
}

QString fileNameOf(const Cable &cable)
{
    return QFileInfo(cable.filePath).fileName();
}

QString newCableFileName(const QDateTime &now)
{
    // Hours run from 00 to 23 and each part has a fixed width, so the names sort in order of time.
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
    // The wildcard takes any six characters: "a.cbl.old_01" gets this far and is turned away by
    // the pattern, since an underscore is no letter or digit.
    const QFileInfoList candidates = dir.entryInfoList({ QStringLiteral("*.cbl.??????") }, QDir::Files);
    for (const QFileInfo &info : candidates) {
        if (!ours.match(info.fileName()).hasMatch() || info.isSymLink())
            continue;
        // A file time in the future gives negative seconds and exactly 600 is not enough, so such
        // files stay. A removal that fails isn't counted.
        if (info.lastModified().secsTo(now) > 10 * 60 && QFile::remove(info.filePath()))
            ++removed;
    }
    const QFileInfoList cableFiles = dir.entryInfoList({ QStringLiteral("*.cbl") }, QDir::Files);
    for (const QFileInfo &info : cableFiles) {
        // The removal stands last, so it is reached once size, link and age have all passed.
        // size() of a link is that of its target, hence the link test.
        if (info.size() == 0 && !info.isSymLink() && info.lastModified().secsTo(now) > 10 * 60
                && QFile::remove(info.filePath()))
            ++removed;
    }
    return removed;
}
