// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf/constants.h"
#include "rf/impedance.h"

#include <QString>

struct Cable;

// Where the SWR was read: at the antenna (the load) or at the transmitter.
enum class SwrPlace { Antenna, Transmitter };

// What the station looks like: frequency, cable length, transmitter power, the SWR and
// where it was read, and the extra loss of connectors, switches and other parts.
struct FeedlineInput
{
    double frequency = 0;  // MHz
    double length = 0;     // m
    double power = 0;      // transmitter power, W for the dBm figure
    double swr = 1;        // 1 or more
    SwrPlace swrAt = SwrPlace::Antenna;
    double extraLoss = 0;  // dB, 0 or more
    // The length as given in feet, where it was: reports give it back to the digit. NaN
    // where it was given in metres.
    double lengthFeet = undefinedFigure;
};

// The length in feet: as given, or converted from metres.
double lengthInFeet(double metres, double givenFeet);

// The figures of one line. Not a number where a figure is undefined.
struct FeedlineResult
{
    // False when nothing can be computed (no cable, a negative frequency, a loss that
    // is not a finite number, a model that gives no loss, an SWR below 1): every figure
    // shows " *** ".
    bool valid = false;
    // The cable's model gives 0 dB or less per metre at this frequency (a fit that goes
    // below 0 outside its datasheet points): no figure would mean anything.
    bool modelNonPositive = false;
    // The cable's file holds no byte: there is no cable to compute.
    bool emptyFile = false;
    // An SWR read at the transmitter that this line cannot give: the line loses too much
    // to show that much reflection at the transmitter (what comes back has passed the
    // line twice). The SWR at the antenna, the mismatch loss, the total loss and the
    // powers at the antenna are then undefined.
    bool impossible = false;

    double cableLoss = undefinedFigure;    // dB, the cable's loss
    double extraLoss = undefinedFigure;    // dB
    double matchedLoss = undefinedFigure;  // dB, cable + extra: the loss of a matched line
    double mismatchLoss = undefinedFigure; // dB, what the SWR adds (0 for a lossless line)
    double totalLoss = undefinedFigure;    // dB, matched + mismatch
    double swrAntenna = undefinedFigure;
    double swrTransmitter = undefinedFigure;
    double powerAntenna = undefinedFigure; // in the unit of the transmitter power
    // dBm, the transmitter power taken in W; undefined for 0 W
    double powerAntennaDbm = undefinedFigure;
};

// The line's figures from the matched loss of the whole line (cable and extra parts),
// the SWR read at `swrAt` and the transmitter power. With a mismatch the total loss is
// 10*log10[(a^2 - r^2) / (a*(1 - r^2))], a = 10^(ML/10), r = (SWR - 1)/(SWR + 1): the
// reflected power makes a second, third ... pass through the lossy line. The formula
// assumes a real characteristic impedance (forward and reflected power simply add) and
// refers the loss to the power that enters the line. A negative cable loss is a model
// that gives no loss: modelNonPositive, and no figures.
FeedlineResult feedline(double cableLoss, double extraLoss, double swr, SwrPlace swrAt,
                        double power);

// The figures of `cable` (none: nothing to compute) for one station. A model at or below
// 0 dB per metre at the frequency gives modelNonPositive and no figures, whatever the
// length; an empty cable file gives emptyFile and no figures.
FeedlineResult feedline(const Cable *cable, const FeedlineInput &in);

// Why a line has no figures when its cable's model gives no loss at `frequency` MHz, in
// the language in force: for the window's note line, the comparison's tooltip and the
// command line.
QString modelNonPositiveNote(double frequency);
// Why a cable has no figures when its file holds no byte: "Die Datei ist leer."
QString emptyFileNote();
