// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tunerstation.h"

#include "rf/power.h"

#include <cmath>

namespace {

// The line (behind the connectors) with `z` at `at` and `power` into it.
ChainResult chainWith(const LineInput &line, const ComplexImpedance &z, LineEnd at, double power,
                      ChainPowers powers = ChainPowers::With)
{
    // Working on a copy leaves the caller's line untouched. The end `z` stands at decides which
    // result counts: with `z` at the antenna the callers read whole.input, with `z` at the
    // transmitter whole.load.
    LineInput chain = line;
    chain.power = power;
    chain.impedance = z;
    chain.at = at;
    return lineChain(chain, powers);
}

} // namespace

// Power is followed from the transmitter outwards, so the two places solve line and tuner in
// opposite orders. An unusable line (lineProblem, problemPiece) or a tuner without a match returns
// early, before the total loss and the antenna power are set.
TunerStation tunerStation(const LineInput &station, const TunerSettings &settings, LineEnd place)
{
    // The line behind the connectors; the connectors' loss on the transmitter's side of it.
    const LineInput in = behindConnectors(station);
    // In dB and kept apart, because the chain is solved without connectors. It comes back in
    // twice: off the power entering the line, and in lineLoss.
    const double connectors = connectorLoss(station.pieces);
    TunerStation s;
    s.place = place;
    const bool line = !in.pieces.isEmpty();
    // The antenna: given, or found behind a reading at the transmitter.
    s.antenna = in.impedance;
    // A reading at the transmitter is carried back through the line to find the antenna. Just the
    // impedance is wanted, so 1 W and no powers will do.
    if (line && in.at == LineEnd::Transmitter) {
        const ChainResult back = chainWith(in, in.impedance, LineEnd::Transmitter, 1, ChainPowers::Without);
        // A chain can be valid and still end in an impedance that is not passive; it then carries
        // no problem of its own, so ImpedanceNotPassive is put in its place.
        if (!back.valid() || !back.whole.passive()) {
            s.lineProblem = back.valid() ? LineProblem::ImpedanceNotPassive : back.problem;
            s.problemPiece = back.problemPiece;
            return s;
        }
        s.antenna = back.whole.load;
    }
    // Without a line the tuner feeds the antenna directly, and `place` changes none of the
    // figures.
    if (!line) {
        s.reference = 50;
        s.tuner = matchTuner(s.antenna, s.reference, in.frequency, station.power, settings);
        if (s.tuner.matched()) {
            s.powerAntenna = s.tuner.powerOut;
            s.lineLoss = 0;
            s.totalLoss = s.tuner.loss;
            s.swrTransmitter = swrOf(s.tuner.input, s.reference);
        }
        return s;
    }
    if (place == LineEnd::Transmitter) {
        // The tuner sees the line's transmitter end.
        s.reference = tunerReference(in.pieces, place);
        // First of two passes: the tuner must know the impedance it sees before the power it lets
        // through, and so the power into the line, can be known.
        const ChainResult unit = chainWith(in, s.antenna, LineEnd::Antenna, 1, ChainPowers::Without);
        if (!unit.valid() || !unit.whole.passive()) {
            s.lineProblem = unit.valid() ? LineProblem::ImpedanceNotPassive : unit.problem;
            s.problemPiece = unit.problemPiece;
            return s;
        }
        s.tuner = matchTuner(unit.whole.input, s.reference, in.frequency, station.power, settings);
        if (!s.tuner.matched())
            return s;
        // Second pass, now with real power: what leaves the tuner, less the connectors' loss.
        s.line = chainWith(in, s.antenna, LineEnd::Antenna, powerBehindLoss(s.tuner.powerOut, connectors));
        s.powerAntenna = s.line.whole.powerLoad;
        s.swrTransmitter = swrOf(s.tuner.input, s.reference);
    } else {
        // At the feed point the tuner turns the antenna into the line's nominal impedance there.
        s.reference = tunerReference(in.pieces, place);
        // Here the line comes first. A matched tuner shows it a pure resistance equal to the
        // reference, so the line can be solved before the tuner, whose input power is what the
        // line delivers. This holds just where the tuner then finds a match.
        s.line = chainWith(in, ComplexImpedance(s.reference, 0), LineEnd::Antenna, powerBehindLoss(station.power, connectors));
        if (!s.line.valid() || !s.line.whole.passive()) {
            s.lineProblem = s.line.valid() ? LineProblem::ImpedanceNotPassive : s.line.problem;
            s.problemPiece = s.line.problemPiece;
            return s;
        }
        s.tuner = matchTuner(s.antenna, s.reference, in.frequency, s.line.whole.powerLoad, settings);
        if (!s.tuner.matched())
            return s;
        s.powerAntenna = s.tuner.powerOut;
        // What the transmitter sees, against its own reference: with a balanced line 50 ohm,
        // which a line matched at the antenna does not give it.
        s.swrTransmitter = swrOf(s.line.whole.input, tunerReference(in.pieces, LineEnd::Transmitter));
    }
    s.swrLineTransmitter = s.line.whole.swrInput;
    s.lineLoss = connectors + s.line.whole.totalLoss;
    // The power ratio takes in tuner, connectors and line for either place: 100 W sent and 50 W in
    // the antenna give 3.01 dB.
    s.totalLoss = 10 * std::log10(station.power / s.powerAntenna);
    // At zero power the ratio means nothing, so the dB figures are added up instead. The negated
    // test catches NaN too.
    if (!(station.power > 0))
        s.totalLoss = s.lineLoss + s.tuner.loss;
    s.voltage = chainVoltage(s.line);
    return s;
}

