// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tunerstation.h"

#include "rf/power.h"

#include <cmath>

namespace {

ChainResult chainWith(const TunerStationInput &in, const ComplexImpedance &z, ImpedanceAt at, double power,
                      bool powers = true)
{
    ChainInput chain;
    chain.powers = powers;
    chain.pieces = in.pieces;
    chain.frequency = in.frequency;
    chain.power = power;
    chain.impedance = z;
    chain.at = at;
    chain.mainVelocityFactor = in.mainVelocityFactor;
    return lineChain(chain);
}

} // namespace

TunerStation tunerStation(const TunerStationInput &in, TunerPlace place)
{
    TunerStation s;
    s.place = place;
    const bool line = !in.pieces.isEmpty();
    // The antenna: given, or found behind a reading at the transmitter.
    s.antenna = in.impedance;
    if (line && in.at == ImpedanceAt::Input) {
        const ChainResult back = chainWith(in, in.impedance, ImpedanceAt::Input, 1, false);
        if (!back.valid() || !back.whole.passive()) {
            s.lineProblem = back.valid() ? LineProblem::ImpedanceNotPassive : back.problem;
            s.problemPiece = back.problemPiece;
            return s;
        }
        s.antenna = back.whole.load;
    }
    if (!line) {
        s.reference = 50;
        s.tuner = matchTuner(s.antenna, s.reference, in.frequency, in.power, in.settings);
        if (s.tuner.matched()) {
            s.powerAntenna = s.tuner.powerOut;
            s.lineLoss = 0;
            s.totalLoss = s.tuner.loss;
            s.swrTransmitter = swrOfReflection(reflectionMagnitude(s.tuner.input, s.reference));
        }
        return s;
    }
    if (place == TunerPlace::Shack) {
        // The tuner sees the line's transmitter end.
        s.reference = tunerReference(in.pieces, place);
        const ChainResult unit = chainWith(in, s.antenna, ImpedanceAt::Load, 1, false);
        if (!unit.valid() || !unit.whole.passive()) {
            s.lineProblem = unit.valid() ? LineProblem::ImpedanceNotPassive : unit.problem;
            s.problemPiece = unit.problemPiece;
            return s;
        }
        s.tuner = matchTuner(unit.whole.input, s.reference, in.frequency, in.power, in.settings);
        if (!s.tuner.matched())
            return s;
        s.line = chainWith(in, s.antenna, ImpedanceAt::Load, s.tuner.powerOut / powerRatio(in.connectors));
        s.powerAntenna = s.line.whole.powerLoad;
        s.swrTransmitter = swrOfReflection(reflectionMagnitude(s.tuner.input, s.reference));
    } else {
        // At the feed point the tuner turns the antenna into the line's nominal impedance there.
        s.reference = tunerReference(in.pieces, place);
        s.line = chainWith(in, ComplexImpedance(s.reference, 0), ImpedanceAt::Load, in.power / powerRatio(in.connectors));
        if (!s.line.valid() || !s.line.whole.passive()) {
            s.lineProblem = s.line.valid() ? LineProblem::ImpedanceNotPassive : s.line.problem;
            s.problemPiece = s.line.problemPiece;
            return s;
        }
        s.tuner = matchTuner(s.antenna, s.reference, in.frequency, s.line.whole.powerLoad, in.settings);
        if (!s.tuner.matched())
            return s;
        s.powerAntenna = s.tuner.powerOut;
        // What the transmitter sees, against its own reference: with a balanced line 50 ohm,
        // which a line matched at the antenna does not give it.
        s.swrTransmitter = swrOfReflection(reflectionMagnitude(s.line.whole.input, tunerReference(in.pieces, TunerPlace::Shack)));
    }
    s.swrLineTransmitter = s.line.whole.swrInput;
    s.lineLoss = in.connectors + s.line.whole.totalLoss;
    s.totalLoss = 10 * std::log10(in.power / s.powerAntenna);
    if (!(in.power > 0))
        s.totalLoss = s.lineLoss + s.tuner.loss;
    s.voltage = chainVoltage(s.line);
    return s;
}

bool leavesTransmitterUnmatched(const TunerStation &station)
{
    return station.valid() && station.swrTransmitter > unmatchedTransmitterSwr;
}

TunerVerdict compareTunerPlaces(const TunerStation &shack, const TunerStation &antenna)
{
    TunerVerdict v;
    if (!shack.valid() || !antenna.valid())
        return v;
    v.lossShack = shack.totalLoss;
    v.lossAntenna = antenna.totalLoss;
    const double db = shack.totalLoss - antenna.totalLoss;
    v.better = std::fabs(db) < tunerTie ? TunerChoice::Same : db > 0 ? TunerChoice::Antenna : TunerChoice::Shack;
    const TunerStation &better = v.better == TunerChoice::Shack ? shack : antenna;
    v.saved = v.better == TunerChoice::Same ? 0.0 : std::fabs(db);
    v.watts = v.better == TunerChoice::Same ? 0.0 : std::fabs(antenna.powerAntenna - shack.powerAntenna);
    v.powerAntenna = better.powerAntenna;
    v.swrTransmitter = better.swrTransmitter;
    v.transmitterUnmatched = v.better != TunerChoice::Same && leavesTransmitterUnmatched(better);
    return v;
}

double tunerReference(const LinePieces &pieces, TunerPlace place)
{
    const qsizetype main = mainRunIndex(pieces);
    if (main < 0)
        return 50.0;
    if (place == TunerPlace::Antenna)
        return pieceImpedances(pieces).last();
    // A transmitter has a coax output: a 50 or 75 ohm main run is its reference, a balanced
    // line (ladder line, 300 to 600 ohm) is fed from the 50 ohm a transmitter has.
    const double mainRun = pieces.at(main).cable.nominalImpedance();
    return mainRun <= highestCoaxImpedance ? mainRun : 50.0;
}

QList<double> tunedSwr(const QList<SweepRow> &rows, const LinePieces &pieces, double mainVelocityFactor,
                       const TunerResult &tuner, TunerPlace place, const TunerSettings &settings)
{
    QList<double> swr;
    swr.reserve(rows.size());
    const double reference = tunerReference(pieces, place);
    const double transmitter = tunerReference(pieces, TunerPlace::Shack);
    ChainInput chain;
    chain.pieces = pieces;
    chain.powers = false;
    chain.mainVelocityFactor = mainVelocityFactor;
    for (const SweepRow &row : rows) {
        const ComplexImpedance load = place == TunerPlace::Shack ? row.transmitter : row.antenna;
        if (!row.hasFigures() || !(load.real() >= 0)) {
            swr << undefinedFigure;
            continue;
        }
        const ComplexImpedance tuned = tunerInput(tuner.elements, load, row.frequency, settings);
        if (place == TunerPlace::Shack) {
            swr << swrOfReflection(reflectionMagnitude(tuned, reference));
            continue;
        }
        chain.frequency = row.frequency;
        chain.impedance = tuned;
        const ChainResult r = lineChain(chain);
        swr << (r.valid() && r.whole.passive() ? swrOfReflection(reflectionMagnitude(r.whole.input, transmitter))
                                               : undefinedFigure);
    }
    return swr;
}
