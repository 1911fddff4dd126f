// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/linepieces.h"
#include "physics/lineproblem.h"
#include "rf/constants.h"
#include "rf/impedance.h"

#include <QList>

#include <complex>

// What the exact chain hands one piece of the line: the frequency, the piece's length and
// velocity factor, the impedance at one of its ends and the power into it.
struct SectionInput
{
    double frequency = 0;                  // MHz, above 0
    double length = 0;                     // m
    double velocityFactor = undefinedFigure;
    ComplexImpedance impedance;            // R + jX in ohm, R at or above 0
    LineEnd at = LineEnd::Antenna;         // the end it is at
    double power = 0;                      // W into the piece
};

// The wavelength in a cable and a length measured in it. NaN where the velocity factor is
// unknown; at 0 MHz a line has no wavelength and is 0 wavelengths long.
struct ElectricalLength
{
    double wavelength = undefinedFigure;  // m
    double wavelengths = undefinedFigure; // the length in wavelengths
    double degrees = undefinedFigure;     // 360 per wavelength
};

ElectricalLength electricalLength(double frequency, double length, double velocityFactor);

// exp(-2*gamma*l) - 1, to the last digit also for a line short against a wavelength, where
// exp(-2*gamma*l) is 1 but for its last digits: every figure of a line is written with it.
std::complex<double> decayMinusOne(const std::complex<double> &gl);
// tanh(gamma*l) = -(e - 1)/(2 + (e - 1)) with e = exp(-2*gamma*l) (Re >= 0): finite however long
// and lossy the line, exact however short.
ComplexImpedance tanhOf(const std::complex<double> &decayMinusOne);
// The load seen through a line: Zin = Zo*(ZL + Zo*t)/(Zo + ZL*t) with t = tanh(gamma*l); an
// open load by its limit Zo/t = Zo*coth(gamma*l).
ComplexImpedance seenThroughLine(const ComplexImpedance &zo, const ComplexImpedance &load, const ComplexImpedance &t);
// Its inverse, the load behind an input: ZL = Zo*(Zin - Zo*t)/(Zo - Zin*t); an open input by
// its limit -Zo/t.
ComplexImpedance loadBehindLine(const ComplexImpedance &zo, const ComplexImpedance &input, const ComplexImpedance &t);
// The loss through a line from its input to its load, dB, exact for a complex Zo:
// 10*log10[(Re Zin/Re ZL)*|cosh(gl) + (ZL/Zo)*sinh(gl)|^2], written with the matched loss and
// exp(-2*gamma*l) - 1 so that it stays finite. Infinite for a load that takes no power.
double lossThroughLine(double matchedLoss, const ComplexImpedance &zo, const std::complex<double> &decayMinusOne,
                       const ComplexImpedance &load, const ComplexImpedance &input);

// A lossy line with its complex characteristic impedance, and an impedance at one end seen
// at the other. Undefined figures are NaN.
struct LineImpedanceResult
{
    LineProblem problem = LineProblem::None;
    // The load that a reading at the transmitter asks for has R at or below 0: no passive
    // antenna gives that reading through this line. Impedances stay; the SWR and return loss
    // at the load, the total loss and the powers are undefined.
    bool loadNotPassive = false;
    // The input of a passive load has R at or below 0. The line is passive by
    // construction, so only a failure of the arithmetic gets here; the figures that would
    // follow from it are undefined, as for loadNotPassive, and the reason is named.
    bool inputNotPassive = false;

    double r0 = undefinedFigure;           // the (main run's) nominal impedance
    double r0Load = undefinedFigure;       // what the SWR, |Gamma| and return loss at each end refer to:
    double r0Input = undefinedFigure;      // the nominal impedance of the piece at that end
    ComplexImpedance zo { undefinedFigure, undefinedFigure };
    std::complex<double> gamma { undefinedFigure, undefinedFigure }; // per metre: alpha (Np/m) + j beta (rad/m)
    ComplexImpedance load { undefinedFigure, undefinedFigure };
    ComplexImpedance input { undefinedFigure, undefinedFigure };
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
    ElectricalLength length;

