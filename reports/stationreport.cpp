// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/stationreport.h"

#include "cabletypes/cablefolder.h"
#include "reports/exposurereport.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "rf/constants.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Builds the report as a list of blocks: headings, paragraphs, tables and one schematic, with no
// page layout. stationReport calls addLine, addBands, addExposure and addAssumptions in turn, and
// since each appends to doc->blocks, the call order is the reading order. The band and exposure
// figures arrive computed in StationReportAnalysis; the code here formats them, converts units and
// chooses between a value and its range. Bands are matched by position: a.bands, in.bandNames, the
// exposure table's bands and a.used must run in the same order. Wording is translated in the
// context StationReport, or through ewTr in that of the exposure window.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(StationReport)
};

// Looks `text` up in the context "ExposureWindow", so the report and that context share one
// translation. The string has to match the source text there character for character; without a
// match Qt returns it untranslated.
QString ewTr(const char *text)
{
    return QCoreApplication::translate("ExposureWindow", text);
}

ReportBlock heading(const QString &text)
{
    ReportBlock b;
    b.kind = ReportBlock::Kind::Heading;
    b.text = text;
    return b;
}

// The kind is left at its default, Text.
ReportBlock paragraph(const QString &text)
{
    ReportBlock b;
    b.text = text;
    return b;
}

ReportBlock table(ReportTable t)
{
    ReportBlock b;
    b.kind = ReportBlock::Kind::Table;
    b.table = std::move(t);
    return b;
}

// A name from a station file as the report sets it: at most `most` characters, an ellipsis
// where it had more (the attached station keeps it whole); a box or a row stays on its page.
QString shortName(const QString &name, int most)
{
    // The ellipsis counts towards the limit: with `most` 40, a name of 40 characters stays as it
    // is and one of 41 becomes 39 characters and the ellipsis.
    return name.size() <= most ? name : name.left(most - 1) + QChar(0x2026);
}

// Cells are aligned by the table's `right` flags and figures also stand inside sentences, so any
// padding around the number is taken off.
QString trimmedFixed(double value, int decimals)
{
    return fixed(value, decimals).trimmed();
}

// A figure that the load's phase decides where the line is ranged: its range.
QString rangedText(bool ranged, double value, const FigureRange &range, int decimals)
{
    // Both conditions are needed: a ranged line may still lack a valid range for this figure, and
    // then the single value is shown with the same number of decimals.
    return ranged && range.valid() ? rangeText(range, decimals) : trimmedFixed(value, decimals);
}

// A length given in feet is printed as given, not taken through metres and back; lengthFeet is not
// finite where there is none, and the metres are converted then. So 30 m without a length in feet
// reads 98.425 ft.
QString lengthWithUnit(const LinePiece &piece, bool feet)
{
    if (feet)
        return QString::number(std::isfinite(piece.lengthFeet) ? piece.lengthFeet : piece.length / metresPerFoot, 'f', 3)
            + QStringLiteral(" ft");
    return QString::number(piece.length, 'f', 3) + QStringLiteral(" m");
}

