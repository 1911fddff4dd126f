// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf/constants.h"

#include <QList>
#include <QPointF>

// How far a cable's loss model lies from datasheet points: what the editor's chart marks and
// what the table of the shipped types reports.

// A point the model misses by more than this is marked as missed, %.
constexpr double largeModelDeviation = 10;

// (model − point) / point, in %: above 0 where the model gives more loss than the point.
double modelDeviation(double modelLoss, double pointLoss);

// Whether the model misses a point by more than `largeModelDeviation`.
bool isLargeModelDeviation(double percent);

struct ModelDeviations {
    double rms = undefinedFigure; // %, over the points
    double largest = undefinedFigure; // %, signed: the point missed most
    double at = undefinedFigure; // MHz, where that is
};

// The model `k` (k1, k2, k3) against `points` (MHz, loss in the model's unit).
ModelDeviations modelDeviations(const double *k, const QList<QPointF> &points);
