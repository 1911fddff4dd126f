// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"
#include "physics/sweep.h"
#include "rf/power.h"
#include "testsupport/testcables.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>

// The feed line in pieces: one cable is the single line to the bit; pieces of one impedance
// against a long-hand computation and against one cable of their length; pieces of
// different impedance as a range over the load's phase; the exact chain against the product
// of the pieces' two-port matrices; a quarter-wave transformer; energy kept.
class TestLineChain : public QObject
{
    Q_OBJECT

private slots:
    void onePieceIsTheSingleLine_data();
    void onePieceIsTheSingleLine();
    void piecesOfOneImpedance();
    void threeLikeOneOfTheirLength();
    void rangeOverThePhase();
    void exactChainIsTheProductOfTwoPorts();
    void quarterWaveTransformer();
    void energyIsKept();
    void everyPieceCounts_data();
    void everyPieceCounts();
    void phaseMattersWithOneImpedance_data();
    void phaseMattersWithOneImpedance();
    void ratingDeratedInThePiece_data();
    void ratingDeratedInThePiece();
};

// A cable of known figures: its loss model, its nominal impedance and velocity factor.
static Cable cableOf(double k1, double k2, double k3, double impedance, double vf)
{
    return cableOf(QStringLiteral("/cables/x.cbl"), QStringLiteral("X"), k1, k2, k3, impedance, vf);
}

static bool same(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : a == b;
}

// A station's line: `pieces` behind `connectors` dB, an SWR at one end.
static LineInput stationOf(const LinePieces &pieces, double frequency, double power, double swr = 1,
                           LineEnd at = LineEnd::Antenna, double connectors = 0)
{
    LineInput in = piecesLine(pieces, frequency, power, connectors);
    in.swr = swr;
    in.at = at;
    return in;
}

// The same line with an impedance known at one end.
static LineInput chainOf(const LinePieces &pieces, double frequency, double power, const ComplexImpedance &z,
                         LineEnd at = LineEnd::Antenna)
{
    LineInput in = stationOf(pieces, frequency, power);
    in.impedance = z;
    in.at = at;
    return in;
}

void TestLineChain::onePieceIsTheSingleLine_data()
{
    QTest::addColumn<double>("swr");
    QTest::addColumn<bool>("atTransmitter");
    QTest::addColumn<double>("extraLoss");
    QTest::newRow("matched") << 1.0 << false << 0.0;
    QTest::newRow("SWR 3 at the antenna, connectors") << 3.0 << false << 0.3;
    QTest::newRow("SWR 2 at the transmitter, connectors") << 2.0 << true << 1.0;
    QTest::newRow("impossible at the transmitter") << 40.0 << true << 0.5;
}

