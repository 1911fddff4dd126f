// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf/power.h"

#include "rf/constants.h"

#include <cmath>

// Converts between decibels, power and amplitude ratios, and loss units, with powerBehindLoss
// built on powerRatio.
double powerRatio(double db)
{
    return std::pow(10.0, db / 10);
}

double amplitudeRatio(double db)
{
    return std::pow(10.0, db / 20);
}

double powerBehindLoss(double power, double db)
{
    return power / powerRatio(db);
}

double dbm(double watts)
{
    return 10.0 * std::log10(watts * 1000.0);
}

double lostPercentOfLoss(double db)
{
    // expm1 gives 10^(-db/10) - 1, which is negative for a loss, hence the leading minus: 3 dB
    // gives 49.88.
    return -std::expm1(-db / 10.0 * std::log(10.0)) * 100.0;
}

double per100Feet(double per100Metres)
{
    return per100Metres * metresPerFoot;
}
