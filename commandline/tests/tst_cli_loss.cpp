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

// `velmora loss`: the figures are the computation's own, every undefined one says why, ranges where the load's phase decides.
class TestCliLoss : public CommandFixture
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, so the tests and their rows share one folder.
    void initTestCase() { setUpFolder(); }
    // Qt Test pairs a test with its rows by name: the function with the suffix _data fills the
    // table, and the test runs once per row. Rename both together, or QFETCH finds no data.
    void lossIsTheComputation_data();
    void lossIsTheComputation();
    void modelWithoutLoss();
    void electricalKeys();
    void voltageAgainstTheRating_data();
    void voltageAgainstTheRating();
    void plainTableForPeople_data();
    void plainTableForPeople();
    void everyUndefinedFigureSaysWhy_data();
    void everyUndefinedFigureSaysWhy();
    void rangesOverThePhase();
};

// The command line against a small cable folder: the figures are the computation's own,
// names are found or refused, bad input never guessed at.
void TestCliLoss::lossIsTheComputation_data()
{
    // The options go to the command line as they stand; the other columns are what the command
    // should make of them, defaults included. The length has no column, as the output repeats it.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("swr");
    QTest::addColumn<bool>("atTransmitter");
    QTest::addColumn<double>("extra");

    // Neither power nor SWR is given, so this row pins the defaults: 100 W and an SWR of 1 at the
    // antenna.
    QTest::newRow("defaults") << QStringList { "-f", "145", "-l", "30" } << 145.0 << 100.0 << 1.0 << false << 0.0;
    QTest::newRow("everything") << QStringList { "--frequency", "435", "--length", "12.5", "-p", "750", "--swr", "2.5",
                                                 "--extra-loss", "0.35" }
                                << 435.0 << 750.0 << 2.5 << false << 0.35;
    QTest::newRow("read at the transmitter") << QStringList { "-f", "28.5", "-l", "30", "--swr", "1.8", "--swr-at-transmitter" }
                                             << 28.5 << 100.0 << 1.8 << true << 0.0;
    // Two edges in one row: 1.8 MHz lies below the cable's 50 MHz, and 0 W has no finite dBm
    // figure, so that key must be null.
    QTest::newRow("outside the span") << QStringList { "-f", "1.8", "-l", "30", "-p", "0" } << 1.8 << 0.0 << 1.0 << false << 0.0;
    // SWR 30 means a reflection of 29/31 = 0.935, a return loss of 0.58 dB. The wave crosses the
    // cable twice, so a matched loss above about 0.29 dB already rules this reading out, and 60 m
    // at 1296 MHz loses more.
    QTest::newRow("impossible") << QStringList { "-f", "1296", "-l", "60", "--swr", "30", "--swr-at-transmitter" }
                                << 1296.0 << 100.0 << 30.0 << true << 0.0;
}

