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

// `velmora tuner`: the tuner in both places, the verdict.
class TestCliTuner : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void tunerBothPlaces();
};

// The tuner in the shack and at the antenna: both places computed, the keys for scripts, a
// match to the transmitter; no match is a result with its reason.
void TestCliTuner::tunerBothPlaces()
{
    QVERIFY(addLineCables());
    const QJsonObject o = json({ "tuner", "s50", "-l", "30", "-f", "14", "--r", "2000", "--network", "t", "-p", "100" }).object();
    const QJsonArray places = o.value("placements").toArray();
    QCOMPARE(places.size(), 2);
    QCOMPARE(places.at(0).toObject().value("place").toString(), QStringLiteral("shack"));
    QCOMPARE(places.at(1).toObject().value("place").toString(), QStringLiteral("antenna"));
    for (const QJsonValue &v : places) {
        const QJsonObject p = v.toObject();
        QVERIFY(p.value("matched").toBool());
        QCOMPARE(p.value("network").toString(), QStringLiteral("t"));
        for (const char *key : { "c1_pf", "l_uh", "c2_pf", "tuner_loss_db", "tuner_lost_w", "coil_lost_w", "coil_current_a_rms",
                                 "c1_voltage_v_peak", "c2_voltage_v_peak", "line_loss_db", "total_loss_db", "power_antenna_w",
                                 "swr_line_transmitter" })
            QVERIFY2(p.value(QLatin1String(key)).isDouble(), key);
        QVERIFY(p.value("l2_uh").isNull() && p.value("reason").isNull());
        QVERIFY(p.value("c1_pf").toDouble() <= 250 + 1e-9 && p.value("c2_pf").toDouble() <= 250 + 1e-9);
        QVERIFY(std::fabs(p.value("total_loss_db").toDouble() - 10 * std::log10(100 / p.value("power_antenna_w").toDouble()))
                < 1e-9);
    }
    QVERIFY(std::fabs(places.at(0).toObject().value("swr_transmitter").toDouble() - 1) < 1e-6);
    // A tuner that cannot: an L's C up to 1 pF.
    const QJsonObject none = json({ "tuner", "--no-line", "-f", "3.7", "--r", "12.5", "--x", "40", "--c-max-l", "1" }).object();
    const QJsonObject p = none.value("placements").toArray().first().toObject();
    QCOMPARE(p.value("matched").toBool(), false);
    QVERIFY(p.value("tuner_loss_db").isNull());
    QVERIFY(p.value("reason").toString().contains(QLatin1String("pF")));
    // For people: an L has no C2 (a dash), a place without a match has no figures (***).
    const QString lines = run({ "tuner", "s50", "-l", "30", "-f", "14", "--r", "2000" }).out;
    QVERIFY2(QRegularExpression(QStringLiteral("C2 voltage/V peak +- +-\\n")).match(lines).hasMatch(), qPrintable(lines));
    const QString noMatch = run({ "tuner", "--no-line", "-f", "3.7", "--r", "12.5", "--x", "40", "--c-max-l", "1" }).out;
    QVERIFY2(QRegularExpression(QStringLiteral("C2 voltage/V peak +\\*\\*\\*\\n")).match(noMatch).hasMatch(), qPrintable(noMatch));
}

QTEST_GUILESS_MAIN(TestCliTuner)
#include "tst_cli_tuner.moc"
