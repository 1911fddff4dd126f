// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/stationreportanalysis.h"

// Keeps the bands marked used, analyses the line once for each at that band's own frequency and
// SWR, and passes the same filtered list to the exposure evaluation, which runs only where
// settings are given.
StationReportAnalysis analyseStationReport(const LineInput &line, const QList<ExposureBand> &bands,
                                           const std::optional<ExposureSettings> &exposure)
{
    StationReportAnalysis a;
    QList<ExposureBand> &used = a.used;
    for (const ExposureBand &band : bands) {
        if (!band.used)
            continue;
        used << band;
        LineInput in = line;
        in.frequency = band.frequency;
        in.swr = band.swr;
        a.bands << BandLine { in, analyseFeedLine(in) };
    }
    if (exposure)
        a.exposure = analyseExposureTable(line, used, *exposure);
    return a;
}
