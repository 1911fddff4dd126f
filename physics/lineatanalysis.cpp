// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/lineatanalysis.h"

LineAtAnalysis analyseLineAt(const LineInput &in)
{
    LineAtAnalysis a;
    const LineInput line = behindConnectors(in);
    a.pieces = line.pieces;
    a.power = line.power;
    a.velocityFactor = mainVelocityFactor(line);
    a.chain = lineChain(line);
    a.path = chainPath(a.chain, line.pieces);
    a.voltage = chainVoltage(a.chain);
    a.voltageCheck = chainVoltageCheck(a.chain);
    const qsizetype main = mainRunIndex(line.pieces);
    // The cable's rating is known whether or not the line has figures.
    if (!a.voltageCheck.rated && main >= 0)
        a.voltageCheck = checkVoltage(line.pieces.at(main).cable, undefinedFigure);
    a.breakdown = powerBreakdown(a.chain, in.power, connectorLoss(in.pieces));
    // The inverse of one cable is sensitive: how far the load moves with the velocity factor.
    a.spreadShown = in.at == LineEnd::Transmitter && !inPieces(line.pieces) && main >= 0;
    if (a.spreadShown) {
        SectionInput one;
        one.frequency = in.frequency;
        one.length = line.pieces.at(main).length;
        one.power = line.power;
        one.velocityFactor = a.velocityFactor;
        one.impedance = in.impedance;
        one.at = LineEnd::Transmitter;
        a.spread = loadSpread(line.pieces.at(main).cable, one);
    }
    return a;
}
