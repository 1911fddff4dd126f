// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "physics/exposureanalysis.h"
#include "station/bandpresets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <cmath>

// `velmora exposure`: the evaluation's keys for scripts, the physics' figures unrounded, the
// near field, and the refusals.
class TestCliExposure : public CommandFixture {
    Q_OBJECT

private slots:
    // One folder serves all tests of the class; most of them use --no-line and need no cable, but
    // stationLineAtADistance takes its cable from it.
    void initTestCase() { setUpFolder(); }
    void examinationCaseWithoutALine();
    void stationLineAtADistance();
    void everyBandAndTheNearField();
    void standardOfTheLocale();
    void badInputNamed_data();
    void badInputNamed();
};

// AK108 of the examination: 300 W through 0.5 dB into a dipole, RTTY, on 20 m.
void TestCliExposure::examinationCaseWithoutALine()
{
    // Without a line the extra loss is the only loss: 0.5 dB leaves about 267 W of the 300 W, and
    // a dipole's 2.15 dBi makes that about 439 W EIRP.
    const QJsonObject o = json({ "exposure", "--no-line", "-f", "14.2", "-p", "300", "--extra-loss", "0.5", "--gain-dbd", "0",
                                   "--mode", "rtty", "--standard", "bemfv" })
                              .object();
    QCOMPARE(o.value("frequency_mhz").toDouble(), 14.2);
    QCOMPARE(o.value("power_w").toDouble(), 300.0);
    // The gain was given as 0 dBd and comes back in dBi, so the 2.15 dB between the two references
    // have been added.
    QCOMPARE(o.value("gain_dbi").toDouble(), 2.15);
    const QJsonArray assessments = o.value("assessments").toArray();
    // This standard is assessed for one class of persons only, whereas the FCC's gives two in the
    // next test.
    QCOMPARE(assessments.size(), 1);
    const QJsonObject a = assessments.first().toObject();
    QCOMPARE(a.value("standard").toString(), QStringLiteral("bemfv"));
    QCOMPARE(a.value("class").toString(), QStringLiteral("general-public"));
    QCOMPARE(a.value("limit_unit").toString(), QStringLiteral("V/m"));
    // The expected 4.10 m is itself rounded to two decimals, hence a tolerance instead of
    // QCOMPARE.
    QVERIFY(std::fabs(a.value("safe_distance_m").toDouble() - 4.10) < 0.01);
    QCOMPARE(a.value("safe_distance_ft").toDouble(), a.value("safe_distance_m").toDouble() / 0.3048);
    QVERIFY(a.value("far_field_valid").toBool());
    QVERIFY(a.value("notification_required").toBool());
    // With no --distance the key is left out altogether, not given as null.
    QVERIFY(!a.contains("distance_m"));
}

// Through a cable, with a distance: the physics' figures to the bit, the FCC's two classes
// and its exemption.
void TestCliExposure::stationLineAtADistance()
{
    // The transmitter's 750 W go through 30 m of the cable at SWR 2, so the power at the antenna
    // is computed here and not given.
    const QJsonObject o
        = json({ "exposure", "a", "-l", "30", "-f", "14.2", "-p", "750", "--swr", "2", "--gain-dbi", "5", "--mode", "ssb",
                   "--on-minutes", "2", "--off-minutes", "3", "--distance", "20", "--standard", "fcc" })
              .object();
    Cable cable = alpha();
    LineInput in = cableLine(cable, 30, 14.2, 750);
    in.swr = 2;
    // Only what the command line names is set; the other settings keep their defaults, so the
    // command's own defaults have to agree with those of ExposureSettings.
    ExposureSettings s;
    s.gainDbi = 5;
    s.mode = Mode::Ssb;
    s.onMinutes = 2;
    s.offMinutes = 3;
    s.distance = 20;
    const ExposureResult want = analyseExposure(in, s);
    QCOMPARE(o.value("power_antenna_w").toDouble(), want.powerAntenna);
    QCOMPARE(o.value("total_loss_db").toDouble(), want.totalLoss);
    const QJsonArray assessments = o.value("assessments").toArray();
    QCOMPARE(assessments.size(), 2);
    // The order of the classes is part of the output: uncontrolled comes second.
    const QJsonObject uncontrolled = assessments.at(1).toObject();
    QCOMPARE(uncontrolled.value("class").toString(), QStringLiteral("uncontrolled"));
    QCOMPARE(uncontrolled.value("averaging_min").toDouble(), 30.0);
    // Two minutes on and three off make a cycle of 5 minutes; six cycles fill the 30 minutes, with
    // 12 of them on the air, so the factor is 0.4.
    QCOMPARE(uncontrolled.value("time_factor").toDouble(), 12.0 / 30);
    QCOMPARE(uncontrolled.value("duty_factor").toDouble(), 0.2);
    // A reflecting ground raises the field by 1.6, and the power density by the square of that,
    // 2.56.
    QCOMPARE(uncontrolled.value("ground_reflection_factor").toDouble(), 2.56);
    QCOMPARE(uncontrolled.value("eirp_w").toDouble(), want.assessments.at(1).eirp);
    QCOMPARE(uncontrolled.value("distance_m").toDouble(), 20.0);
    // The threshold is 3450 R²/f² with R in metres and f in MHz: 20 m squared is 400, 14.2 squared
    // 201.64, which gives about 6844 W ERP.
    QCOMPARE(uncontrolled.value("exemption_erp_w").toDouble(), 3450 * 400 / (14.2 * 14.2));
    // 750 W at 5 dBi is no more than about 1446 W ERP even without cable loss, well below the
    // threshold of about 6844 W.
    QVERIFY(uncontrolled.value("exempt").toBool());
    QVERIFY(uncontrolled.value("within_limit").toBool());
    // The exemption is stated for the uncontrolled class alone; the first assessment must not
    // carry the key even as false.
    QVERIFY(!assessments.at(0).toObject().contains("exempt"));
}

