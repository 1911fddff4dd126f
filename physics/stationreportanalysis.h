// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exposureanalysis.h"
#include "physics/feedlineanalysis.h"

#include <optional>

// The station report's figures: the station's line on each band it uses, each band with its
// own SWR (at the line's end), and the exposure evaluation of the same bands where one is
// set, so that a band's power at the antenna is one figure in both tables.

struct BandLine
{
    LineInput input;       // the station's line at this band's frequency and SWR
    FeedLineAnalysis line; // its figures, as `loss` and the main window give them
};

struct StationReportAnalysis
{
    QList<BandLine> bands;               // in the order given, the unused left out
    QList<ExposureBand> used;            // those bands, with their gain and mode
    std::optional<ExposureTable> exposure; // of the bands used, where a setting is given
};

// `line` the station's line (its power, SWR end and pieces); `bands` the frequencies with
// their SWR, gain and mode; `exposure` the evaluation's settings, or none.
StationReportAnalysis analyseStationReport(const LineInput &line, const QList<ExposureBand> &bands,
                                           const std::optional<ExposureSettings> &exposure);
