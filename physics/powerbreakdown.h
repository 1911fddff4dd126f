// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exactchain.h"
#include "physics/feedlinefigures.h"

#include <QList>

// Where the watts go: the power each piece takes in and loses, and what reaches the antenna.
// The losses and the antenna's power add up to the transmitter's.
struct PowerShare
{
    qsizetype piece = -1;             // in the line's pieces; -1: the connectors before the line
    double powerIn = undefinedFigure; // W
    double lost = undefinedFigure;    // W
    double lostPercent = undefinedFigure;
    double loss = undefinedFigure;    // dB, with the SWR in it
    double swrTransmitterSide = undefinedFigure;
    double swrAntennaSide = undefinedFigure;
};
struct PowerBreakdown
{
    double transmitter = undefinedFigure; // W
    double antenna = undefinedFigure;     // W
    double antennaPercent = undefinedFigure;
    QList<PowerShare> shares;
    bool valid() const { return !shares.isEmpty(); }
};
// From the carried figures (none where they are ranged).
PowerBreakdown powerBreakdown(const FeedLineFigures &figures, double power);
// From the exact chain, whose power went in behind `connectors` dB of the station's `power`.
PowerBreakdown powerBreakdown(const ChainResult &chain, double power, double connectors);
