// SPDX-License-Identifier: GPL-3.0-or-later
#include "cases.h"

#include "bandpresets.h"
#include "cablefolder.h"
#include "report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cmath>

namespace cli {

namespace {

// What "Rating/W" in a plain table stands for.
QString ratingNote(const Cable &cable)
{
    return QStringLiteral("Rating/W: the datasheet's average power rating (%1) divided by the SWR at the "
                          "antenna; peak power is not modelled.\n")
            .arg(validAmbient(cable.ambient) ? QStringLiteral("%1 °C ambient").arg(shortestNumber(cable.ambient))
                                            : QStringLiteral("ambient not stated"));
}

// What "V peak~" and "V rating/%" in a plain table stand for, with the cable's rating.
QString voltageColumnsNote(const Cable &cable)
{
    QString text = QStringLiteral("V peak~: the highest peak voltage on the cable, a bound: sqrt(2 * P * R0 * SWR at "
                                  "the antenna), P behind the connectors.");
    const VoltageCheck check = checkVoltage(cable, 0);
    if (!check.rated)
        text += QStringLiteral(" The cable file gives no voltage rating.");
    else if (check.compares())
        text += QStringLiteral(" V rating/%: its share of the cable's rating of %1 V (%2)%3; * above it.")
                        .arg(shortestNumber(check.rating), voltageKindKey(check.kind),
                             check.kind == VoltageKind::RmsOperating ? QStringLiteral(", compared as rms")
                                                                     : QStringLiteral(", compared as a peak"));
    else
        text += QStringLiteral(" The cable's rating of %1 V (%2) is no RF operating limit: not compared.")
                        .arg(shortestNumber(check.rating), voltageKindKey(check.kind));
    return text + QLatin1Char('\n');
}

} // namespace

void writeCases(QTextStream &out, Format format, const Cable &cable, const QList<Case> &cases, bool bands)
{
    if (format != Format::Plain) {
        QList<ReportRow> rows;
        for (const Case &c : cases) {
            ReportRow row = lineReport(cable, c.input, c.figures);
            if (bands)
                row.prepend({ QStringLiteral("band"), c.band });
            rows << row;
        }
        if (format == Format::Csv) {
            QStringList keys;
            for (const ReportField &field : rows.first())
                keys << field.first;
            out << QString::fromUtf8(reportCsv(keys, rows));
            return;
        }
        QJsonArray array;
        for (const ReportRow &row : rows)
            array.append(reportObject(row));
        out << (bands ? QJsonDocument(array) : QJsonDocument(array.first().toObject())).toJson(QJsonDocument::Indented);
        return;
    }

    // For people: the window's decimals, units in the header.
    const FrequencySpan span = cable.span();
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << ")";
    if (span.valid)
        out << ", datasheet points " << shortestNumber(span.low) << "–" << shortestNumber(span.high) << " MHz";
    out << '\n';
    QStringList header;
    QList<bool> right;
    if (bands) {
        header << QStringLiteral("Band");
        right << false;
    }
    const bool feet = !cases.isEmpty() && std::isfinite(cases.first().input.lengthFeet);
    header << QStringLiteral("f/MHz") << (feet ? QStringLiteral("Length/ft") : QStringLiteral("Length/m"))
           << QStringLiteral("Power/W")
           << QStringLiteral("Cable/dB") << QStringLiteral("Extra/dB") << QStringLiteral("Added by SWR/dB")
           << QStringLiteral("Total/dB") << QStringLiteral("SWR ant.") << QStringLiteral("SWR TX")
           << QStringLiteral("At antenna/W") << QStringLiteral("At antenna/dBm") << QStringLiteral("Rating/W")
           << QStringLiteral("Over rating") << QStringLiteral("V peak~") << QStringLiteral("V rating/%")
           << QStringLiteral("Estimate");
    right << true << true << true << true << true << true << true << true << true << true << true << true << false
          << true << true << false;
    QList<QStringList> rows;
    Footnotes notes;
    for (const Case &c : cases) {
        const FeedlineResult &r = c.figures.line;
        QStringList row;
        if (bands)
            row << c.band;
        row << plain(c.input.frequency, 3) << lengthText(c.input.length, c.input.lengthFeet) << shortestNumber(c.input.power)
            << plain(r.cableLoss, 2) << plain(r.extraLoss, 2) << plain(r.mismatchLoss, 2)
            << plain(r.totalLoss, 2) << plain(r.swrAntenna, 2) << plain(r.swrTransmitter, 2)
            << plain(r.powerAntenna, 1) << plain(r.powerAntennaDbm, 1) << wattsText(c.figures.deratedRating)
            << (c.figures.overRating ? QStringLiteral("yes") : QString())
            << (std::isfinite(c.figures.peakVoltageEstimate) ? plain(c.figures.peakVoltageEstimate, 0) : QString())
            << voltagePercentText(c.figures.voltageCheck)
            << (c.figures.outsideSpan ? QStringLiteral("yes") : QString());
        rows << row;
        notes.addLine(r, c.input.frequency, c.input.power);
    }
    out << alignedTable(header, rows, right);
    notes.write(out);
    if (!cable.powerRating.isEmpty())
        out << ratingNote(cable);
    out << voltageColumnsNote(cable);
}

std::optional<Failure> runCases(const QStringList &arguments, bool bands, QTextStream &out, QTextStream &err,
                                const ProgramLayout *layout)
{
    Command command(bands ? QStringLiteral("bands") : QStringLiteral("loss"), QStringLiteral("CABLE"), true, layout, &err);
    addStationOptions(command.parser(), !bands);
    if (auto f = command.parse(arguments))
        return f;
    FeedlineInput in;
    if (auto f = station(command, !bands, &in))
        return f;
    Cable cable;
    if (auto f = theCable(command, &cable))
        return f;

    QList<Case> cases;
    if (bands) {
        for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
            in.frequency = preset->frequency;
            cases.append({ preset->band, in, cableFigures(cable, in) });
        }
    } else {
        cases.append({ QString(), in, cableFigures(cable, in) });
    }
    writeCases(out, command.format(), cable, cases, bands);
    return std::nullopt;
}

} // namespace cli
