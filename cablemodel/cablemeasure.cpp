// SPDX-License-Identifier: GPL-3.0-or-later
#include "cablemeasure.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double neperToDb = 8.685889638065037; // 20*log10(e)

// Takes its list by value because it sorts it. An even count averages the middle two: 4, 1, 3, 2
// gives 2.5. An empty list gives undefinedFigure, which callers test or pass on.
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
    // Three coefficients need at least three points; with fewer, hasFit is not set and
    // measuredCable builds no model.
    if (measured.size() < 3)
        return;
    std::vector<double> t, y;
    for (const auto &[f, loss] : measured) {
        t.push_back(f);
        y.push_back(100 * loss);
    }
    double par[3] = { 0.005, 0.005, 0.005 };
    fitCurve(3, par, int(t.size()), t.data(), y.data(), attenuationModel);
    double squares = 0;
    m->worstDeviation = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const double r = y[i] - attenuationModel(t[i], par);
        squares += r * r;
        // With >= even a residual of 0 names a frequency. The sign is kept: positive means more
        // loss measured than modelled.
        if (std::fabs(r) >= std::fabs(m->worstDeviation)) {
            m->worstDeviation = r;
            m->worstFrequency = t[i];
        }
    }
    m->hasFit = true;
    m->fit = { par[0], par[1], par[2], fitError(int(t.size()), t.data(), y.data(), par) };
    m->rms = std::sqrt(squares / double(t.size()));
}

// An odd number of quarter waves nearest to `quarters`, at least 1.
int oddOrder(double quarters)
{
    // Rounds to the nearest n in 2n - 1: 2.9 quarters gives lround(1.95) = 2 and order 3, and 4.2
    // gives lround(2.6) = 3 and order 5.
    const int n = int(std::lround((quarters + 1) / 2));
    return std::max(1, 2 * n - 1);
}

// Works from the open end alone: finds the resonances, reads the loss from the resistance at each,
// then numbers them to get velocity factors. The impedance can't be had this way, so the nominal
// one stands in for it.
void openEndOnly(const QList<SweepPoint> &open, const CableMeasurementInput &in, CableMeasurement *m)
{
    m->openOnly = true;
    // The X = 0 crossings next to the minima of |Z|: the quarter-wave resonances.
    for (qsizetype i = 1; i + 1 < open.size(); ++i) {
        const SweepImpedance &z = open.at(i).impedance;
        // A local minimum of |Z|, strict to the left only, so two equal lowest points count once.
        // The first and last points serve only as neighbours.
        if (!(std::abs(z) < std::abs(open.at(i - 1).impedance) && std::abs(z) <= std::abs(open.at(i + 1).impedance)))
            continue;
        // Finds the reactance passing from X <= 0 to X > 0 between points a and a + 1 and
        // interpolates frequency and resistance: X of -2 at 10 MHz and 6 at 10.4 MHz gives s =
        // 0.25 and 10.1 MHz.
        const auto at = [&](qsizetype a) -> std::optional<std::pair<double, double>> {
            const SweepPoint &p = open.at(a), &q = open.at(a + 1);
            const double x0 = p.impedance.imag(), x1 = q.impedance.imag();
            if (!(x0 <= 0 && x1 > 0))
                return std::nullopt;
            const double s = x1 == x0 ? 0 : -x0 / (x1 - x0);
            return std::pair { p.frequency + s * (q.frequency - p.frequency),
                               p.impedance.real() + s * (q.impedance.real() - p.impedance.real()) };
        };
        // X rises through a quarter-wave resonance, so a negative X puts the crossing after the
        // minimum, otherwise before it. The other side is tried next: with X exactly 0 at the
        // minimum, only the step after it can qualify.
        auto crossing = z.imag() < 0 ? at(i) : at(i - 1);
        if (!crossing)
            crossing = z.imag() < 0 ? at(i - 1) : at(i);
        if (!crossing)
            continue;
        MeasuredResonance r;
        r.frequency = crossing->first;
        // At resonance the resistance is the impedance times tanh(loss in nepers), so atanh undoes
        // it, which needs a ratio below 1. With 5 ohms, 50 nominal and 10 m, atanh(0.1) is 0.1003
        // Np or 0.87 dB, so 0.087 dB per metre. A resonance without a loss still serves the
        // velocity factor.
        r.loss = crossing->second > 0 && crossing->second < in.nominalImpedance
                ? neperToDb * std::atanh(crossing->second / in.nominalImpedance) / in.length
                : undefinedFigure;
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
        // Resonances at 10, 30 and 50 MHz have a median spacing of 20, so 2 * f / spacing gives 1,
        // 3 and 5 quarters. A single resonance has no spacing and counts as the first.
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
    m->velocityFactor = median(factors);
    m->impedance = in.nominalImpedance;
    fitLoss(losses, m);
}

} // namespace

