// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/linechain.h"

#include "physics/cablefigures.h"
#include "rf/extremum.h"
#include "rf/power.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// The one-cable line of the window, with the connectors field before it: its figures are the
// single line's, to the bit. A part of the user's own before the cable is a piece like any
// other: the single line's figures know only the connectors field.
bool singleCable(const LinePieces &pieces)
{
    if (pieces.size() == 1)
        return pieces.first().isCable();
    return pieces.size() == 2 && pieces.first().connectors && pieces.last().isCable();
}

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

// The velocity factor given by the caller replaces the cable's own in the main run alone, and just
// when it is finite. With NaN for it, each cable keeps the factor of its own data.
double velocityFactorOf(const LinePiece &piece, bool main, double mainVelocityFactor)
{
    return main && std::isfinite(mainVelocityFactor) ? mainVelocityFactor : piece.cable.velocityFactor;
}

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
            const double vf = velocityFactorOf(piece, i == main, mainVelocityFactor);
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

Outcome evaluate(const PreparedChain &chain, const ComplexImpedance &given, ImpedanceAt at, double r0Transmitter,
                 double r0Antenna)
{
    const qsizetype n = chain.pieces.size();
    QList<ComplexImpedance> z(n + 1); // the junctions, from the transmitter
    if (at == ImpedanceAt::Load) {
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
    const ComplexImpedance other = at == ImpedanceAt::Load ? z.first() : z.last();
    Outcome o { total, swrOfReflection(reflectionMagnitude(other, at == ImpedanceAt::Load ? r0Transmitter : r0Antenna)), {} };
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
void rangeOverPhase(FeedLineFigures &f, const LinePieces &pieces, const PreparedChain &chain, const FeedlineInput &in)
{
    f.ranged = true;
    f.pieces.clear();
    f.line.mismatchLoss = f.line.totalLoss = f.line.powerAntenna = f.line.powerAntennaDbm = undefinedFigure;
    (in.swrAt == SwrPlace::Antenna ? f.line.swrTransmitter : f.line.swrAntenna) = undefinedFigure;
    f.line.impossible = false;
    const QList<double> r0 = pieceImpedances(pieces);
    const double r0Transmitter = firstCableImpedance(pieces);
    const double r0Antenna = r0.last();
    const double rho = reflectionOfSwr(in.swr);
    const ImpedanceAt at = in.swrAt == SwrPlace::Antenna ? ImpedanceAt::Load : ImpedanceAt::Input;
    const double r0Given = at == ImpedanceAt::Load ? r0Antenna : r0Transmitter;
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
        f.powerAntenna = { in.power / powerRatio(f.totalLoss.high), in.power / powerRatio(f.totalLoss.low) };
        if (in.power > 0) {
            const double dbm = 10.0 * std::log10(in.power * 1000.0);
            f.powerAntennaDbm = { dbm - f.totalLoss.high, dbm - f.totalLoss.low, f.totalLoss.unbounded };
        }
    } else {
        f.line.impossible = at == ImpedanceAt::Input; // no passive antenna gives that reading
    }
}

} // namespace

// Leaves lengthFeet at its default; a caller who wants lineLengthFeet to be right sets it
// afterwards.
LinePiece LinePiece::cablePiece(const Cable &cable, double length, bool main)
{
    LinePiece p;
    p.kind = Kind::Cable;
    p.cable = cable;
    p.length = length;
    p.main = main;
    return p;
}

LinePiece LinePiece::part(const QString &name, double loss)
{
    LinePiece p;
    p.kind = Kind::Part;
    p.name = name;
    p.loss = loss;
    return p;
}

// A cable marked as main comes first, even behind unmarked ones; without a mark the first cable
// counts, and of several marked the first. -1 means that the line has no cable, and callers must
// test for it before they index. The index holds just for the list passed in: stationLine may
// shift it by one.
qsizetype mainRunIndex(const LinePieces &pieces)
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).isCable() && pieces.at(i).main)
            return i;
    }
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).isCable())
            return i;
    }
    return -1;
}

