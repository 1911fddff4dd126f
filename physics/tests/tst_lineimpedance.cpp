// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/bandpresets.h"
#include "physics/cablefigures.h"
#include "physics/lineimpedance.h"
#include "physics/feedlineanalysis.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "physics/linevoltage.h"
#include "sweepfile/sweepfile.h"
#include "testsupport/lineinvariants.h"
#include "testsupport/testcables.h"

#include <QDir>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LineEnd)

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
    void passiveAtEveryFrequency_data();
    void passiveAtEveryFrequency();
    void everyShippedCableEveryBandIsPassive();
    void dielectricLossAtMostTheModel_data();
    void dielectricLossAtMostTheModel();
    void velocityFactorSpread();
    void pathCloseEnoughOnTheChart_data();
    void pathCloseEnoughOnTheChart();
    void oneElectricalLength();
    void lessThanTheMatchedLoss();
    void refused_data();
    void refused();
    void readingNoPassiveLoadGives();
    void openShortAndReactanceByTheLimit();
    void longLossyLineStaysFinite();
    void shortLineAtAnExtremeSwr();
    void parsing_data();
    void parsing();
};

static Cable shipped(const char *file, double vf)
{
    Cable c;
    c.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/") + QLatin1String(file));
    c.velocityFactor = vf;
    return c;
}

// The "belden_8295" line of the published doctest: a0r 8.887 and a0g 4.511 dB/100 ft at
// 500.5 MHz, the dielectric part growing with f^0.999, 30.8 pF/ft (VF 0.660197).
static Cable belden8295(double mhz)
{
    return splitLossCable(mhz, 8.887 * std::sqrt(mhz / 500.5) / 30.48, 4.511 * std::pow(mhz / 500.5, 0.999) / 30.48, 0.660197);
}

struct Expected
{
    ComplexImpedance zo, input;
    double matched, total, swrLoad, swrInput, tolerance;
};
Q_DECLARE_METATYPE(Expected)
Q_DECLARE_METATYPE(Cable)

void TestLineImpedance::workedExamples_data()
{
    QTest::addColumn<Cable>("cable");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<ComplexImpedance>("load");
    QTest::addColumn<Expected>("expected");

    // A and B: published results, to the printed digits.
    QTest::newRow("A: 15 m at 28 MHz into 77 + j15") << belden8295(28) << 28.0 << 15.0 << ComplexImpedance(77, 15)
            << Expected { { 50.002, -0.393 }, { 54.963, -19.658 }, 1.159, 1.252, 1.637, 1.469, 0.001 };
    // B: alpha 6.273e-3 Np/m split so that Zo is the published 50.005 - j0.642.
    QTest::newRow("B: 100 ft at 14 MHz into 50 - j500") << splitLossCable(14, 0.052029301060851074, 0.002457284638730888, 0.660197)
            << 14.0 << 30.48 << ComplexImpedance(50, -500)
            << Expected { { 50.005, -0.642 }, { 12.374, -25.607 }, 1.661, 13.148, 101.990, 5.154, 0.001 };
    // D1 to D3 and F: the model's own figures (line-model.md), to the digits given there.
    QTest::newRow("D1: RG-58/U, 30 m on 160 m into 25") << shipped("rg-58-u.cbl", 0.66) << 1.8 << 30.0 << ComplexImpedance(25, 0)
            << Expected { { 50.042, -1.942 }, { 84.75, -21.40 }, 0.609, 0.698, 2.0, 1.853, 0.005 };
    QTest::newRow("D2: RG-58/U into a short 160 m vertical") << shipped("rg-58-u.cbl", 0.66) << 1.8 << 30.0 << ComplexImpedance(10, -150)
            << Expected { { 50.042, -1.942 }, { 7.28, 24.49 }, 0.609, 7.704, 50.180, 8.54, 0.005 };
    QTest::newRow("D3: RG-174/U, 20 m into 50") << shipped("rg-174-u.cbl", 0.66) << 1.8 << 20.0 << ComplexImpedance(50, 0)
            << Expected { { 50.410, -6.261 }, { 54.04, -9.56 }, 1.285, 1.198, 1.0, 1.22, 0.005 };
    QTest::newRow("F: LMR-400, 25 m on 2 m into 50") << shipped("lmr-400.cbl", 0.85) << 145.0 << 25.0 << ComplexImpedance(50, 0)
            << Expected { { 50.000, -0.076 }, { 50.02, -0.13 }, 1.244, 1.244, 1.0, 1.003, 0.005 };
}

