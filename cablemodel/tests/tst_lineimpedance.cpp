// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineimpedance.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(ImpedanceAt)

// Impedances through a real, lossy line: the published worked examples, the model's own
// regression figures, the inverse, and every way a calculation is refused.
class TestLineImpedance : public QObject
{
    Q_OBJECT

private slots:
    void workedExamples_data();
    void workedExamples();
    void inverseReturnsTheLoad_data();
    void inverseReturnsTheLoad();
    void lessThanTheMatchedLoss();
    void refused_data();
    void refused();
    void readingNoPassiveLoadGives();
    void longLossyLineStaysFinite();
    void parsing_data();
    void parsing();
};

// Takes the coefficients from a cable file in the source tree and then sets the velocity factor,
// so a test does not depend on the one in the file.
static Cable shipped(const char *file, double vf)
{
    Cable c;
    c.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/") + QLatin1String(file));
    c.velocityFactor = vf;
    return c;
}

// A cable whose loss at one frequency splits into conductor and dielectric parts (dB/m).
static Cable split(double mhz, double conductor, double dielectric, double vf)
{
    // Inverts the loss model at one frequency: k2*mhz gives back the dielectric part and
    // k3*sqrt(mhz) the conductor part. Both follow the model at other frequencies, so a record
    // made for 14 MHz belongs with a calculation at 14 MHz.
    Cable c(QStringLiteral("split.cbl"));
    c.k1 = 0;
    c.k2 = dielectric / mhz;
    c.k3 = conductor / std::sqrt(mhz);
    c.velocityFactor = vf;
    return c;
}

// The "belden_8295" line of the published doctest: a0r 8.887 and a0g 4.511 dB/100 ft at
// 500.5 MHz, the dielectric part growing with f^0.999, 30.8 pF/ft (VF 0.660197).
static Cable belden8295(double mhz)
{
    // 30.48 turns dB per 100 ft into dB per metre. At 28 MHz the parts are 0.0690 and 0.0083 dB/m,
    // together 0.0773, and 15 m of that give the 1.159 dB expected in example A.
    return split(mhz, 8.887 * std::sqrt(mhz / 500.5) / 30.48, 4.511 * std::pow(mhz / 500.5, 0.999) / 30.48, 0.660197);
}

// The rows fill this by position, so the order of the members matters. Losses are in dB;
// `tolerance` is the step of the printed digits that a row is compared to.
struct Expected
{
    Impedance zo, input;
    double matched, total, swrLoad, swrInput, tolerance;
};
// QTest::addColumn() and QFETCH carry values through Qt's meta-type system, which has to know
// these types.
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Cable)

void TestLineImpedance::workedExamples_data()
{
    QTest::addColumn<Cable>("cable");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<Impedance>("load");
    QTest::addColumn<Expected>("expected");

    // A and B: published results, to the printed digits.
    QTest::newRow("A: 15 m at 28 MHz into 77 + j15") << belden8295(28) << 28.0 << 15.0 << Impedance(77, 15)
            << Expected { { 50.002, -0.393 }, { 54.963, -19.658 }, 1.159, 1.252, 1.637, 1.469, 0.001 };
    // B: alpha 6.273e-3 Np/m split so that Zo is the published 50.005 - j0.642.
    QTest::newRow("B: 100 ft at 14 MHz into 50 - j500") << split(14, 0.052029301060851074, 0.002457284638730888, 0.660197)
            << 14.0 << 30.48 << Impedance(50, -500)
            << Expected { { 50.005, -0.642 }, { 12.374, -25.607 }, 1.661, 13.148, 101.990, 5.154, 0.001 };
    // D1 to D3 and F: the model's own figures (line-model.md), to the digits given there.
    QTest::newRow("D1: RG-58/U, 30 m on 160 m into 25") << shipped("rg-58-u.cbl", 0.66) << 1.8 << 30.0 << Impedance(25, 0)
            << Expected { { 50.042, -1.942 }, { 84.75, -21.40 }, 0.609, 0.698, 2.0, 1.853, 0.005 };
    // The reflection is |-40 - j150| / |60 - j150| = 0.961, hence SWR 50.18. It raises the loss
    // from 0.609 to 7.704 dB, so about 17 % of the power arrives.
    QTest::newRow("D2: RG-58/U into a short 160 m vertical") << shipped("rg-58-u.cbl", 0.66) << 1.8 << 30.0 << Impedance(10, -150)
            << Expected { { 50.042, -1.942 }, { 7.28, 24.49 }, 0.609, 7.704, 50.180, 8.54, 0.005 };
    // Here the total loss is below the matched loss, which looks like an error but follows from
    // the complex Zo; lessThanTheMatchedLoss() tests it separately.
    QTest::newRow("D3: RG-174/U, 20 m into 50") << shipped("rg-174-u.cbl", 0.66) << 1.8 << 20.0 << Impedance(50, 0)
            << Expected { { 50.410, -6.261 }, { 54.04, -9.56 }, 1.285, 1.198, 1.0, 1.22, 0.005 };
    // Zo is almost real at this frequency, so a 50 ohm load is close to a true match and both
    // losses agree to the last digit given.
    QTest::newRow("F: LMR-400, 25 m on 2 m into 50") << shipped("lmr-400.cbl", 0.85) << 145.0 << 25.0 << Impedance(50, 0)
            << Expected { { 50.000, -0.076 }, { 50.02, -0.13 }, 1.244, 1.244, 1.0, 1.003, 0.005 };
}

