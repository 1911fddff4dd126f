// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/tuner.h"

#include "rf/constants.h"
#include "rf/extremum.h"


#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double matchTolerance = 1e-9; // ohm

using Complex = std::complex<double>;

double omegaOf(double frequency)
{
    return 2 * pi * frequency * 1e6;
}

// A part's impedance (series) or admittance (shunt) with its loss: a coil jwL + wL/Q, a
// capacitor jwC + wC/Q as an admittance.
Complex coilImpedance(double henry, double omega, double q)
{
    return Complex(std::isinf(q) ? 0.0 : omega * henry / q, omega * henry);
}

Complex capacitorAdmittance(double farad, double omega, double q)
{
    return Complex(std::isinf(q) ? 0.0 : omega * farad / q, omega * farad);
}

// What the part puts in series (its impedance) or across (its admittance).
Complex seriesImpedance(const TunerElement &e, double omega, const TunerSettings &s)
{
    return e.coil ? coilImpedance(e.value, omega, s.qCoil) : 1.0 / capacitorAdmittance(e.value, omega, s.qCapacitor);
}

Complex shuntAdmittance(const TunerElement &e, double omega, const TunerSettings &s)
{
    return e.coil ? 1.0 / coilImpedance(e.value, omega, s.qCoil) : capacitorAdmittance(e.value, omega, s.qCapacitor);
}

TunerElement part(bool coil, bool shunt, double value)
{
    TunerElement e;
    e.coil = coil;
    e.shunt = shunt;
    e.value = value;
    return e;
}

// A lossy part as a scale times a fixed direction: what it puts in series (an impedance) or
// across (an admittance) is t*d with t > 0. A series coil L*w(1/Q + j), a shunt capacitor
// C*w(1/Q + j); a series capacitor (1/C)/(w(1/Q + j)), a shunt coil (1/L)/(w(1/Q + j)).
Complex direction(bool coil, bool shunt, double omega, const TunerSettings &s)
{
    const double q = coil ? s.qCoil : s.qCapacitor;
    const Complex unit(std::isinf(q) ? 0.0 : omega / q, omega);
    return coil == shunt ? 1.0 / unit : unit;
}

// The part of a scale t: L or C itself where the scale grows with it, its inverse otherwise.
double valueOf(bool coil, bool shunt, double t)
{
    return coil != shunt ? t : 1 / t;
}

// Two parts, an outer one (towards the transmitter) and an inner one, that bring `behind` to
// `wanted`: to * dOuter + 1/(behind + ti * dInner) = wanted, both scales above 0. `behind` and
// `wanted` are in the outer part's domain's inverse and own domain (an admittance behind a
// series outer part's impedance, and so on). With (wanted - 1/(behind + ti*dInner))/dOuter =
// (a + b*ti)/(c + e*ti) real, Im[(a + b*ti)*conj(c + e*ti)] = 0 is a quadratic in ti: every
// solution, with the losses in, from its roots. At most two.
struct Scales
{
    double outer = 0;
    double inner = 0;
};

QList<Scales> twoParts(const Complex &wanted, const Complex &behind, const Complex &dOuter, const Complex &dInner)
{
    // In units of the scale at which the inner part is as large as what is behind it, so that
    // the three coefficients compare.
    const double unit = std::abs(behind) > 0 ? std::abs(behind) / std::abs(dInner) : 1 / std::abs(dInner);
    const Complex a = wanted * behind - 1.0, b = wanted * dInner * unit, c = dOuter * behind, e = dOuter * dInner * unit;
    const double q2 = (b * std::conj(e)).imag();
    const double q1 = (a * std::conj(e) + b * std::conj(c)).imag();
    const double q0 = (a * std::conj(c)).imag();
    QList<double> roots;
    const double scale = std::max({ std::fabs(q2), std::fabs(q1), std::fabs(q0) });
    if (!(scale > 0) || !std::isfinite(scale))
        return {};
    if (std::fabs(q2) <= 1e-14 * scale) {
        if (q1 != 0)
            roots << -q0 / q1;
    } else {
        const double discriminant = q1 * q1 - 4 * q2 * q0;
        if (discriminant >= 0) {
            // The root without cancellation first, the other from the product of the roots.
            const double q = -(q1 + std::copysign(std::sqrt(discriminant), q1)) / 2;
            roots << q / q2;
            if (q != 0)
                roots << q0 / q;
        }
    }
    std::sort(roots.begin(), roots.end());
    QList<Scales> found;
    for (double root : std::as_const(roots)) {
        const double ti = root * unit;
        if (!(ti > 0) || !std::isfinite(ti))
            continue;
        const Complex outer = (wanted - 1.0 / (behind + ti * dInner)) / dOuter;
        if (outer.real() > 0 && std::isfinite(outer.real()))
            found.append({ outer.real(), ti });
    }
    return found;
}

