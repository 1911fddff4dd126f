// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cable.h"

#include "rf/constants.h"

#include <cmath>

// Delegates with an empty path, so both constructors share one set of defaults.
Cable::Cable()
    : Cable(QString())
{
}

Cable::Cable(const QString &path)
    : filePath(path)
    , impedance(undefinedFigure)
    , velocityFactor(undefinedFigure)
    , capacitance(undefinedFigure)
    , ambient(undefinedFigure)
    , voltageRating(undefinedFigure)
    , validFrom(undefinedFigure)
{
    // The three arrays have no initialisers in the class, so without this loop they would hold
    // indeterminate values.
    for (int i = 0; i < 10; ++i) {
        f[i] = 0.0;
        d[i] = 0.0;
        used[i] = false;
    }
}

double Cable::nominalImpedance() const
{
    // An absent impedance is NaN, which fails the comparison and so also gives 50.
    return impedance > 0 ? impedance : 50.0;
}

double lossPerMetre(double k1, double k2, double k3, double frequency)
{
    return (k1 + k2 * frequency) + k3 * std::sqrt(frequency);
}

double Cable::attenuation(double frequency, double length) const
{
    return length * lossPerMetre(k1, k2, k3, frequency);
}

FrequencySpan Cable::span() const
{
    FrequencySpan s;
    for (int i = 0; i < 10; ++i) {
        // Written as a negation so that a NaN in either column skips the row too.
        if (!(f[i] > 0 && d[i] > 0))
            continue;
        // The first usable row sets both ends: high is still NaN after low is set, so the next
        // test also passes. Rows at 100 and then 10 MHz give 100..100, then 10..100.
        if (!s.valid() || f[i] < s.low)
            s.low = f[i];
        if (!s.valid() || f[i] > s.high)
            s.high = f[i];
    }
    return s;
}

double attenuationModel(double f, const double *par)
{
    return 100.0 * lossPerMetre(par[0], par[1], par[2], f);
}

QString voltageKindKey(VoltageKind kind)
{
    switch (kind) {
    case VoltageKind::RfPeak:
        return QStringLiteral("rf_peak");
    case VoltageKind::RmsOperating:
        return QStringLiteral("rms_operating");
    case VoltageKind::DcTest:
        return QStringLiteral("dc_test");
    case VoltageKind::Safety:
        return QStringLiteral("safety");
    case VoltageKind::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

bool voltageKindOfKey(const QString &key, VoltageKind *kind)
{
    // A kind left out of this list could be written but not read back. Without a match, *kind
    // stays untouched.
    for (VoltageKind k : { VoltageKind::RfPeak, VoltageKind::RmsOperating, VoltageKind::DcTest, VoltageKind::Safety,
                           VoltageKind::Unknown }) {
        if (key == voltageKindKey(k)) {
            *kind = k;
            return true;
        }
    }
    return false;
}
