// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/sweep.h"

#include "physics/exactchain.h"
#include "rf/power.h"

#include <algorithm>
#include <cmath>

namespace {

// Where a straight line through (x0, y0) and (x1, y1) reaches y.
double crossing(double x0, double y0, double x1, double y1, double y)
{
    // A level segment returns x0 instead of dividing by zero. From (14.0, 2.5) to (14.1, 1.5), y =
    // 2 is reached at 14.05.
    return y1 == y0 ? x0 : x0 + (x1 - x0) * (y - y0) / (y1 - y0);
}

} // namespace

double antennaReflectionUncertainty(double matchedLoss, double analyserErrorDb, LineEnd at)
{
    const double error = amplitudeRatio(analyserErrorDb);
    // An error of -40 dB is 0.01; behind 10 dB of matched loss it is 0.1 at the antenna. With 0.0
    // as its first argument, std::max turns a NaN loss into 0 as well as a negative one.
    return at == LineEnd::Antenna ? error : error * powerRatio(std::max(0.0, matchedLoss));
}

std::pair<double, double> SweepRow::swrAntennaBand() const
{
    const double gamma = (swrAntenna - 1) / (swrAntenna + 1);
    // An infinite SWR makes gamma inf/inf, which is NaN, so it gets no band either.
    if (!std::isfinite(gamma) || std::isnan(antennaUncertainty))
        return { undefinedFigure, undefinedFigure };
    // The clamps keep |Gamma| between 0 and 1. SWR 2 is |Gamma| 0.333; an uncertainty of 0.1 gives
    // 0.233 to 0.433, an SWR of about 1.61 to 2.53.
    return { swrOfReflection(std::max(0.0, gamma - antennaUncertainty)),
             swrOfReflection(std::min(1.0, gamma + antennaUncertainty)) };
}

