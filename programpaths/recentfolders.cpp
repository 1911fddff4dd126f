// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/recentfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace {

// Keeps one folder per kind of file in a map that lives as long as the process: rememberFolder
// writes an entry, dialogFolder reads it and falls back to the home folder.
QMap<FileKind, QString> &folders()
{
    static QMap<FileKind, QString> map;
    return map;
}

} // namespace

QString dialogFolder(FileKind kind, const QString &name)
{
    const QString folder = folders().value(kind, QDir::homePath());
    return name.isEmpty() ? folder : QDir(folder).filePath(name);
}

void rememberFolder(FileKind kind, const QString &chosenFile)
{
    if (!chosenFile.isEmpty())
        folders().insert(kind, QFileInfo(chosenFile).absolutePath());
}
