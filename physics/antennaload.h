// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineatanalysis.h"
#include "physics/tunerstation.h"

#include <QList>

// The antenna as the load at every frequency (a model computed, or a file): the station's line
// and its tuner band by band, and the loss from the transmitter to the antenna against the
// main run's length (how long the ladder line should be).

// The antenna's impedance at one frequency.
struct AntennaPoint
{
    double frequency = 0; // MHz
    ComplexImpedance impedance { undefinedFigure, undefinedFigure };
};

// A file's or the engine's points as the antenna's.
QList<AntennaPoint> antennaPoints(const QList<SweepPoint> &points);

// One band with the antenna as its load: the line at that impedance (the SWR on it at both
// ends, its loss, the power at the antenna without a tuner) and the tuner in the shack and at
// the antenna.
struct AntennaBand
{
    AntennaPoint antenna;
    LineInput input;     // the station's line with the antenna at its end
    LineAtAnalysis line;
    TunerAnalysis tuner; // both places
};

// `line` the station's line (its pieces, the transmitter's power), each of `antenna` its load
// at its frequency.
QList<AntennaBand> analyseAntennaBands(const LineInput &line, const QList<AntennaPoint> &antenna,
                                       const TunerSettings &settings);

// The least loss from the transmitter to the antenna of a band: the line with the antenna as
// its load, or with a tuner in the shack or at the antenna, whichever matches and loses least.
// The most power at the antenna: what an exposure evaluation takes (the safe side, whatever
// the station does). NaN where none of them has figures.
double leastLossToAntenna(const AntennaBand &band);

// The station's line with its main run `length` m long (the other pieces as they are).
LineInput withMainRunLength(LineInput in, double length);

// The lengths of the main run from `from` to `to` m in steps of `step` (the last one `to`
// where the steps do not meet it), at most maxChartLengths of them.
constexpr int maxChartLengths = 10000;
QList<double> chartLengths(double from, double to, double step);

// The chart's default range of the main run: from 5 m to half a wavelength in it at the lowest
// frequency (the line's transformation repeats from there), at least 5 m more.
constexpr double chartStart = 5;
double chartEnd(const LineInput &line, double lowestMhz);

// The loss from the transmitter to the antenna (the line's and the tuner's in the shack) on
// each band at each length; NaN and the tuner's problem where it cannot match. The best
// lengths: those where every band matches and the worst band loses least, within the
// read-outs' last digit (tunerTie) of the least.
struct LengthRow
{
    double length = 0; // m
    QList<TunerStation> bands; // the tuner in the shack, per band
    double worst = undefinedFigure; // dB, the worst band's loss; NaN where a band has no match
    bool allMatch() const { return std::isfinite(worst); }
};
struct LengthChart
{
    QList<AntennaPoint> antenna;
    QList<LengthRow> rows;
    QList<qsizetype> best; // rows
};
LengthChart analyseLineLengths(const LineInput &line, const QList<AntennaPoint> &antenna, const TunerSettings &settings,
                               const QList<double> &lengths);