void addLine(StationReportDocument *doc, const StationReportInput &in, const StationReportAnalysis &a)
{
    doc->blocks << heading(Text::tr("Die Leitung"));
    const LinePieces &pieces = in.line.pieces;
    // Negative when the line has no main run; no row index equals it then, and no row is marked as
    // the main run below.
    const qsizetype main = mainRunIndex(pieces);
    ReportBlock schematic;
    schematic.kind = ReportBlock::Kind::Schematic;
    using Role = SchematicBox::Role;
    schematic.boxes << SchematicBox { Role::Transmitter, Text::tr("Sender"), shortestNumber(in.line.power) + QStringLiteral(" W") };
    // One box per piece, in line order. A cable shows its length and a part its loss, as a part
    // has no length here.
    for (const LinePiece &piece : pieces) {
        if (piece.isCable())
            schematic.boxes << SchematicBox { Role::Cable, shortName(piece.cable.name, 40), lengthWithUnit(piece, in.feet) };
        else
            schematic.boxes << SchematicBox { Role::Part, piece.connectors ? Text::tr("Stecker, Schalter") : shortName(pieceName(piece), 40),
                                              trimmedFixed(piece.loss, 2) + QStringLiteral(" dB") };
    }
    schematic.boxes << SchematicBox { Role::Antenna, Text::tr("Antenne"), QString() };
    doc->blocks << schematic;

    const QString end = in.line.at == LineEnd::Antenna ? ewTr("an der Antenne") : ewTr("am Sender");
    // All three texts go in with one arg call, which replaces the markers in a single pass. A
    // cable name that happens to contain "%2" is therefore left alone.
    doc->blocks << paragraph(Text::tr("Sender: %1 W. SWR gemessen %2 (der Wert jedes Bandes in der Tabelle der Bänder). "
                                      "%3, vom Sender zur Antenne.")
                                 .arg(shortestNumber(in.line.power), end, piecesText(pieces, in.feet)));

    // Each piece's matched loss at the lowest and the highest frequency of the report.
    QList<double> at;
    // The bands need not be sorted: with 14.1, 3.6 and 28.5 MHz the columns are 3.6 and 28.5.
    // Without bands `at` stays empty and the table has no loss columns; the check also keeps the
    // iterators from being dereferenced at the end of an empty list.
    if (!a.bands.isEmpty()) {
        const auto [low, high] = std::minmax_element(a.bands.begin(), a.bands.end(), [](const BandLine &x, const BandLine &y) {
            return x.input.frequency < y.input.frequency;
        });
        at << low->input.frequency;
        // A single band, or several at one frequency, would otherwise give the same column twice.
        if (high->input.frequency != low->input.frequency)
            at << high->input.frequency;
    }
    ReportTable t;
    t.header << Text::tr("Nr.") << Text::tr("Stück") << (in.feet ? Text::tr("Länge / ft") : Text::tr("Länge / m"));
    t.right << true << false << true;
    // `header` and `right` describe the same columns by position, so every column added to one
    // needs an entry in the other. The rows below append their losses in the order of `at` too.
    for (const double f : at) {
        t.header << Text::tr("Angepasst bei %1 MHz / dB").arg(shortestNumber(f));
        t.right << true;
    }
    QStringList sources;
    // The number i + 1 stands in the first column and again before the piece's source, which is
    // how a reader gets from the table to the sources under it.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        QStringList row { QString::number(i + 1) };
        if (piece.isCable()) {
            // The suffix is added after shortening, so a long cable label can't cut it off.
            row << shortName(cableLabel(piece.cable), 120) + (i == main ? Text::tr(", Hauptleitung") : QString())
                << QString::number(in.feet && std::isfinite(piece.lengthFeet) ? piece.lengthFeet
                                       : in.feet                           ? piece.length / metresPerFoot
                                                                           : piece.length,
                                   'f', 3);
            const QString address = datasheetAddress(piece.cable);
            // The number is turned into a QString so that all three texts fit one arg call. With
            // chained calls, a file name containing "%20" would have its "%2" taken for a marker.
            sources << Text::tr("%1: %2, Datenblatt: %3")
                           .arg(QString::number(i + 1),
                               piece.cable.filePath.isEmpty() ? Text::tr("Kopie in der Stationsdatei") : fileNameOf(piece.cable),
                               address.isEmpty() ? Text::tr("keine Angabe in der Kabeldatei") : shortName(address, 300));
        } else {
            // The empty cell keeps the loss columns in place: a part has no length.
            row << (piece.connectors ? Text::tr("Stecker, Schalter") : shortName(pieceName(piece), 120)) << QString();
            sources << Text::tr("%1: eingegebene Dämpfung").arg(i + 1);
        }
        for (const double f : at)
            row << trimmedFixed(pieceMatchedLoss(piece, f), 2);
        t.rows << row;
    }
    doc->blocks << table(t);
    doc->blocks << paragraph(Text::tr("Quellen der Stücke: %1.").arg(sources.join(QStringLiteral("; "))));
}

