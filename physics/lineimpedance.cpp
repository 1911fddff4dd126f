// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/lineimpedance.h"

#include "rf/impedance.h"
#include "rf/power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A load a passive line and antenna can show: R at or above 0 (R = 0 is a pure reactance,
// which takes no power), or an open.
bool passiveImpedance(const ComplexImpedance &z)
{
    // The open is let through first because the second test demands a finite magnitude. A NaN in
    // either part fails that test, so an undefined impedance counts as not passive.
    return isOpenCircuit(z) || (z.real() >= 0 && std::isfinite(std::abs(z)));
}

// The figures of a line of characteristic impedance r.zo (and nominal r.r0, matched loss
// r.matchedLoss in dB) whose gamma*l is `gl`, with the impedance and power of `in` at the
// end it names. Sets r.problem where the arithmetic gives no figure.
void throughLine(LineImpedanceResult &r, const std::complex<double> &gl, const SectionInput &in)
{
    const std::complex<double> decay = decayMinusOne(gl); // exp(-2*gamma*l) - 1
    const ComplexImpedance t = tanhOf(decay);
    if (in.at == LineEnd::Antenna) {
        r.load = in.impedance;
        r.input = seenThroughLine(r.zo, r.load, t);
    } else {
        r.input = in.impedance;
        r.load = loadBehindLine(r.zo, r.input, t);
    }
    setEndFigures(r, r.r0, r.r0);
    if (r.passive() && r.input.real() > 0 && !isOpenCircuit(r.input)) {
        r.totalLoss = lossThroughLine(r.matchedLoss, r.zo, decay, r.load, r.input);
        r.powerLoad = powerBehindLoss(in.power, r.totalLoss);
        if (in.power > 0)
            r.powerLoadDbm = dbm(in.power) - r.totalLoss;
        if (std::isnan(r.totalLoss) || r.totalLoss == -std::numeric_limits<double>::infinity()
            || (std::isinf(r.totalLoss) && !isOpenCircuit(r.load) && r.load.real() != 0)) {
            r.problem = LineProblem::NotComputable;
            return;
        }
    }
    if (!std::isfinite(r.gammaLoad))
        r.gammaLoad = undefinedFigure;
    if (!std::isfinite(r.gammaInput))
        r.gammaInput = undefinedFigure;
}

} // namespace

std::complex<double> decayMinusOne(const std::complex<double> &gl)
{
    // exp(a + jb) - 1 = expm1(a) cos b - 2 sin^2(b/2) + j exp(a) sin b, with a + jb = -2 gl.
    const double a = -2 * gl.real(), b = -2 * gl.imag();
    const double half = std::sin(b / 2);
    return { std::expm1(a) * std::cos(b) - 2 * half * half, std::exp(a) * std::sin(b) };
}

ComplexImpedance tanhOf(const std::complex<double> &decayMinusOne)
{
    return -decayMinusOne / (2.0 + decayMinusOne);
}

ComplexImpedance seenThroughLine(const ComplexImpedance &zo, const ComplexImpedance &load, const ComplexImpedance &t)
{
    // t = 0 is a line of no length, behind which an open stays an open.
    if (isOpenCircuit(load))
        return t == 0.0 ? openCircuit() : zo / t;
    // The denominator is zero where load * t equals -zo: the input then is itself an open, not a
    // division by zero.
    const ComplexImpedance denominator = zo + load * t;
    return denominator == 0.0 ? openCircuit() : zo * (load + zo * t) / denominator;
}

ComplexImpedance loadBehindLine(const ComplexImpedance &zo, const ComplexImpedance &input, const ComplexImpedance &t)
{
    if (isOpenCircuit(input))
        return t == 0.0 ? openCircuit() : -zo / t;
    // The forward formula with t negated. The denominator vanishes when the input is zo / t, which
    // is just what seenThroughLine gives for an open load, so the open comes back.
    const ComplexImpedance denominator = zo - input * t;
    return denominator == 0.0 ? openCircuit() : zo * (input - zo * t) / denominator;
}

double lossThroughLine(double matchedLoss, const ComplexImpedance &zo, const std::complex<double> &decayMinusOne,
                       const ComplexImpedance &load, const ComplexImpedance &input)
{
    // |cosh(gl) + z*sinh(gl)|^2 = |exp(gl)|^2 * |((1 + z) + (1 - z)*exp(-2gl))/2|^2, and
    // 10*log10 |exp(gl)|^2 is the matched loss: finite for any length and loss. With
    // e = exp(-2gl) - 1 the second factor is |1 + (1 - z)*e/2|. A load that takes no power (an
    // open, a pure reactance) loses all of it on the way.
    if (isOpenCircuit(load) || load.real() == 0)
        return std::numeric_limits<double>::infinity();
    const ComplexImpedance z = load / zo;
    return matchedLoss + 10 * std::log10(input.real() / load.real())
            + 20 * std::log10(std::abs(1.0 + (1.0 - z) * decayMinusOne / 2.0));
}

void setEndFigures(LineImpedanceResult &r, double r0Input, double r0Load)
{
    r.r0Input = r0Input;
    r.r0Load = r0Load;
    r.loadNotPassive = r.loadNotPassive || !passiveImpedance(r.load);
    r.inputNotPassive = r.inputNotPassive || !passiveImpedance(r.input);
    r.gammaLoad = reflectionMagnitude(r.load, r0Load);
    r.gammaInput = reflectionMagnitude(r.input, r0Input);
    if (!r.inputNotPassive) {
        r.swrInput = swrOfReflection(r.gammaInput);
        r.returnLossInput = returnLoss(r.gammaInput);
    }
    if (!r.loadNotPassive) {
        r.swrLoad = swrOfReflection(r.gammaLoad);
        r.returnLossLoad = returnLoss(r.gammaLoad);
    }
}