void TestCliLoss::lossIsTheComputation()
{
    QFETCH(QStringList, options);
    QFETCH(double, frequency);
    QFETCH(double, power);
    QFETCH(double, swr);
    QFETCH(bool, atTransmitter);
    QFETCH(double, extra);

    // The cable is asked for as "alpha" and found by its name, Alpha, whatever the case; the file
    // and name checks at the end confirm which cable it was.
    const QJsonObject o = json(QStringList { "loss", "alpha" } + options).object();
    QVERIFY(!o.isEmpty());
    Cable a = alpha();
    // The same computation called directly, with the row's values and not the parsed ones; only
    // the length is read from the output.
    const FeedlineResult r = singleLine(a, frequency, o.value(QLatin1String("length_m")).toDouble(), power, swr,
                                        atTransmitter ? LineEnd::Transmitter : LineEnd::Antenna, extra);
    // Unrounded: every number reads back to the very double the computation gave.
    const auto same = [&](const char *key, double expected) {
        // JSON has no number for infinity or NaN, so such a figure must come out as null. A
        // missing key is undefined, neither null nor a double, and fails on both paths.
        const QJsonValue v = o.value(QLatin1String(key));
        if (!std::isfinite(expected))
            return v.isNull();
        return v.isDouble() && v.toDouble() == expected;
    };
    QVERIFY(same("frequency_mhz", frequency));
    QVERIFY(same("power_w", power));
    QVERIFY(same("matched_loss_db", r.cableLoss));
    QVERIFY(same("extra_loss_db", r.extraLoss));
    QVERIFY(same("mismatch_loss_db", r.mismatchLoss));
    QVERIFY(same("total_loss_db", r.totalLoss));
    QVERIFY(same("swr_antenna", r.swrAntenna));
    QVERIFY(same("swr_transmitter", r.swrTransmitter));
    QVERIFY(same("power_antenna_w", r.powerAntenna));
    QVERIFY(same("power_antenna_dbm", r.powerAntennaDbm));
    QCOMPARE(o.value(QLatin1String("impossible")).toBool(), r.impossible);
    // The type is checked first because toBool() turns a missing key into false, which the next
    // check would accept.
    QVERIFY(o.value(QLatin1String("model_nonpositive")).isBool());
    QVERIFY(!o.value(QLatin1String("model_nonpositive")).toBool());
    // Only the lower end of the span matters to these rows: 1.8 and 28.5 MHz lie below 50, and the
    // highest frequency, 1296 MHz, is still under 2400.
    QCOMPARE(o.value(QLatin1String("outside_span")).toBool(), frequency < 50);
    QCOMPARE(o.value(QLatin1String("span_mhz")).toArray(), (QJsonArray { 50.0, 2400.0 }));
    QCOMPARE(o.value(QLatin1String("file")).toString(), QStringLiteral("a.cbl"));
    QCOMPARE(o.value(QLatin1String("name")).toString(), QStringLiteral("Alpha"));
}

void TestCliLoss::modelWithoutLoss()
{
    // A free fit to figures from 50 MHz on: no loss below about 2.9 MHz.
    const QString neg = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    // The model is k1 + k2 f + k3 sqrt(f) in dB per metre. At 1.8 MHz that is -0.01335 + 0.00006 +
    // 0.01040 = -0.0029, a cable that would amplify. Every figure that rests on the loss is then
    // null, even the SWR at the end where it was given.
    const QJsonObject o = json({ "loss", neg, "-f", "1.8", "-l", "30", "--swr", "1.5" }).object();
    QCOMPARE(o.value(QLatin1String("model_nonpositive")).toBool(), true);
    for (const char *key : { "matched_loss_db", "mismatch_loss_db", "total_loss_db", "swr_antenna", "swr_transmitter",
                             "power_antenna_w", "power_antenna_dbm" })
        QVERIFY2(o.value(QLatin1String(key)).isNull(), key);

    const Run csv = run({ "loss", neg, "-f", "1.8", "-l", "30", "--csv" });
    QCOMPARE(csv.code, 0);
    // trimmed() drops the final line break; without it the last part would be empty and not the
    // row of values.
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    const QStringList keys = lines.first().split(QLatin1Char(','));
    const QStringList fields = lines.last().split(QLatin1Char(','));
    // CSV has no null: a flag is the word true or false, and an undefined figure is an empty
    // field.
    QCOMPARE(fields.value(keys.indexOf(QLatin1String("model_nonpositive"))), QStringLiteral("true"));
    QVERIFY(fields.value(keys.indexOf(QLatin1String("total_loss_db"))).isEmpty());

    const Run plain = run({ "bands", neg, "-l", "30" });
    QCOMPARE(plain.code, 0);
    const QStringList table = plain.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(table.at(2).contains(QLatin1String(" *** ")), qPrintable(table.at(2))); // 160 m
    QVERIFY(!table.at(12).contains(QLatin1String("***")));                            // 2 m
    QVERIFY2(plain.out.contains(QLatin1String("***: The cable model gives no loss at 1.8 MHz")), qPrintable(plain.out));
}