// A station that is not valid gives false, so false alone does not mean the transmitter is
// matched.
bool leavesTransmitterUnmatched(const TunerStation &station)
{
    return station.valid() && station.swrTransmitter > unmatchedTransmitterSwr;
}

TunerVerdict compareTunerPlaces(const TunerStation &shack, const TunerStation &antenna)
{
    // Unless both stations are valid the verdict goes back with its initial values.
    TunerVerdict v;
    if (!shack.valid() || !antenna.valid())
        return v;
    v.lossShack = shack.totalLoss;
    v.lossAntenna = antenna.totalLoss;
    const double db = shack.totalLoss - antenna.totalLoss;
    // A positive difference means the shack loses more: 2.5 dB against 1.0 dB is +1.5, which, if
    // not below tunerTie, chooses the antenna and saves 1.5 dB.
    v.better = std::fabs(db) < tunerTie ? TunerChoice::Same : db > 0 ? TunerChoice::Antenna : TunerChoice::Shack;
    // In a tie this is the antenna station, so the power and SWR reported are from there.
    const TunerStation &better = v.better == TunerChoice::Shack ? shack : antenna;
    v.saved = v.better == TunerChoice::Same ? 0.0 : std::fabs(db);
    v.watts = v.better == TunerChoice::Same ? 0.0 : std::fabs(antenna.powerAntenna - shack.powerAntenna);
    v.powerAntenna = better.powerAntenna;
    v.swrTransmitter = better.swrTransmitter;
    v.transmitterUnmatched = v.better != TunerChoice::Same && leavesTransmitterUnmatched(better);
    return v;
}

double tunerReference(const LinePieces &pieces, LineEnd place)
{
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0)
        return 50.0;
    // The tuner at the antenna faces the last piece, which need not be the main run.
    if (place == LineEnd::Antenna)
        return pieceImpedances(pieces).last();
    // A transmitter has a coax output: a 50 or 75 ohm main run is its reference, a balanced
    // line (ladder line, 300 to 600 ohm) is fed from the 50 ohm a transmitter has.
    const double mainRun = pieces.at(main).cable.nominalImpedance();
    return mainRun <= highestCoaxImpedance ? mainRun : 50.0;
}