void TestLineImpedance::workedExamples()
{
    QFETCH(Cable, cable);
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(ComplexImpedance, load);
    QFETCH(Expected, expected);

    SectionInput in;
    in.frequency = frequency;
    in.length = length;
    in.power = 1500;
    in.velocityFactor = cable.velocityFactor;
    in.impedance = load;
    const LineImpedanceResult r = lineImpedance(cable, in);
    QVERIFY(r.valid());
    QVERIFY(!r.loadNotPassive);
    const double t = expected.tolerance;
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
    QCOMPARE(r.powerLoad, 1500 / std::pow(10.0, r.totalLoss / 10));
    QCOMPARE(r.load, load);
}

void TestLineImpedance::inverseReturnsTheLoad_data()
{
    QTest::addColumn<ComplexImpedance>("load");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::newRow("A") << ComplexImpedance(77, 15) << 28.0 << 15.0;
    QTest::newRow("short vertical on 160 m") << ComplexImpedance(10, -150) << 1.8 << 30.0;
    QTest::newRow("high impedance, half a kilometre") << ComplexImpedance(2000, 900) << 7.1 << 500.0;
    QTest::newRow("length 0") << ComplexImpedance(35, -12) << 14.2 << 0.0;
}

void TestLineImpedance::inverseReturnsTheLoad()
{
    QFETCH(ComplexImpedance, load);
    QFETCH(double, frequency);
    QFETCH(double, length);
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    SectionInput in;
    in.frequency = frequency;
    in.length = length;
    in.velocityFactor = 0.66;
    in.impedance = load;
    const LineImpedanceResult forward = lineImpedance(cable, in);
    in.at = LineEnd::Transmitter;
    in.impedance = forward.input;
    const LineImpedanceResult back = lineImpedance(cable, in);
    QVERIFY(back.valid() && !back.loadNotPassive);
    QVERIFY2(std::abs(back.load - load) <= 1e-6 * std::abs(load),
             qPrintable(QStringLiteral("%1 %2").arg(back.load.real(), 0, 'g', 12).arg(back.load.imag(), 0, 'g', 12)));
    QVERIFY(std::fabs(back.totalLoss - forward.totalLoss) < 1e-9);
    QCOMPARE(back.input, forward.input);
}

// The loss split into its parts adds up to the model, so no line gains power: a fit with k2 < 0
// (RG-179) or k1 < 0 (RG-58) once clamped one part and kept the whole, and a short piece of
// RG-179 at 50 MHz delivered 101.7 W out of 100 W.
// A fit may give k2*f above the model's whole loss (k1 below 0): the dielectric part is then
// the whole loss and the conductor's none, so no load draws power out of the line.
void TestLineImpedance::dielectricLossAtMostTheModel_data()
{
    QTest::addColumn<ComplexImpedance>("load");
    QTest::newRow("a short's neighbour, 1 ohm") << ComplexImpedance(1, 0);
    QTest::newRow("matched") << ComplexImpedance(50, 0);
    QTest::newRow("high, 2500 ohm") << ComplexImpedance(2500, 0);
    QTest::newRow("reactive, 5 - j300") << ComplexImpedance(5, -300);
}

void TestLineImpedance::dielectricLossAtMostTheModel()
{
    QFETCH(ComplexImpedance, load);
    Cable c = rg58Cable();
    c.k1 = -0.01;
    c.k2 = 0.001; // 0.014 dB/m at 14 MHz, above the model's 0.004
    c.k3 = 0;
    QVERIFY(c.k2 * 14 > c.attenuation(14, 1.0));
    const LineConstants line = lineConstants(c, 14, 0.66);
    QCOMPARE(line.gamma.real(), c.attenuation(14, 1.0) * nepersPerDecibel);
    SectionInput in;
    in.frequency = 14;
    in.length = 10;
    in.power = 100;
    in.velocityFactor = 0.66;
    in.impedance = load;
    const LineImpedanceResult r = lineImpedance(c, in);
    QVERIFY(r.valid() && r.passive());
    QVERIFY2(r.totalLoss >= 0, qPrintable(QString::number(r.totalLoss, 'g', 17)));
    QVERIFY(r.powerLoad <= 100);
}