// One resistance per piece, in the order of the pieces. A part has none of its own and takes that
// of the nearest cable on its transmitter side. For part, 50 ohm main cable, part, 75 ohm cable,
// part the list is 50, 50, 50, 75, 75. Parts ahead of the first cable take the main run's, and 50
// ohm stands in if there is no cable.
QList<double> pieceImpedances(const LinePieces &pieces)
{
    const qsizetype main = mainRunIndex(pieces);
    const double mainR0 = main >= 0 ? pieces.at(main).cable.nominalImpedance() : 50.0;
    QList<double> r0;
    double before = undefinedFigure; // the cable's on the transmitter side
    for (const LinePiece &piece : pieces) {
        if (piece.isCable())
            before = piece.cable.nominalImpedance();
        r0 << (std::isfinite(before) ? before : mainR0);
    }
    return r0;
}

// Decides between one set of figures and ranges. The comparison is exact, so a 50 and a 51 ohm
// cable count as mixed; parts have no say.
bool mixedImpedance(const LinePieces &pieces)
{
    double first = undefinedFigure;
    for (const LinePiece &piece : pieces) {
        if (!piece.isCable())
            continue;
        if (std::isnan(first))
            first = piece.cable.nominalImpedance();
        else if (piece.cable.nominalImpedance() != first)
            return true;
    }
    return false;
}

// In dB. A part's loss is a fixed figure that does not follow the frequency.
double pieceMatchedLoss(const LinePiece &piece, double frequency)
{
    return piece.isCable() ? piece.cable.attenuation(frequency, piece.length) : piece.loss;
}

double lineLength(const LinePieces &pieces)
{
    double length = 0;
    for (const LinePiece &piece : pieces)
        length += piece.isCable() ? piece.length : 0;
    return length;
}

// Adds up the feet stored with each piece instead of converting the metres, so one cable with NaN
// feet makes the sum NaN.
double lineLengthFeet(const LinePieces &pieces)
{
    double feet = 0;
    for (const LinePiece &piece : pieces)
        feet += piece.isCable() ? piece.lengthFeet : 0;
    return feet;
}

// The reference for the SWR at the transmitter end. Parts before the cable are skipped, as they
// have no impedance of their own.
double firstCableImpedance(const LinePieces &pieces)
{
    for (const LinePiece &piece : pieces) {
        if (piece.isCable())
            return piece.cable.nominalImpedance();
    }
    return 50.0;
}

FeedLineFigures carriedLineFigures(const LinePieces &pieces, const FeedlineInput &in)
{
    FeedLineFigures f;
    f.line = feedline(undefinedFigure, 0, 1, SwrPlace::Antenna, 0); // nothing to compute, until shown otherwise
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0 || !(in.frequency >= 0))
        return f;
    double cableLoss = 0, partsLoss = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        if (piece.isCable() && piece.cable.emptyFile) {
            f.line.emptyFile = true;
            f.problem = LineProblem::EmptyFile;
            f.problemPiece = i;
            return f;
        }
        const double perMetre = piece.isCable() ? piece.cable.attenuation(in.frequency, 1.0) : 1.0;
        if (!(perMetre > 0) || !std::isfinite(perMetre)) {
            // No loss at all, or one beyond the arithmetic (coefficients of 1e308): not alike.
            f.line.modelNonPositive = std::isfinite(perMetre);
            f.problem = std::isfinite(perMetre) || std::isnan(perMetre) ? LineProblem::ModelNonPositive : LineProblem::NotComputable;
            f.problemPiece = i;
            return f;
        }
        (piece.isCable() ? cableLoss : partsLoss) += pieceMatchedLoss(piece, in.frequency);
    }
    // The line's own figures first: the SWR at both ends, or that the reading is impossible.
    f.line = feedline(cableLoss, partsLoss, in.swr, in.swrAt, in.power);
    if (!f.line.valid || f.line.impossible)
        return f;
    // Where the watts go, piece by piece from the transmitter, each with the SWR in it.
    QList<double> rhoIn(pieces.size()), rhoOut(pieces.size());
    double rho = reflectionOfSwr(f.line.swrAntenna);
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        rhoOut[i] = rho;
        rho = rho / powerRatio(pieceMatchedLoss(pieces.at(i), in.frequency));
        rhoIn[i] = rho;
    }
    const QList<double> r0 = pieceImpedances(pieces);
    double power = in.power, total = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        PieceFigures p;
        p.matchedLoss = pieceMatchedLoss(piece, in.frequency);
        p.swrAntennaSide = swrOfReflection(rhoOut.at(i));
        p.swrTransmitterSide = swrOfReflection(rhoIn.at(i));
        p.loss = feedline(p.matchedLoss, 0, p.swrAntennaSide, SwrPlace::Antenna, power).totalLoss;
        total += p.loss;
        p.powerIn = power;
        power = power / powerRatio(p.loss);
        p.lost = p.powerIn - power;
        p.lostPercent = in.power > 0 ? p.lost / in.power * 100 : undefinedFigure;
        if (piece.isCable()) {
            p.rating = powerRating(piece.cable, in.frequency);
            p.deratedRating = p.rating / p.swrAntennaSide;
            p.overRating = p.powerIn > p.deratedRating;
            p.peakVoltage = peakVoltageEstimate(p.powerIn, r0.at(i), p.swrAntennaSide);
            if (std::isfinite(p.peakVoltage))
                p.voltageCheck = checkVoltage(piece.cable, p.peakVoltage / peakOfRms);
        }
        f.pieces << p;
    }
    // A cable and its connectors are the single line, whose figures stay as they are; more
    // pieces add up theirs.
    if (!singleCable(pieces)) {
        f.line.totalLoss = total;
        // Carried with a real Zo the SWR adds loss or nothing; rounding leaves no -2e-16 dB.
        f.line.mismatchLoss = std::max(0.0, total - f.line.matchedLoss);
        f.line.powerAntenna = in.power / powerRatio(total);
        f.line.powerAntennaDbm = in.power > 0 ? 10.0 * std::log10(in.power * 1000.0) - total : undefinedFigure;
    }
    return f;
}

