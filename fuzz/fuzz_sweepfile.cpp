// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as an analyser's sweep file. The first byte picks the name
// the file goes by (and so its format); the rest is the file. Reading must never crash or
// hang, and every point it accepts is finite, above 0 MHz and in order.

#include "sweepfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const QString names[] = { QStringLiteral("f.s1p"), QStringLiteral("f.s2p"), QStringLiteral("f.ts"),
                                      QStringLiteral("f.csv"), QStringLiteral("f.txt") };
    const QString &name = names[data[0] % 5];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const SweepReadResult r = parseSweep(bytes, name);
    if (!r.ok) {
        if (!r.error.startsWith(name + QLatin1Char(':')) || !r.sweep.points.isEmpty())
            std::abort();
        return 0;
    }
    const QList<SweepPoint> &points = r.sweep.points;
    if (points.isEmpty() || points.size() > maxSweepPoints)
        std::abort();
    for (qsizetype i = 0; i < points.size(); ++i) {
        const SweepPoint &p = points.at(i);
        if (!(p.frequency > 0) || !std::isfinite(p.frequency) || !std::isfinite(p.impedance.real())
                || !std::isfinite(p.impedance.imag()) || p.line < 1)
            std::abort();
        if (i > 0 && !(points.at(i - 1).frequency < p.frequency))
            std::abort();
    }
    return 0;
}
