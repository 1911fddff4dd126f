// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/modeldeviation.h"

#include "cabletypes/cable.h"

#include <cmath>

// Measures in signed percent how far a loss model misses given points, and sums the misses up as
// their rms and the worst one.
double modelDeviation(double modelLoss, double pointLoss)
{
    return (modelLoss - pointLoss) / pointLoss * 100.0;
}

bool isLargeModelDeviation(double percent)
{
    return std::fabs(percent) > largeModelDeviation;
}

ModelDeviations modelDeviations(const double *k, const QList<QPointF> &points)
{
    ModelDeviations d;
    if (points.isEmpty())
        return d;
    double sum = 0;
    // Starts from 0 because no comparison with NaN is true; where every miss is 0, `at` stays NaN.
    d.largest = 0;
    for (const QPointF &p : points) {
        const double off = modelDeviation(attenuationModel(p.x(), k), p.y());
        sum += off * off;
        if (std::fabs(off) > std::fabs(d.largest)) {
            d.largest = off;
            d.at = p.x();
        }
    }
    d.rms = std::sqrt(sum / points.size());
    return d;
}
