// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <limits>

// One international foot, exactly: lengths typed in feet and losses per 100 ft are converted
// with it, and the files keep metres and dB per 100 m.
constexpr double metresPerFoot = 0.3048;

// The longest line the program takes: 10 km, in metres and in feet (rounded up to the
// millimetre-like three decimals of the length fields).
constexpr double longestLineMetres = 10000.0;
constexpr double longestLineFeet = 32808.399;

// The speed of light in vacuum, m/s.
constexpr double speedOfLight = 299792458.0;

// What a figure holds where it is undefined: not a number. Shown as " *** ".
constexpr double undefinedFigure = std::numeric_limits<double>::quiet_NaN();