void addBands(StationReportDocument *doc, const StationReportInput &in, const StationReportAnalysis &a)
{
    // Only exactly one band gets the singular heading; an empty list gets the plural.
    doc->blocks << heading(a.bands.size() == 1 ? Text::tr("Die Frequenz") : Text::tr("Die Bänder"));
    ReportTable t;
    t.header << Text::tr("Band") << Text::tr("f / MHz") << Text::tr("SWR Antenne") << Text::tr("SWR Sender")
             << Text::tr("Kabel angepasst / dB") << Text::tr("Stecker, Teile / dB") << Text::tr("Gesamt / dB") << Text::tr("An der Antenne / W")
             << Text::tr("U Spitze / V") << Text::tr("Festigkeit / %");
    // One flag for each of the ten headers above, and the rows below have ten cells in the same
    // order.
    t.right << false << true << true << true << true << true << true << true << true << true;
    QStringList notes;
    for (qsizetype i = 0; i < a.bands.size(); ++i) {
        const BandLine &b = a.bands.at(i);
        const FeedlineResult &r = b.line.figures.line;
        const FeedLineFigures &f = b.line.line;
        // The SWR is known at the end where it was measured, so only the other end can have a
        // range. Measured at the antenna, the antenna column keeps its single value and the
        // transmitter column shows swrOtherEnd; measured at the transmitter, it is the reverse.
        const bool atAntenna = b.input.at == LineEnd::Antenna;
        const VoltageCheck &check = b.line.figures.voltageCheck;
        // Voltage cells are empty, not starred, where there is no finite estimate or no rating to
        // compare with. A percentage over the rating carries an asterisk, as in "112*", which the
        // paragraph under the table explains. bandNames.value(i) gives an empty name when the list
        // is shorter than the bands.
        t.rows << QStringList { in.bandNames.value(i), trimmedFixed(b.input.frequency, 3),
            rangedText(f.ranged && !atAntenna, r.swrAntenna, f.swrOtherEnd, 2),
            rangedText(f.ranged && atAntenna, r.swrTransmitter, f.swrOtherEnd, 2), trimmedFixed(r.cableLoss, 2),
            trimmedFixed(r.extraLoss, 2),
            rangedText(f.ranged, r.totalLoss, f.totalLoss, 2), rangedText(f.ranged, r.powerAntenna, f.powerAntenna, 1),
            std::isfinite(b.line.figures.peakVoltageEstimate) ? trimmedFixed(b.line.figures.peakVoltageEstimate, 0) : QString(),
            check.compares() ? trimmedFixed(check.percent, 0) + (check.over ? QStringLiteral("*") : QString()) : QString() };
        // Notes stand outside the table, so a band without a name is identified by its frequency.
        const QString name = in.bandNames.value(i).isEmpty() ? shortestNumber(b.input.frequency) + QStringLiteral(" MHz")
                                                             : in.bandNames.value(i);
        QStringList said = feedLineWarnings(b.line, b.input.frequency);
        // Prepended even when it is empty, so that first() below exists with no warnings at all
        // and the note comes before the warnings.
        said.prepend(feedLineNote(b.line, b.input.frequency));
        // A result that is not valid needs a reason under the table. If the note gives none, the
        // problem's text takes its empty place; a note already there is kept.
        if (!r.valid() && said.first().isEmpty())
            said.first() = lineProblemText(r.problem, b.input.frequency);
        for (const QString &note : said) {
            if (!note.isEmpty())
                notes << Text::tr("%1: %2").arg(name, note);
        }
    }
    doc->blocks << table(t);
    QString explained = Text::tr("\"***\": keine Zahl, der Grund steht darunter. U Spitze: die höchste Spitzenspannung "
                                 "auf der Leitung, eine Schranke: √(2 · P · R0 · SWR an der Antenne), P hinter den "
                                 "Steckern; Festigkeit: ihr Anteil an der Spannungsfestigkeit des Kabels (* darüber; "
                                 "leer, wo die Kabeldatei keine für HF angibt).");
    doc->blocks << paragraph(explained);
    // The notes come after the table because the explanation tells the reader that the reason for
    // a missing number stands below.
    for (const QString &note : notes)
        doc->blocks << paragraph(note);
}

