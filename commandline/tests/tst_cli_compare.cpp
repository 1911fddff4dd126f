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

// `velmora compare`: every cable of the folder, sorted as the window opens.
class TestCliCompare : public CommandFixture
{
    Q_OBJECT

private slots:
    // The fixture's folder is built once; the test below only reads it, so its rows and their
    // order can be written out as fixed values.
    void initTestCase() { setUpFolder(); }
    void compareEveryCable();
};

// The command line against a small cable folder: the figures are the computation's own,
// names are found or refused, bad input never guessed at.
void TestCliCompare::compareEveryCable()
{
    // Appended to each command below, so that the JSON, CSV and plain output describe the same
    // station and can be held against each other.
    const QStringList station { "-f", "145", "-l", "30", "-p", "750", "--swr", "1.5", "--extra-loss", "0.2" };
    const QJsonArray rows = json(QStringList { "compare" } + station).array();
    QCOMPARE(rows.size(), 3);
    // Lowest total loss first: the twins lose 2 dB per 100 m, Alpha more than 4 at 145 MHz.
    QStringList files;
    // Starting from 0 also makes the first row prove that its loss is not negative.
    double last = 0;
    for (const QJsonValue &v : rows) {
        const QJsonObject o = v.toObject();
        files << o.value(QLatin1String("file")).toString();
        // The station on every row.
        QCOMPARE(o.value(QLatin1String("frequency_mhz")).toDouble(), 145.0);
        QCOMPARE(o.value(QLatin1String("length_m")).toDouble(), 30.0);
        QCOMPARE(o.value(QLatin1String("power_w")).toDouble(), 750.0);
        QCOMPARE(o.value(QLatin1String("swr")).toDouble(), 1.5);
        QCOMPARE(o.value(QLatin1String("swr_at")).toString(), QStringLiteral("antenna"));
        QCOMPARE(o.value(QLatin1String("extra_loss_db")).toDouble(), 0.2);
        // Equal losses must pass, since the twins have the same figures: 30 m at 2 dB per 100 m is
        // 0.6 dB for both, before SWR and the extra loss.
        QVERIFY(o.value(QLatin1String("total_loss_db")).toDouble() >= last);
        last = o.value(QLatin1String("total_loss_db")).toDouble();
        QVERIFY(o.contains(QLatin1String("model_nonpositive")) && o.contains(QLatin1String("lost_percent")));
    }
    // The order of b and c is fixed here although their losses tie, so a sort that swaps equal
    // rows would fail.
    QCOMPARE(files, (QStringList { "b.cbl", "c.cbl", "a.cbl" }));
    Cable a = alpha();
    // Alpha loses most and is therefore the third row. The arguments follow the station: 145 MHz,
    // 30 m, 750 W, SWR 1.5 at the antenna, 0.2 dB extra.
    QCOMPARE(rows.at(2).toObject().value(QLatin1String("total_loss_db")).toDouble(),
             singleLine(a, 145, 30, 750, 1.5, LineEnd::Antenna, 0.2).totalLoss);

    // By name the order turns round, Alpha before the twins, which shows that the option is heeded
    // and not the default sort by loss.
    const QJsonArray byName = json(QStringList { "compare", "--sort", "name", "--swr-at-transmitter" } + station).array();
    QCOMPARE(byName.at(0).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Alpha"));
    QCOMPARE(byName.at(0).toObject().value(QLatin1String("swr_at")).toString(), QStringLiteral("transmitter"));

    const Run csv = run(QStringList { "compare", "--csv", "--cable-folder", m_folder } + station);
    QCOMPARE(csv.code, 0);
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    // One header and three cables.
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("file,name,frequency_mhz,length_m,power_w,swr,swr_at,extra_loss_db,")),
             qPrintable(lines.at(0)));
    // The last line is Alpha again, so the CSV is sorted as the JSON is. The station's numbers
    // stand without trailing zeros: 145, not 145.0.
    QVERIFY2(lines.at(3).startsWith(QLatin1String("a.cbl,Alpha,145,30,750,1.5,antenna,0.2,")), qPrintable(lines.at(3)));

    const Run plain = run(QStringList { "compare", "--cable-folder", m_folder } + station);
    QCOMPARE(plain.code, 0);
    // Only the start of the line is compared, so what follows the SWR, such as the extra loss, may
    // change its wording without failing here.
    QVERIFY(plain.out.startsWith(QLatin1String("Station: 145 MHz, 30 m, 750 W, SWR 1.5 at the antenna")));
    QVERIFY(plain.out.contains(QLatin1String("a.cbl  Alpha")));
}

QTEST_GUILESS_MAIN(TestCliCompare)
#include "tst_cli_compare.moc"
