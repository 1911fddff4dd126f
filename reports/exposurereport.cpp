// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/exposurereport.h"

#include "reports/figuretext.h"
#include "rf/constants.h"

#include <QCoreApplication>

#include <cmath>

// Turns exposure results into two forms: untranslated keys with number fields for programs, and
// translated words for people. exposureObject() builds the program form from the row of
// exposureReport() and one row of assessmentReport() for each assessment. The name and text
// functions look their German source text up through QCoreApplication::translate() in the context
// "ExposureWindow", so the translator installed at the time of the call decides the language.
// Nothing is stored between calls, and a NaN limit or distance is the sign that there is no figure
// to show.
QString exposureClassKey(ExposureClass cls)
{
    // Occupational leaves the switch and shares the final return, so a value outside the
    // enumeration also yields a string. Without a default label the compiler can warn when a new
    // enumerator is not handled here.
    switch (cls) {
    case ExposureClass::Controlled:
        return QStringLiteral("controlled");
    case ExposureClass::Uncontrolled:
        return QStringLiteral("uncontrolled");
    case ExposureClass::GeneralPublic:
        return QStringLiteral("general-public");
    case ExposureClass::Occupational:
        break;
    }
    return QStringLiteral("occupational");
}

QString limitUnitKey(LimitUnit unit)
{
    // The key is plain ASCII, while limitText() spells the same unit "mW/cm²". The two literals
    // are independent of each other.
    return unit == LimitUnit::PowerDensity ? QStringLiteral("mW/cm2") : QStringLiteral("V/m");
}

ReportRow exposureReport(const ExposureResult &r)
{
    // The duty factor is read from the first assessment. QList::first() must not be called on an
    // empty list, so a result without assessments reports undefinedFigure instead.
    return { { QStringLiteral("frequency_mhz"), reportNumber(r.frequency) }, { QStringLiteral("power_w"), reportNumber(r.power) },
        { QStringLiteral("total_loss_db"), reportNumber(r.totalLoss) },
        { QStringLiteral("power_antenna_w"), reportNumber(r.powerAntenna) },
        { QStringLiteral("duty_factor"),
            reportNumber(r.assessments.isEmpty() ? undefinedFigure : r.assessments.first().dutyFactor) },
        { QStringLiteral("gain_dbi"), reportNumber(r.gainDbi) }, { QStringLiteral("eirp_peak_w"), reportNumber(r.eirpPeak) } };
}

ReportRow assessmentReport(const ExposureResult &r, const ExposureAssessment &a, bool withDistance, double distance)
{
    // Distances are held in metres and the feet are derived by division: 3.048 m / 0.3048 gives 10
    // ft.
    ReportRow row { { QStringLiteral("standard"), exposureStandardKey(a.standard) },
        { QStringLiteral("class"), exposureClassKey(a.cls) },
        { QStringLiteral("averaging_min"), reportNumber(a.averagingMinutes) },
        { QStringLiteral("time_factor"), reportNumber(a.timeFactor) },
        { QStringLiteral("duty_factor"), reportNumber(a.dutyFactor) },
        { QStringLiteral("average_power_w"), reportNumber(a.averagePower) }, { QStringLiteral("eirp_w"), reportNumber(a.eirp) },
        { QStringLiteral("erp_w"), reportNumber(a.erp) }, { QStringLiteral("limit"), reportNumber(a.limit.value) },
        { QStringLiteral("limit_unit"), limitUnitKey(a.limit.unit) },
        { QStringLiteral("ground_reflection_factor"), reportNumber(a.reflection) },
        { QStringLiteral("safe_distance_m"), reportNumber(a.safeDistance()) },
        { QStringLiteral("safe_distance_ft"), reportNumber(a.safeDistance() / metresPerFoot) },
        { QStringLiteral("near_field_m"), reportNumber(a.nearFieldEdge) },
        { QStringLiteral("far_field_valid"), a.farFieldValid } };
    // The flag belongs to the whole result, not to the assessment, which is why `r` is passed in.
    // Only BEMFV rows carry it, so rows of different standards differ in their fields.
    if (a.standard == ExposureStandard::Bemfv)
        row << ReportField { QStringLiteral("notification_required"), r.notificationRequired };
    // Without withDistance these fields are left out altogether and `distance` is not read.
    if (withDistance) {
        row << ReportField { QStringLiteral("distance_m"), reportNumber(distance) }
            << ReportField { QStringLiteral("value_at_distance"), reportNumber(a.valueAtDistance) }
            << ReportField { QStringLiteral("share_of_limit"), reportNumber(a.shareOfLimit) }
            << ReportField { QStringLiteral("within_limit"), a.withinLimit };
        // exemptionErp is optional and must be tested before it is dereferenced. An exemption
        // without a verdict is reported as not exempt.
        if (a.exemptionErp)
            row << ReportField { QStringLiteral("exemption_erp_w"), reportNumber(*a.exemptionErp) }
                << ReportField { QStringLiteral("exempt"), a.exempt.value_or(false) };
    }
    return row;
}