void TestLineImpedance::workedExamples()
{
    QFETCH(Cable, cable);
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(Impedance, load);
    QFETCH(Expected, expected);

    LineImpedanceInput in;
    in.frequency = frequency;
    in.length = length;
    in.power = 1500;
    in.velocityFactor = cable.velocityFactor;
    in.impedance = load;
    const LineImpedanceResult r = lineImpedance(cable, in);
    QVERIFY(r.valid());
    QVERIFY(!r.loadNotPassive);
    const double t = expected.tolerance;
    // Accepts a difference of half of `tol`. The calls below pass twice the row's tolerance, so
    // the window is one full step: 0.001 for rows A and B, 0.005 for the others. The comma
    // expression prints both values before it yields false.
    const auto near = [&](double got, double want, double tol) {
        return std::fabs(got - want) <= tol * 0.5 + 1e-12 ? true
                                                          : (qWarning("got %.6f, want %.6f", got, want), false);
    };
    // Within half a unit of the last printed digit, plus the last digit's own rounding.
    QVERIFY(near(r.zo.real(), expected.zo.real(), 0.002));
    QVERIFY(near(r.zo.imag(), expected.zo.imag(), 0.002));
    QVERIFY(near(r.input.real(), expected.input.real(), 2 * t));
    QVERIFY(near(r.input.imag(), expected.input.imag(), 2 * t));
    QVERIFY(near(r.matchedLoss, expected.matched, 2 * t));
    QVERIFY(near(r.totalLoss, expected.total, 2 * t));
    QVERIFY(near(r.swrLoad, expected.swrLoad, 2 * t));
    QVERIFY(near(r.swrInput, expected.swrInput, 2 * t));
    // The matched loss is the window's cable loss, bit for bit.
    QCOMPARE(r.matchedLoss, cable.attenuation(frequency, length));
    // 1500 W went in; the power at the load has to follow from the total loss, not from the
    // matched loss.
    QCOMPARE(r.powerLoad, 1500 / std::pow(10.0, r.totalLoss / 10));
    QCOMPARE(r.load, load);
}

void TestLineImpedance::inverseReturnsTheLoad_data()
{
    QTest::addColumn<Impedance>("load");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::newRow("A") << Impedance(77, 15) << 28.0 << 15.0;
    QTest::newRow("short vertical on 160 m") << Impedance(10, -150) << 1.8 << 30.0;
    // After such a length the input lies close to Zo, and the inverse has to recover the load from
    // small differences. This is the hardest row for its accuracy.
    QTest::newRow("high impedance, half a kilometre") << Impedance(2000, 900) << 7.1 << 500.0;
    // tanh is 0 here, so both directions must hand the impedance through.
    QTest::newRow("length 0") << Impedance(35, -12) << 14.2 << 0.0;
}

