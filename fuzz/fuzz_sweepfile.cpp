// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as an analyser's sweep file. The first byte picks the name
// the file goes by (and so its format); the rest is the file. Reading must never crash or
// hang, and every point it accepts is finite (or an ideal open), above 0 MHz and in order.
// What is read then goes through a line and into the measurement of a cable: every point
// keeps its frequency, a point with figures is passive and loses power, and a measured
// velocity factor is never above 1.

#include "physics/cablemeasure.h"
#include "physics/sweep.h"
#include "reports/measuretext.h"
#include "sweepfile/sweepfile.h"
#include "testsupport/testcables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QString names[] = { QStringLiteral("f.s1p"), QStringLiteral("f.s2p"), QStringLiteral("f.ts"),
                                      QStringLiteral("f.csv"), QStringLiteral("f.txt"), QStringLiteral("f.out") };
    const QString &name = names[data[0] % 6];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const SweepReadResult r = parseSweep(bytes, name);
    if (!r) {
        if (!r.error().startsWith(name + QLatin1Char(':')))
            std::abort();
        return 0;
    }
    const QList<SweepPoint> &points = r->points;
    if (points.isEmpty() || points.size() > maxSweepPoints)
        std::abort();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const SweepPoint &p = points.at(i);
        const bool finite = std::isfinite(p.impedance.real()) && std::isfinite(p.impedance.imag());
        if (!(p.frequency > 0) || !std::isfinite(p.frequency) || !(finite || (isOpenCircuit(p.impedance) && p.impedance.imag() == 0))
                || p.line < 1)
            std::abort();
        if (i > 0 && !(points.at(i - 1).frequency < p.frequency))
            std::abort();
    }

    // Through 30 m of RG-58, at most the first 2000 points (a sweep's length adds nothing).
    const QList<SweepPoint> some = points.mid(0, 2000);
    LineInput line = cableLine(rg58Cable(), 30, 0, 0);
    line.mainVelocityFactor = 0.66;
    line.at = data[0] & 8 ? LineEnd::Antenna : LineEnd::Transmitter;
    const SweepResult swept = analyseSweep(line, some);
    if (swept.rows.size() != some.size())
        std::abort();
    for (qsizetype i = 0; i < swept.rows.size(); ++i) {
        const SweepRow &row = swept.rows.at(i);
        if (row.frequency != some.at(i).frequency || !(row.antennaUncertainty >= 0 || std::isnan(row.antennaUncertainty)))
            std::abort();
        if (!row.hasFigures())
            continue;
        const bool passive = isOpenCircuit(row.antenna) || row.antenna.real() >= 0;
        if (!passive || !(row.totalLoss >= -1e-9 || std::isinf(row.totalLoss)) || !(row.swrAntenna >= 1)
            || !(row.swrTransmitter >= 1))
            std::abort();
    }
    const SweepSummary &s = swept.summary;
    if (std::isfinite(s.minSwrAntenna) && !(s.minSwrAntenna >= 1))
        std::abort();
    // The points as the open end of a cable, and their duals (50^2/Z) as its shorted end.
    QList<SweepPoint> duals = some;
    for (SweepPoint &p : duals)
        p.impedance = isOpenCircuit(p.impedance) ? ComplexImpedance(0, 0) : 2500.0 / p.impedance;
    CableMeasurementInput in;
    in.length = 1 + (data[0] >> 4);
    for (const CableMeasurement &m : { measureCable(some, duals, in), measureCable(some, {}, in) }) {
        if (m.valid() && std::isfinite(m.velocityFactor) && !(m.velocityFactor > 0 && m.velocityFactor <= 1))
            std::abort();
        if (!m.valid() && measureProblemText(m).isEmpty())
            std::abort();
    }
    return 0;
}
