// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepfile/sweepfile.h"
#include "physics/cablefigures.h"
#include "physics/cablemeasure.h"
#include "physics/feedlineanalysis.h"
#include "reports/measuretext.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

// A cable measured with an analyser: sweeps of a known line (the line model with known
// coefficients, velocity factor and impedance), written and read as Touchstone files, give
// that line back; a sweep that starts too high needs a velocity factor guess; the open end
// alone finds the resonances; the cable made from it computes the same loss.
class TestCableMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void openAndShortGiveTheLine();
    void startingAboveTheFirstResonance();
    void openEndAlone();
    void theCableItMakes();
    void remarksTellTheFit();
    void readingBeyondAFullReflection();
    void openEndNeedsTenPointsPerResonance_data();
    void openEndNeedsTenPointsPerResonance();
    void oneResonanceGivesTheVelocityFactor();
    void uncertaintyAndTooShort();
    void refused_data();
    void refused();
    void moreQuarterWavesThanAnIntHolds();

private:
    // The sweeps of `length` m of the known line from `low` to `high` MHz in `step` MHz, as
    // an analyser writes them and the program reads them back.
    QList<SweepPoint> sweep(bool open, double low, double high, double step, double length = 10);
    QTemporaryDir m_dir;
    Cable m_line;
};

void TestCableMeasure::initTestCase()
{
    m_line = Cable(QStringLiteral("known.cbl"));
    m_line.k1 = 0.002;
    m_line.k2 = 0.00008;
    m_line.k3 = 0.012;
    m_line.velocityFactor = 0.66;
    m_line.impedance = 50;
}

