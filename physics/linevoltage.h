// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/lineimpedance.h"

#include <QList>

// Voltage and current on the line, against the cable's voltage rating. Published ratings
// are of different kinds and must not be compared alike: an RF peak voltage and an rms
// operating voltage are limits for RF; a DC test voltage and a building-code (safety)
// rating are not; of a rating of unknown kind the peak is compared, the careful reading.

struct LineVoltagePoint
{
    double fromAntenna = 0; // m
    double voltage = 0;     // V rms
    double current = 0;     // A rms
};

// The voltage and current of a valid, passive line result with the power into the line
// `power` (W, net: what a through-line wattmeter reads): at the input V = sqrt(P*|Zin|^2/Re Zin)
// and I = V/Zin, along the line V(z) = V*cosh(gz) - I*Zo*sinh(gz) and I(z) = I*cosh(gz) -
// (V/Zo)*sinh(gz) at a distance z from the input. The highest and lowest |V| and |I| over the
// whole line are found from at least 64 samples per half wavelength, each sampled peak (dip)
// near the extreme refined by a bracketing search, the best of them taken.
struct LineVoltage
{
    double inputVoltage = undefinedFigure;  // V rms
    double loadVoltage = undefinedFigure;
    double inputCurrent = undefinedFigure;  // A rms
    double loadCurrent = undefinedFigure;
    double maxVoltage = undefinedFigure;    // V rms, the highest on the line
    double maxVoltageFromAntenna = undefinedFigure; // m
    double maxCurrent = undefinedFigure;    // A rms
    double maxCurrentFromAntenna = undefinedFigure; // m
    double minVoltage = undefinedFigure;    // V rms, the lowest on the line
    double minCurrent = undefinedFigure;

    // Computed: a passive line with a power into it.
    bool valid() const { return std::isfinite(maxVoltage); }

    // The peak of the highest voltage, sqrt(2) times its rms: for SSB or CW at the power
    // given, the peak at PEP.
    double peakVoltage() const { return peakOfRms * maxVoltage; }
    // |V| and |I| along the line, from the antenna to the transmitter, for a chart: at most
    // about 2000 points, the highest and the lowest of each stretch.
    QList<LineVoltagePoint> profile;
};

LineVoltage lineVoltage(const SectionInput &in, const LineImpedanceResult &result);

// How a voltage compares with the cable's rating.
struct VoltageCheck
{
    bool rated = false;     // the cable file gives a valid rating
    VoltageKind kind = VoltageKind::Unknown;
    double rating = undefinedFigure; // V
    // What is compared: the peak (RF peak, unknown) or the rms (rms operating) voltage; NaN
    // where the kind is no RF operating limit (DC test, safety) or nothing is rated.
    double compared = undefinedFigure;
    double percent = undefinedFigure;
    bool over = false;      // above 100 %
    qsizetype piece = -1;   // in a line of pieces: the piece whose rating it is
    bool compares() const { return std::isfinite(percent); }
};

// Which ratings are limits for RF: an RF peak, an rms operating voltage, and one of unknown
// kind (read as a peak, the careful reading); a DC test and a safety rating are not.
bool isRfLimit(VoltageKind kind);
// A cable's rating as an rms limit for RF, what a curve of the rms voltage along the line is
// held against: an RF peak (or unknown) rating is the peak of a sine, sqrt(2) times its rms.
// NaN where the cable has no rating or none for RF.
double rfLimitRms(const Cable &cable);

// The check of a line's voltage, the highest rms voltage `rms` on it (the peak is sqrt(2)
// times that), against the cable's rating.
VoltageCheck checkVoltage(const Cable &cable, double rms);

// The highest peak voltage of a lossless line with the net power P into it and that SWR:
// V_peak = sqrt(2*P*R0*SWR), R0 the nominal impedance. NaN where the SWR is unknown.
double peakVoltageEstimate(double power, double r0, double swr);
