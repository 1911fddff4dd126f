// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "cabletypes/fit.h"
#include "physics/lineimpedance.h"
#include "rf/impedance.h"

#include <QList>

// A cable of one's own, measured with an analyser: the line's characteristic impedance,
// velocity factor and loss at every frequency of a sweep of it with the far end open and
// one with it shorted; or, from the open end alone, at its quarter-wave resonances. The
// loss is fitted with the editor's model, and the result becomes a cable type.

struct CableMeasurementInput
{
    double length = 0;                   // m, above 0
    // Roughly the velocity factor, for a sweep that starts above the first quarter-wave
    // resonance (NaN: none given).
    double velocityFactorGuess = undefinedFigure;
    double nominalImpedance = 50;        // R0 of the open-end method, ohm
    // The analyser's error, dB: what it reads beside the truth (directivity and the like),
    // as a reflection coefficient. Its tracking error is taken as 0.1 dB.
    double analyserError = -40;
};

// The tracking error of an analyser's reading, dB, as small analysers give it.
constexpr double analyserTrackingDb = 0.1;

// How far a loss measured from the reflection at the end of a line can be off: the
// tracking error halves on the way there and back (T/2), and an analyser error eps on a
// reflection that the line has weakened to 10^(-ML/10) is a share eps*10^(ML/10) of it,
// 10*log10(1 + eps*10^(ML/10)) dB of loss; the two add as independent errors (root of
// the sum of squares). `matchedLoss` is the line's loss one way, dB; the result is in dB
// for the whole line.
double measuredLossUncertainty(double matchedLoss, double analyserErrorDb);

// Below this loss over the whole cable a loss measurement says little: the analyser's
// errors are a sizeable share of it.
constexpr double leastMeasurableLossDb = 0.5;

// The line at one frequency, from both sweeps.
struct MeasuredLinePoint
{
    double frequency = 0;                // MHz
    ComplexImpedance zo { undefinedFigure, undefinedFigure };
    double velocityFactor = undefinedFigure;
    double loss = undefinedFigure;       // dB per metre; below 0 where the reading says so
    double lossUncertainty = undefinedFigure; // dB per metre, either way
    bool valid() const { return std::isfinite(loss) && std::isfinite(velocityFactor); }
};

// Why a resonance gives no loss.
enum class ResonanceLoss {
    Measured,
    NotPassive,   // R at or below 0 there (|S11| above 1): the analyser's calibration
    NotBelowR0,   // R at or above the nominal impedance: no loss from it
};

// A quarter-wave resonance of the open-ended line: where X crosses 0 next to a minimum of |Z|.
struct MeasuredResonance
{
    double frequency = 0;                // MHz, interpolated
    int order = 1;                       // 1, 3, 5, ...: quarter waves on the line
    double velocityFactor = undefinedFigure;
    double loss = undefinedFigure;       // dB per metre; NaN where `lossFrom` says why
    double lossUncertainty = undefinedFigure; // dB per metre, either way
    ResonanceLoss lossFrom = ResonanceLoss::Measured;
    double step = undefinedFigure;       // MHz between the points around it
};

enum class MeasureProblem {
    None,
    LengthNotPositive,
    NoCommonFrequency,    // the two sweeps share no frequency
    StartsAboveQuarterWave, // the lowest point lies above the first quarter-wave resonance
    TooCoarse,            // neighbouring points more than 90 degrees of phase apart
    NoResonance,          // an open-end sweep without a quarter-wave resonance
    TooFewPerResonance,   // an open-end sweep with fewer than ten points per resonance
    VelocityFactorAboveOne, // what the points give is no cable: a length or a sampling wrong
};

// The points per resonance the open-end method needs to find each resonance well.
constexpr int pointsPerResonance = 10;

struct CableMeasurement
{
    MeasureProblem problem = MeasureProblem::None;
    double problemFrequency = undefinedFigure; // MHz, where the problem showed
    bool openOnly = false;
    QList<MeasuredLinePoint> points;     // with both sweeps
    QList<MeasuredResonance> resonances; // with the open end alone
    QList<double> uncommon;              // MHz in one sweep only: left out
    bool hasFit = false;                 // from at least three points with a loss
    FitResult fit {};                    // k1, k2, k3 in dB/m, error as the editor's
    double rms = undefinedFigure;        // dB per 100 m, of the fit against the measured loss
    double worstFrequency = undefinedFigure;
    double worstDeviation = undefinedFigure; // dB per 100 m, measured minus fitted
    double velocityFactor = undefinedFigure;
    double impedance = undefinedFigure;  // ohm; with the open end alone the one given, not measured
    // Below this frequency (MHz) the cable loses less than leastMeasurableLossDb: too short to
    // measure its loss there. NaN where it loses more at every frequency measured; infinite
    // where it loses less at every one.
    double tooShortBelow = undefinedFigure;

    bool valid() const { return problem == MeasureProblem::None; }
    // The velocity factor is measured even where no loss is (one resonance, say).
    bool hasVelocityFactor() const { return valid() && std::isfinite(velocityFactor); }
};

// From sweeps of the line with its far end open and (where given) shorted, `length` long.
//
// Both: at each frequency the two share, Zo = sqrt(Zoc*Zsc) (Re > 0), tanh(gl) = +-sqrt(Zsc/Zoc)
// and gl = +-atanh(sqrt(Zsc/Zoc)) + jk*pi: the sign and k chosen by continuity, so that the
// phase bl grows steadily from the lowest point (which lies below the first quarter-wave
// resonance, or where the velocity factor guess puts it). A reading slightly beyond a
// perfect reflection gives a loss slightly below 0, kept as it is for the fit to average.
// Loss 20*log10(e)*Re(gl)/l, VF = 2*pi*f*l/(c*Im(gl)). The fit of k1 + k2*f + k3*sqrt(f)
// weighs every point with a loss alike; the velocity factor is the median over the upper
// half of the sweep (logarithmic), the impedance the median of Re Zo there, to 0.1 ohm.
//
// Open end alone: at each quarter-wave resonance VF = 4*l*f_n/((2n-1)*c) and the loss from
// R there, alpha*l = atanh(R/R0); the velocity factor is the median of the resonances', the
// impedance R0 (given, not measured), and the fit is made from their loss where there are
// three or more. A resonance with fewer than ten points is refused.
//
// Every loss carries its uncertainty from the analyser's error; a velocity factor above 1
// is refused.
CableMeasurement measureCable(const QList<SweepPoint> &open, const QList<SweepPoint> &shorted,
                              const CableMeasurementInput &in);

// A measured velocity factor to the digits a measurement supports: three decimals (the
// length of an adapter of a few centimetres is a thousandth of a cable of tens of metres).
double roundedVelocityFactor(double vf);

// The frequencies whose loss was measured: every point with a loss of both sweeps, or every
// resonance with a loss of the open end alone.
QList<double> measuredLossFrequencies(const CableMeasurement &m);

// The cable type a measurement makes: ten support points on the fitted model at log-spaced
// measured frequencies (so that a new fit gives back the same coefficients), the
// coefficients, the velocity factor (rounded) and the impedance. No name, no remarks: the
// user gives the name, reports/ writes what was measured. Without a fit only the velocity
// factor (no points: the span is invalid); without a velocity factor nothing.
Cable measuredCable(const CableMeasurement &m);