// Every view of a line of one cable gives the single line's figures to the bit: the feed
// line's formula, the lossy line's ends, its voltage and its way on the Smith chart, and every
// point of a sweep.
void TestLineChain::onePieceIsTheSingleLine()
{
    QFETCH(double, swr);
    QFETCH(bool, atTransmitter);
    QFETCH(double, extraLoss);
    const Cable cable = rg58Cable();
    const LineEnd swrAt = atTransmitter ? LineEnd::Transmitter : LineEnd::Antenna;
    const LinePieces pieces { LinePiece::cablePiece(cable, 30, true) };
    const LineInput in = stationOf(pieces, 14.2, 100, swr, swrAt, extraLoss);
    const FeedlineResult single = feedline(cable.attenuation(14.2, 30), extraLoss, swr, swrAt, 100);
    const FeedLineFigures f = carriedLineFigures(in);
    QVERIFY(!f.ranged);
    for (const auto &[a, b] : { std::pair { f.line.totalLoss, single.totalLoss }, { f.line.matchedLoss, single.matchedLoss },
                                { f.line.mismatchLoss, single.mismatchLoss }, { f.line.swrAntenna, single.swrAntenna },
                                { f.line.swrTransmitter, single.swrTransmitter }, { f.line.powerAntenna, single.powerAntenna },
                                { f.line.powerAntennaDbm, single.powerAntennaDbm } })
        QVERIFY2(same(a, b), qPrintable(QStringLiteral("%1 %2").arg(a, 0, 'g', 17).arg(b, 0, 'g', 17)));
    QCOMPARE(f.line.impossible, single.impossible);
    // What the window shows of the line is the single line's, to the bit, where the phase of the
    // load does not matter; where it does, the range holds the carried figure.
    const FeedLineAnalysis line = analyseFeedLine(in);
    const double intoCable = powerBehindLoss(100, extraLoss);
    if (!line.line.ranged) {
        const CableFigures &w = line.figures;
        for (const auto &[a, b] : { std::pair { w.line.totalLoss, single.totalLoss },
                                    { w.lostPercent, lostPercentOfLoss(single.totalLoss) },
                                    { w.deratedRating, powerRating(cable, 14.2) / single.swrAntenna },
                                    { w.peakVoltageEstimate, single.impossible ? undefinedFigure
                                                                               : peakVoltageEstimate(intoCable, 50, single.swrAntenna) },
                                    { w.electricalLength, electricalLength(14.2, 30, 0.66).degrees } })
            QVERIFY2(same(a, b), qPrintable(QStringLiteral("%1 %2").arg(a, 0, 'g', 17).arg(b, 0, 'g', 17)));
    } else if (!single.impossible) {
        QVERIFY(line.line.totalLoss.low <= single.totalLoss && single.totalLoss <= line.line.totalLoss.high);
    }
    QCOMPARE(line.pieces.size(), extraLoss > 0 ? 2 : 1);
    if (single.impossible)
        return;
    // Where the watts go adds up to the transmitter's power.
    double lost = 0;
    for (const PieceFigures &p : f.pieces)
        lost += p.lost;
    QVERIFY(std::fabs(lost + single.powerAntenna - 100) < 1e-9);

    // The line at one frequency: the lossy line itself behind the connectors, to the bit.
    for (LineEnd at : { LineEnd::Antenna, LineEnd::Transmitter }) {
        const LineAtAnalysis a = analyseLineAt(chainOf(pieces, 14.2, 100, { 30, -40 }, at) /* no connectors */);
        LineInput withConnectors = chainOf(pieces, 14.2, 100, { 30, -40 }, at);
        withConnectors.pieces = stationLine(pieces, extraLoss);
        const LineAtAnalysis c = analyseLineAt(withConnectors);
        SectionInput one;
        one.frequency = 14.2;
        one.length = 30;
        one.power = intoCable;
        one.velocityFactor = 0.66;
        one.impedance = { 30, -40 };
        one.at = at;
        const LineImpedanceResult l = lineImpedance(cable, one);
        QCOMPARE(c.whole().input, l.input);
        QCOMPARE(c.whole().load, l.load);
        QVERIFY(same(c.whole().totalLoss, l.totalLoss) && same(c.whole().swrInput, l.swrInput)
                && same(c.whole().powerLoad, l.powerLoad));
        QCOMPARE(a.whole().input, c.whole().input);
        const LineVoltage v = lineVoltage(one, l);
        QVERIFY(v.valid() && c.voltage.valid());
        for (const auto &[x, y] : { std::pair { c.voltage.maxVoltage, v.maxVoltage }, { c.voltage.inputVoltage, v.inputVoltage },
                                    { c.voltage.loadCurrent, v.loadCurrent }, { c.voltage.maxCurrentFromAntenna, v.maxCurrentFromAntenna } })
            QVERIFY(same(x, y));
        QCOMPARE(c.voltage.profile.size(), v.profile.size());
        QCOMPARE(c.path.points, linePath(one, l).points);
        QCOMPARE(c.voltageCheck.percent, checkVoltage(cable, v.maxVoltage).percent);
        QCOMPARE(c.spreadShown, at == LineEnd::Transmitter);
        if (c.spreadShown)
            QCOMPARE(c.spread.lower, loadSpread(cable, one).lower);
    }

    // A sweep: every point the single line's.
    const QList<SweepPoint> points { { 7.0, { 30, -40 }, 1 }, { 14.2, { 80, 25 }, 2 }, { 21.3, { 45, 10 }, 3 } };
    for (LineEnd at : { LineEnd::Antenna, LineEnd::Transmitter }) {
        LineInput sweep = stationOf(pieces, 0, 0, 1, at, extraLoss);
        const SweepResult s = analyseSweep(sweep, points);
        QCOMPARE(s.rows.size(), points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            SectionInput one;
            one.frequency = points.at(i).frequency;
            one.length = 30;
            one.velocityFactor = 0.66;
            one.impedance = points.at(i).impedance;
            one.at = at;
            const LineImpedanceResult l = lineImpedance(cable, one);
            QVERIFY(l.passive());
            QCOMPARE(s.rows.at(i).antenna, l.load);
            QCOMPARE(s.rows.at(i).transmitter, l.input);
            QVERIFY(same(s.rows.at(i).totalLoss, l.totalLoss) && same(s.rows.at(i).swrAntenna, l.swrLoad));
        }
    }
}

