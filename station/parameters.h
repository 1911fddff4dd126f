// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cmath>
#include <limits>

// Every input of the program, declared once: its range, its default and the decimals its
// field shows. The windows' fields, the command line's checks and its help, and the station
// file's bounds read them here, so that a limit changes in one place.
struct Parameter
{
    double low = 0;
    double high = 0;
    bool lowExcluded = false; // above low, not at it
    double fallback = 0;
    int decimals = 0;
    // A field's value below the range that means something other than a number
    // ("unbekannt", "unendlich", "automatisch"): the window shows it as a word; the command
    // line and a station file take the range alone. NaN: none.
    double special = std::numeric_limits<double>::quiet_NaN();

    bool accepts(double value) const { return (lowExcluded ? value > low : value >= low) && value <= high; }
    // A field's lowest value: the special one where there is one.
    double fieldLow() const { return std::isnan(special) ? low : special; }
};

namespace parameters {

// The station: the main window's fields and the command line's -f, -l, -p, --swr and
// --extra-loss, and the station file's keys of the same figures.
inline constexpr Parameter frequency { 0, 100000, false, 0, 3 };          // MHz
inline constexpr Parameter length { 0, 10000, false, 100, 3 };            // m: at most 10 km
inline constexpr Parameter lengthFeet { 0, 32808.399, false, 328.084, 3 }; // ft: 10 km, rounded up
inline constexpr Parameter power { 0, 100000, false, 100, 0 };            // W
inline constexpr Parameter swr { 1, 99, false, 1, 2 };
inline constexpr Parameter connectors { 0, 20, false, 0, 2 };             // dB, the connectors field
inline constexpr Parameter partLoss { 0, 100, false, 0, 2 };              // dB, a part of the line

// The line at one frequency: R and X at an end, the velocity factor (0: unknown).
inline constexpr Parameter resistance { 0.01, 100000, false, 50, 2 };     // ohm
inline constexpr Parameter reactance { -100000, 100000, false, 0, 2 };    // ohm
inline constexpr Parameter velocityFactor { 0.01, 1, false, 0, 4, 0 };

// An analyser: its error as a reflection coefficient (dB), the nominal impedance of the
// open-end method, a rough velocity factor (0: none given).
inline constexpr Parameter analyserError { -120, 0, false, -40, 0 };      // dB
inline constexpr Parameter nominalImpedance { 1, 1000, false, 50, 1 };    // ohm
inline constexpr Parameter velocityFactorGuess { 0.01, 1, false, 0, 2, 0 };

// The tuner: the coil's and the capacitors' Q (0: loss-free, "inf" on the command line), the
// largest capacitors (pF), a T's C2 (0: chosen for the least loss).
inline constexpr Parameter qCoil { 0, 10000, true, 100, 0, 0 };
inline constexpr Parameter qCapacitor { 0, 100000, true, 1000, 0, 0 };
inline constexpr Parameter cMaxT { 1, 100000, false, 250, 0 };
inline constexpr Parameter cMaxL { 1, 100000, false, 4000, 0 };
inline constexpr Parameter c2 { 0, 100000, true, 0, 1, 0 };

// A line from its geometry: diameters and spacing in mm, the permittivity, the loss tangent,
// the cladding in um, the span of its support points in MHz.
inline constexpr Parameter conductorDiameter { 0.001, 10000, false, 2.26, 3 };
inline constexpr Parameter outerDiameter { 0.001, 100000, false, 7.24, 3 };
inline constexpr Parameter permittivity { 1, 100, false, 2.25, 4 };
inline constexpr Parameter lossTangent { 0, 1, false, 2e-4, 6 };
inline constexpr Parameter cladding { 0.1, 10000, false, 0.1, 1 };        // um
inline constexpr Parameter supportLow { 0.001, 100000, false, 1.8, 3 };   // MHz
inline constexpr Parameter supportHigh { 0.001, 100000, false, 450, 3 };  // MHz

// The RF exposure evaluation: the antenna's gain (dBi), its pattern's attenuation toward the
// place (dB), a duty factor, minutes on and off, a distance from the antenna (m).
inline constexpr Parameter gainDbi { -30, 60, false, 2.15, 2 };
inline constexpr Parameter patternAttenuation { 0, 60, false, 0, 1 };
inline constexpr Parameter dutyFactor { 0, 1, false, 1, 2 };
inline constexpr Parameter onMinutes { 0, 1440, true, 6, 1 };
inline constexpr Parameter offMinutes { 0, 1440, false, 0, 1 };
inline constexpr Parameter distance { 0, 100000, true, 10, 2 };

} // namespace parameters

// The range for people, as the help and the messages give it: "0 to 100000", "0 (excluded) to
// 10000".
QString rangeText(const Parameter &parameter);
