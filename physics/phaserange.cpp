// SPDX-License-Identifier: GPL-3.0-or-later
// The figures of a line whose load's phase decides them: the range over every phase, each
// load through the exact chain (every cable with its complex Zo).
#include "physics/feedlinefigures.h"

#include "physics/lineimpedance.h"
#include "rf/extremum.h"
#include "rf/impedance.h"
#include "rf/power.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// A piece of the exact chain at one frequency: what does not depend on the load.
struct Prepared
{
    bool cable = true;
    double r0 = 50;
    ComplexImpedance zo;
    std::complex<double> decay; // exp(-2*gamma*l) - 1
    ComplexImpedance t;         // tanh(gamma*l)
    double matchedLoss = 0;
};

// The chain's pieces at `frequency`, or the first piece that has no figures there.
struct PreparedChain
{
    QList<Prepared> pieces;
    qsizetype main = -1;
    LineProblem problem = LineProblem::None;
    qsizetype problemPiece = -1;
};

PreparedChain prepare(const LinePieces &pieces, double frequency, double mainVelocityFactor)
{
    PreparedChain chain;
    const QList<double> r0 = pieceImpedances(pieces);
    const qsizetype main = mainRunIndex(pieces);
    chain.main = main;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        Prepared p;
        p.r0 = r0.at(i);
        if (!piece.isCable()) {
            p.cable = false;
            p.zo = p.r0;
            p.matchedLoss = piece.loss;
            p.decay = decayMinusOne(std::complex<double>(piece.loss * nepersPerDecibel, 0));
        } else {
            const double vf = i == main && std::isfinite(mainVelocityFactor) ? mainVelocityFactor : piece.cable.velocityFactor;
            const double perMetre = piece.cable.attenuation(frequency, 1.0);
            LineProblem problem = LineProblem::None;
            if (piece.cable.emptyFile)
                problem = LineProblem::EmptyFile;
            else if (!(frequency > 0) || !std::isfinite(frequency))
                problem = LineProblem::NoFrequency;
            else if (std::isnan(vf))
                problem = LineProblem::NoVelocityFactor;
            else if (!validVelocityFactor(vf))
                problem = LineProblem::VelocityFactorOutOfRange;
            else if (!(perMetre > 0))
                problem = LineProblem::ModelNonPositive;
            else if (!std::isfinite(perMetre))
                problem = LineProblem::NotComputable; // a loss, but beyond the arithmetic
            if (problem != LineProblem::None) {
                chain.problem = problem;
                chain.problemPiece = i;
                return chain;
            }
            const LineConstants c = lineConstants(piece.cable, frequency, vf);
            p.zo = c.zo;
            p.matchedLoss = piece.cable.attenuation(frequency, piece.length);
            p.decay = decayMinusOne(c.gamma * piece.length);
        }
        p.t = tanhOf(p.decay);
        chain.pieces << p;
    }
    return chain;
}

// The total loss (dB) of the chain and the SWR at its other end for one impedance at an end,
// and the higher SWR at each piece's two ends against its nominal impedance (what derates a
// cable's rating); NaN where the load or an impedance on the way is no passive one.
struct Outcome
{
    double totalLoss = undefinedFigure;
    double otherSwr = undefinedFigure;
    QList<double> pieceSwr;
};