// RG-58, a 0.2 dB switch and 30 m of a lower-loss 50 ohm cable, SWR 2.5 at the antenna: each
// piece's loss from the formula with the SWR at its antenna end, the reflection falling by
// twice each piece's matched loss towards the transmitter.
void TestLineChain::piecesOfOneImpedance()
{
    const Cable jumper = rg58Cable();
    const Cable run = cableOf(0.0002, 0.00004, 0.0045, 50, 0.85);
    const LinePieces pieces { LinePiece::cablePiece(jumper, 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                              LinePiece::cablePiece(run, 30, true) };
    const FeedLineFigures f = carriedLineFigures(stationOf(pieces, 14.2, 100, 2.5));
    QVERIFY(!f.ranged && f.line.valid());
    // By hand, from the antenna.
    const double ml[3] = { jumper.attenuation(14.2, 2), 0.2, run.attenuation(14.2, 30) };
    double rho = 1.5 / 3.5, total = 0, power = 100;
    double loss[3];
    for (int i = 2; i >= 0; --i) {
        const double a = std::pow(10.0, ml[i] / 10);
        loss[i] = 10 * std::log10((a * a - rho * rho) / (a * (1 - rho * rho)));
        total += loss[i];
        rho /= a;
    }
    QVERIFY(std::fabs(f.line.totalLoss - total) < 1e-12);
    QVERIFY(std::fabs(f.line.swrTransmitter - (1 + rho) / (1 - rho)) < 1e-12);
    QCOMPARE(f.line.swrAntenna, 2.5);
    QCOMPARE(f.pieces.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(std::fabs(f.pieces.at(i).loss - loss[i]) < 1e-12);
        QVERIFY(std::fabs(f.pieces.at(i).powerIn - power) < 1e-9);
        power /= std::pow(10.0, loss[i] / 10);
    }
    QVERIFY(std::fabs(f.line.powerAntenna - power) < 1e-9);
    QCOMPARE(f.pieces.at(2).swrAntennaSide, 2.5);
    QVERIFY(std::fabs(f.pieces.at(0).swrTransmitterSide - f.line.swrTransmitter) < 1e-12);

    // The window's figures: the whole line's; the thin jumper, rated for less than the
    // power, is the piece that is over (the connectors go first, 0.3 dB).
    Cable thin = jumper;
    thin.powerRating = { { 10, 50 }, { 100, 20 } };
    const LineInput station = stationOf({ LinePiece::cablePiece(thin, 2), LinePiece::part(QStringLiteral("switch"), 0.2),
                                          LinePiece::cablePiece(run, 30, true) },
                                        14.2, 100, 2.5, LineEnd::Antenna, 0.3);
    const FeedLineAnalysis w = analyseFeedLine(station);
    QCOMPARE(w.pieces.size(), 4);
    QVERIFY(w.pieces.first().connectors);
    QCOMPARE(w.overPiece, 1);
    QVERIFY(w.figures.overRating);
    const double carried = carriedLineFigures(station).line.totalLoss;
    if (w.line.ranged)
        QVERIFY(w.line.totalLoss.low <= carried && carried <= w.line.totalLoss.high);
    else
        QVERIFY(std::fabs(w.figures.line.totalLoss - carried) < 1e-12);
    QVERIFY(carried > total);
}

// Three pieces of one cable are that cable: 10 + 5 + 15 m of RG-58 as 30 m, to 1e-12.
void TestLineChain::threeLikeOneOfTheirLength()
{
    const Cable c = rg58Cable();
    const LinePieces three { LinePiece::cablePiece(c, 10), LinePiece::cablePiece(c, 5, true), LinePiece::cablePiece(c, 15) };
    const LinePieces one { LinePiece::cablePiece(c, 30, true) };
    QVERIFY(std::fabs(carriedLineFigures(stationOf(three, 7.1, 100, 3)).line.totalLoss
                      - carriedLineFigures(stationOf(one, 7.1, 100, 3)).line.totalLoss)
            < 1e-12);
    const FeedLineFigures threeRanged = feedLineFigures(stationOf(three, 7.1, 100, 3));
    const FeedLineFigures oneRanged = feedLineFigures(stationOf(one, 7.1, 100, 3));
    QCOMPARE(threeRanged.ranged, oneRanged.ranged);
    QVERIFY(std::fabs(threeRanged.totalLoss.high - oneRanged.totalLoss.high) < 1e-9);
    const ChainResult a = lineChain(chainOf(three, 7.1, 100, { 20, 75 }));
    const ChainResult b = lineChain(chainOf(one, 7.1, 100, { 20, 75 }));
    QVERIFY(std::abs(a.whole.input - b.whole.input) < 1e-12 * std::abs(b.whole.input));
    QVERIFY(std::fabs(a.whole.totalLoss - b.whole.totalLoss) < 1e-12);
    QCOMPARE(a.junctions.size(), 4);
    QVERIFY(std::fabs(a.junctions.at(1).fromAntenna - 20) < 1e-12);
    QVERIFY(std::fabs(a.whole.powerLoad - b.whole.powerLoad) < 1e-9);
}

// A 75 ohm section in a 50 ohm line: the loss depends on the phase of the load. The range
// holds what a sweep of the phase in steps of a tenth of a degree finds, to 0.001 dB.
void TestLineChain::rangeOverThePhase()
{
    const Cable fifty = rg58Cable();
    const Cable seventyFive = cableOf(0.0005, 0.00005, 0.011, 75, 0.82);
    const LinePieces pieces { LinePiece::cablePiece(fifty, 10, true), LinePiece::cablePiece(seventyFive, 7),
                              LinePiece::cablePiece(fifty, 3) };
    QVERIFY(mixedImpedance(pieces));
    for (LineEnd at : { LineEnd::Antenna, LineEnd::Transmitter }) {
        const FeedLineFigures f = feedLineFigures(stationOf(pieces, 14.2, 100, 3, at));
        QVERIFY(f.ranged && f.totalLoss.valid() && f.swrOtherEnd.valid());
        QVERIFY(std::isnan(f.line.totalLoss));
        double low = 1e9, high = -1e9, swrLow = 1e9, swrHigh = -1e9;
        for (int k = 0; k < 3600; ++k) {
            const ChainResult r = lineChain(chainOf(pieces, 14.2, 100, impedanceOfReflection(0.5, 2 * M_PI * k / 3600, 50), at));
            if (!r.whole.passive())
                continue;
            low = std::min(low, r.whole.totalLoss);
            high = std::max(high, r.whole.totalLoss);
            const double swr = at == LineEnd::Antenna ? r.junctions.first().swr : r.junctions.last().swr;
            swrLow = std::min(swrLow, swr);
            swrHigh = std::max(swrHigh, swr);
        }
        QVERIFY2(std::fabs(f.totalLoss.low - low) < 0.001 && std::fabs(f.totalLoss.high - high) < 0.001,
                 qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(f.totalLoss.low).arg(f.totalLoss.high).arg(low).arg(high)));
        QVERIFY(f.totalLoss.high - f.totalLoss.low > 0.05); // the phase matters here
        QVERIFY(std::fabs(f.swrOtherEnd.low - swrLow) < 0.001 && std::fabs(f.swrOtherEnd.high - swrHigh) < 0.001);
        QVERIFY(std::fabs(f.powerAntenna.low - 100 / std::pow(10.0, high / 10)) < 0.01);
    }
}