QList<SweepPoint> TestCableMeasure::sweep(bool open, double low, double high, double step, double length)
{
    QList<SweepPoint> points;
    for (int i = 0; low + i * step <= high + 1e-9; ++i) {
        const double f = low + i * step;
        const LineConstants line = lineConstants(m_line, f, m_line.velocityFactor);
        const std::complex<double> t = std::tanh(line.gamma * length);
        points.append({ f, open ? line.zo / t : line.zo * t, i + 1 });
    }
    // Through a file: the numbers an analyser program would hand over.
    const QString path = m_dir.filePath(open ? QStringLiteral("open.s1p") : QStringLiteral("short.s1p"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(touchstoneText(points, 50, { QStringLiteral("a known line") }));
    file.close();
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        qFatal("%s", qPrintable(read.error()));
    return read->points;
}

void TestCableMeasure::openAndShortGiveTheLine()
{
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(sweep(true, 1, 100, 0.5), sweep(false, 1, 100, 0.5), in);
    QVERIFY2(m.valid(), qPrintable(measureProblemText(m)));
    QCOMPARE(m.points.size(), 199);
    QVERIFY(m.uncommon.isEmpty());
    for (const MeasuredLinePoint &p : m.points) {
        const LineConstants line = lineConstants(m_line, p.frequency, 0.66);
        const double loss = m_line.attenuation(p.frequency, 1.0);
        QVERIFY2(std::abs(p.zo - line.zo) <= 1e-6 * std::abs(line.zo), qPrintable(QString::number(p.frequency)));
        QVERIFY2(std::fabs(p.velocityFactor - 0.66) <= 1e-6 * 0.66, qPrintable(QString::number(p.velocityFactor, 'g', 12)));
        QVERIFY2(std::fabs(p.loss - loss) <= 1e-6 * loss, qPrintable(QString::number(p.frequency)));
    }
    QVERIFY(m.hasFit);
    for (double f = 1; f <= 100; f += 0.5) {
        const double k[3] = { m.fit.k1, m.fit.k2, m.fit.k3 };
        const double known = m_line.attenuation(f, 100);
        QVERIFY2(std::fabs(attenuationModel(f, k) - known) <= 1e-3 * known, qPrintable(QString::number(f)));
    }
    QVERIFY(m.rms < 1e-3);
    QVERIFY(std::fabs(m.velocityFactor - 0.66) < 1e-6);
    QCOMPARE(m.impedance, 50.0);
}

// 10 m of a 0.66 line is a quarter wave at 4.95 MHz: a sweep from 10 MHz cannot tell which
// half-turn of phase it starts in, unless told roughly.
void TestCableMeasure::startingAboveTheFirstResonance()
{
    CableMeasurementInput in;
    in.length = 10;
    const QList<SweepPoint> open = sweep(true, 10, 60, 0.5), shorted = sweep(false, 10, 60, 0.5);
    const CableMeasurement refused = measureCable(open, shorted, in);
    QCOMPARE(refused.problem, MeasureProblem::StartsAboveQuarterWave);
    QVERIFY(measureProblemText(refused).contains(QLatin1String("10 MHz")));
    in.velocityFactorGuess = 0.6; // 10 % off is close enough
    const CableMeasurement m = measureCable(open, shorted, in);
    QVERIFY2(m.valid(), qPrintable(measureProblemText(m)));
    for (const MeasuredLinePoint &p : m.points)
        QVERIFY(std::fabs(p.velocityFactor - 0.66) <= 1e-6 * 0.66);
}

// The open end alone: the quarter-wave resonances at 4.95, 14.85, 24.75 ... MHz.
void TestCableMeasure::openEndAlone()
{
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(sweep(true, 1, 60, 0.05), {}, in);
    QVERIFY2(m.valid(), qPrintable(measureProblemText(m)));
    QVERIFY(m.openOnly && m.points.isEmpty());
    QCOMPARE(m.resonances.size(), 6);
    for (int n = 0; n < m.resonances.size(); ++n) {
        const MeasuredResonance &r = m.resonances.at(n);
        QCOMPARE(r.order, 2 * n + 1);
        QVERIFY2(std::fabs(r.frequency - r.order * 4.95 * 299792458.0 / 3e8) < 0.02, qPrintable(QString::number(r.frequency)));
        QVERIFY2(std::fabs(r.velocityFactor - 0.66) < 0.002, qPrintable(QString::number(r.velocityFactor)));
        // R there is Zo*tanh(alpha*l) with the complex Zo: a few per cent off at HF.
        const double loss = m_line.attenuation(r.frequency, 1.0);
        QVERIFY2(std::fabs(r.loss - loss) < 0.05 * loss, qPrintable(QString::number(r.loss / loss)));
    }
    QVERIFY(std::fabs(m.velocityFactor - 0.66) < 0.002);
    QCOMPARE(m.impedance, 50.0);
    QVERIFY(m.hasFit);
    // With a velocity factor guessed, the same orders.
    in.velocityFactorGuess = 0.7;
    QCOMPARE(measureCable(sweep(true, 1, 60, 0.05), {}, in).resonances.at(2).order, 5);
}

// The cable it makes: support points on the fit, the editor's fit gives the same
// coefficients back, and saved and read again it computes the line's loss.
void TestCableMeasure::theCableItMakes()
{
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(sweep(true, 1, 100, 0.5), sweep(false, 1, 100, 0.5), in);
    Cable c = measuredCableRecord(m, QStringLiteral("/x/open.s1p"), QStringLiteral("/x/short.s1p"), in, undefinedFigure, QDate(2026, 12, 14));
    QVERIFY(c.name.isEmpty());
    QCOMPARE(c.velocityFactor, roundedVelocityFactor(m.velocityFactor)); // 0.66, not 0.6600000000000007
    QCOMPARE(c.velocityFactor, 0.66);
    QCOMPARE(c.impedance, 50.0);
    QCOMPARE(c.f[0], 1.0);
    QCOMPARE(c.f[9], 100.0);
    for (int i = 1; i < 10; ++i)
        QVERIFY(c.f[i] > c.f[i - 1]);
    const FitResult again = fitCoefficients(c.f, c.d);
    QVERIFY(std::fabs(again.k1 - c.k1) < 1e-9 && std::fabs(again.k2 - c.k2) < 1e-10 && std::fabs(again.k3 - c.k3) < 1e-9);
    QVERIFY2(c.remarks.startsWith(QStringLiteral("Gemessen am 2026-12-14: offenes Ende open.s1p, kurzgeschlossenes Ende short.s1p, Länge 10 m.")),
             qPrintable(c.remarks));
    c.name = QStringLiteral("My coax");
    c.filePath = m_dir.filePath(QStringLiteral("mine.cbl"));
    QVERIFY(c.saveAsNew());
    Cable back(c.filePath);
    back.load(c.filePath);
    const double known = m_line.attenuation(28.5, 25);
    QVERIFY(std::fabs(analyseFeedLine(cableLine(back, 25, 28.5, 100)).figures.line.totalLoss - known) <= 1e-3 * known);
    QCOMPARE(back.velocityFactor, c.velocityFactor);
}

// The remarks count the points the fit used and give the length to its last digit.
void TestCableMeasure::remarksTellTheFit()
{
    CableMeasurementInput in;
    in.length = 12.3456789;
    const QList<SweepPoint> open = sweep(true, 1, 100, 0.5, in.length);
    QList<SweepPoint> shorted = sweep(false, 1, 100, 0.5, in.length);
    shorted[10].impedance = open.at(10).impedance; // no phase to read there
    const CableMeasurement m = measureCable(open, shorted, in);
    QVERIFY(m.valid() && !m.points.at(10).valid());
    const Cable c = measuredCableRecord(m, QStringLiteral("open.s1p"), QStringLiteral("short.s1p"), in, undefinedFigure, QDate(2026, 12, 14));
    QVERIFY2(c.remarks.contains(QStringLiteral("Länge 12.3456789 m.")), qPrintable(c.remarks));
    QVERIFY2(c.remarks.contains(QStringLiteral("Anpassung an %1 Messwerte").arg(open.size() - 1)), qPrintable(c.remarks));
}

// A short cable of little loss: a reading error of +0.04 dB makes |S11| a little more than 1
// at the low end, the loss a little below 0. The root follows the phase from the lowest
// point: the velocity factor stays right through the quarter-wave resonance, and the loss
// is the reading's, below 0 where it is.
void TestCableMeasure::readingBeyondAFullReflection()
{
    const double length = 1;
    const double scale = std::pow(10.0, 0.04 / 20); // the analyser reads 0.04 dB high
    const auto read = [&](bool open) {
        QList<SweepPoint> points;
        for (int i = 0; i <= 200; ++i) {
            const double f = 1 + i * 0.5;
            const LineConstants line = lineConstants(m_line, f, 0.66);
            const std::complex<double> t = std::tanh(line.gamma * length);
            const std::complex<double> z = open ? line.zo / t : line.zo * t;
            const std::complex<double> gamma = (z - 50.0) / (z + 50.0) * scale;
            points.append({ f, 50.0 * (1.0 + gamma) / (1.0 - gamma), i + 1 });
        }
        return points;
    };
    CableMeasurementInput in;
    in.length = length;
    const CableMeasurement m = measureCable(read(true), read(false), in);
    QVERIFY2(m.valid(), qPrintable(measureProblemText(m)));
    int negative = 0;
    for (const MeasuredLinePoint &p : m.points) {
        QVERIFY2(std::fabs(p.velocityFactor - 0.66) < 0.005, qPrintable(QStringLiteral("%1 MHz: VF %2").arg(p.frequency).arg(p.velocityFactor)));
        // The reading's own loss: the line's, less half the reading error (there and back).
        const double reading = m_line.attenuation(p.frequency, length) - 0.02;
        QVERIFY2(std::fabs(p.loss * length - reading) < 0.003, qPrintable(QStringLiteral("%1 MHz: %2 dB").arg(p.frequency).arg(p.loss)));
        negative += p.loss < 0 ? 1 : 0;
    }
    QVERIFY(negative > 0); // kept as measured, for the fit to average
}

// The open end alone finds its resonances only with ten points to each: with fewer the minima
// line up anyhow (two points per resonance gave a velocity factor of 1.98).
void TestCableMeasure::openEndNeedsTenPointsPerResonance_data()
{
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("accepted");
    // 10 m of a 0.66 line: a resonance every 9.9 MHz.
    QTest::newRow("two points per resonance") << 4.95 << false;
    QTest::newRow("five") << 1.98 << false;
    QTest::newRow("eleven") << 0.9 << true;
}

void TestCableMeasure::openEndNeedsTenPointsPerResonance()
{
    QFETCH(double, step);
    QFETCH(bool, accepted);
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(sweep(true, 1, 80, step), {}, in);
    QCOMPARE(m.valid(), accepted);
    if (accepted) {
        QVERIFY(std::fabs(m.velocityFactor - 0.66) < 0.01);
    } else {
        QVERIFY(m.problem == MeasureProblem::TooFewPerResonance || m.problem == MeasureProblem::VelocityFactorAboveOne);
        QVERIFY(!(m.velocityFactor > 1));
        QVERIFY(!measureProblemText(m).isEmpty());
    }
}

// A 290 mm cable swept from 100 to 500 MHz with its far end open: one resonance, read
// slightly beyond a full reflection. Its velocity factor is there; its loss is not, and the
// reason is the reading.
void TestCableMeasure::oneResonanceGivesTheVelocityFactor()
{
    const double length = 0.29;
    QList<SweepPoint> open;
    for (int i = 0; i <= 100; ++i) {
        const double f = 100 + 4 * i;
        const LineConstants line = lineConstants(m_line, f, 0.66);
        const std::complex<double> z = line.zo / std::tanh(line.gamma * length);
        const std::complex<double> gamma = (z - 50.0) / (z + 50.0) * 1.02;
        open.append({ f, 50.0 * (1.0 + gamma) / (1.0 - gamma), i + 1 });
    }
    CableMeasurementInput in;
    in.length = length;
    const CableMeasurement m = measureCable(open, {}, in);
    QVERIFY2(m.valid(), qPrintable(measureProblemText(m)));
    QCOMPARE(m.resonances.size(), 1);
    QCOMPARE(m.resonances.first().lossFrom, ResonanceLoss::NotPassive);
    QVERIFY(resonanceLossText(ResonanceLoss::NotPassive).startsWith(QStringLiteral("R ≤ 0")));
    QVERIFY(!m.hasFit && m.hasVelocityFactor());
    QVERIFY(std::fabs(m.velocityFactor - 0.66) < 0.01);
    const Cable c = measuredCableRecord(m, QStringLiteral("open.s1p"), QString(), in, undefinedFigure, QDate(2026, 12, 14));
    QCOMPARE(c.velocityFactor, roundedVelocityFactor(m.velocityFactor));
    QVERIFY(!c.span().valid()); // no loss to take
    QVERIFY2(c.remarks.contains(QStringLiteral("angenommen")), qPrintable(c.remarks));
}

// Every measured loss carries its uncertainty from the analyser's error, and the cable that
// loses less than 0.5 dB below some frequency is said to be too short there: 10 m of the
// known line lose 0.5 dB at 15.2 MHz.
void TestCableMeasure::uncertaintyAndTooShort()
{
    QVERIFY(std::fabs(measuredLossUncertainty(0.5, -40) - std::hypot(0.05, 10 * std::log10(1 + 0.01 * std::pow(10, 0.05)))) < 1e-12);
    QVERIFY(measuredLossUncertainty(20, -40) > measuredLossUncertainty(2, -40));
    QVERIFY(measuredLossUncertainty(2, -30) > measuredLossUncertainty(2, -40));
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(sweep(true, 1, 100, 0.5), sweep(false, 1, 100, 0.5), in);
    QVERIFY(m.valid());
    for (const MeasuredLinePoint &p : m.points)
        QVERIFY(std::fabs(p.lossUncertainty - measuredLossUncertainty(p.loss * 10, -40) / 10) < 1e-15);
    QVERIFY2(std::fabs(m.tooShortBelow - 15.2) < 0.05, qPrintable(QString::number(m.tooShortBelow)));
    QCOMPARE(tooShortText(m.tooShortBelow), QStringLiteral("Unter 15 MHz ist das Kabel zu kurz für eine Dämpfungsmessung: weniger als 0.5 dB."));
    // 100 m lose more than 0.5 dB from 1 MHz on.
    in.length = 100;
    QVERIFY(std::isnan(measureCable(sweep(true, 1, 2.4, 0.01, 100), sweep(false, 1, 2.4, 0.01, 100), in).tooShortBelow));
}

void TestCableMeasure::refused_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("step");
    QTest::addColumn<bool>("shortOffset");
    QTest::addColumn<bool>("openOnlyBelowResonance");
    QTest::addColumn<int>("problem");
    QTest::newRow("length 0") << 0.0 << 0.5 << false << false << int(MeasureProblem::LengthNotPositive);
    QTest::newRow("no common frequency") << 10.0 << 0.5 << true << false << int(MeasureProblem::NoCommonFrequency);
    // 7 MHz apart on a line whose phase turns 90 degrees every 4.95 MHz.
    QTest::newRow("too coarse") << 10.0 << 7.0 << false << false << int(MeasureProblem::TooCoarse);
    QTest::newRow("no resonance in the open end") << 10.0 << 0.1 << false << true << int(MeasureProblem::NoResonance);
}

void TestCableMeasure::refused()
{
    QFETCH(double, length);
    QFETCH(double, step);
    QFETCH(bool, shortOffset);
    QFETCH(bool, openOnlyBelowResonance);
    QFETCH(int, problem);
    CableMeasurementInput in;
    in.length = length;
    CableMeasurement m;
    if (openOnlyBelowResonance)
        m = measureCable(sweep(true, 1, 4, step), {}, in);
    else
        m = measureCable(sweep(true, 1, 50, step), sweep(false, shortOffset ? 1.25 : 1, 50, step), in);
    QCOMPARE(int(m.problem), problem);
    QVERIFY(!measureProblemText(m).isEmpty());
    QVERIFY(!m.hasFit);
}

// Resonances 1.5 MHz apart at 5,000,000,000 MHz (a file may say anything): more quarter waves
// than an int holds. The order stays a number, and the result is a measurement or a reason.
void TestCableMeasure::moreQuarterWavesThanAnIntHolds()
{
    QList<SweepPoint> points;
    const double base = 5e9;
    int index = 1;
    for (double offset : { 0.0, 1.5 }) {
        for (const auto &[df, z] : { std::pair { -0.5, ComplexImpedance(10, -20) }, { 0.0, ComplexImpedance(5, -1) },
                                     { 0.5, ComplexImpedance(10, 20) } })
            points.append({ base + offset + df, z, index++ });
    }
    CableMeasurementInput in;
    in.length = 10;
    const CableMeasurement m = measureCable(points, {}, in);
    QCOMPARE(m.resonances.size(), 2);
    QCOMPARE(m.resonances.first().order, std::numeric_limits<int>::max());
    for (const MeasuredResonance &r : m.resonances)
        QVERIFY(r.order >= 1 && r.order % 2 == 1);
    QVERIFY(m.valid() ? m.velocityFactor > 0 && m.velocityFactor <= 1 : !measureProblemText(m).isEmpty());
}

QTEST_GUILESS_MAIN(TestCableMeasure)
#include "tst_cablemeasure.moc"
