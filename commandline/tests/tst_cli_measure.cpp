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

// `velmora measure`: a cable measured from its sweeps.
class TestCliMeasure : public CommandFixture
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the test slots, so the folder exists by the time the
    // first test writes a sweep into it.
    void initTestCase() { setUpFolder(); }
    void measureOwnCable();
    // Qt Test pairs this slot with measureRefused by name: the suffix _data is what makes its rows
    // reach the test, which then runs once for each row.
    void measureRefused_data();
    void measureRefused();
};

// Sweeps of 10 m of a known line (k1 0.002, k2 0.00008, k3 0.012, VF 0.66, 50 ohm) with the
// far end open or shorted, from `low` to `high` MHz.
static QByteArray knownLineSweep(bool open, double low, double high, double step)
{
    // Only the three loss coefficients are set here, in dB per metre with f in MHz. The velocity
    // factor is passed separately to lineConstants, so the 0.66 there is the figure the tests
    // expect to get back.
    Cable line(QStringLiteral("known.cbl"));
    line.k1 = 0.002;
    line.k2 = 0.00008;
    line.k3 = 0.012;
    QList<SweepPoint> points;
    // Each frequency comes from the index, not from a running sum, so two sweeps with the same
    // arguments land on identical frequencies. The 1e-9 keeps the end point despite rounding: 1 to
    // 100 in steps of 0.5 gives i = 0 to 198, which is 199 points.
    for (int i = 0; low + i * step <= high + 1e-9; ++i) {
        const double f = low + i * step;
        const LineConstants c = lineConstants(line, f, 0.66);
        // An open line shows zo / tanh(gamma l) and a shorted one zo * tanh(gamma l). Their
        // product is zo squared and their quotient gives the tanh, which is why a pair of sweeps
        // determines the line. The 10.0 is the length in metres, so the tests must pass the same
        // length with -l.
        const std::complex<double> t = std::tanh(c.gamma * 10.0);
        points.append({ f, open ? c.zo / t : c.zo * t, 0 });
    }
    return touchstoneText(points, 50, {});
}

void TestCliMeasure::measureOwnCable()
{
    const QString open = writePoints(QStringLiteral("open.s1p"), knownLineSweep(true, 1, 100, 0.5));
    const QString shorted = writePoints(QStringLiteral("short.s1p"), knownLineSweep(false, 1, 100, 0.5));
    // Both sweeps use the same grid, and --json makes the output parseable by key.
    const Run r = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--json" });
    QCOMPARE(r.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    for (const char *key : { "open_file", "short_file", "length_m", "length_ft", "points", "resonances", "fit",
                             "velocity_factor", "impedance_ohm" })
        QVERIFY2(o.contains(QLatin1String(key)), key);
    // Index 50 is well inside the 199 points of the sweep. If the array were shorter, at(50) would
    // give an undefined value, the object would be empty and the first key check would fail.
    const QJsonObject point = o.value(QLatin1String("points")).toArray().at(50).toObject();
    for (const char *key : { "frequency_mhz", "zo_re", "zo_im", "velocity_factor", "loss_db_per_100m" })
        QVERIFY2(point.contains(QLatin1String(key)), key);
    QVERIFY(std::fabs(point.value(QLatin1String("velocity_factor")).toDouble() - 0.66) < 1e-6);
    const QJsonObject fit = o.value(QLatin1String("fit")).toObject();
    QVERIFY(std::fabs(fit.value(QLatin1String("k3")).toDouble() - 0.012) < 1e-6);
    QVERIFY(std::fabs(o.value(QLatin1String("velocity_factor")).toDouble() - 0.66) < 1e-6);
    // QCOMPARE on doubles allows only a relative difference of about 1e-12, far tighter than the
    // 1e-6 granted to the fitted figures above.
    QCOMPARE(o.value(QLatin1String("impedance_ohm")).toDouble(), 50.0);

    // Saved as a new cable file, never over one.
    const QString saved = m_dir.filePath(QStringLiteral("mycoax.cbl"));
    const Run save = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--save", saved, "--name", "My coax" });
    QCOMPARE(save.code, 0);
    Cable c(saved);
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("My coax"));
    // The expected loss is the known line's coefficients times 100 m: 0.2 + 1.16 + 14.45, about
    // 15.81 dB. 145 MHz lies beyond the sweep's 100 MHz, so the saved coefficients must also hold
    // outside the measured range.
    QVERIFY(std::fabs(c.attenuation(145, 100) - (0.2 + 0.008 * 145 + 1.2 * std::sqrt(145.0))) < 1e-3);
    const Run again = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--save", saved, "--name", "Other" });
    // An existing target file gives exit code 1, whereas the bad arguments and sweeps in
    // measureRefused give 2.
    QCOMPARE(again.code, 1);
    QVERIFY2(again.err.contains(QLatin1String("mycoax.cbl exists")), qPrintable(again.err));
    // Reading the file again shows that the refused save left its content alone: the name is still
    // the first one, not "Other".
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("My coax"));

    // The open end alone: its resonances; in feet, dB per 100 ft.
    const QString fine = writePoints(QStringLiteral("fine.s1p"), knownLineSweep(true, 1, 60, 0.05));
    const QJsonObject alone = QJsonDocument::fromJson(run({ "measure", "--open", fine, "-l", "10", "--json" }).out.toUtf8()).object();
    // Impedance and loss at each frequency need both ends, so the array is present but empty when
    // there is no shorted sweep.
    QVERIFY(alone.value(QLatin1String("points")).toArray().isEmpty());
    const QJsonArray resonances = alone.value(QLatin1String("resonances")).toArray();
    // A quarter wave in 10 m at VF 0.66 falls at 0.66 * 299.79 / 40, about 4.95 MHz, and the open
    // end resonates at its odd multiples. Up to 60 MHz these are orders 1, 3, 5, 7, 9 and 11 (54.4
    // MHz); order 13 would be at 64.3. Index 1 is therefore order 3.
    QCOMPARE(resonances.size(), 6);
    QCOMPARE(resonances.at(1).toObject().value(QLatin1String("order")).toInt(), 3);
    // 32.8084 ft is the same 10 m, so the sweep still matches the length given.
    const Run plain = run({ "measure", "--open", fine, "-l", "32.8084", "--feet" });
    QCOMPARE(plain.code, 0);
    QVERIFY2(plain.out.contains(QLatin1String("dB/100 ft")) && plain.out.contains(QLatin1String("Quarter waves")), qPrintable(plain.out));
}