// The exact chain against the product of the pieces' ABCD matrices, computed here from the
// line's R, L, G and C: cosh, Zo*sinh, sinh/Zo, cosh for a cable; the attenuator's for a part.
void TestLineChain::exactChainIsTheProductOfTwoPorts()
{
    const Cable a = rg58Cable();
    const Cable b = cableOf(0.0005, 0.00005, 0.011, 75, 0.82);
    const LinePieces pieces { LinePiece::cablePiece(a, 4), LinePiece::part(QStringLiteral("arrester"), 0.3),
                              LinePiece::cablePiece(b, 6.5, true), LinePiece::cablePiece(a, 12) };
    const double mhz = 21.2;
    using C = std::complex<double>;
    struct M { C a, b, c, d; };
    const auto times = [](const M &x, const M &y) {
        return M { x.a * y.a + x.b * y.c, x.a * y.b + x.b * y.d, x.c * y.a + x.d * y.c, x.c * y.b + x.d * y.d };
    };
    M product { 1.0, 0.0, 0.0, 1.0 };
    const double np = std::log(10.0) / 20, light = 299792458.0, omega = 2 * M_PI * mhz * 1e6;
    for (const LinePiece &p : pieces) {
        M m;
        if (p.isCable()) {
            const Cable &c = p.cable;
            const double total = c.k1 + c.k2 * mhz + c.k3 * std::sqrt(mhz);
            const double g = std::min(std::max(0.0, c.k2 * mhz), total), r = total - g, r0 = c.nominalImpedance();
            const C series(2 * r0 * r * np, omega * r0 / (light * c.velocityFactor));
            const C shunt(2 * g * np / r0, omega / (r0 * light * c.velocityFactor));
            // The line keeps the model's loss: gamma = A(f)*ln10/20 + j*w/(c*VF).
            const C zo = std::sqrt(series / shunt), gl = C(total * np, omega / (light * c.velocityFactor)) * p.length;
            m = { std::cosh(gl), zo * std::sinh(gl), std::sinh(gl) / zo, std::cosh(gl) };
        } else {
            const double k = std::pow(10.0, -p.loss / 20), r0 = 50;
            m = { (1 + k * k) / (2 * k), r0 * (1 - k * k) / (2 * k), (1 - k * k) / (2 * k * r0), (1 + k * k) / (2 * k) };
        }
        product = times(product, m);
    }
    const C load(80, -35);
    const C input = (product.a * load + product.b) / (product.c * load + product.d);
    LineInput chain = chainOf(pieces, mhz, 100, load);
    const ChainResult r = lineChain(chain);
    QVERIFY(r.valid() && r.whole.passive());
    QVERIFY2(std::abs(r.whole.input - input) < 1e-9 * std::abs(input),
             qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(r.whole.input.real()).arg(r.whole.input.imag()).arg(input.real()).arg(input.imag())));
    // The power through: V and I at the input, through the product to the load.
    const C vin = std::sqrt(100 / input.real()) * std::abs(input), iin = vin / input;
    const C det = product.a * product.d - product.b * product.c;
    const C vl = (product.d * vin - product.b * iin) / det, il = (-product.c * vin + product.a * iin) / det;
    QVERIFY(std::fabs((vl * std::conj(il)).real() - r.whole.powerLoad) < 1e-9 * r.whole.powerLoad);
    QVERIFY(std::fabs(std::abs(vl) - r.junctions.last().voltage) < 1e-9 * std::abs(vl));
    // And back: the reading of that input gives the load.
    chain.at = LineEnd::Transmitter;
    chain.impedance = input;
    QVERIFY(std::abs(lineChain(chain).whole.load - load) < 1e-9 * std::abs(load));
}

