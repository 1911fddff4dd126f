// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablemeasure.h"

#include "rf/constants.h"
#include "rf/power.h"


#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

// Takes the list by value because it sorts it, so the caller's order stays as it was. An even
// count gives the mean of the two middle values: 0.65, 0.66, 0.67, 0.70 give 0.665. An empty list
// gives NaN, which the callers test with isfinite instead of checking the size.
double median(QList<double> values)
{
    if (values.isEmpty())
        return undefinedFigure;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

// The least-squares fit of the model to (MHz, dB per metre) points, each alike, and how
// far the measured loss lies from it.
void fitLoss(const QList<std::pair<double, double>> &measured, CableMeasurement *m)
{
    // Three coefficients need at least three points. With fewer, `m` is left untouched, and hasFit
    // tells the later steps to work from the points alone.
    if (measured.size() < 3)
        return;
    std::vector<double> t, y;
    for (const auto &[f, loss] : measured) {
        t.push_back(f);
        // The points come in dB per metre, the model counts in dB per 100 m; the deviations and
        // the RMS below are therefore per 100 m too.
        y.push_back(100 * loss);
    }
    // Start values on the way in, the fitted coefficients on the way out: fitCurve works on this
    // array in place.
    double par[3] = { 0.005, 0.005, 0.005 };
    fitCurve(3, par, int(t.size()), t.data(), y.data(), attenuationModel);
    double squares = 0;
    m->worstDeviation = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const double r = y[i] - attenuationModel(t[i], par);
        squares += r * r;
        // The comparison is by size but the sign is kept: a positive deviation means more loss
        // measured than the model gives. With >= a perfect fit (all residuals 0) still names a
        // frequency, and of equal deviations the later point wins.
        if (std::fabs(r) >= std::fabs(m->worstDeviation)) {
            m->worstDeviation = r;
            m->worstFrequency = t[i];
        }
    }
    m->hasFit = true;
    m->fit = { par[0], par[1], par[2], fitError(int(t.size()), t.data(), y.data(), par) };
    m->rms = std::sqrt(squares / double(t.size()));
}

// An odd number of quarter waves nearest to `quarters`, at least 1 and at most the largest
// int (odd): no line of a measurement is that many quarter waves long, but a file may say so.
int oddOrder(double quarters)
{
    constexpr double most = std::numeric_limits<int>::max();
    // Written as a negation so that NaN and infinity end here, before the conversion to int, which
    // is undefined for values out of range. NaN gives 1.
    if (!(quarters < most))
        return quarters > 0 ? int(most) : 1;
    // Counts the odd numbers 1, 3, 5 as n = 1, 2, 3 and rounds there: 3.3 quarters give 2.15, so n
    // = 2 and order 3; 4.2 give 2.6, so n = 3 and order 5.
    const double n = std::round((quarters + 1) / 2);
    return int(std::clamp(2 * n - 1, 1.0, most));
}

// Where the cable's loss over its whole length reaches what a measurement can tell: below
// that frequency it is too short. From the fit where there is one, else from the points.
double tooShortBelow(const QList<std::pair<double, double>> &measured, const CableMeasurement &m, double length)
{
    if (measured.isEmpty())
        return undefinedFigure;
    const double k[3] = { m.fit.k1, m.fit.k2, m.fit.k3 };
    const auto whole = [&](qsizetype i) {
        // Both ways give dB over the whole cable: the fit is per 100 m, the measured loss per
        // metre.
        return m.hasFit ? attenuationModel(measured.at(i).first, k) / 100 * length : measured.at(i).second * length;
    };
    qsizetype first = 0;
    while (first < measured.size() && whole(first) < leastMeasurableLossDb)
        ++first;
    // The lowest point already loses enough, so the sweep shows no lower limit. NaN makes
    // tooShortText say nothing.
    if (first == 0)
        return undefinedFigure;
    // Not one point loses enough. Infinity stands for "at every measured frequency", and
    // tooShortText has a sentence of its own for it.
    if (first == measured.size())
        return std::numeric_limits<double>::infinity();
    // The limit lies between these neighbours: too little loss at `low`, enough at `high`. Without
    // a fit there is nothing to interpolate with, and the first sufficient measured frequency is
    // the answer.
    double low = measured.at(first - 1).first, high = measured.at(first).first;
    if (m.hasFit) {
        // Bisection on a logarithmic scale, hence the geometric mean. Each step moves the end that
        // lies on the same side of the limit as `f`, so `high` keeps enough loss throughout and is
        // the one returned.
        for (int i = 0; i < 60; ++i) {
            const double f = std::sqrt(low * high);
            (attenuationModel(f, k) / 100 * length < leastMeasurableLossDb ? low : high) = f;
        }
    }
    return high;
}