Outcome evaluate(const PreparedChain &chain, const ComplexImpedance &given, LineEnd at, double r0Transmitter,
                 double r0Antenna)
{
    const qsizetype n = chain.pieces.size();
    QList<ComplexImpedance> z(n + 1); // the junctions, from the transmitter
    if (at == LineEnd::Antenna) {
        z[n] = given;
        for (qsizetype i = n - 1; i >= 0; --i)
            z[i] = seenThroughLine(chain.pieces.at(i).zo, z.at(i + 1), chain.pieces.at(i).t);
    } else {
        z[0] = given;
        for (qsizetype i = 0; i < n; ++i) {
            z[i + 1] = loadBehindLine(chain.pieces.at(i).zo, z.at(i), chain.pieces.at(i).t);
            if (!(z.at(i + 1).real() >= 0) && !isOpenCircuit(z.at(i + 1)))
                return {};
        }
    }
    double total = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (!(z.at(i).real() > 0) || isOpenCircuit(z.at(i)))
            return {};
        const Prepared &p = chain.pieces.at(i);
        total += lossThroughLine(p.matchedLoss, p.zo, p.decay, z.at(i + 1), z.at(i));
    }
    if (!std::isfinite(total))
        return {};
    const ComplexImpedance other = at == LineEnd::Antenna ? z.first() : z.last();
    Outcome o { total, swrOfReflection(reflectionMagnitude(other, at == LineEnd::Antenna ? r0Transmitter : r0Antenna)), {} };
    o.pieceSwr.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const double r0 = chain.pieces.at(i).r0;
        o.pieceSwr << std::max(swrOfReflection(reflectionMagnitude(z.at(i), r0)),
                               swrOfReflection(reflectionMagnitude(z.at(i + 1), r0)));
    }
    return o;
}

// The least and the highest total loss and SWR at the other end over a full turn of the load's
// phase, and each piece's highest SWR. Through a linear line the power that arrives, over the
// power put in, is a ratio of two first-order trigonometric polynomials of the phase, and the
// reflection at any junction runs round a circle: each figure has one highest and one least
// value per turn. A sample every 3 degrees finds them; each is refined between its neighbours
// by a golden section.
struct PhaseRanges
{
    FigureRange totalLoss;
    FigureRange otherSwr;
    QList<FigureRange> pieceSwr;
};

PhaseRanges rangesOverPhase(const std::function<Outcome(double)> &outcome, qsizetype pieces)
{
    constexpr int steps = 120;
    QList<Outcome> samples(steps);
    int passive = 0;
    for (int k = 0; k < steps; ++k) {
        samples[k] = outcome(2 * pi * k / steps);
        passive += std::isfinite(samples.at(k).totalLoss) ? 1 : 0;
    }
    const auto refine = [&](const std::function<double(const Outcome &)> &figure, int sign) {
        int best = -1;
        for (int k = 0; k < steps; ++k) {
            const double v = figure(samples.at(k));
            if (std::isfinite(v) && (best < 0 || sign * v > sign * figure(samples.at(best))))
                best = k;
        }
        if (best < 0)
            return undefinedFigure;
        const auto g = [&](double x) {
            const Outcome o = outcome(x);
            const double v = std::isfinite(o.totalLoss) ? figure(o) : undefinedFigure;
            return std::isfinite(v) ? sign * v : -std::numeric_limits<double>::infinity();
        };
        const double x = goldenMaximum(g, 2 * pi * (best - 1) / steps, 2 * pi * (best + 1) / steps, 30);
        return sign * std::max(sign * figure(samples.at(best)), g(x));
    };
    const auto range = [&](const std::function<double(const Outcome &)> &figure) {
        return FigureRange { refine(figure, -1), refine(figure, 1) };
    };
    PhaseRanges r { range([](const Outcome &o) { return o.totalLoss; }), range([](const Outcome &o) { return o.otherSwr; }), {} };
    for (qsizetype i = 0; i < pieces; ++i)
        r.pieceSwr << range([i](const Outcome &o) { return o.pieceSwr.value(i, undefinedFigure); });
    // Only an arc passive: at its edge the antenna is a pure reactance, which takes no power.
    // Its top is no sample's, it is unbounded.
    if (passive > 0 && passive < steps) {
        for (FigureRange *top : { &r.totalLoss, &r.otherSwr }) {
            top->high = std::numeric_limits<double>::infinity();
            top->unbounded = true;
        }
        for (FigureRange &piece : r.pieceSwr) {
            piece.high = std::numeric_limits<double>::infinity();
            piece.unbounded = true;
        }
    }
    return r;
}

// Every cable piece has a velocity factor the exact chain can take.
bool velocityFactorsKnown(const LinePieces &pieces)
{
    for (const LinePiece &piece : pieces) {
        if (piece.isCable() && !validVelocityFactor(piece.cable.velocityFactor))
            return false;
    }
    return true;
}