QJsonObject exposureObject(const ExposureResult &r, bool withDistance, double distance)
{
    QJsonObject object = reportObject(exposureReport(r));
    QJsonArray assessments;
    for (const ExposureAssessment &a : r.assessments)
        assessments.append(reportObject(assessmentReport(r, a, withDistance, distance)));
    // The array is inserted even when there are no assessments, so a reader finds the key in
    // either case.
    object.insert(QStringLiteral("assessments"), assessments);
    return object;
}

QString modeName(Mode mode)
{
    // Carrier takes the return after the switch. The German literals are also the lookup keys of
    // the translations: a changed literal no longer finds its old translation and appears as
    // written.
    switch (mode) {
    case Mode::Ssb:
        return QCoreApplication::translate("ExposureWindow", "SSB");
    case Mode::SsbProcessed:
        return QCoreApplication::translate("ExposureWindow", "SSB mit Kompressor");
    case Mode::Cw:
        return QCoreApplication::translate("ExposureWindow", "CW");
    case Mode::Fm:
        return QCoreApplication::translate("ExposureWindow", "FM");
    case Mode::Rtty:
        return QCoreApplication::translate("ExposureWindow", "RTTY");
    case Mode::Digital:
        return QCoreApplication::translate("ExposureWindow", "Digital");
    case Mode::Carrier:
        break;
    }
    return QCoreApplication::translate("ExposureWindow", "Träger");
}

QString exposureClassName(ExposureClass cls)
{
    switch (cls) {
    case ExposureClass::Controlled:
        return QCoreApplication::translate("ExposureWindow", "kontrolliert");
    case ExposureClass::Uncontrolled:
        return QCoreApplication::translate("ExposureWindow", "unkontrolliert");
    case ExposureClass::GeneralPublic:
        return QCoreApplication::translate("ExposureWindow", "Allgemeinbevölkerung");
    case ExposureClass::Occupational:
        break;
    }
    return QCoreApplication::translate("ExposureWindow", "beruflich");
}

QString limitText(const ExposureLimit &limit)
{
    // A NaN would otherwise be printed as "nan" with a unit behind it.
    if (std::isnan(limit.value))
        return QString();
    // The 4 counts significant digits, not decimals: 0.2 stays "0.2", while 12340 would read
    // "1.234e+04".
    return QString::number(limit.value, 'g', 4) + QLatin1Char(' ')
        + (limit.unit == LimitUnit::PowerDensity ? QStringLiteral("mW/cm²") : QStringLiteral("V/m"));
}

QString siteDistanceText(const ExposureTable::Site &site, bool feet)
{
    // Both texts go into one arg() call, which fills the markers in a single pass. A NaN distance
    // is explained in words before fixed() could turn it into its placeholder; 3.048 m in feet
    // reads "10.00 ft".
    return QCoreApplication::translate("ExposureWindow", "%1: %2")
        .arg(exposureClassName(site.cls),
            std::isnan(site.distance)
                ? QCoreApplication::translate("ExposureWindow", "keine Fernfeld-Angabe (ein Band im Nahfeld)")
                : fixed(feet ? site.distance / metresPerFoot : site.distance, 2)
                    + (feet ? QStringLiteral(" ft") : QStringLiteral(" m")));
}

QString exposureStandardName(ExposureStandard standard)
{
    switch (standard) {
    case ExposureStandard::Bemfv:
        return QCoreApplication::translate("ExposureWindow", "BEMFV (26. BImSchV)");
    case ExposureStandard::Icnirp:
        return QCoreApplication::translate("ExposureWindow", "ICNIRP 1998");
    case ExposureStandard::Fcc:
        break;
    }
    return QCoreApplication::translate("ExposureWindow", "FCC (USA, 47 CFR §1.1310)");
}

QString distanceCellText(const ExposureAssessment &a, bool feet, double distance)
{
    // Where the far field does not hold, farFieldDistance is not read; the limit alone decides
    // between an empty cell and "Nahfeld".
    if (!a.farFieldValid)
        return std::isnan(a.limit.value) ? QString() : QCoreApplication::translate("ExposureWindow", "Nahfeld");
    QString text = fixed(feet ? a.farFieldDistance / metresPerFoot : a.farFieldDistance, 2);
    // A distance that is not finite means that none was asked for, so the share is left out. The
    // share is a fraction: 0.25 is shown as " (25 %)".
    if (std::isfinite(distance))
        text += QStringLiteral(" (%1 %)").arg(fixed(100 * a.shareOfLimit, 0));
    return text;
}
