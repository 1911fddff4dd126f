// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"

#include <QDir>
#include <QFileInfo>
#include <QTranslator>

// Both objects live for the whole process: the registry is made first and destroyed
// last, so it outlives the translator, the application object and the main window.
QString AppPaths::m_folders[8];
QTranslator translator;
QTranslator toolkitGerman;

int AppPaths::slotOf(unsigned kind)
{
    // Kind 6 is stored last: the slots hold kinds 1, 2, 3, 4, 5, 7, 8, 6.
    static const int slotForKind[9] = { -1, 0, 1, 2, 3, 4, 7, 5, 6 };
    return kind >= 1 && kind <= 8 ? slotForKind[kind] : -1;
}

QString AppPaths::withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path;
}

void AppPaths::setAllFromFile(const QString &file)
{
    const QString folder = withSeparator(QFileInfo(file).absolutePath());
    for (QString &slot : m_folders)
        slot = folder;
}

void AppPaths::setFolder(const QString &path, unsigned kind)
{
    const int slot = slotOf(kind);
    if (slot >= 0)
        m_folders[slot] = withSeparator(path);
}

QString AppPaths::folder(unsigned kind)
{
    const int slot = slotOf(kind);
    return slot >= 0 ? m_folders[slot] : QString(QLatin1String(""));
}

QString AppPaths::fileInFolder(const QString &name, unsigned kind)
{
    return folder(kind) + name;
}

void ensureDir(const QString &path)
{
    QDir dir(path);
    if (!dir.exists())
        dir.mkpath(dir.absolutePath());
}