void TestCliLoss::electricalKeys()
{
    // Without electrical data: 50 ohm, the rest unknown, never over a rating.
    const QJsonObject bare = json({ "loss", "alpha", "-f", "14", "-l", "30" }).object();
    QCOMPARE(bare.value(QLatin1String("impedance_ohm")).toDouble(), 50.0);
    for (const char *key : { "velocity_factor", "power_rating_w", "power_rating_derated_w", "wavelength_in_cable_m",
                             "electrical_length_deg" })
        QVERIFY2(bare.contains(QLatin1String(key)) && bare.value(QLatin1String(key)).isNull(), key);
    // Compared with a JSON false and not through toBool(), so null or a missing key fails: without
    // a rating the answer is a plain no.
    QCOMPARE(bare.value(QLatin1String("over_rating")), QJsonValue(false));

    const QString rated = writePoints(QStringLiteral("rated.cbl"),
                                      "name=Rated\nk1=0\nk2=0\nk3=0.01\nimpedance=75\nvelocityfactor=0.66\n"
                                      "pf0=10\npw0=3000\npf1=100\npw1=300\npambient=40\n");
    // 14 MHz lies between the rating points at 10 MHz (3000 W) and 100 MHz (300 W), so the rating
    // is below 3000 W. Halved for SWR 2 it is below 1500 W, and the 1500 W asked for exceed it.
    const QJsonObject o = json({ "loss", rated, "-f", "14", "-l", "30", "-p", "1500", "--swr", "2" }).object();
    Cable c(rated);
    c.load(rated);
    // The expected figures come from the library, on a cable loaded afresh from the same file. The
    // SWR is set separately, as cableLine() is given only length, frequency and power.
    LineInput in = cableLine(c, 30, 14, 1500);
    in.swr = 2;
    const CableFigures f = analyseFeedLine(in).figures;
    QCOMPARE(o.value(QLatin1String("impedance_ohm")).toDouble(), 75.0);
    QCOMPARE(o.value(QLatin1String("velocity_factor")).toDouble(), 0.66);
    QCOMPARE(o.value(QLatin1String("power_rating_w")).toDouble(), f.rating);
    // Derating divides the rating by the SWR, here 2; CableFigures::rating is the figure before
    // that division.
    QCOMPARE(o.value(QLatin1String("power_rating_derated_w")).toDouble(), f.rating / 2);
    QCOMPARE(o.value(QLatin1String("over_rating")).toBool(), true);
    // 299792458 m/s times 0.66 over 14 MHz is about 14.13 m; in free space the wave would be 21.41
    // m long.
    QCOMPARE(o.value(QLatin1String("wavelength_in_cable_m")).toDouble(), speedOfLight * 0.66 / 14e6);
    QCOMPARE(o.value(QLatin1String("electrical_length_deg")).toDouble(), f.electricalLength);

    // The same keys in CSV, for bands and compare; list names impedance and VF.
    const Run csv = run({ "bands", rated, "-l", "30", "--csv" });
    const QStringList header = csv.out.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
    for (const char *key : { "impedance_ohm", "velocity_factor", "power_rating_w", "power_rating_derated_w", "over_rating",
                             "wavelength_in_cable_m", "electrical_length_deg" }) {
        QVERIFY2(header.contains(QLatin1String(key)), key);
        // For the comparison the key list is asked directly, without running the command, so a key
        // added to one table and not the other shows up here.
        QVERIFY2(comparisonKeys().contains(QLatin1String(key)), key);
    }
    const QJsonArray list = json({ "list" }).array();
    QCOMPARE(list.at(0).toObject().value(QLatin1String("impedance_ohm")).toDouble(), 50.0);
    QVERIFY(list.at(0).toObject().contains(QLatin1String("velocity_factor")));
    QVERIFY(list.at(0).toObject().value(QLatin1String("velocity_factor")).isNull());

    // For people: the derated rating, and a word that it is exceeded.
    const Run plain = run({ "loss", rated, "-f", "14", "-l", "30", "-p", "1500", "--swr", "2" });
    QVERIFY2(plain.out.contains(QLatin1String("Rating/W")) && plain.out.contains(QStringLiteral("40 °C ambient")),
             qPrintable(plain.out));
}