void TestLineImpedance::passiveAtEveryFrequency_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<ComplexImpedance>("load");
    QTest::newRow("RG-179, 0.1 m at 50 MHz into 10 + j800") << "rg-179.cbl" << 50.0 << 0.1 << ComplexImpedance(10, 800);
    QTest::newRow("RG-179, into 0.5 + j1500") << "rg-179.cbl" << 50.0 << 0.1 << ComplexImpedance(0.5, 1500);
    QTest::newRow("RG-58/U (k1 < 0) on 160 m into 0.1 - j10000") << "rg-58-u.cbl" << 1.8 << 0.1 << ComplexImpedance(0.1, -10000);
}

void TestLineImpedance::passiveAtEveryFrequency()
{
    QFETCH(QString, file);
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(ComplexImpedance, load);
    const Cable cable = shipped(qPrintable(file), 0.66);
    const QString fault = lineInvariantFault(cable, frequency, length, load, true);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestLineImpedance::everyShippedCableEveryBandIsPassive()
{
    const QDir dir(QStringLiteral(VELMORA_SOURCE_DIR "/cables"));
    const QStringList files = dir.entryList({ QStringLiteral("*.cbl") }, QDir::Files);
    QVERIFY(files.size() >= 70);
    const double rs[] = { 0.1, 1, 10, 50, 300, 2000, 10000 };
    const double xs[] = { -10000, -1000, -100, -10, 0, 10, 100, 1000, 10000 };
    const double lengths[] = { 0.1, 1, 10, 30, 100, 300 };
    for (const QString &file : files) {
        Cable cable(dir.filePath(file));
        cable.load(dir.filePath(file));
        for (const BandPreset *band = bandPresets; band->frequency > 0; ++band) {
            for (double r : rs) {
                for (double x : xs) {
                    for (double length : lengths) {
                        const QString fault = lineInvariantFault(cable, band->frequency, length, ComplexImpedance(r, x), true);
                        QVERIFY2(fault.isEmpty(), qPrintable(fault));
                    }
                }
            }
        }
    }
}

// An inverted reading for the velocity factor 1 % either side; above 1 there is no cable.
void TestLineImpedance::velocityFactorSpread()
{
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    SectionInput in;
    in.frequency = 1.8;
    in.length = 30;
    in.velocityFactor = 0.66;
    in.at = LineEnd::Transmitter;
    in.impedance = ComplexImpedance(7.28, 24.49);
    LoadSpread spread = loadSpread(cable, in);
    QCOMPARE(spread.lowerProblem, LineProblem::None);
    QCOMPARE(spread.higherProblem, LineProblem::None);
    SectionInput slower = in;
    slower.velocityFactor = 0.66 * 0.99;
    QCOMPARE(spread.lower, lineImpedance(cable, slower).load);
    QVERIFY(std::abs(spread.lower - ComplexImpedance(11.6, -159)) < 1);
    QVERIFY(std::abs(spread.higher - ComplexImpedance(8.7, -142)) < 1);

    in.velocityFactor = 0.995;
    spread = loadSpread(cable, in);
    QCOMPARE(spread.lowerProblem, LineProblem::None);
    QCOMPARE(spread.higherProblem, LineProblem::VelocityFactorOutOfRange);
    QVERIFY(std::isnan(spread.higher.real()));
}

// The Smith chart turns 720 degrees per wavelength: 25 m of LMR-400 on 2 m are 14 wavelengths,
// 15 m on 23 cm 76, and with a fixed number of samples the path drew a heptagon or a star.
void TestLineImpedance::pathCloseEnoughOnTheChart_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("capped");
    QTest::newRow("2 m, 25 m") << 145.0 << 25.0 << false;
    QTest::newRow("23 cm, 15 m") << 1296.0 << 15.0 << true;
    QTest::newRow("160 m, 30 m") << 1.8 << 30.0 << false;
}

