// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/powerbreakdown.h"

#include "rf/impedance.h"
#include "rf/power.h"

// Splits the power into shares, one per piece in the order of the line, from figures computed
// beforehand. One overload takes line figures with single values, the other an exact chain, before
// which it puts the connectors as a share of their own. Both return a breakdown without shares
// where the input has no usable figures.
PowerBreakdown powerBreakdown(const FeedLineFigures &figures, double power)
{
    PowerBreakdown b;
    if (figures.ranged || !figures.line.valid() || figures.line.impossible || figures.pieces.isEmpty())
        return b;
    b.transmitter = power;
    b.antenna = figures.line.powerAntenna;
    b.antennaPercent = power > 0 ? b.antenna / power * 100 : undefinedFigure;
    for (qsizetype i = 0; i < figures.pieces.size(); ++i) {
        const PieceFigures &p = figures.pieces.at(i);
        b.shares << PowerShare { i, p.powerIn, p.lost, p.lostPercent, p.loss, p.swrTransmitterSide, p.swrAntennaSide };
    }
    return b;
}

PowerBreakdown powerBreakdown(const ChainResult &chain, double power, double connectors)
{
    PowerBreakdown b;
    if (!chain.valid() || !chain.whole.passive() || chain.pieces.isEmpty())
        return b;
    b.transmitter = power;
    // At 0 W this is NaN, which carries into every percentage below.
    const double percent = power > 0 ? 100 / power : undefinedFigure;
    if (connectors > 0) {
        const double into = chain.pieces.first().powerIn;
        // A matched attenuator before the line: the reflection behind it falls by its loss twice.
        const double behind = chain.pieces.first().line.swrInput;
        // Index -1, as the connectors are no piece of the chain. With 3 dB of them before an SWR
        // of 3, the reflection 0.5 is halved to 0.25, an SWR of about 1.67.
        b.shares << PowerShare { -1, power, power - into, (power - into) * percent, connectors,
                                 swrOfReflection(reflectionOfSwr(behind) / powerRatio(connectors)), behind };
    }
    for (qsizetype i = 0; i < chain.pieces.size(); ++i) {
        const ChainPiece &p = chain.pieces.at(i);
        b.shares << PowerShare { i, p.powerIn, p.lost, p.lost * percent, p.line.totalLoss, p.line.swrInput, p.line.swrLoad };
    }
    const ChainPiece &last = chain.pieces.last();
    b.antenna = last.powerIn - last.lost;
    b.antennaPercent = b.antenna * percent;
    return b;
}
