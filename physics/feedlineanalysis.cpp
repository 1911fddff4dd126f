// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/feedlineanalysis.h"

#include "physics/lineimpedance.h"
#include "rf/power.h"

#include <cmath>

namespace {

// The figures of the main run alone, as a single line with the connectors before it: the
// cable file's data, and the line's figures where it is the only cable.
CableFigures mainRunFigures(const LineInput &in)
{
    CableFigures f;
    const qsizetype main = mainRunIndex(in.pieces);
    const Cable cable = main >= 0 ? in.pieces.at(main).cable : Cable();
    const double length = main >= 0 ? in.pieces.at(main).length : 0;
    const double connectors = connectorLoss(in.pieces);
    if (main < 0)
        f.line.problem = LineProblem::NoCable;
    else if (!(in.frequency >= 0))
        f.line.problem = LineProblem::NotComputable;
    else if (cable.emptyFile)
        f.line.problem = LineProblem::EmptyFile;
    else if (cable.attenuation(in.frequency, 1.0) <= 0)
        f.line.problem = LineProblem::ModelNonPositive;
    else
        f.line = feedline(cable.attenuation(in.frequency, length), connectors, in.swr, in.at, in.power);
    f.span = cable.span();
    f.outsideSpan = f.span.excludes(in.frequency);
    f.modelLimit = cable.validFrom;
    f.belowModelLimit = in.frequency < cable.validFrom;
    f.per100m = f.line.valid() ? cable.attenuation(in.frequency, 100.0) : undefinedFigure;
    f.lostPercent = lostPercentOfLoss(f.line.totalLoss);

    f.impedance = cable.emptyFile ? undefinedFigure : cable.nominalImpedance();
    f.velocityFactor = cable.velocityFactor;
    const ElectricalLength e = electricalLength(in.frequency, length, f.velocityFactor);
    f.wavelength = e.wavelength;
    f.electricalLength = e.degrees;
    f.rating = powerRating(cable, in.frequency);
    f.deratedRating = f.rating / f.line.swrAntenna;
    f.overRating = in.power > f.deratedRating; // false where either is unknown
    // A reading the line cannot give gives no figures, this one neither.
    if (f.line.valid() && !f.line.impossible) {
        // A safety figure: the power behind the connectors with the highest SWR on the cable,
        // the antenna's. The connectors' loss lowers only what the transmitter sees, and on a
        // lossy line the voltage never exceeds what a lossless one with that power and SWR has.
        const double intoLine = powerBehindLoss(in.power, connectors);
        f.peakVoltageEstimate = peakVoltageEstimate(intoLine, f.impedance, f.line.swrAntenna);
        if (std::isfinite(f.peakVoltageEstimate))
            f.voltageCheck = checkVoltage(cable, f.peakVoltageEstimate / peakOfRms);
    }
    return f;
}

// The one-cable line of the window, with the connectors field before it.
bool singleCable(const LinePieces &pieces)
{
    return !inPieces(pieces) && mainRunIndex(pieces) >= 0;
}

} // namespace

FeedLineAnalysis analyseFeedLine(const LineInput &in)
{
    FeedLineAnalysis r;
    r.pieces = in.pieces;
    r.line = feedLineFigures(in);
    r.figures = mainRunFigures(in);
    r.breakdown = powerBreakdown(r.line, in.power);
    if (singleCable(r.pieces) && !r.line.ranged) {
        r.overPiece = r.figures.overRating || r.figures.voltageCheck.over ? r.pieces.size() - 1 : -1;
        return r;
    }
    // The whole line's figures; the main run's data and its ratings in the SWR it has.
    CableFigures &f = r.figures;
    f.line = r.line.line;
    f.lostPercent = lostPercentOfLoss(f.line.totalLoss);
    f.deratedRating = f.peakVoltageEstimate = undefinedFigure;
    f.overRating = false;
    f.voltageCheck = VoltageCheck();
    for (const LinePiece &piece : in.pieces) {
        f.outsideSpan = f.outsideSpan || (piece.isCable() && piece.cable.span().excludes(in.frequency));
        if (piece.isCable() && in.frequency < piece.cable.validFrom && !(piece.cable.validFrom <= f.modelLimit)) {
            f.belowModelLimit = true;
            f.modelLimit = piece.cable.validFrom;
        }
    }
    const qsizetype mainAt = mainRunIndex(r.pieces);
    if (r.line.ranged) {
        // Each cable's rating in the SWR it has over the load's phase; over where the power
        // behind the connectors (at least what the piece gets) exceeds its least, and the voltage
        // bound at its highest SWR: the safe side. The main run's shown.
        const double intoLine = powerBehindLoss(in.power, connectorLoss(in.pieces));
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