// Every band, in order; 1.5 kW on 160 m lies in the near field: no distance as if it held.
void TestCliExposure::everyBandAndTheNearField()
{
    // --bands takes the place of -f, and the answer becomes an array with one object for each
    // band.
    const QJsonArray bands
        = json({ "exposure", "--no-line", "--bands", "-p", "1500", "--gain-dbi", "2.15", "--standard", "bemfv" }).array();
    qsizetype count = 0;
    // The table ends with an entry whose frequency is not positive. If the output has too few
    // rows, at() gives an undefined value, whose band differs from the preset's, so the check
    // fails instead of reading past the end.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset, ++count)
        QCOMPARE(bands.at(count).toObject().value("band").toString(), preset->band);
    QCOMPARE(bands.size(), count);
    const QJsonObject low = bands.first().toObject().value("assessments").toArray().first().toObject();
    QVERIFY(!low.value("far_field_valid").toBool());
    // The key stays but holds null, so a script cannot take a far-field figure for valid where the
    // formula does not hold.
    QVERIFY(low.value("safe_distance_m").isNull());
    QVERIFY(low.value("near_field_m").toDouble() > 20);
    // The plain text has to give the same warning in words, since a person reading it sees no
    // far_field_valid flag.
    const Run plain
        = run(withFolder({ "exposure", "--no-line", "--bands", "-p", "1500", "--gain-dbi", "2.15", "--standard", "bemfv" }));
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.contains(QLatin1String("near field")));
    QVERIFY(plain.out.contains(QLatin1String("no far-field distance")));
}

// No standard named: the German one in a German locale, the FCC's elsewhere.
void TestCliExposure::standardOfTheLocale()
{
    // No --standard is given, which leaves the choice to the default locale.
    const QStringList args { "exposure", "--no-line", "-f", "14.2", "--gain-dbi", "2.15" };
    const QString fcc = json(args).object().value("assessments").toArray().first().toObject().value("standard").toString();
    // The default locale belongs to the whole process, so it is set back before the checks, which
    // return at once when they fail.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = json(args).object().value("assessments").toArray().first().toObject().value("standard").toString();
    QLocale::setDefault(QLocale::c());
    QCOMPARE(fcc, QStringLiteral("fcc"));
    QCOMPARE(german, QStringLiteral("bemfv"));
}

void TestCliExposure::badInputNamed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // Right in all but the gain, which has to be given. The first row uses it as it stands; the
    // rows built on it add a gain and one wrong value, so that the message can only be about that
    // value.
    const QStringList base { "exposure", "--no-line", "-f", "14.2" };
    QTest::newRow("no gain") << base << "--gain-dbi G or --gain-dbd G";
    // -31 and 61 are both refused, which bounds the gain from below and above; the message must
    // name the option that was typed.
    QTest::newRow("gain too low") << base + QStringList { "--gain-dbi", "-31" } << "--gain-dbi";
    QTest::newRow("gain too high") << base + QStringList { "--gain-dbi", "61" } << "--gain-dbi";
    QTest::newRow("duty above 1") << base + QStringList { "--gain-dbi", "0", "--duty", "1.5" } << "--duty";
    QTest::newRow("duty below 0") << base + QStringList { "--gain-dbi", "0", "--duty", "-0.1" } << "--duty";
    // Zero minutes on would mean a station that does not transmit at all, so it is refused even
    // with a valid time off.
    QTest::newRow("no minutes on") << base + QStringList { "--gain-dbi", "0", "--on-minutes", "0", "--off-minutes", "5" }
                                   << "--on-minutes";
    QTest::newRow("distance 0") << base + QStringList { "--gain-dbi", "0", "--distance", "0" } << "--distance";
    QTest::newRow("unknown mode") << base + QStringList { "--gain-dbi", "0", "--mode", "psk" } << "--mode";
    QTest::newRow("unknown standard") << base + QStringList { "--gain-dbi", "0", "--standard", "iec" } << "--standard";
    // This row does not build on base: a length and --no-line contradict each other, and the
    // command must say so instead of dropping one.
    QTest::newRow("a line and no line") << QStringList { "exposure", "--no-line", "-f", "14.2", "-l", "10", "--gain-dbi", "0" }
                                        << "--no-line";
}

void TestCliExposure::badInputNamed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Run r = run(withFolder(arguments));
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    // A refusal leaves stdout empty, so a script that ignores the exit code finds no figures to
    // read.
    QVERIFY(r.out.isEmpty());
}

// QTEST_MAIN chooses the application class by the Qt modules the test is built with, where
// QTEST_GUILESS_MAIN would fix it to QCoreApplication.
QTEST_MAIN(TestCliExposure)
#include "tst_cli_exposure.moc"
