// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/linepieces.h"
#include "physics/lineproblem.h"
#include "rf/constants.h"

// The figures of one line from its matched loss and an SWR at one end, as the ARRL gives
// them for a line of real characteristic impedance. Not a number where a figure is undefined.
struct FeedlineResult
{
    // Why nothing can be computed (no cable, a loss that is not a finite number, a model
    // that gives no loss, an empty file, an SWR below 1): every figure shows " *** ".
    LineProblem problem = LineProblem::NoCable;
    // An SWR read at the transmitter that this line cannot give: the line loses too much
    // to show that much reflection at the transmitter (what comes back has passed the
    // line twice). The SWR at the antenna, the mismatch loss, the total loss and the
    // powers at the antenna are then undefined.
    bool impossible = false;

    double cableLoss = undefinedFigure;    // dB, the cables' loss
    double extraLoss = undefinedFigure;    // dB, the parts'
    double matchedLoss = undefinedFigure;  // dB, cable + extra: the loss of a matched line
    double mismatchLoss = undefinedFigure; // dB, what the SWR adds (0 for a lossless line)
    double totalLoss = undefinedFigure;    // dB, matched + mismatch
    double swrAntenna = undefinedFigure;
    double swrTransmitter = undefinedFigure;
    double powerAntenna = undefinedFigure; // in the unit of the transmitter power
    // dBm, the transmitter power taken in W; undefined for 0 W
    double powerAntennaDbm = undefinedFigure;

    bool valid() const { return problem == LineProblem::None; }
};

// The line's figures from the matched loss of the whole line (cable and extra parts),
// the SWR read at `swrAt` and the transmitter power. With a mismatch the total loss is
// 10*log10[(a^2 - r^2) / (a*(1 - r^2))], a = 10^(ML/10), r = (SWR - 1)/(SWR + 1): the
// reflected power makes a second, third ... pass through the lossy line (ARRL Antenna Book,
// "Transmission Lines", the additional loss caused by SWR). The formula assumes a real
// characteristic impedance (forward and reflected power simply add) and refers the loss to
// the power that enters the line. A negative cable loss is a model that gives no loss:
// ModelNonPositive, and no figures; a loss or an input that is no number: NotComputable.
FeedlineResult feedline(double cableLoss, double extraLoss, double swr, LineEnd swrAt, double power);
