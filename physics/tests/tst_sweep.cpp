// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepfile/sweepfile.h"
#include "physics/sweep.h"
#include "physics/lineimpedance.h"
#include "reports/linetext.h"
#include "testsupport/testcables.h"

#include <QTest>

#include <cmath>

// A sweep through the line: each point as an independent implementation of the line model
// computes it, the way there and back, points no passive antenna gives, and what the
// summary reads off the antenna.
// The line of one cable for a sweep: `length` m, its velocity factor `vf` (NaN: the cable's),
// the sweep taken at `at`.
static LineInput sweepLine(const Cable &cable, double length, double vf, LineEnd at = LineEnd::Transmitter)
{
    LineInput in = cableLine(cable, length, 0, 0);
    in.mainVelocityFactor = vf;
    in.at = at;
    return in;
}

// The same for a line in pieces.
static LineInput sweepLine(const LinePieces &pieces, double vf, LineEnd at = LineEnd::Transmitter)
{
    LineInput in;
    in.pieces = pieces;
    in.mainVelocityFactor = vf;
    in.at = at;
    return in;
}

class TestSweep : public QObject
{
    Q_OBJECT

private slots:
    void antennaFromTheShack_data();
    void antennaFromTheShack();
    void thereAndBack();
    void pointsWithoutFigures();
    void summary_data();
    void summary();
    void wholeSweepRefused();
    void lineHidesTheAntenna_data();
    void lineHidesTheAntenna();
    void throughPieces();
    void tunedSpan_data();
    void tunedSpan();
    void nearestRow_data();
    void nearestRow();
};

// The antenna behind a reading at the transmitter, computed here from the formulas
// themselves: RLGC from the split loss, Zo, and the inverse with tanh(gamma l) taken
// directly.
static std::complex<double> antennaOf(const Cable &c, double mhz, double length, std::complex<double> zin)
{
    const double f = mhz * 1e6;
    const double omega = 2 * M_PI * f;
    const double a = c.k1 + c.k2 * mhz + c.k3 * std::sqrt(mhz);
    const double aG = std::min(std::max(0.0, c.k2 * mhz), a);
    const double aR = a - aG;
    const double np = std::log(10.0) / 20;
    const double r0 = 50, vf = c.velocityFactor, light = 299792458.0;
    const std::complex<double> z(2 * r0 * aR * np, omega * r0 / (light * vf));
    const std::complex<double> y(2 * aG * np / r0, omega / (r0 * light * vf));
    const std::complex<double> zo = std::sqrt(z / y);
    const std::complex<double> gl = std::complex<double>(a * np, omega / (light * vf)) * length;
    const std::complex<double> t = std::tanh(gl);
    return zo * (zin - zo * t) / (zo - zin * t);
}

void TestSweep::antennaFromTheShack_data()
{
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    // An analyser in the shack on 40 m, 30 m of RG-58 to a dipole.
    QTest::newRow("6.9 MHz") << 6.9 << 31.7 << 38.2;
    QTest::newRow("7.05 MHz") << 7.05 << 58.4 << 9.1;
    QTest::newRow("7.1 MHz") << 7.1 << 66.0 << -4.4;
    QTest::newRow("7.3 MHz") << 7.3 << 80.2 << -52.5;
}