// Derives loss, velocity factor and impedance from the sweeps. With both ends measured, points are
// matched by frequency, the phase is followed from one to the next and the losses are fitted. A
// problem ends the work early, without a fit but with whatever points and uncommon frequencies
// were already gathered.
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
    QList<std::pair<SweepImpedance, SweepImpedance>> pairs;
    QList<double> frequencies;
    qsizetype a = 0, b = 0;
    // A merge that needs both sweeps in rising frequency; only exactly equal frequencies pair. 1,
    // 2, 3 against 2, 3, 4 pairs 2 and 3 and lists 1 and 4 in uncommon.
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
    double previousPhase = undefinedFigure, previousFrequency = undefinedFigure;
    QList<std::pair<double, double>> losses;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const double f = frequencies.at(i);
        const auto &[zoc, zsc] = pairs.at(i);
        MeasuredLinePoint p;
        p.frequency = f;
        // The open end shows Zo / tanh(gamma * l), the shorted one Zo * tanh(gamma * l): the
        // product leaves Zo squared, and the ratio below leaves tanh squared.
        ComplexImpedance zo = std::sqrt(zoc * zsc);
        if (zo.real() < 0)
            zo = -zo;
        p.zo = zo;
        // The real part is the loss over the length in nepers. The imaginary part is the phase,
        // known only up to whole multiples of pi, which the steps below restore.
        const std::complex<double> principal = std::atanh(std::sqrt(zsc / zoc));
        if (!std::isfinite(principal.real()) || !std::isfinite(principal.imag())) {
            m.points << p; // an ideal open or short at a resonance: no phase to read
            continue;
        }
        double phase;
        if (std::isnan(previousPhase)) {
            const double predicted = std::isfinite(in.velocityFactorGuess)
                    ? 2 * pi * f * 1e6 * l / (speedOfLight * in.velocityFactorGuess)
                    : principal.imag();
            // Adds the multiple of pi that comes nearest the prediction: a principal value of 0.2
            // with 3.3 predicted gives round(0.99) = 1 and a phase of 3.34. Without a guess the
            // prediction is the principal value itself, so nothing is added.
            phase = principal.imag() + pi * std::round((predicted - principal.imag()) / pi);
            // A phase not above 0, or one that would make the wave faster than light, can't be the
            // true phase of the first point.
            if (!(phase > 0) || 2 * pi * f * 1e6 * l / (speedOfLight * phase) > 1) {
                m.problem = MeasureProblem::StartsAboveQuarterWave;
                m.problemFrequency = f;
                return m;
            }
        } else {
            // The phase grows with the frequency at the velocity factor found so far.
            const double predicted = previousPhase * f / previousFrequency;
            // Measured from the last point that had a phase, since skipped points leave
            // previousPhase alone. Larger steps would leave too little margin for choosing the
            // multiple of pi.
            if (predicted - previousPhase > pi / 2) {
                m.problem = MeasureProblem::TooCoarse;
                m.problemFrequency = f;
                return m;
            }
            phase = principal.imag() + pi * std::round((predicted - principal.imag()) / pi);
        }
        previousPhase = phase;
        previousFrequency = f;
        p.velocityFactor = 2 * pi * f * 1e6 * l / (speedOfLight * phase);
        p.loss = neperToDb * principal.real() / l;
        m.points << p;
        if (p.valid())
            losses.append({ f, p.loss });
    }
    fitLoss(losses, &m);

    // The velocity factor and the impedance where the line is a line: the upper half of the
    // sweep, on a logarithmic scale (at the low end the loss pulls both).
    QList<double> factors, resistances;
    if (!losses.isEmpty()) {
        // The geometric mean halves a logarithmic scale: 1 to 100 MHz gives 10. It relies on
        // losses being in rising frequency.
        const double middle = std::sqrt(losses.first().first * losses.last().first);
        for (const MeasuredLinePoint &p : std::as_const(m.points)) {
            if (p.valid() && p.frequency >= middle) {
                factors << p.velocityFactor;
                resistances << p.zo.real();
            }
        }
    }
    m.velocityFactor = median(factors);
    m.impedance = std::round(median(resistances) * 10) / 10;
    return m;
}

