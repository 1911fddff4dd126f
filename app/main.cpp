// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "commandline/commandline.h"
#include "programpaths/programlayout.h"
#include "mainwindow/widget.h"
#include "reportprinter/reportprinter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <QTranslator>

#ifdef VELMORA_WARM_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// A Windows console shows bytes in its own code page, and the command line writes UTF-8
// ("Ω", "–", "°"): the console takes UTF-8 while a command runs and its own code page again
// after, so the user's console is left as it was.
class ConsoleInUtf8
{
public:
    ConsoleInUtf8()
        : m_before(GetConsoleOutputCP())
    {
        if (m_before != 0)
            SetConsoleOutputCP(CP_UTF8);
    }
    ~ConsoleInUtf8()
    {
        std::fflush(stdout);
        std::fflush(stderr);
        if (m_before != 0)
            SetConsoleOutputCP(m_before);
    }
    ConsoleInUtf8(const ConsoleInUtf8 &) = delete;
    ConsoleInUtf8 &operator=(const ConsoleInUtf8 &) = delete;

private:
    UINT m_before;
};
#endif

#ifdef VELMORA_WINDOW_PROGRAM
// velmora.exe has no console of its own: a command given to it prints into the console it
// was started from, where there is one and its output goes nowhere else (velmora.com is the
// program for consoles, and waits).
void useParentConsole()
{
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        (void)std::freopen("CONOUT$", "w", stdout);
        (void)std::freopen("CONOUT$", "w", stderr);
    }
}
#endif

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
#ifdef VELMORA_WINDOW_PROGRAM
        useParentConsole();
#endif
#ifdef Q_OS_WIN
        const ConsoleInUtf8 utf8; // made before the streams, so it goes after they flush
#endif
        // The report paints its pages: the toolkit's painter, with no display (offscreen).
        const bool paints = std::strcmp(argv[1], "report") == 0;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        if (paints)
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        std::unique_ptr<QCoreApplication> app;
        if (paints)
            app = std::make_unique<QGuiApplication>(argc, argv);
        else
            app = std::make_unique<QCoreApplication>(argc, argv);
        setReportPdfMaker(localeReportPdf);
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
