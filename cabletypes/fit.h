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

// The mean squared residual (dB per 100 m, squared) of the model with `par` (k1, k2, k3)
// at those of the m points (t[i] MHz, y[i] dB per 100 m) above 0.1 MHz and 0.01 dB per
// 100 m; 0 where there is none. A fit's error, as the editor shows it.
double fitError(int m, const double *t, const double *y, const double *par);

// True when k1 or k2 is at or below -0.001, or k3 is not positive.
bool coefficientsImplausible(double k1, double k2, double k3);

// Which terms a fit leaves free. Datasheets that start at 50 MHz can pull a free k1 below
// 0, and the model then gives no loss at all on the low bands; holding k1 (and, if need
// be, k2) at 0 keeps the loss above 0 everywhere.
enum class FitTerms { All, WithoutConstant, SquareRootOnly };

// Least squares of the points with the terms given: All is fitCoefficients itself;
// WithoutConstant fits k2*f + k3*sqrt(f) (k1 = 0); SquareRootOnly fits k3*sqrt(f).
FitResult fitCoefficients(const double (&f)[10], const double (&d)[10], FitTerms terms);

// The fit for a library: the free fit where it is plausible and gives a loss above 0 from
// `low` to `high` MHz; otherwise k1 held at 0, and k2 too when it then comes out negative.
// `terms` tells which of them it is.
FitResult fitForLibrary(const double (&f)[10], const double (&d)[10], double low, double high,
                        FitTerms *terms);

// True when k1 + k2*f + k3*sqrt(f) is above 0 at every frequency from `low` to `high`
// MHz (0 <= low <= high). Exact: the model is a parabola in sqrt(f).
bool modelPositiveBetween(double k1, double k2, double k3, double low, double high);

// True when the mean squared residual exceeds 1.
bool residualTooLarge(double error);

// Least-squares fit of model(t, par) to the m points (t[i], y[i]) by Levenberg-Marquardt,
// starting from par and leaving the result there. Returns the solver's outcome code; 0
// (improper input, par unchanged) when there are fewer points than parameters.
int fitCurve(int nPar, double *par, int m, const double *t, const double *y,
             double (*model)(double t, const double *par));
