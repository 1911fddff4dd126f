// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

// The numbers every formula of the program shares, each written once.

constexpr double pi = 3.141592653589793;

// The speed of light in vacuum, m/s (exact, by the definition of the metre).
constexpr double speedOfLight = 299792458.0;

// One international foot, exactly: lengths typed in feet and losses per 100 ft are converted
// with it, and the files keep metres and dB per 100 m.
constexpr double metresPerFoot = 0.3048;

// A field's attenuation: 1 Np = 20/ln(10) dB, and its inverse.
constexpr double decibelsPerNeper = 8.685889638065037; // 20/ln(10)
constexpr double nepersPerDecibel = 0.11512925464970229; // ln(10)/20

// The peak of a sine wave of 1 V rms: sqrt(2).
constexpr double peakOfRms = 1.4142135623730951;

// What a figure holds where it is undefined: not a number. Shown as " *** ".
constexpr double undefinedFigure = std::numeric_limits<double>::quiet_NaN();
