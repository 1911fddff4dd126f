// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cable.h"
#include "feedline.h"

#include <QString>

#include <complex>

using Impedance = std::complex<double>;

// Where the given impedance belongs: the antenna's own (the load), or what an analyser at
// the transmitter end reads (the line's input).
enum class ImpedanceAt { Load, Input };

struct LineImpedanceInput
{
    double frequency = 0;                  // MHz, above 0
    double length = 0;                     // m
    double lengthFeet = undefinedFigure;   // as given in feet, where it was
    double power = 0;                      // W into the line
    double velocityFactor = undefinedFigure; // for this calculation: the cable's or one typed
    Impedance impedance;                   // R + jX in ohm, R above 0
    ImpedanceAt at = ImpedanceAt::Load;
};

// Why there are no figures at all.
enum class LineProblem {
    None,
    NoFrequency,           // 0 MHz: a line has no impedance there
    NoVelocityFactor,      // the cable file gives none and none was typed
    VelocityFactorOutOfRange,
    ImpedanceNotPassive,   // R at or below 0 given
    ModelNonPositive,      // the loss model gives no loss at the frequency
};

// A lossy line with its complex characteristic impedance, and an impedance at one end seen
// at the other. Undefined figures are NaN.
struct LineImpedanceResult
{
    LineProblem problem = LineProblem::None;
    // The load that a reading at the transmitter asks for has R at or below 0: no passive
    // antenna gives that reading through this line. Impedances stay; the SWR and return loss
    // at the load, the total loss and the powers are undefined.
    bool loadNotPassive = false;

    double r0 = undefinedFigure;           // the nominal impedance the SWR refers to
    Impedance zo { undefinedFigure, undefinedFigure };
    Impedance load { undefinedFigure, undefinedFigure };
    Impedance input { undefinedFigure, undefinedFigure };
    double gammaLoad = undefinedFigure;    // |reflection coefficient| against r0
    double gammaInput = undefinedFigure;
    double swrLoad = undefinedFigure;
    double swrInput = undefinedFigure;
    double returnLossLoad = undefinedFigure;  // dB; infinite for a perfect match
    double returnLossInput = undefinedFigure;
    double matchedLoss = undefinedFigure;  // dB, A(f) * length: the window's cable loss
    double totalLoss = undefinedFigure;    // dB, from the real power at both ends
    double powerLoad = undefinedFigure;    // W at the antenna
    double powerLoadDbm = undefinedFigure;
    double electricalLength = undefinedFigure; // degrees
    double wavelengths = undefinedFigure;      // the length in wavelengths in the cable
    double wavelength = undefinedFigure;       // in the cable, m

    bool valid() const { return problem == LineProblem::None; }
};

// The line of `cable` (loss model A(f) = k1 + k2*f + k3*sqrt(f) dB/m, nominal impedance R0)
// at one frequency and length, with the impedance at one end.
//
// The loss is split into a conductor part A_R = max(0, k1 + k3*sqrt(f)) and a dielectric part
// A_G = max(0, k2*f); with ln10/20 dB to neper: R = 2*R0*alpha_R, G = 2*alpha_G/R0,
// L = R0/(c*VF), C = 1/(R0*c*VF), and Zo = sqrt((R + jwL)/(G + jwC)). The propagation
// constant keeps the model's loss: gamma = A(f)*ln10/20 + j*w/(c*VF), so the matched loss
// is the window's cable loss exactly. Zin = Zo*(ZL + Zo*tanh(gamma*l))/(Zo + ZL*tanh(gamma*l))
// and its inverse; the total loss 10*log10[(Re Zin/Re ZL)*|cosh(gamma*l) + (ZL/Zo)*sinh(gamma*l)|^2]
// is exact for a complex Zo. The SWR, |Gamma| and return loss refer to R0, as a meter in a
// 50 ohm system reads them.
LineImpedanceResult lineImpedance(const Cable &cable, const LineImpedanceInput &in);

// The impedance `fraction` of the way from the load (0) to the input (1) of a valid result:
// what the line presents there, looking towards the load. For drawing the path on a chart.
Impedance impedanceAlongLine(const Cable &cable, const LineImpedanceInput &in, const LineImpedanceResult &result,
                             double fraction);

// Reads "R", "R+jX", "R-jX", "R+Xj" or "R-Xj" (blanks allowed, a point as decimal
// separator). False for anything else; R is not checked here.
bool parseImpedance(const QString &text, Impedance *z);

// "R + jX" or "R - jX" with `decimals` decimals, for people.
QString impedanceText(const Impedance &z, int decimals = 2);

// Why there are no figures, in the language in force.
QString lineProblemText(LineProblem problem);
