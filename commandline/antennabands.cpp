// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/antennabands.h"

#include "commandline/antennaoptions.h"
#include "commandline/plaintext.h"

#include "reports/figuretext.h"
#include "reports/report.h"
#include "reports/tunertext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace cli {

namespace {

// One band's figures for programs: the antenna, the line at it, the tuner in each place.
ReportRow antennaBandReport(const AntennaBand &b, const QString &name)
{
    // Both SWR figures and the loss come from this one result: swrLoad is the antenna end of the
    // line, swrInput the transmitter end.
    const LineImpedanceResult &w = b.line.whole();
    // Key names and their order matter beyond JSON: the CSV header is taken from the first row
    // alone, so every band's row should carry the same keys in the same order.
    ReportRow row { { QStringLiteral("band"), name },
                    { QStringLiteral("frequency_mhz"), b.antenna.frequency },
                    { QStringLiteral("r_ohm"), b.antenna.impedance.real() },
                    { QStringLiteral("x_ohm"), b.antenna.impedance.imag() },
                    { QStringLiteral("swr_antenna"), reportNumber(w.swrLoad) },
                    { QStringLiteral("swr_transmitter"), reportNumber(w.swrInput) },
                    { QStringLiteral("line_loss_db"), reportNumber(w.totalLoss) } };
    // Each place adds four fields whose keys end in its own name, such as tuner_shack_loss_db and
    // reason_shack. Where no match exists, the three figures stay in the row as null instead of
    // being left out, which keeps the keys alike from band to band.
    for (const TunerStation &t : b.tuner.places) {
        const QString at = t.place == LineEnd::Transmitter ? QStringLiteral("shack") : QStringLiteral("antenna");
        const QString reason = t.valid() ? QString() : tunerStationProblemText(t, b.input.pieces, b.antenna.frequency);
        row << ReportField { QStringLiteral("tuner_%1_loss_db").arg(at), t.valid() ? reportNumber(t.tuner.loss) : QJsonValue(QJsonValue::Null) }
            << ReportField { QStringLiteral("total_%1_loss_db").arg(at), t.valid() ? reportNumber(t.totalLoss) : QJsonValue(QJsonValue::Null) }
            << ReportField { QStringLiteral("power_antenna_%1_w").arg(at), t.valid() ? reportNumber(t.powerAntenna) : QJsonValue(QJsonValue::Null) }
            << ReportField { QStringLiteral("reason_%1").arg(at), reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reason) };
    }
    return row;
}

} // namespace

// Takes two routes: JSON and CSV get one flat row per band from antennaBandReport, while the text
// format gets an aligned table followed by the reasons for missing matches. Bands and names are
// paired by index in both.
void writeAntennaBands(QTextStream &out, Format format, const QList<AntennaBand> &bands, const QStringList &names,
                       const QString &antenna)
{
    QList<ReportRow> rows;
    // value(i) gives an empty string past the end of the list, so a names list shorter than bands
    // leaves blank names and does not fail.
    for (qsizetype i = 0; i < bands.size(); ++i)
        rows << antennaBandReport(bands.at(i), names.value(i));
    // True means JSON or CSV has been written in full, so no heading or footnote may follow it.
    if (writeRowsForPrograms(out, format, rows))
        return;
    out << "Antenna: " << antenna << "\n";
    const QStringList header { QStringLiteral("Band"), QStringLiteral("f/MHz"), QStringLiteral("Antenna/ohm"), QStringLiteral("SWR ant."),
                               QStringLiteral("SWR TX"), QStringLiteral("Line/dB"), QStringLiteral("Tuner shack/dB"),
                               QStringLiteral("Total shack/dB"), QStringLiteral("At antenna/W"), QStringLiteral("Tuner at ant./dB"),
                               QStringLiteral("Total at ant./dB") };
    QList<QStringList> table;
    // Reasons are gathered while the table is filled and printed below it, since their text is too
    // long for a cell.
    QStringList reasons;
    for (qsizetype i = 0; i < bands.size(); ++i) {
        const AntennaBand &b = bands.at(i);
        const LineImpedanceResult &w = b.line.whole();
        const TunerStation *shack = b.tuner.place(LineEnd::Transmitter);
        const TunerStation *atAntenna = b.tuner.place(LineEnd::Antenna);
        // A place that is absent and a place without a valid match both read "no match", but only
        // a place present in the list gets a reason line.
        const auto cell = [](const TunerStation *t, double value, int decimals) {
            return t && t->valid() ? plain(value, decimals) : QStringLiteral("no match");
        };
        // Eleven cells in the order of the header. The null tests stay in the arguments because
        // C++ evaluates shack->tuner.loss before cell() can look at the pointer.
        table << QStringList { names.value(i), plain(b.antenna.frequency, 3), impedanceText(b.antenna.impedance).trimmed(),
                               plain(w.swrLoad, 2), plain(w.swrInput, 2), plain(w.totalLoss, 2),
                               cell(shack, shack ? shack->tuner.loss : 0, 2), cell(shack, shack ? shack->totalLoss : 0, 2),
                               cell(shack, shack ? shack->powerAntenna : 0, 1), cell(atAntenna, atAntenna ? atAntenna->tuner.loss : 0, 2),
                               cell(atAntenna, atAntenna ? atAntenna->totalLoss : 0, 2) };
        for (const TunerStation &t : b.tuner.places) {
            if (!t.valid())
                reasons << QStringLiteral("%1, tuner %2: %3")
                               .arg(names.value(i), t.place == LineEnd::Transmitter ? QStringLiteral("in the shack") : QStringLiteral("at the antenna"),
                                   tunerStationProblemText(t, b.input.pieces, b.antenna.frequency));
        }
    }
    // One flag per column, eleven in all, with only the band name's false; a new column needs a
    // header, a cell and a flag.
    out << alignedTable(header, table, { false, true, true, true, true, true, true, true, true, true, true });
    for (const QString &reason : reasons)
        out << "No match: " << reason << '\n';
    out << "Line/dB: the line's loss with the antenna as its load (no tuner); SWR on the line against its nominal impedance.\n";
}

} // namespace cli