// A 75 ohm quarter wave between 50 ohm and 112.5 ohm: 75^2/112.5 = 50, a match.
void TestLineChain::quarterWaveTransformer()
{
    const Cable seventyFive = cableOf(0, 0, 1e-7, 75, 0.66);
    const Cable fifty = cableOf(0, 0, 1e-7, 50, 0.66);
    const double mhz = 14.2, quarter = 299792458.0 * 0.66 / (mhz * 1e6) / 4;
    const ChainResult r = lineChain(chainOf({ LinePiece::cablePiece(fifty, 10, true), LinePiece::cablePiece(seventyFive, quarter) },
                                            mhz, 100, 112.5));
    QVERIFY(std::abs(r.junctions.at(1).impedance - 50.0) < 1e-3);
    QVERIFY(r.whole.swrInput < 1.0001);
    QVERIFY(std::fabs(r.junctions.last().swr - 1.5) < 1e-9); // 112.5 against the 75 ohm section
}

// Whatever the chain and the load: the pieces' losses and the power at the antenna make the
// power put in, carried or exact.
void TestLineChain::energyIsKept()
{
    QRandomGenerator random(1296);
    const QList<Cable> cables { rg58Cable(), cableOf(0.0005, 0.00005, 0.011, 75, 0.82), cableOf(0, 0.00001, 0.0009, 450, 0.91) };
    for (int round = 0; round < 200; ++round) {
        LinePieces pieces;
        const int n = 1 + random.bounded(6);
        for (int i = 0; i < n; ++i) {
            if (random.bounded(3) == 0)
                pieces << LinePiece::part(QStringLiteral("p"), random.bounded(2.0));
            else
                pieces << LinePiece::cablePiece(cables.at(random.bounded(cables.size())), 0.1 + random.bounded(60.0));
        }
        if (mainRunIndex(pieces) < 0)
            pieces << LinePiece::cablePiece(cables.first(), 10);
        const double frequency = 1.8 + random.bounded(400.0), power = 1 + random.bounded(1500.0);
        const LineInput chain = chainOf(pieces, frequency, power, { 0.5 + random.bounded(2000.0), random.bounded(4000.0) - 2000 });
        const ChainResult r = lineChain(chain);
        QVERIFY(r.valid() && r.whole.passive());
        double sum = r.whole.powerLoad;
        for (const ChainPiece &p : r.pieces)
            sum += p.lost;
        QVERIFY2(std::fabs(sum - chain.power) <= 1e-9 * chain.power, qPrintable(QString::number(round)));
        QVERIFY(r.whole.totalLoss >= -1e-12);
        if (!mixedImpedance(pieces)) {
            const FeedLineFigures f = carriedLineFigures(stationOf(pieces, frequency, power, 1 + random.bounded(20.0)));
            double carried = f.line.powerAntenna;
            for (const PieceFigures &p : f.pieces)
                carried += p.lost;
            QVERIFY(std::fabs(carried - power) <= 1e-9 * power);
        }
    }
}

