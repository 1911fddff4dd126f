// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/feedline.h"
#include "physics/lineinput.h"
#include "physics/linevoltage.h"

#include <QList>

#include <cmath>

// The figures of the whole line from an SWR at one end: carried piece by piece, or ranged
// over the load's phase where the phase decides them.

// What one piece does with the station's power.
struct PieceFigures
{
    double matchedLoss = undefinedFigure;       // dB
    double loss = undefinedFigure;              // dB, with the SWR in it
    double powerIn = undefinedFigure;           // W (in the unit of the transmitter's power)
    double lost = undefinedFigure;              // W
    double lostPercent = undefinedFigure;       // of the transmitter's power
    double swrTransmitterSide = undefinedFigure;
    double swrAntennaSide = undefinedFigure;
    // A cable piece's ratings: the average power it takes at the frequency (the datasheet's,
    // and that divided by the SWR in it, the higher one at its antenna end), and the highest
    // peak voltage on it against its voltage rating.
    double rating = undefinedFigure;
    double deratedRating = undefinedFigure;
    bool overRating = false;
    double peakVoltage = undefinedFigure;
    VoltageCheck voltageCheck;
};

// A range of a figure over every phase of the load. Where only an arc of phases is passive (an
// SWR read at the transmitter), the figure has no bound at the arc's edge, where the antenna
// tends to a pure reactance: the loss and the SWR at the antenna have no top (high is
// infinite), the power at the antenna tends to 0 (low is 0).
struct FigureRange
{
    double low = undefinedFigure;
    double high = undefinedFigure;
    bool unbounded = false; // an end infinite: no bound there
    bool valid() const
    {
        return !std::isnan(low) && !std::isnan(high) && (unbounded || (std::isfinite(low) && std::isfinite(high)));
    }
};

// Where the carried figures of one nominal impedance give way to the range over the load's
// phase: the cables' complex Zo spreads the loss by more than this (dB).
constexpr double phaseSpread = 0.05;

struct FeedLineFigures
{
    // The whole line's figures. With pieces of one nominal impedance: the SWR carried
    // through piece by piece, a part a matched attenuator; one cable and the connectors give
    // the single line's figures exactly. With pieces of different impedance the loss, the
    // powers and the SWR at the other end depend on the phase of the load: they are NaN here
    // and given as ranges below. So they are with one impedance where the exact chain, each
    // cable with its complex Zo, spreads the loss over the load's phase by more than
    // phaseSpread, or finds a passive load where the carried figures find none (a cable
    // without a velocity factor keeps its carried figures: the chain needs it). Why there
    // are none: line.problem, with the piece that has it.
    FeedlineResult line;
    qsizetype problemPiece = -1;
    QList<PieceFigures> pieces;          // in line order; with ranges, empty
    bool ranged = false;
    bool complexImpedance = false;       // ranged for the cables' complex Zo, not for mixed impedance
    FigureRange totalLoss;               // dB
    FigureRange mismatchLoss;            // dB, what the SWR adds to the matched loss
    FigureRange powerAntenna;
    FigureRange powerAntennaDbm;
    FigureRange lostPercent;             // % of the power put in, from the power at the antenna
    FigureRange swrOtherEnd;             // at the end where the SWR was not given
    QList<FigureRange> pieceSwr;         // the higher one at each piece's ends, what derates a cable
};

// The line's figures for an SWR (`in`'s swr at `in.at`, the pieces with the connectors among
// them): the SWR refers to the nominal impedance of the piece at the end where it was read.
// Carried, or ranged where the exact chain says the phase matters (above).
FeedLineFigures feedLineFigures(const LineInput &in);
// The carried figures alone, as if every piece had a real Zo of its nominal impedance (the
// classic figures of the ARRL's formula, piece by piece): never ranged.
FeedLineFigures carriedLineFigures(const LineInput &in);