void TestSweep::antennaFromTheShack()
{
    QFETCH(double, mhz);
    QFETCH(double, r);
    QFETCH(double, x);
    const Cable cable = rg58Cable();
    const SweepResult result = analyseSweep(sweepLine(cable, 30, 0.66), { { mhz, { r, x }, 1 } });
    QVERIFY(result.valid());
    const SweepRow &row = result.rows.first();
    QVERIFY(row.hasFigures());
    const std::complex<double> expected = antennaOf(cable, mhz, 30, { r, x });
    QVERIFY2(std::abs(row.antenna - expected) <= 1e-9 * std::abs(expected),
             qPrintable(QStringLiteral("%1 %2").arg(row.antenna.real(), 0, 'g', 15).arg(row.antenna.imag(), 0, 'g', 15)));
    QCOMPARE(row.transmitter, std::complex<double>(r, x));
    // The figures of one frequency in the line window.
    SectionInput line;
    line.frequency = mhz;
    line.length = 30;
    line.velocityFactor = 0.66;
    line.impedance = { r, x };
    line.at = LineEnd::Transmitter;
    const LineImpedanceResult one = lineImpedance(cable, line);
    QCOMPARE(row.antenna, one.load);
    QCOMPARE(row.swrAntenna, one.swrLoad);
    QCOMPARE(row.swrTransmitter, one.swrInput);
    QCOMPARE(row.totalLoss, one.totalLoss);
    QCOMPARE(row.matchedLoss, cable.attenuation(mhz, 30));
}

// A sweep taken at the antenna, written out as the transmitter's reading, comes back.
void TestSweep::thereAndBack()
{
    QList<SweepPoint> antenna;
    for (int i = 0; i <= 200; ++i) {
        const double f = 6.5 + i * 0.006;
        const double detune = f / 7.1 - 7.1 / f;
        antenna.append({ f, { 62 + 40 * detune, 900 * detune }, i + 1 });
    }
    const SweepResult forward = analyseSweep(sweepLine(rg58Cable(), 30, 0.66, LineEnd::Antenna), antenna);
    const QByteArray text = touchstoneText(sweepEnd(forward.rows, LineEnd::Transmitter), 50, {});
    const SweepReadResult read = parseSweep(text, QStringLiteral("tx.s1p"));
    QVERIFY2(bool(read), qPrintable(read.error()));
    const SweepResult back = analyseSweep(sweepLine(rg58Cable(), 30, 0.66), read->points);
    QCOMPARE(back.rows.size(), antenna.size());
    for (int i = 0; i < antenna.size(); ++i) {
        QCOMPARE(back.rows.at(i).frequency, antenna.at(i).frequency);
        QVERIFY2(std::abs(back.rows.at(i).antenna - antenna.at(i).impedance) <= 1e-9 * std::abs(antenna.at(i).impedance),
                 qPrintable(QString::number(i)));
    }
}

// An |S11| above 1 (R below 0) is kept and marked; so is a reading that no passive antenna
// gives through this line, and a frequency where the model gives no loss.
void TestSweep::pointsWithoutFigures()
{
    Cable cable = rg58Cable();
    const SweepResult r = analyseSweep(sweepLine(cable, 300, 0.66),
                                       { { 7.1, { -20, 5 }, 1 }, { 7.2, { 0.5, 0 }, 2 }, { 7.3, { 50, 0 }, 3 } });
    QCOMPARE(r.rows.size(), 3);
    QVERIFY(r.rows.at(0).notPassive);
    QCOMPARE(r.rows.at(0).transmitter, std::complex<double>(-20, 5));
    QVERIFY(std::isnan(r.rows.at(0).antenna.real()) && std::isnan(r.rows.at(0).swrTransmitter));
    QVERIFY(r.rows.at(1).notPassive); // less than the line loses on its own
    QVERIFY(std::isnan(r.rows.at(1).totalLoss) && std::isnan(r.rows.at(1).antenna.real()));
    QVERIFY(r.rows.at(2).hasFigures());
    QCOMPARE(sweepEnd(r.rows, LineEnd::Antenna).size(), 1);

    cable.k1 = -1; // no loss anywhere
    const SweepResult none = analyseSweep(sweepLine(cable, 300, 0.66), { { 7.1, { 50, 0 }, 1 } });
    QVERIFY(none.valid());
    QCOMPARE(none.rows.first().problem, LineProblem::ModelNonPositive);
    QVERIFY(!none.rows.first().notPassive);
}

Q_DECLARE_METATYPE(QList<double>)