void TestLineImpedance::pathCloseEnoughOnTheChart()
{
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(bool, capped);
    const Cable cable = shipped("lmr-400.cbl", 0.85);
    SectionInput in;
    in.frequency = frequency;
    in.length = length;
    in.velocityFactor = 0.85;
    in.impedance = ComplexImpedance(150, 40);
    const LineImpedanceResult r = lineImpedance(cable, in);
    const LinePath path = linePath(in, r);
    QCOMPARE(path.capped, capped);
    QVERIFY(path.points.size() <= maxPathSamples);
    QCOMPARE(path.points.last(), r.input);
    if (!capped)
        QCOMPARE(path.points.first(), r.load);
    else // the turns nearest the transmitter, as many as the samples allow
        QVERIFY(std::fabs((1 - path.from) * r.length.wavelengths * 720 - (maxPathSamples - 1) * maxPathStepDegrees) < 1e-6);
    // Neighbours at most 6 degrees apart around the chart's centre (Zo is R0 here to 0.2 %).
    const auto angle = [&](const ComplexImpedance &z) { return std::arg((z - r.r0) / (z + r.r0)); };
    double widest = 0;
    for (int i = 1; i < path.points.size(); ++i) {
        double step = std::fabs(angle(path.points[i]) - angle(path.points[i - 1])) * 180 / M_PI;
        widest = std::max(widest, std::min(step, 360 - step));
    }
    QVERIFY2(widest <= maxPathStepDegrees * 1.01, qPrintable(QString::number(widest)));
    QVERIFY(path.points.size() >= std::min(maxPathSamples, int(r.length.wavelengths * 720 / maxPathStepDegrees)));
}

// The wavelength and the electrical length are one computation, whoever shows them.
void TestLineImpedance::oneElectricalLength()
{
    Cable cable = shipped("rg-58-u.cbl", 0.6601);
    SectionInput in;
    in.frequency = 14.175;
    in.length = 33.3;
    in.velocityFactor = cable.velocityFactor;
    in.impedance = 50;
    const LineImpedanceResult r = lineImpedance(cable, in);
    const CableFigures f = analyseFeedLine(cableLine(cable, in.length, in.frequency, 0)).figures;
    QCOMPARE(r.length.degrees, f.electricalLength);
    QCOMPARE(r.length.wavelength, f.wavelength);
    QCOMPARE(r.length.degrees, 360 * r.length.wavelengths);
}

// 20 m of RG-174/U into exactly 50 ohm loses less than its matched loss: 50 ohm is no match
// for a 50.4 - j6.3 ohm line. A line with a real Zo can never show that.
void TestLineImpedance::lessThanTheMatchedLoss()
{
    SectionInput in;
    in.frequency = 1.8;
    in.length = 20;
    in.velocityFactor = 0.66;
    in.impedance = 50;
    const LineImpedanceResult r = lineImpedance(shipped("rg-174-u.cbl", 0.66), in);
    QVERIFY(r.totalLoss < r.matchedLoss - 0.08);
    QCOMPARE(r.swrLoad, 1.0);
    QVERIFY(r.swrInput > 1.2);
}

void TestLineImpedance::refused_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("vf");
    QTest::addColumn<ComplexImpedance>("z");
    QTest::addColumn<double>("k1");
    QTest::addColumn<int>("problem");
    QTest::newRow("0 MHz") << 0.0 << 0.66 << ComplexImpedance(50) << 0.001 << int(LineProblem::NoFrequency);
    QTest::newRow("no velocity factor") << 14.0 << std::nan("") << ComplexImpedance(50) << 0.001 << int(LineProblem::NoVelocityFactor);
    QTest::newRow("VF above 1") << 14.0 << 1.2 << ComplexImpedance(50) << 0.001 << int(LineProblem::VelocityFactorOutOfRange);
    QTest::newRow("VF 0") << 14.0 << 0.0 << ComplexImpedance(50) << 0.001 << int(LineProblem::VelocityFactorOutOfRange);
    QTest::newRow("R below 0") << 14.0 << 0.66 << ComplexImpedance(-5, 0) << 0.001 << int(LineProblem::ImpedanceNotPassive);
    QTest::newRow("model without loss") << 1.8 << 0.66 << ComplexImpedance(50) << -0.1 << int(LineProblem::ModelNonPositive);
}

