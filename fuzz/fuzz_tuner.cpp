// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the tuner's solver with any load, frequency, coil and capacitor Q, largest
// capacitors (the T's and the L's), network and C2 the bytes make. It finds a match or names why not, never a wrong
// match: a match's input is the reference to 1e-6 ohm, its parts lie within the limits, and
// the power in is the power out and each part's loss.

#include "physics/tuner.h"
#include "reports/tunertext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A number spread evenly over the decades from `low` to `high`.
double decades(FuzzedDataProvider &data, double low, double high)
{
    return low * std::pow(high / low, data.ConsumeProbability<double>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const double r = decades(data, 1e-3, 1e5);
    const double x = (data.ConsumeBool() ? 1 : -1) * decades(data, 1e-3, 1e5);
    const double frequency = decades(data, 0.05, 3000);
    TunerSettings s;
    s.network = TunerNetwork(data.ConsumeIntegralInRange<int>(0, 5));
    s.qCoil = data.ConsumeBool() ? infiniteQ : decades(data, 0.5, 5000);
    s.qCapacitor = data.ConsumeBool() ? infiniteQ : decades(data, 0.5, 1e5);
    s.cMax = decades(data, 1e-12, 1e-8);
    s.cMaxL = decades(data, 1e-12, 1e-7);
    if (s.network == TunerNetwork::T && data.ConsumeBool())
        s.c2 = decades(data, 1e-13, 1e-8);
    const double reference = data.ConsumeBool() ? 50 : decades(data, 10, 600);
    const double power = data.ConsumeBool() ? 100 : decades(data, 1e-3, 1e5);

    const TunerResult t = matchTuner(ComplexImpedance(r, x), reference, frequency, power, s);
    if (!t.matched()) {
        if (tunerProblemText(t).isEmpty())
            std::abort();
        return 0;
    }
    // A load this close to the reference goes straight through (the automatic tuner's bypass);
    // every other match is exact.
    if (t.kind == TunerKind::Through ? !nearReference(ComplexImpedance(r, x), reference)
                                     : !(std::abs(t.input - ComplexImpedance(reference, 0)) < 1e-6))
        std::abort(); // a wrong match
    if (!(std::abs(tunerInput(t.elements, ComplexImpedance(r, x), frequency, s) - t.input) <= 1e-9 * reference))
        std::abort();
    double parts = 0;
    const double cMax = t.kind == TunerKind::T ? s.cMax : s.cMaxL;
    for (const TunerElement &e : t.elements) {
        if (!(e.value > 0) || (!e.coil && e.value > cMax * (1 + 1e-12))
            || (e.coil && (e.value > tunerMaxInductance * (1 + 1e-12) || e.value < tunerMinInductance * (1 - 1e-12))))
            std::abort(); // outside the limits
        if (!(e.lost >= -1e-9 * power))
            std::abort(); // a part that gains
        parts += e.lost;
    }
    if (!(std::fabs(t.powerOut + parts - power) <= 1e-6 * power) || !(t.loss >= 0) || !(t.lost >= 0))
        std::abort();
    if (s.network == TunerNetwork::T && std::isfinite(s.c2) && std::fabs(t.c2() - s.c2) > 1e-12 * s.c2)
        std::abort(); // C2 as given
    return 0;
}