void TestCliLoss::voltageAgainstTheRating_data()
{
    // These lines are appended to the cable file as they stand, so each needs its own line break.
    QTest::addColumn<QByteArray>("rating"); // the cable file's voltage keys
    QTest::addColumn<QString>("kind");      // voltage_rating_kind, empty for null
    QTest::addColumn<bool>("compared");
    QTest::newRow("none") << QByteArray() << QString() << false;
    QTest::newRow("rf peak") << QByteArray("vmax=400\nvkind=rf_peak\n") << "rf_peak" << true;
    QTest::newRow("rms operating") << QByteArray("vmax=400\nvkind=rms_operating\n") << "rms_operating" << true;
    // A DC test or safety voltage is still reported with its kind, but no percentage is formed
    // from it.
    QTest::newRow("dc test") << QByteArray("vmax=400\nvkind=dc_test\n") << "dc_test" << false;
    QTest::newRow("safety") << QByteArray("vmax=400\nvkind=safety\n") << "safety" << false;
    // A rating without a kind is reported as "unknown" and still compared, against the peak
    // voltage as for rf_peak.
    QTest::newRow("kind not given") << QByteArray("vmax=400\n") << "unknown" << true;
}

void TestCliLoss::voltageAgainstTheRating()
{
    QFETCH(QByteArray, rating);
    QFETCH(QString, kind);
    QFETCH(bool, compared);
    const QString file = writePoints(QStringLiteral("volts.cbl"),
                                     "name=Volts\nk1=0\nk2=0\nk3=0.01\nvelocityfactor=0.66\n" + rating);
    // The key must be present in either case, and null exactly when set is false. With set true, a
    // null value gives true != true and fails.
    const auto nullOr = [](const QJsonObject &o, const char *key, bool set) {
        return o.contains(QLatin1String(key)) && o.value(QLatin1String(key)).isNull() != set;
    };
    const bool rms = kind == QLatin1String("rms_operating");

    // The main window's estimate: 1000 W at SWR 2 at the transmitter into 50 ohm; carried, the
    // SWR at the antenna is 2.52 behind the cable's 1.12 dB: 502 V peak. With the cable's complex
    // Zo the SWR there is a range over the load's phase, and the bound takes its top.
    const QJsonObject o = json({ "loss", file, "-f", "14", "-l", "30", "-p", "1000", "--swr", "2",
                                 "--swr-at-transmitter" }).object();
    QVERIFY(o.value(QLatin1String("ranged")).toBool());
    // The range is [lowest, highest]. The 2.52 for a real Zo comes from SWR 2 reflecting 1/3:
    // undoing the loss both ways, 2.245 dB, gives 0.432, and 1.432 / 0.568 = 2.52.
    const double swrTop = o.value(QLatin1String("swr_antenna_range")).toArray().at(1).toDouble();
    const double estimate = std::sqrt(2.0 * 1000 * 50 * swrTop);
    // The top of the range cannot lie below the real-Zo figure, hence the lower limit just under
    // 502 V. The upper one, 520 V, stands for an SWR of 2.70, so the complex Zo may add only a
    // little.
    QVERIFY2(estimate > 501.8 && estimate < 520, qPrintable(QString::number(estimate)));
    QCOMPARE(o.value(QLatin1String("voltage_peak_estimate_v")).toDouble(), estimate);
    QVERIFY(nullOr(o, "voltage_rating_v", !kind.isEmpty()));
    // toString() gives an empty string for null, which matches the row without a rating.
    QCOMPARE(o.value(QLatin1String("voltage_rating_kind")).toString(), kind);
    QVERIFY(nullOr(o, "voltage_rating_percent", compared));
    // Like is compared with like: an RMS rating takes the estimate divided by the root of 2. For
    // 502 V peak and a 400 V rating that is 88.7 %, against 125.5 % for a peak rating.
    if (compared)
        QVERIFY(qFuzzyCompare(o.value(QLatin1String("voltage_rating_percent")).toDouble(),
                              (rms ? estimate / std::sqrt(2.0) : estimate) / 400 * 100));
    for (const char *command : { "bands", "compare" }) {
        QStringList arguments { QLatin1String(command), "-l", "30", "--csv" };
        // Both commands share the options, but bands needs a cable and compare a frequency.
        // Written as -f=14 the frequency is a single argument and fits the same place in the list.
        arguments.insert(1, command[0] == 'b' ? file : QStringLiteral("-f=14"));
        const QStringList header = run(arguments).out.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
        for (const char *key : { "voltage_peak_estimate_v", "voltage_rating_v", "voltage_rating_kind", "voltage_rating_percent" })
            QVERIFY2(header.contains(QLatin1String(key)), key);
    }

    // The line: the highest voltage's peak against the rating, and a word above it.
    const QJsonObject line = json({ "impedance", file, "-f", "14", "-l", "30", "-p", "1000", "--load", "50-j500" }).object();
    for (const char *key : { "voltage_input_rms_v", "voltage_load_rms_v", "current_input_rms_a", "current_load_rms_a",
                             "voltage_max_rms_v", "voltage_max_peak_v", "voltage_max_from_antenna_m", "current_max_rms_a",
                             "current_max_from_antenna_m" })
        QVERIFY2(nullOr(line, key, true), key);
    const double maxRms = line.value(QLatin1String("voltage_max_rms_v")).toDouble();
    QCOMPARE(line.value(QLatin1String("voltage_max_peak_v")).toDouble(), maxRms * std::sqrt(2.0));
    QCOMPARE(line.value(QLatin1String("voltage_rating_kind")).toString(), kind);
    QVERIFY(nullOr(line, "voltage_rating_percent", compared));
    // Null, not false, when the rating cannot be compared: unlike over_rating, this flag keeps
    // "not exceeded" apart from "not known".
    QVERIFY(nullOr(line, "over_voltage_rating", compared));
    if (compared) {
        const double percent = (rms ? maxRms : maxRms * std::sqrt(2.0)) / 400 * 100;
        QVERIFY(qFuzzyCompare(line.value(QLatin1String("voltage_rating_percent")).toDouble(), percent));
        QCOMPARE(line.value(QLatin1String("over_voltage_rating")).toBool(), percent > 100);
    }
    // The warning must appear exactly when the JSON flag is true, so a kind that is not compared
    // never brings it up.
    const Run plain = run({ "impedance", file, "-f", "14", "-l", "30", "-p", "1000", "--load", "50-j500" });
    QVERIFY2(plain.out.contains(QLatin1String("Highest voltage:")), qPrintable(plain.out));
    QCOMPARE(plain.out.contains(QLatin1String("Above the cable's voltage rating")),
             compared && line.value(QLatin1String("over_voltage_rating")).toBool());
}

