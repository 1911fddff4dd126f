// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/antennamodel.h"

#include "rf/constants.h"

#include <algorithm>
#include <cmath>

namespace {

struct GroundPreset
{
    const char *key;
    AntennaGround ground;
};

// Read in both directions, key to ground and ground to key, so each key and each real ground's
// pair of values must stay unique. The figures of "perfect" and "free" are not compared.
const GroundPreset groundPresets[] = {
    { "average", { AntennaGround::Kind::Real, 13, 0.005 } },
    { "poor", { AntennaGround::Kind::Real, 5, 0.001 } },
    { "good", { AntennaGround::Kind::Real, 20, 0.0303 } },
    { "sea", { AntennaGround::Kind::Real, 81, 5 } },
    { "perfect", { AntennaGround::Kind::Perfect, 1, 0 } },
    { "free", { AntennaGround::Kind::Free, 1, 0 } },
};

// Both limits are allowed; NaN fails both comparisons and so counts as outside.
bool inside(double value, double low, double high)
{
    return value >= low && value <= high;
}

} // namespace

std::optional<AntennaGround> groundOfKey(const QString &key)
{
    for (const GroundPreset &preset : groundPresets) {
        if (key == QLatin1String(preset.key))
            return preset.ground;
    }
    return std::nullopt;
}

// The figures must equal a preset's exactly: 13 and 0.005 give "average", 13 and 0.006 an empty
// string, as no preset has them.
QString groundKey(const AntennaGround &ground)
{
    for (const GroundPreset &preset : groundPresets) {
        const AntennaGround &g = preset.ground;
        if (g.kind == ground.kind
                && (g.kind != AntennaGround::Kind::Real
                    || (g.permittivity == ground.permittivity && g.conductivity == ground.conductivity)))
            return QLatin1String(preset.key);
    }
    return QString();
}

double AntennaWire::length() const
{
    return std::hypot(x2 - x1, y2 - y1, z2 - z1);
}

int AntennaWires::segments() const
{
    int n = 0;
    for (const AntennaWire &w : wires)
        n += w.segments;
    return n;
}

// The count wanted is rounded up, then cut to what the wire's thickness allows; that limit comes
// last, so it wins over `least`. At 28.5 MHz half a wave is 5.26 m, so 20 m at 17 per half wave
// need 64.6, hence 65 segments.
int wireSegments(double length, double highestMhz, double radius, bool odd, int least)
{
    const double halfWave = speedOfLight / (highestMhz * 1e6) / 2;
    int n = std::max(least, int(std::ceil(segmentsPerHalfWave * length / halfWave)));
    const int most = std::max(1, int(std::floor(length / (shortestSegmentRadii * radius))));
    n = std::min(n, most);
    // One more segment if the limit allows it, else one fewer: 20 with a limit of 20 becomes 19.
    // An even count is at least 2, so this cannot reach zero.
    if (odd && n % 2 == 0)
        n = n + 1 <= most ? n + 1 : n - 1;
    return std::max(1, n);
}

