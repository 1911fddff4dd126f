// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"

#include "physics/lineimpedance.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

CableFigures cableFigures(const Cable &cable, const FeedlineInput &in)
{
    CableFigures f;
    f.line = feedline(&cable, in);
    f.span = cable.span();
    f.outsideSpan = f.span.excludes(in.frequency);
    f.modelLimit = cable.validFrom;
    f.belowModelLimit = in.frequency < cable.validFrom;
    f.per100m = f.line.valid ? cable.attenuation(in.frequency, 100.0) : undefinedFigure;
    f.lostPercent = -std::expm1(-f.line.totalLoss / 10.0 * std::log(10.0)) * 100.0;

    f.impedance = cable.emptyFile ? undefinedFigure : cable.nominalImpedance();
    f.velocityFactor = cable.velocityFactor;
    const ElectricalLength e = electricalLength(in.frequency, in.length, f.velocityFactor);
    f.wavelength = e.wavelength;
    f.electricalLength = e.degrees;
    f.rating = powerRating(cable, in.frequency);
    f.deratedRating = f.rating / f.line.swrAntenna;
    f.overRating = in.power > f.deratedRating; // false where either is unknown
    // A reading the line cannot give gives no figures, this one neither.
    if (f.line.valid && !f.line.impossible) {
        // A safety figure: the power behind the connectors with the highest SWR on the cable,
        // the antenna's. The connectors' loss lowers only what the transmitter sees, and on a
        // lossy line the voltage never exceeds what a lossless one with that power and SWR has.
        const double intoLine = in.power / std::pow(10.0, in.extraLoss / 10);
        f.peakVoltageEstimate = peakVoltageEstimate(intoLine, f.impedance, f.line.swrAntenna);
        if (std::isfinite(f.peakVoltageEstimate))
            f.voltageCheck = checkVoltage(cable, f.peakVoltageEstimate / peakOfRms);
    }
    return f;
}

double powerRating(const Cable &cable, double frequency)
{
    const auto byFrequency = [](const PowerRatingPoint &a, const PowerRatingPoint &b) { return a.frequency < b.frequency; };
    QList<PowerRatingPoint> points = cable.powerRating; // read from a file: in order already
    if (!std::is_sorted(points.cbegin(), points.cend(), byFrequency))
        std::stable_sort(points.begin(), points.end(), byFrequency);
    // Where the model gives no loss there is no line to rate.
    const double here = cable.attenuation(frequency, 1.0);
    if (points.isEmpty() || !(frequency > 0) || !(here > 0) || !std::isfinite(here))
        return undefinedFigure;
    const PowerRatingPoint &first = points.first();
    const PowerRatingPoint &last = points.last();
    const auto sameHeat = [&](const PowerRatingPoint &end) {
        const double atEnd = cable.attenuation(end.frequency, 1.0);
        return atEnd > 0 ? end.watts * atEnd / here : undefinedFigure;
    };
    if (frequency < first.frequency)
        return sameHeat(first);
    if (frequency > last.frequency)
        return sameHeat(last);
    for (int i = 1; i < points.size(); ++i) {
        const PowerRatingPoint &a = points.at(i - 1);
        const PowerRatingPoint &b = points.at(i);
        if (frequency > b.frequency)
            continue;
        if (frequency == b.frequency)
            return b.watts;
        if (frequency == a.frequency || a.frequency == b.frequency)
            return a.watts;
        const double t = std::log10(frequency / a.frequency) / std::log10(b.frequency / a.frequency);
        return std::pow(10.0, std::log10(a.watts) + t * (std::log10(b.watts) - std::log10(a.watts)));
    }
    return first.watts; // a single point, asked at its own frequency
}

QString overRatingNote(const Cable &cable, const FeedlineInput &in, const CableFigures &f)
{
    const QString source = validAmbient(cable.ambient)
            ? QCoreApplication::translate("CableFigures", "Datenblatt, %1 °C").arg(QString::number(cable.ambient))
            : QCoreApplication::translate("CableFigures", "Datenblatt");
    return QCoreApplication::translate("CableFigures", "Über der Belastbarkeit des Kabels: %1 W bei %2 MHz und SWR %3 (%4)")
            .arg(QString::number(f.deratedRating, 'f', 0),
                 QString::number(in.frequency, 'g', QLocale::FloatingPointShortest),
                 QString::number(f.line.swrAntenna, 'f', 2), source);
}

int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending)
{
    if (aHasFigures != bHasFigures)
        return aHasFigures ? -1 : 1;
    if (std::isnan(a) != std::isnan(b))
        return std::isnan(a) ? 1 : -1;
    if (std::isnan(a) || a == b)
        return 0;
    return (a < b) == ascending ? -1 : 1;
}