void TestLineImpedance::inverseReturnsTheLoad()
{
    QFETCH(Impedance, load);
    QFETCH(double, frequency);
    QFETCH(double, length);
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    LineImpedanceInput in;
    in.frequency = frequency;
    in.length = length;
    in.velocityFactor = 0.66;
    in.impedance = load;
    const LineImpedanceResult forward = lineImpedance(cable, in);
    // Same line, other end: the computed input is fed back as if an analyser had read it, and the
    // load must come out again.
    in.at = ImpedanceAt::Input;
    in.impedance = forward.input;
    const LineImpedanceResult back = lineImpedance(cable, in);
    QVERIFY(back.valid() && !back.loadNotPassive);
    // The limit is relative to |load|, about 0.002 ohm for the 2000 + j900 row.
    QVERIFY2(std::abs(back.load - load) <= 1e-6 * std::abs(load), qPrintable(impedanceText(back.load, 9)));
    QVERIFY(std::fabs(back.totalLoss - forward.totalLoss) < 1e-9);
    QCOMPARE(back.input, forward.input);
}

// 20 m of RG-174/U into exactly 50 ohm loses less than its matched loss: 50 ohm is no match
// for a 50.4 - j6.3 ohm line. A line with a real Zo can never show that.
void TestLineImpedance::lessThanTheMatchedLoss()
{
    LineImpedanceInput in;
    in.frequency = 1.8;
    in.length = 20;
    in.velocityFactor = 0.66;
    // Assigning a plain number sets X to 0.
    in.impedance = 50;
    const LineImpedanceResult r = lineImpedance(shipped("rg-174-u.cbl", 0.66), in);
    // Row D3 has 1.285 dB matched and 1.198 dB total, 0.087 dB apart; the margin of 0.08 leaves
    // room for rounding and still proves the sign.
    QVERIFY(r.totalLoss < r.matchedLoss - 0.08);
    // The SWR at the load refers to the nominal 50 ohm, so it is exactly 1 although the load does
    // not match Zo. The same line shows more than 1.2 at its input.
    QCOMPARE(r.swrLoad, 1.0);
    QVERIFY(r.swrInput > 1.2);
}

// Each row breaks one condition and keeps the others valid, so the problem reported can come from
// that condition alone. The problem travels as an int, which needs no meta-type declaration.
void TestLineImpedance::refused_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("vf");
    QTest::addColumn<Impedance>("z");
    QTest::addColumn<double>("k1");
    QTest::addColumn<int>("problem");
    QTest::newRow("0 MHz") << 0.0 << 0.66 << Impedance(50) << 0.001 << int(LineProblem::NoFrequency);
    // NaN stands for a factor that was not given and has its own problem, unlike 1.2 and 0, which
    // are out of range.
    QTest::newRow("no velocity factor") << 14.0 << std::nan("") << Impedance(50) << 0.001 << int(LineProblem::NoVelocityFactor);
    QTest::newRow("VF above 1") << 14.0 << 1.2 << Impedance(50) << 0.001 << int(LineProblem::VelocityFactorOutOfRange);
    QTest::newRow("VF 0") << 14.0 << 0.0 << Impedance(50) << 0.001 << int(LineProblem::VelocityFactorOutOfRange);
    // R = 0 is the boundary and is refused as well, even with a reactance beside it.
    QTest::newRow("R 0") << 14.0 << 0.66 << Impedance(0, 50) << 0.001 << int(LineProblem::ImpedanceNotPassive);
    QTest::newRow("R below 0") << 14.0 << 0.66 << Impedance(-5, 0) << 0.001 << int(LineProblem::ImpedanceNotPassive);
    // -0.1 + 0.0001*1.8 + 0.01*1.342 = -0.086 dB/m: the negative k1 outweighs the other two terms.
    QTest::newRow("model without loss") << 1.8 << 0.66 << Impedance(50) << -0.1 << int(LineProblem::ModelNonPositive);
}

void TestLineImpedance::refused()
{
    QFETCH(double, frequency);
    QFETCH(double, vf);
    QFETCH(Impedance, z);
    QFETCH(double, k1);
    QFETCH(int, problem);
    Cable c(QStringLiteral("c.cbl"));
    c.k1 = k1;
    c.k2 = 0.0001;
    c.k3 = 0.01;
    LineImpedanceInput in;
    in.frequency = frequency;
    in.length = 10;
    in.velocityFactor = vf;
    in.impedance = z;
    const LineImpedanceResult r = lineImpedance(c, in);
    QCOMPARE(int(r.problem), problem);
    // The calculation must stop before it sets a figure; a number left in a refused result could
    // be shown as real.
    QVERIFY(std::isnan(r.totalLoss) && std::isnan(r.input.real()));
    QVERIFY(!lineProblemText(r.problem).isEmpty());
}