// The checks shared by the shapes come first, then each shape's own, and the first failure is the
// one reported. Tags start at 1, and the feed is wire 1 in every shape.
Result<AntennaWires, AntennaProblem> antennaWires(const AntennaModel &m, double highestMhz)
{
    using Failure = Result<AntennaWires, AntennaProblem>;
    if (m.shape == AntennaShape::Deck || m.shape == AntennaShape::File)
        return Failure::failure(AntennaProblem::IsDeck);
    if (!inside(m.wireDiameter, minimumWireDiameter, maximumWireDiameter))
        return Failure::failure(AntennaProblem::WireOutOfRange);
    if (!inside(m.length, minimumAntennaLength, maximumAntennaLength))
        return Failure::failure(AntennaProblem::SizeOutOfRange);
    const double radius = m.wireDiameter / 2;
    const bool overGround = m.ground.kind != AntennaGround::Kind::Free;
    // In free space a height only places the wires; over a ground it must clear it.
    const auto clear = [&](double z) { return !overGround || z >= minimumClearance; };
    AntennaWires w;
    switch (m.shape) {
    case AntennaShape::Dipole: {
        // Over a ground a negative height is a size out of range; one from 0 up to the clearance
        // is reported as too near the ground instead.
        if (!inside(m.height, overGround ? 0.0 : -maximumAntennaLength, maximumAntennaLength))
            return Failure::failure(AntennaProblem::SizeOutOfRange);
        if (!clear(m.height))
            return Failure::failure(AntennaProblem::BelowGround);
        const int n = wireSegments(m.length, highestMhz, radius, true, leastFedSegments);
        w.wires << AntennaWire { 1, n, 0, -m.length / 2, m.height, 0, m.length / 2, m.height, radius };
        w.feedTag = 1;
        // The count is odd, so this is the middle segment: 65 / 2 + 1 = 33, with 32 on either
        // side.
        w.feedSegment = n / 2 + 1;
        break;
    }
    case AntennaShape::InvertedV: {
        if (!inside(m.apex, overGround ? 0.0 : -maximumAntennaLength, maximumAntennaLength) || !inside(m.angle, 10, 180))
            return Failure::failure(AntennaProblem::SizeOutOfRange);
        // A one-segment feed wire at the apex, as long as the legs' segments, the legs from
        // its ends: the source sits on a segment of its own.
        const double half = m.angle / 2 * pi / 180;
        // A first count on half the whole length, only to size the feed wire. The legs are counted
        // again below, once the feed's length is taken off them.
        const int legSegments = wireSegments(m.length / 2, highestMhz, radius, false, leastFedSegments / 2);
        // A 10 m half in 20 segments gives a feed of 0.5 m. The cap of a tenth of the length takes
        // over when a thick wire leaves fewer than five segments to a leg.
        const double feed = std::min(m.length / 2 / legSegments, m.length / 10);
        if (feed < shortestSegmentRadii * radius)
            return Failure::failure(AntennaProblem::TooShortSegments);
        const double leg = (m.length - feed) / 2;
        const double dy = leg * std::sin(half), dz = leg * std::cos(half);
        // The legs' outer ends are the lowest points, so clearing the ground there clears the apex
        // too.
        if (!clear(m.apex - dz))
            return Failure::failure(AntennaProblem::BelowGround);
        const int n = wireSegments(leg, highestMhz, radius, false, leastFedSegments / 2);
        // The legs start at exactly the feed wire's end coordinates; the engine joins wires by
        // coinciding ends, so a gap here would leave the legs unconnected.
        w.wires << AntennaWire { 1, 1, 0, -feed / 2, m.apex, 0, feed / 2, m.apex, radius }
                << AntennaWire { 2, n, 0, -feed / 2, m.apex, 0, -feed / 2 - dy, m.apex - dz, radius }
                << AntennaWire { 3, n, 0, feed / 2, m.apex, 0, feed / 2 + dy, m.apex - dz, radius };
        w.feedTag = 1;
        w.feedSegment = 1;
        break;
    }
    case AntennaShape::Vertical: {
        // The radials' length counts only where there are radials; without them any value passes.
        if (!inside(m.base, overGround ? 0.0 : -maximumAntennaLength, maximumAntennaLength)
                || (m.radials > 0 && !inside(m.radialLength, minimumAntennaLength, maximumAntennaLength)))
            return Failure::failure(AntennaProblem::SizeOutOfRange);
        if (m.radials < 0 || m.radials > maximumRadials)
            return Failure::failure(AntennaProblem::RadialsOutOfRange);
        if (!clear(m.base))
            return Failure::failure(AntennaProblem::BelowGround);
        // No odd count is needed, as the source sits at the lower end and not in the middle.
        const int n = wireSegments(m.length, highestMhz, radius, false, leastFedSegments);
        w.wires << AntennaWire { 1, n, 0, 0, m.base, 0, 0, m.base + m.length, radius };
        for (int i = 0; i < m.radials; ++i) {
            // Spread evenly round the circle: two radials point to 0° and 180°. They are level
            // with the base, so the check of the base covers them.
            const double phi = 2 * pi * i / m.radials;
            w.wires << AntennaWire { 2 + i, wireSegments(m.radialLength, highestMhz, radius, false), 0, 0, m.base,
                m.radialLength * std::cos(phi), m.radialLength * std::sin(phi), m.base, radius };
        }
        w.feedTag = 1;
        // The radiator runs upward from the base, so its first segment is the lowest, next to the
        // radials.
        w.feedSegment = 1;
        break;
    }
    case AntennaShape::Deck:
    case AntennaShape::File:
        break;
    }
    return w;
}

// The file's frequencies must ascend, as the search is binary. Nothing is extrapolated: outside
// their range, or with lists of unequal length, there is no value.
std::optional<ComplexImpedance> fileImpedance(const AntennaModel &m, double mhz)
{
    const QList<double> &f = m.fileFrequencies;
    if (f.isEmpty() || f.size() != m.fileImpedances.size() || !(mhz >= f.first()) || !(mhz <= f.last()))
        return std::nullopt;
    const qsizetype above = std::lower_bound(f.begin(), f.end(), mhz) - f.begin();
    // Besides sparing the interpolation this catches the first frequency, so that `above - 1`
    // below is never negative.
    if (f.at(above) == mhz)
        return m.fileImpedances.at(above);
    // Resistance and reactance are interpolated apart, each in a straight line: from 50 + j0 at
    // 14.0 MHz to 60 + j20 at 14.2, 14.05 MHz gives t = 0.25 and 52.5 + j5.
    const double t = (mhz - f.at(above - 1)) / (f.at(above) - f.at(above - 1));
    const ComplexImpedance &a = m.fileImpedances.at(above - 1), &b = m.fileImpedances.at(above);
    return ComplexImpedance(a.real() + t * (b.real() - a.real()), a.imag() + t * (b.imag() - a.imag()));
}

bool antennaComputableAt(const AntennaModel &model, double mhz)
{
    if (model.shape == AntennaShape::File)
        return fileImpedance(model, mhz).has_value();
    if (model.shape == AntennaShape::Deck)
        return true;
    const auto wires = antennaWires(model, mhz);
    // Only too many segments make a shape not computable here. A model that antennaWires refuses
    // gives true as well, so a caller must still look at its problem.
    return !wires || wires->segments() <= maxAntennaSegments;
}