void TestCliLoss::plainTableForPeople_data()
{
    QTest::addColumn<bool>("bands");
    QTest::newRow("bands") << true;
    QTest::newRow("loss") << false;
}

void TestCliLoss::plainTableForPeople()
{
    QFETCH(bool, bands);
    if (!bands) {
        // run() gets the folder spelled out here, as the table is checked against alpha() from
        // that same folder.
        const Run r = run({ "loss", "alpha", "-f", "145", "-l", "20", "--cable-folder", m_folder });
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // cable, header, one case, the voltage note
        // The first column is right-aligned: its header ends where its figure ends.
        QCOMPARE(lines.at(1).indexOf(QLatin1String("f/MHz")) + 5, lines.at(2).indexOf(QLatin1String("145.000")) + 7);
        const Cable a = alpha();
        // Power 0 will do for the expected value: the loss in dB does not depend on the power,
        // though the command ran with its default.
        const QString total = QString::number(singleLine(a, 145, 20, 0).totalLoss, 'f', 2);
        const qsizetype totalEnd = lines.at(1).indexOf(QLatin1String("Total/dB")) + 8;
        QCOMPARE(lines.at(2).mid(totalEnd - total.size(), total.size()), total);
        return;
    }
    const Run r = run({ "bands", "alpha", "-l", "20", "--cable-folder", m_folder });
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 17); // cable, header, 14 bands, the voltage note
    QVERIFY(lines.at(0).contains(QStringLiteral("datasheet points 50–2400 MHz")));
    for (const char *unit : { "f/MHz", "Length/m", "Power/W", "Total/dB", "At antenna/W", "At antenna/dBm" })
        QVERIFY2(lines.at(1).contains(QLatin1String(unit)), unit);
    // Columns line up: the frequency ends where its header ends.
    const qsizetype end = lines.at(1).indexOf(QLatin1String("f/MHz")) + 5;
    QCOMPARE(lines.at(2).mid(end - 5, 5), QStringLiteral("1.800"));
    QCOMPARE(lines.at(12).mid(end - 7, 7), QStringLiteral("145.000"));
    // The mark for a frequency outside the datasheet points is the last column, so a line within
    // them must not end in "yes".
    QVERIFY(lines.at(2).endsWith(QLatin1String("yes"))); // 1.8 MHz lies below the points
    QVERIFY(!lines.at(12).endsWith(QLatin1String("yes")));
}