// Every piece counts wherever it stands; only the connectors field is the connectors. The
// window's figures of the whole line are the pieces' together: the matched loss holds every
// part, the pieces' losses and the power at the antenna make the transmitter's power, and the
// total is the line's matched loss with the SWR carried through it (a 1 dB switch before the
// only cable was left out); where the phase of the load matters, its range holds that total.
void TestLineChain::everyPieceCounts_data()
{
    QTest::addColumn<QString>("line"); // p: a part of 1 dB, c: the cable, the main run
    QTest::addColumn<double>("connectors");
    QTest::addColumn<double>("swr");
    QTest::addColumn<bool>("atTransmitter");
    for (const char *line : { "pc", "cp", "ppc", "pcp", "c" }) {
        for (double connectors : { 0.0, 0.5 }) {
            QTest::addRow("%s, connectors %g, matched", line, connectors) << QString::fromLatin1(line) << connectors << 1.0 << false;
            QTest::addRow("%s, connectors %g, SWR 3 at the antenna", line, connectors) << QString::fromLatin1(line) << connectors << 3.0 << false;
            QTest::addRow("%s, connectors %g, SWR 2 at the transmitter", line, connectors) << QString::fromLatin1(line) << connectors << 2.0 << true;
        }
    }
    // An SWR this high at the transmitter is impossible through 1 dB and the cable as carried.
    QTest::newRow("pc, SWR 3 at the transmitter") << QStringLiteral("pc") << 0.0 << 3.0 << true;
}