FeedLineFigures feedLineFigures(const LinePieces &pieces, const FeedlineInput &in)
{
    FeedLineFigures f = carriedLineFigures(pieces, in);
    if (f.problem != LineProblem::None || !f.line.valid)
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
            f.problem = chain.problem;
            f.problemPiece = chain.problemPiece;
            f.line.valid = false;
            return f;
        }
        rangeOverPhase(f, pieces, chain, in);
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
            rangeOverPhase(exact, pieces, chain, in);
            const FigureRange &t = exact.totalLoss;
            const bool spread = t.valid() ? f.line.impossible || t.unbounded || t.high - t.low > phaseSpread
                                          : in.swrAt == SwrPlace::Transmitter && !f.line.impossible;
            if (spread) {
                exact.complexImpedance = true;
                return exact;
            }
        }
    }
    return f;
}

QString pieceProblemText(const LinePieces &pieces, qsizetype piece, LineProblem problem, double frequency)
{
    if (piece < 0 || piece >= pieces.size() || !pieces.at(piece).isCable())
        return lineProblemText(problem, frequency);
    const Cable &cable = pieces.at(piece).cable;
    const QString which = QFileInfo(cable.filePath).fileName().isEmpty()
            ? cable.name
            : QStringLiteral("%1 (%2)").arg(cable.name, QFileInfo(cable.filePath).fileName());
    if (problem == LineProblem::NoVelocityFactor)
        return QCoreApplication::translate("LineChain", "%1: der Verkürzungsfaktor ist nicht bekannt; eine Leitung aus "
                                                        "Stücken verschiedener Impedanz braucht ihn (im Kabeleditor "
                                                        "eintragen).")
                .arg(which);
    return QStringLiteral("%1: %2").arg(which, lineProblemText(problem, frequency));
}

// Puts the connector loss in front as a part, which moves each index up by one. Zero, a negative
// figure or NaN leaves the line as it is, with its indices.
LinePieces stationLine(const LinePieces &pieces, double connectors)
{
    if (!(connectors > 0))
        return pieces;
    LinePiece part = LinePiece::part(QString(), connectors);
    part.connectors = true;
    return LinePieces { part } + pieces;
}