// An analyser reading that no passive antenna gives through this line: the load it asks for
// has R below 0. Impedances stay, loss and powers go.
void TestLineImpedance::readingNoPassiveLoadGives()
{
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    LineImpedanceInput in;
    in.frequency = 1.8;
    in.length = 30;
    in.power = 100;
    in.velocityFactor = 0.66;
    in.at = ImpedanceAt::Input;
    // The SWR at the input is 50/0.5 = 100, high but finite, so the figures of that end remain.
    in.impedance = Impedance(0.5, 0); // less than the line loses on its own
    const LineImpedanceResult r = lineImpedance(cable, in);
    QVERIFY(r.valid());
    QVERIFY(r.loadNotPassive);
    QVERIFY(r.load.real() <= 0);
    // These need a load with R above 0: the total loss divides by it, and the power follows from
    // the total loss.
    QVERIFY(std::isnan(r.totalLoss) && std::isnan(r.powerLoad) && std::isnan(r.swrLoad));
    QVERIFY(std::isfinite(r.swrInput));
}

void TestLineImpedance::longLossyLineStaysFinite()
{
    // 10 km at 100 GHz: tens of thousands of dB. The input sees Zo; nothing overflows.
    Cable c(QStringLiteral("c.cbl"));
    c.k1 = 0.001;
    c.k2 = 0.0001;
    c.k3 = 0.01;
    LineImpedanceInput in;
    // 0.001 + 10 + 3.162 = 13.163 dB/m, about 131600 dB over 10 km. exp(gamma*l) would overflow at
    // some 15000 neper, while exp(-2*gamma*l) merely becomes 0. tanh is then 1 and the input
    // equals Zo.
    in.frequency = 100000;
    in.length = 10000;
    in.power = 100;
    in.velocityFactor = 0.8;
    in.impedance = Impedance(5, 300);
    const LineImpedanceResult r = lineImpedance(c, in);
    QVERIFY(std::isfinite(r.totalLoss) && r.totalLoss > r.matchedLoss);
    QVERIFY(std::abs(r.input - r.zo) < 1e-9);
    // The power ratio is too large for a double, so the watts come out as 0, while the dBm figure
    // is a plain subtraction and stays usable.
    QCOMPARE(r.powerLoad, 0.0);
    QVERIFY(std::isfinite(r.powerLoadDbm));
}

void TestLineImpedance::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<Impedance>("z");
    QTest::newRow("R") << "50" << true << Impedance(50, 0);
    QTest::newRow("R+jX") << "77+j15" << true << Impedance(77, 15);
    QTest::newRow("R-jX with blanks") << " 10 - j 150 " << true << Impedance(10, -150);
    QTest::newRow("R+Xj") << "12.5+3.25j" << true << Impedance(12.5, 3.25);
    QTest::newRow("R-Xj") << "50-500j" << true << Impedance(50, -500);
    // The parser accepts a negative R; refusing it is left to lineImpedance(), which can name the
    // reason.
    QTest::newRow("negative R parses") << "-5+j1" << true << Impedance(-5, 1);
    // The rows from here on must be refused whole. Reading the valid start of "50,5" as 50 would
    // silently give a wrong impedance.
    QTest::newRow("decimal comma") << "50,5" << false << Impedance();
    QTest::newRow("j without number") << "50+j" << false << Impedance();
    QTest::newRow("two signs") << "50+-j3" << false << Impedance();
    QTest::newRow("word") << "fifty" << false << Impedance();
    QTest::newRow("empty") << "" << false << Impedance();
    QTest::newRow("i for j") << "50+i3" << false << Impedance();
}

void TestLineImpedance::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(Impedance, z);
    // Starts from a value that no accepted row expects, so a parser that returns true without
    // writing is caught.
    Impedance got(-1, -1);
    QCOMPARE(parseImpedance(text, &got), ok);
    // For refused text only the return value is checked.
    if (ok)
        QCOMPARE(got, z);
    QCOMPARE(impedanceText(Impedance(54.96327, -19.65776)), QStringLiteral("54.96 - j19.66"));
    // The sign follows the rounded figure, not the stored one, so there is no "- j0.00".
    QCOMPARE(impedanceText(Impedance(50, -0.001)), QStringLiteral("50.00 + j0.00"));
}

QTEST_GUILESS_MAIN(TestLineImpedance)
#include "tst_lineimpedance.moc"