void TestSweep::summary_data()
{
    QTest::addColumn<QList<double>>("swr");   // at 7.0, 7.1, ... MHz
    QTest::addColumn<QList<double>>("x");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QList<double>>("resonances");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("a dipole") << QList<double> { 3, 2.5, 1.5, 1.1, 1.5, 3 } << QList<double> { -60, -40, -10, 5, 20, 50 } << 1.1
                              << QList<double> { 7.2 + 0.1 * 10.0 / 15 } << 7.1 + 0.1 * 0.5 / 1.0 << 7.4 + 0.1 * 0.5 / 1.5;
    QTest::newRow("never below 2") << QList<double> { 3, 2.5, 2, 2.5 } << QList<double> { 10, 20, 30, 40 } << 2.0 << QList<double> {}
                                   << qQNaN() << qQNaN();
    QTest::newRow("no crossing above") << QList<double> { 3, 1.5, 1.2, 1.3 } << QList<double> { -5, 0, 0, 5 } << 1.2
                                       << QList<double> { 7.1 } << qQNaN() << qQNaN(); // a side without a crossing: none
    QTest::newRow("X through 0 twice") << QList<double> { 5, 5, 5 } << QList<double> { 10, -10, 10 } << 5.0
                                       << QList<double> { 7.05, 7.15 } << qQNaN() << qQNaN();
}

void TestSweep::summary()
{
    QFETCH(QList<double>, swr);
    QFETCH(QList<double>, x);
    QFETCH(double, minimum);
    QFETCH(QList<double>, resonances);
    QFETCH(double, low);
    QFETCH(double, high);
    QList<SweepRow> rows;
    for (int i = 0; i < swr.size(); ++i) {
        SweepRow row;
        row.frequency = 7.0 + 0.1 * i;
        row.swrAntenna = swr.at(i);
        row.antenna = { 50, x.at(i) };
        rows << row;
    }
    const SweepSummary s = summarizeSweep(rows);
    QCOMPARE(s.minSwrAntenna, minimum);
    QCOMPARE(s.resonances.size(), resonances.size());
    for (int i = 0; i < resonances.size(); ++i)
        QVERIFY(std::fabs(s.resonances.at(i) - resonances.at(i)) < 1e-12);
    QCOMPARE(std::isnan(s.bandwidthLow), std::isnan(low));
    if (!std::isnan(low) && !std::isnan(high)) {
        QVERIFY(std::fabs(s.bandwidthLow - low) < 1e-12);
        QVERIFY(std::fabs(s.bandwidthHigh - high) < 1e-12);
    }
}

void TestSweep::wholeSweepRefused()
{
    Cable cable = rg58Cable();
    cable.velocityFactor = undefinedFigure;
    QCOMPARE(analyseSweep(sweepLine(cable, 30, undefinedFigure), { { 7.1, { 50, 0 }, 1 } }).problem, LineProblem::NoVelocityFactor);
    QCOMPARE(analyseSweep(sweepLine(cable, 30, 1.2), { { 7.1, { 50, 0 }, 1 } }).problem, LineProblem::VelocityFactorOutOfRange);
    cable.emptyFile = true;
    QCOMPARE(analyseSweep(sweepLine(cable, 30, 0.66), { { 7.1, { 50, 0 }, 1 } }).problem, LineProblem::EmptyFile);
}

// An antenna with its lowest SWR, 1.30, at 145 MHz, read in the shack through RG-58 by an
// analyser that reads 1e-3 (-60 dB) beside the truth. Through 10 m (2.2 dB) the antenna shows;
// through 100 m (22 dB) the error is the whole answer: every point is uncertain (none is called
// active for it), the summary says nothing, and the note says why. Across a wide sweep the
// line hides the antenna from where the uncertainty reaches 0.2.
void TestSweep::lineHidesTheAntenna_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("hidden"); // points the line hides: 0, some (-1), all (the count)
    QTest::newRow("10 m") << 10.0 << 140.0 << 150.0 << 0;
    QTest::newRow("100 m") << 100.0 << 140.0 << 150.0 << 101;
    QTest::newRow("50 m, 100 to 300 MHz") << 50.0 << 100.0 << 300.0 << -1;
}

