// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/linetext.h"

#include "reports/figuretext.h"
#include "rf/constants.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

// Puts the problem codes and figures of the line calculations into translated sentences. For a
// whole line, feedLineNote() picks a single explanation, the first that applies, while
// feedLineWarnings() collects warnings in a list; both draw on the smaller functions here for
// pieces, ratings and voltages. An empty string or list means that there is nothing to say, and
// feedLineWarnings() itself relies on that when it tests voltageNote(). Frequencies are in MHz and
// lengths in metres until they are printed.
QString lineProblemText(LineProblem problem, double frequency)
{
    switch (problem) {
    case LineProblem::None:
        return QString();
    case LineProblem::NoCable:
        return QCoreApplication::translate("LineImpedance", "Kein Kabel gewählt.");
    case LineProblem::NoFrequency:
        return QCoreApplication::translate("LineImpedance", "Bei 0 MHz hat eine Leitung keine Impedanz.");
    case LineProblem::NoVelocityFactor:
        return QCoreApplication::translate("LineImpedance",
                                           "Der Verkürzungsfaktor des Kabels ist nicht bekannt: bitte eingeben.");
    case LineProblem::VelocityFactorOutOfRange:
        return QCoreApplication::translate("LineImpedance",
                                           "Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein.");
    case LineProblem::ImpedanceNotPassive:
        return QCoreApplication::translate("LineImpedance", "Der Widerstand R muss größer als 0 Ω sein.");
    // The only case that uses the frequency; for the others the default argument is enough.
    case LineProblem::ModelNonPositive:
        return modelNonPositiveNote(frequency);
    case LineProblem::EmptyFile:
        return emptyFileNote();
    case LineProblem::NotComputable:
        return QCoreApplication::translate("LineImpedance",
                                           "Mit diesen Kabeldaten ist bei dieser Frequenz keine Rechnung möglich: die "
                                           "Zahlen liegen außerhalb des Rechenbereichs.");
    }
    return QString();
}

QString notPassiveText(const LineImpedanceResult &result)
{
    // The transmitter's end is tested first, so a result with both flags set gets this sentence
    // alone.
    if (result.inputNotPassive)
        return QCoreApplication::translate("LineImpedance",
                                           "Die Rechnung ergibt am Sender einen Widerstand von 0 Ω oder weniger, den "
                                           "keine passive Leitung zeigt: keine Angabe möglich.");
    if (result.loadNotPassive)
        return QCoreApplication::translate("LineImpedance",
                                           "Keine passive Antenne ergibt diese Messung durch diese Leitung (ihr R wäre "
                                           "0 Ω oder kleiner): Messung, Länge, Verkürzungsfaktor oder Kabeldaten "
                                           "stimmen nicht.");
    return QString();
}

QString pieceProblemText(const LinePieces &pieces, qsizetype piece, LineProblem problem, double frequency)
{
    // The index is checked before at() is called. An index that names no piece, or a piece that is
    // no cable, gets the plain sentence without a name.
    if (piece < 0 || piece >= pieces.size() || !pieces.at(piece).isCable())
        return lineProblemText(problem, frequency);
    const Cable &cable = pieces.at(piece).cable;
    const QString which = cableLabel(cable);
    // The general sentence asks for the factor to be entered; in a line of pieces the user is sent
    // to the cable editor instead.
    if (problem == LineProblem::NoVelocityFactor)
        return QCoreApplication::translate("LineChain", "%1: der Verkürzungsfaktor ist nicht bekannt; eine Leitung aus "
                                                        "Stücken verschiedener Impedanz braucht ihn (im Kabeleditor "
                                                        "eintragen).")
                .arg(which);
    return QStringLiteral("%1: %2").arg(which, lineProblemText(problem, frequency));
}

QString modelNonPositiveNote(double frequency)
{
    // The shortest form that reads back as the same number keeps the digits of the frequency:
    // 10368.125 is printed whole, where the default six digits would give 10368.1.
    return QCoreApplication::translate("Feedline", "Das Kabelmodell ergibt bei %1 MHz keine Dämpfung: "
                                                   "keine Angabe möglich")
            .arg(QString::number(frequency, 'g', QLocale::FloatingPointShortest));
}

