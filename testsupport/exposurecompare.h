// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "station/stationfile.h"

#include <QString>

#include <cmath>

// Where two exposure settings differ, in words; empty where they are the same (NaN equal to
// NaN: a setting not given on both sides).
inline QString exposureDifference(const ExposureSettings &a, const ExposureSettings &b)
{
    const auto same = [](double x, double y) { return std::isnan(x) ? std::isnan(y) : x == y; };
    if (a.standards != b.standards)
        return QStringLiteral("standard");
    if (a.groundReflection != b.groundReflection)
        return QStringLiteral("ground reflection");
    if (!same(a.onMinutes, b.onMinutes) || !same(a.offMinutes, b.offMinutes))
        return QStringLiteral("minutes");
    if (!same(a.distance, b.distance))
        return QStringLiteral("distance");
    if (!same(a.duty, b.duty))
        return QStringLiteral("duty factor");
    return QString();
}

// The same for a band.
inline QString bandDifference(const ExposureBand &a, const ExposureBand &b)
{
    if (a.frequency != b.frequency)
        return QStringLiteral("frequency");
    if (a.used != b.used || a.gainDbi != b.gainDbi || a.mode != b.mode || a.swr != b.swr)
        return QStringLiteral("band at %1 MHz").arg(a.frequency);
    return QString();
}