void TestLineImpedance::refused()
{
    QFETCH(double, frequency);
    QFETCH(double, vf);
    QFETCH(ComplexImpedance, z);
    QFETCH(double, k1);
    QFETCH(int, problem);
    Cable c(QStringLiteral("c.cbl"));
    c.k1 = k1;
    c.k2 = 0.0001;
    c.k3 = 0.01;
    SectionInput in;
    in.frequency = frequency;
    in.length = 10;
    in.velocityFactor = vf;
    in.impedance = z;
    const LineImpedanceResult r = lineImpedance(c, in);
    QCOMPARE(int(r.problem), problem);
    QVERIFY(std::isnan(r.totalLoss) && std::isnan(r.input.real()));
    QVERIFY(!lineProblemText(r.problem).isEmpty());
}

// An analyser reading that no passive antenna gives through this line: the load it asks for
// has R below 0. Impedances stay, loss and powers go.
void TestLineImpedance::readingNoPassiveLoadGives()
{
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    SectionInput in;
    in.frequency = 1.8;
    in.length = 30;
    in.power = 100;
    in.velocityFactor = 0.66;
    in.at = LineEnd::Transmitter;
    in.impedance = ComplexImpedance(0.5, 0); // less than the line loses on its own
    const LineImpedanceResult r = lineImpedance(cable, in);
    QVERIFY(r.valid());
    QVERIFY(r.loadNotPassive);
    QVERIFY(r.load.real() <= 0);
    QVERIFY(std::isnan(r.totalLoss) && std::isnan(r.powerLoad) && std::isnan(r.swrLoad));
    QVERIFY(std::isfinite(r.swrInput));
}

// An ideal open, a short and a pure reactance at the antenna are loads like any other: the
// line shows Zo*coth(gamma*l), Zo*tanh(gamma*l) and the formula's value, and none of the
// power reaches the antenna.
void TestLineImpedance::openShortAndReactanceByTheLimit()
{
    const Cable cable = shipped("rg-58-u.cbl", 0.66);
    SectionInput in;
    in.frequency = 14;
    in.length = 10;
    in.power = 100;
    in.velocityFactor = 0.66;
    const LineConstants line = lineConstants(cable, in.frequency, in.velocityFactor);
    const std::complex<double> t = std::tanh(line.gamma * in.length);
    const struct { ComplexImpedance load, input; } cases[] = {
        { openCircuit(), line.zo / t },
        { 0.0, line.zo * t },
        { { 0, -99 }, line.zo * (ComplexImpedance(0, -99) + line.zo * t) / (line.zo + ComplexImpedance(0, -99) * t) },
    };
    for (const auto &c : cases) {
        in.impedance = c.load;
        const LineImpedanceResult r = lineImpedance(cable, in);
        QVERIFY(r.passive());
        QVERIFY2(std::abs(r.input - c.input) <= 1e-12 * std::abs(c.input),
                 qPrintable(QStringLiteral("%1 %2").arg(r.input.real()).arg(r.input.imag())));
        QVERIFY(r.input.real() > 0);
        QVERIFY(std::isinf(r.swrLoad) && r.returnLossLoad == 0);
        QVERIFY(std::isinf(r.totalLoss) && r.powerLoad == 0);
        QVERIFY(std::isfinite(r.swrInput));
        const LineVoltage v = lineVoltage(in, r);
        QVERIFY(v.valid() && std::isfinite(v.maxVoltage) && std::isfinite(v.loadVoltage));
        if (isOpenCircuit(c.load))
            QVERIFY(v.loadCurrent < 1e-12 * v.inputCurrent);
        // A reading of that input at the transmitter gives the load back.
        SectionInput back = in;
        back.at = LineEnd::Transmitter;
        back.impedance = r.input;
        const LineImpedanceResult b = lineImpedance(cable, back);
        QVERIFY(isOpenCircuit(c.load) ? std::abs(b.load) > 1e9 : std::abs(b.load - c.load) < 1e-9);
    }
    // An open read at the transmitter: no passive antenna gives it through a lossy line.
    in.at = LineEnd::Transmitter;
    in.impedance = openCircuit();
    const LineImpedanceResult r = lineImpedance(cable, in);
    QVERIFY(r.valid() && r.loadNotPassive && r.load.real() < 0);
}

