// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/geometry.h"

#include "cabletypes/fit.h"
#include "rf/constants.h"


#include <cmath>
#include <complex>

namespace {

constexpr double mu0 = 4e-7 * pi; // H/m

} // namespace

namespace {

constexpr double polyethylenePermittivity = 2.25;
constexpr double polyethyleneLossTangent = 2e-4;

// Works back from a velocity factor to the plastic's share of the field, so the loss follows from
// the speed. At 0.83 the permittivity is 1.452 and q is 0.361, which leaves a loss tangent of
// about 1.12e-4. A factor of 1 gives q = 0 and no loss; 1/1.5 gives q = 1, the solid plastic.
DielectricFigures partlyPolyethylene(double velocityFactor)
{
    const double effective = 1 / (velocityFactor * velocityFactor);
    const double q = (effective - 1) / (polyethylenePermittivity - 1);
    return { effective, q * polyethylenePermittivity * polyethyleneLossTangent / effective };
}

// Indexed by the enum's value, so the order must stay that of Surroundings. Typed has no entry and
// has to remain last, since its value ends the search in surroundingsOfKey.
const char *const surroundingsKeys[] = { "solid-pe", "foam-pe", "ptfe", "air", "window", "twinlead" };
// Same order as ConductorMaterial; a new material also needs the count in materialOfKey raised and
// a name in geometryText.
const char *const materialKeys[] = { "copper", "ccs", "cca", "aluminium" };

} // namespace

DielectricFigures dielectricFigures(Surroundings surroundings)
{
    switch (surroundings) {
    case Surroundings::SolidPolyethylene:
        return { polyethylenePermittivity, polyethyleneLossTangent };
    case Surroundings::FoamPolyethylene:
        return partlyPolyethylene(0.83);
    case Surroundings::Ptfe:
        return { 2.1, 2e-4 };
    case Surroundings::AirWithSpacers:
        return { 1 / (0.98 * 0.98), 0 };
    case Surroundings::WindowLine:
        return partlyPolyethylene(0.902);
    case Surroundings::TwinLead:
        return partlyPolyethylene(0.82);
    // Leaves the switch for the NaN pair below. Passed on unreplaced, the NaN permittivity fails
    // the check in lineFromGeometry as PermittivityBelowOne.
    case Surroundings::Typed:
        break;
    }
    return { undefinedFigure, undefinedFigure };
}

QList<Surroundings> surroundingsOf(LineShape shape)
{
    if (shape == LineShape::Coax)
        return { Surroundings::SolidPolyethylene, Surroundings::FoamPolyethylene, Surroundings::Ptfe,
                 Surroundings::AirWithSpacers };
    return { Surroundings::AirWithSpacers, Surroundings::WindowLine, Surroundings::TwinLead };
}

QString surroundingsKey(Surroundings surroundings)
{
    // Typed would index one past the end of the table.
    return surroundings == Surroundings::Typed ? QString() : QString::fromLatin1(surroundingsKeys[int(surroundings)]);
}

// The match is case-sensitive, and *surroundings keeps its old value when no key fits.
bool surroundingsOfKey(const QString &key, Surroundings *surroundings)
{
    for (int i = 0; i < int(Surroundings::Typed); ++i) {
        if (key == QLatin1String(surroundingsKeys[i])) {
            *surroundings = Surroundings(i);
            return true;
        }
    }
    return false;
}

QString materialKey(ConductorMaterial material)
{
    return QString::fromLatin1(materialKeys[int(material)]);
}

bool materialOfKey(const QString &key, ConductorMaterial *material)
{
    for (int i = 0; i < 4; ++i) {
        if (key == QLatin1String(materialKeys[i])) {
            *material = ConductorMaterial(i);
            return true;
        }
    }
    return false;
}

double surfaceConductivity(ConductorMaterial material)
{
    return material == ConductorMaterial::Aluminium ? aluminiumConductivity : copperConductivity;
}

double defaultCladding(ConductorMaterial material, double diameter)
{
    switch (material) {
    case ConductorMaterial::CopperCladSteel:
        return 0.065 * diameter;
    case ConductorMaterial::CopperCladAluminium:
        // The core holds 0.9 of the cross-section, so its radius is sqrt(0.9) of the wire's, and
        // the cladding is the rest: about 0.051 mm on a 2 mm wire.
        return diameter / 2 * (1 - std::sqrt(0.9));
    default:
        // A solid wire has no cladding; the NaN also keeps it out of geometryText.
        return undefinedFigure;
    }
}

