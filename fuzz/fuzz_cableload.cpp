// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a cable file. Reading must never crash, and the model,
// the line and the fit must cope with whatever numbers the file gives: the line stays
// passive, or names why it has no figures. Once defused, no value of
// the file may come back from the settings reader as a decoded binary record, and the
// record must hold exactly what QVariant makes of each stored value.

#include "cabletypes/cable.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "testsupport/lineinvariants.h"
#include "cabletypes/storedvariants.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// What the reader makes of INI text without decoding a stream record.
bool isText(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString:
    case QMetaType::QStringList:
    case QMetaType::QByteArray:
    case QMetaType::QRect:
    case QMetaType::QSize:
    case QMetaType::QPoint:
        return true;
    case QMetaType::QVariantList:
        for (const QVariant &item : v.toList()) {
            if (item.typeId() == QMetaType::QVariantList || !isText(item))
                return false;
        }
        return true;
    default:
        return false;
    }
}

bool same(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameNumbers(const Cable &cable, const Cable &defaults, const QSettings &s)
{
    const auto number = [&](const char *key, double fallback) {
        return s.value(QLatin1String(key), fallback).toDouble();
    };
    bool ok = same(cable.k1, number("k1", defaults.k1)) && same(cable.k2, number("k2", defaults.k2))
            && same(cable.k3, number("k3", defaults.k3)) && same(cable.error, number("error", 0.0));
    for (int i = 0; i < 10; ++i) {
        ok = ok && same(cable.f[i], s.value(QStringLiteral("f%1").arg(i), defaults.f[i]).toDouble())
                && same(cable.d[i], s.value(QStringLiteral("d%1").arg(i), defaults.d[i]).toDouble());
    }
    return ok;
}

// The electrical data as the record holds them: each value absent (NaN) or in its range, at
// most 64 ratings, all valid.
bool electricalInRange(const Cable &c)
{
    const auto inRange = [](double v, bool (*valid)(double)) { return std::isnan(v) || valid(v); };
    bool ok = inRange(c.impedance, validImpedance) && inRange(c.velocityFactor, validVelocityFactor)
            && inRange(c.capacitance, validCapacitance) && inRange(c.ambient, validAmbient)
            && inRange(c.voltageRating, validVoltageRating)
            && c.powerRating.size() <= Cable::maxPowerRatingPoints;
    for (const PowerRatingPoint &p : c.powerRating)
        ok = ok && validRatingPoint(p.frequency, p.watts);
    return ok;
}

bool sameElectrical(const Cable &a, const Cable &b)
{
    bool ok = same(a.impedance, b.impedance) && same(a.velocityFactor, b.velocityFactor)
            && same(a.capacitance, b.capacitance) && same(a.ambient, b.ambient)
            && same(a.voltageRating, b.voltageRating) && a.voltageKind == b.voltageKind
            && a.powerRating.size() == b.powerRating.size() && a.keptTexts == b.keptTexts;
    for (int i = 0; ok && i < a.powerRating.size(); ++i)
        ok = same(a.powerRating[i].frequency, b.powerRating[i].frequency) && same(a.powerRating[i].watts, b.powerRating[i].watts);
    return ok;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static quint64 counter = 0;
    // A new name for every input: the settings class caches files by path.
    const QString path = dir.filePath(QStringLiteral("%1.cbl").arg(counter++));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!writeFile(path, bytes))
        return 0;

    const Cable defaults(path);
    Cable cable(path);
    cable.load(path);
    volatile double sink = 0;
    const double k[3] = { cable.k1, cable.k2, cable.k3 };
    for (double f : { 0.0, 1.8, 145.0, 2400.0, 100000.0 }) {
        sink = sink + cable.attenuation(f, 100.0);
        sink = sink + attenuationModel(f, k);
    }
    const FitResult fit = fitCoefficients(cable.f, cable.d);
    sink = sink + fit.error + (coefficientsImplausible(fit.k1, fit.k2, fit.k3) ? 1 : 0)
            + (residualTooLarge(fit.error) ? 1 : 0);
    for (double f : { 0.5, 1.8, 145.0, 5800.0 })
        sink = sink + powerRating(cable, f);
    (void)sink;
    if (!electricalInRange(cable))
        std::abort();
    // The line of whatever the file holds: passive, or a reason why there are no figures.
    for (double f : { 1.8, 145.0, 2400.0 }) {
        for (const ComplexImpedance &load : { ComplexImpedance(50, 0), ComplexImpedance(0.1, -10000),
                                              ComplexImpedance(10000, 10000) }) {
            for (double length : { 0.1, 30.0, 300.0 }) {
                if (!lineInvariantFault(cable, f, length, load, false).isEmpty())
                    std::abort();
            }
        }
    }
    // What the program reads it writes back: the same electrical data, the same kept texts.
    // (A save costs a temporary file and a rename: only where there is something to keep.)
    const bool electrical = !cable.keptTexts.isEmpty() || !cable.powerRating.isEmpty() || !std::isnan(cable.impedance)
            || !std::isnan(cable.velocityFactor) || !std::isnan(cable.capacitance) || !std::isnan(cable.ambient)
            || !std::isnan(cable.voltageRating) || cable.voltageKind != VoltageKind::Unknown;
    // Every kept text has its bytes: the save's view of the file's lines agrees with the
    // settings reader's.
    for (auto it = cable.keptTexts.cbegin(); it != cable.keptTexts.cend(); ++it) {
        if (!cable.keptBytes.contains(it.key()))
            std::abort();
    }
    Cable copy = cable;
    copy.filePath = dir.filePath(QStringLiteral("%1.cbl").arg(counter++));
    if (electrical && copy.save()) {
        Cable back(copy.filePath);
        back.load(copy.filePath);
        if (!sameElectrical(cable, back))
            std::abort();
        // From the first save on, the file's bytes of a kept text stay as they are.
        Cable again = back;
        again.filePath = dir.filePath(QStringLiteral("%1.cbl").arg(counter++));
        if (!again.save())
            std::abort();
        Cable third(again.filePath);
        third.load(again.filePath);
        if (!sameElectrical(back, third) || third.keptBytes != back.keptBytes)
            std::abort();
        QFile::remove(again.filePath);
        QFile::remove(copy.filePath);
    }

    QFile::remove(path);

    const QString defused = dir.filePath(QStringLiteral("%1.ini").arg(counter++));
    if (writeFile(defused, disarmStoredVariants(bytes))) {
        const QSettings settings(defused, QSettings::IniFormat);
        for (const QString &key : settings.allKeys()) {
            if (!key.isEmpty() && !isText(settings.value(key)))
                std::abort();
        }
        if (!sameNumbers(cable, defaults, settings))
            std::abort();
        QFile::remove(defused);
    }
    return 0;
}
