// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One amateur band and the frequency that choosing it puts into the frequency field.
struct BandPreset
{
    QString band;
    double frequency; // MHz
};

// The fourteen bands in the order of the band list, then an end entry with frequency 0.
extern const BandPreset bandPresets[];
