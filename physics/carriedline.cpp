// SPDX-License-Identifier: GPL-3.0-or-later
// The carried figures: the SWR carried through the line piece by piece, each cable with a
// real Zo of its nominal impedance, each part a matched attenuator.
#include "physics/feedlinefigures.h"

#include "physics/cablefigures.h"
#include "rf/impedance.h"
#include "rf/power.h"

#include <cmath>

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

} // namespace

FeedLineFigures carriedLineFigures(const LineInput &in)
{
    const LinePieces &pieces = in.pieces;
    FeedLineFigures f;
    f.line = feedline(undefinedFigure, 0, 1, LineEnd::Antenna, 0);
    f.line.problem = LineProblem::NoCable; // nothing to compute, until shown otherwise
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0)
        return f;
    if (!(in.frequency >= 0)) {
        f.line.problem = LineProblem::NotComputable;
        return f;
    }
    double cableLoss = 0, partsLoss = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        if (piece.isCable() && piece.cable.emptyFile) {
            f.line.problem = LineProblem::EmptyFile;
            f.problemPiece = i;
            return f;
        }
        const double perMetre = piece.isCable() ? piece.cable.attenuation(in.frequency, 1.0) : 1.0;
        if (!(perMetre > 0) || !std::isfinite(perMetre)) {
            // No loss at all, or one beyond the arithmetic (coefficients of 1e308): not alike.
            f.line.problem = std::isfinite(perMetre) || std::isnan(perMetre) ? LineProblem::ModelNonPositive
                                                                             : LineProblem::NotComputable;
            f.problemPiece = i;
            return f;
        }
        (piece.isCable() ? cableLoss : partsLoss) += pieceMatchedLoss(piece, in.frequency);
    }
    // The line's own figures first: the SWR at both ends, or that the reading is impossible.
    f.line = feedline(cableLoss, partsLoss, in.swr, in.at, in.power);
    if (!f.line.valid() || f.line.impossible)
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
        p.loss = feedline(p.matchedLoss, 0, p.swrAntennaSide, LineEnd::Antenna, power).totalLoss;
        total += p.loss;
        p.powerIn = power;
        power = powerBehindLoss(power, p.loss);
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
        f.line.powerAntenna = powerBehindLoss(in.power, total);
        f.line.powerAntennaDbm = in.power > 0 ? dbm(in.power) - total : undefinedFigure;
    }
    return f;
}
