// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/exposureanalysis.h"

#include "physics/feedlineanalysis.h"
#include "rf/power.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns decibels into a power ratio: 10 dB gives 10, and the 2.15 dBi of a dipole gives about
// 1.64.
double numericGain(double db)
{
    return std::pow(10.0, db / 10);
}

// Both single-band analyses end here. The copy `r` must already carry the frequency and the power
// at the antenna. One assessment is appended per standard and class, in the order of the settings
// and of exposureClasses().
ExposureResult evaluate(ExposureResult r, const ExposureSettings &s)
{
    r.gainDbi = s.gainDbi;
    // Peak power without duty or time factor, unlike the EIRP of each assessment below; the
    // notification test rests on this one.
    r.eirpPeak = r.powerAntenna * numericGain(s.gainDbi - s.patternDb);
    r.notificationRequired = r.eirpPeak >= bemfvNotificationEirp;
    for (const ExposureStandard standard : s.standards) {
        for (const ExposureClass cls : exposureClasses(standard)) {
            ExposureAssessment a;
            a.standard = standard;
            a.cls = cls;
            a.averagingMinutes = averagingMinutes(standard, cls);
            // The share depends on the class's window: 10 minutes on and 10 off fill a 6-minute
            // window (1), but give 20 of 30 minutes (0.67) in a 30-minute one.
            a.timeFactor = std::isnan(s.onMinutes) ? 1 : transmitShare(s.onMinutes, s.offMinutes, a.averagingMinutes);
            a.dutyFactor = std::isnan(s.duty) ? modeDutyFactor(standard, s.mode) : s.duty;
            a.averagePower = r.powerAntenna * a.dutyFactor * a.timeFactor;
            a.eirp = a.averagePower * numericGain(s.gainDbi - s.patternDb);
            a.erp = erpOfEirp(a.eirp);
            a.limit = exposureLimit(standard, cls, r.frequency);
            // A factor of 2.56 on the power density lengthens the distance to the limit by its
            // root, 1.6.
            a.reflection = standard == ExposureStandard::Fcc && s.groundReflection ? groundReflectionFactor : 1;
            a.nearFieldEdge = reactiveNearFieldEdge(r.frequency);
            // With no limit at this frequency the distance stays NaN and farFieldValid false,
            // which siteDistance() passes on as NaN.
            if (!std::isnan(a.limit.value)) {
                a.farFieldDistance = distanceToLimit(a.eirp, a.limit, a.reflection);
                a.farFieldValid = a.farFieldDistance >= a.nearFieldEdge;
            }
            if (std::isfinite(s.distance) && !std::isnan(a.limit.value)) {
                a.valueAtDistance = exposureAt(a.eirp, a.limit.unit, s.distance, a.reflection);
                const double ratio = a.valueAtDistance / a.limit.value;
                // Power goes with the square of the field, so half the field limit counts as a
                // share of 0.25. Both kinds of limit are met at 1.
                a.shareOfLimit = a.limit.unit == LimitUnit::FieldStrength ? ratio * ratio : ratio;
                // Only outside the reactive near field does the far-field value say anything.
                a.withinLimit = a.shareOfLimit <= 1 && s.distance >= a.nearFieldEdge;
            }
            if (std::isfinite(s.distance) && standard == ExposureStandard::Fcc && cls == ExposureClass::Uncontrolled) {
                a.exemptionErp = exemptionErp(r.frequency, s.distance);
                // A NaN exemption ERP makes the comparison false, so `exempt` is then false. It
                // stays empty only where the question was not asked.
                a.exempt = s.distance >= a.nearFieldEdge && a.erp <= *a.exemptionErp;
            }
            r.assessments << a;
        }
    }
    return r;
}

} // namespace

// On a line problem the result holds just the frequency, the power and the problem, with no
// assessments.
ExposureResult analyseExposure(const LineInput &line, const ExposureSettings &settings)
{
    const FeedLineAnalysis figures = analyseFeedLine(line);
    ExposureResult r;
    r.frequency = line.frequency;
    r.power = line.power;
    r.problem = figures.problem();
    if (r.problem != LineProblem::None)
        return r;
    // The safe side where the line's phase spreads the figures: the most power there.
    const FeedLineFigures &l = figures.line;
    // A ranged line has NaN in its single figures, so the range must be read. The highest power
    // goes with the lowest loss, which keeps the two figures consistent.
    r.powerAntenna = l.ranged ? l.powerAntenna.high : figures.figures.line.powerAntenna;
    r.totalLoss = l.ranged ? l.totalLoss.low : figures.figures.line.totalLoss;
    return evaluate(r, settings);
}

ExposureResult analyseExposureWithoutLine(double frequency, double power, double lossDb, const ExposureSettings &settings)
{
    ExposureResult r;
    r.problem = LineProblem::None;
    r.frequency = frequency;
    r.power = power;
    r.totalLoss = lossDb;
    r.powerAntenna = powerBehindLoss(power, lossDb);
    return evaluate(r, settings);
}

double siteDistance(const QList<ExposureResult> &bands, ExposureStandard standard, ExposureClass cls)
{
    double largest = 0;
    for (const ExposureResult &band : bands) {
        for (const ExposureAssessment &a : band.assessments) {
            if (a.standard != standard || a.cls != cls)
                continue;
            // Returns at once because std::max(largest, NaN) would keep `largest` and hide the
            // band without a valid distance.
            if (!a.farFieldValid)
                return undefinedFigure;
            largest = std::max(largest, a.farFieldDistance);
        }
    }
    return largest;
}

ExposureTable analyseExposureTable(const LineInput &line, const QList<ExposureBand> &bands, const ExposureSettings &settings)
{
    // A loss of NaN for each band sends every used band through the line and its own SWR.
    return analyseExposureTable(line, bands, settings, [](double) { return undefinedFigure; });
}

ExposureTable analyseExposureTable(const LineInput &line, const QList<ExposureBand> &bands, const ExposureSettings &settings,
                                   const std::function<double(double frequency)> &lossAt)
{
    ExposureTable table;
    QList<ExposureResult> used;
    for (const ExposureBand &band : bands) {
        // An unused band keeps its place, so results match `bands` by index, but it stays out of
        // `used` and the site distances.
        if (!band.used) {
            ExposureResult none;
            none.frequency = band.frequency;
            table.bands << none;
            continue;
        }
        // Fresh copies per band keep one band's SWR, gain and mode from reaching the next.
        LineInput in = line;
        in.frequency = band.frequency;
        in.swr = band.swr;
        ExposureSettings s = settings;
        s.gainDbi = band.gainDbi;
        s.mode = band.mode;
        // A known loss replaces the whole line calculation, the band's SWR included; only the
        // transmitter power is still taken from `line`.
        const double known = lossAt(band.frequency);
        table.bands << (std::isnan(known) ? analyseExposure(in, s) : analyseExposureWithoutLine(band.frequency, line.power, known, s));
        used << table.bands.last();
    }
    // siteDistance() gives 0 for an empty list, so a table with no used band is set to NaN here
    // instead.
    for (const ExposureStandard standard : settings.standards) {
        for (const ExposureClass cls : exposureClasses(standard))
            table.site << ExposureTable::Site { standard, cls,
                used.isEmpty() ? undefinedFigure : siteDistance(used, standard, cls) };
    }
    return table;
}
