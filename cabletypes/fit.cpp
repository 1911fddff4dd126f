// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/fit.h"

#include "cabletypes/cable.h"

#include <cminpack.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

struct CurveData
{
    const double *t;
    const double *y;
    double (*model)(double, const double *);
};

int residuals(void *p, int m, int, const double *par, double *fvec, int)
{
    const auto *data = static_cast<const CurveData *>(p);
    for (int i = 0; i < m; ++i)
        fvec[i] = data->y[i] - data->model(data->t[i], par);
    return 0;
}

} // namespace

int fitCurve(int nPar, double *par, int m, const double *t, const double *y,
             double (*model)(double, const double *))
{
    if (nPar <= 0 || m < nPar)
        return 0;

    // The settings of a careful double-precision curve fit: tolerances and the
    // finite-difference step at 30 machine epsilons, initial step bound 100, automatic
    // scaling, at most 100 * (nPar + 1) evaluations, no progress output.
    const double tol = 30 * DBL_EPSILON;
    const int maxfev = 100 * (nPar + 1);
    const int mode = 1;
    const double factor = 100.0;
    const int nprint = 0;

    CurveData data { t, y, model };
    std::vector<double> fvec(m), fjac(size_t(m) * nPar), diag(nPar), qtf(nPar),
            wa1(nPar), wa2(nPar), wa3(nPar), wa4(m);
    std::vector<int> ipvt(nPar);
    int nfev = 0;
    return lmdif(residuals, &data, m, nPar, par, fvec.data(), tol, tol, tol, maxfev, tol,
                 diag.data(), mode, factor, nprint, &nfev, fjac.data(), m, ipvt.data(),
                 qtf.data(), wa1.data(), wa2.data(), wa3.data(), wa4.data());
}

namespace {

// k2*f + k3*sqrt(f) per 100 m, par = {k2, k3}.
double withoutConstant(double f, const double *par)
{
    return 100.0 * lossPerMetre(0, par[0], par[1], f);
}

// k3*sqrt(f) per 100 m, par = {k3}.
double squareRootOnly(double f, const double *par)
{
    return 100.0 * lossPerMetre(0, 0, par[0], f);
}

} // namespace

FitResult fitCoefficients(const double (&f)[10], const double (&d)[10], FitTerms terms)
{
    // Only the rows that are points, in row order: an empty row between points must
    // neither become a point (0, 0) nor push a real point out.
    double t[10];
    double y[10];
    int m = 0;
    for (int i = 0; i < 10; ++i) {
        if (f[i] > 0 && d[i] > 0) {
            t[m] = f[i];
            y[m] = d[i];
            ++m;
        }
    }

    double par[3] = { 0.005, 0.005, 0.005 };
    switch (terms) {
    case FitTerms::All:
        fitCurve(3, par, m, t, y, attenuationModel);
        break;
    case FitTerms::WithoutConstant: {
        double p[2] = { 0.005, 0.005 };
        fitCurve(2, p, m, t, y, withoutConstant);
        par[0] = 0;
        par[1] = p[0];
        par[2] = p[1];
        break;
    }
    case FitTerms::SquareRootOnly: {
        double p[1] = { 0.005 };
        fitCurve(1, p, m, t, y, squareRootOnly);
        par[0] = 0;
        par[1] = 0;
        par[2] = p[0];
        break;
    }
    }

    return { par[0], par[1], par[2], fitError(m, t, y, par) };
}

double fitError(int m, const double *t, const double *y, const double *par)
{
    double sum = 0;
    int n = 0;
    for (int i = 0; i < m; ++i) {
        if (t[i] > 0.1 && y[i] > 0.01) {
            const double r = y[i] - attenuationModel(t[i], par);
            sum += r * r;
            ++n;
        }
    }
    return n > 0 ? sum / n : 0.0;
}

FitResult fitCoefficients(const double (&f)[10], const double (&d)[10])
{
    return fitCoefficients(f, d, FitTerms::All);
}

FitResult fitForLibrary(const double (&f)[10], const double (&d)[10], double low, double high,
                        FitTerms *terms)
{
    const auto acceptable = [&](const FitResult &fit) {
        return !coefficientsImplausible(fit.k1, fit.k2, fit.k3)
                && modelPositiveBetween(fit.k1, fit.k2, fit.k3, low, high);
    };
    FitResult fit = fitCoefficients(f, d, FitTerms::All);
    *terms = FitTerms::All;
    if (acceptable(fit))
        return fit;
    fit = fitCoefficients(f, d, FitTerms::WithoutConstant);
    *terms = FitTerms::WithoutConstant;
    if (fit.k2 >= 0)
        return fit;
    *terms = FitTerms::SquareRootOnly;
    return fitCoefficients(f, d, FitTerms::SquareRootOnly);
}

bool modelPositiveBetween(double k1, double k2, double k3, double low, double high)
{
    // k1 + k3*s + k2*s^2 with s = sqrt(f): its least value on [sqrt(low), sqrt(high)] lies
    // at an end, or at the vertex of an upward parabola when that lies inside.
    const double s0 = std::sqrt(low);
    const double s1 = std::sqrt(high);
    const auto g = [&](double s) { return k1 + k3 * s + k2 * s * s; };
    if (!(g(s0) > 0) || !(g(s1) > 0))
        return false;
    if (k2 > 0) {
        const double vertex = -k3 / (2 * k2);
        if (vertex > s0 && vertex < s1 && !(g(vertex) > 0))
            return false;
    }
    return true;
}

bool coefficientsImplausible(double k1, double k2, double k3)
{
    return k1 <= -0.001 || k2 <= -0.001 || k3 <= 0;
}

bool residualTooLarge(double error)
{
    return error > 1;
}