SweepResult analyseSweep(const LineInput &station, const QList<SweepPoint> &points, double analyserErrorDb)
{
    LineInput in = behindConnectors(station);
    const LinePieces &pieces = in.pieces;
    SweepResult result;
    const qsizetype main = mainRunIndex(pieces);
    // Without a main run there is no index to read r0 from, so this must come before
    // pieces.at(main).
    if (main < 0) {
        result.problem = LineProblem::NotComputable;
        return result;
    }
    result.r0 = pieces.at(main).cable.nominalImpedance();
    // The first cable with a problem ends the loop, so problemPiece names that one and no rows are
    // computed.
    for (qsizetype i = 0; i < pieces.size() && result.valid(); ++i) {
        const LinePiece &piece = pieces.at(i);
        if (!piece.isCable())
            continue;
        const double vf = i == main && std::isfinite(in.mainVelocityFactor) ? in.mainVelocityFactor : piece.cable.velocityFactor;
        if (piece.cable.emptyFile)
            result.problem = LineProblem::EmptyFile;
        else if (std::isnan(vf))
            result.problem = LineProblem::NoVelocityFactor;
        else if (!validVelocityFactor(vf))
            result.problem = LineProblem::VelocityFactorOutOfRange;
        if (!result.valid())
            result.problemPiece = i;
    }
    if (!result.valid())
        return result;

    // The nominal impedance an SWR at each end refers to.
    const double r0Transmitter = firstCableImpedance(pieces);
    const double r0Antenna = pieceImpedances(pieces).last();
    // Only this copy changes from point to point; `pieces` refers into `in`, which stays as it is.
    LineInput chain = in;
    const bool atTransmitter = in.at == LineEnd::Transmitter;
    const double measuredR0 = atTransmitter ? r0Transmitter : r0Antenna;
    const double error = amplitudeRatio(analyserErrorDb);
    // The rows and the search for hiddenAbove share this function, so both judge a frequency by
    // the same limit.
    const auto uncertaintyAt = [&](double frequency) {
        return antennaReflectionUncertainty(lineMatchedLoss(pieces, frequency), analyserErrorDb, in.at);
    };
    result.rows.reserve(points.size());
    for (const SweepPoint &p : points) {
        SweepRow row;
        row.frequency = p.frequency;
        (atTransmitter ? row.transmitter : row.antenna) = p.impedance;
        // The measured end's own figures, whatever becomes of the other end.
        const double given = reflectionMagnitude(p.impedance, measuredR0);
        (atTransmitter ? row.swrTransmitter : row.swrAntenna) = swrOfReflection(given);
        (atTransmitter ? row.returnLossTransmitter : row.returnLossAntenna) = returnLoss(given);
        row.antennaUncertainty = uncertaintyAt(p.frequency);
        chain.frequency = p.frequency;
        chain.impedance = p.impedance;
        const ChainResult c = lineChain(chain, ChainPowers::Without);
        const LineImpedanceResult &r = c.whole;
        // With an error of 0.01, a reading of |Gamma| 1.005 is uncertain and one of 1.02 not
        // passive. The other end stays NaN in both cases.
        if (c.problem == LineProblem::ImpedanceNotPassive) {
            // Beyond a full reflection by less than the analyser's error: a reading to doubt,
            // not an active antenna.
            (given - error <= 1 ? row.uncertain : row.notPassive) = true;
        } else if (!c.valid()) {
            row.problem = c.problem;
            // NaN compares false with the limit, so a row with a line problem is neither marked
            // uncertain below nor taken as the start of the hidden range.
            row.antennaUncertainty = undefinedFigure;
        } else if (!r.passive()) {
            // Not passive by more than the analyser's error: a faulty reading, no figures.
            // Within it: an uncertain point, its antenna as computed.
            const ComplexImpedance other = atTransmitter ? r.load : r.input;
            // The computed end is judged by the uncertainty at the antenna: |Gamma| 1.05 less 0.1
            // is within a full reflection, less 0.02 it is not.
            if (reflectionMagnitude(other, atTransmitter ? r0Antenna : r0Transmitter) - row.antennaUncertainty <= 1) {
                row.uncertain = true;
                (atTransmitter ? row.antenna : row.transmitter) = other;
            } else {
                row.notPassive = true;
            }
        } else {
            row.antenna = r.load;
            row.transmitter = r.input;
            row.swrAntenna = r.swrLoad;
            row.swrTransmitter = r.swrInput;
            row.returnLossAntenna = r.returnLossLoad;
            row.returnLossTransmitter = r.returnLossInput;
            row.matchedLoss = r.matchedLoss;
            row.totalLoss = r.totalLoss;
        }
        // The figures stay in the row, but hasFigures() turns false, which keeps it out of the
        // summary and of sweepEnd().
        if (row.antennaUncertainty > uncertainReflection)
            row.uncertain = true;
        result.rows.append(row);
    }
    // The summary reads the flags of neighbouring rows, so it has to wait until every row is
    // finished.
    result.summary = summarizeSweep(result.rows);

    // Where the analyser's error grows past what tells anything: between the last certain
    // point and the first uncertain one, where the line's loss makes it so.
    for (qsizetype i = 0; i < result.rows.size(); ++i) {
        if (!(result.rows.at(i).antennaUncertainty > uncertainReflection))
            continue;
        // No earlier point to search from: the whole sweep may be hidden, so its first frequency
        // stands.
        if (i == 0) {
            result.hiddenAbove = result.rows.first().frequency;
            break;
        }
        double low = result.rows.at(i - 1).frequency, high = result.rows.at(i).frequency;
        // Bisection: low stays at or below the limit and high above it. If low is over the limit
        // already, as a row with a line problem can be, nothing is searched and high remains the
        // uncertain row's frequency.
        for (int k = 0; k < 60 && uncertaintyAt(low) <= uncertainReflection; ++k) {
            const double middle = (low + high) / 2;
            (uncertaintyAt(middle) > uncertainReflection ? high : low) = middle;
        }
        result.hiddenAbove = high;
        break;
    }
    return result;
}

