// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/exposure.h"

#include "rf/constants.h"

#include <algorithm>
#include <utility>
#include <cmath>

namespace {

// Computes exposure limits for radio transmitters, and the distances and powers that go with them.
// A limit is looked up by frequency in constant tables of rows, each a band with a formula, and is
// NaN outside every band. exposureLimit picks the table and returns the figure with its unit;
// distanceToLimit needs that unit to choose its formula, and exposureAt works the other way, from
// a distance to the exposure. Separate helpers give duty factors, averaging times and the text
// keys for standards and modes.
struct LimitRow {
    double low, high; // MHz, both ends included
    double (*value)(double f);
};

// The rows that hold `mhz`; at a boundary both, and the stricter counts.
template <size_t N> double fromTable(const LimitRow (&rows)[N], double mhz)
{
    // Stays NaN when no row holds the frequency, or when the frequency itself is NaN.
    double limit = undefinedFigure;
    for (const LimitRow &row : rows) {
        if (mhz >= row.low && mhz <= row.high) {
            const double v = row.value(mhz);
            // The NaN test is needed because std::min(NaN, v) would keep the NaN. At 1.34 MHz the
            // uncontrolled rows give 100 and 100.24, and 100 is returned.
            limit = std::isnan(limit) ? v : std::min(limit, v);
        }
    }
    return limit;
}

// 47 CFR §1.1310 Table 1, S in mW/cm².
const LimitRow fccControlled[] = {
    { 0.3, 3.0, [](double) { return 100.0; } },
    { 3.0, 30, [](double f) { return 900 / (f * f); } },
    { 30, 300, [](double) { return 1.0; } },
    { 300, 1500, [](double f) { return f / 300; } },
    { 1500, 100000, [](double) { return 5.0; } },
};
// The sloping rows meet their flat neighbours: 180/30² = 0.2 at 30 MHz, 300/1500 = 0.2 at 300 MHz
// and 1500/1500 = 1 at 1500 MHz.
const LimitRow fccUncontrolled[] = {
    { 0.3, 1.34, [](double) { return 100.0; } },
    { 1.34, 30, [](double f) { return 180 / (f * f); } },
    { 30, 300, [](double) { return 0.2; } },
    { 300, 1500, [](double f) { return f / 1500; } },
    { 1500, 100000, [](double) { return 1.0; } },
};
// The 26. BImSchV Anhang 1b, the ICNIRP 1998 reference levels for the general public: E in V/m.
const LimitRow generalPublic[] = {
    { 0.1, 1, [](double) { return 87.0; } },
    { 1, 10, [](double f) { return 87 / std::sqrt(f); } },
    { 10, 400, [](double) { return 28.0; } },
    { 400, 2000, [](double f) { return 1.375 * std::sqrt(f); } },
    { 2000, 300000, [](double) { return 61.0; } },
};
// ICNIRP 1998, occupational: E in V/m.
const LimitRow occupational[] = {
    { 1, 10, [](double f) { return 610 / f; } },
    { 10, 400, [](double) { return 61.0; } },
    { 400, 2000, [](double f) { return 3 * std::sqrt(f); } },
    { 2000, 300000, [](double) { return 137.0; } },
};

// 47 CFR §1.1307(b)(3)(i)(C): the ERP in W at R metres below which a station is exempt.
const LimitRow exemption[] = {
    { 0.3, 1.34, [](double) { return 1920.0; } },
    { 1.34, 30, [](double f) { return 3450 / (f * f); } },
    { 30, 300, [](double) { return 3.83; } },
    { 300, 1500, [](double f) { return 0.0128 * f; } },
    { 1500, 100000, [](double) { return 19.2; } },
};

// The free-space wave impedance over 4π, as the Bundesnetzagentur rounds it: E² = 30 · EIRP / d².
constexpr double thirtyOhm = 30;

} // namespace

QList<ExposureClass> exposureClasses(ExposureStandard standard)
{
    switch (standard) {
    case ExposureStandard::Fcc:
        return { ExposureClass::Controlled, ExposureClass::Uncontrolled };
    case ExposureStandard::Bemfv:
        return { ExposureClass::GeneralPublic };
    case ExposureStandard::Icnirp:
        // Leaves the switch for the return below it, which also answers a value that is none of
        // the enumerators.
        break;
    }
    return { ExposureClass::Occupational, ExposureClass::GeneralPublic };
}

// A class that the standard does not have gives NaN, still with the standard's unit. Bemfv and
// Icnirp share the general public table; the occupational one is used for Icnirp alone.
ExposureLimit exposureLimit(ExposureStandard standard, ExposureClass cls, double mhz)
{
    if (standard == ExposureStandard::Fcc) {
        if (cls == ExposureClass::Controlled)
            return { fromTable(fccControlled, mhz), LimitUnit::PowerDensity };
        if (cls == ExposureClass::Uncontrolled)
            return { fromTable(fccUncontrolled, mhz), LimitUnit::PowerDensity };
        return { undefinedFigure, LimitUnit::PowerDensity };
    }
    if (cls == ExposureClass::GeneralPublic)
        return { fromTable(generalPublic, mhz), LimitUnit::FieldStrength };
    if (standard == ExposureStandard::Icnirp && cls == ExposureClass::Occupational)
        return { fromTable(occupational, mhz), LimitUnit::FieldStrength };
    return { undefinedFigure, LimitUnit::FieldStrength };
}

