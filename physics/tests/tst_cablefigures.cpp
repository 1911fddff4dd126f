// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(SwrPlace)

// What a cable file says about a cable at a station: its power rating, derated for the SWR,
// its wavelength and electrical length.
class TestCableFigures : public QObject
{
    Q_OBJECT

private slots:
    void powerRating_data();
    void powerRating();
    void deratedForTheSwrAtTheAntenna_data();
    void deratedForTheSwrAtTheAntenna();
    void wavelengthAndElectricalLength();
    void overRatingNote();
    void emptyFileHasNoFigures();
};

// 1 dB per 100 m at 1 MHz, 10 dB at 100 MHz: A(f) = 0.01 * sqrt(f) dB/m. Ratings at 10,
// 100 and 1000 MHz, given out of order.
static Cable rated()
{
    Cable c(QStringLiteral("rated.cbl"));
    c.k1 = 0;
    c.k2 = 0;
    c.k3 = 0.01;
    c.powerRating = { { 100, 300 }, { 10, 3000 }, { 1000, 50 } };
    c.ambient = 40;
    return c;
}

void TestCableFigures::powerRating_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("watts");
    QTest::newRow("at a point") << 100.0 << 300.0;
    QTest::newRow("at the lowest point") << 10.0 << 3000.0;
    QTest::newRow("at the highest point") << 1000.0 << 50.0;
    // Straight on log-log paper: halfway between 10 and 100 MHz (31.6 MHz) is sqrt(3000 * 300).
    QTest::newRow("between two points") << std::sqrt(1000.0) << std::sqrt(3000.0 * 300.0);
    QTest::newRow("a quarter of the way") << std::pow(10.0, 2.25) << std::pow(10.0, std::log10(300.0) + 0.25 * std::log10(50.0 / 300.0));
    // Outside: the same heat per metre as at the end point. A grows with sqrt(f).
    QTest::newRow("below the points (160 m)") << 1.8 << 3000.0 * std::sqrt(10.0 / 1.8);
    QTest::newRow("above the points") << 4000.0 << 50.0 * std::sqrt(1000.0 / 4000.0);
    QTest::newRow("0 MHz") << 0.0 << std::nan("");
}

void TestCableFigures::powerRating()
{
    QFETCH(double, frequency);
    QFETCH(double, watts);
    const double got = ::powerRating(rated(), frequency);
    if (std::isnan(watts))
        QVERIFY(std::isnan(got));
    else
        QVERIFY2(std::fabs(got - watts) <= 1e-9 * watts, qPrintable(QString::number(got, 'g', 17)));

    // No points: no rating, never a guess. A model without loss there: none either.
    Cable bare = rated();
    bare.powerRating.clear();
    QVERIFY(std::isnan(::powerRating(bare, frequency)));
    Cable lossless = rated();
    lossless.k1 = -1; // no loss anywhere up to 10 GHz: no line to rate, also between the points
    QVERIFY(std::isnan(::powerRating(lossless, frequency)));
}

void TestCableFigures::deratedForTheSwrAtTheAntenna_data()
{
    QTest::addColumn<double>("swr");
    QTest::addColumn<SwrPlace>("at");
    QTest::addColumn<double>("power");
    QTest::addColumn<bool>("over");
    QTest::newRow("matched") << 1.0 << SwrPlace::Antenna << 250.0 << false;
    QTest::newRow("SWR 2 at the antenna halves it") << 2.0 << SwrPlace::Antenna << 250.0 << true;
    QTest::newRow("SWR 2 at the transmitter is more at the antenna") << 2.0 << SwrPlace::Transmitter << 140.0 << true;
    QTest::newRow("just below the rating") << 2.0 << SwrPlace::Antenna << 149.0 << false;
}

void TestCableFigures::deratedForTheSwrAtTheAntenna()
{
    QFETCH(double, swr);
    QFETCH(SwrPlace, at);
    QFETCH(double, power);
    QFETCH(bool, over);
    FeedlineInput in;
    in.frequency = 100;
    in.length = 30;
    in.power = power;
    in.swr = swr;
    in.swrAt = at;
    const CableFigures f = cableFigures(rated(), in);
    QCOMPARE(f.rating, 300.0);
    QVERIFY(f.line.swrAntenna >= swr);
    QCOMPARE(f.deratedRating, 300.0 / f.line.swrAntenna);
    QCOMPARE(f.overRating, over);

    // Where the SWR at the antenna is unknown (an impossible reading), so is the derated
    // figure, and nobody is told they are over it.
    in.swr = 99;
    in.swrAt = SwrPlace::Transmitter;
    const CableFigures impossible = cableFigures(rated(), in);
    QVERIFY(impossible.line.impossible);
    QVERIFY(std::isnan(impossible.deratedRating));
    QVERIFY(!impossible.overRating);
}

void TestCableFigures::wavelengthAndElectricalLength()
{
    Cable c = rated();
    c.velocityFactor = 0.660197;
    FeedlineInput in;
    in.frequency = 14;
    in.length = 30.48; // 100 ft
    const CableFigures f = cableFigures(c, in);
    // 776.16 degrees, 2.156 wavelengths (the published worked example for this line).
    QCOMPARE(QString::number(f.electricalLength, 'f', 2), QStringLiteral("776.16"));
    QCOMPARE(QString::number(in.length / f.wavelength, 'f', 3), QStringLiteral("2.156"));
    QCOMPARE(f.wavelength, speedOfLight * 0.660197 / 14e6);
    QCOMPARE(f.impedance, 50.0); // none in the file

    c.velocityFactor = std::nan("");
    c.impedance = 75;
    const CableFigures unknown = cableFigures(c, in);
    QVERIFY(std::isnan(unknown.wavelength) && std::isnan(unknown.electricalLength));
    QCOMPARE(unknown.impedance, 75.0);
}

// The note names the SWR with two decimals, however large: never in exponent form.
void TestCableFigures::overRatingNote()
{
    FeedlineInput in;
    in.frequency = 28.5;
    in.length = 1;
    in.power = 5000;
    in.swr = 1.5;
    const Cable c = rated();
    QCOMPARE(::overRatingNote(c, in, cableFigures(c, in)),
             QStringLiteral("Über der Belastbarkeit des Kabels: %1 W bei 28.5 MHz und SWR 1.50 (Datenblatt, 40 °C)")
                     .arg(QString::number(cableFigures(c, in).deratedRating, 'f', 0)));
    CableFigures huge = cableFigures(c, in);
    huge.line.swrAntenna = 1234567.891;
    QVERIFY(::overRatingNote(c, in, huge).contains(QLatin1String("SWR 1234567.89 (")));
}

// An empty cable file is listed but holds no cable: no figures, no impedance, and the note.
void TestCableFigures::emptyFileHasNoFigures()
{
    Cable empty = rated();
    empty.emptyFile = true;
    FeedlineInput in;
    in.frequency = 145;
    in.length = 10;
    in.power = 100;
    const CableFigures f = cableFigures(empty, in);
    QVERIFY(!f.hasFigures());
    QVERIFY(f.line.emptyFile);
    QVERIFY(std::isnan(f.line.totalLoss) && std::isnan(f.impedance) && std::isnan(f.per100m));
    QCOMPARE(emptyFileNote(), QStringLiteral("Die Datei ist leer."));
}

QTEST_GUILESS_MAIN(TestCableFigures)
#include "tst_cablefigures.moc"