QString measureProblemText(const CableMeasurement &m)
{
    const QString at = QString::number(m.problemFrequency, 'g', QLocale::FloatingPointShortest);
    switch (m.problem) {
    case MeasureProblem::None:
        return QString();
    case MeasureProblem::LengthNotPositive:
        return QCoreApplication::translate("CableMeasure", "Die Länge muss größer als 0 sein.");
    case MeasureProblem::NoCommonFrequency:
        return QCoreApplication::translate("CableMeasure", "Die beiden Messungen haben keine Frequenz gemeinsam.");
    case MeasureProblem::StartsAboveQuarterWave:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messung beginnt (bei %1 MHz) oberhalb der ersten Viertelwellen-Resonanz: "
                                           "bitte den Verkürzungsfaktor ungefähr angeben.")
                .arg(at);
    case MeasureProblem::TooCoarse:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messpunkte liegen zu weit auseinander (bei %1 MHz mehr als 90° Phase "
                                           "zum vorigen): mit mehr Punkten messen.")
                .arg(at);
    case MeasureProblem::NoResonance:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messung des offenen Endes zeigt keine Viertelwellen-Resonanz (kein "
                                           "Minimum von |Z| mit X = 0).");
    }
    return QString();
}

// Turns a finished measurement into a cable record. Without a fit the record comes back with an
// empty name and otherwise as the constructor made it.
Cable measuredCable(const CableMeasurement &m, const QString &openFile, const QString &shortFile,
                    const CableMeasurementInput &in, const QDate &date)
{
    Cable c;
    c.name.clear();
    if (!m.hasFit)
        return c;
    c.k1 = m.fit.k1;
    c.k2 = m.fit.k2;
    c.k3 = m.fit.k3;
    c.error = m.fit.error;
    c.velocityFactor = validVelocityFactor(m.velocityFactor) ? m.velocityFactor : undefinedFigure;
    c.impedance = validImpedance(m.impedance) ? m.impedance : undefinedFigure;

    // Ten support points on the fitted model at measured frequencies, spaced evenly on a
    // logarithmic scale: the editor's fit of them gives back the same coefficients.
    QList<double> measured;
    // The same filters as the fit used, so measured.size() in the remarks is the number of fitted
    // points.
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            if (std::isfinite(r.loss))
                measured << r.frequency;
    } else {
        for (const MeasuredLinePoint &p : m.points)
            if (p.valid())
                measured << p.frequency;
    }
    QList<double> chosen;
    if (measured.size() <= 10) {
        chosen = measured;
    } else {
        const double low = std::log(measured.first()), high = std::log(measured.last());
        for (int i = 0; i < 10; ++i) {
            // From 1 to 1000 MHz the targets are 1, 2.15, 4.64, 10 and so on, each replaced by the
            // nearest measured frequency. Where points are sparse, two targets can meet at one
            // frequency, which is kept once, so fewer than ten may remain.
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

    // The length as given, to its last digit.
    const auto exact = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    const QString length = std::isfinite(in.lengthFeet) ? QStringLiteral("%1 ft").arg(exact(in.lengthFeet))
                                                         : QStringLiteral("%1 m").arg(exact(in.length));
    QStringList remarks;
    // The arg call with several strings replaces its markers in one pass, so a file name
    // containing "%1" is left as it is.
    remarks << (shortFile.isEmpty()
                        ? QCoreApplication::translate("CableMeasure", "Gemessen am %1: offenes Ende %2, Länge %3.")
                                  .arg(date.toString(Qt::ISODate), QFileInfo(openFile).fileName(), length)
                        : QCoreApplication::translate("CableMeasure",
                                                      "Gemessen am %1: offenes Ende %2, kurzgeschlossenes Ende %3, Länge %4.")
                                  .arg(date.toString(Qt::ISODate), QFileInfo(openFile).fileName(),
                                       QFileInfo(shortFile).fileName(), length));
    remarks << QCoreApplication::translate("CableMeasure",
                                           "Anpassung an %1 Messwerte: RMS %2 dB/100 m, größte Abweichung %3 dB/100 m bei %4 MHz.")
                       .arg(measured.size())
                       .arg(QString::number(m.rms, 'g', 3), QString::number(m.worstDeviation, 'g', 3),
                            QString::number(m.worstFrequency, 'g', 6));
    if (std::isfinite(c.velocityFactor))
        remarks << QCoreApplication::translate("CableMeasure", "Verkürzungsfaktor %1, Impedanz %2 Ω (gemessen).")
                           .arg(QString::number(c.velocityFactor, 'f', 4), QString::number(m.impedance));
    c.remarks = remarks.join(QLatin1Char('\n'));
    return c;
}
