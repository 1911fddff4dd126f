// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/lineinput.h"

#include "rf/power.h"

#include <cmath>

// Builds a line input with the connector loss put in front of its pieces, and derives changed
// copies from it, so the caller's input stays as it was.
LineInput piecesLine(const LinePieces &pieces, double frequency, double power, double connectors)
{
    LineInput in;
    in.pieces = stationLine(pieces, connectors);
    in.frequency = frequency;
    in.power = power;
    return in;
}

LineInput cableLine(const Cable &cable, double length, double frequency, double power, double connectors)
{
    return piecesLine({ LinePiece::cablePiece(cable, length, true) }, frequency, power, connectors);
}

LineInput withMainCable(LineInput in, const Cable &cable)
{
    const qsizetype main = mainRunIndex(in.pieces);
    if (main >= 0)
        in.pieces[main].cable = cable;
    return in;
}

LineInput behindConnectors(const LineInput &in)
{
    LineInput line = in;
    line.pieces = withoutConnectors(in.pieces);
    // Reads the loss from `in`, since `line` has already dropped its connectors; without
    // connectors the loss is 0 dB.
    line.power = powerBehindLoss(in.power, connectorLoss(in.pieces));
    return line;
}

double mainVelocityFactor(const LineInput &in)
{
    // NaN or an infinity counts as not typed; without a cable the result is NaN.
    if (std::isfinite(in.mainVelocityFactor))
        return in.mainVelocityFactor;
    const qsizetype main = mainRunIndex(in.pieces);
    return main >= 0 ? in.pieces.at(main).cable.velocityFactor : undefinedFigure;
}
