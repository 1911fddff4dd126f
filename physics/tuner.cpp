// SPDX-License-Identifier: GPL-3.0-or-later
#include "tuner.h"

#include "extremum.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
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

// A reactance (series) or susceptance (shunt) as the loss-free part that gives it: positive
// reactance a coil, negative a capacitor; positive susceptance a capacitor, negative a coil.
TunerElement partOf(double reactive, bool shunt, double omega)
{
    if (!shunt)
        return reactive > 0 ? part(true, false, reactive / omega) : part(false, false, -1 / (omega * reactive));
    return reactive > 0 ? part(false, true, reactive / omega) : part(true, true, -1 / (omega * reactive));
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

// A solution and what stops it, if anything: the limits of the parts.
TunerProblem limitOf(const QList<TunerElement> &elements, const TunerSettings &s, double *value)
{
    for (const TunerElement &e : elements) {
        if (!e.coil && e.value > s.cMax) {
            *value = e.value;
            return TunerProblem::CapacitorAboveMax;
        }
        if (e.coil && e.value > tunerMaxInductance) {
            *value = e.value;
            return TunerProblem::InductorAboveMax;
        }
        if (e.coil && e.value < tunerMinInductance) {
            *value = e.value;
            return TunerProblem::InductorBelowMin;
        }
    }
    return TunerProblem::None;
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
    r.loss = std::max(0.0, 10 * std::log10(power / r.powerOut));
    if (!(power > 0)) {
        // No power: the loss is the network's all the same.
        TunerResult unit = r;
        flowPower(unit, load, frequency, 1.0, s);
        r.loss = unit.loss;
    }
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

// The loss-free L networks that match: two with the shunt part on the load side where the
// load's conductance is at most 1/R0, two with it on the transmitter side where its
// resistance is at most R0.
QList<QList<TunerElement>> losslessL(const Complex &load, double reference, double omega)
{
    QList<QList<TunerElement>> found;
    const Complex y = 1.0 / load;
    const double g = y.real(), b = y.imag();
    if (g > 0 && g <= 1 / reference) {
        const double root = std::sqrt(g / reference - g * g);
        for (double sign : { 1.0, -1.0 }) {
            const double shunt = -b + sign * root;
            const Complex z = 1.0 / Complex(g, b + shunt);
            const double series = -z.imag();
            if (shunt != 0 && series != 0)
                found.append({ partOf(series, false, omega), partOf(shunt, true, omega) });
        }
    }
    const double r = load.real(), x = load.imag();
    if (r > 0 && r <= reference) {
        const double root = std::sqrt(r * (reference - r));
        for (double sign : { 1.0, -1.0 }) {
            const double series = -x + sign * root;
            const Complex z = Complex(r, x + series);
            const double shunt = -(1.0 / z).imag();
            if (shunt != 0 && series != 0)
                found.append({ partOf(shunt, true, omega), partOf(series, false, omega) });
        }
    }
    return found;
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

// The T networks with C2 given: the shunt coil and C1 that match, loss-free, one for each
// root that gives a coil and a capacitor.
QList<QList<TunerElement>> losslessT(const Complex &load, double reference, double omega, double c2)
{
    QList<QList<TunerElement>> found;
    const Complex a = load + 1.0 / Complex(0, omega * c2);
    const Complex y = 1.0 / a;
    const double g = y.real(), b = y.imag();
    if (!(g > 0 && g <= 1 / reference))
        return found;
    const double root = std::sqrt(g / reference - g * g);
    for (double sign : { 1.0, -1.0 }) {
        const double shunt = -b + sign * root;
        if (!(shunt < 0))
            continue; // the T's shunt part is a coil
        const Complex z = 1.0 / Complex(g, b + shunt);
        const double series = -z.imag();
        if (!(series < 0))
            continue; // and its C1 a capacitor
        found.append({ part(false, false, -1 / (omega * series)), part(true, true, -1 / (omega * shunt)), part(false, false, c2) });
    }
    return found;
}

// Candidates refined with the losses; the matched ones within the limits, and of the others
// the least-loss one to name what stops it.
struct Search
{
    TunerResult best;
    TunerResult stopped;
    bool any = false;
};

void consider(Search &search, QList<TunerElement> elements, int first, int second, const Complex &load, double reference,
              double frequency, double power, const TunerSettings &s)
{
    if (!refine(elements, first, second, load, reference, frequency, s))
        return;
    search.any = true;
    TunerResult r;
    r.elements = elements;
    r.kind = kindOf(elements);
    flowPower(r, load, frequency, power, s);
    if (!std::isfinite(r.loss))
        return;
    r.problem = limitOf(elements, s, &r.limit);
    TunerResult &slot = r.matched() ? search.best : search.stopped;
    if (slot.elements.isEmpty() || r.loss < slot.loss)
        slot = r;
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
    if (!(omega > 0) || !std::isfinite(omega) || !(reference > 0)) {
        none.problem = TunerProblem::NotComputable;
        return none;
    }
    Search search;
    if (std::abs(load - reference) < matchTolerance) {
        // Nothing to match: the tuner is set straight through.
        TunerResult through;
        through.kind = TunerKind::Through;
        flowPower(through, load, frequency, power, s);
        return through;
    }
    if (s.network != TunerNetwork::T) {
        for (const QList<TunerElement> &start : losslessL(load, reference, omega)) {
            if (wanted(kindOf(start), s.network))
                consider(search, start, 0, 1, load, reference, frequency, power, s);
        }
    } else if (std::isfinite(s.c2)) {
        for (const QList<TunerElement> &start : losslessT(load, reference, omega, s.c2))
            consider(search, start, 0, 1, load, reference, frequency, power, s);
    } else {
        // The least loss over C2 up to C_max: a sample every 2 % of C2 from 1 pF, each
        // branch's least loss refined by a golden section, and the limits where they cut in
        // found by bisection.
        constexpr double lowest = 1e-12;
        const int steps = std::max(2, int(std::ceil(std::log(s.cMax / lowest) / std::log(1.02))));
        const auto lossAt = [&](double logC2, int branch, TunerResult *result) {
            const QList<QList<TunerElement>> starts = losslessT(load, reference, omega, std::exp(logC2));
            if (branch >= starts.size())
                return std::numeric_limits<double>::infinity();
            QList<TunerElement> e = starts.at(branch);
            if (!refine(e, 0, 1, load, reference, frequency, s))
                return std::numeric_limits<double>::infinity();
            TunerResult r;
            r.elements = e;
            r.kind = TunerKind::T;
            flowPower(r, load, frequency, power, s);
            r.problem = limitOf(e, s, &r.limit);
            if (result)
                *result = r;
            return std::isfinite(r.loss) ? r.loss : std::numeric_limits<double>::infinity();
        };
        for (int branch = 0; branch < 2; ++branch) {
            QList<double> losses(steps + 1);
            QList<bool> inside(steps + 1);
            const double from = std::log(lowest), to = std::log(s.cMax);
            const auto at = [&](int k) { return k == steps ? to : from + (to - from) * k / steps; };
            for (int k = 0; k <= steps; ++k) {
                TunerResult r;
                losses[k] = lossAt(at(k), branch, &r);
                inside[k] = std::isfinite(losses.at(k)) && r.matched();
                if (std::isfinite(losses.at(k))) {
                    search.any = true;
                    TunerResult &slot = r.matched() ? search.best : search.stopped;
                    if (slot.elements.isEmpty() || r.loss < slot.loss)
                        slot = r;
                }
            }
            for (int k = 0; k <= steps; ++k) {
                // A least loss inside the limits: refined between its neighbours.
                if (inside.at(k) && k > 0 && k < steps && inside.at(k - 1) && inside.at(k + 1)
                    && losses.at(k) <= losses.at(k - 1) && losses.at(k) <= losses.at(k + 1)) {
                    const double x = goldenMaximum([&](double c) { return -lossAt(c, branch, nullptr); }, at(k - 1), at(k + 1), 40);
                    TunerResult r;
                    if (std::isfinite(lossAt(x, branch, &r)) && r.matched() && r.loss < search.best.loss)
                        search.best = r;
                }
                // Where a limit cuts in between two samples: the last C2 inside it.
                if (k > 0 && inside.at(k) != inside.at(k - 1)) {
                    double in = inside.at(k) ? at(k) : at(k - 1), out = inside.at(k) ? at(k - 1) : at(k);
                    for (int i = 0; i < 50; ++i) {
                        const double middle = (in + out) / 2;
                        TunerResult r;
                        (std::isfinite(lossAt(middle, branch, &r)) && r.matched() ? in : out) = middle;
                    }
                    TunerResult r;
                    if (std::isfinite(lossAt(in, branch, &r)) && r.matched() && r.loss < search.best.loss)
                        search.best = r;
                }
            }
        }
    }
    if (!search.best.elements.isEmpty())
        return search.best;
    if (!search.stopped.elements.isEmpty()) {
        TunerResult r = search.stopped;
        return r;
    }
    none.problem = search.any ? TunerProblem::NotComputable : TunerProblem::NoArrangement;
    return none;
}

QString tunerKindKey(TunerKind kind)
{
    switch (kind) {
    case TunerKind::LowPassLoad:
        return QStringLiteral("l-lowpass-load");
    case TunerKind::LowPassSource:
        return QStringLiteral("l-lowpass-source");
    case TunerKind::HighPassLoad:
        return QStringLiteral("l-highpass-load");
    case TunerKind::HighPassSource:
        return QStringLiteral("l-highpass-source");
    case TunerKind::CoilsLoad:
        return QStringLiteral("l-coils-load");
    case TunerKind::CoilsSource:
        return QStringLiteral("l-coils-source");
    case TunerKind::CapacitorsLoad:
        return QStringLiteral("l-capacitors-load");
    case TunerKind::CapacitorsSource:
        return QStringLiteral("l-capacitors-source");
    case TunerKind::T:
        return QStringLiteral("t");
    case TunerKind::Through:
        return QStringLiteral("through");
    }
    return QString();
}

QString tunerProblemText(const TunerResult &r)
{
    switch (r.problem) {
    case TunerProblem::None:
        return QString();
    case TunerProblem::LoadNotPassive:
        return QCoreApplication::translate("Tuner", "Die Last hat kein R über 0 Ω: kein Tuner passt sie an.");
    case TunerProblem::NoArrangement:
        return QCoreApplication::translate("Tuner", "Kein Netzwerk dieser Art bringt diese Last auf die Bezugsimpedanz.");
    case TunerProblem::CapacitorAboveMax:
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 pF, mehr als C max.").arg(QString::number(r.limit * 1e12, 'f', 1));
    case TunerProblem::InductorAboveMax:
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 µH, mehr als 100 µH.").arg(QString::number(r.limit * 1e6, 'f', 2));
    case TunerProblem::InductorBelowMin:
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 µH, weniger als 0,01 µH.").arg(QString::number(r.limit * 1e6, 'f', 4));
    case TunerProblem::NotComputable:
        return QCoreApplication::translate("Tuner", "Keine Anpassung auf 1e-9 Ω gefunden.");
    }
    return QString();
}
