// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "rf/constants.h"

#include <QList>
#include <QString>

// A line from its geometry: a coaxial line (inner conductor d, inner diameter of the shield
// D) or a two-wire line (wire d, centre spacing S), its dielectric or surroundings (relative
// permittivity, effective for a two-wire line, and loss tangent) and its conductors. From
// the standard formulas:
//   coax:     Zo = 60/sqrt(er) * ln(D/d),  R = R_wire + Rs/(pi D)
//   two-wire: Zo = 120/sqrt(er) * acosh(S/d),  R = 2 R_wire / sqrt(1 - (d/S)^2) (proximity)
//   Rs = sqrt(pi f mu0 / sigma), the conductor loss R/(2 Zo) Np/m, the dielectric loss
//   pi f sqrt(er) tan(delta)/c Np/m, VF = 1/sqrt(er), 8.686 dB per neper.
// R_wire is the exact internal resistance of a solid round wire (roundWireResistance): Rs/(pi d)
// where the skin depth is small against the wire, more where it is not (a thin wire at a low
// frequency). Its expansion R_dc * (q/(2 sqrt 2) + 1/4 + ...) in q = sqrt(2) a/delta gives the
// loss model's k3 (its first term, the skin limit, growing with sqrt(f)) and k1 (its second, a
// quarter of the wires' DC resistance); the dielectric loss grows with f: k2 exactly.

enum class LineShape { Coax, TwoWire };
enum class ConductorMaterial { Copper, CopperCladSteel, CopperCladAluminium, Aluminium };

// Conductivities, S/m: annealed copper (100 % IACS) and an aluminium of 61 % IACS.
constexpr double copperConductivity = 5.8e7;
constexpr double aluminiumConductivity = 3.5e7;

// A copper-clad wire: its current flows in the copper while the skin depth lets it.
inline bool cladMaterial(ConductorMaterial m)
{
    return m == ConductorMaterial::CopperCladSteel || m == ConductorMaterial::CopperCladAluminium;
}

// The conductivity at the surface: copper for the clad wires (the current flows in the
// cladding as long as the skin depth stays inside it).
double surfaceConductivity(ConductorMaterial material);
// A clad wire's cladding when none is typed: about 6.5 % of the diameter for copper-clad
// steel (67 um on a 1.024 mm wire), 2.57 % for copper-clad aluminium (a tenth of the volume: (1 - sqrt 0.9)/2).
double defaultCladding(ConductorMaterial material, double diameter);

// What fills the line: a coax's dielectric, or a two-wire line's surroundings; Typed where
// the user gives the effective permittivity and loss tangent.
enum class Surroundings { SolidPolyethylene, FoamPolyethylene, Ptfe, AirWithSpacers, WindowLine, TwinLead, Typed };

struct DielectricFigures
{
    double permittivity; // relative, effective where the field is partly in air
    double lossTangent;
};

// Typical figures of each: solid polyethylene 2.25 and PTFE 2.1 (tan delta 2e-4); foam
// polyethylene by its usual velocity factor 0.83; air with spacers 0.98 (open-wire line);
// window line 0.902 (the measured velocity factor of window lines); flat twin-lead 0.82. A
// foam or a line partly in plastic loses in the plastic's share of the field:
//   q = (er_eff - 1)/(er - 1),  tan(delta)_eff = q * er * tan(delta) / er_eff
// with polyethylene's er and tan delta. Typed gives NaN.
DielectricFigures dielectricFigures(Surroundings surroundings);
// The kinds a shape takes, in the order the window lists them (Typed not among them): a
// coax's dielectrics, a two-wire line's surroundings.
QList<Surroundings> surroundingsOf(LineShape shape);
// The key of the command line ("solid-pe", "foam-pe", "ptfe", "air", "window", "twinlead"),
// and back (false for any other text).
QString surroundingsKey(Surroundings surroundings);
bool surroundingsOfKey(const QString &key, Surroundings *surroundings);
// The key of a material ("copper", "ccs", "cca", "aluminium"), and back.
QString materialKey(ConductorMaterial material);
bool materialOfKey(const QString &key, ConductorMaterial *material);

struct LineGeometry
{
    LineShape shape = LineShape::Coax;
    double d = 0;                // m: inner conductor, or each wire
    double outer = 0;            // m: the shield's inner diameter, or the centre spacing
    double permittivity = 1;     // relative (effective for a two-wire line)
    double lossTangent = 0;
    ConductorMaterial material = ConductorMaterial::Copper;
    double conductivity = copperConductivity; // S/m at the surface
    double cladding = undefinedFigure;        // m, a clad wire's copper; NaN: the default
};

enum class GeometryProblem { None, NoDiameter, OuterNotAboveInner, PermittivityBelowOne, NegativeLossTangent,
                             NoConductivity, NoCladding };

struct GeometryLine
{
    GeometryProblem problem = GeometryProblem::None;
    double impedance = undefinedFigure;      // ohm
    double velocityFactor = undefinedFigure;
    double k1 = undefinedFigure;             // dB/m: a quarter of the wires' DC resistance
    double k2 = undefinedFigure;             // dB/m per MHz: the dielectric
    double k3 = undefinedFigure;             // dB/m per sqrt(MHz): the conductors in the skin limit
    // What the exact conductor loss is made of: the wires (one in a coax, two in a two-wire
    // line, with the proximity factor), and the shield's Rs/(pi D) at 1 MHz.
    int wires = 1;
    double wireRadius = undefinedFigure;       // m
    double wireConductivity = undefinedFigure; // S/m
    double proximity = 1;
    double shieldAtOneMHz = 0;                 // ohm/m
    // A clad wire: below this frequency (MHz) the cladding is less than three skin depths in
    // copper, more than 5 % of the current reaches the core and the loss is higher than the
    // figure. NaN otherwise.
    double cladLimit = undefinedFigure;

    bool valid() const { return problem == GeometryProblem::None; }
    double conductorLoss(double frequency) const;  // dB/m, exact
    double dielectricLoss(double frequency) const; // dB/m
    double loss(double frequency) const;           // dB/m
};

GeometryLine lineFromGeometry(const LineGeometry &geometry);

// The resistance per metre at `frequency` MHz of a solid round wire of `radius` m and
// `conductivity` S/m, exact for any skin depth: R_dc Re[(ka/2) J0(ka)/J1(ka)] with k = (1 - j)/delta
// (the Kelvin functions ber and bei of sqrt(2) a/delta), J1/J0 from the downward recurrence,
// which loses no digits; far into the skin limit (a/delta above 700) its expansion
// R_dc (q/(2 sqrt 2) + 1/4 + 3/(16 sqrt 2 q)), q = sqrt(2) a/delta. S. Ramo, J. R. Whinnery,
// T. Van Duzer, "Fields and Waves in Communication Electronics", the internal impedance of a
// round wire.
double roundWireResistance(double radius, double conductivity, double frequency);


// The cable type of a line from its geometry: ten support points on the exact curve from
// `low` to `high` MHz (evenly on a logarithmic scale), the line's k1, k2 and k3 (the model's
// mean squared residual to the points as its error), the impedance (to 0.1 ohm), the velocity
// factor, a clad wire's lower limit, and remarks naming the geometry.
Cable cableFromGeometry(const LineGeometry &geometry, const GeometryLine &line, double low, double high);

// The geometry in words for remarks: "Coaxial line from its geometry: d 2.26 mm, D 7.24 mm,
// εr 2.25, tan δ 0.0002, copper (5.8e7 S/m)."
QString geometryText(const LineGeometry &geometry);