void addExposure(StationReportDocument *doc, const StationReportInput &in, const StationReportAnalysis &a)
{
    doc->blocks << heading(ewTr("Sicherheitsabstand"));
    // Without a result the section still says why: either the evaluation has no band at this
    // frequency, or none is set up.
    if (!a.exposure) {
        if (in.exposureDropped)
            doc->blocks << paragraph(Text::tr("Die Bewertung der Station hat kein Band dieser Frequenz: kein Sicherheitsabstand "
                                              "hier (der Bericht über die Bänder der Station gibt ihn)."));
        else
            doc->blocks << paragraph(Text::tr("Keine Bewertung eingestellt (Fenster \"Sicherheitsabstand\")."));
        return;
    }
    // A result presupposes its settings: in.exposure must hold a value and `standards` at least
    // one entry whenever a.exposure is set. The report covers the first standard only.
    const ExposureSettings &s = *in.exposure;
    const ExposureStandard standard = s.standards.first();
    const ExposureTable &e = *a.exposure;
    // Distances are held in metres and converted only for display.
    const auto inUnit = [&](double metres) { return in.feet ? metres / metresPerFoot : metres; };
    QStringList factors;
    factors << Text::tr("Norm: %1").arg(exposureStandardName(standard));
    if (standard == ExposureStandard::Fcc)
        factors << (s.groundReflection ? Text::tr("mit Bodenreflexion (Faktor 2.56)") : Text::tr("ohne Bodenreflexion"));
    // One finite duty factor applies to all bands; otherwise it comes from each band's mode, and
    // the mode column is filled only in that case.
    factors << (std::isfinite(s.duty) ? Text::tr("Tastgrad %1 für alle Bänder").arg(shortestNumber(s.duty))
                                      : Text::tr("Tastgrad der Betriebsart je Band"));
    // Both times are needed for a cycle. With 5 minutes on and 0 off, or with either undefined,
    // the report says continuous transmission.
    factors << (std::isfinite(s.onMinutes) && s.offMinutes > 0
                    ? Text::tr("%1 Minuten Senden, %2 Minuten Pause").arg(shortestNumber(s.onMinutes), shortestNumber(s.offMinutes))
                    : Text::tr("dauernd Senden"));
    factors << Text::tr("Dämpfung des Diagramms zum Ort: %1 dB").arg(shortestNumber(s.patternDb));
    if (std::isfinite(s.distance))
        factors << Text::tr("im Abstand %1").arg(trimmedFixed(inUnit(s.distance), 2) + (in.feet ? QStringLiteral(" ft") : QStringLiteral(" m")));
    doc->blocks << paragraph(factors.join(QStringLiteral("; ")) + QLatin1Char('.'));

    // Each class adds one distance column after the twelve fixed ones. The order of this list must
    // be that of each band's assessments, since the two are matched by index below.
    const QList<ExposureClass> classes = exposureClasses(standard);
    ReportTable t;
    t.header << Text::tr("Band") << Text::tr("f / MHz") << ewTr("Gewinn / dBi") << ewTr("Betriebsart") << Text::tr("Tastgrad")
             << Text::tr("Zeitanteil") << ewTr("SWR") << ewTr("Dämpfung / dB") << ewTr("An der Antenne / W") << ewTr("Mittel / W")
             << ewTr("EIRP / W") << ewTr("Grenzwert");
    t.right << false << true << true << false << true << true << true << true << true << true << true << true;
    for (const ExposureClass cls : classes) {
        t.header << (in.feet ? ewTr("Abstand %1 / ft") : ewTr("Abstand %1 / m")).arg(exposureClassName(cls));
        t.right << true;
    }
    // Gathered over all bands, for the paragraphs below the table: one band is enough to set
    // either.
    bool nearField = false, notify = false;
    // Bounded by both lists, because each row takes its results from one and its gain, mode and
    // SWR from the other.
    for (qsizetype i = 0; i < e.bands.size() && i < a.used.size(); ++i) {
        const ExposureResult &r = e.bands.at(i);
        const ExposureBand &band = a.used.at(i);
        QStringList row { in.bandNames.value(i), trimmedFixed(r.frequency, 3), trimmedFixed(band.gainDbi, 2),
            std::isfinite(s.duty) ? QString() : modeName(band.mode) };
        // The first assessment supplies duty, time share, average power, EIRP and limit; the
        // others add only their distance. With no assessments the pointer is null and these cells
        // stay empty.
        const ExposureAssessment *first = r.assessments.isEmpty() ? nullptr : &r.assessments.first();
        row << (first ? shortestNumber(first->dutyFactor) : QString()) << (first ? trimmedFixed(first->timeFactor, 3) : QString())
            << trimmedFixed(band.swr, 2) << trimmedFixed(r.totalLoss, 2) << trimmedFixed(r.powerAntenna, 1)
            << (first ? trimmedFixed(first->averagePower, 1) : QString()) << (first ? trimmedFixed(first->eirp, 1) : QString())
            << (first ? limitText(first->limit) : QString());
        // Runs over the classes, not the assessments, so a missing one leaves an empty cell and
        // the row keeps the header's width.
        for (qsizetype c = 0; c < classes.size(); ++c) {
            QString text;
            if (c < r.assessments.size()) {
                const ExposureAssessment &x = r.assessments.at(c);
                text = distanceCellText(x, in.feet, s.distance).trimmed();
                // An undefined limit does not count as near field, as no distance follows from it.
                nearField = nearField || (!x.farFieldValid && !std::isnan(x.limit.value));
            }
            row << text;
        }
        notify = notify || r.notificationRequired;
        t.rows << row;
    }
    doc->blocks << table(t);
    QStringList site;
    for (const ExposureTable::Site &s2 : e.site)
        site << siteDistanceText(s2, in.feet);
    doc->blocks << paragraph(ewTr("Sicherheitsabstand des Standorts (der größte über die Bänder): %1").arg(site.join(QStringLiteral("; "))));
    // The flag is gathered for every standard but stated only for this one, and a "no" is printed
    // as well as a "yes".
    if (standard == ExposureStandard::Bemfv)
        doc->blocks << paragraph(notify ? Text::tr("Anzeigepflicht nach BEMFV §9 (ab %1 W EIRP): ja.").arg(shortestNumber(bemfvNotificationEirp))
                                        : Text::tr("Anzeigepflicht nach BEMFV §9 (ab %1 W EIRP): nein.").arg(shortestNumber(bemfvNotificationEirp)));
    if (nearField)
        doc->blocks << paragraph(ewTr("\"Nahfeld\": Der Abstand läge im reaktiven Nahfeld (λ/2π), wo die Fernfeld-Rechnung nicht gilt; dort "
                                      "ist eine Nahfeld-Bewertung nötig. "));
}