double roundWireResistance(double radius, double conductivity, double frequency)
{
    const double dc = 1 / (conductivity * pi * radius * radius);
    // Written as a negation so that NaN, like zero and negative frequencies, ends here with the DC
    // resistance and never reaches the division by the skin depth.
    if (!(frequency > 0))
        return dc;
    // The factor 1e6 turns MHz into Hz. Copper at 1 MHz gives about 66 µm.
    const double delta = 1 / std::sqrt(pi * frequency * 1e6 * mu0 * conductivity);
    const double x = radius / delta;
    const double q = std::sqrt(2.0) * x;
    // Also bounds the loop below: at x = 700, |z| is about 990 and the recurrence takes some 1030
    // steps, while an unlimited x could overflow the int it starts from.
    if (x > 700)
        return dc * (q / (2 * std::sqrt(2.0)) + 0.25 + 3 / (16 * std::sqrt(2.0) * q));
    // z = ka; r = J1(z)/J0(z) from J(n)/J(n-1) = 1/(2n/z - J(n+1)/J(n)), started beyond |z|.
    const std::complex<double> z(x, -x);
    // Zero stands in for the ratio at the starting order; the steps down to n = 1 wash that error
    // out. For x = 10, |z| is 14.1 and the loop starts at 54.
    std::complex<double> r = 0;
    for (int n = int(std::abs(z)) + 40; n >= 1; --n)
        r = 1.0 / (2.0 * n / z - r);
    // The real part is the resistance, the imaginary one the internal reactance, not needed here.
    // For small z, r tends to z/2 and the factor to 1, so the result joins the DC value smoothly.
    return dc * (z / (2.0 * r)).real();
}

double GeometryLine::conductorLoss(double frequency) const
{
    const double wire = roundWireResistance(wireRadius, wireConductivity, frequency);
    // The shield is taken in its skin limit at every frequency and vanishes at 0, while the wires
    // keep their DC resistance.
    const double r = wires * proximity * wire + shieldAtOneMHz * std::sqrt(frequency);
    return decibelsPerNeper * r / (2 * impedance);
}

double GeometryLine::dielectricLoss(double frequency) const
{
    return k2 * frequency;
}

double GeometryLine::loss(double frequency) const
{
    return conductorLoss(frequency) + dielectricLoss(frequency);
}

namespace {

// The cladding typed, or the wire's default.
double claddingOf(const LineGeometry &g)
{
    // Only NaN counts as not typed: a typed 0 is kept, and lineFromGeometry refuses it for a clad
    // wire.
    return std::isnan(g.cladding) ? defaultCladding(g.material, g.d) : g.cladding;
}

} // namespace

GeometryLine lineFromGeometry(const LineGeometry &g)
{
    GeometryLine line;
    const bool clad = cladMaterial(g.material);
    const double cladding = claddingOf(g);
    // The first failing test names the problem, and later ones rely on earlier ones. The negated
    // comparisons catch NaN, isfinite the infinities that would pass them. An outer above d keeps
    // the logarithm, acosh and proximity root below positive.
    if (!(g.d > 0) || !std::isfinite(g.d))
        line.problem = GeometryProblem::NoDiameter;
    else if (!(g.outer > g.d) || !std::isfinite(g.outer))
        line.problem = GeometryProblem::OuterNotAboveInner;
    else if (!(g.permittivity >= 1) || !std::isfinite(g.permittivity))
        line.problem = GeometryProblem::PermittivityBelowOne;
    else if (!(g.lossTangent >= 0) || !std::isfinite(g.lossTangent))
        line.problem = GeometryProblem::NegativeLossTangent;
    else if (!(g.conductivity > 0) || !std::isfinite(g.conductivity))
        line.problem = GeometryProblem::NoConductivity;
    else if (clad && !(cladding > 0 && cladding < g.d / 2))
        line.problem = GeometryProblem::NoCladding;
    // The figures keep their NaN defaults, so a loss asked of a refused line is NaN too.
    if (!line.valid())
        return line;
    const double root = std::sqrt(g.permittivity);
    line.velocityFactor = 1 / root;
    // The surface resistance at 1 MHz; it grows with sqrt(f).
    const double rs = std::sqrt(pi * 1e6 * mu0 / g.conductivity);
    line.wireRadius = g.d / 2;
    line.wireConductivity = g.conductivity;
    if (g.shape == LineShape::Coax) {
        // With d 2.26 mm, D 7.24 mm and permittivity 2.25 this is 40 * ln(3.204), about 46.6 ohm.
        line.impedance = 60 / root * std::log(g.outer / g.d);
        // The shield is given the same surface conductivity as the inner conductor.
        line.shieldAtOneMHz = rs / (pi * g.outer);
    } else {
        const double ratio = g.outer / g.d;
        // Here outer is the spacing between centres. A ratio of 2 in air gives 158 ohm and a
        // proximity factor of 1.155.
        line.impedance = 120 / root * std::acosh(ratio);
        line.wires = 2;
        line.proximity = 1 / std::sqrt(1 - 1 / (ratio * ratio));
    }
    // The model's terms: the wires' skin limit Rs/(pi d) and the shield's in k3, a quarter of
    // the wires' DC resistance in k1.
    const double wiresAtOneMHz = line.wires * line.proximity * rs / (pi * g.d);
    // The wires carry the current in series, so their resistances add.
    const double wiresDc = line.wires * line.proximity / (g.conductivity * pi * line.wireRadius * line.wireRadius);
    line.k3 = decibelsPerNeper * (wiresAtOneMHz + line.shieldAtOneMHz) / (2 * line.impedance);
    line.k1 = decibelsPerNeper * wiresDc / 4 / (2 * line.impedance);
    // Per MHz, hence the 1e6. Solid polyethylene gives about 2.7e-5, or 0.27 dB per 100 m at 100
    // MHz.
    line.k2 = decibelsPerNeper * pi * 1e6 * root * g.lossTangent / speedOfLight;
    // The current density falls as exp(-x/delta) into the wire, delta = 1/sqrt(pi f mu0 sigma)
    // the skin depth in the cladding's copper: below the frequency where the cladding is 3
    // skin depths, more than 5 % of the current (exp(-3)) flows in the core, and the loss
    // is noticeably higher than the copper's.
    if (clad)
        line.cladLimit = 9 / (pi * mu0 * copperConductivity * cladding * cladding) / 1e6;
    return line;
}

