// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exposure.h"
#include "physics/lineinput.h"
#include "physics/lineproblem.h"

#include <functional>
#include <optional>

// The exposure evaluation of a station's line at one frequency: the power that reaches the
// antenna (every piece, the SWR, the connectors), then for each standard and class the
// average power, EIRP, the limit, the distance to it and whether the far field holds there.

struct ExposureSettings {
    QList<ExposureStandard> standards { ExposureStandard::Fcc };
    double gainDbi = dipoleGainDbi;
    double patternDb = 0; // the pattern's attenuation toward the place, dB (0 or more)
    Mode mode = Mode::Carrier; // the safe side where nothing is said
    double duty = undefinedFigure; // a typed duty factor (0 to 1) in place of the mode's
    double onMinutes = undefinedFigure; // minutes on and off; NaN: always on
    double offMinutes = undefinedFigure;
    bool groundReflection = true; // the FCC's 2.56
    double distance = undefinedFigure; // m, where the exposure there is wanted
};

struct ExposureAssessment {
    ExposureStandard standard = ExposureStandard::Fcc;
    ExposureClass cls = ExposureClass::Uncontrolled;
    double averagingMinutes = 6;
    double timeFactor = 1; // the share of the averaging time spent transmitting
    double dutyFactor = 1;
    double averagePower = undefinedFigure; // W at the antenna
    double eirp = undefinedFigure; // W, from the average power, toward the place
    double erp = undefinedFigure;
    ExposureLimit limit;
    double reflection = 1; // the ground reflection factor applied
    double nearFieldEdge = undefinedFigure; // m, λ/2π
    double farFieldDistance = undefinedFigure; // m, as the far-field formula gives it
    bool farFieldValid = false; // that distance lies outside the reactive near field
    // The distance to the limit: NaN where the far field does not hold there.
    double safeDistance() const { return farFieldValid ? farFieldDistance : undefinedFigure; }
    // At the distance asked for.
    double valueAtDistance = undefinedFigure; // mW/cm² or V/m
    double shareOfLimit = undefinedFigure; // of the limit, 1 = at it (by power for S, field for E)
    bool withinLimit = false;
    std::optional<double> exemptionErp; // FCC uncontrolled, at the distance
    std::optional<bool> exempt;
};

struct ExposureResult {
    LineProblem problem = LineProblem::NoCable; // None: figures
    double frequency = 0; // MHz
    double power = 0; // W from the transmitter (peak envelope)
    double totalLoss = undefinedFigure; // dB, transmitter to antenna
    double powerAntenna = undefinedFigure; // W PEP at the antenna (the higher end of a range)
    double gainDbi = dipoleGainDbi;
    double eirpPeak = undefinedFigure; // W, PEP at the antenna times the gain
    bool notificationRequired = false; // BEMFV §9, from the peak EIRP
    QList<ExposureAssessment> assessments;
    bool valid() const { return problem == LineProblem::None; }
};

// The station's line `line` (its power the transmitter's) evaluated under `settings`.
ExposureResult analyseExposure(const LineInput &line, const ExposureSettings &settings);
// With no line: `power` W reach the antenna through `lossDb` dB in all.
ExposureResult analyseExposureWithoutLine(double frequency, double power, double lossDb, const ExposureSettings &settings);

// The site's distance: the largest distance to a limit over its bands for one standard and
// class; NaN where any band has no valid far-field figure.
double siteDistance(const QList<ExposureResult> &bands, ExposureStandard standard, ExposureClass cls);

// One band of a station's exposure table: whether the station uses it, and its antenna's
// gain, its mode and the SWR there.
struct ExposureBand {
    double frequency = 0; // MHz
    bool used = true;
    double gainDbi = dipoleGainDbi;
    Mode mode = Mode::Carrier;
    double swr = 1;
};

// The table a station keeps: each band evaluated with its own gain, mode and SWR through the
// station's line (its SWR's end, power and pieces from `line`), the rest of `settings` for
// all; the site's distance per class over the bands used.
struct ExposureTable {
    QList<ExposureResult> bands; // in the order given; a band not used has no figures
    struct Site {
        ExposureStandard standard;
        ExposureClass cls;
        double distance; // NaN: a band used lies in its near field
    };
    QList<Site> site;
};
ExposureTable analyseExposureTable(const LineInput &line, const QList<ExposureBand> &bands, const ExposureSettings &settings);
// The same where the whole loss to the antenna of some bands is known otherwise (the antenna
// as the load: lossAt gives it, NaN for a band it does not know, which takes its SWR).
ExposureTable analyseExposureTable(const LineInput &line, const QList<ExposureBand> &bands, const ExposureSettings &settings,
                                   const std::function<double(double frequency)> &lossAt);