void TestLineChain::everyPieceCounts()
{
    QFETCH(QString, line);
    QFETCH(double, connectors);
    QFETCH(double, swr);
    QFETCH(bool, atTransmitter);
    const Cable cable = rg58Cable();
    LinePieces pieces;
    for (QChar c : line)
        pieces << (c == QLatin1Char('p') ? LinePiece::part(QStringLiteral("switch"), 1) : LinePiece::cablePiece(cable, 10, true));
    const LineEnd at = atTransmitter ? LineEnd::Transmitter : LineEnd::Antenna;
    const FeedLineAnalysis w = analyseFeedLine(stationOf(pieces, 14, 100, swr, at, connectors));
    const double matched = cable.attenuation(14, 10) + line.count(QLatin1Char('p')) + connectors;
    const FeedlineResult whole = feedline(matched - connectors, connectors, swr, at, 100);
    QVERIFY(std::fabs(w.figures.line.matchedLoss - matched) < 1e-12);
    if (w.line.ranged) {
        const FigureRange &t = w.line.totalLoss;
        QVERIFY(t.valid());
        if (whole.impossible)
            QVERIFY(t.unbounded); // only an arc of phases is passive
        else
            QVERIFY2(t.low <= whole.totalLoss + 1e-9 && whole.totalLoss <= t.high + 1e-9,
                     qPrintable(QStringLiteral("%1..%2 against %3 dB").arg(t.low).arg(t.high).arg(whole.totalLoss)));
        return;
    }
    QCOMPARE(w.figures.line.impossible, whole.impossible);
    if (whole.impossible) {
        QVERIFY(std::isnan(w.figures.line.totalLoss) && std::isnan(w.figures.line.powerAntenna));
        return;
    }
    QVERIFY2(std::fabs(w.figures.line.totalLoss - whole.totalLoss) < 1e-9,
             qPrintable(QStringLiteral("%1 against %2 dB").arg(w.figures.line.totalLoss).arg(whole.totalLoss)));
    double lost = 0;
    for (const PieceFigures &p : w.line.pieces)
        lost += p.lost;
    QVERIFY(std::fabs(lost + w.figures.line.powerAntenna - 100) < 1e-9);
    QVERIFY(std::fabs(w.figures.lostPercent + w.figures.line.powerAntenna - 100) < 1e-9);
}

static Cable shipped(const char *file)
{
    Cable c;
    c.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/") + QLatin1String(file));
    return c;
}

// One nominal impedance and an SWR alone: with the cables' complex Zo the loss depends on the
// load's phase. Beyond 0.05 dB of spread the range stands for the carried figure, and holds
// what a sweep of the phase through the exact chain finds; a reading is impossible only where
// no phase gives a passive antenna, and where only an arc does, the top has no bound.
void TestLineChain::phaseMattersWithOneImpedance_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("part");       // dB after the cable; 0: none
    QTest::addColumn<double>("connectors");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("swr");
    QTest::addColumn<bool>("atTransmitter");
    QTest::addColumn<bool>("ranged");
    QTest::addColumn<bool>("unbounded");
    QTest::newRow("RG-174, 20 m, 1.8 MHz, SWR 10: 1.44 to 5.64 dB") << "rg-174-u.cbl" << 20.0 << 0.0 << 0.0 << 1.8 << 10.0 << false << true << false;
    QTest::newRow("RG-58, 30 m, 14 MHz, SWR 1.2: the carried figure") << "rg-58-u.cbl" << 30.0 << 0.0 << 0.0 << 14.0 << 1.2 << false << false << false;
    QTest::newRow("RG-58, 30 m, 14 MHz, SWR 3 at the transmitter") << "rg-58-u.cbl" << 30.0 << 0.0 << 0.0 << 14.0 << 3.0 << true << true << false;
    // The carried figures call this impossible; a quarter of the phases give a passive antenna.
    QTest::newRow("RG-174, 2.85 m, a part, SWR 17.4 at the transmitter") << "rg-174-u.cbl" << 2.852 << 0.1 << 0.3 << 6.0111 << 17.359
                                                                          << true << true << true;
}

