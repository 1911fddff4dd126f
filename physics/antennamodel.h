// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "physics/geometry.h"
#include "rf/impedance.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// An antenna as NEC-2 computes it: its shape and size, the wire, the ground; the straight
// wires of the shape with their segments, and the feed point's segment. The engine's cards
// and its run are nec/'s; the geometry and the rules for it are here.

// Deck: the user's NEC-2 deck; File: an antenna computed elsewhere or measured, its points
// read from a file (Touchstone, NEC-2's output), the load between them interpolated.
enum class AntennaShape { Dipole, InvertedV, Vertical, Deck, File };

// The ground below the antenna: none (free space), a perfect conductor, or a real ground by
// the Sommerfeld-Norton method with its relative permittivity and conductivity (S/m).
struct AntennaGround
{
    enum class Kind { Free, Perfect, Real };
    Kind kind = Kind::Real;
    double permittivity = 13;
    double conductivity = 0.005;
};
// The presets amateur NEC programs use: average (13, 0.005 S/m, what most published tables
// take), poor (5, 0.001), good (20, 0.0303), sea water (81, 5); "perfect" and "free" too.
// None for any other key.
std::optional<AntennaGround> groundOfKey(const QString &key);
// The preset's key of a ground ("average", ..., "perfect", "free"); empty for typed values.
QString groundKey(const AntennaGround &ground);

struct AntennaModel
{
    AntennaShape shape = AntennaShape::Dipole;
    double length = 0;      // m: the whole wire of a dipole or inverted V, the vertical radiator
    double height = 0;      // m: a dipole's height
    double apex = 0;        // m: an inverted V's apex height
    double angle = 120;     // degrees between an inverted V's legs
    int radials = 0;        // a vertical's elevated radials
    double radialLength = 0; // m
    double base = 0;        // m: a vertical's feed point and radials above the ground
    double wireDiameter = 2.053e-3; // m (AWG 12)
    ConductorMaterial material = ConductorMaterial::Copper;
    AntennaGround ground;
    QString deckFile;        // the user's own deck (or the file's): its file name, for messages
    QByteArray deck;         // and its bytes
    QList<double> fileFrequencies;          // File: MHz, ascending
    QList<ComplexImpedance> fileImpedances; // at each
};

// A file's antenna at `mhz`: its point there, or the straight line in R and in X between the
// points around it; none outside the file's span.
std::optional<ComplexImpedance> fileImpedance(const AntennaModel &model, double mhz);

// Whether the model gives a load at `mhz`: a file within its span, a deck always (its own
// segments), a shape within maxAntennaSegments there (or with a problem its run will name).
bool antennaComputableAt(const AntennaModel &model, double mhz);

// What a model allows: the bounds every field is checked against, in metres and degrees.
constexpr double minimumAntennaLength = 0.1;
constexpr double maximumAntennaLength = 1000;
constexpr double minimumWireDiameter = 0.1e-3;
constexpr double maximumWireDiameter = 100e-3;
constexpr int maximumRadials = 64;
// The most segments the program gives the engine for a shape: beyond, a band is too fine for
// the antenna (a 20 m doublet on 70 cm) and is not computed.
constexpr int maxAntennaSegments = 400;
// NEC-2 cannot take a wire that touches or enters a real ground: each wire keeps this much
// above it.
constexpr double minimumClearance = 0.05;

// A straight wire of the model, ends in metres (z up, the ground at z = 0).
struct AntennaWire
{
    int tag = 0;
    int segments = 1;
    double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    double radius = 0;
    double length() const;
};

struct AntennaWires
{
    QList<AntennaWire> wires;
    int feedTag = 1;      // the source's wire and segment (from 1)
    int feedSegment = 1;
    int segments() const; // all of them
};

// The segments of a wire `length` m long for frequencies up to `highestMhz`: at least
// segmentsPerHalfWave per half wavelength there, and none shorter than shortestSegmentRadii
// wire radii (the thin-wire kernel's limit; the second rule wins where they disagree), odd
// where `odd` (a centre feed needs a middle segment). NEC-2 practice (the engine's manual:
// 10 to 20 per half wavelength, a segment several radii long); 17, not the least 11: a
// multiband doublet's high impedances settle within 1 % only from there (the G5RV's flat top
// moves 4 % between 65 and 101 segments at 18 MHz, 5 % between 27 and 65 at 7.1 MHz).
// A fed wire (a dipole, an inverted V's legs, a vertical's radiator) takes at least
// leastFedSegments as well: at the low bands the rule per half wave leaves a doublet a few
// dozen segments, and its high impedances there several per cent off.
constexpr int segmentsPerHalfWave = 17;
constexpr int leastFedSegments = 41;
constexpr double shortestSegmentRadii = 4;
int wireSegments(double length, double highestMhz, double radius, bool odd, int least = 1);

// Why a model has no wires.
enum class AntennaProblem {
    SizeOutOfRange,   // a length, height or angle outside its bounds
    WireOutOfRange,   // the wire's diameter
    RadialsOutOfRange,
    BelowGround,      // a wire less than minimumClearance above a ground
    TooShortSegments, // the rules for segments cannot both hold: the wire is too thick for it
    IsDeck,           // the user's deck has wires of its own
};

// The wires of a shape for frequencies up to `highestMhz`, or why there are none: a size
// outside its bounds, a wire at or below minimumClearance over a ground. Not for a deck.
//  - dipole: along y, centred on x = y = 0 at the height, fed in its middle segment;
//  - inverted V: two legs from a one-segment feed wire at the apex, sloping down in the
//    y-z plane, the angle between them as given;
//  - vertical: the radiator up from the base, fed in its lowest segment, the radials
//    spread evenly in the horizontal plane of the base.
Result<AntennaWires, AntennaProblem> antennaWires(const AntennaModel &model, double highestMhz);
