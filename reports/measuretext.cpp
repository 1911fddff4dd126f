// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/measuretext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <cmath>

// Turns the outcome of a cable measurement into translated sentences and into the remarks of a
// cable record. The text functions map an enumerator or a frequency to one sentence, and an empty
// string means there is nothing to say. measuredCableRecord() takes the cable from
// measuredCable(), collects its remarks sentence by sentence and adds the one from tooShortText()
// last if it is not empty. A measurement without a velocity factor leaves early, before remarks
// are written.
QString measureProblemText(const CableMeasurement &m)
{
    // The shortest form gives the fewest digits that read back as the same double, so 7.1 shows as
    // 7.1 and not with a tail of binary digits.
    const QString at = QString::number(m.problemFrequency, 'g', QLocale::FloatingPointShortest);
    switch (m.problem) {
    case MeasureProblem::None:
        return QString();
    case MeasureProblem::LengthNotPositive:
        return QCoreApplication::translate("CableMeasure", "Die Länge muss größer als 0 sein.");
    case MeasureProblem::NoCommonFrequency:
        return QCoreApplication::translate("CableMeasure", "Die beiden Messungen haben keine Frequenz gemeinsam.");
    case MeasureProblem::StartsAboveQuarterWave:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messung beginnt (bei %1 MHz) oberhalb der ersten Viertelwellen-Resonanz: "
                                           "bitte den Verkürzungsfaktor ungefähr angeben.")
                .arg(at);
    case MeasureProblem::TooCoarse:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messpunkte liegen zu weit auseinander (bei %1 MHz mehr als 90° Phase "
                                           "zum vorigen): mit mehr Punkten messen.")
                .arg(at);
    case MeasureProblem::NoResonance:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messung des offenen Endes zeigt keine Viertelwellen-Resonanz (kein "
                                           "Minimum von |Z| mit X = 0).");
    case MeasureProblem::TooFewPerResonance:
        // The calls to arg() fill the lowest-numbered place marker left, so the frequency has to
        // come before the point count: the first call takes %1, the second %2.
        return QCoreApplication::translate("CableMeasure",
                                           "Zu wenige Messpunkte je Resonanz (bei %1 MHz weniger als %2): mit kleinerer "
                                           "Schrittweite messen, höchstens c·VF/(20·l).")
                .arg(at)
                .arg(pointsPerResonance);
    case MeasureProblem::VelocityFactorAboveOne:
        return QCoreApplication::translate("CableMeasure",
                                           "Die Messung ergibt einen Verkürzungsfaktor über 1, also kein Kabel: Länge "
                                           "und Schrittweite prüfen.");
    }
    // Reached for a value that matches no case. Without a default label in the switch, a compiler
    // can warn when a new enumerator has no sentence.
    return QString();
}

// Callers can test the result for emptiness to learn whether the resonance gave a loss; the other
// enumerators explain why R at the resonance yields none.
QString resonanceLossText(ResonanceLoss why)
{
    switch (why) {
    case ResonanceLoss::Measured:
        return QString();
    case ResonanceLoss::NotPassive:
        return QCoreApplication::translate("CableMeasure",
                                           "R ≤ 0 an der Resonanz (|S11| über 1): die Kalibrierung des Analysators prüfen.");
    case ResonanceLoss::NotBelowR0:
        return QCoreApplication::translate("CableMeasure",
                                           "R an der Resonanz ist nicht kleiner als die Nennimpedanz: keine Dämpfung daraus.");
    }
    return QString();
}