void TestLineChain::phaseMattersWithOneImpedance()
{
    QFETCH(QString, file);
    QFETCH(double, length);
    QFETCH(double, part);
    QFETCH(double, connectors);
    QFETCH(double, frequency);
    QFETCH(double, swr);
    QFETCH(bool, atTransmitter);
    QFETCH(bool, ranged);
    QFETCH(bool, unbounded);
    const Cable cable = shipped(file.toLatin1().constData());
    LinePieces pieces { LinePiece::cablePiece(cable, length, true) };
    if (part > 0)
        pieces << LinePiece::part(QStringLiteral("p"), part);
    const LineEnd at = atTransmitter ? LineEnd::Transmitter : LineEnd::Antenna;
    const FeedLineAnalysis w = analyseFeedLine(stationOf(pieces, frequency, 100, swr, at, connectors));
    QCOMPARE(w.line.ranged, ranged);
    QCOMPARE(w.line.complexImpedance, ranged);
    if (!ranged) {
        QVERIFY(std::isfinite(w.figures.line.totalLoss));
        return;
    }
    const FigureRange &t = w.line.totalLoss;
    QVERIFY(std::isnan(w.figures.line.totalLoss) && !w.figures.line.impossible);
    QCOMPARE(t.unbounded, unbounded);
    QVERIFY(t.valid());
    // Every phase through the exact chain lies in the range; its finite ends are reached.
    double low = 1e9, high = -1e9;
    for (int k = 0; k < 3600; ++k) {
        LineInput chain = chainOf(LinePieces(), frequency, 100, impedanceOfReflection(reflectionOfSwr(swr), 2 * M_PI * k / 3600, 50), at);
        chain.pieces = w.pieces;
        const ChainResult r = lineChain(chain);
        if (!r.whole.passive())
            continue;
        low = std::min(low, r.whole.totalLoss);
        high = std::max(high, r.whole.totalLoss);
    }
    QVERIFY2(low >= t.low - 1e-9 && std::fabs(low - t.low) < 1e-3, qPrintable(QStringLiteral("%1 against %2").arg(low).arg(t.low)));
    QVERIFY(high <= t.high);
    if (unbounded)
        QVERIFY(std::isinf(t.high) && w.line.powerAntenna.low == 0);
    else
        QVERIFY2(std::fabs(high - t.high) < 1e-3, qPrintable(QStringLiteral("%1 against %2").arg(high).arg(t.high)));
    if (file == QLatin1String("rg-174-u.cbl") && !atTransmitter)
        QVERIFY2(std::fabs(t.low - 1.439) < 0.001 && std::fabs(t.high - 5.644) < 0.001,
                 qPrintable(QStringLiteral("%1..%2").arg(t.low).arg(t.high)));
}

// Each cable's power rating in the exact chain, derated by the SWR in it: the higher of its two
// ends, never the SWR the transmitter sees.
void TestLineChain::ratingDeratedInThePiece_data()
{
    QTest::addColumn<int>("pieces");
    QTest::addColumn<double>("swr");
    QTest::addColumn<double>("derated"); // W, the main run's; NaN: only the rule checked
    for (double swr : { 1.0, 2.0, 5.0 }) {
        QTest::addRow("one piece, SWR %g", swr) << 1 << swr << std::nan("");
        QTest::addRow("three pieces, SWR %g", swr) << 3 << swr << std::nan("");
    }
    // A load of SWR 2 at the antenna end of 30 m: the rating of 300 W halved, less a hair.
    QTest::newRow("one piece, SWR 2, the watts") << 1 << 2.0 << 150.0;
}

void TestLineChain::ratingDeratedInThePiece()
{
    QFETCH(int, pieces);
    QFETCH(double, swr);
    QFETCH(double, derated);
    Cable cable = rg58Cable();
    cable.powerRating = { { 14.2, 300 } };
    LinePieces line { LinePiece::cablePiece(cable, 30, true) };
    if (pieces == 3)
        line = { LinePiece::cablePiece(cable, 2), LinePiece::part(QStringLiteral("switch"), 0.3), LinePiece::cablePiece(cable, 30, true) };
    const ChainResult r = lineChain(chainOf(line, 14.2, 100, swr * 50.0));
    QVERIFY(r.valid());
    for (const ChainPiece &p : r.pieces) {
        if (std::isnan(p.rating))
            continue;
        QCOMPARE(p.rating, 300.0);
        QCOMPARE(p.deratingSwr, std::max(p.line.swrLoad, p.line.swrInput));
        QCOMPARE(p.deratedRating, 300.0 / p.deratingSwr);
    }
    if (!std::isnan(derated))
        QVERIFY2(std::fabs(r.pieces.last().deratedRating - derated) < 0.5, qPrintable(QString::number(r.pieces.last().deratedRating)));
}

QTEST_GUILESS_MAIN(TestLineChain)
#include "tst_linechain.moc"
