// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/linevoltage.h"

#include "rf/extremum.h"

#include "rf/envelope.h"
#include "sweepfile/sweepfile.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The line between its input (z = 0) and its load (z = l): the wave towards the load and its
// reflection, both written with exponents that are never positive, so that no length or
// loss overflows. V(z) = a*e^(-gz)*(1 + G*e^(-2g(l - z))), I(z) = (a/Zo)*e^(-gz)*(1 - G*e^(-2g(l - z)))
// with G the load's reflection against Zo: the same as the cosh/sinh form from the input.
struct Waves
{
    std::complex<double> a;     // the forward wave at the input, V
    std::complex<double> gamma; // per metre
    ComplexImpedance zo;
    std::complex<double> reflection; // at the load, against Zo
    double length;

    std::complex<double> voltage(double z) const
    {
        return a * std::exp(-gamma * z) * (1.0 + reflection * std::exp(-2.0 * gamma * (length - z)));
    }
    std::complex<double> current(double z) const
    {
        return a / zo * std::exp(-gamma * z) * (1.0 - reflection * std::exp(-2.0 * gamma * (length - z)));
    }
};

} // namespace

LineVoltage lineVoltage(const SectionInput &in, const LineImpedanceResult &r)
{
    LineVoltage v;
    // No power enters an input without resistance, nor an open one.
    if (!r.passive() || !(in.power >= 0) || !std::isfinite(in.power) || !(r.input.real() > 0) || isOpenCircuit(r.input))
        return v;
    const double l = in.length;
    const std::complex<double> vin = std::sqrt(in.power / r.input.real()) * std::abs(r.input);
    const std::complex<double> iin = vin / r.input;
    Waves w { (vin + iin * r.zo) / 2.0, r.gamma, r.zo,
              isOpenCircuit(r.load) ? std::complex<double>(1) : (r.load - r.zo) / (r.load + r.zo), l };
    v.inputVoltage = std::abs(vin);
    v.inputCurrent = std::abs(iin);
    v.loadVoltage = std::abs(w.voltage(l));
    v.loadCurrent = std::abs(w.current(l));

    // Samples: at least 64 per half wavelength. The ripple's peaks lie on a convex envelope,
    // so the highest and the lowest lie within a few half wavelengths of an end: a line of
    // very many wavelengths is sampled that closely there and more loosely between.
    const double halfWaves = std::max(1.0, 2 * std::fabs(r.length.wavelengths));
    constexpr double perHalfWave = 64;
    constexpr double allAlong = 1 << 20;
    QList<double> positions;
    if (halfWaves * perHalfWave <= allAlong) {
        const int n = int(std::ceil(halfWaves * perHalfWave));
        for (int i = 0; i <= n; ++i)
            positions << l * i / n;
    } else {
        const double halfWave = l / halfWaves;
        const double end = 4 * halfWave;
        const int close = int(4 * perHalfWave);
        const int between = 4096;
        for (int i = 0; i <= close; ++i)
            positions << end * i / close;
        for (int i = 1; i < between; ++i)
            positions << end + (l - 2 * end) * i / between;
        for (int i = 0; i <= close; ++i)
            positions << l - end + end * i / close;
    }
    const auto volts = [&](double z) { return std::abs(w.voltage(z)); };
    const auto amps = [&](double z) { return std::abs(w.current(z)); };
    QList<double> vs(positions.size()), is(positions.size());
    for (qsizetype i = 0; i < positions.size(); ++i) {
        vs[i] = volts(positions.at(i));
        is[i] = amps(positions.at(i));
    }
    // The highest (sign +1) or lowest (-1) of f on the line: every sampled peak (or dip) that
    // comes within the sampling's error of the extreme sample is refined between its
    // neighbouring samples, and the best of them counts. On a short line two peaks can differ
    // by less than that error, and the highest sample may sit on the lower peak.
    const auto extreme = [&](const QList<double> &samples, const auto &f, int sign, double *value, double *fromAntenna) {
        const qsizetype n = samples.size();
        const auto at = [&](qsizetype i) { return sign * samples.at(i); };
        double top = at(0), bottom = at(0);
        for (qsizetype i = 1; i < n; ++i) {
            top = std::max(top, at(i));
            bottom = std::min(bottom, at(i));
        }
        const double near = top - 1e-2 * std::max(top - bottom, std::fabs(top) * 1e-3);
        const auto g = [&](double z) { return sign * f(z); };
        double best = -std::numeric_limits<double>::infinity(), where = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (at(i) < near || (i > 0 && at(i) < at(i - 1)) || (i + 1 < n && at(i) < at(i + 1)))
                continue;
            const double low = positions.at(std::max<qsizetype>(0, i - 1));
            const double high = positions.at(std::min(i + 1, n - 1));
            const double z = high > low ? goldenMaximum(g, low, high) : positions.at(i);
            for (const double candidate : { z, positions.at(i) }) {
                if (const double found = g(candidate); found > best) {
                    best = found;
                    where = candidate;
                }
            }
        }
        *value = sign * best;
        if (fromAntenna)
            *fromAntenna = l - where;
    };
    extreme(vs, volts, 1, &v.maxVoltage, &v.maxVoltageFromAntenna);
    extreme(is, amps, 1, &v.maxCurrent, &v.maxCurrentFromAntenna);
    extreme(vs, volts, -1, &v.minVoltage, nullptr);
    extreme(is, amps, -1, &v.minCurrent, nullptr);

    // For a chart: the highest and the lowest of each of 1000 stretches, from the antenna.
    const QList<qsizetype> shown = envelopeIndices(positions.size(), 1000, [&](qsizetype i) { return vs[i]; });
    v.profile.reserve(shown.size());
    for (auto i = shown.crbegin(); i != shown.crend(); ++i)
        v.profile.append({ l - positions.at(*i), vs[*i], is[*i] });
    return v;
}

VoltageCheck checkVoltage(const Cable &cable, double rms)
{
    VoltageCheck c;
    if (!validVoltageRating(cable.voltageRating))
        return c;
    c.rated = true;
    c.kind = cable.voltageKind;
    c.rating = cable.voltageRating;
    if (!isRfLimit(c.kind))
        return c; // no RF operating limit: shown, never compared
    c.compared = c.kind == VoltageKind::RmsOperating ? rms : peakOfRms * rms;
    c.percent = c.compared / c.rating * 100;
    c.over = c.percent > 100;
    return c;
}

bool isRfLimit(VoltageKind kind)
{
    switch (kind) {
    case VoltageKind::RfPeak:
    case VoltageKind::Unknown:
    case VoltageKind::RmsOperating:
        return true;
    case VoltageKind::DcTest:
    case VoltageKind::Safety:
        return false;
    }
    return false;
}

double rfLimitRms(const Cable &cable)
{
    if (!validVoltageRating(cable.voltageRating) || !isRfLimit(cable.voltageKind))
        return undefinedFigure;
    return cable.voltageKind == VoltageKind::RmsOperating ? cable.voltageRating : cable.voltageRating / peakOfRms;
}

double peakVoltageEstimate(double power, double r0, double swr)
{
    if (!(swr >= 1) || !std::isfinite(swr) || !(power >= 0) || !(r0 > 0))
        return undefinedFigure;
    return std::sqrt(2 * power * r0 * swr);
}