void openEndOnly(const QList<SweepPoint> &open, const CableMeasurementInput &in, CableMeasurement *m)
{
    m->openOnly = true;
    // The X = 0 crossings next to the minima of |Z|: the quarter-wave resonances.
    for (qsizetype i = 1; i + 1 < open.size(); ++i) {
        const ComplexImpedance &z = open.at(i).impedance;
        if (!(std::abs(z) < std::abs(open.at(i - 1).impedance) && std::abs(z) <= std::abs(open.at(i + 1).impedance)))
            continue;
        struct Crossing { double frequency, r, step; };
        const auto at = [&](qsizetype a) -> std::optional<Crossing> {
            const SweepPoint &p = open.at(a), &q = open.at(a + 1);
            const double x0 = p.impedance.imag(), x1 = q.impedance.imag();
            if (!(x0 <= 0 && x1 > 0) || isOpenCircuit(p.impedance) || isOpenCircuit(q.impedance))
                return std::nullopt;
            const double s = x1 == x0 ? 0 : -x0 / (x1 - x0);
            return Crossing { p.frequency + s * (q.frequency - p.frequency),
                              p.impedance.real() + s * (q.impedance.real() - p.impedance.real()), q.frequency - p.frequency };
        };
        auto crossing = z.imag() < 0 ? at(i) : at(i - 1);
        if (!crossing)
            crossing = z.imag() < 0 ? at(i - 1) : at(i);
        if (!crossing)
            continue;
        MeasuredResonance r;
        r.frequency = crossing->frequency;
        r.step = crossing->step;
        const double resistance = crossing->r;
        if (!(resistance > 0)) {
            r.lossFrom = ResonanceLoss::NotPassive;
        } else if (!(resistance < in.nominalImpedance)) {
            r.lossFrom = ResonanceLoss::NotBelowR0;
        } else {
            r.loss = decibelsPerNeper * std::atanh(resistance / in.nominalImpedance) / in.length;
            r.lossUncertainty = measuredLossUncertainty(r.loss * in.length, in.analyserError) / in.length;
        }
        if (!m->resonances.isEmpty() && r.frequency <= m->resonances.last().frequency)
            continue;
        m->resonances << r;
    }
    if (m->resonances.isEmpty()) {
        m->problem = MeasureProblem::NoResonance;
        return;
    }
    // Which quarter wave each is: from the velocity factor guessed, or from the spacing of
    // the resonances (half a wavelength apart), or the first.
    QList<double> spacings;
    for (qsizetype i = 1; i < m->resonances.size(); ++i)
        spacings << m->resonances.at(i).frequency - m->resonances.at(i - 1).frequency;
    const double spacing = median(spacings);
    QList<double> factors;
    QList<std::pair<double, double>> losses;
    for (MeasuredResonance &r : m->resonances) {
        const double quarters = std::isfinite(in.velocityFactorGuess)
                ? 4 * in.length * r.frequency * 1e6 / (speedOfLight * in.velocityFactorGuess)
                : std::isfinite(spacing) ? 2 * r.frequency / spacing
                                         : 1;
        r.order = oddOrder(quarters);
        r.velocityFactor = 4 * in.length * r.frequency * 1e6 / (r.order * speedOfLight);
        factors << r.velocityFactor;
        if (std::isfinite(r.loss))
            losses.append({ r.frequency, r.loss });
    }
    // A resonance found from too few points is no resonance to trust: with two points per
    // resonance the minima line up anyhow and give any velocity factor.
    for (const MeasuredResonance &r : std::as_const(m->resonances)) {
        const double resonances = 2 * r.frequency / r.order; // MHz from one resonance to the next
        if (!(resonances / r.step >= pointsPerResonance)) {
            m->problem = MeasureProblem::TooFewPerResonance;
            m->problemFrequency = r.frequency;
            return;
        }
    }
    m->velocityFactor = median(factors);
    if (!validVelocityFactor(m->velocityFactor)) {
        m->problem = MeasureProblem::VelocityFactorAboveOne;
        m->velocityFactor = undefinedFigure;
        return;
    }
    m->impedance = in.nominalImpedance;
    fitLoss(losses, m);
    m->tooShortBelow = tooShortBelow(losses, *m, in.length);
}

