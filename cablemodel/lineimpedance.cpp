// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineimpedance.h"

#include "cablefigures.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double dbToNeper = 0.11512925464970229; // ln(10)/20
constexpr double pi = 3.141592653589793;

// The line's characteristic impedance and propagation constant (per metre).
struct Line
{
    Impedance zo;
    Impedance gamma;
};

// Zo is built from the line constants per metre, gamma straight from the loss model. A negative
// part of the model is clamped to 0 before it enters R or G, while gamma takes the unclamped sum;
// that keeps the matched loss equal to cable.attenuation(). Divides by r0 and vf, and
// lineImpedance() has checked vf before it calls.
Line lineOf(const Cable &cable, double mhz, double r0, double vf)
{
    const double omega = 2 * pi * mhz * 1e6;
    const double conductor = std::max(0.0, cable.k1 + cable.k3 * std::sqrt(mhz));
    const double dielectric = std::max(0.0, cable.k2 * mhz);
    // A conductor loss of 0.05 dB/m at R0 = 50 gives 2*50*0.05*0.11513 = 0.576 ohm per metre.
    const double r = 2 * r0 * conductor * dbToNeper;
    const double g = 2 * dielectric * dbToNeper / r0;
    const double l = r0 / (speedOfLight * vf);
    const double c = 1 / (r0 * speedOfLight * vf);
    // std::sqrt returns the root with a real part of at least 0, the one a passive line has.
    const Impedance zo = std::sqrt(Impedance(r, omega * l) / Impedance(g, omega * c));
    return { zo, Impedance(cable.attenuation(mhz, 1.0) * dbToNeper, omega / (speedOfLight * vf)) };
}

// tanh(x) for Re x >= 0 from exp(-2x), which stays finite however long and lossy the line.
Impedance tanhOf(const Impedance &decay)
{
    // Loss above 0 keeps |decay| below 1, so the denominator cannot reach 0, even at a quarter
    // wave, where decay is near -1. Length 0 gives decay 1 and tanh 0.
    return (1.0 - decay) / (1.0 + decay);
}

// With t = 0 the load comes back unchanged; with load equal to zo the result is zo at any length.
Impedance seenThroughLine(const Impedance &zo, const Impedance &load, const Impedance &t)
{
    return zo * (load + zo * t) / (zo + load * t);
}

// 25 ohm against 50 gives |-25/75| = 1/3. For real r0 above 0 the result is below 1 exactly when
// Re z is above 0.
double reflection(const Impedance &z, double r0)
{
    return std::abs((z - r0) / (z + r0));
}

// 1/3 gives (4/3)/(2/3) = 2. At 1 the quotient would divide by 0 and above 1 it would turn
// negative, so both give NaN.
double swrOf(double gamma)
{
    return gamma < 1 ? (1 + gamma) / (1 - gamma) : undefinedFigure;
}

// 1/3 gives 9.54 dB. A perfect match has gamma 0 and gives plus infinity, so callers must expect
// an infinite value as well as NaN.
double returnLossOf(double gamma)
{
    return gamma < 1 ? -20 * std::log10(gamma) : undefinedFigure;
}

} // namespace

LineImpedanceResult lineImpedance(const Cable &cable, const LineImpedanceInput &in)
{
    LineImpedanceResult r;
    const double vf = in.velocityFactor;
    // The first check that fails names the problem. A missing velocity factor is NaN and has to be
    // caught before the range check to get its own message. Conditions in the form !(x > 0) refuse
    // NaN too.
    if (!(in.frequency > 0) || !std::isfinite(in.frequency))
        r.problem = LineProblem::NoFrequency;
    else if (std::isnan(vf))
        r.problem = LineProblem::NoVelocityFactor;
    else if (!validVelocityFactor(vf))
        r.problem = LineProblem::VelocityFactorOutOfRange;
    else if (!(in.impedance.real() > 0) || !std::isfinite(in.impedance.real()) || !std::isfinite(in.impedance.imag()))
        r.problem = LineProblem::ImpedanceNotPassive;
    else if (!(cable.attenuation(in.frequency, 1.0) > 0) || !std::isfinite(cable.attenuation(in.frequency, 1.0)))
        r.problem = LineProblem::ModelNonPositive;
    // Leaves before a figure is set, so a refused result keeps its NaN defaults. Past this point
    // frequency, loss and the given R are above 0, which the divisions and logarithms below need.
    if (!r.valid())
        return r;

    r.r0 = cable.nominalImpedance();
    const Line line = lineOf(cable, in.frequency, r.r0, vf);
    r.zo = line.zo;
    const Impedance decay = std::exp(-2.0 * line.gamma * in.length); // exp(-2*gamma*l)
    const Impedance t = tanhOf(decay);
    if (in.at == ImpedanceAt::Load) {
        r.load = in.impedance;
        r.input = seenThroughLine(r.zo, r.load, t);
    } else {
        // The forward formula solved for the load. Length 0 gives t = 0 and so load = input.
        r.input = in.impedance;
        r.load = r.zo * (r.input - r.zo * t) / (r.zo - r.input * t);
    }
    // A load computed from a reading may have R at or below 0, or be infinite where the
    // denominator above vanishes. The total loss divides by Re(load) and takes a logarithm, so it
    // must not be reached then.
    r.loadNotPassive = !(r.load.real() > 0) || !std::isfinite(std::abs(r.load));

    r.gammaLoad = reflection(r.load, r.r0);
    r.gammaInput = reflection(r.input, r.r0);
    r.swrInput = swrOf(r.gammaInput);
    r.returnLossInput = returnLossOf(r.gammaInput);
    r.matchedLoss = cable.attenuation(in.frequency, in.length);
    if (!r.loadNotPassive) {
        r.swrLoad = swrOf(r.gammaLoad);
        r.returnLossLoad = returnLossOf(r.gammaLoad);
        // |cosh(gl) + z*sinh(gl)|^2 = |exp(gl)|^2 * |((1 + z) + (1 - z)*exp(-2gl))/2|^2, and
        // 10*log10 |exp(gl)|^2 is the matched loss: finite for any length and loss.
        const Impedance z = r.load / r.zo;
        // At length 0 decay is 1, the bracket becomes ((1 + z) + (1 - z))/2 = 1 and the total loss
        // is 0.
        r.totalLoss = r.matchedLoss + 10 * std::log10(r.input.real() / r.load.real())
                + 20 * std::log10(std::abs(((1.0 + z) + (1.0 - z) * decay) / 2.0));
        // 10^(loss/10) overflows to infinity for a very lossy line, which makes the power 0. The
        // dBm figure is therefore taken from the logarithm of the input power and stays finite:
        // 100 W is 50 dBm, minus the loss.
        r.powerLoad = in.power / std::pow(10.0, r.totalLoss / 10);
        if (in.power > 0)
            r.powerLoadDbm = 10 * std::log10(in.power * 1000) - r.totalLoss;
    } else {
        // A load of exactly -R0 divides by 0 in reflection(); the infinite value is turned into
        // NaN, the mark for undefined.
        r.gammaLoad = std::isfinite(r.gammaLoad) ? r.gammaLoad : undefinedFigure;
    }
    // At 28 MHz and VF 0.66 a wavelength is 7.07 m, so 15 m are 2.12 wavelengths or 764 degrees.
    // Whole turns are kept.
    r.wavelength = speedOfLight * vf / (in.frequency * 1e6);
    r.wavelengths = in.length / r.wavelength;
    r.electricalLength = 360 * r.wavelengths;
    return r;
}

