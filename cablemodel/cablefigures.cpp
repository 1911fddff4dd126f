// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablefigures.h"

#include <cmath>
#include <limits>

// Gathers a cable's figures for one station, calling feedline first because the loss per 100 m and
// the lost share depend on its result, and ranks two cables by a figure.
CableFigures cableFigures(const Cable &cable, const FeedlineInput &in)
{
    CableFigures f;
    f.line = feedline(&cable, in);
    f.span = cable.span();
    f.outsideSpan = f.span.excludes(in.frequency);
    f.per100m = f.line.valid ? cable.attenuation(in.frequency, 100.0) : std::numeric_limits<double>::quiet_NaN();
    // A loss of 10 dB gives 1 - e^(-ln 10), or 90 %; expm1 keeps the digits of tiny losses.
    f.lostPercent = -std::expm1(-f.line.totalLoss / 10.0 * std::log(10.0)) * 100.0;
    return f;
}

int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending)
{
    if (aHasFigures != bHasFigures)
        return aHasFigures ? -1 : 1;
    if (std::isnan(a) != std::isnan(b))
        return std::isnan(a) ? 1 : -1;
    if (std::isnan(a) || a == b)
        return 0;
    return (a < b) == ascending ? -1 : 1;
}
