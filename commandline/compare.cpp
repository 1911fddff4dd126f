// SPDX-License-Identifier: GPL-3.0-or-later
// velmora compare: every cable of the folder for one station, as the comparison window shows them.
#include "commands.h"

#include "cablefigures.h"
#include "cablefolder.h"
#include "report.h"
#include "units.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cli {

// Computes every cable read from the folder for one set of station inputs, ranks them by one key
// and writes them as CSV, JSON or a plain table. The cables, their figures and their report rows
// are parallel lists, so one index means the same cable in all three, and sorting moves only
// indices. Options are checked before the cable folder is asked for, and each failing step returns
// before anything is written to the output.
std::optional<Failure> runCompare(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                  const ProgramLayout *layout)
{
    Command command(QStringLiteral("compare"), QString(), true, layout, &err);
    // The options must be registered before parse(), as the parser accepts only those it knows.
    addStationOptions(command.parser(), true);
    command.parser().addOption({ QStringLiteral("sort"), QStringLiteral("The key to sort by."), QStringLiteral("KEY") });
    if (auto f = command.parse(arguments))
        return f;
    FeedlineInput in;
    if (auto f = station(command, true, &in))
        return f;
    const QString key = command.parser().isSet(QStringLiteral("sort")) ? command.parser().value(QStringLiteral("sort"))
                                                                      : QStringLiteral("total_loss_db");
    // The accepted keys are the list that also gives the CSV its columns, so each column can be
    // sorted by. The match is exact, including case.
    if (!comparisonKeys().contains(key))
        return command.fail(QStringLiteral("--sort: no key '%1'; one of %2").arg(echo(key), comparisonKeys().join(QLatin1String(", "))));
    QString folder;
    if (auto f = command.folder(&folder))
        return f;

    const QList<Cable> cables = readCableFolder(folder);
    QList<CableFigures> figures;
    QList<ReportRow> reports;
    for (const Cable &cable : cables) {
        // The report is built from the figures just appended, so this append has to come first.
        figures << cableFigures(cable, in);
        reports << comparisonReport(cable, in, figures.last());
    }
    // Lowest first, as the comparison window opens; equal ones in the folder's order.
    QList<int> order(cables.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not rows: losses of 2.1, 0.8 and 2.1 dB give the order 1, 0, 2, where the two
    // equal cables keep their places.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QJsonValue x = reportValue(reports.at(a), key);
        const QJsonValue y = reportValue(reports.at(b), key);
        // Text keys are compared without regard to case; the others go through number() below.
        if (x.isString())
            return QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive) < 0;
        // A boolean ranks as 0 or 1, and a value that is neither boolean nor number counts as
        // undefined.
        const auto number = [](const QJsonValue &v) {
            return v.isBool() ? double(v.toBool()) : v.isDouble() ? v.toDouble() : undefinedFigure;
        };
        // The comparison must be strictly less than zero: equal cables have to compare false both
        // ways, or the sort's order is not valid.
        return rankByFigure(figures.at(a).hasFigures(), number(x), figures.at(b).hasFigures(), number(y), true) < 0;
    });

    QList<ReportRow> sorted;
    for (int i : std::as_const(order))
        sorted << reports.at(i);
    switch (command.format()) {
    case Format::Csv:
        out << QString::fromUtf8(reportCsv(comparisonKeys(), sorted));
        break;
    case Format::Json: {
        QJsonArray array;
        for (const ReportRow &row : std::as_const(sorted))
            array.append(reportObject(row));
        // With no cables this is still valid JSON, an empty array.
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Plain: {
        // A finite length in feet switches the station line, the loss column's heading and its
        // values together.
        const bool feet = std::isfinite(in.lengthFeet);
        out << "Station: " << shortestNumber(in.frequency) << " MHz, "
            << (feet ? shortestNumber(in.lengthFeet) + QStringLiteral(" ft, ") : shortestNumber(in.length) + QStringLiteral(" m, "))
            << shortestNumber(in.power) << " W, SWR " << shortestNumber(in.swr) << " at the "
            << (in.swrAt == SwrPlace::Transmitter ? "transmitter" : "antenna") << ", extra loss "
            << shortestNumber(in.extraLoss) << " dB\n";
        QList<QStringList> rows;
        Footnotes notes;
        // Walks the same order as the sorted reports, but by index, because the table needs the
        // cable and its figures as well.
        for (int i : std::as_const(order)) {
            const CableFigures &f = figures.at(i);
            const FeedlineResult &r = f.line;
            // The cells must match the headings and alignment flags below, fourteen of each. A
            // foot is 0.3048 m, so 10 dB per 100 m shows as 3.05 dB per 100 ft. An undefined
            // impedance or velocity factor leaves its cell empty.
            rows << QStringList { fileNameOf(cables.at(i)), cables.at(i).name, plain(r.totalLoss, 2),
                                  plain(r.powerAntenna, 1), plain(f.lostPercent, 1), plain(r.mismatchLoss, 2),
                                  plain(feet ? f.per100m * metresPerFoot : f.per100m, 2),
                                  f.span.valid ? shortestNumber(f.span.low) + QStringLiteral("–") + shortestNumber(f.span.high)
                                               : QString(),
                                  f.outsideSpan ? QStringLiteral("yes") : QString(),
                                  std::isfinite(f.impedance) ? shortestNumber(f.impedance) : QString(),
                                  std::isfinite(f.velocityFactor) ? shortestNumber(f.velocityFactor) : QString(),
                                  wattsText(f.deratedRating), f.overRating ? QStringLiteral("yes") : QString(),
                                  voltagePercentText(f.voltageCheck) };
            // The last argument is false because this table has no dBm column.
            notes.addLine(r, in.frequency, in.power, false);
        }
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Total/dB"),
                              QStringLiteral("At antenna/W"), QStringLiteral("Lost/%"), QStringLiteral("Added by SWR/dB"),
                              feet ? QStringLiteral("dB/100 ft") : QStringLiteral("dB/100 m"),
                              QStringLiteral("Points/MHz"), QStringLiteral("Estimate"),
                              QStringLiteral("Z/ohm"), QStringLiteral("VF"), QStringLiteral("Rating/W"),
                              QStringLiteral("Over rating"), QStringLiteral("V rating/%") },
                            rows, { false, false, true, true, true, true, true, false, false, true, true, true, false, true });
        notes.write(out);
        // By these formulas a 1000 W rating at SWR 2 shows 500 W, and 100 W on 50 ohm at SWR 4
        // peaks at 200 V, 20 % of a 1000 V peak rating.
        out << "Rating/W: the datasheet's average power rating divided by the SWR at the antenna.\n"
               "V rating/%: the highest peak voltage on the cable, a bound, sqrt(2 * P * R0 * SWR at the antenna), "
               "as a share of the cable's voltage rating where that is an RF limit (an RF peak or an rms operating "
               "voltage; of a rating of unknown kind the peak); * above it.\n";
        break;
    }
    }
    return std::nullopt;
}

} // namespace cli
