// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exposureanalysis.h"
#include "reports/report.h"

// The exposure evaluation for programs (the command line's JSON and CSV) and the words of
// its standards and classes.

// "controlled", "uncontrolled", "general-public", "occupational" (the standards' keys:
// exposureStandardKey()).
QString exposureClassKey(ExposureClass cls);
// A mode and a class for people, in the language in force ("SSB", "unkontrolliert").
QString modeName(Mode mode);
QString exposureClassName(ExposureClass cls);
// A standard for people: "FCC (USA, 47 CFR §1.1310)", "BEMFV (26. BImSchV)", "ICNIRP 1998".
QString exposureStandardName(ExposureStandard standard);
// A class's distance to its limit as the exposure table shows it, in metres or feet: the
// distance (with the share of the limit at `distance` where one is asked for), "Nahfeld"
// where the far field does not hold there, empty where there is no limit.
QString distanceCellText(const ExposureAssessment &a, bool feet, double distance);
// A limit for people: "0.2 mW/cm²", "28 V/m" (four digits); empty where there is none.
QString limitText(const ExposureLimit &limit);
// The site's distance of one class for people, in metres or feet: "unkontrolliert: 12.34 m",
// or that a band lies in its near field.
QString siteDistanceText(const ExposureTable::Site &site, bool feet);
// "mW/cm2" or "V/m".
QString limitUnitKey(LimitUnit unit);

// One frequency: frequency_mhz, power_w, total_loss_db, power_antenna_w, duty_factor (the
// first assessment's), gain_dbi, eirp_peak_w.
ReportRow exposureReport(const ExposureResult &r);
// One standard and class of `r`, with the figures at the distance where one was asked for;
// BEMFV's with whether the station must be notified.
ReportRow assessmentReport(const ExposureResult &r, const ExposureAssessment &a, bool withDistance, double distance);
// The whole object of one frequency, its assessments in an array.
QJsonObject exposureObject(const ExposureResult &r, bool withDistance, double distance);
