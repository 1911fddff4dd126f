// SPDX-License-Identifier: GPL-3.0-or-later
#include "programlayout.h"

#include "apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

namespace {

QString withSlash(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')) ? folder
                                                                                  : folder + QLatin1Char('/');
}

} // namespace

ProgramLayout ProgramLayout::of(const QString &programFolder, const std::function<QString()> &userDataFolder)
{
    ProgramLayout layout;
    const QString share = QDir::cleanPath(programFolder + QLatin1String("../share/velmora"));
    layout.installed = QFileInfo(share).isDir();
    if (layout.installed) {
        layout.cableFolder = withSlash(userDataFolder()) + QLatin1String("cable/");
        layout.catalogue = share + QLatin1String("/translations/english.qm");
        layout.shippedCables = share + QLatin1String("/cable/");
    } else {
        layout.cableFolder = programFolder + QLatin1String("cable/");
        layout.catalogue = programFolder + QLatin1String("english.qm");
    }
    return layout;
}

int copyMissingCables(const QString &from, const QString &to)
{
    const QDir shipped(from);
    const QDir user(to);
    int copied = 0;
    for (const QString &file : shipped.entryList({ QStringLiteral("*.cbl") }, QDir::Files)) {
        const QString target = user.filePath(file);
        // QFile::copy never overwrites: a file that appeared meanwhile stays.
        if (!QFileInfo::exists(target) && QFile::copy(shipped.filePath(file), target)) {
            // Shipped files are read-only in the package; the user's copy is theirs.
            QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::WriteUser);
            ++copied;
        }
    }
    return copied;
}

ProgramLayout setUpProgramPaths(const QString &programFile)
{
    AppPaths::setAllFromFile(programFile);
    const ProgramLayout layout = ProgramLayout::of(AppPaths::folder(AppFolder), [] {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    });
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    ensureDir(AppPaths::folder(CableFolder));
    if (layout.installed)
        copyMissingCables(layout.shippedCables, AppPaths::folder(CableFolder));
    // Without a catalogue the translator stays empty and the German texts show.
    (void)translator.load(layout.catalogue, QString(), QString(), QString());
    return layout;
}

bool loadToolkitGerman()
{
    return toolkitGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
