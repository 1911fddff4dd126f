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

// `velmora bands`: every band of the presets.
class TestCliBands : public CommandFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name before the first test, so the cable folder stands before
    // any command reads from it.
    void initTestCase() { setUpFolder(); }
    void bandsAreThePresets();
};

// The command line against a small cable folder: the figures are the computation's own,
// names are found or refused, bad input never guessed at.
void TestCliBands::bandsAreThePresets()
{
    // No power is given, so the rows rest on the default of 100 W, which the expected value below
    // passes by hand.
    const QJsonArray rows = json({ "bands", "a", "-l", "25", "--swr", "1.5" }).array();
    // The loop below indexes the preset table by this count, and the CSV check expects one line
    // more, so a new band means changing all three.
    QCOMPARE(rows.size(), 14);
    const Cable a = alpha();
    for (int i = 0; i < 14; ++i) {
        const QJsonObject o = rows.at(i).toObject();
        QCOMPARE(o.value(QLatin1String("band")).toString(), bandPresets[i].band);
        QCOMPARE(o.value(QLatin1String("frequency_mhz")).toDouble(), bandPresets[i].frequency);
        // QCOMPARE takes doubles as equal within about one part in 10^12, so a figure rounded for
        // display would fail here.
        QCOMPARE(o.value(QLatin1String("total_loss_db")).toDouble(), singleLine(a, bandPresets[i].frequency, 25, 100, 1.5).totalLoss);
    }
    const Run csv = run({ "bands", "a", "-l", "25", "--csv", "--cable-folder", m_folder });
    QCOMPARE(csv.code, 0);
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    // A header and 14 bands; without trimmed() the last newline would add an empty sixteenth
    // entry.
    QCOMPARE(lines.size(), 15);
    QVERIFY(lines.first().startsWith(QLatin1String("band,file,name,frequency_mhz,length_m,power_w,")));
    QVERIFY2(lines.at(11).startsWith(QLatin1String("2m,a.cbl,Alpha,145,25,100,")), qPrintable(lines.at(11)));
}

QTEST_GUILESS_MAIN(TestCliBands)
#include "tst_cli_bands.moc"