// The line's gamma*l at one frequency from tanh(gamma*l) = +-sqrt(Zsc/Zoc): of the two signs
// and the branches k*pi, the one whose phase lies nearest `predicted` (and, where both lie as
// near, whose loss lies nearest `previousLoss`, neper). Without a prediction (the lowest
// point, no guess) the phase lies in the first quarter wave.
std::complex<double> continuedRoot(const std::complex<double> &root, double predicted, double previousLoss)
{
    std::complex<double> best;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const std::complex<double> &candidate : { root, -root }) {
        double phase = candidate.imag();
        // Adds the multiple of pi that brings the candidate nearest the prediction. For a root
        // phase of 0.4 and a prediction of 3.4, root becomes 3.54 and -root 2.74; root wins, 0.14
        // away against 0.66.
        if (std::isfinite(predicted))
            phase += pi * std::round((predicted - phase) / pi);
        else if (phase < 0)
            continue;
        const double distance = std::isfinite(predicted) ? std::fabs(phase - predicted) : 0;
        // Near odd multiples of a quarter wave both signs land on the same phase (pi/2 and -pi/2 +
        // pi), and their losses differ just in sign. The phase cannot decide there, so the
        // previous loss does.
        const bool tie = std::fabs(distance - bestDistance) <= 1e-9;
        if (distance < bestDistance - 1e-9
            || (tie && std::isfinite(previousLoss)
                && std::fabs(candidate.real() - previousLoss) < std::fabs(best.real() - previousLoss))) {
            best = { candidate.real(), phase };
            // After a tie the smaller distance is kept, so the tolerance does not add up.
            bestDistance = std::min(distance, bestDistance);
        }
    }
    return std::isfinite(bestDistance) ? best : std::complex<double>(root.real(), std::fabs(root.imag()));
}

} // namespace

double measuredLossUncertainty(double matchedLoss, double analyserErrorDb)
{
    const double error = amplitudeRatio(analyserErrorDb);
    const double reading = 10 * std::log10(1 + error * powerRatio(std::max(0.0, matchedLoss)));
    return std::hypot(analyserTrackingDb / 2, reading);
}