void TestLineImpedance::longLossyLineStaysFinite()
{
    // 10 km at 100 GHz: tens of thousands of dB. The input sees Zo; nothing overflows.
    Cable c(QStringLiteral("c.cbl"));
    c.k1 = 0.001;
    c.k2 = 0.0001;
    c.k3 = 0.01;
    SectionInput in;
    in.frequency = 100000;
    in.length = 10000;
    in.power = 100;
    in.velocityFactor = 0.8;
    in.impedance = ComplexImpedance(5, 300);
    const LineImpedanceResult r = lineImpedance(c, in);
    QVERIFY(std::isfinite(r.totalLoss) && r.totalLoss > r.matchedLoss);
    QVERIFY(std::abs(r.input - r.zo) < 1e-9);
    QCOMPARE(r.powerLoad, 0.0);
    QVERIFY(std::isfinite(r.powerLoadDbm));
}

// 1 mm of LMR-400 at 1.8 MHz into 0.01 + j100000 ohm (SWR 2.4e9): the power at the load to
// 1e-10 of a 50-digit computation (mpmath) of the same line. 1 - exp(-2 gamma l) lost nine digits
// there.
void TestLineImpedance::shortLineAtAnExtremeSwr()
{
    const Cable lmr = shipped("lmr-400.cbl", 0.85);
    SectionInput in;
    in.frequency = 1.8;
    in.length = 0.001;
    in.power = 100;
    in.velocityFactor = lmr.velocityFactor;
    in.impedance = ComplexImpedance(0.01, 100000);
    const LineImpedanceResult r = lineImpedance(lmr, in);
    QVERIFY2(std::fabs(r.powerLoad / 1.3561874666677447 - 1) < 1e-10, qPrintable(QString::number(r.powerLoad, 'g', 17)));
}

void TestLineImpedance::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<ComplexImpedance>("z");
    QTest::newRow("R") << "50" << true << ComplexImpedance(50, 0);
    QTest::newRow("R+jX") << "77+j15" << true << ComplexImpedance(77, 15);
    QTest::newRow("R-jX with blanks") << " 10 - j 150 " << true << ComplexImpedance(10, -150);
    QTest::newRow("R+Xj") << "12.5+3.25j" << true << ComplexImpedance(12.5, 3.25);
    QTest::newRow("R-Xj") << "50-500j" << true << ComplexImpedance(50, -500);
    QTest::newRow("negative R parses") << "-5+j1" << true << ComplexImpedance(-5, 1);
    QTest::newRow("decimal comma") << "50,5" << false << ComplexImpedance();
    QTest::newRow("j without number") << "50+j" << false << ComplexImpedance();
    QTest::newRow("two signs") << "50+-j3" << false << ComplexImpedance();
    QTest::newRow("word") << "fifty" << false << ComplexImpedance();
    QTest::newRow("empty") << "" << false << ComplexImpedance();
    QTest::newRow("i for j") << "50+i3" << false << ComplexImpedance();
    QTest::newRow("minus sign U+2212, as printed") << QString::fromUtf8("10 \u2212 j150") << true << ComplexImpedance(10, -150);
    QTest::newRow("minus sign U+2212 before R") << QString::fromUtf8("\u22125+j1") << true << ComplexImpedance(-5, 1);
}

void TestLineImpedance::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(ComplexImpedance, z);
    ComplexImpedance got(-1, -1);
    QCOMPARE(parseImpedance(text, &got), ok);
    if (ok)
        QCOMPARE(got, z);
}

QTEST_GUILESS_MAIN(TestLineImpedance)
#include "tst_lineimpedance.moc"