LineFigures lineFigures(const LinePieces &pieces, const FeedlineInput &in)
{
    LineFigures r;
    r.pieces = stationLine(pieces, in.extraLoss);
    r.line = feedLineFigures(r.pieces, in);
    const qsizetype main = mainRunIndex(pieces);
    const Cable mainCable = main >= 0 ? pieces.at(main).cable : Cable();
    FeedlineInput mainRun = in;
    mainRun.length = main >= 0 ? pieces.at(main).length : 0;
    mainRun.lengthFeet = main >= 0 ? pieces.at(main).lengthFeet : undefinedFigure;
    r.figures = cableFigures(mainCable, mainRun);
    if (singleCable(r.pieces) && !r.line.ranged) {
        r.overPiece = r.figures.overRating || r.figures.voltageCheck.over ? r.pieces.size() - 1 : -1;
        return r;
    }
    // The whole line's figures; the main run's data and its ratings in the SWR it has.
    CableFigures &f = r.figures;
    f.line = r.line.line;
    f.lostPercent = -std::expm1(-f.line.totalLoss / 10.0 * std::log(10.0)) * 100.0;
    f.deratedRating = f.peakVoltageEstimate = undefinedFigure;
    f.overRating = false;
    f.voltageCheck = VoltageCheck();
    for (const LinePiece &piece : pieces) {
        f.outsideSpan = f.outsideSpan || (piece.isCable() && piece.cable.span().excludes(in.frequency));
        if (piece.isCable() && in.frequency < piece.cable.validFrom && !(piece.cable.validFrom <= f.modelLimit)) {
            f.belowModelLimit = true;
            f.modelLimit = piece.cable.validFrom;
        }
    }
    if (r.line.ranged) {
        // Each cable's rating in the SWR it has over the load's phase; over where the power
        // behind the connectors (at least what the piece gets) exceeds its least, and the voltage
        // bound at its highest SWR: the safe side. The main run's shown.
        const double intoLine = in.power / powerRatio(in.extraLoss);
        const qsizetype mainAt = mainRunIndex(r.pieces);
        const QList<double> r0 = pieceImpedances(r.pieces);
        for (qsizetype i = 0; i < r.line.pieceSwr.size() && i < r.pieces.size(); ++i) {
            const LinePiece &piece = r.pieces.at(i);
            const FigureRange &swr = r.line.pieceSwr.at(i);
            if (!piece.isCable() || !swr.valid())
                continue;
            const double rating = powerRating(piece.cable, in.frequency);
            const FigureRange derated { rating / swr.high, rating / swr.low };
            const bool over = intoLine > derated.low;
            VoltageCheck check;
            double peak = undefinedFigure;
            if (!swr.unbounded) {
                peak = peakVoltageEstimate(intoLine, r0.at(i), swr.high);
                if (std::isfinite(peak))
                    check = checkVoltage(piece.cable, peak / peakOfRms);
            }
            if (i == mainAt) {
                r.ratingRange = derated;
                f.deratedRating = derated.low;
                f.peakVoltageEstimate = peak;
                f.voltageCheck = check;
            }
            f.overRating = f.overRating || over;
            if (r.overPiece < 0 && (over || check.over))
                r.overPiece = i;
        }
        return r;
    }
    const qsizetype mainAt = mainRunIndex(r.pieces);
    for (qsizetype i = 0; i < r.line.pieces.size(); ++i) {
        const PieceFigures &p = r.line.pieces.at(i);
        if (i == mainAt) {
            f.deratedRating = p.deratedRating;
            f.peakVoltageEstimate = p.peakVoltage;
            f.voltageCheck = p.voltageCheck;
        }
        if (r.overPiece < 0 && (p.overRating || p.voltageCheck.over))
            r.overPiece = i;
        f.overRating = f.overRating || p.overRating;
    }
    return r;
}

// The index of the piece nearest the transmitter that exceeds its power rating or its voltage
// limit, or -1.
qsizetype ChainResult::overPiece() const
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces.at(i).overRating || pieces.at(i).voltageCheck.over)
            return i;
    }
    return -1;
}

// The lengths in `in` are not carried over, as each piece brings its own; its velocity factor
// applies to the main run alone.
ChainInput chainInput(const LinePieces &pieces, const LineImpedanceInput &in)
{
    ChainInput chain;
    chain.pieces = pieces;
    chain.frequency = in.frequency;
    chain.power = in.power;
    chain.impedance = in.impedance;
    chain.at = in.at;
    chain.mainVelocityFactor = in.velocityFactor;
    return chain;
}