void TestCliLoss::everyUndefinedFigureSaysWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    QTest::newRow("0 W") << QStringList { "loss", "a", "-f", "145", "-l", "10", "-p", "0" } << "no dBm figure for 0 W";
    QTest::newRow("an impossible reading") << QStringList { "bands", "a", "-l", "60", "--swr", "30", "--swr-at-transmitter" }
                                           << "not possible with this line";
    // NEG and NEGFOLDER are placeholders: the path of the file is known only once the test has
    // written it.
    QTest::newRow("no loss") << QStringList { "loss", "NEG", "-f", "1.8", "-l", "10" } << "The cable model gives no loss at 1.8 MHz";
    QTest::newRow("no loss, compared") << QStringList { "compare", "-f", "1.8", "-l", "10", "--cable-folder", "NEGFOLDER" }
                                       << "The cable model gives no loss at 1.8 MHz";
    // The given VF is allowed, but the output also shows the load for a VF 1 % higher: 0.995 x
    // 1.01 = 1.005. That line alone has no figure, and the note must say so.
    QTest::newRow("VF above 1") << QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.995", "--input", "30+j10" }
                                << "a velocity factor cannot exceed 1";
    // 0.5 ohm on a 50 ohm line reflects 0.98, a return loss of 0.17 dB. Any line with more than
    // about 0.09 dB of matched loss would need an antenna that sends back more than it gets. The
    // VF is given because this cable has none.
    QTest::newRow("no passive antenna") << QStringList { "impedance", "a", "-f", "1.8", "-l", "300", "--vf", "0.66", "--input", "0.5" }
                                        << "No passive antenna gives this reading";
    QTest::newRow("0 W into the line") << QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50", "-p", "0" }
                                       << "no dBm figure for 0 W";
}

