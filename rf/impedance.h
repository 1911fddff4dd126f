// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <complex>
#include <limits>

// An impedance, its reflection against a real reference, and the standing-wave ratio, with
// the singularities handled here once: the open circuit (infinite R), a total reflection
// (|Gamma| = 1: SWR infinite) and an impossible one (|Gamma| above 1: no SWR).

// An impedance R + jX in ohm.
using ComplexImpedance = std::complex<double>;

// An ideal open circuit, the impedance of a reflection coefficient of exactly 1: infinite
// resistance. A line transforms it by the limit (Zo*coth(gamma*l) at the other end).
inline ComplexImpedance openCircuit()
{
    return { std::numeric_limits<double>::infinity(), 0 };
}
inline bool isOpenCircuit(const ComplexImpedance &z)
{
    return z.real() == std::numeric_limits<double>::infinity() && z.imag() == 0;
}

// One impedance at one frequency, as an analyser reads it.
struct SweepPoint
{
    double frequency = 0;       // MHz
    ComplexImpedance impedance; // ohm; R may be below 0 (an active or faulty reading); an open is infinite
    int line = 0;               // where the file gives it (0: not from a file)
};

// The reflection coefficient Gamma = (Z - r0)/(Z + r0) against a real reference r0; exactly 1
// for an open.
std::complex<double> reflectionOf(const ComplexImpedance &z, double r0);
// Its inverse, Z = r0*(1 + Gamma)/(1 - Gamma); an open for Gamma exactly 1.
ComplexImpedance impedanceOfReflection(const std::complex<double> &gamma, double r0);
// The impedance of a reflection of magnitude `rho` and phase `phase` (radians) against r0.
ComplexImpedance impedanceOfReflection(double rho, double phase, double r0);

// |Gamma| against a real r0: exactly 1 for an open and for a pure reactance, and at most 1
// for an impedance with R at or above 0 (rounding could take a pure reactance a hair above
// it, or below it with another maths library).
double reflectionMagnitude(const ComplexImpedance &z, double r0);

// The SWR (1 + |Gamma|)/(1 - |Gamma|): infinite for a total reflection, NaN beyond it.
double swrOfReflection(double rho);
// |Gamma| of an SWR, 1 - 2/(SWR + 1): the same as (SWR - 1)/(SWR + 1), and 1 for an SWR too
// large to add 1 to (or infinite).
double reflectionOfSwr(double swr);
// The SWR of an impedance against r0.
double swrOf(const ComplexImpedance &z, double r0);

// The return loss -20*log10|Gamma| in dB: infinite for a match, NaN beyond a total reflection.
double returnLoss(double rho);