ElectricalLength electricalLength(double frequency, double length, double velocityFactor)
{
    ElectricalLength e;
    const double hz = frequency * 1e6;
    // At 100 MHz with a velocity factor of 0.66 the wavelength is 1.979 m, so 10 m are 5.054
    // wavelengths or about 1819 degrees. At 0 MHz the division is skipped and the wavelength stays
    // NaN.
    if (hz > 0)
        e.wavelength = speedOfLight * velocityFactor / hz;
    if (hz >= 0)
        e.wavelengths = length * hz / (speedOfLight * velocityFactor);
    e.degrees = 360 * e.wavelengths;
    return e;
}

LineConstants lineConstants(const Cable &cable, double mhz, double vf)
{
    const double r0 = cable.nominalImpedance();
    const double omega = 2 * pi * mhz * 1e6;
    // The parts add up to the model's loss, so the line loses what the model says and
    // never gains: a clamp on one part alone would leave the other larger than the whole.
    const double total = cable.attenuation(mhz, 1.0);
    const double dielectric = std::min(std::max(0.0, cable.k2 * mhz), total);
    const double conductor = total - dielectric;
    const double r = 2 * r0 * conductor * nepersPerDecibel;
    const double g = 2 * dielectric * nepersPerDecibel / r0;
    const double l = r0 / (speedOfLight * vf);
    const double c = 1 / (r0 * speedOfLight * vf);
    const ComplexImpedance zo = std::sqrt(ComplexImpedance(r, omega * l) / ComplexImpedance(g, omega * c));
    return { zo, { total * nepersPerDecibel, omega / (speedOfLight * vf) } };
}

LineImpedanceResult lineImpedance(const Cable &cable, const SectionInput &in)
{
    LineImpedanceResult r;
    const double vf = in.velocityFactor;
    const double perMetre = cable.attenuation(in.frequency, 1.0);
    if (cable.emptyFile)
        r.problem = LineProblem::EmptyFile;
    else if (!(in.frequency > 0) || !std::isfinite(in.frequency))
        r.problem = LineProblem::NoFrequency;
    else if (std::isnan(vf))
        r.problem = LineProblem::NoVelocityFactor;
    else if (!validVelocityFactor(vf))
        r.problem = LineProblem::VelocityFactorOutOfRange;
    else if (!passiveImpedance(in.impedance))
        r.problem = LineProblem::ImpedanceNotPassive;
    else if (!(perMetre > 0))
        r.problem = LineProblem::ModelNonPositive;
    else if (!std::isfinite(perMetre))
        r.problem = LineProblem::NotComputable; // a loss, but beyond the arithmetic
    if (!r.valid())
        return r;

    r.r0 = cable.nominalImpedance();
    const LineConstants line = lineConstants(cable, in.frequency, vf);
    r.zo = line.zo;
    r.gamma = line.gamma;
    // Coefficients far outside any cable's (a file may hold any number) overflow here.
    if (!std::isfinite(std::abs(r.zo)) || !(r.zo.real() > 0) || !std::isfinite(std::abs(r.gamma))) {
        r.problem = LineProblem::NotComputable;
        return r;
    }
    r.matchedLoss = cable.attenuation(in.frequency, in.length);
    throughLine(r, line.gamma * in.length, in);
    if (!r.valid())
        return r;
    r.length = electricalLength(in.frequency, in.length, vf);
    return r;
}

LineImpedanceResult attenuatorImpedance(double r0, double loss, const SectionInput &in)
{
    LineImpedanceResult r;
    if (!passiveImpedance(in.impedance))
        r.problem = LineProblem::ImpedanceNotPassive;
    else if (!(loss >= 0) || !std::isfinite(loss) || !validImpedance(r0))
        r.problem = LineProblem::NotComputable;
    if (!r.valid())
        return r;
    r.r0 = r0;
    r.zo = r0;
    r.matchedLoss = loss;
    throughLine(r, loss * nepersPerDecibel, in);
    return r;
}

LoadSpread loadSpread(const Cable &cable, const SectionInput &in)
{
    LoadSpread spread;
    const auto at = [&](double factor, ComplexImpedance *load, LineProblem *problem) {
        SectionInput other = in;
        other.at = LineEnd::Transmitter;
        other.velocityFactor = in.velocityFactor * factor;
        const LineImpedanceResult r = lineImpedance(cable, other);
        *problem = r.problem;
        if (r.valid())
            *load = r.load;
    };
    at(0.99, &spread.lower, &spread.lowerProblem);
    at(1.01, &spread.higher, &spread.higherProblem);
    return spread;
}

LinePath linePath(const SectionInput &in, const LineImpedanceResult &result)
{
    LinePath path;
    if (!result.valid())
        return path;
    // The chart turns twice per wavelength.
    const double turnDegrees = 720 * std::fabs(result.length.wavelengths);
    const int wanted = std::max(2, int(std::ceil(turnDegrees / maxPathStepDegrees)) + 1);
    const int samples = std::min(wanted, maxPathSamples);
    path.capped = wanted > maxPathSamples;
    // Capped: the last (samples - 1) steps of 6 degrees before the input.
    path.from = path.capped ? 1.0 - (samples - 1) * maxPathStepDegrees / turnDegrees : 0.0;
    const double step = (1.0 - path.from) / (samples - 1);
    path.points.reserve(samples);
    for (int i = 0; i < samples; ++i) {
        const double fraction = path.from + i * step;
        const ComplexImpedance t = tanhOf(decayMinusOne(result.gamma * (in.length * fraction)));
        path.points << (i == 0 && !path.capped ? result.load
                        : i == samples - 1   ? result.input
                                             : seenThroughLine(result.zo, result.load, t));
    }
    return path;
}