void TestCliLoss::everyUndefinedFigureSaysWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    const QString neg = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    // The longer placeholder goes first: replacing NEG first would also hit the start of NEGFOLDER
    // and leave the file's path with FOLDER behind it.
    arguments.replaceInStrings(QStringLiteral("NEGFOLDER"), m_dir.path());
    arguments.replaceInStrings(QStringLiteral("NEG"), neg);
    // The comparison row names its own folder, which must not be followed by a second one.
    if (!arguments.contains(QLatin1String("--cable-folder")))
        arguments << QStringLiteral("--cable-folder") << m_folder;
    const Run r = run(arguments);
    // An undefined figure is an answer and not an error, so the exit code stays 0.
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QLatin1String("***")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("\n***: ")) && r.out.contains(why), qPrintable(r.out));
}

// One cable and an SWR alone: where its complex Zo spreads the loss over the load's phase, the
// range stands for the one figure, in every format; an end without bound is null in JSON with
// `…_unbounded` true, "unbounded" for people. The shipped cables, as the audit ran them.
void TestCliLoss::rangesOverThePhase()
{
    // The source folder comes from the build as a string literal, joined to "/cables" by the
    // compiler. The figures below therefore depend on the shipped cable files: changing the data
    // of one used here can move them.
    const QString shipped = QStringLiteral(VELMORA_SOURCE_DIR "/cables");
    const auto shippedJson = [&](const QStringList &arguments) {
        const Run r = run(arguments + QStringList { "--json", "--cable-folder", shipped });
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    };
    const QJsonObject thin = shippedJson({ "loss", "rg-174-u", "-l", "20", "-f", "1.8", "--swr", "10" });
    QVERIFY(thin.value("ranged").toBool());
    QCOMPARE(thin.value("ranged_by").toString(), QStringLiteral("complex_impedance"));
    // The single figure gives way to the range: a reader that knows only the old key gets null and
    // not one end taken for the whole.
    QVERIFY(thin.value("total_loss_db").isNull());
    const QJsonArray loss = thin.value("total_loss_db_range").toArray();
    QVERIFY2(std::fabs(loss.at(0).toDouble() - 1.439) < 0.001 && std::fabs(loss.at(1).toDouble() - 5.644) < 0.001,
             qPrintable(QJsonDocument(loss).toJson(QJsonDocument::Compact)));
    QVERIFY(thin.value("mismatch_loss_db_range").isArray() && thin.value("power_antenna_dbm_range").isArray());
    // Matched, one figure as ever.
    QVERIFY(!shippedJson({ "loss", "rg-174-u", "-l", "20", "-f", "1.8" }).value("ranged").toBool());

    // Read at the transmitter through mixed pieces: only an arc of the phases is passive.
    const QStringList arc { "loss", "--piece", "rg-6:1.421", "--piece", "rg-58-u:26.109", "--piece", "rg-8x-mini-8:17.971",
                            "--piece", "part:0.1:p3", "-f", "108.1478", "--swr", "2.014", "--swr-at-transmitter",
                            "--extra-loss", "0.3" };
    // At the edge of the passive arc the antenna takes no power at all. The loss in dB then grows
    // without limit, while the power at the antenna has a plain lower end of 0 W.
    const QJsonObject open = shippedJson(arc);
    QVERIFY(open.value("total_loss_db_unbounded").toBool());
    const QJsonArray top = open.value("total_loss_db_range").toArray();
    QVERIFY(top.at(0).isDouble() && top.at(1).isNull());
    QCOMPARE(open.value("power_antenna_w_range").toArray().at(0).toDouble(), 0.0);
    const Run plain = run(arc + QStringList { "--cable-folder", shipped });
    QVERIFY2(plain.out.contains(QLatin1String("..unbounded")) && plain.out.contains(QLatin1String("no upper bound")),
             qPrintable(plain.out));

    // The comparison ranks a ranged cable by its worse end and says what its SWR refers to.
    const Run compare = run({ "compare", "-f", "1.8", "-l", "20", "--swr", "10", "--cable-folder", shipped });
    QVERIFY2(compare.out.contains(QLatin1String("each cable's own nominal impedance")), qPrintable(compare.out.right(600)));
}

// No test opens a window, so a QCoreApplication is enough. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCliLoss)
#include "tst_cli_loss.moc"
