// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/reportbands.h"

#include "station/bandpresets.h"

// Builds the ReportBands lists from an exposure evaluation or, without one, from the preset table
// or a bare frequency. Each builder appends to names and bands together, so index i in one belongs
// to index i in the other. withAntenna then overwrites gain and mode in a finished list, and for
// that reason marks it evaluated.
QString bandNameOf(double frequency)
{
    // The table ends at the first entry whose frequency is not above 0; without such an entry the
    // loop would run past it.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
        if (preset->frequency == frequency)
            return preset->band;
    }
    return QString();
}

ReportBands stationBands(const std::optional<StationExposure> &exposure, double swr)
{
    ReportBands list;
    list.evaluated = exposure.has_value();
    if (exposure) {
        for (const ExposureBand &band : exposure->bands) {
            if (!band.used)
                continue;
            list.names << bandNameOf(band.frequency);
            list.bands << band;
        }
        return list;
    }
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
        ExposureBand band;
        band.frequency = preset->frequency;
        band.swr = swr;
        list.names << preset->band;
        list.bands << band;
    }
    return list;
}

ReportBands oneFrequency(double frequency, const std::optional<StationExposure> &exposure, double swr)
{
    ReportBands list;
    ExposureBand band;
    band.frequency = frequency;
    band.swr = swr;
    if (exposure) {
        for (const ExposureBand &b : exposure->bands) {
            if (b.frequency == frequency) {
                band = b;
                band.used = true;
                list.evaluated = true;
                break;
            }
        }
    }
    list.names << bandNameOf(frequency);
    list.bands << band;
    return list;
}

ReportBands withAntenna(ReportBands list, double gainDbi, Mode mode)
{
    for (ExposureBand &band : list.bands) {
        band.gainDbi = gainDbi;
        band.mode = mode;
    }
    list.evaluated = true;
    return list;
}