QString geometryText(const LineGeometry &g)
{
    const auto mm = [](double metres) { return QString::number(metres * 1000, 'g', 4); };
    // In the order of ConductorMaterial, which indexes it.
    static const char *const materialNames[] = { "copper", "copper-clad steel", "copper-clad aluminium", "aluminium" };
    const QString material = QString::fromLatin1(materialNames[int(g.material)]);
    const double cladding = claddingOf(g);
    return (g.shape == LineShape::Coax ? QStringLiteral("Coaxial line from its geometry: d %1 mm, D %2 mm")
                                       : QStringLiteral("Two-wire line from its geometry: wire %1 mm, spacing %2 mm"))
                   .arg(mm(g.d), mm(g.outer))
            + QStringLiteral(", εr %1, tan δ %2, %3 (%4 S/m%5).")
                      .arg(QString::number(g.permittivity, 'g', 4), QString::number(g.lossTangent, 'g', 3), material,
                           QString::number(g.conductivity, 'g', 3),
                           std::isfinite(cladding) ? QStringLiteral(", cladding %1 µm").arg(QString::number(cladding * 1e6, 'g', 3))
                                                   : QString());
}

// Expects a valid line made from the same g, and low and high above zero, since the points are
// spaced by their ratio.
Cable cableFromGeometry(const LineGeometry &g, const GeometryLine &line, double low, double high)
{
    Cable c;
    c.k1 = line.k1;
    c.k2 = line.k2;
    c.k3 = line.k3;
    // To 0.1 ohm, as a measured cable's: a nominal impedance, the SWR's reference. The
    // velocity factor to four decimals, the digits an effective er of four decimals carries.
    c.impedance = std::round(line.impedance * 10) / 10;
    // Rounded in the cable only: the capacitance and the support points are computed from the
    // unrounded line.
    c.velocityFactor = std::round(line.velocityFactor * 1e4) / 1e4;
    // What the geometry also tells: C = sqrt(er)/(c Zo), pF per metre to 0.1.
    c.capacitance = std::round(1e13 / (line.velocityFactor * speedOfLight * line.impedance)) / 10;
    // Equal ratios between points: from 1 to 512 MHz each is twice the one before. The last takes
    // high itself, so rounding in pow cannot shift the end of the span.
    for (int i = 0; i < 10; ++i) {
        const double f = i == 9 ? high : low * std::pow(high / low, i / 9.0);
        c.f[i] = f;
        // From dB per metre to dB per 100 m.
        c.d[i] = 100 * line.loss(f);
        c.used[i] = true;
    }
    // How far the model's two conductor terms stand from the exact curve, as the editor's fit.
    const double k[3] = { c.k1, c.k2, c.k3 };
    // Has to follow the loop, whose ten points it reads.
    c.error = fitError(10, c.f, c.d, k);
    QString remarks = geometryText(g)
            + QStringLiteral(" Zo %1 Ω, VF %2; conductor loss (k3, k1) and dielectric loss (k2) from the standard "
                             "formulas (the wire's exact internal resistance%3), the support points on that curve.")
                      .arg(QString::number(line.impedance, 'f', 1), QString::number(line.velocityFactor, 'f', 3),
                           g.shape == LineShape::TwoWire ? QStringLiteral(" with the proximity factor") : QString());
    // NaN for a solid wire, which then gets neither the remark nor a lower limit. A 66 µm cladding
    // gives about 9 MHz, where the skin depth is 22 µm. The limit is stored from its three-digit
    // text, so it equals the number in the remark.
    if (std::isfinite(line.cladLimit)) {
        remarks += QStringLiteral(" Below %1 MHz the cladding is less than three skin depths: the current reaches the "
                                  "core, and the loss is higher there than these figures.")
                           .arg(QString::number(line.cladLimit, 'g', 3));
        // The limit travels with the cable type: every window says it, not the remarks alone.
        c.validFrom = QString::number(line.cladLimit, 'g', 3).toDouble();
    }
    c.remarks = remarks;
    return c;
}
