// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Coefficients of the loss model fitted to a cable's support points, and the mean squared
// residual (dB per 100 m, squared) of the points above 0.1 MHz and 0.01 dB per 100 m.
struct FitResult
{
    double k1;
    double k2;
    double k3;
    double error;
};

// Fits k1, k2, k3 to the rows with f > 0 and d > 0 (f in MHz, d in dB per 100 m), in row
// order, from the start vector 0.005 for all three. Fewer than three such rows leave the
// start vector. Stateless and deterministic.
FitResult fitCoefficients(const double (&f)[10], const double (&d)[10]);

// True when k1 or k2 is at or below -0.001, or k3 is not positive.
bool coefficientsImplausible(double k1, double k2, double k3);

// True when the mean squared residual exceeds 1.
bool residualTooLarge(double error);

// Least-squares fit of model(t, par) to the m points (t[i], y[i]) by Levenberg-Marquardt,
// starting from par and leaving the result there. Returns the solver's outcome code; 0
// (improper input, par unchanged) when there are fewer points than parameters.
int fitCurve(int nPar, double *par, int m, const double *t, const double *y,
             double (*model)(double t, const double *par));