QString tooShortText(double below)
{
    // NaN and infinity have to leave before the logarithm: neither has a decimal exponent to build
    // the scale from, and infinity gets a sentence without a limit instead.
    if (std::isnan(below))
        return QString();
    if (std::isinf(below))
        return QCoreApplication::translate("CableMeasure",
                                           "Bei allen gemessenen Frequenzen ist das Kabel zu kurz für eine "
                                           "Dämpfungsmessung: weniger als 0.5 dB.");
    // Two digits, rounded down: below that the cable surely loses too little.
    const double scale = std::pow(10.0, std::floor(std::log10(below)) - 1);
    // For 3.47 the logarithm is about 0.54, its floor 0, and the scale 10^-1 = 0.1; floor(34.7) =
    // 34 then gives 3.4. Printing two significant digits also hides the binary residue that
    // multiplying by the scale can leave. The calculation needs `below` to be greater than 0.
    return QCoreApplication::translate("CableMeasure",
                                       "Unter %1 MHz ist das Kabel zu kurz für eine Dämpfungsmessung: weniger als 0.5 dB.")
            .arg(QString::number(std::floor(below / scale) * scale, 'g', 2));
}

Cable measuredCableRecord(const CableMeasurement &m, const QString &openFile, const QString &shortFile,
                          const CableMeasurementInput &in, double lengthFeet, const QDate &date)
{
    // Without a velocity factor the cable goes back exactly as measuredCable() made it, with
    // neither file names nor date in its remarks.
    Cable c = measuredCable(m);
    if (!m.hasVelocityFactor())
        return c;
    // Serves just for its size, the number of values named in the sentence about the fit.
    const QList<double> measured = measuredLossFrequencies(m);
    // The length as given, to its last digit.
    const auto exact = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
    // A finite length in feet wins, so the remark repeats the figure in the unit it was given in;
    // `in` is read for nothing but the length in metres.
    const QString length = std::isfinite(lengthFeet) ? QStringLiteral("%1 ft").arg(exact(lengthFeet))
                                                     : QStringLiteral("%1 m").arg(exact(in.length));
    QStringList remarks;
    // One arg() call with several strings replaces the markers in a single pass, so a file name
    // that itself contains "%1" stays as it is. Chained calls would substitute into the name.
    // QFileInfo::fileName() drops the directory.
    remarks << (shortFile.isEmpty()
                        ? QCoreApplication::translate("CableMeasure", "Gemessen am %1: offenes Ende %2, Länge %3.")
                                  .arg(date.toString(Qt::ISODate), QFileInfo(openFile).fileName(), length)
                        : QCoreApplication::translate("CableMeasure",
                                                      "Gemessen am %1: offenes Ende %2, kurzgeschlossenes Ende %3, Länge %4.")
                                  .arg(date.toString(Qt::ISODate), QFileInfo(openFile).fileName(),
                                       QFileInfo(shortFile).fileName(), length));
    if (m.hasFit)
        remarks << QCoreApplication::translate("CableMeasure",
                                               "Anpassung an %1 Messwerte: RMS %2 dB/100 m, größte Abweichung %3 dB/100 m bei %4 MHz.")
                           .arg(measured.size())
                           .arg(QString::number(m.rms, 'g', 3), QString::number(m.worstDeviation, 'g', 3),
                                QString::number(m.worstFrequency, 'g', 6));
    else
        remarks << QCoreApplication::translate("CableMeasure", "Keine Dämpfung gemessen: nur der Verkürzungsfaktor.");
    // With the open end alone the impedance is an assumption, and the sentence says so. Both
    // variants take the same two arguments in the same order, so the arg() call after the
    // parentheses serves either.
    if (std::isfinite(c.velocityFactor))
        remarks << (m.openOnly ? QCoreApplication::translate("CableMeasure",
                                                             "Verkürzungsfaktor %1 (gemessen), Impedanz %2 Ω (angenommen, "
                                                             "nicht gemessen).")
                               : QCoreApplication::translate("CableMeasure", "Verkürzungsfaktor %1, Impedanz %2 Ω (gemessen)."))
                           .arg(QString::number(c.velocityFactor, 'f', 3), QString::number(m.impedance));
    if (const QString tooShort = tooShortText(m.tooShortBelow); !tooShort.isEmpty())
        remarks << tooShort;
    // Replaces whatever remarks measuredCable() may have set; each sentence gets its own line.
    c.remarks = remarks.join(QLatin1Char('\n'));
    return c;
}
