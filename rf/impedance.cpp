// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf/impedance.h"

#include "rf/constants.h"

#include <algorithm>
#include <cmath>

// Converts between impedance, reflection and SWR, catching an open circuit before the division,
// where infinity over infinity would give NaN; swrOf chains reflectionMagnitude and
// swrOfReflection.
std::complex<double> reflectionOf(const ComplexImpedance &z, double r0)
{
    return isOpenCircuit(z) ? std::complex<double>(1, 0) : (z - r0) / (z + r0);
}

ComplexImpedance impedanceOfReflection(const std::complex<double> &gamma, double r0)
{
    return gamma == 1.0 ? openCircuit() : r0 * (1.0 + gamma) / (1.0 - gamma);
}

ComplexImpedance impedanceOfReflection(double rho, double phase, double r0)
{
    const std::complex<double> gamma = std::polar(rho, phase);
    return r0 * (1.0 + gamma) / (1.0 - gamma);
}

double reflectionMagnitude(const ComplexImpedance &z, double r0)
{
    // A reactance reflects everything: exactly, whatever the last digit of |z - r0|/|z + r0|.
    if (isOpenCircuit(z) || (z.real() == 0 && std::isfinite(z.imag())))
        return 1;
    const double gamma = std::abs((z - r0) / (z + r0));
    // The cap at 1 is only for R at or above 0. With R = -10 against 50 the result stays 60/40 =
    // 1.5, from which swrOfReflection makes NaN.
    return z.real() >= 0 ? std::min(gamma, 1.0) : gamma;
}

double swrOfReflection(double rho)
{
    // A NaN rho fails both comparisons and so ends as undefined too.
    return rho < 1 ? (1 + rho) / (1 - rho) : rho == 1 ? std::numeric_limits<double>::infinity() : undefinedFigure;
}

double reflectionOfSwr(double swr)
{
    // In this form an infinite SWR gives 1 - 0; (swr - 1)/(swr + 1) would be NaN.
    return 1.0 - 2.0 / (swr + 1.0);
}

double swrOf(const ComplexImpedance &z, double r0)
{
    return swrOfReflection(reflectionMagnitude(z, r0));
}

double returnLoss(double rho)
{
    return rho <= 1 ? -20 * std::log10(rho) : undefinedFigure;
}
