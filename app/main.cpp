// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "commandline/commandline.h"
#include "programpaths/programlayout.h"
#include "mainwindow/widget.h"

#include <QApplication>
#include <QTextStream>
#include <QTranslator>

#ifdef VELMORA_WARM_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include <cstdio>

namespace {

// Whether the window has a display to go to. Without one the toolkit aborts with a page of
// plugin names (over ssh, say); the program says it in one line instead. Platforms that need
// no display (offscreen, vnc, a framebuffer) always have one.
bool hasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x = platform.isEmpty() || platform.startsWith("xcb");
    const bool wayland = platform.isEmpty() || platform.startsWith("wayland");
    if (!x && !wayland)
        return true;
    return (x && !qgetenv("DISPLAY").isEmpty()) || (wayland && !qgetenv("WAYLAND_DISPLAY").isEmpty());
#else
    return true;
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    // A command runs without a window and needs no display.
    if (argc > 1 && wantsCommandLine(QString::fromLocal8Bit(argv[1]))) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("velmora"));
        // The cable folder is prepared only by a command that reads it: --help writes nothing.
        const ProgramLayout layout = setUpProgramPaths(QCoreApplication::applicationFilePath());
        // The notes the command line shares with the window come in English, as its own texts.
        QCoreApplication::installTranslator(&translator);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runCommandLine(QCoreApplication::arguments().mid(1), out, err, &layout);
    }
    if (!hasDisplay()) {
        std::fputs("velmora: no display: start the window on a desktop, or see velmora --help for the command line\n", stderr);
        return 1;
    }
#ifdef VELMORA_WARM_FONTCONFIG
    // Reading the font configuration is the largest part of building the window. It
    // needs nothing from Qt, so it runs while the application connects to the display.
    std::thread fontConfig([] { FcInit(); });
#endif
    QApplication app(argc, argv);

    // The program's own file, not argv[0]: started through PATH, argv[0] is a bare name,
    // and its bytes are not Latin-1 on Linux.
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    const ProgramLayout layout = setUpProgramPaths(QCoreApplication::applicationFilePath());
    const QString cableFolderProblem = prepareCableFolder(layout);
    QCoreApplication::installTranslator(&translator);
    // The German interface shows Qt's own buttons in German too (the window loads the
    // catalogue itself when the user switches to German later).
    if (translator.isEmpty() && loadToolkitGerman())
        QCoreApplication::installTranslator(&toolkitGerman);

#ifdef VELMORA_WARM_FONTCONFIG
    fontConfig.join();
#endif
    Widget window;
    window.show();
    // Once, and the window works all the same: the shipped types may still be readable.
    if (!cableFolderProblem.isEmpty())
        window.warnCableFolder(layout.cableFolder, cableFolderProblem);
    return app.exec();
}