// The figures that depend on the load's phase as ranges over every phase, each load through
// the exact chain; the carried ones NaN. Where no phase is passive, the reading is impossible.
void rangeOverPhase(FeedLineFigures &f, const PreparedChain &chain, const LineInput &in)
{
    const LinePieces &pieces = in.pieces;
    f.ranged = true;
    f.pieces.clear();
    f.line.mismatchLoss = f.line.totalLoss = f.line.powerAntenna = f.line.powerAntennaDbm = undefinedFigure;
    (in.at == LineEnd::Antenna ? f.line.swrTransmitter : f.line.swrAntenna) = undefinedFigure;
    f.line.impossible = false;
    const QList<double> r0 = pieceImpedances(pieces);
    const double r0Transmitter = firstCableImpedance(pieces);
    const double r0Antenna = r0.last();
    const double rho = reflectionOfSwr(in.swr);
    const LineEnd at = in.at;
    const double r0Given = at == LineEnd::Antenna ? r0Antenna : r0Transmitter;
    const auto outcome = [&](double phase) {
        return evaluate(chain, impedanceOfReflection(rho, phase, r0Given), at, r0Transmitter, r0Antenna);
    };
    const PhaseRanges ranges = rangesOverPhase(outcome, pieces.size());
    f.totalLoss = ranges.totalLoss;
    f.swrOtherEnd = ranges.otherSwr;
    f.pieceSwr = ranges.pieceSwr;
    if (f.totalLoss.valid()) {
        const double matched = f.line.matchedLoss;
        f.mismatchLoss = { f.totalLoss.low - matched, f.totalLoss.high - matched, f.totalLoss.unbounded };
        f.powerAntenna = { powerBehindLoss(in.power, f.totalLoss.high), powerBehindLoss(in.power, f.totalLoss.low) };
        if (in.power > 0) {
            const double given = dbm(in.power);
            f.powerAntennaDbm = { given - f.totalLoss.high, given - f.totalLoss.low, f.totalLoss.unbounded };
            // The share lost, from the power at the antenna: the range's ends swap.
            f.lostPercent = { 100 - f.powerAntenna.high / in.power * 100, 100 - f.powerAntenna.low / in.power * 100 };
        }
    } else {
        f.line.impossible = at == LineEnd::Transmitter; // no passive antenna gives that reading
    }
}

} // namespace

FeedLineFigures feedLineFigures(const LineInput &in)
{
    const LinePieces &pieces = in.pieces;
    FeedLineFigures f = carriedLineFigures(in);
    if (!f.line.valid())
        return f;
    if (mixedImpedance(pieces)) {
        // The phase of the load decides: the range over every phase, each load through the
        // exact chain.
        const PreparedChain chain = prepare(pieces, in.frequency, undefinedFigure);
        if (chain.problem != LineProblem::None) {
            f.ranged = true;
            f.pieces.clear();
            f.line.mismatchLoss = f.line.totalLoss = f.line.powerAntenna = f.line.powerAntennaDbm = undefinedFigure;
            f.line.impossible = false;
            f.line.problem = chain.problem;
            f.problemPiece = chain.problemPiece;
            return f;
        }
        rangeOverPhase(f, chain, in);
        return f;
    }
    // The carried figures take Zo real. With the cables' complex Zo the exact chain may spread
    // the loss over the load's phase: beyond phaseSpread, or where it finds a passive antenna
    // that the carried figures call impossible (or none where they find one), its range stands
    // instead.
    if (in.swr > 1 && velocityFactorsKnown(pieces)) {
        const PreparedChain chain = prepare(pieces, in.frequency, undefinedFigure);
        if (chain.problem == LineProblem::None) {
            FeedLineFigures exact = f;
            rangeOverPhase(exact, chain, in);
            const FigureRange &t = exact.totalLoss;
            const bool spread = t.valid() ? f.line.impossible || t.unbounded || t.high - t.low > phaseSpread
                                          : in.at == LineEnd::Transmitter && !f.line.impossible;
            if (spread) {
                exact.complexImpedance = true;
                return exact;
            }
        }
    }
    return f;
}
