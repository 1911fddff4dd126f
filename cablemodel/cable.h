#pragma once

#include <QString>

// One cable type: its texts, the file that holds it, ten support points (MHz, dB per
// 100 m) and the coefficients of the loss model k1 + k2*f + k3*sqrt(f) in dB per metre.
struct Cable
{
    // Defaults; filePath is a new time-stamped name in the cable folder, so the
    // path registry must be filled before the first record is made.
    Cable();

    QString name;
    QString remarks;
    QString dealer;
    QString manufacturer;
    QString filePath;
    double f[10];
    double d[10];
    bool used[10];
    double k1 = 1.0;
    double k2 = 1.0;
    double k3 = 0.0;
    double error = 0.0;

    // Attenuation of `length` metres at `frequency` MHz, in dB (may be negative or NaN).
    double attenuation(double frequency, double length) const;
};

// The model per 100 m, 100 * ((k1 + k2*f) + k3*sqrt(f)), with par = {k1, k2, k3}:
// the callback form the curve fit expects.
double attenuationModel(double f, const double *par);
