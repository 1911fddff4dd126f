// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/feedline.h"
#include "physics/linevoltage.h"

// Everything the program tells about a line for one station: the whole line's figures and
// what the main run's cable file says about the cable itself. The window, the comparison and
// the command line all show these; they come from analyseFeedLine().
struct CableFigures
{
    FeedlineResult line;
    FrequencySpan span;
    bool outsideSpan = false; // the frequency lies outside the datasheet points: an estimate
    // Below the cable type's own limit the model does not hold (a copper-clad wire): the loss
    // is higher than the figures; the limit in MHz (a line's highest of its pieces').
    bool belowModelLimit = false;
    double modelLimit = undefinedFigure;
    double per100m = undefinedFigure;     // dB per 100 m at the frequency; NaN without figures
    double lostPercent = undefinedFigure; // % of the transmitter's power lost on the way

    // What the cable file says about the cable.
    double impedance = undefinedFigure;        // nominal, ohm (50 when the file gives none)
    double velocityFactor = undefinedFigure;   // NaN when unknown
    double wavelength = undefinedFigure;       // in the cable, m; NaN with VF unknown or at 0 MHz
    double electricalLength = undefinedFigure; // degrees; NaN with VF unknown
    // Average power the line takes at the frequency: the datasheet's rating (NaN without
    // points), and that divided by the SWR at the antenna (NaN where the SWR there is
    // unknown). Peak power is not modelled; the voltage is, below.
    double rating = undefinedFigure;
    double deratedRating = undefinedFigure;
    bool overRating = false;  // the transmitter's power exceeds the derated rating
    // The highest peak voltage on the cable, estimated as a bound: sqrt(2*P*R0*SWR) with P the
    // power behind the connectors and the SWR at the antenna, the highest on the cable. With
    // a real Zo the voltage on a lossy line never exceeds it (the forward wave falls by the
    // loss faster than the reflection grows); on a lossless line it is exact. NaN where the
    // reading is impossible. Its check against the cable's voltage rating.
    double peakVoltageEstimate = undefinedFigure;
    VoltageCheck voltageCheck;

    // Whether there is anything to show: false for a model without loss or coefficients
    // that are no numbers. Such cables go last in any order of figures.
    bool hasFigures() const { return line.valid(); }
};

// The cable's maximum average power in W at `frequency` MHz into a matched line, from its
// datasheet's ratings. Inside their span: log10(W) interpolated linearly over log10(MHz)
// between the neighbouring points. Outside it: the heat per metre of the end point on that
// side held constant, P_end * A(f_end) / A(f) with A the cable's loss model (for most
// datasheets P * A is nearly constant). NaN without points, or where the model gives no
// loss: never a guess.
double powerRating(const Cable &cable, double frequency);
