// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/bandpresets.h"

// Holds the bands from the longest wavelength to the shortest, each with one frequency in MHz. A
// loop can stop at the frequency 0, so new bands go before that entry.
const BandPreset bandPresets[] = {
    { QStringLiteral("160m"), 1.8 },
    { QStringLiteral("80m"), 3.6 },
    { QStringLiteral("40m"), 7.1 },
    { QStringLiteral("30m"), 10.1 },
    { QStringLiteral("20m"), 14.2 },
    { QStringLiteral("17m"), 18.1 },
    { QStringLiteral("15m"), 21.2 },
    { QStringLiteral("12m"), 24.9 },
    { QStringLiteral("10m"), 28.5 },
    { QStringLiteral("6m"), 50.5 },
    { QStringLiteral("2m"), 145 },
    { QStringLiteral("70cm"), 435 },
    { QStringLiteral("23cm"), 1270 },
    { QStringLiteral("13cm"), 2400 },
    { QString(), 0 },
};
