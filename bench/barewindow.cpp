// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a bare Qt window of the calculator's size. With a
// folder argument it first reads every *.cbl file there with QSettings, key by key, as
// the calculator reads its cable folder.

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    double sum = 0;
    if (args.size() > 1) {
        const QDir dir(args.at(1));
        const QStringList texts { QStringLiteral("name"), QStringLiteral("remarks"),
                                  QStringLiteral("dealer"), QStringLiteral("manufacturer") };
        const QStringList numbers { QStringLiteral("k1"), QStringLiteral("k2"),
                                    QStringLiteral("k3"), QStringLiteral("error") };
        for (const QString &file : dir.entryList({ QStringLiteral("*.cbl") }, QDir::Files)) {
            const QSettings s(dir.filePath(file), QSettings::IniFormat);
            for (const QString &key : texts)
                sum += s.value(key).toString().size();
            for (const QString &key : numbers)
                sum += s.value(key).toDouble();
            for (int i = 0; i < 10; ++i) {
                sum += s.value(QStringLiteral("f%1").arg(i)).toDouble();
                sum += s.value(QStringLiteral("d%1").arg(i)).toDouble();
            }
        }
    }
    QWidget window;
    window.resize(475, 361);
    window.setWindowTitle(QString::number(sum));
    window.show();
    return app.exec();
}