// The two unknown parts refined with the losses in, by Newton's method on their logarithms
// (they stay positive) until the input is the reference to 1e-9 ohm. The other parts stay as
// they are. False where it does not get there.
bool refine(QList<TunerElement> &elements, int first, int second, const Complex &load, double reference, double frequency,
            const TunerSettings &s)
{
    const auto mismatch = [&](const QList<TunerElement> &e) { return tunerInput(e, load, frequency, s) - reference; };
    Complex f = mismatch(elements);
    for (int iteration = 0; iteration < 100; ++iteration) {
        if (!std::isfinite(std::abs(f)))
            return false;
        if (std::abs(f) < matchTolerance)
            return true;
        // The Jacobian by differences of the logarithms.
        std::array<Complex, 2> column;
        const int unknown[2] = { first, second };
        for (int k = 0; k < 2; ++k) {
            QList<TunerElement> moved = elements;
            const double h = 1e-7;
            moved[unknown[k]].value *= std::exp(h);
            column[k] = (mismatch(moved) - f) / h;
        }
        // [Re; Im] of column0 * d0 + column1 * d1 = -f
        const double a = column[0].real(), b = column[1].real(), c = column[0].imag(), d = column[1].imag();
        const double det = a * d - b * c;
        if (!(std::fabs(det) > 0) || !std::isfinite(det))
            return false;
        const double d0 = (-f.real() * d + f.imag() * b) / det;
        const double d1 = (-a * f.imag() + c * f.real()) / det;
        // A step that makes the mismatch smaller, halved until it does.
        double step = 1;
        QList<TunerElement> next;
        Complex g;
        for (int halving = 0; halving < 40; ++halving, step /= 2) {
            next = elements;
            next[first].value *= std::exp(std::clamp(step * d0, -5.0, 5.0));
            next[second].value *= std::exp(std::clamp(step * d1, -5.0, 5.0));
            g = mismatch(next);
            if (std::abs(g) < std::abs(f))
                break;
        }
        if (!(std::abs(g) < std::abs(f)))
            return std::abs(f) < matchTolerance;
        elements = next;
        f = g;
    }
    return std::abs(f) < matchTolerance;
}

// A solution and what stops it, if anything: the limits of the parts. An L network's
// capacitors have their own limit (`cMax`), a T's the T's.
TunerProblem limitOf(const QList<TunerElement> &elements, double cMax, double *value, double *bound)
{
    for (const TunerElement &e : elements) {
        if (!e.coil && e.value > cMax) {
            *value = e.value;
            *bound = cMax;
            return TunerProblem::CapacitorAboveMax;
        }
        if (e.coil && e.value > tunerMaxInductance) {
            *value = e.value;
            *bound = tunerMaxInductance;
            return TunerProblem::InductorAboveMax;
        }
        if (e.coil && e.value < tunerMinInductance) {
            *value = e.value;
            *bound = tunerMinInductance;
            return TunerProblem::InductorBelowMin;
        }
    }
    return TunerProblem::None;
}

// How far a solution lies outside its limits: the factor by which its worst part exceeds
// one (1 inside them). The solution nearest the limits names the smallest part that would do.
double excessOf(const QList<TunerElement> &elements, double cMax)
{
    double worst = 1;
    for (const TunerElement &e : elements) {
        if (!e.coil)
            worst = std::max(worst, e.value / cMax);
        else
            worst = std::max({ worst, e.value / tunerMaxInductance, tunerMinInductance / e.value });
    }
    return worst;
}