ChainResult lineChain(const ChainInput &in)
{
    ChainResult r;
    const LinePieces &pieces = in.pieces;
    const qsizetype n = pieces.size();
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0) {
        r.problem = LineProblem::NotComputable;
        r.whole.problem = r.problem;
        return r;
    }
    const QList<double> r0 = pieceImpedances(pieces);
    // Each piece with the impedance at its one end that is known: from the antenna towards
    // the transmitter for a load, the other way for a reading.
    QList<LineImpedanceResult> results(n);
    ComplexImpedance z = in.impedance;
    const auto through = [&](qsizetype i, ImpedanceAt at) {
        const LinePiece &piece = pieces.at(i);
        LineImpedanceInput one;
        one.frequency = in.frequency;
        one.length = piece.length;
        one.lengthFeet = piece.lengthFeet;
        one.power = in.power; // the first piece's; the others' follow below
        one.velocityFactor = velocityFactorOf(piece, i == main, in.mainVelocityFactor);
        one.impedance = z;
        one.at = at;
        return piece.isCable() ? lineImpedance(piece.cable, one) : attenuatorImpedance(r0.at(i), piece.loss, one);
    };
    bool passive = true;
    if (in.at == ImpedanceAt::Load) {
        for (qsizetype i = n - 1; i >= 0; --i) {
            results[i] = through(i, ImpedanceAt::Load);
            if (!results.at(i).valid()) {
                r.problem = results.at(i).problem;
                r.problemPiece = i;
                break;
            }
            passive = passive && results.at(i).passive();
            z = results.at(i).input;
        }
    } else {
        for (qsizetype i = 0; i < n; ++i) {
            results[i] = through(i, ImpedanceAt::Input);
            if (!results.at(i).valid()) {
                // An impedance on the way that no passive line shows: the reading asks for no
                // passive antenna; otherwise the piece has no figures at all.
                if (results.at(i).problem == LineProblem::ImpedanceNotPassive && i > 0) {
                    passive = false;
                    break;
                }
                r.problem = results.at(i).problem;
                r.problemPiece = i;
                break;
            }
            passive = passive && results.at(i).passive();
            z = results.at(i).load;
            if (!results.at(i).passive())
                break;
        }
    }
    if (!r.valid()) {
        r.whole.problem = r.problem;
        return r;
    }

    // The whole line as one: its ends against the nominal impedance at each.
    const double firstCableR0 = firstCableImpedance(pieces);
    LineImpedanceResult &w = r.whole;
    if (n == 1 && pieces.first().isCable()) {
        w = results.first();
    } else {
        const LineImpedanceResult &m = results.at(main);
        w.r0 = m.r0;
        w.zo = m.zo;
        w.gamma = m.gamma;
        // The electrical length of the whole line, every cable piece's; the wavelength the main
        // run's.
        w.length = m.length;
        w.length.degrees = w.length.wavelengths = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (pieces.at(i).isCable()) {
                w.length.degrees += results.at(i).length.degrees;
                w.length.wavelengths += results.at(i).length.wavelengths;
            }
        }
        w.input = results.first().input;
        w.load = in.at == ImpedanceAt::Load ? in.impedance : results.last().load;
        w.loadNotPassive = !passive; // a piece on the way saw no passive load
        setEndFigures(w, firstCableR0, r0.last());
        w.matchedLoss = 0;
        for (qsizetype i = 0; i < n; ++i)
            w.matchedLoss += pieceMatchedLoss(pieces.at(i), in.frequency);
        if (w.passive()) {
            double total = 0;
            for (const LineImpedanceResult &piece : std::as_const(results))
                total += piece.totalLoss;
            w.totalLoss = total;
            w.powerLoad = in.power / powerRatio(total);
            if (in.power > 0)
                w.powerLoadDbm = 10 * std::log10(in.power * 1000) - total;
        }
        if (!std::isfinite(w.gammaLoad))
            w.gammaLoad = undefinedFigure;
        if (!std::isfinite(w.gammaInput))
            w.gammaInput = undefinedFigure;
    }
    if (!w.passive() || !in.powers)
        return r; // the impedances as far as they go; no powers

    // The power piece by piece, the junctions, the voltage along each cable.
    double power = in.power;
    double fromAntenna = lineLength(pieces);
    r.junctions.reserve(n + 1);
    const auto junction = [&](const ComplexImpedance &impedance, double swrR0, double netPower, double at) {
        ChainJunction j;
        j.impedance = impedance;
        j.r0 = swrR0;
        j.swr = swrOfReflection(reflectionMagnitude(impedance, swrR0));
        if (impedance.real() > 0 && !isOpenCircuit(impedance) && netPower >= 0) {
            j.voltage = std::sqrt(netPower / impedance.real()) * std::abs(impedance);
            j.current = j.voltage / std::abs(impedance);
        } else if (isOpenCircuit(impedance) || impedance.real() == 0) {
            j.current = 0;
        }
        j.fromAntenna = at;
        return j;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const LinePiece &piece = pieces.at(i);
        ChainPiece p;
        p.line = results.at(i);
        p.powerIn = power;
        const double out = std::isinf(p.line.totalLoss) ? 0.0 : power / powerRatio(p.line.totalLoss);
        p.lost = power - out;
        if (i > 0) {
            p.line.powerLoad = out;
            p.line.powerLoadDbm = power > 0 ? 10 * std::log10(power * 1000) - p.line.totalLoss : undefinedFigure;
        }
        r.junctions << junction(p.line.input, i == 0 ? firstCableR0 : r0.at(i - 1), power, fromAntenna);
        fromAntenna -= piece.isCable() ? piece.length : 0;
        p.fromAntenna = fromAntenna;
        if (piece.isCable()) {
            LineImpedanceInput one;
            one.frequency = in.frequency;
            one.length = piece.length;
            one.power = power;
            one.velocityFactor = velocityFactorOf(piece, i == main, in.mainVelocityFactor);
            one.impedance = p.line.load;
            p.voltage = lineVoltage(one, p.line);
            p.rating = powerRating(piece.cable, in.frequency);
            // The SWR in the piece: the higher one, at its antenna end.
            p.deratedRating = p.rating / std::max(p.line.swrLoad, p.line.swrInput);
            p.overRating = power > p.deratedRating;
            if (p.voltage.valid)
                p.voltageCheck = checkVoltage(piece.cable, p.voltage.maxVoltage);
        }
        power = out;
        r.pieces << p;
    }
    r.junctions << junction(w.load, r0.last(), power, 0);
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (const LineVoltagePoint &point : std::as_const(r.pieces.at(i).voltage.profile))
            r.profile.append({ point.fromAntenna + r.pieces.at(i).fromAntenna, point.voltage, point.current });
    }
    return r;
}

