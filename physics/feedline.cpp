// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/feedline.h"

#include "cabletypes/cable.h"
#include "rf/units.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

FeedlineResult feedline(double cableLoss, double extraLoss, double swr, SwrPlace swrAt,
                        double power)
{
    FeedlineResult r;
    r.cableLoss = r.extraLoss = r.matchedLoss = r.mismatchLoss = r.totalLoss = undefinedFigure;
    r.swrAntenna = r.swrTransmitter = r.powerAntenna = r.powerAntennaDbm = undefinedFigure;
    if (!std::isfinite(cableLoss) || !std::isfinite(extraLoss) || extraLoss < 0
            || !(swr >= 1.0) || !std::isfinite(swr) || !(power >= 0) || !std::isfinite(power))
        return r;
    if (cableLoss < 0) {
        r.modelNonPositive = true;
        return r;
    }
    r.valid = true;
    r.cableLoss = cableLoss;
    r.extraLoss = extraLoss;
    const double ml = r.cableLoss + extraLoss;
    r.matchedLoss = ml;

    // One pass through the line scales a reflection coefficient by 10^(-ML/20), the round
    // trip from the transmitter to the antenna and back by 10^(-ML/10). No reflection
    // (SWR 1) keeps every figure of a matched line.
    const double rho = reflectionOfSwr(swr);
    double rhoLoad = 0;
    if (swrAt == SwrPlace::Antenna) {
        rhoLoad = rho;
        r.swrAntenna = swr;
        r.swrTransmitter = rho == 0 ? 1.0 : swrOfReflection(rho * std::pow(10.0, -ml / 10.0));
    } else {
        rhoLoad = rho == 0 ? 0.0 : rho * std::pow(10.0, ml / 10.0);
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
        const double oneMinusRho = swrAt == SwrPlace::Antenna ? 2.0 / (swr + 1.0) : 1.0 - rhoLoad;
        const double oneMinusRho2 = oneMinusRho * (2.0 - oneMinusRho);
        const double twoWays = -2.0 * ml / 10.0 * std::log(10.0);
        const double b = std::exp(twoWays);
        r.totalLoss = ml + 10.0 * std::log10(-std::expm1(twoWays) + b * oneMinusRho2)
                - 10.0 * std::log10(oneMinusRho2);
    }
    r.mismatchLoss = r.totalLoss - ml;
    r.powerAntenna = power / std::pow(10.0, r.totalLoss / 10.0);
    // From the transmitter's dBm, so a power too small for a double still has its dBm.
    if (power > 0)
        r.powerAntennaDbm = 10.0 * std::log10(power * 1000.0) - r.totalLoss;
    return r;
}

FeedlineResult feedline(const Cable *cable, const FeedlineInput &in)
{
    if (!cable || !(in.frequency >= 0))
        return feedline(undefinedFigure, 0, 1, SwrPlace::Antenna, 0);
    if (cable->emptyFile) {
        FeedlineResult r = feedline(undefinedFigure, 0, 1, SwrPlace::Antenna, 0);
        r.emptyFile = true;
        return r;
    }
    if (cable->attenuation(in.frequency, 1.0) <= 0) {
        FeedlineResult r = feedline(undefinedFigure, 0, 1, SwrPlace::Antenna, 0);
        r.modelNonPositive = true;
        return r;
    }
    return feedline(cable->attenuation(in.frequency, in.length), in.extraLoss, in.swr, in.swrAt,
                    in.power);
}

double lengthInFeet(double metres, double givenFeet)
{
    return std::isfinite(givenFeet) ? givenFeet : metres / metresPerFoot;
}

QString modelNonPositiveNote(double frequency)
{
    return QCoreApplication::translate("Feedline", "Das Kabelmodell ergibt bei %1 MHz keine Dämpfung: "
                                                   "keine Angabe möglich")
            .arg(QString::number(frequency, 'g', QLocale::FloatingPointShortest));
}

QString emptyFileNote()
{
    return QCoreApplication::translate("Feedline", "Die Datei ist leer.");
}