// The power through the network from the transmitter: each part's current, voltage and loss;
// what comes out.
void flowPower(TunerResult &r, const Complex &load, double frequency, double power, const TunerSettings &s)
{
    const double omega = omegaOf(frequency);
    r.input = tunerInput(r.elements, load, frequency, s);
    Complex v = std::sqrt(power / (1.0 / r.input).real());
    Complex i = v / r.input;
    r.powerIn = power;
    r.coilLost = 0;
    for (TunerElement &e : r.elements) {
        if (e.shunt) {
            const Complex through = v * shuntAdmittance(e, omega, s);
            e.currentRms = std::abs(through);
            e.voltagePeak = std::abs(v) * std::sqrt(2.0);
            e.lost = std::norm(v) * shuntAdmittance(e, omega, s).real();
            i -= through;
        } else {
            const Complex across = i * seriesImpedance(e, omega, s);
            e.currentRms = std::abs(i);
            e.voltagePeak = std::abs(across) * std::sqrt(2.0);
            e.lost = std::norm(i) * seriesImpedance(e, omega, s).real();
            v -= across;
        }
        if (e.coil)
            r.coilLost += e.lost;
    }
    r.powerOut = (v * std::conj(i)).real();
    // A passive network gains nothing: below 0 is the rounding of a very high-Q load.
    r.lost = std::max(0.0, power - r.powerOut);
    // Nothing through (a capacitor too small to pass anything): no loss figure.
    r.loss = r.powerOut > 0 ? std::max(0.0, 10 * std::log10(power / r.powerOut)) : std::numeric_limits<double>::infinity();
    if (!(power > 0)) {
        // No power: the loss is the network's all the same.
        TunerResult unit = r;
        flowPower(unit, load, frequency, 1.0, s);
        r.loss = unit.loss;
    }
}

// The loss of a network for 1 W in, quickly, for a search: dB, infinite where nothing gets
// through.
double lossOf(const QList<TunerElement> &elements, const Complex &load, double frequency, const TunerSettings &s)
{
    TunerResult r;
    r.elements = elements;
    flowPower(r, load, frequency, 1.0, s);
    return std::isfinite(r.loss) ? r.loss : std::numeric_limits<double>::infinity();
}

TunerKind kindOf(const QList<TunerElement> &e)
{
    if (e.isEmpty())
        return TunerKind::Through;
    if (e.size() == 3)
        return TunerKind::T;
    const bool shuntAtLoad = e.last().shunt;
    const TunerElement &series = shuntAtLoad ? e.first() : e.last();
    const TunerElement &shunt = shuntAtLoad ? e.last() : e.first();
    if (series.coil && !shunt.coil)
        return shuntAtLoad ? TunerKind::LowPassLoad : TunerKind::LowPassSource;
    if (!series.coil && shunt.coil)
        return shuntAtLoad ? TunerKind::HighPassLoad : TunerKind::HighPassSource;
    if (series.coil)
        return shuntAtLoad ? TunerKind::CoilsLoad : TunerKind::CoilsSource;
    return shuntAtLoad ? TunerKind::CapacitorsLoad : TunerKind::CapacitorsSource;
}

bool wanted(TunerKind kind, TunerNetwork network)
{
    switch (network) {
    case TunerNetwork::Auto:
        return kind != TunerKind::T;
    case TunerNetwork::LowPassLoad:
        return kind == TunerKind::LowPassLoad;
    case TunerNetwork::LowPassSource:
        return kind == TunerKind::LowPassSource;
    case TunerNetwork::HighPassLoad:
        return kind == TunerKind::HighPassLoad;
    case TunerNetwork::HighPassSource:
        return kind == TunerKind::HighPassSource;
    case TunerNetwork::T:
        return kind == TunerKind::T;
    }
    return false;
}

// The solutions found, refined, within the limits or not: the least-loss one that fits, and of
// the others the one nearest its limits to name what stops it.
struct Search
{
    const Complex load;
    const double reference;
    const double frequency;
    const double power;
    const TunerSettings &settings;
    TunerResult best;
    TunerResult stopped;
    double stoppedExcess = std::numeric_limits<double>::infinity();
    bool any = false;

    // A solution to refine (its unknowns `first` and `second`) and take where it is better.
    void consider(QList<TunerElement> elements, int first, int second, double cMax)
    {
        if (!refine(elements, first, second, load, reference, frequency, settings))
            return;
        any = true;
        TunerResult r;
        r.elements = elements;
        r.kind = kindOf(elements);
        flowPower(r, load, frequency, power, settings);
        if (!std::isfinite(r.loss))
            return;
        r.problem = limitOf(elements, cMax, &r.limit, &r.bound);
        if (r.matched()) {
            if (best.elements.isEmpty() || r.loss < best.loss)
                best = r;
            return;
        }
        const double excess = excessOf(elements, cMax);
        if (excess < stoppedExcess) {
            stopped = r;
            stoppedExcess = excess;
        }
    }
};

