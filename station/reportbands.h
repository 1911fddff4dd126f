// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "station/stationfile.h"

#include <QStringList>

// The bands a station report covers, each with its SWR, its antenna's gain and its mode.

struct ReportBands
{
    QStringList names;         // the band's name ("40m"), empty for another frequency
    QList<ExposureBand> bands; // every one used
    // Every band has the station's exposure evaluation's gain and mode (false: the exposure
    // evaluation has no band of a frequency asked for).
    bool evaluated = false;
};

// The band list's name of `frequency` MHz, empty where no band has it.
QString bandNameOf(double frequency);

// The bands the station uses: those its exposure evaluation ticks, each with its own SWR,
// gain and mode; without an evaluation every band with the station's SWR `swr`.
ReportBands stationBands(const std::optional<StationExposure> &exposure, double swr);
// One frequency: the evaluation's band of that frequency where it has one (used or not),
// otherwise the frequency with the station's SWR `swr`.
ReportBands oneFrequency(double frequency, const std::optional<StationExposure> &exposure, double swr);
// Every band of `list` with the gain `gainDbi` and `mode` (the command line's exposure options).
ReportBands withAntenna(ReportBands list, double gainDbi, Mode mode);