QString emptyFileNote()
{
    return QCoreApplication::translate("Feedline", "Die Datei ist leer.");
}

QString overRatingNote(const Cable &cable, double frequency, const CableFigures &f)
{
    // The temperature is named only when the cable has a valid one; otherwise the source is just
    // the datasheet.
    const QString source = validAmbient(cable.ambient)
            ? QCoreApplication::translate("CableFigures", "Datenblatt, %1 °C").arg(QString::number(cable.ambient))
            : QCoreApplication::translate("CableFigures", "Datenblatt");
    // The SWR shown is the one at the antenna, beside the derated rating in whole watts.
    return QCoreApplication::translate("CableFigures", "Über der Belastbarkeit des Kabels: %1 W bei %2 MHz und SWR %3 (%4)")
            .arg(QString::number(f.deratedRating, 'f', 0),
                 QString::number(frequency, 'g', QLocale::FloatingPointShortest),
                 QString::number(f.line.swrAntenna, 'f', 2), source);
}

QString piecesText(const LinePieces &pieces, bool feet)
{
    // lineLength() gives metres, so 30.48 m is shown as 100.0 ft.
    const double length = feet ? lineLength(pieces) / metresPerFoot : lineLength(pieces);
    // One piece has its own sentences because the German noun changes in the plural; there %1 is
    // the length, not the count.
    if (pieces.size() == 1)
        return (feet ? QCoreApplication::translate("FeedLineDialog", "1 Stück, %1 ft") : QCoreApplication::translate("FeedLineDialog", "1 Stück, %1 m")).arg(fixed(length, 1));
    // The arg() calls are chained, so their order matters: the count fills %1 first, then the
    // length fills the remaining %2.
    return (feet ? QCoreApplication::translate("FeedLineDialog", "%1 Stücke, %2 ft") : QCoreApplication::translate("FeedLineDialog", "%1 Stücke, %2 m")).arg(pieces.size()).arg(fixed(length, 1));
}

QString pieceName(const LinePiece &piece)
{
    // Tested before isCable(), so the connectors get this fixed name whatever else the piece
    // holds.
    if (piece.connectors)
        return QCoreApplication::translate("FeedLineDialog", "Stecker, Schalter (Hauptfenster)");
    if (!piece.isCable())
        return piece.name.isEmpty() ? QCoreApplication::translate("FeedLineDialog", "Teil") : piece.name;
    // A cable without a file is marked as coming from the station, whereas cableLabel() gives its
    // bare name. With a file both read alike.
    const QString file = QFileInfo(piece.cable.filePath).fileName();
    return file.isEmpty() ? QCoreApplication::translate("FeedLineDialog", "%1 (aus der Station)").arg(piece.cable.name) : QStringLiteral("%1 (%2)").arg(piece.cable.name, file);
}

QString spanText(const FrequencySpan &span)
{
    return QStringLiteral("%1–%2").arg(span.low).arg(span.high);
}