void addAssumptions(StationReportDocument *doc, const StationReportInput &in)
{
    doc->blocks << heading(Text::tr("Annahmen und Formeln"));
    doc->blocks << paragraph(Text::tr("Kabel: Dämpfung je Meter k1 + k2 · f + k3 · √f (f in MHz), an die Datenblattwerte der "
                                      "Kabeldatei angepasst (Levenberg-Marquardt); außerhalb der Datenblattwerte ein Schätzwert. "
                                      "Quelle: das Datenblatt jedes Stücks (oben)."));
    // For example, 3 dB matched and SWR 2 give a = 1.995 and r = 1/3, so 10 · log10(3.870 / 1.774)
    // = 3.39 dB in total.
    doc->blocks << paragraph(Text::tr("SWR: Gesamtdämpfung 10 · log10[(a² − r²) / (a · (1 − r²))], a = 10^(angepasste Dämpfung / "
                                      "10 dB), r = (SWR − 1) / (SWR + 1): die reflektierte Leistung durchläuft die verlustbehaftete "
                                      "Leitung mehrmals (ARRL Antenna Book, \"Transmission Lines\"). Das setzt ein reelles Zo voraus; "
                                      "wo das komplexe Zo der Kabel oder Stücke verschiedener Impedanz die Dämpfung von der Phase "
                                      "der Antenne abhängig machen, stehen Bereiche über jede Phase."));
    // For example, 100 W into 50 Ω at SWR 2 give √(2 · 100 · 50 · 2) = 141 V.
    doc->blocks << paragraph(Text::tr("Spannung: U Spitze ≤ √(2 · P · R0 · SWR) auf einer verlustlosen Leitung, eine Schranke; "
                                      "verglichen mit der Spannungsfestigkeit der Kabeldatei."));
    // Depends on the settings, not on the result, so the formulas also appear when settings are
    // given but no table is. As an example of the second one, 100 W EIRP against 28 V/m give √3000
    // / 28 = 1.96 m.
    if (in.exposure)
        doc->blocks << paragraph(Text::tr("Sicherheitsabstand im Fernfeld aus der mittleren Leistung an der Antenne (Leistung des "
                                          "Senders, Dämpfung der Leitung wie oben, Tastgrad, Zeitanteil): R = √(F · EIRP / (4π · S)) "
                                          "(FCC OET Bulletin 65, Gleichungen 3 und 6, F = 2.56 mit Bodenreflexion), d = √(30 Ω · EIRP) "
                                          "/ E (Bundesnetzagentur, Formel 5). Grenzwerte: 47 CFR §1.1310 Tabelle 1, 26. BImSchV "
                                          "Anhang 1b, ICNIRP 1998; an einer Tabellengrenze gilt der strengere Wert. Tastgrade: OET 65 "
                                          "Supplement B (FCC, ICNIRP), Betriebsartfaktoren der Bundesnetzagentur (BEMFV). Das Fernfeld "
                                          "beginnt hier bei λ/2π; näher gilt die Rechnung nicht."));
    doc->blocks << paragraph(Text::tr("Alle Werte sind Rechnungen aus den Eingaben dieses Berichts, keine Messung und keine "
                                      "Rechtsberatung. Verantwortlich für die Bewertung der Station und ihre Dokumentation ist "
                                      "der Betreiber."));
    // An empty name means that no attachment is mentioned.
    if (!in.stationFileName.isEmpty())
        doc->blocks << paragraph(Text::tr("Die Station ist diesem Dokument als Datei %1 angehängt; \"Station öffnen...\" in "
                                          "Velmora liest sie wieder ein.").arg(in.stationFileName));
}

} // namespace

