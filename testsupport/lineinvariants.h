// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every line must do, whatever the cable: lose power, show a passive input for a
// passive load, and give the load back from the reading at the transmitter. For the
// tests of the line model and the cable-file fuzzer alike.

#include "physics/exactchain.h"
#include "reports/linetext.h"

#include <QString>

#include <cmath>

// Empty when the line of `cable` at `frequency` MHz and `length` m, into `load`, keeps the
// invariants; otherwise what it broke. `strict`: the computation must give figures (a
// shipped cable); otherwise a refusal or an impedance no passive line shows counts as kept
// where the result names its reason (a fuzzed cable file may hold any numbers).
inline QString lineInvariantFault(const Cable &cable, double frequency, double length, const ComplexImpedance &load,
                                  bool strict)
{
    LineInput in = cableLine(cable, length, frequency, 100);
    in.mainVelocityFactor = validVelocityFactor(cable.velocityFactor) ? cable.velocityFactor : 0.66;
    in.impedance = load;
    // The chain of one piece, as every view computes the line; its ends and its loss alone.
    const LineImpedanceResult r = lineChain(in, ChainPowers::Without).whole;
    const QString where = QStringLiteral("%1, %2 MHz, %3 m, %4%5j%6: ")
                                  .arg(cable.name)
                                  .arg(frequency)
                                  .arg(length)
                                  .arg(load.real())
                                  .arg(load.imag() < 0 ? "" : "+")
                                  .arg(load.imag());
    if (!r.valid())
        return strict || lineProblemText(r.problem, frequency).isEmpty() ? where + QStringLiteral("no figures, no reason")
                                                                         : QString();
    if (!r.passive())
        return strict || notPassiveText(r).isEmpty()
                ? where + QStringLiteral("input %1 %2").arg(r.input.real()).arg(r.input.imag())
                : QString();
    // Rounding may leave a line without loss a hair below 0 dB, the more so the less of the
    // load's impedance is resistance (the real power is a small difference there: 0.1 -
    // j10000 ohm on a line of 1e-17 dB leaves -1.4e-9 dB); a strict line has loss.
    const double tolerance = strict ? 0 : 1e-9 + 1e-12 * std::abs(load) / load.real();
    if (!(r.input.real() > 0) || !(r.totalLoss >= -tolerance) || !(r.powerLoad <= in.power * (1 + tolerance)))
        return where + QStringLiteral("total loss %1 dB, %2 W of 100 W").arg(r.totalLoss).arg(r.powerLoad);
    // The reading at the transmitter gives the load back, where it tells anything about the
    // load: beyond 20 dB the round trip takes 40 dB, and the input is Zo to the last digits
    // whatever the load. Any numbers a file may hold include a line whose Zo is a small part
    // of the load: a load that reflects nearly all against Zo amplifies every rounding.
    if (r.matchedLoss <= 20 && (strict || std::abs((load - r.zo) / (load + r.zo)) <= 0.99)) {
        in.at = LineEnd::Transmitter;
        in.impedance = r.input;
        const LineImpedanceResult back = lineChain(in, ChainPowers::Without).whole;
        if (!(std::abs(back.load - load) <= 1e-9 * std::abs(load)))
            return where + QStringLiteral("back %1 %2").arg(back.load.real(), 0, 'g', 15).arg(back.load.imag(), 0, 'g', 15);
    }
    return QString();
}