// The tuner's parts stay as they were set while the frequency moves. `line` must already be
// without its connectors.
QList<double> tunedSwr(const QList<SweepRow> &rows, const LineInput &line, const TunerResult &tuner, LineEnd place,
                       const TunerSettings &settings)
{
    QList<double> swr;
    swr.reserve(rows.size());
    const double reference = tunerReference(line.pieces, place);
    const double transmitter = tunerReference(line.pieces, LineEnd::Transmitter);
    LineInput chain = line;
    chain.at = LineEnd::Antenna;
    for (const SweepRow &row : rows) {
        const ComplexImpedance load = place == LineEnd::Transmitter ? row.transmitter : row.antenna;
        // Written as a negated test so that NaN is refused along with negative resistance. The
        // placeholder keeps one figure per row, which lets tuneSweep use the same index for both
        // lists.
        if (!row.hasFigures() || !(load.real() >= 0)) {
            swr << undefinedFigure;
            continue;
        }
        const ComplexImpedance tuned = tunerInput(tuner.elements, load, row.frequency, settings);
        if (place == LineEnd::Transmitter) {
            swr << swrOf(tuned, reference);
            continue;
        }
        // With the tuner at the antenna, its input is the line's load and has to be carried to the
        // transmitter before the SWR is taken.
        chain.frequency = row.frequency;
        chain.impedance = tuned;
        const ChainResult r = lineChain(chain, ChainPowers::Without);
        swr << (r.valid() && r.whole.passive() ? swrOf(r.whole.input, transmitter) : undefinedFigure);
    }
    return swr;
}

TunedSweep tuneSweep(const SweepResult &sweep, const LineInput &line, const TunerSettings &settings, LineEnd place,
                     double frequency)
{
    TunedSweep t;
    const LineInput behind = behindConnectors(line);
    // The tuner is set at the nearest row, so t.frequency may differ from the frequency asked for.
    t.row = nearestRow(sweep.rows, frequency);
    if (t.row < 0)
        return t;
    const SweepRow &row = sweep.rows.at(t.row);
    t.frequency = row.frequency;
    t.rowHasFigures = row.hasFigures();
    if (!t.rowHasFigures)
        return t;
    // SWR does not depend on power, so 1 W serves.
    t.tuner = matchTuner(place == LineEnd::Transmitter ? row.transmitter : row.antenna, tunerReference(behind.pieces, place),
                         row.frequency, 1, settings);
    if (!t.tuner.matched())
        return t;
    t.swr = tunedSwr(sweep.rows, behind, t.tuner, place, settings);
    t.span = spanWithin(t.swr, t.row, tunedSpanSwr);
    return t;
}

// The pointer leads into `places` and lasts no longer than that list stays unchanged. A place that
// was not analysed gives null, as the transmitter does when there is no line.
const TunerStation *TunerAnalysis::place(LineEnd end) const
{
    for (const TunerStation &s : places) {
        if (s.place == end)
            return &s;
    }
    return nullptr;
}

TunerAnalysis analyseTuner(const LineInput &in, const TunerSettings &settings, TunerPlaces places)
{
    TunerAnalysis a;
    a.atLoad = withoutConnectors(in.pieces).isEmpty();
    if (a.atLoad) {
        a.places << tunerStation(in, settings, LineEnd::Antenna);
        a.places.first().place = LineEnd::Antenna; // at the load
    } else {
        // Each test excludes the opposite single choice, so at least one station is added and
        // first() below is sound. The transmitter goes in first, the order compareTunerPlaces
        // expects.
        if (places != TunerPlaces::Antenna)
            a.places << tunerStation(in, settings, LineEnd::Transmitter);
        if (places != TunerPlaces::Transmitter)
            a.places << tunerStation(in, settings, LineEnd::Antenna);
    }
    if (a.places.size() == 2)
        a.verdict = compareTunerPlaces(a.places.at(0), a.places.at(1));
    else
        a.transmitterUnmatched = leavesTransmitterUnmatched(a.places.first());
    return a;
}
