// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/feedline.h"
#include "physics/linevoltage.h"

// Everything the program tells about one cable for one station: the line's figures and
// what the cable file says about the cable itself. The window, the comparison and the
// command line all show these, so they are computed once, here.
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
    bool hasFigures() const { return line.valid; }
};

CableFigures cableFigures(const Cable &cable, const FeedlineInput &in);

// The cable's maximum average power in W at `frequency` MHz into a matched line, from its
// datasheet's ratings. Inside their span: log10(W) interpolated linearly over log10(MHz)
// between the neighbouring points. Outside it: the heat per metre of the end point on that
// side held constant, P_end * A(f_end) / A(f) with A the cable's loss model (for most
// datasheets P * A is nearly constant). NaN without points, or where the model gives no
// loss: never a guess.
double powerRating(const Cable &cable, double frequency);

// What the window's note and the comparison's tooltip say when the transmitter's power
// exceeds the derated rating, in the language in force: "Über der Belastbarkeit des Kabels:
// 640 W bei 28.5 MHz und SWR 1.5 (Datenblatt, 40 °C)".
QString overRatingNote(const Cable &cable, const FeedlineInput &in, const CableFigures &figures);

// How two cables rank by one figure: negative when `a` comes first, positive when `b`
// does, 0 when they rank equal (the caller keeps the library's order). Cables without
// figures come after every cable with figures, and undefined figures after defined ones,
// whichever way the order runs.
int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending);
