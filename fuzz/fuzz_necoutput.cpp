// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as NEC-2's output, read as the engine's run reads it (and as a
// user's .out file is read as the antenna). Reading must never crash or hang; a refusal names
// the file and its line; every impedance it accepts is finite, at a frequency above 0 MHz,
// in order and each once.

#include "sweepfile/sweepfile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("antenna.out");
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
        if (!(p.frequency > 0) || !std::isfinite(p.frequency) || !std::isfinite(p.impedance.real())
                || !std::isfinite(p.impedance.imag()))
            std::abort();
        if (i > 0 && !(p.frequency > points.at(i - 1).frequency))
            std::abort();
    }
    return 0;
}
