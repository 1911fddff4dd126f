// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/feedline.h"

#include "rf/impedance.h"
#include "rf/power.h"

#include <cmath>

FeedlineResult feedline(double cableLoss, double extraLoss, double swr, LineEnd swrAt, double power)
{
    FeedlineResult r;
    r.cableLoss = r.extraLoss = r.matchedLoss = r.mismatchLoss = r.totalLoss = undefinedFigure;
    r.swrAntenna = r.swrTransmitter = r.powerAntenna = r.powerAntennaDbm = undefinedFigure;
    if (!std::isfinite(cableLoss) || !std::isfinite(extraLoss) || extraLoss < 0
            || !(swr >= 1.0) || !std::isfinite(swr) || !(power >= 0) || !std::isfinite(power)) {
        r.problem = LineProblem::NotComputable;
        return r;
    }
    if (cableLoss < 0) {
        r.problem = LineProblem::ModelNonPositive;
        return r;
    }
    r.problem = LineProblem::None;
    r.cableLoss = cableLoss;
    r.extraLoss = extraLoss;
    const double ml = r.cableLoss + extraLoss;
    r.matchedLoss = ml;

    // One pass through the line scales a reflection coefficient by 10^(-ML/20), the round
    // trip from the transmitter to the antenna and back by 10^(-ML/10). No reflection
    // (SWR 1) keeps every figure of a matched line.
    const double rho = reflectionOfSwr(swr);
    double rhoLoad = 0;
    if (swrAt == LineEnd::Antenna) {
        rhoLoad = rho;
        r.swrAntenna = swr;
        r.swrTransmitter = rho == 0 ? 1.0 : swrOfReflection(rho * powerRatio(-ml));
    } else {
        rhoLoad = rho == 0 ? 0.0 : rho * powerRatio(ml);
        r.swrTransmitter = swr;
        if (!(rhoLoad < 1.0)) {
            r.impossible = true;
            return r;
        }
        r.swrAntenna = swrOfReflection(rhoLoad);
    }

    if (rhoLoad == 0) {
        r.totalLoss = ml;
    } else {
        // 10*log10[(a^2 - r^2) / (a (1 - r^2))] with b = 1/a^2 written as
        // ML + 10*log10[(1 - b) + b (1 - r^2)] - 10*log10(1 - r^2): finite for any loss (a^2
        // alone overflows above about 1540 dB), exactly 0 for ML 0, and 1 - r^2 taken from
        // the SWR itself, so an SWR close to infinity keeps its digits.
        const double oneMinusRho = swrAt == LineEnd::Antenna ? 2.0 / (swr + 1.0) : 1.0 - rhoLoad;
        const double oneMinusRho2 = oneMinusRho * (2.0 - oneMinusRho);
        const double twoWays = -2.0 * ml / 10.0 * std::log(10.0);
        const double b = std::exp(twoWays);
        r.totalLoss = ml + 10.0 * std::log10(-std::expm1(twoWays) + b * oneMinusRho2)
                - 10.0 * std::log10(oneMinusRho2);
    }
    r.mismatchLoss = r.totalLoss - ml;
    r.powerAntenna = powerBehindLoss(power, r.totalLoss);
    // From the transmitter's dBm, so a power too small for a double still has its dBm.
    if (power > 0)
        r.powerAntennaDbm = dbm(power) - r.totalLoss;
    return r;
}
