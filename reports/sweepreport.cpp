// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/sweepreport.h"

#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "physics/feedline.h"

#include <QJsonArray>

#include <algorithm>

// Turns a computed sweep into CSV, JSON and the comment lines of a Touchstone file, and lists a
// line's pieces for the same outputs. sweepPointReport alone fixes the names and order of a
// point's fields: sweepPointKeys reads them from it, and both sweepCsv and sweepObject write its
// rows, so the two formats can't drift apart. Where a line has several pieces, the cable named is
// its main run while the length is that of the whole line.
ReportRow sweepPointReport(const SweepRow &row)
{
    // The two return losses may be infinite, at a perfect match, and keep that for the CSV. An
    // infinite SWR, from total reflection, becomes null like an undefined one.
    return {
        { QStringLiteral("frequency_mhz"), row.frequency },
        { QStringLiteral("antenna_re"), reportNumber(row.antenna.real()) },
        { QStringLiteral("antenna_im"), reportNumber(row.antenna.imag()) },
        { QStringLiteral("transmitter_re"), reportNumber(row.transmitter.real()) },
        { QStringLiteral("transmitter_im"), reportNumber(row.transmitter.imag()) },
        { QStringLiteral("swr_antenna"), reportNumber(row.swrAntenna) },
        { QStringLiteral("swr_transmitter"), reportNumber(row.swrTransmitter) },
        { QStringLiteral("return_loss_antenna_db"), reportUnbounded(row.returnLossAntenna) },
        { QStringLiteral("return_loss_transmitter_db"), reportUnbounded(row.returnLossTransmitter) },
        { QStringLiteral("matched_loss_db"), reportNumber(row.matchedLoss) },
        { QStringLiteral("total_loss_db"), reportNumber(row.totalLoss) },
        { QStringLiteral("not_passive"), row.notPassive },
        { QStringLiteral("antenna_gamma_uncertainty"), reportNumber(row.antennaUncertainty) },
        { QStringLiteral("antenna_uncertain"), row.uncertain },
    };
}

QStringList sweepPointKeys()
{
    static const QStringList keys = [] {
        QStringList k;
        // A default row is enough, since only the names are read. This holds as long as the fields
        // don't depend on the row's content. The list is built on the first call and kept.
        for (const ReportField &field : sweepPointReport(SweepRow()))
            k << field.first;
        return k;
    }();
    return keys;
}

QByteArray sweepCsv(const QList<SweepRow> &rows)
{
    QList<ReportRow> report;
    report.reserve(rows.size());
    for (const SweepRow &row : rows)
        report << sweepPointReport(row);
    // The keys are passed separately, so a sweep without points still gives a header line.
    return reportCsv(sweepPointKeys(), report);
}

// Tells "none found" from "nothing to search": with figures but no resonance the list is empty,
// without any figures it is null. The bandwidth is null unless both its edges are known.
QJsonObject sweepSummaryObject(const SweepSummary &s, bool anyFigures)
{
    QJsonArray resonances;
    for (double f : s.resonances)
        resonances.append(f);
    return {
        { QStringLiteral("min_swr_antenna"), reportNumber(s.minSwrAntenna) },
        { QStringLiteral("min_swr_antenna_mhz"), reportNumber(s.minSwrFrequency) },
        { QStringLiteral("resonances_antenna_mhz"), anyFigures ? QJsonValue(resonances) : QJsonValue(QJsonValue::Null) },
        { QStringLiteral("swr2_bandwidth_antenna_mhz"),
          s.hasBandwidth() ? QJsonValue(QJsonArray { s.bandwidthLow, s.bandwidthHigh }) : QJsonValue(QJsonValue::Null) },
    };
}

QString lineEndName(LineEnd end)
{
    return end == LineEnd::Antenna ? QStringLiteral("antenna") : QStringLiteral("transmitter");
}

namespace {

// A line without a main run gives a default cable, so callers need no check of their own; at()
// must not see a negative index.
Cable mainCableOf(const LinePieces &pieces)
{
    const qsizetype main = mainRunIndex(pieces);
    return main >= 0 ? pieces.at(main).cable : Cable();
}

} // namespace