double averagingMinutes(ExposureStandard standard, ExposureClass cls)
{
    return standard == ExposureStandard::Fcc && cls == ExposureClass::Uncontrolled ? 30 : 6;
}

// The highest share of a window spent transmitting, with the window starting as a transmission
// does. All three times are in the same unit and `window` must be above 0. With 3 on, 2 off and a
// window of 6, one full period gives 3 and the remaining 1 is all transmission: 4/6 = 0.67, more
// than the plain 3/5.
double transmitShare(double on, double off, double window)
{
    // Without a pause, or with NaN for it, transmission counts as continuous.
    if (!(off > 0))
        return 1;
    const double period = on + off;
    const double periods = std::floor(window / period);
    const double rest = window - periods * period;
    // What is left after the full periods counts only up to `on`; the rest of it falls into the
    // pause.
    return std::min(1.0, (periods * on + std::min(rest, on)) / window);
}

namespace {

// Both directions of the conversion read this table, so a changed key is no longer recognised in
// its old spelling.
const std::pair<ExposureStandard, const char *> standardKeys[] = {
    { ExposureStandard::Fcc, "fcc" }, { ExposureStandard::Bemfv, "bemfv" }, { ExposureStandard::Icnirp, "icnirp" }
};
const std::pair<Mode, const char *> modeKeys[] = { { Mode::Ssb, "ssb" }, { Mode::SsbProcessed, "ssb-processed" },
                                                   { Mode::Cw, "cw" },   { Mode::Fm, "fm" },
                                                   { Mode::Rtty, "rtty" }, { Mode::Digital, "digital" },
                                                   { Mode::Carrier, "carrier" } };

// Linear search by value; a value missing from the table gives a null string.
template<class T, size_t N>
QString keyOf(const std::pair<T, const char *> (&keys)[N], T value)
{
    for (const auto &[v, key] : keys) {
        if (v == value)
            return QLatin1String(key);
    }
    return QString();
}

// The comparison is exact, upper and lower case included; an unknown key gives no value rather
// than a default.
template<class T, size_t N>
std::optional<T> valueOf(const std::pair<T, const char *> (&keys)[N], const QString &key)
{
    for (const auto &[v, k] : keys) {
        if (key == QLatin1String(k))
            return v;
    }
    return std::nullopt;
}

} // namespace

QString exposureStandardKey(ExposureStandard standard)
{
    return keyOf(standardKeys, standard);
}

std::optional<ExposureStandard> exposureStandardOfKey(const QString &key)
{
    return valueOf(standardKeys, key);
}

QString modeKey(Mode mode)
{
    return keyOf(modeKeys, mode);
}

std::optional<Mode> modeOfKey(const QString &key)
{
    return valueOf(modeKeys, key);
}

// Bemfv takes 0.5 for plain SSB and for CW, where the other standards take 0.2 and 0.4. Modes that
// fall through to the end count as full power throughout.
double modeDutyFactor(ExposureStandard standard, Mode mode)
{
    switch (mode) {
    case Mode::Ssb:
        return standard == ExposureStandard::Bemfv ? 0.5 : 0.2;
    case Mode::SsbProcessed:
        return 0.5;
    case Mode::Cw:
        return standard == ExposureStandard::Bemfv ? 0.5 : 0.4;
    case Mode::Fm:
    case Mode::Rtty:
    case Mode::Digital:
    case Mode::Carrier:
        break;
    }
    return 1;
}

// The wavelength over 2π, in metres: at 14 MHz 21.4 m / 6.28 = 3.4 m. The frequency must be above
// 0.
double reactiveNearFieldEdge(double mhz)
{
    return speedOfLight / (mhz * 1e6) / (2 * pi);
}

// `reflection` multiplies the power, not the field, so a factor of 4 doubles the distance. An
// undefined limit gives an undefined distance.
double distanceToLimit(double eirp, const ExposureLimit &limit, double reflection)
{
    if (limit.unit == LimitUnit::PowerDensity) // mW/cm² = 10 W/m²
        return std::sqrt(reflection * eirp / (4 * pi * limit.value * 10));
    // E = sqrt(30 * reflection * EIRP) / d, solved for d: 100 W against 28 V/m without reflection
    // gives 54.8 / 28 = 1.96 m.
    return std::sqrt(thirtyOhm * reflection * eirp) / limit.value;
}

// The inverse of distanceToLimit: at the distance found there it gives the limit back, in the same
// unit. `metres` must be above 0.
double exposureAt(double eirp, LimitUnit unit, double metres, double reflection)
{
    if (unit == LimitUnit::PowerDensity)
        return reflection * eirp / (4 * pi * metres * metres) / 10;
    return std::sqrt(thirtyOhm * reflection * eirp) / metres;
}

// The table holds the figure for 1 m, and it grows with the square of the distance: at 14 MHz
// 3450/196 = 17.6 W, so 1760 W at 10 m. NaN outside the table's bands.
double exemptionErp(double mhz, double metres)
{
    return fromTable(exemption, mhz) * metres * metres;
}

// ERP is the smaller figure, as it is measured against a dipole instead of an isotropic radiator:
// 164 W EIRP are 100 W ERP.
double erpOfEirp(double eirp)
{
    return eirp / 1.64; // OET Bulletin 65: EIRP = 1.64 · ERP
}
