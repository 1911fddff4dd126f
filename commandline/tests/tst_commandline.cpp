// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// The command line as a process: the same bytes in any locale, without a display.
class TestCommandLine : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void sameBytesInAnyLocaleWithoutADisplay();
};

void TestCommandLine::sameBytesInAnyLocaleWithoutADisplay()
{
    const auto start = [&](const QString &locale) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), locale);
        env.insert(QStringLiteral("LC_ALL"), locale);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELMORA_EXE), { "bands", "alpha", "-l", "33.3", "--swr", "1.7", "--cable-folder", m_folder });
        p.waitForFinished(30000);
        return std::make_pair(p.exitCode(), p.readAllStandardOutput());
    };
    const auto c = start(QStringLiteral("C.UTF-8"));
    const auto de = start(QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(c.first, 0);
    QVERIFY(c.second.contains("145.000"));
    QCOMPARE(de.second, c.second);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
