// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/necrun.h"
#include "rf/constants.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <complex>

// The engine against what is known of antennas: a thin half-wave dipole in free space, a
// dipole over a perfect ground against image theory, the G5RV's flat top over average ground
// as published. Each needs Debian's nec2c: skipped with that word where it is missing.
class TestNec : public QObject {
    Q_OBJECT

private slots:
    void init();
    void halfWaveDipoleInFreeSpace_data();
    void halfWaveDipoleInFreeSpace();
    void groundPresets_data();
    void groundPresets();
    void dipoleOverPerfectGroundFollowsItsImage();
    void publishedFlatTop_data();
    void publishedFlatTop();
    void secondLookRunsNothing();
    void failuresSayWhatToDo();
};

namespace {

AntennaModel dipole(double length, double height, const QString &ground)
{
    AntennaModel m;
    m.length = length;
    m.height = height;
    m.wireDiameter = 1e-3;
    m.ground = *groundOfKey(ground);
    return m;
}

// The cosine integral Ci(x), by its series (x up to some 30).
double cosineIntegral(double x)
{
    constexpr double euler = 0.5772156649015329;
    double sum = 0, term = 1;
    for (int k = 1; k < 80; ++k) {
        term *= -x * x / ((2.0 * k - 1) * (2.0 * k));
        sum += term / (2.0 * k);
    }
    return euler + std::log(x) + sum;
}

// The mutual resistance of two parallel half-wave dipoles side by side `d` wavelengths apart
// (Kraus, "Antennas", the induced-EMF method): 30 [2 Ci(kd) - Ci(k(√(d² + L²) + L)) -
// Ci(k(√(d² + L²) - L))], L = λ/2.
double mutualResistance(double d)
{
    const double k = 2 * pi, l = 0.5;
    const double r = std::sqrt(d * d + l * l);
    return 30 * (2 * cosineIntegral(k * d) - cosineIntegral(k * (r + l)) - cosineIntegral(k * (r - l)));
}

} // namespace

void TestNec::init()
{
    if (necProgram().isEmpty() && QByteArray(QTest::currentTestFunction()) != "groundPresets")
        QSKIP("nec2c is not installed (apt-get install nec2c; ./test.sh installs it)");
}

// The textbook's thin dipole in free space (J. D. Kraus, "Antennas"): exactly λ/2 gives
// 73.1 + j42.5 Ω; resonance (X = 0) lies at 0.47 to 0.49 λ, with R about 65 to 72 Ω there. A
// wire of 1 mm on 10 m; "about" allows 4 % beyond the published range (NEC-2 gives so thin a
// wire some 73.6 Ω at resonance).
void TestNec::halfWaveDipoleInFreeSpace_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("R at exactly λ/2, 73.1 Ω") << "r_half_wave" << 73.1 * 0.9 << 73.1 * 1.1;
    QTest::newRow("X at exactly λ/2, 42.5 Ω") << "x_half_wave" << 42.5 * 0.85 << 42.5 * 1.15;
    QTest::newRow("resonant length, 0.47 to 0.49 λ") << "resonant_length" << 0.47 << 0.49;
    QTest::newRow("R at resonance, about 65 to 72 Ω") << "r_resonance" << 65 * 0.96 << 72 * 1.04;
}

