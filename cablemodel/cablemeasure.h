// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cable.h"
#include "fit.h"
#include "lineimpedance.h"
#include "sweepfile.h"

#include <QDate>
#include <QList>
#include <QString>

// A cable of one's own, measured with an analyser: the line's characteristic impedance,
// velocity factor and loss at every frequency of a sweep of it with the far end open and
// one with it shorted; or, from the open end alone, at its quarter-wave resonances. The
// loss is fitted with the editor's model, and the result becomes a cable type.

struct CableMeasurementInput
{
    double length = 0;                   // m, above 0
    double lengthFeet = undefinedFigure; // as given in feet, where it was
    // Roughly the velocity factor, for a sweep that starts above the first quarter-wave
    // resonance (NaN: none given).
    double velocityFactorGuess = undefinedFigure;
    double nominalImpedance = 50;        // R0 of the open-end method, ohm
};

// The line at one frequency, from both sweeps.
struct MeasuredLinePoint
{
    double frequency = 0;                // MHz
    ComplexImpedance zo { undefinedFigure, undefinedFigure };
    double velocityFactor = undefinedFigure;
    double loss = undefinedFigure;       // dB per metre
    bool valid() const { return std::isfinite(loss) && std::isfinite(velocityFactor); }
};

// A quarter-wave resonance of the open-ended line: where X crosses 0 next to a minimum of |Z|.
struct MeasuredResonance
{
    double frequency = 0;                // MHz, interpolated
    int order = 1;                       // 1, 3, 5, ...: quarter waves on the line
    double velocityFactor = undefinedFigure;
    double loss = undefinedFigure;       // dB per metre; NaN where R is not below R0
};

enum class MeasureProblem {
    None,
    LengthNotPositive,
    NoCommonFrequency,    // the two sweeps share no frequency
    StartsAboveQuarterWave, // the lowest point lies above the first quarter-wave resonance
    TooCoarse,            // neighbouring points more than 90 degrees of phase apart
    NoResonance,          // an open-end sweep without a quarter-wave resonance
};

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
    double impedance = undefinedFigure;  // ohm

    bool valid() const { return problem == MeasureProblem::None; }
};

// From sweeps of the line with its far end open and (where given) shorted, `length` long.
//
// Both: at each frequency the two share, Zo = sqrt(Zoc*Zsc) (Re > 0), tanh(gl) = sqrt(Zsc/Zoc)
// (Re >= 0) and gl = atanh(sqrt(Zsc/Zoc)) + jk*pi, k such that the phase bl grows steadily
// from the lowest point (with a velocity factor guess, k at the lowest point follows from
// it); loss 20*log10(e)*Re(gl)/l, VF = 2*pi*f*l/(c*Im(gl)). The fit of k1 + k2*f + k3*sqrt(f)
// weighs every point with a loss alike; the velocity factor is the median over the upper
// half of the sweep (logarithmic), the impedance the median of Re Zo there, to 0.1 ohm.
//
// Open end alone: at each quarter-wave resonance VF = 4*l*f_n/((2n-1)*c) and the loss from
// R there, alpha*l = atanh(R/R0); the velocity factor is the median of the resonances', the
// impedance R0, and the fit is made from their loss where there are three or more.
CableMeasurement measureCable(const QList<SweepPoint> &open, const QList<SweepPoint> &shorted,
                              const CableMeasurementInput &in);

// Why a measurement has no figures, in the language in force.
QString measureProblemText(const CableMeasurement &m);

// The cable type a measurement makes: ten support points on the fitted model at log-spaced
// measured frequencies (so that a new fit gives back the same coefficients), the
// coefficients, the velocity factor, the impedance, and remarks naming the files, the length
// and the date. No name: the user gives it. Needs a fit.
Cable measuredCable(const CableMeasurement &m, const QString &openFile, const QString &shortFile,
                    const CableMeasurementInput &in, const QDate &date);