// Brings the pieces' voltages together as if the chain were one line. The end values come from the
// outer junctions, the extremes from the cables. A chain without junctions gives an invalid
// result.
LineVoltage chainVoltage(const ChainResult &chain)
{
    LineVoltage v;
    if (chain.junctions.size() < 2)
        return v;
    // One cable: the line's own figures, to the bit.
    if (chain.pieces.size() == 1)
        return chain.pieces.first().voltage;
    v.valid = true;
    v.inputVoltage = chain.junctions.first().voltage;
    v.inputCurrent = chain.junctions.first().current;
    v.loadVoltage = chain.junctions.last().voltage;
    v.loadCurrent = chain.junctions.last().current;
    // Starting values that the first valid cable replaces. A maximum still at -1 after the loop
    // shows that there was none.
    v.maxVoltage = v.maxCurrent = -1;
    v.minVoltage = v.minCurrent = std::numeric_limits<double>::infinity();
    for (const ChainPiece &p : chain.pieces) {
        const LineVoltage &w = p.voltage;
        if (!w.valid)
            continue;
        if (w.maxVoltage > v.maxVoltage) {
            v.maxVoltage = w.maxVoltage;
            // The position is kept from the antenna of the whole line, not of the piece. On a tie
            // the piece nearer the transmitter stays.
            v.maxVoltageFromAntenna = w.maxVoltageFromAntenna + p.fromAntenna;
        }
        if (w.maxCurrent > v.maxCurrent) {
            v.maxCurrent = w.maxCurrent;
            v.maxCurrentFromAntenna = w.maxCurrentFromAntenna + p.fromAntenna;
        }
        v.minVoltage = std::min(v.minVoltage, w.minVoltage);
        v.minCurrent = std::min(v.minCurrent, w.minCurrent);
    }
    if (v.maxVoltage < 0)
        return LineVoltage();
    v.profile = chain.profile;
    return v;
}

