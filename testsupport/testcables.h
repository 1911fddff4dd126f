// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"

#include <cmath>

// RG-58/U as shipped: its fitted model and VF 0.66.
inline Cable rg58Cable(const QString &path = QStringLiteral("/cables/rg-58-u.cbl"))
{
    Cable c(path);
    c.name = QStringLiteral("RG-58/U");
    c.k1 = -0.0001861764876074605;
    c.k2 = 0.0002737340560350236;
    c.k3 = 0.014890411253671567;
    c.velocityFactor = 0.66;
    return c;
}

// A cable whose loss at `mhz` splits into conductor and dielectric parts (dB/m).
inline Cable splitLossCable(double mhz, double conductor, double dielectric, double vf)
{
    Cable c(QStringLiteral("split.cbl"));
    c.k1 = 0;
    c.k2 = dielectric / mhz;
    c.k3 = conductor / std::sqrt(mhz);
    c.velocityFactor = vf;
    return c;
}

// A cable of known figures: its file, name, loss model, nominal impedance and velocity factor.
inline Cable cableOf(const QString &path, const QString &name, double k1, double k2, double k3, double impedance,
                     double vf)
{
    Cable c(path);
    c.name = name;
    c.k1 = k1;
    c.k2 = k2;
    c.k3 = k3;
    c.impedance = impedance;
    c.velocityFactor = vf;
    return c;
}

// A cable with a power rating that falls with frequency (300 W at 100 MHz) at 40 °C, and a
// loss of 0.01·√f dB/m.
inline Cable ratedCable()
{
    Cable c(QStringLiteral("rated.cbl"));
    c.k1 = 0;
    c.k2 = 0;
    c.k3 = 0.01;
    c.powerRating = { { 100, 300 }, { 10, 3000 }, { 1000, 50 } };
    c.ambient = 40;
    return c;
}