// Every two-part L network of the kinds asked for, with its losses: the series part towards
// the transmitter and the shunt part at the load, or the shunt part at the transmitter and
// the series part towards the load; each part a coil or a capacitor. Every solution of each
// arrangement comes from its quadratic, none is lost to a start that leads nowhere.
void searchL(Search &search)
{
    const double omega = omegaOf(search.frequency);
    const TunerSettings &s = search.settings;
    for (bool shuntAtLoad : { true, false }) {
        for (bool seriesCoil : { true, false }) {
            for (bool shuntCoil : { true, false }) {
                TunerElement series = part(seriesCoil, false, 0), shunt = part(shuntCoil, true, 0);
                QList<TunerElement> shape = shuntAtLoad ? QList<TunerElement> { series, shunt } : QList<TunerElement> { shunt, series };
                if (!wanted(kindOf(shape), s.network))
                    continue;
                const Complex dSeries = direction(seriesCoil, false, omega, s), dShunt = direction(shuntCoil, true, omega, s);
                const QList<Scales> found = shuntAtLoad
                        ? twoParts(search.reference, 1.0 / search.load, dSeries, dShunt)
                        : twoParts(1.0 / search.reference, search.load, dShunt, dSeries);
                for (const Scales &t : found) {
                    TunerElement &outer = shape[0], &inner = shape[1];
                    outer.value = valueOf(outer.coil, outer.shunt, t.outer);
                    inner.value = valueOf(inner.coil, inner.shunt, t.inner);
                    search.consider(shape, 0, 1, s.cMaxL);
                }
            }
        }
    }
}

// A T (series C1 at the transmitter, shunt coil, series C2 at the load) with one capacitor
// held: the other two parts from the quadratic. With C2 held, C1 and the coil match what C2
// and the load present; with C1 held, the coil and C2 match the load to what the reference
// behind C1 asks for. The networks in the order C1, L, C2.
QList<QList<TunerElement>> tWith(bool c2Held, double held, const Complex &load, double reference, double omega,
                                 const TunerSettings &s)
{
    QList<QList<TunerElement>> found;
    const Complex dCap = direction(false, false, omega, s), dCoil = direction(true, true, omega, s);
    const Complex zHeld = (1 / held) * dCap;
    const QList<Scales> scales = c2Held ? twoParts(reference, 1.0 / (load + zHeld), dCap, dCoil)
                                        : twoParts(1.0 / (reference - zHeld), load, dCoil, dCap);
    for (const Scales &t : scales) {
        const double c1 = c2Held ? 1 / t.outer : held;
        const double l = 1 / (c2Held ? t.inner : t.outer);
        const double c2 = c2Held ? held : 1 / t.inner;
        found.append({ part(false, false, c1), part(true, true, l), part(false, false, c2) });
    }
    return found;
}

void searchTWithC2(Search &search)
{
    const double omega = omegaOf(search.frequency);
    for (const QList<TunerElement> &e : tWith(true, search.settings.c2, search.load, search.reference, omega, search.settings))
        search.consider(e, 0, 1, search.settings.cMax);
}

// The T of least loss. Its settings that match form a curve: each C2 has up to two (C1, coil)
// that match, and so has each C1. Near the series resonance of C2 with an inductive load the
// curve runs fast in C2 and slowly in C1, elsewhere the other way: it is sampled along both,
// every 1.5 % from C_max/10^4 to C_max, on each root's branch. Every least loss inside the
// limits is refined between its neighbours by a golden section, and where a limit cuts the
// curve the last setting inside it is found by bisection; the C_max edges are samples.
void searchLeastLossT(Search &search)
{
    const TunerSettings &s = search.settings;
    const double omega = omegaOf(search.frequency);
    const double from = std::log(s.cMax * 1e-4), to = std::log(s.cMax);
    const int steps = int(std::ceil((to - from) / std::log(1.015)));
    for (bool c2Held : { true, false }) {
        const int unknownA = c2Held ? 0 : 1, unknownB = c2Held ? 1 : 2;
        // The network on `branch` at log C, or none.
        const auto at = [&](double logC, int branch, QList<TunerElement> *network) {
            const QList<QList<TunerElement>> found = tWith(c2Held, std::exp(logC), search.load, search.reference, omega, s);
            if (branch >= found.size())
                return false;
            *network = found.at(branch);
            return true;
        };
        struct Sample
        {
            bool exists = false;
            bool inside = false;
            double loss = std::numeric_limits<double>::infinity();
            double excess = std::numeric_limits<double>::infinity();
        };
        const auto sample = [&](double logC, int branch) {
            Sample p;
            QList<TunerElement> e;
            if (!at(logC, branch, &e))
                return p;
            p.exists = true;
            p.excess = excessOf(e, s.cMax);
            p.inside = p.excess <= 1;
            p.loss = lossOf(e, search.load, search.frequency, s);
            return p;
        };
        const auto position = [&](int k) { return k == steps ? to : from + (to - from) * k / steps; };
        for (int branch = 0; branch < 2; ++branch) {
            QList<Sample> samples(steps + 1);
            for (int k = 0; k <= steps; ++k)
                samples[k] = sample(position(k), branch);
            const auto take = [&](double logC) {
                QList<TunerElement> e;
                if (at(logC, branch, &e))
                    search.consider(e, unknownA, unknownB, s.cMax);
            };
            // The best sample inside the limits, and the one nearest them where none is.
            int bestInside = -1, nearestAt = -1;
            for (int k = 0; k <= steps; ++k) {
                const Sample &p = samples.at(k);
                if (p.inside && (bestInside < 0 || p.loss < samples.at(bestInside).loss))
                    bestInside = k;
                if (p.exists && !p.inside && (nearestAt < 0 || p.excess < samples.at(nearestAt).excess))
                    nearestAt = k;
            }
            if (bestInside >= 0)
                take(position(bestInside));
            else if (nearestAt >= 0)
                take(position(nearestAt));
            for (int k = 0; k <= steps; ++k) {
                const Sample &p = samples.at(k);
                // A least loss inside the limits: refined between its neighbours.
                if (p.inside && k > 0 && k < steps && samples.at(k - 1).inside && samples.at(k + 1).inside
                    && p.loss <= samples.at(k - 1).loss && p.loss <= samples.at(k + 1).loss) {
                    const double x = goldenMaximum(
                            [&](double c) {
                                const Sample q = sample(c, branch);
                                return q.inside ? -q.loss : -std::numeric_limits<double>::infinity();
                            },
                            position(k - 1), position(k + 1), 60);
                    take(x);
                }
                // Where a limit cuts in between two samples: the last setting inside it.
                if (k > 0 && p.inside != samples.at(k - 1).inside) {
                    double in = p.inside ? position(k) : position(k - 1), out = p.inside ? position(k - 1) : position(k);
                    for (int i = 0; i < 60; ++i) {
                        const double middle = (in + out) / 2;
                        (sample(middle, branch).inside ? in : out) = middle;
                    }
                    take(in);
                }
            }
        }
    }
}

} // namespace