QJsonObject sweepObject(const Sweep &sweep, const LineInput &in, double analyserErrorDb, const SweepResult &result)
{
    const Cable cable = mainCableOf(in.pieces);
    // The whole line, unlike `cable`: a main run of 30 m with a 2 m jumper is reported under the
    // main run's name with 32 m.
    const double length = lineLength(in.pieces);
    QJsonArray points;
    for (const SweepRow &row : result.rows)
        points.append(reportObject(sweepPointReport(row)));
    return {
        { QStringLiteral("file"), sweep.fileName },
        { QStringLiteral("note"), sweep.note },
        { QStringLiteral("cable_file"), fileNameOf(cable) },
        { QStringLiteral("name"), cable.name },
        { QStringLiteral("length_m"), length },
        { QStringLiteral("length_ft"), lengthInFeet(length, lineLengthFeet(in.pieces)) },
        { QStringLiteral("measured_at"), lineEndName(in.at) },
        { QStringLiteral("impedance_ohm"), reportNumber(result.r0) },
        { QStringLiteral("velocity_factor"), reportNumber(mainVelocityFactor(in)) },
        { QStringLiteral("analyser_error_db"), analyserErrorDb },
        { QStringLiteral("hidden_above_mhz"), reportNumber(result.hiddenAbove) },
        { QStringLiteral("points"), points },
        { QStringLiteral("summary"),
          sweepSummaryObject(result.summary, std::any_of(result.rows.cbegin(), result.rows.cend(),
                                                         [](const SweepRow &row) { return row.hasFigures(); })) },
    };
}

// `end` is the end the file describes, and the wording takes the measurement to be from the
// opposite one. The first two lines are always there; up to three more follow, one for each reason
// that left points out.
QStringList sweepComments(const Sweep &sweep, const LineInput &in, double analyserErrorDb, const SweepResult &result,
                          LineEnd end)
{
    // Finite when the line's length is available in feet, and then printed in feet; otherwise in
    // metres.
    const double feet = lineLengthFeet(in.pieces);
    const QString length = std::isfinite(feet) ? shortestNumber(feet) + QStringLiteral(" ft")
                                               : shortestNumber(lineLength(in.pieces)) + QStringLiteral(" m");
    QStringList comments {
        QStringLiteral("Velmora: %1, %2, velocity factor %3")
                .arg(cableLabel(mainCableOf(in.pieces)), length, shortestNumber(mainVelocityFactor(in))),
        end == LineEnd::Antenna
                ? QStringLiteral("The antenna, from %1 measured at the transmitter").arg(sweep.fileName)
                : QStringLiteral("What the transmitter sees, from %1 measured at the antenna").arg(sweep.fileName),
    };
    // The points left out: a reader of the file sees gaps, and here why.
    QStringList faulty, hidden, other;
    // Each point without figures goes into exactly one list. notPassive is tested first, so a
    // reading that is both faulty and uncertain is reported as faulty, and the last list takes
    // those that are neither.
    for (const SweepRow &row : result.rows) {
        if (row.hasFigures())
            continue;
        (row.notPassive ? faulty : row.uncertain ? hidden : other) << shortestNumber(row.frequency);
    }
    // Keeps a comment line readable in a long sweep: of 23 frequencies the first 20 are listed,
    // followed by " and 3 more". mid() takes fewer when there are fewer.
    const auto listed = [](const QStringList &frequencies) {
        constexpr int shown = 20;
        return frequencies.mid(0, shown).join(QLatin1String(", "))
                + (frequencies.size() > shown ? QStringLiteral(" and %1 more").arg(frequencies.size() - shown) : QString());
    };
    if (!faulty.isEmpty())
        comments << QStringLiteral("Left out, an active or faulty reading: %1 MHz").arg(listed(faulty));
    if (!hidden.isEmpty())
        comments << QStringLiteral("Left out, the line hides the antenna (analyser error %1 dB): %2 MHz")
                            .arg(shortestNumber(analyserErrorDb), listed(hidden));
    if (!other.isEmpty())
        comments << QStringLiteral("Left out, no figures from the cable's model: %1 MHz").arg(listed(other));
    return comments;
}

QJsonArray pieceListReport(const LinePieces &pieces)
{
    QJsonArray list;
    const qsizetype main = mainRunIndex(pieces);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        // Compared by index, so two runs of the same cable don't both count as main; with no main
        // run the index is negative and none does.
        QJsonObject o = pieceReport(piece, i == main);
        // Present for cables too, as null, so that all objects have the same keys. A cable's loss
        // depends on the frequency, while a part's is the value entered.
        o.insert(QStringLiteral("loss_db"), piece.isCable() ? QJsonValue(QJsonValue::Null) : QJsonValue(piece.loss));
        list.append(o);
    }
    return list;
}

// Everything goes on one line, as a comment needs. A cable's length is in feet where it has one
// and else in metres, rounded by lengthNumber so that a sum such as 19.523999999999997 reads
// 19.524; a part shows its loss, as in "0.3 dB".
QString pieceListText(const LinePieces &pieces)
{
    QStringList parts;
    for (const LinePiece &piece : pieces) {
        parts << (piece.isCable() ? QStringLiteral("%1 %2").arg(cableLabel(piece.cable),
                                                                std::isfinite(piece.lengthFeet)
                                                                        ? lengthNumber(piece.lengthFeet) + QStringLiteral(" ft")
                                                                        : lengthNumber(piece.length) + QStringLiteral(" m"))
                                  : QStringLiteral("%1 %2 dB").arg(piece.name, shortestNumber(piece.loss)));
    }
    return QStringLiteral("Line from the transmitter: ") + parts.join(QLatin1String(", "));
}