QString programNameAndVersion()
{
    // Joined by the compiler, so VELMORA_VERSION must be a string literal.
    return QStringLiteral("Velmora " VELMORA_VERSION);
}

QString datasheetAddress(const Cable &cable)
{
    // Compiled once and kept. The match ends at white space or a closing parenthesis, so an
    // address set in parentheses doesn't take the ")" with it.
    static const QRegularExpression address(QStringLiteral("https?://[^\\s)]+"));
    const QStringList lines = cable.remarks.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // The prefix must open the line, in this spelling. A "Source:" line without an address
        // doesn't end the search; the next such line is tried before the whole text is.
        if (!line.startsWith(QLatin1String("Source:")))
            continue;
        const QRegularExpressionMatch m = address.match(line);
        if (m.hasMatch())
            return m.captured();
    }
    const QRegularExpressionMatch m = address.match(cable.remarks);
    return m.hasMatch() ? m.captured() : QString();
}

StationReportDocument stationReport(const StationReportInput &in, const StationReportAnalysis &a)
{
    StationReportDocument doc;
    doc.title = in.title;
    doc.head = Text::tr("Erstellt am %1 mit %2").arg(in.date.toString(Qt::ISODate), programNameAndVersion());
    // The markers stay in the text on purpose: page numbers are unknown until the report is set on
    // pages.
    doc.pageFormat = Text::tr("Seite %1 von %2");
    addLine(&doc, in, a);
    addBands(&doc, in, a);
    addExposure(&doc, in, a);
    addAssumptions(&doc, in);
    return doc;
}
