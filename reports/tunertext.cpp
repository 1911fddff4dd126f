// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/tunertext.h"

#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"

#include <QCoreApplication>

// Turns the figures and enum codes of the tuner calculation into sentences and labels for people,
// and into fixed keys for programs. Texts for people pass through QCoreApplication::translate on
// each call, so they follow the translator installed at that moment; the keys and the JSON names
// do not. The verdict is written twice from the same struct, as a sentence and as a JSON object.
// For a place without figures, tunerStationProblemText looks at the line first and hands over to
// tunerProblemText only when the line has no problem. The functions keep no state between calls.
QString tunerVerdictText(const TunerVerdict &v)
{
    QString text;
    switch (v.better) {
    case TunerChoice::None:
        return QString();
    case TunerChoice::Same:
        return QCoreApplication::translate("TunerVerdict", "Beide Orte geben dasselbe: %1 W an der Antenne.").arg(fixed(v.powerAntenna, 1));
    case TunerChoice::Antenna:
        // The better place's loss comes first: with 0.93 dB at the antenna and 6.06 dB in the
        // shack it reads "0.93 statt 6.06". The Shack case swaps the two losses, so %2 is the
        // smaller figure in both.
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
    // None and Same have returned by now, so the warning can only follow a sentence that names one
    // place, which its "dort" points back to.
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

// Takes its figures from the same fields as tunerVerdictText, but leaves them unrounded by fixed()
// and untranslated.
QJsonObject tunerVerdictReport(const TunerVerdict &v)
{
    if (v.better == TunerChoice::None)
        return {};
    // "antenna" is what remains after Same and Shack, with None returned above. A new TunerChoice
    // value would come out as "antenna" until it gets its own branch.
    return {
        { QStringLiteral("better"), v.better == TunerChoice::Same ? QStringLiteral("same")
                                    : v.better == TunerChoice::Shack ? QStringLiteral("shack") : QStringLiteral("antenna") },
        { QStringLiteral("saves_db"), reportNumber(v.saved) },
        { QStringLiteral("more_w"), reportNumber(v.watts) },
        { QStringLiteral("swr_transmitter"), reportNumber(v.swrTransmitter) },
        { QStringLiteral("transmitter_unmatched"), v.transmitterUnmatched },
    };
}

// Programs read these keys, so they stay out of translation and must not change with the wording
// of tunerNetworkName. The switch has no default, which lets a compiler warn about a kind that is
// not handled; the empty string at the end catches a value outside the enum.
QString tunerKindKey(TunerKind kind)
{
    switch (kind) {
    case TunerKind::LowPassLoad:
        return QStringLiteral("l-lowpass-load");
    case TunerKind::LowPassSource:
        return QStringLiteral("l-lowpass-source");
    case TunerKind::HighPassLoad:
        return QStringLiteral("l-highpass-load");
    case TunerKind::HighPassSource:
        return QStringLiteral("l-highpass-source");
    case TunerKind::CoilsLoad:
        return QStringLiteral("l-coils-load");
    case TunerKind::CoilsSource:
        return QStringLiteral("l-coils-source");
    case TunerKind::CapacitorsLoad:
        return QStringLiteral("l-capacitors-load");
    case TunerKind::CapacitorsSource:
        return QStringLiteral("l-capacitors-source");
    case TunerKind::T:
        return QStringLiteral("t");
    case TunerKind::Through:
        return QStringLiteral("through");
    }
    return QString();
}

// An empty text means that there is a match. The result holds farads and henries, so the factors
// 1e12 and 1e6 turn them into pF and µH.
QString tunerProblemText(const TunerResult &r)
{
    switch (r.problem) {
    case TunerProblem::None:
        return QString();
    case TunerProblem::LoadNotPassive:
        return QCoreApplication::translate("Tuner", "Die Last hat kein R über 0 Ω: kein Tuner passt sie an.");
    case TunerProblem::NoArrangement:
        return QCoreApplication::translate("Tuner", "Kein Netzwerk dieser Art bringt diese Last auf die Bezugsimpedanz.");
    case TunerProblem::CapacitorAboveMax:
        // r.limit is the capacitance the match needs and r.bound the largest one allowed. The 'g'
        // format drops trailing zeros, so a bound of 4e-9 F reads "4000" beside a need such as
        // "5123.0".
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 pF, mehr als C max (%2 pF).")
                .arg(QString::number(r.limit * 1e12, 'f', 1), QString::number(r.bound * 1e12, 'g', 6));
    case TunerProblem::InductorAboveMax:
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 µH, mehr als %2 µH.")
                .arg(QString::number(r.limit * 1e6, 'f', 2), QString::number(tunerMaxInductance * 1e6, 'g', 6));
    case TunerProblem::InductorBelowMin:
        // Four decimals instead of the two above, because the values here are small: 2.5e-9 H
        // reads 0.0025 µH, where two decimals would show 0.00.
        return QCoreApplication::translate("Tuner", "Die Anpassung braucht %1 µH, weniger als %2 µH.")
                .arg(QString::number(r.limit * 1e6, 'f', 4), QString::number(tunerMinInductance * 1e6, 'g', 6));
    case TunerProblem::NotComputable:
        return QCoreApplication::translate("Tuner", "Keine Anpassung auf 1e-9 Ω gefunden.");
    }
    return QString();
}

// The second half of a name says which end the part across the line sits at, matching "load" and
// "source" in tunerKindKey. A new kind needs an entry in both switches.
QString tunerNetworkName(TunerKind kind)
{
    switch (kind) {
    case TunerKind::LowPassLoad:
        return QCoreApplication::translate("TunerPanel", "L Tiefpass, C an der Last");
    case TunerKind::LowPassSource:
        return QCoreApplication::translate("TunerPanel", "L Tiefpass, C am Sender");
    case TunerKind::HighPassLoad:
        return QCoreApplication::translate("TunerPanel", "L Hochpass, L an der Last");
    case TunerKind::HighPassSource:
        return QCoreApplication::translate("TunerPanel", "L Hochpass, L am Sender");
    case TunerKind::CoilsLoad:
        return QCoreApplication::translate("TunerPanel", "L aus zwei Spulen, eine an der Last");
    case TunerKind::CoilsSource:
        return QCoreApplication::translate("TunerPanel", "L aus zwei Spulen, eine am Sender");
    case TunerKind::CapacitorsLoad:
        return QCoreApplication::translate("TunerPanel", "L aus zwei Kondensatoren, einer an der Last");
    case TunerKind::CapacitorsSource:
        return QCoreApplication::translate("TunerPanel", "L aus zwei Kondensatoren, einer am Sender");
    case TunerKind::T:
        return QCoreApplication::translate("TunerPanel", "T (C-L-C)");
    // Through has no network to name, so the text says instead that none is needed.
    case TunerKind::Through:
        return QCoreApplication::translate("TunerPanel", "keins nötig: schon angepasst");
    }
    return QString();
}

// Keeps the order of tuner.elements and counts coils and capacitors separately: C, L, C gives C1,
// L, C2. No elements give an empty list.
QStringList tunerPartLabels(const TunerResult &tuner)
{
    QStringList labels;
    int capacitor = 0, coil = 0;
    for (const TunerElement &e : tuner.elements) {
        if (e.coil) {
            ++coil;
            // The first coil carries no number and a second one becomes L2, whereas capacitors are
            // numbered from C1 even when there is only one.
            labels << QStringLiteral("L%1 %2 µH").arg(coil == 1 ? QString() : QString::number(coil), fixed(e.value * 1e6, 3));
        } else {
            labels << QStringLiteral("C%1 %2 pF").arg(++capacitor).arg(fixed(e.value * 1e12, 1));
        }
    }
    return labels;
}

QString tunerStationProblemText(const TunerStation &s, const LinePieces &pieces, double frequency)
{
    // This case needs its own sentence, tested before the general one: the impedance came from a
    // measurement, so the reading is at fault and not a piece of the line.
    if (s.lineProblem == LineProblem::ImpedanceNotPassive)
        return QCoreApplication::translate("TunerPanel", "Keine passive Antenne ergibt diese Messung.");
    if (s.lineProblem != LineProblem::None)
        return pieceProblemText(pieces, s.problemPiece, s.lineProblem, frequency);
    // Reached only with a sound line. The text is empty when the tuner has no problem either.
    return tunerProblemText(s.tuner);
}