double TunerResult::c1() const
{
    for (const TunerElement &e : elements) {
        if (!e.coil)
            return e.value;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double TunerResult::c2() const
{
    int n = 0;
    for (const TunerElement &e : elements) {
        if (!e.coil && ++n == 2)
            return e.value;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double TunerResult::l() const
{
    for (const TunerElement &e : elements) {
        if (e.coil)
            return e.value;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double TunerResult::l2() const
{
    int n = 0;
    for (const TunerElement &e : elements) {
        if (e.coil && ++n == 2)
            return e.value;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

ComplexImpedance tunerInput(const QList<TunerElement> &elements, const ComplexImpedance &load, double frequency,
                            const TunerSettings &settings)
{
    const double omega = omegaOf(frequency);
    Complex z = load;
    for (qsizetype k = elements.size() - 1; k >= 0; --k) {
        const TunerElement &e = elements.at(k);
        z = e.shunt ? 1.0 / (1.0 / z + shuntAdmittance(e, omega, settings)) : z + seriesImpedance(e, omega, settings);
    }
    return z;
}

bool nearReference(const ComplexImpedance &load, double reference)
{
    return std::abs(load - reference) <= throughTolerance * reference;
}

TunerResult matchTuner(const ComplexImpedance &load, double reference, double frequency, double power,
                       const TunerSettings &s)
{
    TunerResult none;
    none.kind = s.network == TunerNetwork::T ? TunerKind::T : TunerKind::LowPassLoad;
    if (!(load.real() > 0) || !std::isfinite(std::abs(load))) {
        none.problem = TunerProblem::LoadNotPassive;
        return none;
    }
    const double omega = omegaOf(frequency);
    if (!(omega > 0) || !std::isfinite(omega) || !(reference > 0) || !std::isfinite(reference)) {
        none.problem = TunerProblem::NotComputable;
        return none;
    }
    if (s.network == TunerNetwork::Auto && nearReference(load, reference)) {
        // Nothing worth matching: the automatic tuner is set straight through. A network the
        // user names is computed as named.
        TunerResult through;
        through.kind = TunerKind::Through;
        flowPower(through, load, frequency, power, s);
        return through;
    }
    Search search { load, reference, frequency, power, s, {}, {} };
    if (s.network != TunerNetwork::T)
        searchL(search);
    else if (std::isfinite(s.c2))
        searchTWithC2(search);
    else
        searchLeastLossT(search);
    if (!search.best.elements.isEmpty())
        return search.best;
    if (!search.stopped.elements.isEmpty())
        return search.stopped;
    none.problem = search.any ? TunerProblem::NotComputable : TunerProblem::NoArrangement;
    return none;
}