void TestNec::halfWaveDipoleInFreeSpace()
{
    QFETCH(QString, figure);
    QFETCH(double, low);
    QFETCH(double, high);
    const double length = 10;
    const double halfWave = speedOfLight / 2 / 1e6 / length; // the MHz where 10 m is λ/2
    QList<double> frequencies { halfWave };
    for (double f = 13.0; f <= 15.51; f += 0.05)
        frequencies << f;
    std::sort(frequencies.begin(), frequencies.end());
    const auto z = antennaImpedances(dipole(length, 0, "free"), frequencies);
    QVERIFY2(z, qPrintable(z ? QString() : z.error()));
    double resonance = 0, rAtResonance = 0;
    ComplexImpedance atHalfWave;
    for (qsizetype i = 0; i < z->points.size(); ++i) {
        const SweepPoint &b = z->points.at(i);
        if (b.frequency == halfWave)
            atHalfWave = b.impedance;
        if (i == 0)
            continue;
        const SweepPoint &a = z->points.at(i - 1);
        if (a.impedance.imag() < 0 && b.impedance.imag() >= 0) {
            const double t = -a.impedance.imag() / (b.impedance.imag() - a.impedance.imag());
            resonance = a.frequency + t * (b.frequency - a.frequency);
            rAtResonance = a.impedance.real() + t * (b.impedance.real() - a.impedance.real());
        }
    }
    QVERIFY(resonance > 0);
    const double value = figure == "r_half_wave" ? atHalfWave.real()
        : figure == "x_half_wave"               ? atHalfWave.imag()
        : figure == "resonant_length"           ? length / (speedOfLight / resonance / 1e6)
                                                : rAtResonance;
    QVERIFY2(value >= low && value <= high, qPrintable(QStringLiteral("%1: %2").arg(figure).arg(value)));
}

// The grounds amateur NEC programs use (the data file's presets).
void TestNec::groundPresets_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("permittivity");
    QTest::addColumn<double>("conductivity");
    QTest::newRow("average") << "average" << 13.0 << 0.005;
    QTest::newRow("poor") << "poor" << 5.0 << 0.001;
    QTest::newRow("good") << "good" << 20.0 << 0.0303;
    QTest::newRow("sea water") << "sea" << 81.0 << 5.0;
}

void TestNec::groundPresets()
{
    QFETCH(QString, key);
    QFETCH(double, permittivity);
    QFETCH(double, conductivity);
    const std::optional<AntennaGround> g = groundOfKey(key);
    QVERIFY(g);
    QCOMPARE(int(g->kind), int(AntennaGround::Kind::Real));
    QCOMPARE(g->permittivity, permittivity);
    QCOMPARE(g->conductivity, conductivity);
    QCOMPARE(groundKey(*g), key);
}

// Over a perfect ground a horizontal dipole and its image, 2h apart, fed in opposite phase:
// R = R11 - R12(2h). NEC's R follows that curve, low near the ground, above 73 Ω at a
// quarter wave, under it at half a wave.
void TestNec::dipoleOverPerfectGroundFollowsItsImage()
{
    const double f = 14.2, lambda = speedOfLight / f / 1e6;
    const auto free = antennaImpedances(dipole(lambda / 2, 0, "free"), { f });
    QVERIFY(free);
    const double r11 = free->points.first().impedance.real();
    for (const double h : { 0.15, 0.25, 0.35, 0.5, 0.75 }) {
        const auto z = antennaImpedances(dipole(lambda / 2, h * lambda, "perfect"), { f });
        QVERIFY2(z, qPrintable(z ? QString() : z.error()));
        const double expected = r11 - mutualResistance(2 * h);
        const double got = z->points.first().impedance.real();
        QVERIFY2(std::fabs(got - expected) < 0.06 * r11,
                 qPrintable(QStringLiteral("h %1 λ: NEC %2 Ω, image theory %3 Ω").arg(h).arg(got).arg(expected)));
    }
}

void TestNec::publishedFlatTop_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("tolerance");
    // L. B. Cebik, "The G5RV Antenna System Re-Visited" (its second instalment): 102 ft of AWG 12 copper, 20 m
    // over average ground. Within 4 % in |Z|; 7 % at 28.1 MHz, where it moves fast.
    QTest::newRow("3.75") << 3.75 << 46.0 << -339.0 << 0.04;
    QTest::newRow("7.1") << 7.1 << 397.0 << 1037.0 << 0.04;
    QTest::newRow("10.125") << 10.125 << 1220.0 << -2522.0 << 0.04;
    QTest::newRow("14.15") << 14.15 << 104.0 << -49.0 << 0.04;
    QTest::newRow("18.118") << 18.118 << 2281.0 << 1624.0 << 0.04;
    QTest::newRow("21.1") << 21.1 << 337.0 << -1038.0 << 0.04;
    QTest::newRow("24.94") << 24.94 << 203.0 << 328.0 << 0.04;
    QTest::newRow("28.1") << 28.1 << 2669.0 << 678.0 << 0.07;
}