VoltageCheck chainVoltageCheck(const ChainResult &chain)
{
    VoltageCheck best;
    for (qsizetype i = 0; i < chain.pieces.size(); ++i) {
        VoltageCheck c = chain.pieces.at(i).voltageCheck;
        c.piece = i;
        if (c.over && !best.over)
            best = c;
        else if (!best.over && c.compares() && (!best.compares() || c.percent > best.percent))
            best = c;
        else if (!best.rated && c.rated)
            best = c;
    }
    return best;
}

// Where the watts go when just the SWR is known. A mixed line stays invalid here, having ranges in
// place of figures for each piece.
PowerBreakdown powerBreakdown(const FeedLineFigures &figures, double power)
{
    PowerBreakdown b;
    if (figures.ranged || !figures.line.valid || figures.line.impossible || figures.pieces.isEmpty())
        return b;
    b.valid = true;
    b.transmitter = power;
    b.antenna = figures.line.powerAntenna;
    b.antennaPercent = power > 0 ? b.antenna / power * 100 : undefinedFigure;
    for (qsizetype i = 0; i < figures.pieces.size(); ++i) {
        const PieceFigures &p = figures.pieces.at(i);
        b.shares << PowerShare { i, p.powerIn, p.lost, p.lostPercent, p.loss, p.swrTransmitterSide, p.swrAntennaSide };
    }
    return b;
}

// The same split for a chain solved from an impedance. `power` is the transmitter's, while the
// chain must have been solved with what is left behind the connectors, because their share is the
// difference between the two.
PowerBreakdown powerBreakdown(const ChainResult &chain, double power, double connectors)
{
    PowerBreakdown b;
    if (!chain.valid() || !chain.whole.passive() || chain.pieces.isEmpty())
        return b;
    b.valid = true;
    b.transmitter = power;
    const double percent = power > 0 ? 100 / power : undefinedFigure;
    if (connectors > 0) {
        const double into = chain.pieces.first().powerIn;
        // A matched attenuator before the line: the reflection behind it falls by its loss twice.
        const double behind = chain.pieces.first().line.swrInput;
        // The index -1 marks the connectors, which are no piece of this chain. With an SWR of 2
        // behind them and 0.5 dB, the reflection 0.333 falls to 0.333 / 1.122 = 0.297, so the
        // transmitter side shows an SWR of 1.85.
        b.shares << PowerShare { -1, power, power - into, (power - into) * percent, connectors,
                                 swrOfReflection(reflectionOfSwr(behind) / powerRatio(connectors)), behind };
    }
    for (qsizetype i = 0; i < chain.pieces.size(); ++i) {
        const ChainPiece &p = chain.pieces.at(i);
        b.shares << PowerShare { i, p.powerIn, p.lost, p.lost * percent, p.line.totalLoss, p.line.swrInput, p.line.swrLoad };
    }
    const ChainPiece &last = chain.pieces.last();
    // What the last piece passes on, already reduced by the pieces before it.
    b.antenna = last.powerIn - last.lost;
    b.antennaPercent = b.antenna * percent;
    return b;
}

// The impedances from the antenna back to the transmitter as one run of points. `pieces` must be
// the list the chain was solved with, as the two are matched by index; a chain solved without
// powers has no pieces and gives an empty path.
LinePath chainPath(const ChainResult &chain, const LinePieces &pieces)
{
    LinePath path;
    if (!chain.valid() || chain.pieces.size() != pieces.size())
        return path;
    for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
        const LineImpedanceResult &r = chain.pieces.at(i).line;
        if (!pieces.at(i).isCable()) {
            // Each later piece starts where the one before it ended, so the load point is needed
            // just once, at the antenna. A part then adds its input alone: one step, no arc.
            if (path.points.isEmpty())
                path.points << r.load;
            path.points << r.input;
            continue;
        }
        LineImpedanceInput one;
        one.length = pieces.at(i).length;
        const LinePath p = linePath(one, r);
        path.capped = path.capped || p.capped;
        // The first point of a further cable repeats the last one already there and is dropped; a
        // capped path is kept whole.
        path.points << (path.points.isEmpty() || p.capped ? p.points : p.points.mid(1));
    }
    return path;
}
