// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf/constants.h"

#include <QList>
#include <QString>

#include <optional>

// RF exposure in the far field, from the average power at the antenna: the limits of three
// standards, the distance to a limit, the reactive near field's edge, the power density or
// field strength at a distance, and the FCC's exemption. None of it holds in the reactive
// near field: there a near-field model is needed.

enum class ExposureStandard { Fcc, Bemfv, Icnirp };
// FCC: controlled (occupational) and uncontrolled (general population); BEMFV: the general
// public of the 26. BImSchV; ICNIRP 1998: the general public and occupational.
enum class ExposureClass { Controlled, Uncontrolled, GeneralPublic, Occupational };
enum class LimitUnit { PowerDensity, FieldStrength }; // mW/cm², V/m

// The classes a standard sets limits for, the stricter one last.
QList<ExposureClass> exposureClasses(ExposureStandard standard);

struct ExposureLimit {
    double value = undefinedFigure; // NaN: the standard's table does not reach the frequency
    LimitUnit unit = LimitUnit::PowerDensity;
};

// The limit at `mhz`. 47 CFR §1.1310 Table 1 (S in mW/cm²); the 26. BImSchV Anhang 1b and
// ICNIRP 1998 reference levels (E in V/m). At a boundary of a table the stricter row holds.
ExposureLimit exposureLimit(ExposureStandard standard, ExposureClass cls, double mhz);

// The averaging time of a class, minutes: 30 for the US general population, 6 otherwise.
double averagingMinutes(ExposureStandard standard, ExposureClass cls);

// The largest share of `window` minutes spent transmitting, `on` minutes on and `off` off
// over and over, the window starting with a transmission. No off time: 1.
double transmitShare(double on, double off, double window);

enum class Mode { Ssb, SsbProcessed, Cw, Fm, Rtty, Digital, Carrier };
// The keys of the standards and modes in files and on the command line: "fcc", "bemfv",
// "icnirp"; "ssb", "ssb-processed", "cw", "fm", "rtty", "digital", "carrier".
QString exposureStandardKey(ExposureStandard standard);
std::optional<ExposureStandard> exposureStandardOfKey(const QString &key);
QString modeKey(Mode mode);
std::optional<Mode> modeOfKey(const QString &key);

// A mode's duty factor. FCC and ICNIRP: OET Bulletin 65 Supplement B (SSB 0.2, processed SSB
// 0.5, CW 0.4, FM, RTTY and data 1.0, a carrier 1.0). BEMFV: the Bundesnetzagentur's mode
// factor (CW and SSB 0.5, the others 1.0).
double modeDutyFactor(ExposureStandard standard, Mode mode);

// The edge of the reactive near field, λ/2π, in metres.
double reactiveNearFieldEdge(double mhz);

// The FCC's ground reflection factor (OET 65, equation 6): a field reflected at 1.6 times.
constexpr double groundReflectionFactor = 2.56;

// The distance in metres at which `eirp` W (the average power times the numeric gain toward
// the place) meets `limit`, in the far field. OET 65 equation 3 and 6 for a power density,
// R = √(F · EIRP / (4π S)); the Bundesnetzagentur's formula (5) for a field strength,
// d = √(30 Ω · EIRP) / E (no reflection factor there: `reflection` is 1).
double distanceToLimit(double eirp, const ExposureLimit &limit, double reflection);

// At `metres` from the antenna: the power density (mW/cm²) or field strength (V/m) in the
// unit of `unit`, the inverse of distanceToLimit().
double exposureAt(double eirp, LimitUnit unit, double metres, double reflection);

// The FCC's exemption from a routine evaluation (47 CFR §1.1307(b)(3)(i)(C)): the largest ERP
// in W at `metres` from the antenna; NaN outside 0.3 to 100,000 MHz.
double exemptionErp(double mhz, double metres);

// A fixed amateur station with an EIRP of this many watts or more is notified (BEMFV §9).
constexpr double bemfvNotificationEirp = 10;

// Gains: dBd to dBi (a half-wave dipole's 2.15 dBi), and EIRP to ERP.
constexpr double dipoleGainDbi = 2.15;
double erpOfEirp(double eirp);