QString feedLineNote(const FeedLineAnalysis &a, double frequency)
{
    const CableFigures &f = a.figures;
    const FeedlineResult &r = f.line;
    const FeedLineFigures &l = a.line;
    // With no cable chosen there is nothing to explain, and feedLineWarnings() stays silent in the
    // same way.
    if (r.problem == LineProblem::NoCable)
        return QString();
    // A line of one cable says what is wrong with the cable itself, as it always has.
    if (a.inPieces() && r.problem != LineProblem::None)
        return pieceProblemText(a.pieces, a.problemPiece(), r.problem, frequency);
    // Both reasons for ranges point to the same remedy; the complex impedance is tested first and
    // so takes precedence over the differing pieces.
    if (l.ranged && l.complexImpedance)
        return QCoreApplication::translate("LineText", "Komplexes Zo der Kabel: Bereiche über die Phase der Antenne; genau "
                                                       "mit R und X unter \"Impedanz...\".");
    if (l.ranged)
        return QCoreApplication::translate("LineText", "Stücke verschiedener Impedanz: Bereiche über die Phase der Antenne; "
                                                       "genau mit R und X unter \"Impedanz...\".");
    // A line in pieces with a problem has returned above, so from here on a problem belongs to a
    // line of one cable and needs no piece name.
    if (r.problem == LineProblem::EmptyFile)
        return emptyFileNote();
    if (r.problem == LineProblem::ModelNonPositive)
        return modelNonPositiveNote(frequency);
    // Beyond the datasheet's points the figures are the model's extrapolation.
    if (f.belowModelLimit)
        return modelLimitNote(f.modelLimit);
    // A frequency that is also below the model's limit has already returned with that note, so
    // this one appears only where the limit is kept.
    if (f.outsideSpan)
        return QCoreApplication::translate("LineText", "Außerhalb der Datenblattwerte (%1 MHz): Schätzwert").arg(spanText(f.span));
    return QString();
}

QStringList feedLineWarnings(const FeedLineAnalysis &a, double frequency)
{
    const CableFigures &f = a.figures;
    const FeedlineResult &r = f.line;
    QStringList notes;
    if (r.problem == LineProblem::NoCable)
        return notes;
    // This warning stands alone: the function returns before ratings are looked at.
    if (r.impossible) {
        notes << QCoreApplication::translate("LineText", "Mit diesem Kabel nicht möglich: Die Leitung dämpft zu stark für "
                                                         "dieses SWR am Sender.");
        return notes;
    }
    // Without valid figures there is nothing to hold against a rating.
    if (!r.valid())
        return notes;
    const bool inPieces = a.inPieces();
    // overPiece is one index into both a.pieces and a.line.pieces, so the two lists must keep the
    // same order; a negative value means that no piece stands out. Without ranges the piece has a
    // single SWR and power that can be quoted.
    if (inPieces && a.overPiece >= 0 && !a.line.ranged) {
        const LinePiece &piece = a.pieces.at(a.overPiece);
        const PieceFigures &p = a.line.pieces.at(a.overPiece);
        // Power comes before voltage: a piece over its power rating gets that line only.
        if (p.overRating)
            notes << pieceOverRatingText(pieceName(piece), p.deratedRating, p.swrAntennaSide, p.powerIn);
        else if (!voltageNote(p.voltageCheck).isEmpty())
            notes << QStringLiteral("%1: %2").arg(pieceName(piece), voltageNote(p.voltageCheck));
    } else if (a.line.ranged && a.overPiece >= 0) {
        // Ranged: no piece has one SWR; the piece that may be over, at its highest.
        notes << QCoreApplication::translate("LineText", "Über der Belastbarkeit möglich: %1 bei der ungünstigsten Phase der "
                                                         "Antenne")
                         .arg(pieceName(a.pieces.at(a.overPiece)));
    } else if (f.overRating) {
        // Also reached by a line in pieces when no piece was singled out. mainRunIndex() may give
        // a negative index, and the empty Cable then stands in so that at() is not called with it.
        const qsizetype main = mainRunIndex(a.pieces);
        notes << overRatingNote(main >= 0 ? a.pieces.at(main).cable : Cable(), frequency, f);
    }
    // The voltage of the whole line is left out when a piece has been named above. A single cable
    // keeps it, so one that exceeds both its power and its voltage rating gets two warnings.
    if (!voltageNote(f.voltageCheck).isEmpty() && !((inPieces || a.line.ranged) && a.overPiece >= 0))
        notes << voltageNote(f.voltageCheck);
    return notes;
}

QString pieceOverRatingText(const QString &piece, double deratedRating, double swr, double power)
{
    // The figures go through fixed(), so an undefined one shows the common placeholder.
    return QCoreApplication::translate("LineWindow", "Über der Belastbarkeit: %1 verträgt %2 W bei SWR %3 und bekommt %4 W")
            .arg(piece, fixed(deratedRating, 0), fixed(swr, 2), fixed(power, 0));
}