// Starts from the load in the result, so it works alike whichever end was given. `in` must be the
// input that produced `result`, since the line is computed again from it.
Impedance impedanceAlongLine(const Cable &cable, const LineImpedanceInput &in, const LineImpedanceResult &result,
                             double fraction)
{
    if (!result.valid())
        return { undefinedFigure, undefinedFigure };
    const Line line = lineOf(cable, in.frequency, result.r0, in.velocityFactor);
    const Impedance t = tanhOf(std::exp(-2.0 * line.gamma * (in.length * fraction)));
    return seenThroughLine(result.zo, result.load, t);
}

bool parseImpedance(const QString &text, Impedance *z)
{
    static const QString number = QStringLiteral("(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?");
    // The number pattern has no capturing groups, so the groups stay 1 for R with its sign, 2 for
    // the sign of X, 3 for digits after j and 4 for digits before it.
    static const QRegularExpression form(QStringLiteral("^\\s*([+-]?%1)\\s*(?:([+-])\\s*(?:[jJ]\\s*(%1)|(%1)\\s*[jJ]))?\\s*$")
                                                 .arg(number));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return false;
    const double r = m.captured(1).toDouble();
    double x = 0;
    // Without a second part X stays 0: "50" is 50 + j0.
    if (m.hasCaptured(2)) {
        x = (m.hasCaptured(3) ? m.captured(3) : m.captured(4)).toDouble();
        if (m.captured(2) == QLatin1String("-"))
            x = -x;
    }
    // An exponent such as 1e999 fits the pattern but not a double. *z is written on success only,
    // so the caller's value survives a refusal.
    if (!std::isfinite(r) || !std::isfinite(x))
        return false;
    *z = Impedance(r, x);
    return true;
}

QString impedanceText(const Impedance &z, int decimals)
{
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return QStringLiteral("***");
    const QString x = QString::number(std::fabs(z.imag()), 'f', decimals);
    // The minus is dropped when X rounds to zero: -0.001 with two decimals prints as "+ j0.00".
    return QStringLiteral("%1 %2 j%3").arg(QString::number(z.real(), 'f', decimals),
                                           std::signbit(z.imag()) && x.toDouble() != 0 ? QStringLiteral("-")
                                                                                        : QStringLiteral("+"),
                                           x);
}

QString lineProblemText(LineProblem problem)
{
    switch (problem) {
    case LineProblem::None:
        return QString();
    case LineProblem::NoFrequency:
        return QCoreApplication::translate("LineImpedance", "Bei 0 MHz hat eine Leitung keine Impedanz.");
    case LineProblem::NoVelocityFactor:
        return QCoreApplication::translate("LineImpedance",
                                           "Der Verkürzungsfaktor des Kabels ist nicht bekannt: bitte eingeben.");
    case LineProblem::VelocityFactorOutOfRange:
        return QCoreApplication::translate("LineImpedance",
                                           "Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein.");
    case LineProblem::ImpedanceNotPassive:
        return QCoreApplication::translate("LineImpedance", "Der Widerstand R muss größer als 0 Ω sein.");
    case LineProblem::ModelNonPositive:
        return QCoreApplication::translate("LineImpedance",
                                           "Das Kabelmodell ergibt bei dieser Frequenz keine Dämpfung: keine Angabe möglich.");
    }
    return QString();
}
