// SPDX-License-Identifier: GPL-3.0-or-later
#include "apppaths.h"
#include "widget.h"

#include <QApplication>
#include <QTranslator>

#ifdef VELMORA_WARM_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

int main(int argc, char *argv[])
{
#ifdef VELMORA_WARM_FONTCONFIG
    // Reading the font configuration is the largest part of building the window. It
    // needs nothing from Qt, so it runs while the application connects to the display.
    std::thread fontConfig([] { FcInit(); });
#endif
    QApplication app(argc, argv);

    // The program's own file, not argv[0]: started through PATH, argv[0] is a bare name,
    // and its bytes are not Latin-1 on Linux.
    AppPaths::setAllFromFile(QCoreApplication::applicationFilePath());
    AppPaths::setFolder(AppPaths::folder(AppFolder) + QLatin1String("cable/"), CableFolder);
    ensureDir(AppPaths::folder(CableFolder));

    // Without a catalogue the translator stays empty and the German texts show.
    (void)translator.load(AppPaths::fileInFolder(QStringLiteral("english.qm"), AppFolder),
                          QString(), QString(), QString());
    QCoreApplication::installTranslator(&translator);

#ifdef VELMORA_WARM_FONTCONFIG
    fontConfig.join();
#endif
    Widget window;
    window.show();
    return app.exec();
}