    bool valid() const { return problem == LineProblem::None; }
    // Both ends are impedances a passive line and antenna can show.
    bool passive() const { return valid() && !loadNotPassive && !inputNotPassive; }
};

// The figures of a line's two ends from their impedances: whether each is one a passive line
// shows (a flag already set stays), |Gamma| against the nominal impedance at each end, and
// the SWR and return loss of a passive end.
void setEndFigures(LineImpedanceResult &r, double r0Input, double r0Load);

// The characteristic impedance and the propagation constant (per metre) of the line of
// `cable` at `frequency` MHz with the velocity factor `vf`, as lineImpedance uses them.
struct LineConstants
{
    ComplexImpedance zo;
    std::complex<double> gamma;
};
LineConstants lineConstants(const Cable &cable, double frequency, double vf);

// The line of `cable` (loss model A(f) = k1 + k2*f + k3*sqrt(f) dB/m, nominal impedance R0)
// at one frequency and length, with the impedance at one end.
//
// The loss is split into a dielectric part A_G = min(max(0, k2*f), A(f)) and a conductor
// part A_R = A(f) - A_G: the parts add up to the model and neither is below 0, so the line
// is passive. With ln10/20 dB to neper: R = 2*R0*alpha_R, G = 2*alpha_G/R0, L = R0/(c*VF),
// C = 1/(R0*c*VF), and Zo = sqrt((R + jwL)/(G + jwC)). The propagation constant keeps the
// model's loss: gamma = A(f)*ln10/20 + j*w/(c*VF), so the matched loss is the window's cable
// loss exactly. Zin = Zo*(ZL + Zo*tanh(gamma*l))/(Zo + ZL*tanh(gamma*l)) and its inverse; the
// total loss 10*log10[(Re Zin/Re ZL)*|cosh(gamma*l) + (ZL/Zo)*sinh(gamma*l)|^2] is exact for a
// complex Zo. The SWR, |Gamma| and return loss refer to R0, as a meter in a 50 ohm system
// reads them.
LineImpedanceResult lineImpedance(const Cable &cable, const SectionInput &in);

// A part in the line (a connector pair, a switch, an arrester) as a matched attenuator of
// `loss` dB in a line of real impedance r0: a line of Zo = r0 and gamma*l = loss*ln10/20, no
// length. The impedance and power of `in` at the end it names; its frequency, length and
// velocity factor do not count.
LineImpedanceResult attenuatorImpedance(double r0, double loss, const SectionInput &in);

// How far the antenna of a reading at the transmitter moves with the velocity factor: the
// load for the velocity factor 1 % lower and 1 % higher. A problem instead where that
// velocity factor gives no figures (above 1, say).
struct LoadSpread
{
    ComplexImpedance lower { undefinedFigure, undefinedFigure };
    ComplexImpedance higher { undefinedFigure, undefinedFigure };
    LineProblem lowerProblem = LineProblem::None;
    LineProblem higherProblem = LineProblem::None;
};
LoadSpread loadSpread(const Cable &cable, const SectionInput &in);

// The impedances along the line of a valid result, looking towards the load, for drawing
// the way on a Smith chart: from the load to the input, close enough that neighbouring
// samples lie at most 6 degrees apart on the chart (it turns 720 degrees per wavelength).
// At most maxPathSamples: a longer line shows the turns nearest the input, from `from`
// (a fraction of the length, 0 at the load) on, and says so with `capped`.
struct LinePath
{
    QList<ComplexImpedance> points;
    double from = 0;
    bool capped = false;
};
constexpr int maxPathSamples = 6001;
constexpr double maxPathStepDegrees = 6;
LinePath linePath(const SectionInput &in, const LineImpedanceResult &result);
