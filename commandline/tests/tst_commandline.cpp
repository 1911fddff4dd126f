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
    void windowProgramPrintsToo();
};

// Starts the program itself, because the language and the display come from the environment of a
// process and cannot be tried inside this one. A German locale writes a decimal comma, which must
// not reach the output.
void TestCommandLine::sameBytesInAnyLocaleWithoutADisplay()
{
    const auto start = [&](const QString &locale) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Without these variables the program has no display to open. It has to work all the same,
        // as it would in a scheduled job.
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(QLatin1String(name));
        // LC_ALL overrides the single LC_ settings and LANG, so nothing from the surroundings of
        // the test gets through. Both are set to the same locale.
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
    // The first run is checked for a known figure with a decimal point. Without that, two equal
    // but empty outputs would pass the comparison.
    QVERIFY(c.second.contains("145.000"));
    QCOMPARE(de.second, c.second);
}

// On Windows the window's program (velmora.exe, no console of its own) runs a command all the
// same and prints where its output goes, as the console's program (velmora.com) does: UTF-8,
// the dash of a range of frequencies included.
void TestCommandLine::windowProgramPrintsToo()
{
#ifndef VELMORA_WINDOW_EXE
    QSKIP("one program for the window and the console here");
#else
    const auto output = [&](const QString &program) {
        QProcess p;
        p.start(program, { "list", "--cable-folder", m_folder });
        p.waitForFinished(30000);
        return std::make_pair(p.exitCode(), p.readAllStandardOutput());
    };
    const auto console = output(QStringLiteral(VELMORA_EXE));
    const auto window = output(QStringLiteral(VELMORA_WINDOW_EXE));
    QCOMPARE(console.first, 0);
    QVERIFY(console.second.contains("\xe2\x80\x93")); // – in UTF-8
    QCOMPARE(window, console);
#endif
}

// Makes a main function with a core application only, so the tests run without a display. The moc
// file after it is needed because a class with Q_OBJECT is declared in this source file itself.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
