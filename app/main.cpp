#include "apppaths.h"
#include "widget.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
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

    Widget window;
    window.show();
    return app.exec();
}