QString voltageKindName(VoltageKind kind)
{
    // Unknown, like any value not listed, ends at the return after the switch.
    switch (kind) {
    case VoltageKind::RfPeak:
        return QCoreApplication::translate("LineVoltage", "HF-Spitzenspannung");
    case VoltageKind::RmsOperating:
        return QCoreApplication::translate("LineVoltage", "effektive Betriebsspannung");
    case VoltageKind::DcTest:
        return QCoreApplication::translate("LineVoltage", "Gleichspannungs-Prüfspannung");
    case VoltageKind::Safety:
        return QCoreApplication::translate("LineVoltage", "Sicherheitsnorm für Gebäude");
    case VoltageKind::Unknown:
        break;
    }
    return QCoreApplication::translate("LineVoltage", "Art nicht bekannt");
}

QString voltageNote(const VoltageCheck &c)
{
    // A cable without a voltage rating has nothing to compare, and the empty string keeps
    // feedLineWarnings() from adding a line.
    if (!c.rated)
        return QString();
    const QString rating = QString::number(c.rating, 'g', QLocale::FloatingPointShortest);
    // These two kinds return at once, whatever c.over says: the sentence states that such a rating
    // is no limit for RF.
    switch (c.kind) {
    case VoltageKind::DcTest:
    case VoltageKind::Safety:
        return QCoreApplication::translate("LineVoltage", "Spannungsangabe des Kabels: %1 V (%2), keine Grenze für HF-Betrieb.")
                .arg(rating, voltageKindName(c.kind));
    default:
        break;
    }
    // Only RfPeak and Unknown are left beside RmsOperating, and both are labelled as peak values.
    // The sentence for an unknown kind further down says so openly.
    const bool peak = c.kind != VoltageKind::RmsOperating;
    const QString compared = peak ? QCoreApplication::translate("LineVoltage", "%1 V Spitze").arg(QString::number(c.compared, 'f', 0))
                                  : QCoreApplication::translate("LineVoltage", "%1 V eff.").arg(QString::number(c.compared, 'f', 0));
    QString note;
    if (c.over)
        note = QCoreApplication::translate("LineVoltage", "Über der Spannungsfestigkeit des Kabels: %1, Angabe %2 V (%3): %4 %")
                       .arg(compared, rating, voltageKindName(c.kind), QString::number(c.percent, 'f', 0));
    // Above the rating the note names the kind already.
    if (c.kind == VoltageKind::Unknown && !c.over)
        note = QCoreApplication::translate("LineVoltage",
                                           "Die Art der Spannungsangabe (%1 V) ist nicht bekannt: verglichen als Spitzenwert.")
                       .arg(rating);
    // Still empty for a peak or RMS rating that is not exceeded.
    return note;
}

QString hiddenAntennaNote(const SweepResult &result, double analyserErrorDb)
{
    // NaN means that the line hides the antenna nowhere.
    if (std::isnan(result.hiddenAbove))
        return QString();
    // The typographic minus is for display, so -40 reads "−40"; parseImpedance() accepts the same
    // character.
    const QString error = QString::number(analyserErrorDb, 'g', 3).replace(QLatin1Char('-'), QChar(0x2212));
    // The first row is taken as the lowest frequency, so the rows must be in ascending order. If
    // the sweep starts at 1.8 MHz and hiddenAbove is 1.8, all of it is hidden; with 61 the
    // sentence below names 61 MHz. The test for rows comes first because first() needs one.
    if (!result.rows.isEmpty() && result.hiddenAbove <= result.rows.first().frequency)
        return QCoreApplication::translate("Sweep", "Die Leitung verdeckt die Antenne bei allen Frequenzen der Messung "
                                                    "(Messfehler %1 dB).")
                .arg(error);
    return QCoreApplication::translate("Sweep", "Oberhalb %1 MHz verdeckt die Leitung die Antenne (Messfehler %2 dB).")
            .arg(QString::number(result.hiddenAbove, 'g', 3), error);
}
