// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exactchain.h"
#include "physics/lineinput.h"
#include "physics/sweep.h"
#include "physics/tuner.h"

// Where the tuner goes, an end of the line: in the shack (the transmitter's end) it matches
// what the line's transmitter end presents; at the antenna it matches the antenna to the
// line's nominal impedance, and the line runs matched. Either way the station's figures with
// it: the line's loss (the connectors in it), the tuner's, the total and the power at the
// antenna.

struct TunerStation
{
    LineEnd place = LineEnd::Transmitter;
    // Why there are no figures: the line's problem (then `tuner` is empty), or the tuner's.
    LineProblem lineProblem = LineProblem::None;
    qsizetype problemPiece = -1;
    ComplexImpedance antenna { undefinedFigure, undefinedFigure }; // what the antenna is
    double reference = undefinedFigure;   // ohm, what the tuner's input is matched to
    TunerResult tuner;
    ChainResult line;                     // the line with the load it has (no pieces: none)
    double lineLoss = undefinedFigure;    // dB, the connectors and the line
    double totalLoss = undefinedFigure;   // dB, the transmitter's power to the antenna's
    double powerAntenna = undefinedFigure; // W
    double swrTransmitter = undefinedFigure;     // what the transmitter sees
    double swrLineTransmitter = undefinedFigure; // the SWR on the line at its transmitter end
    LineVoltage voltage;                  // on the line at that power

    bool valid() const { return lineProblem == LineProblem::None && tuner.matched(); }
};

// The tuner at `place` for the line of `in` (the impedance `in.impedance` at `in.at`, the
// connectors the first piece where they lose anything, `in.power` the transmitter's); a line
// without pieces puts the tuner right at the load.
TunerStation tunerStation(const LineInput &in, const TunerSettings &settings, LineEnd place);

// Where the tuner should go, from the station's figures in both places: the place whose total
// loss is lower, and by how much; the two the same where they differ by less than the
// read-outs' last digit. Where the better place leaves the transmitter an SWR above 2 (a
// balanced line matched at the antenna), it needs a second match in the shack.
constexpr double tunerTie = 0.005;           // dB
constexpr double unmatchedTransmitterSwr = 2;
enum class TunerChoice { None, Same, Shack, Antenna };
struct TunerVerdict
{
    TunerChoice better = TunerChoice::None; // None: a place has no match
    double lossShack = undefinedFigure;     // dB, the station's total with the tuner there
    double lossAntenna = undefinedFigure;
    double saved = undefinedFigure;         // dB less in the better place
    double watts = undefinedFigure;         // W more at the antenna there
    double powerAntenna = undefinedFigure;  // W at the antenna in the better place (either, where the same)
    double swrTransmitter = undefinedFigure; // what the transmitter sees in the better place
    bool transmitterUnmatched = false;       // above unmatchedTransmitterSwr there
};
TunerVerdict compareTunerPlaces(const TunerStation &shack, const TunerStation &antenna);
// A place that leaves the transmitter an SWR above 2.
bool leavesTransmitterUnmatched(const TunerStation &station);

// The tuner in the places asked for, and where it should go: what the tuner tab and `tuner`
// show. Without a line (no pieces) one place, the tuner at the load.
enum class TunerPlaces { Both, Transmitter, Antenna };
struct TunerAnalysis
{
    bool atLoad = false;          // no line: the tuner right at the load
    QList<TunerStation> places;   // in the order transmitter, antenna
    TunerVerdict verdict;         // with both places; better None otherwise
    // The one place shown that leaves the transmitter unmatched (a single place asked for).
    bool transmitterUnmatched = false;
    const TunerStation *place(LineEnd end) const;
};
TunerAnalysis analyseTuner(const LineInput &in, const TunerSettings &settings, TunerPlaces places = TunerPlaces::Both);

// The reference a tuner at `place` is matched to: in the shack the transmitter's, the main
// run's nominal impedance where that is a coax's (up to highestCoaxImpedance) and 50 ohm for a
// balanced main run; at the antenna the nominal impedance of the line's end there (50 ohm
// without a line).
constexpr double highestCoaxImpedance = 100;
double tunerReference(const LinePieces &pieces, LineEnd place);

// The SWR the transmitter sees at every point of a sweep through the line with a tuner set at
// one frequency, its parts as set: in the shack it takes what the line's transmitter end
// presents at each point; at the antenna it takes the antenna, and the line what the tuner
// presents. Against the transmitter's reference (the tuner's in the shack) in either place;
// NaN where a point has no figures.
QList<double> tunedSwr(const QList<SweepRow> &rows, const LineInput &line, const TunerResult &tuner, LineEnd place,
                       const TunerSettings &settings);

// A tuner set at the sweep's point nearest `frequency` and left there: its parts, the SWR the
// transmitter sees at every point, and how far the setting carries, the run of points around
// it with an SWR of at most tunedSpanSwr.
constexpr double tunedSpanSwr = 2;
struct TunedSweep
{
    qsizetype row = -1;               // the point it is set at; -1 for a sweep without points
    double frequency = undefinedFigure;
    bool rowHasFigures = false;       // false: no tuner can be set there
    TunerResult tuner;
    QList<double> swr;                // per row; empty without a match
    RowSpan span;                     // rows with an SWR of at most tunedSpanSwr around `row`
};
TunedSweep tuneSweep(const SweepResult &sweep, const LineInput &line, const TunerSettings &settings, LineEnd place,
                     double frequency);