void TestNec::publishedFlatTop()
{
    QFETCH(double, frequency);
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, tolerance);
    AntennaModel m;
    m.length = 31.09;
    m.height = 20;
    // All eight bands in one run, as the program asks (the segments from the highest).
    const auto z = antennaImpedances(m, { 3.75, 7.1, 10.125, 14.15, 18.118, 21.1, 24.94, 28.1 });
    QVERIFY2(z, qPrintable(z ? QString() : z.error()));
    const auto it = std::find_if(z->points.begin(), z->points.end(), [&](const SweepPoint &p) { return p.frequency == frequency; });
    QVERIFY(it != z->points.end());
    const double got = std::abs(std::complex<double>(it->impedance.real(), it->impedance.imag()));
    const double published = std::hypot(r, x);
    QVERIFY2(std::fabs(got - published) <= tolerance * published,
             qPrintable(QStringLiteral("%1 MHz: |Z| %2 Ω, published %3 Ω (%4 %)")
                            .arg(frequency).arg(got).arg(published).arg(100 * (got - published) / published)));
}

void TestNec::secondLookRunsNothing()
{
    const AntennaModel m = dipole(10, 10, "average");
    const auto first = antennaImpedances(m, { 14.0, 14.2 });
    QVERIFY(first);
    const int runs = necRuns();
    const auto second = antennaImpedances(m, { 14.0, 14.2 });
    QVERIFY(second);
    QCOMPARE(necRuns(), runs);
    QCOMPARE(second->points.last().impedance, first->points.last().impedance);
}

void TestNec::failuresSayWhatToDo()
{
    // A wire on the ground is refused before the engine runs.
    const int runs = necRuns();
    const auto low = antennaImpedances(dipole(10, 0.01, "average"), { 14.2 });
    QVERIFY(!low);
    QVERIFY(low.error().contains(QStringLiteral("Höher legen")));
    QCOMPARE(necRuns(), runs);
    // A deck the engine refuses: a source on a segment its wire has not; its own words.
    AntennaModel deck;
    deck.shape = AntennaShape::Deck;
    deck.deckFile = QStringLiteral("bad.nec");
    deck.deck = "GW 1 5 0 0 1 0 0 5 .001\nGE 0\nEX 0 1 9 0 1 0\n";
    const auto refused = antennaImpedances(deck, { 14.2 });
    QVERIFY(!refused);
    QVERIFY2(refused.error().startsWith(QStringLiteral("nec2c lehnt das Deck ab: ")) && refused.error().contains("SEGMENT"),
             qPrintable(refused.error()));
    // Past its time: a second is too short for a thousand segments over real ground.
    AntennaModel slow;
    slow.shape = AntennaShape::Deck;
    slow.deckFile = QStringLiteral("slow.nec");
    slow.deck = "GW 1 1999 0 -100 10 0 100 10 .001\nGE 1\nGN 2 0 0 0 13 .005\nEX 0 1 1000 0 1 0\n";
    QList<double> many;
    for (int i = 0; i < 20; ++i)
        many << 3.5 + 0.01 * i;
    const auto late = antennaImpedances(slow, many, 1);
    QVERIFY(!late);
    QVERIFY2(late.error().contains(QStringLiteral("länger als 1 s")), qPrintable(late.error()));
    // Two frequencies the engine prints alike (five digits) cannot be told apart.
    const auto close = antennaImpedances(dipole(10, 10, "average"), { 14.2, 14.2001 });
    QVERIFY(!close);
    QVERIFY2(close.error().contains(QStringLiteral("fünf Stellen")), qPrintable(close.error()));
}

QTEST_GUILESS_MAIN(TestNec)
#include "tst_nec.moc"
