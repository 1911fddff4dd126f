// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineimpedance.h"
#include "physics/lineinput.h"
#include "rf/impedance.h"

#include <QList>

// An analyser's sweep taken at one end of the line: in the shack, through the line (the
// common case), or at the antenna's feed point. The analyser's error, dB, is what it reads
// beside the truth, as a reflection coefficient.
constexpr double defaultAnalyserError = -40;

// Beyond this uncertainty of |Gamma| at the antenna a point tells nothing of the antenna.
constexpr double uncertainReflection = 0.2;

// The uncertainty of |Gamma| at the antenna of a reading at the transmitter: an analyser error
// eps (as a reflection coefficient) grows by the line's loss there and back, eps*10^(ML/10)
// with ML the line's matched loss in dB. A reading at the antenna itself is off by eps.
double antennaReflectionUncertainty(double matchedLoss, double analyserErrorDb, LineEnd at);

// One point of a sweep at both ends of the line. The end that was measured keeps its R and
// X, and its SWR and return loss from its own reading, always; the other end, its SWR and
// return loss and the losses are NaN where the point has no figures: its R below 0 (an
// active or faulty reading), a transform that is not passive (notPassive), or a problem of
// the line at that frequency (a model without loss). A point whose antenna the analyser's
// error hides (uncertain) keeps what could be computed, but tells nothing of the antenna; R
// below 0 only within that error makes a point uncertain, not active.
struct SweepRow
{
    double frequency = 0; // MHz
    ComplexImpedance antenna { undefinedFigure, undefinedFigure };
    ComplexImpedance transmitter { undefinedFigure, undefinedFigure };
    double swrAntenna = undefinedFigure;     // against the cable's nominal impedance
    double swrTransmitter = undefinedFigure;
    double returnLossAntenna = undefinedFigure;  // dB; infinite for a perfect match
    double returnLossTransmitter = undefinedFigure;
    double matchedLoss = undefinedFigure;    // dB
    double totalLoss = undefinedFigure;      // dB
    bool notPassive = false;
    LineProblem problem = LineProblem::None;
    double antennaUncertainty = undefinedFigure; // of |Gamma| at the antenna
    bool uncertain = false;                      // above uncertainReflection

    bool hasFigures() const { return !notPassive && !uncertain && problem == LineProblem::None; }
    // The SWR at the antenna within the uncertainty: from |Gamma| - u to |Gamma| + u (infinite
    // where that reaches 1). NaN where the antenna has no SWR.
    std::pair<double, double> swrAntennaBand() const;
};

// What an antenna's sweep tells at a glance.
struct SweepSummary
{
    double minSwrAntenna = undefinedFigure; // the lowest SWR at the antenna among the points
    double minSwrFrequency = undefinedFigure;
    QList<double> resonances;               // MHz where X at the antenna crosses 0, interpolated
    // The SWR = 2 crossings on either side of the lowest SWR, interpolated; NaN where the
    // lowest SWR is 2 or more or a side has no crossing inside the sweep.
    double bandwidthLow = undefinedFigure;
    double bandwidthHigh = undefinedFigure;

    bool hasBandwidth() const { return std::isfinite(bandwidthLow) && std::isfinite(bandwidthHigh); }
};

struct SweepResult
{
    // Why no point has figures: no velocity factor, one out of range, an empty cable file;
    // the piece of a line in pieces that has it.
    LineProblem problem = LineProblem::None;
    qsizetype problemPiece = -1;
    double r0 = undefinedFigure;
    QList<SweepRow> rows;
    SweepSummary summary;
    // From this frequency (MHz) up the line hides the antenna: its points are uncertain. NaN
    // where no point is; the lowest frequency where every point is.
    double hiddenAbove = undefinedFigure;

    bool valid() const { return problem == LineProblem::None; }
};

// Every point of the sweep through the line, the exact chain at every point as the line
// window computes one frequency: taken at the transmitter (`in.at`) it gives the antenna, taken
// at the antenna what the transmitter sees. What the sweep window and `sweep` show. The
// analyser is connected to the line itself: a connectors piece of `in` is not in the sweep.
// `in`'s typed velocity factor is the main run's, every other cable piece has its own; the SWR
// at each end refers to the nominal impedance of the cable there; `r0` of the result is the
// main run's. The frequency, power and impedance of `in` are not read.
SweepResult analyseSweep(const LineInput &in, const QList<SweepPoint> &points,
                         double analyserErrorDb = defaultAnalyserError);

// The lowest SWR at the antenna, the resonances and the 2:1 bandwidth of transformed rows,
// from the points with figures that are not uncertain.
SweepSummary summarizeSweep(const QList<SweepRow> &rows);

// The row nearest `frequency` (the rows in order of frequency); -1 for no rows or no frequency.
qsizetype nearestRow(const QList<SweepRow> &rows, double frequency);

// How far a setting carries: around row `at`, the run of rows whose SWR in `swr` (one per row)
// stays at most `limit`; the first and the last row's index, both -1 where `at` is not within.
struct RowSpan
{
    qsizetype first = -1;
    qsizetype last = -1;
    bool valid() const { return first >= 0; }
};
RowSpan spanWithin(const QList<double> &swr, qsizetype at, double limit);

// The sweep's points at one end: the antenna's or the transmitter's impedances, for a
// Touchstone file; points without figures are left out.
QList<SweepPoint> sweepEnd(const QList<SweepRow> &rows, LineEnd end);
