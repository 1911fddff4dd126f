// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/tunertext.h"

#include "reports/figuretext.h"
#include "reports/report.h"

#include <QCoreApplication>

QString tunerVerdictText(const TunerVerdict &v)
{
    QString text;
    switch (v.better) {
    case TunerChoice::None:
        return QString();
    case TunerChoice::Same:
        return QCoreApplication::translate("TunerVerdict", "Beide Orte geben dasselbe: %1 W an der Antenne.").arg(fixed(v.powerAntenna, 1));
    case TunerChoice::Antenna:
        text = QCoreApplication::translate("TunerVerdict", "Mit dem Tuner an der Antenne verliert die Station %1 dB weniger "
                                                           "(%2 statt %3 dB): %4 W mehr an der Antenne.")
                       .arg(fixed(v.saved, 2), fixed(v.lossAntenna, 2), fixed(v.lossShack, 2), fixed(v.watts, 1));
        break;
    case TunerChoice::Shack:
        text = QCoreApplication::translate("TunerVerdict", "Mit dem Tuner im Shack verliert die Station %1 dB weniger "
                                                           "(%2 statt %3 dB): %4 W mehr an der Antenne.")
                       .arg(fixed(v.saved, 2), fixed(v.lossShack, 2), fixed(v.lossAntenna, 2), fixed(v.watts, 1));
        break;
    }
    if (v.transmitterUnmatched)
        text += QLatin1Char(' ') + transmitterUnmatchedText(v.swrTransmitter);
    return text;
}

QString transmitterUnmatchedText(double swr)
{
    return QCoreApplication::translate("TunerVerdict", "Der Sender sieht dort aber SWR %1: dafür braucht es eine zweite "
                                                       "Anpassung im Shack.")
            .arg(fixed(swr, 1));
}

QJsonObject tunerVerdictReport(const TunerVerdict &v)
{
    if (v.better == TunerChoice::None)
        return {};
    return {
        { QStringLiteral("better"), v.better == TunerChoice::Same ? QStringLiteral("same")
                                    : v.better == TunerChoice::Shack ? QStringLiteral("shack") : QStringLiteral("antenna") },
        { QStringLiteral("saves_db"), reportNumber(v.saved) },
        { QStringLiteral("more_w"), reportNumber(v.watts) },
        { QStringLiteral("swr_transmitter"), reportNumber(v.swrTransmitter) },
        { QStringLiteral("transmitter_unmatched"), v.transmitterUnmatched },
    };
}
