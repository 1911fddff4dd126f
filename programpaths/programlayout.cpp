// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/programlayout.h"

#include "programpaths/apppaths.h"
#include "cabletypes/atomicfile.h"
#include "cabletypes/shippedlibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTranslator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Why nothing can be written into `folder`; empty when it can.
QString cannotWrite(const QString &folder)
{
#ifdef Q_OS_WIN
    return QFileInfo(folder).isWritable() ? QString() : qt_error_string(ERROR_ACCESS_DENIED);
#else
    // The system's own answer: also a read-only file system or an immutable folder, which
    // the permission bits do not show (and root ignores).
    if (::access(QFile::encodeName(folder).constData(), W_OK) == 0)
        return QString();
    return systemErrorText(errno);
#endif
}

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
    // The shipped library tells an installation; share/velmora/ alone may be nothing but
    // a user's data folder beside ~/.local/bin.
    layout.installed = QFileInfo(share + QLatin1String("/library")).isDir();
    if (layout.installed) {
        const QString data = withSlash(userDataFolder());
        layout.cableFolder = data + QLatin1String("cable/");
        layout.manifest = data + QLatin1String("library.manifest");
        layout.catalogue = share + QLatin1String("/translations/english.qm");
        layout.shippedCables = share + QLatin1String("/library/");
        layout.shippedHistory = share + QLatin1String("/library-history.sha256");
    } else {
        layout.cableFolder = programFolder + QLatin1String("cable/");
        layout.catalogue = programFolder + QLatin1String("english.qm");
    }
    return layout;
}

QString userDataFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // QStandardPaths takes a relative XDG_DATA_HOME as given, relative to the current folder.
    QString base = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.local/share");
    return QDir::cleanPath(base) + QLatin1String("/velmora");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
}

ProgramLayout setUpProgramPaths(const QString &programFile)
{
    AppPaths::setAllFromFile(programFile);
    const ProgramLayout layout = ProgramLayout::of(AppPaths::folder(AppFolder), userDataFolder);
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    // Without a catalogue the translator stays empty and the German texts show.
    (void)translator.load(layout.catalogue, QString(), QString(), QString());
    return layout;
}

QString prepareCableFolder(const ProgramLayout &layout)
{
    std::error_code ec;
    std::filesystem::create_directories(nativePath(layout.cableFolder), ec);
    if (ec)
        return systemErrorText(ec);
    if (const QString reason = cannotWrite(layout.cableFolder); !reason.isEmpty())
        return reason;
    if (layout.installed)
        updateShippedCables(layout.shippedCables, layout.cableFolder, layout.manifest,
                            readShippedHistory(layout.shippedHistory));
    return QString();
}

bool loadToolkitGerman()
{
    return toolkitGerman.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
