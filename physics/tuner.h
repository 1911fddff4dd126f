// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineimpedance.h"

#include <QList>

#include <limits>

// An antenna tuner of lossy parts: what it loses, what its parts must take. An inductor is an
// ideal L in series with R = wL/Q_L; a capacitor an ideal C in parallel with G = wC/Q_C (Q
// infinite: a loss-free part). The tuner's input is matched exactly to a reference impedance
// with the losses in: every solution of a two-part network from a quadratic in one part's
// value, refined to 1e-9 ohm; a T's least loss by a search along its settings that match.

// The networks the user can ask for.
enum class TunerNetwork {
    Auto,            // every two-element L that matches; the least loss
    LowPassLoad,     // series L, shunt C on the load side
    LowPassSource,   // shunt C on the transmitter side, series L
    HighPassLoad,    // series C, shunt L on the load side
    HighPassSource,  // shunt L on the transmitter side, series C
    T,               // series C1 at the transmitter, shunt L, series C2 at the load (high-pass)
};

// What a solved network is: an L may also take two coils or two capacitors; a load that is
// the reference already goes straight through.
enum class TunerKind {
    LowPassLoad, LowPassSource, HighPassLoad, HighPassSource,
    CoilsLoad, CoilsSource, CapacitorsLoad, CapacitorsSource,
    T,
    Through,
};

// Where the stray limits of a tuner lie.
constexpr double tunerMaxInductance = 100e-6;  // H
constexpr double tunerMinInductance = 0.01e-6; // H
constexpr double infiniteQ = std::numeric_limits<double>::infinity();
// The automatic tuner goes straight through where the load lies this close to the reference
// (a share of it): a real tuner's bypass.
constexpr double throughTolerance = 1e-3;

struct TunerSettings
{
    TunerNetwork network = TunerNetwork::Auto;
    double qCoil = 100;        // 20 to 200 in practice; infinite: loss-free
    double qCapacitor = 1000;
    double cMax = 250e-12;     // F, a T's capacitors at most this
    double cMaxL = 4000e-12;   // F, an L network's capacitor: relay-switched L tuners have banks this large
    double c2 = std::numeric_limits<double>::quiet_NaN(); // F, a T's load-side capacitor where given
};

// Why a tuner has no match, with the value that stops it.
enum class TunerProblem {
    None,
    LoadNotPassive,     // R at or below 0
    NoArrangement,      // no network of the kind asked for turns this load into the reference
    CapacitorAboveMax,  // every match needs more than C_max
    InductorAboveMax,   // ... a coil above 100 uH
    InductorBelowMin,   // ... a coil below 0.01 uH
    NotComputable,      // the solver found no match to 1e-9 ohm
};

// A part of the tuner, in order from the transmitter, with what it takes at the power given.
struct TunerElement
{
    bool coil = true;          // a coil, or a capacitor
    bool shunt = false;        // across the line, or in series
    double value = 0;          // H or F
    double lost = std::numeric_limits<double>::quiet_NaN();        // W
    double currentRms = std::numeric_limits<double>::quiet_NaN();  // A through it
    double voltagePeak = std::numeric_limits<double>::quiet_NaN(); // V across it, the peak of the rms
};

struct TunerResult
{
    TunerProblem problem = TunerProblem::None;
    double limit = std::numeric_limits<double>::quiet_NaN(); // the value beyond the limit (H or F)
    double bound = std::numeric_limits<double>::quiet_NaN(); // the limit it is beyond (H or F)
    TunerKind kind = TunerKind::T;
    QList<TunerElement> elements;
    ComplexImpedance input { std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN() };
    double powerIn = std::numeric_limits<double>::quiet_NaN();   // W
    double powerOut = std::numeric_limits<double>::quiet_NaN();  // W into the load
    double loss = std::numeric_limits<double>::quiet_NaN();      // dB
    double lost = std::numeric_limits<double>::quiet_NaN();      // W
    double coilLost = std::numeric_limits<double>::quiet_NaN();  // W in the coils

    bool matched() const { return problem == TunerProblem::None; }
    // The part values by the names the command line gives them: capacitors from the
    // transmitter C1, C2; coils L, L2. NaN where the network has no such part.
    double c1() const;
    double c2() const;
    double l() const;
    double l2() const;
};

// The load lies within throughTolerance of the reference.
bool nearReference(const ComplexImpedance &load, double reference);

// The impedance at the input of `elements` (from the transmitter) with `load` behind them.
ComplexImpedance tunerInput(const QList<TunerElement> &elements, const ComplexImpedance &load, double frequency,
                            const TunerSettings &settings);

// The tuner that matches `load` to `reference` ohm at `frequency` MHz with `power` W into it:
// the least-loss network of the kind asked for within the limits; where none fits, the one
// nearest its limits with what stops it. Only the automatic choice goes through a load near
// the reference.
TunerResult matchTuner(const ComplexImpedance &load, double reference, double frequency, double power,
                       const TunerSettings &settings);
