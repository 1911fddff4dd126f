// SPDX-License-Identifier: GPL-3.0-or-later
// velmora compare: every cable of the folder for one station, as the comparison window shows them.
#include "commandline/commands.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"

#include "physics/cablefigures.h"
#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "reports/ranking.h"
#include "reports/report.h"
#include "rf/power.h"
#include "rf/constants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace cli {

// Analyses the same station on each cable of a folder and writes the cables ranked by one key, as
// a table, CSV or JSON. The options are parsed and checked before the folder is read, and each
// failure returns before a result is written to `out`. `cables`, `lines` and `reports` run in
// parallel in the folder's order and are never sorted themselves; `order` holds their indices and
// is what the sort rearranges. CSV and JSON need only the reports in that order, while the plain
// table uses the index to reach all three lists.
CommandResult runCompare(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                  const ProgramLayout *layout)
{
    Command command(QStringLiteral("compare"), QString(), Command::Tables | Command::Cables, layout, &err);
    addStationOptions(command.parser(), true);
    command.parser().addOption({ QStringLiteral("sort"), QStringLiteral("The key to sort by."), QStringLiteral("KEY") });
    if (auto f = command.parse(arguments); !f)
        return f;
    StationInputs in;
    if (auto f = station(command, true, &in); !f)
        return f;
    // The key is checked before the folder is asked for, so a mistyped --sort ends the command
    // without touching any folder. Without --sort the ranking is by total loss.
    const QString key = command.parser().isSet(QStringLiteral("sort")) ? command.parser().value(QStringLiteral("sort"))
                                                                      : QStringLiteral("total_loss_db");
    if (!comparisonKeys().contains(key))
        return command.fail(QStringLiteral("--sort: no key '%1'; one of %2").arg(echo(key), comparisonKeys().join(QLatin1String(", "))));
    QString folder;
    if (auto f = command.folder(&folder); !f)
        return f;

    const QList<Cable> cables = readCableFolder(folder);
    QList<FeedLineAnalysis> lines;
    QList<ReportRow> reports;
    for (const Cable &cable : cables) {
        // Each cable is a line of one piece, as the window has it.
        const LineInput line = in.line(cable);
        lines << analyseFeedLine(line);
        // The report is built from the analysis appended just above, so the two appends must keep
        // this order. Index i then means the same cable in all three lists.
        reports << comparisonReport(cable, line, lines.last());
    }
    // Lowest first, as the comparison window opens; equal ones in the folder's order. A ranged
    // figure ranks by its worse end: the most loss, the least power or rating.
    QList<int> order(cables.size());
    std::iota(order.begin(), order.end(), 0);
    // Gives the one number a cable ranks by. Where the report has a two-element array under the
    // key plus "_range", its worse end counts: [1.2, 1.8] under total_loss_db ranks as 1.8, while
    // [60, 70] under a key starting with "power_" ranks as 60. An end that is not a number takes
    // the worst value, infinity or, for power, 0. Without a range, booleans become 1 or 0, and a
    // value that is neither boolean nor number becomes undefinedFigure.
    const auto number = [&](int i) {
        const QJsonValue v = reportValue(reports.at(i), key);
        const QJsonArray range = reportValue(reports.at(i), key + QStringLiteral("_range")).toArray();
        if (range.size() == 2) {
            const bool lower = key.startsWith(QLatin1String("power_"));
            const QJsonValue end = range.at(lower ? 0 : 1);
            return end.isDouble() ? end.toDouble() : lower ? 0.0 : std::numeric_limits<double>::infinity();
        }
        return v.isBool() ? double(v.toBool()) : v.isDouble() ? v.toDouble() : undefinedFigure;
    };
    // Text values compare without regard to case, so two names that differ only in case tie and
    // keep the folder's order. Other values go through rankByFigure, which is also told whether
    // each cable has figures at all. The comparator only reads the lists, so the indices in
    // `order` stay valid while they move.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QJsonValue x = reportValue(reports.at(a), key);
        if (x.isString())
            return QString::compare(x.toString(), reportValue(reports.at(b), key).toString(), Qt::CaseInsensitive) < 0;
        return rankByFigure(lines.at(a).figures.hasFigures(), number(a), lines.at(b).figures.hasFigures(), number(b), true) < 0;
    });

    // A copy of the rows in ranked order for the two machine formats, which need nothing from
    // `cables` or `lines`.
    QList<ReportRow> sorted;
    for (int i : std::as_const(order))
        sorted << reports.at(i);
    switch (command.format()) {
    case Format::Csv:
        // The columns are the full set of comparison keys whatever the sort key, so scripts find
        // the same header for each --sort.
        out << QString::fromUtf8(reportCsv(comparisonKeys(), sorted));
        break;
    case Format::Json: {
        QJsonArray array;
        for (const ReportRow &row : std::as_const(sorted))
            array.append(reportObject(row));
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Plain: {
        // A finite lengthFeet marks a length given in feet. It switches the station line to feet
        // and, further down, both the value and the heading of the loss column to 100 ft.
        const bool feet = std::isfinite(in.lengthFeet);
        out << "Station: " << shortestNumber(in.frequency) << " MHz, "
            << (feet ? shortestNumber(in.lengthFeet) + QStringLiteral(" ft, ") : shortestNumber(in.length) + QStringLiteral(" m, "))
            << shortestNumber(in.power) << " W, SWR " << shortestNumber(in.swr) << " at the "
            << (in.at == LineEnd::Transmitter ? "transmitter" : "antenna") << ", extra loss "
            << shortestNumber(in.connectors) << " dB\n";
        QList<QStringList> rows;
        Footnotes notes;
        // Becomes true with the first cable whose figures are ranges and stays so; it decides
        // whether the note on ranges follows the table.
        bool ranged = false;
        for (int i : std::as_const(order)) {
            const CableFigures &f = lines.at(i).figures;
            const FeedlineResult &r = f.line;
            const FeedLineFigures &l = lines.at(i).line;
            ranged = ranged || l.ranged;
            // Shows low..high only where the line is ranged and this figure has a valid range of
            // its own; otherwise the single value, with the same number of decimals.
            const auto figure = [&](double value, const FigureRange &range, int decimals) {
                return l.ranged && range.valid() ? rangeText(range, decimals, QStringLiteral("..")) : plain(value, decimals);
            };
            const FigureRange &lost = l.lostPercent;
            // The cells follow the order of the headings given to alignedTable below. A new column
            // needs its cell here, its heading and its alignment flag at the same position,
            // fourteen of each now.
            rows << QStringList { fileNameOf(cables.at(i)), cables.at(i).name, figure(r.totalLoss, l.totalLoss, 2),
                                  figure(r.powerAntenna, l.powerAntenna, 1), figure(f.lostPercent, lost, 1),
                                  figure(r.mismatchLoss, l.mismatchLoss, 2),
                                  plain(feet ? per100Feet(f.per100m) : f.per100m, 2),
                                  f.span.valid() ? shortestNumber(f.span.low) + QStringLiteral("–") + shortestNumber(f.span.high)
                                               : QString(),
                                  f.outsideSpan || f.belowModelLimit ? QStringLiteral("yes") : QString(),
                                  std::isfinite(f.impedance) ? shortestNumber(f.impedance) : QString(),
                                  std::isfinite(f.velocityFactor) ? shortestNumber(f.velocityFactor) : QString(),
                                  l.ranged && lines.at(i).ratingRange.valid() ? rangeText(lines.at(i).ratingRange, 0, QStringLiteral(".."))
                                                                              : wattsText(f.deratedRating),
                                  f.overRating ? QStringLiteral("yes") : QString(),
                                  voltagePercentText(f.voltageCheck) };
            // Remarks are gathered cable by cable while the rows are built and written once, after
            // the table.
            notes.addLine(r, in.frequency, in.power, false);
        }
        // In the last list true stands for the columns of figures and false for those of text, the
        // span of points included.
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Total/dB"),
                              QStringLiteral("At antenna/W"), QStringLiteral("Lost/%"), QStringLiteral("Added by SWR/dB"),
                              feet ? QStringLiteral("dB/100 ft") : QStringLiteral("dB/100 m"),
                              QStringLiteral("Points/MHz"), QStringLiteral("Estimate"),
                              QStringLiteral("Z/ohm"), QStringLiteral("VF"), QStringLiteral("Rating/W"),
                              QStringLiteral("Over rating"), QStringLiteral("V rating/%") },
                            rows, { false, false, true, true, true, true, true, false, false, true, true, true, false, true });
        notes.write(out);
        // The ratio behind the example is 600 / 50 = 12. Rows at the same SWR therefore do not
        // describe the same antenna when their Z/ohm differs.
        out << "The SWR refers to each cable's own nominal impedance (Z/ohm): a 50 ohm antenna at SWR 1 is SWR 12 on "
               "a 600 ohm line.\n";
        if (ranged)
            out << "Note: where a cable's complex characteristic impedance makes the loss depend on the phase of the "
                   "load by more than 0.05 dB, its figures are ranges over every phase (sorted by the worse end).\n";
        // Two worked numbers for these formulas: a 500 W rating at SWR 2 leaves 250 W, and 100 W
        // on 50 ohm gives sqrt(2 * 100 * 50) = 100 V at SWR 1 and twice that at SWR 4.
        out << "Rating/W: the datasheet's average power rating divided by the SWR at the antenna.\n"
               "V rating/%: the highest peak voltage on the cable, a bound, sqrt(2 * P * R0 * SWR at the antenna), "
               "as a share of the cable's voltage rating where that is an RF limit (an RF peak or an rms operating "
               "voltage; of a rating of unknown kind the peak); * above it.\n";
        break;
    }
    }
    return {};
}

} // namespace cli