void TestSweep::lineHidesTheAntenna()
{
    QFETCH(double, length);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, hidden);
    const Cable cable = rg58Cable();
    QList<SweepPoint> shack;
    for (int i = 0; i <= 100; ++i) {
        const double f = low + (high - low) * i / 100;
        SectionInput line;
        line.frequency = f;
        line.length = length;
        line.velocityFactor = 0.66;
        line.impedance = { 65, 300 * (f / 145 - 145 / f) };
        const std::complex<double> read = lineImpedance(cable, line).input;
        const std::complex<double> gamma = (read - 50.0) / (read + 50.0) + std::polar(1e-3, 0.7 * i);
        shack.append({ f, 50.0 * (1.0 + gamma) / (1.0 - gamma), i + 1 });
    }
    const SweepResult r = analyseSweep(sweepLine(cable, length, 0.66), shack);
    int uncertain = 0;
    for (const SweepRow &row : r.rows) {
        QVERIFY(!row.notPassive);
        QCOMPARE(row.uncertain, row.antennaUncertainty > 0.2);
        QCOMPARE(row.antennaUncertainty, 0.01 * std::pow(10.0, cable.attenuation(row.frequency, length) / 10));
        uncertain += row.uncertain ? 1 : 0;
        QVERIFY(std::isfinite(row.swrTransmitter)); // the reading's own SWR, always
    }
    if (hidden == 0) {
        QCOMPARE(uncertain, 0);
        QVERIFY(std::isnan(r.hiddenAbove) && hiddenAntennaNote(r, -40).isEmpty());
        QVERIFY(std::fabs(r.summary.minSwrAntenna - 1.3) < 0.01 && std::fabs(r.summary.minSwrFrequency - 145) < 0.2);
    } else if (hidden > 0) {
        QCOMPARE(uncertain, hidden);
        QVERIFY(std::isnan(r.summary.minSwrAntenna) && r.summary.resonances.isEmpty() && !r.summary.hasBandwidth());
        QCOMPARE(r.hiddenAbove, low);
        QCOMPARE(hiddenAntennaNote(r, -40), QStringLiteral("Die Leitung verdeckt die Antenne bei allen Frequenzen der Messung "
                                                           "(Messfehler \u221240 dB)."));
    } else {
        QVERIFY(uncertain > 0 && uncertain < r.rows.size());
        QVERIFY(std::fabs(0.01 * std::pow(10.0, cable.attenuation(r.hiddenAbove, length) / 10) - 0.2) < 1e-9);
        QVERIFY(r.rows.first().hasFigures() && !r.rows.last().hasFigures());
        QCOMPARE(hiddenAntennaNote(r, -40), QStringLiteral("Oberhalb %1 MHz verdeckt die Leitung die Antenne (Messfehler \u221240 dB).")
                                                    .arg(QString::number(r.hiddenAbove, 'g', 3)));
    }
}