SweepSummary summarizeSweep(const QList<SweepRow> &rows)
{
    SweepSummary s;
    qsizetype best = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The strict comparison keeps the first of equal minima: 1.2 at both 14.1 and 14.2 MHz
        // gives 14.1.
        if (rows.at(i).hasFigures() && std::isfinite(rows.at(i).swrAntenna)
            && (best < 0 || rows.at(i).swrAntenna < rows.at(best).swrAntenna))
            best = i;
    }
    if (best >= 0) {
        s.minSwrAntenna = rows.at(best).swrAntenna;
        s.minSwrFrequency = rows.at(best).frequency;
    }

    // X = 0 between neighbours with figures; a point exactly at 0 counts once.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SweepRow &b = rows.at(i);
        if (!b.hasFigures())
            continue;
        const double x1 = b.antenna.imag();
        // After a gap there is no neighbour to interpolate from, so only an X of exactly 0 counts
        // here.
        if (i == 0 || !rows.at(i - 1).hasFigures()) {
            if (x1 == 0)
                s.resonances << b.frequency;
            continue;
        }
        const SweepRow &a = rows.at(i - 1);
        const double x0 = a.antenna.imag();
        // x0 must differ from 0, or a point at 0 would count twice: X of -5, 0, 5 matches for the
        // first pair only.
        if ((x0 < 0 && x1 >= 0) || (x0 > 0 && x1 <= 0))
            s.resonances << crossing(a.frequency, x0, b.frequency, x1, 0);
    }

    // The 2:1 bandwidth: from the lowest SWR outwards to where the SWR reaches 2.
    if (best >= 0 && s.minSwrAntenna < 2) {
        // Walks from the best row one step at a time. `here` is below 2 throughout, since the walk
        // ends at the first row that is not, so the crossing lies between the two: 1.8 at 14.30
        // and 2.2 at 14.35 MHz give 14.325.
        const auto side = [&](int step) {
            for (qsizetype i = best; i + step >= 0 && i + step < rows.size(); i += step) {
                const SweepRow &here = rows.at(i);
                const SweepRow &next = rows.at(i + step);
                if (!next.hasFigures() || std::isnan(next.swrAntenna))
                    return undefinedFigure; // no figure between here and the crossing
                if (next.swrAntenna >= 2)
                    return crossing(here.frequency, here.swrAntenna, next.frequency, next.swrAntenna, 2);
            }
            return undefinedFigure;
        };
        const double low = side(-1);
        const double high = side(+1);
        // Both edges or neither: a sweep that ends before one crossing leaves the two NaN.
        if (std::isfinite(low) && std::isfinite(high)) {
            s.bandwidthLow = low;
            s.bandwidthHigh = high;
        }
    }
    return s;
}

qsizetype nearestRow(const QList<SweepRow> &rows, double frequency)
{
    if (rows.isEmpty() || !std::isfinite(frequency))
        return -1;
    // The binary search relies on rows in ascending frequency.
    const auto after = std::lower_bound(rows.cbegin(), rows.cend(), frequency,
                                        [](const SweepRow &r, double f) { return r.frequency < f; });
    qsizetype i = after - rows.cbegin();
    // Past the last row, i steps back to it. Otherwise the lower neighbour wins only if strictly
    // nearer: between rows at 14 and 15, 14.4 gives 14 and 14.5 gives 15.
    if (i == rows.size() || (i > 0 && frequency - rows.at(i - 1).frequency < rows.at(i).frequency - frequency))
        --i;
    return i;
}

RowSpan spanWithin(const QList<double> &swr, qsizetype at, double limit)
{
    // Negating <= rejects a NaN SWR as well as one over the limit.
    if (at < 0 || at >= swr.size() || !(swr.at(at) <= limit))
        return {};
    RowSpan s { at, at };
    // The run ends at the first row over the limit or NaN: for 1.4, 2.1, 1.3, 1.2 with limit 2 and
    // `at` 3 it is rows 2 to 3, without row 0.
    while (s.first > 0 && swr.at(s.first - 1) <= limit)
        --s.first;
    while (s.last + 1 < swr.size() && swr.at(s.last + 1) <= limit)
        ++s.last;
    return s;
}

QList<SweepPoint> sweepEnd(const QList<SweepRow> &rows, LineEnd end)
{
    QList<SweepPoint> points;
    points.reserve(rows.size());
    for (const SweepRow &row : rows) {
        // Uncertain rows are dropped too, even where both impedances were computed.
        if (row.hasFigures())
            points.append({ row.frequency, end == LineEnd::Antenna ? row.antenna : row.transmitter, 0 });
    }
    return points;
}