CableMeasurement measureCable(const QList<SweepPoint> &open, const QList<SweepPoint> &shorted, const CableMeasurementInput &in)
{
    CableMeasurement m;
    if (!(in.length > 0) || !std::isfinite(in.length)) {
        m.problem = MeasureProblem::LengthNotPositive;
        return m;
    }
    if (shorted.isEmpty()) {
        openEndOnly(open, in, &m);
        return m;
    }

    // The frequencies both sweeps have; the others are named.
    QList<std::pair<ComplexImpedance, ComplexImpedance>> pairs;
    QList<double> frequencies;
    qsizetype a = 0, b = 0;
    while (a < open.size() || b < shorted.size()) {
        if (b == shorted.size() || (a < open.size() && open.at(a).frequency < shorted.at(b).frequency)) {
            m.uncommon << open.at(a++).frequency;
        } else if (a == open.size() || shorted.at(b).frequency < open.at(a).frequency) {
            m.uncommon << shorted.at(b++).frequency;
        } else {
            frequencies << open.at(a).frequency;
            pairs.append({ open.at(a++).impedance, shorted.at(b++).impedance });
        }
    }
    if (pairs.isEmpty()) {
        m.problem = MeasureProblem::NoCommonFrequency;
        return m;
    }

    const double l = in.length;
    double previousPhase = undefinedFigure, previousFrequency = undefinedFigure, previousLoss = undefinedFigure;
    QList<std::pair<double, double>> losses;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const double f = frequencies.at(i);
        const auto &[zoc, zsc] = pairs.at(i);
        MeasuredLinePoint p;
        p.frequency = f;
        if (isOpenCircuit(zoc) || isOpenCircuit(zsc)) {
            m.points << p; // an ideal open read: no phase to read
            continue;
        }
        ComplexImpedance zo = std::sqrt(zoc * zsc);
        if (zo.real() < 0)
            zo = -zo;
        p.zo = zo;
        const std::complex<double> root = std::atanh(std::sqrt(zsc / zoc));
        if (!std::isfinite(root.real()) || !std::isfinite(root.imag())) {
            m.points << p; // an ideal open or short at a resonance: no phase to read
            continue;
        }
        double predicted = undefinedFigure;
        if (std::isnan(previousPhase)) {
            if (std::isfinite(in.velocityFactorGuess))
                predicted = 2 * pi * f * 1e6 * l / (speedOfLight * in.velocityFactorGuess);
        } else {
            // The phase grows with the frequency at the velocity factor found so far.
            predicted = previousPhase * f / previousFrequency;
            if (predicted - previousPhase > pi / 2) {
                m.problem = MeasureProblem::TooCoarse;
                m.problemFrequency = f;
                return m;
            }
        }
        const std::complex<double> gl = continuedRoot(root, predicted, previousLoss);
        const double phase = gl.imag();
        if (std::isnan(previousPhase) && (!(phase > 0) || 2 * pi * f * 1e6 * l / (speedOfLight * phase) > 1)) {
            m.problem = MeasureProblem::StartsAboveQuarterWave;
            m.problemFrequency = f;
            return m;
        }
        previousPhase = phase;
        previousFrequency = f;
        previousLoss = gl.real();
        p.velocityFactor = 2 * pi * f * 1e6 * l / (speedOfLight * phase);
        p.loss = decibelsPerNeper * gl.real() / l;
        p.lossUncertainty = measuredLossUncertainty(p.loss * l, in.analyserError) / l;
        m.points << p;
        if (p.valid())
            losses.append({ f, p.loss });
    }
    fitLoss(losses, &m);

    // The velocity factor and the impedance where the line is a line: the upper half of the
    // sweep, on a logarithmic scale (at the low end the loss pulls both).
    QList<double> factors, resistances;
    if (!losses.isEmpty()) {
        const double middle = std::sqrt(losses.first().first * losses.last().first);
        for (const MeasuredLinePoint &p : std::as_const(m.points)) {
            if (p.valid() && p.frequency >= middle) {
                factors << p.velocityFactor;
                resistances << p.zo.real();
            }
        }
    }
    m.velocityFactor = median(factors);
    if (std::isfinite(m.velocityFactor) && !validVelocityFactor(m.velocityFactor)) {
        m.problem = MeasureProblem::VelocityFactorAboveOne;
        m.velocityFactor = undefinedFigure;
        return m;
    }
    m.impedance = std::round(median(resistances) * 10) / 10;
    m.tooShortBelow = tooShortBelow(losses, m, l);
    return m;
}

double roundedVelocityFactor(double vf)
{
    return std::round(vf * 1000) / 1000;
}

QList<double> measuredLossFrequencies(const CableMeasurement &m)
{
    QList<double> measured;
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            if (std::isfinite(r.loss))
                measured << r.frequency;
    } else {
        for (const MeasuredLinePoint &p : m.points)
            if (p.valid())
                measured << p.frequency;
    }
    return measured;
}

Cable measuredCable(const CableMeasurement &m)
{
    Cable c;
    c.name.clear();
    if (!m.hasVelocityFactor())
        return c;
    c.velocityFactor = roundedVelocityFactor(m.velocityFactor);
    if (!validVelocityFactor(c.velocityFactor))
        c.velocityFactor = undefinedFigure;
    c.impedance = validImpedance(m.impedance) ? m.impedance : undefinedFigure;

    // Ten support points on the fitted model at measured frequencies, spaced evenly on a
    // logarithmic scale: the editor's fit of them gives back the same coefficients.
    const QList<double> measured = measuredLossFrequencies(m);
    if (m.hasFit) {
        c.k1 = m.fit.k1;
        c.k2 = m.fit.k2;
        c.k3 = m.fit.k3;
        c.error = m.fit.error;
        QList<double> chosen;
        if (measured.size() <= 10) {
            chosen = measured;
        } else {
            const double low = std::log(measured.first()), high = std::log(measured.last());
            for (int i = 0; i < 10; ++i) {
                const double target = low + (high - low) * i / 9;
                const auto nearest = std::min_element(measured.cbegin(), measured.cend(), [&](double x, double y) {
                    return std::fabs(std::log(x) - target) < std::fabs(std::log(y) - target);
                });
                if (!chosen.contains(*nearest))
                    chosen << *nearest;
            }
        }
        const double k[3] = { c.k1, c.k2, c.k3 };
        for (int i = 0; i < chosen.size() && i < 10; ++i) {
            c.f[i] = chosen.at(i);
            c.d[i] = attenuationModel(chosen.at(i), k);
        }
    }

    return c;
}