// Through a line in pieces: one piece is the single line to the bit; three pieces of the same
// cable are one of their length; a part between them shows as its loss.
void TestSweep::throughPieces()
{
    const Cable cable = rg58Cable();
    QList<SweepPoint> points;
    for (double f = 1.8; f < 30; f *= 1.31)
        points.append({ f, ComplexImpedance(20 + f, 3 * f - 40) });
    for (LineEnd at : { LineEnd::Transmitter, LineEnd::Antenna }) {
        // The line of one cable, point by point as the line window computes each.
        SweepResult single;
        for (const SweepPoint &p : points) {
            SectionInput line;
            line.frequency = p.frequency;
            line.length = 30;
            line.velocityFactor = 0.66;
            line.impedance = p.impedance;
            line.at = at;
            const LineImpedanceResult l = lineImpedance(cable, line);
            SweepRow row;
            row.antenna = l.load;
            row.transmitter = l.input;
            row.totalLoss = l.totalLoss;
            row.uncertain = false;
            single.rows << row;
        }
        const SweepResult one = analyseSweep(sweepLine(LinePieces { LinePiece::cablePiece(cable, 30, true) }, 0.66, at), points);
        const SweepResult three = analyseSweep(sweepLine(LinePieces { LinePiece::cablePiece(cable, 10), LinePiece::cablePiece(cable, 15, true),
                                                                      LinePiece::cablePiece(cable, 5) },
                                                         0.66, at),
                                               points);
        QCOMPARE(one.rows.size(), single.rows.size());
        for (qsizetype i = 0; i < single.rows.size(); ++i) {
            const SweepRow &a = single.rows.at(i), &b = one.rows.at(i), &c = three.rows.at(i);
            QCOMPARE(b.antenna, a.antenna);
            QCOMPARE(b.transmitter, a.transmitter);
            QCOMPARE(b.totalLoss, a.totalLoss);
            QCOMPARE(b.uncertain, a.uncertain);
            QVERIFY(std::abs(c.antenna - a.antenna) < 1e-9 * std::abs(a.antenna) + 1e-9);
            QVERIFY(std::abs(c.transmitter - a.transmitter) < 1e-9 * std::abs(a.transmitter) + 1e-9);
            QVERIFY(std::fabs(c.totalLoss - a.totalLoss) < 1e-9);
        }
    }
    // No velocity factor in a piece that is not the main run: named.
    Cable unknown = cable;
    unknown.velocityFactor = undefinedFigure;
    const SweepResult r = analyseSweep(sweepLine(LinePieces { LinePiece::cablePiece(cable, 30, true), LinePiece::cablePiece(unknown, 2) },
                                                 0.66),
                                       points);
    QCOMPARE(r.problem, LineProblem::NoVelocityFactor);
    QCOMPARE(r.problemPiece, 1);
}

// How far a tuner's setting carries: the run around its point whose SWR stays at most 2.
void TestSweep::tunedSpan_data()
{
    QTest::addColumn<QList<double>>("swr");
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    const double nan = qQNaN();
    QTest::newRow("a valley") << QList<double> { 3, 2.5, 1.9, 1.2, 1.0, 1.4, 2.0, 2.1 } << 4 << 2 << 6;
    QTest::newRow("to both ends") << QList<double> { 1.5, 1.0, 1.9 } << 1 << 0 << 2;
    QTest::newRow("a point without figures stops it") << QList<double> { 1.1, nan, 1.0, 1.2 } << 2 << 2 << 3;
    QTest::newRow("the point itself above") << QList<double> { 1.0, 2.5, 1.0 } << 1 << -1 << -1;
    QTest::newRow("no such point") << QList<double> { 1.0 } << 3 << -1 << -1;
}

void TestSweep::tunedSpan()
{
    QFETCH(QList<double>, swr);
    QFETCH(int, at);
    QFETCH(int, first);
    QFETCH(int, last);
    const RowSpan s = spanWithin(swr, at, 2);
    QCOMPARE(int(s.first), first);
    QCOMPARE(int(s.last), last);
}

void TestSweep::nearestRow_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("row");
    QTest::newRow("below the sweep") << 1.0 << 0;
    QTest::newRow("on a point") << 7.1 << 1;
    QTest::newRow("nearer the lower") << 7.14 << 1;
    QTest::newRow("nearer the upper") << 7.16 << 2;
    QTest::newRow("above the sweep") << 50.0 << 2;
    QTest::newRow("no frequency") << qQNaN() << -1;
}

void TestSweep::nearestRow()
{
    QFETCH(double, frequency);
    QFETCH(int, row);
    QList<SweepRow> rows(3);
    rows[0].frequency = 7.0;
    rows[1].frequency = 7.1;
    rows[2].frequency = 7.2;
    QCOMPARE(int(::nearestRow(rows, frequency)), row);
}

QTEST_GUILESS_MAIN(TestSweep)
#include "tst_sweep.moc"
