// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cable.h"
#include "feedline.h"

// Everything the program tells about one cable for one station: the line's figures and
// what the cable file says about the cable itself. The window, the comparison and the
// command line all show these, so they are computed once, here.
struct CableFigures
{
    FeedlineResult line;
    FrequencySpan span;
    bool outsideSpan = false; // the frequency lies outside the datasheet points: an estimate
    double per100m;           // dB per 100 m at the frequency; NaN without figures
    double lostPercent;       // share of the transmitter's power that never reaches the antenna

    // Whether there is anything to show: false for a model without loss or coefficients
    // that are no numbers. Such cables go last in any order of figures.
    bool hasFigures() const { return line.valid; }
};

CableFigures cableFigures(const Cable &cable, const FeedlineInput &in);

// How two cables rank by one figure: negative when `a` comes first, positive when `b`
// does, 0 when they rank equal (the caller keeps the library's order). Cables without
// figures come after every cable with figures, and undefined figures after defined ones,
// whichever way the order runs.
int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending);
