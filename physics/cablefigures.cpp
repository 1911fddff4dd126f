// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"

#include <algorithm>
#include <cmath>

// Rules out inputs that have no rating, then answers frequencies beyond the end points, and last
// looks for the interval around the frequency, so the search can rely on it lying within the
// sorted points.
double powerRating(const Cable &cable, double frequency)
{
    const auto byFrequency = [](const PowerRatingPoint &a, const PowerRatingPoint &b) { return a.frequency < b.frequency; };
    QList<PowerRatingPoint> points = cable.powerRating; // read from a file: in order already
    if (!std::is_sorted(points.cbegin(), points.cend(), byFrequency))
        std::stable_sort(points.begin(), points.end(), byFrequency);
    // Where the model gives no loss there is no line to rate.
    const double here = cable.attenuation(frequency, 1.0);
    // Negated comparisons refuse NaN as well; the empty list must be out before first() and
    // last().
    if (points.isEmpty() || !(frequency > 0) || !(here > 0) || !std::isfinite(here))
        return undefinedFigure;
    const PowerRatingPoint &first = points.first();
    const PowerRatingPoint &last = points.last();
    // An end point of 100 W where the loss is 2 dB gives 50 W where it is 4 dB.
    const auto sameHeat = [&](const PowerRatingPoint &end) {
        const double atEnd = cable.attenuation(end.frequency, 1.0);
        return atEnd > 0 ? end.watts * atEnd / here : undefinedFigure;
    };
    if (frequency < first.frequency)
        return sameHeat(first);
    if (frequency > last.frequency)
        return sameHeat(last);
    for (int i = 1; i < points.size(); ++i) {
        const PowerRatingPoint &a = points.at(i - 1);
        const PowerRatingPoint &b = points.at(i);
        if (frequency > b.frequency)
            continue;
        if (frequency == b.frequency)
            return b.watts;
        // Only the first point can match as a: a later one was already returned as b.
        if (frequency == a.frequency || a.frequency == b.frequency)
            return a.watts;
        const double t = std::log10(frequency / a.frequency) / std::log10(b.frequency / a.frequency);
        // With 1000 W at 10 MHz and 100 W at 1000 MHz, 100 MHz gives t = 0.5 and about 316 W.
        return std::pow(10.0, std::log10(a.watts) + t * (std::log10(b.watts) - std::log10(a.watts)));
    }
    return first.watts; // a single point, asked at its own frequency
}
