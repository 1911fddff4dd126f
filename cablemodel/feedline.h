// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

// The figures of one line. Not a number where a figure is undefined.
struct FeedlineResult
{
    // False when nothing can be computed (no cable, a negative frequency, a loss that
    // is not a finite number, an SWR below 1): every figure shows " *** ".
    bool valid = false;
    // An SWR read at the transmitter that this line cannot give: more loss would be
    // needed to hide that much reflection. The SWR at the antenna, the mismatch loss,
    // the total loss and the powers at the antenna are then undefined.
    bool impossible = false;

    double cableLoss;       // dB, the cable's loss, a negative model value taken as 0
    double extraLoss;       // dB
    double matchedLoss;     // dB, cable + extra: the loss of a perfectly matched line
    double mismatchLoss;    // dB, what the reflection adds
    double totalLoss;       // dB, matched + mismatch
    double swrAntenna;
    double swrTransmitter;
    double powerAntenna;    // in the unit of the transmitter power
    double powerAntennaDbm; // dBm, the transmitter power taken in W; undefined for 0 W
};

// The line's figures from the matched loss of the whole line (cable and extra parts),
// the SWR read at `swrAt` and the transmitter power. With a mismatch the total loss is
// 10*log10[(a^2 - r^2) / (a*(1 - r^2))], a = 10^(ML/10), r = (SWR - 1)/(SWR + 1): the
// reflected power makes a second, third ... pass through the lossy line. It assumes a
// line long compared with the variation of its loss, as every such estimate does.
FeedlineResult feedline(double cableLoss, double extraLoss, double swr, SwrPlace swrAt,
                        double power);

// The figures of `cable` (none: nothing to compute) for one station.
FeedlineResult feedline(const Cable *cable, const FeedlineInput &in);

// The reflection coefficient of an SWR, and the SWR of a reflection coefficient.
double reflectionOfSwr(double swr);
double swrOfReflection(double rho);
