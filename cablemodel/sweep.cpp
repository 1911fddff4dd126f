// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweep.h"

#include <cmath>

namespace {

// Where a straight line through (x0, y0) and (x1, y1) reaches y.
double crossing(double x0, double y0, double x1, double y1, double y)
{
    // SWR 1.8 at 14.1 MHz and 2.2 at 14.2 MHz reaches 2 at 14.15 MHz. A level line has no single
    // crossing, and x0 stands in for it without a division by 0.
    return y1 == y0 ? x0 : x0 + (x1 - x0) * (y - y0) / (y1 - y0);
}

} // namespace

// Problems that hold for the whole sweep are settled once and leave the rows empty. Those of a
// single point are noted in its row, and the sweep goes on, so there is one row for each point, in
// the same order.
SweepResult transformSweep(const Cable &cable, const QList<SweepPoint> &points, const SweepLineInput &in)
{
    SweepResult result;
    result.r0 = cable.nominalImpedance();
    if (cable.emptyFile)
        result.problem = LineProblem::EmptyFile;
    else if (std::isnan(in.velocityFactor))
        result.problem = LineProblem::NoVelocityFactor;
    else if (!validVelocityFactor(in.velocityFactor))
        result.problem = LineProblem::VelocityFactorOutOfRange;
    if (!result.valid())
        return result;

    LineImpedanceInput line;
    line.length = in.length;
    line.lengthFeet = in.lengthFeet;
    line.velocityFactor = in.velocityFactor;
    line.at = in.at == MeasuredAt::Transmitter ? ImpedanceAt::Input : ImpedanceAt::Load;
    const bool atTransmitter = in.at == MeasuredAt::Transmitter;
    result.rows.reserve(points.size());
    for (const SweepPoint &p : points) {
        // The measured end is stored before the calculation, so a refused point still shows its
        // reading while its other figures stay unset.
        SweepRow row;
        row.frequency = p.frequency;
        (atTransmitter ? row.transmitter : row.antenna) = p.impedance;
        line.frequency = p.frequency;
        line.impedance = p.impedance;
        const LineImpedanceResult r = lineImpedance(cable, line);
        if (r.problem == LineProblem::ImpedanceNotPassive) {
            row.notPassive = true;
        } else if (!r.valid()) {
            row.problem = r.problem;
        } else if (!r.passive()) {
            row.notPassive = true;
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
        result.rows.append(row);
    }
    result.summary = summarizeSweep(result.rows);
    return result;
}

SweepSummary summarizeSweep(const QList<SweepRow> &rows)
{
    // Neighbours in the list are taken as neighbours in frequency, so the rows need to be in
    // ascending order for the crossings and the bandwidth limits to mean what they say.
    SweepSummary s;
    qsizetype best = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The strict comparison keeps the first of several equal minima; rows with NaN are passed
        // over.
        if (std::isfinite(rows.at(i).swrAntenna) && (best < 0 || rows.at(i).swrAntenna < rows.at(best).swrAntenna))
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
        // The first row, or one after a gap, has no neighbour to interpolate from, so it counts
        // only when X is exactly 0 there.
        if (i == 0 || !rows.at(i - 1).hasFigures()) {
            if (x1 == 0)
                s.resonances << b.frequency;
            continue;
        }
        const SweepRow &a = rows.at(i - 1);
        const double x0 = a.antenna.imag();
        // The start must differ from 0 and the end may equal it. X of -5, 0, 5 thus gives one
        // resonance, at the middle point, and not a second one on leaving it.
        if ((x0 < 0 && x1 >= 0) || (x0 > 0 && x1 <= 0))
            s.resonances << crossing(a.frequency, x0, b.frequency, x1, 0);
    }

    // The 2:1 bandwidth: from the lowest SWR outwards to where the SWR reaches 2.
    if (best >= 0 && s.minSwrAntenna < 2) {
        // Walks from the minimum in one direction. `here` stays below 2 throughout, so the first
        // neighbour at 2 or more brackets the limit.
        const auto side = [&](int step) {
            for (qsizetype i = best; i + step >= 0 && i + step < rows.size(); i += step) {
                const SweepRow &here = rows.at(i);
                const SweepRow &next = rows.at(i + step);
                if (!std::isfinite(next.swrAntenna))
                    return undefinedFigure; // no figure between here and the crossing
                if (next.swrAntenna >= 2)
                    return crossing(here.frequency, here.swrAntenna, next.frequency, next.swrAntenna, 2);
            }
            // The sweep ended before the SWR reached 2.
            return undefinedFigure;
        };
        const double low = side(-1);
        const double high = side(+1);
        // A limit found on one side alone is not reported: both are set or neither.
        if (std::isfinite(low) && std::isfinite(high)) {
            s.bandwidthLow = low;
            s.bandwidthHigh = high;
        }
    }
    return s;
}

// Rows without figures are left out, so the list may be shorter than `rows` and indices no longer
// match.
QList<SweepPoint> sweepEnd(const QList<SweepRow> &rows, MeasuredAt end)
{
    QList<SweepPoint> points;
    points.reserve(rows.size());
    for (const SweepRow &row : rows) {
        if (row.hasFigures())
            points.append({ row.frequency, end == MeasuredAt::Antenna ? row.antenna : row.transmitter, 0 });
    }
    return points;
}