void TestCliMeasure::measureRefused_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("shorted");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QByteArray open = knownLineSweep(true, 1, 50, 0.5), shorted = knownLineSweep(false, 1, 50, 0.5);
    QTest::newRow("no length") << open << shorted << QStringList {} << "missing -l LENGTH";
    QTest::newRow("length 0") << open << shorted << QStringList { "-l", "0" } << "-l: the length must be above 0";
    // The shorted sweep starts at 1.25, so it runs 1.25, 1.75, 2.25 and never meets the open one's
    // 1, 1.5, 2.
    QTest::newRow("no common frequency") << open << knownLineSweep(false, 1.25, 50, 0.5) << QStringList { "-l", "10" }
                                         << "The two sweeps have no frequency in common.";
    // The first quarter wave is near 4.95 MHz, so a step of 7 MHz turns the phase along the line
    // by about 127°. The 0.5 MHz of the other rows is about 9°.
    QTest::newRow("too coarse") << knownLineSweep(true, 1, 50, 7) << knownLineSweep(false, 1, 50, 7) << QStringList { "-l", "10" }
                                << "more than 90°";
    // 10 MHz lies above that 4.95 MHz, so the first resonance is missing from both sweeps.
    QTest::newRow("starts above the first resonance") << knownLineSweep(true, 10, 50, 0.5) << knownLineSweep(false, 10, 50, 0.5)
                                                      << QStringList { "-l", "10" } << "above the first quarter-wave resonance";
    // The sweep ends at 4 MHz, short of the first resonance. The empty array stands for no shorted
    // sweep.
    QTest::newRow("no resonance") << knownLineSweep(true, 1, 4, 0.1) << QByteArray() << QStringList { "-l", "10" }
                                  << "no quarter-wave resonance";
    QTest::newRow("save without a name") << open << shorted << QStringList { "-l", "10", "--save", "x.cbl" } << "--save needs --name NAME";
}

void TestCliMeasure::measureRefused()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, shorted);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QStringList args { "measure", "--open", writePoints(QStringLiteral("o.s1p"), open) };
    // An empty array leaves --short out altogether, so the open end is measured alone.
    if (!shorted.isEmpty())
        args << "--short" << writePoints(QStringLiteral("s.s1p"), shorted);
    // The row's own arguments come last, so a row can leave out -l or add further options.
    const Run r = run(args + arguments);
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The moc file included
// after it is required because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestCliMeasure)
#include "tst_cli_measure.moc"
