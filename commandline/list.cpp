// SPDX-License-Identifier: GPL-3.0-or-later
// velmora list: every cable of the folder.
#include "commandline/commands.h"
#include "commandline/plaintext.h"

#include "cabletypes/cablefolder.h"
#include "reports/report.h"
#include "rf/constants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace cli {

namespace {

// The nominal impedance `list` names: none for an empty file, which holds no cable.
double listedImpedance(const Cable &c)
{
    // The nominal impedance is not asked of an empty file. The undefined figure serves JSON
    // through reportNumber; the CSV and plain branches test emptyFile themselves and leave the
    // cell blank.
    return c.emptyFile ? undefinedFigure : c.nominalImpedance();
}

} // namespace

// Reads every cable of the folder once and writes the list in the chosen format. Each format has
// its own loop but keeps the same order of cables, and an empty folder still gives a valid result:
// an empty array, or just the heading. A value that a cable lacks never removes its row.
CommandResult runList(const QStringList &arguments, QTextStream &out, QTextStream &err,
                               const ProgramLayout *layout)
{
    Command command(QStringLiteral("list"), QString(), Command::Tables | Command::Cables, layout, &err);
    if (auto f = command.parse(arguments); !f)
        return f;
    QString folder;
    if (auto f = command.folder(&folder); !f)
        return f;
    const QList<Cable> cables = readCableFolder(folder);
    switch (command.format()) {
    case Format::Json: {
        QJsonArray array;
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            // A span without valid limits becomes null, so a reader can tell it from a range;
            // otherwise it is a pair, low before high.
            array.append(QJsonObject { { QStringLiteral("file"), fileNameOf(c) },
                                       { QStringLiteral("name"), c.name },
                                       { QStringLiteral("span_mhz"), span.valid() ? QJsonValue(QJsonArray { span.low, span.high })
                                                                                : QJsonValue(QJsonValue::Null) },
                                       { QStringLiteral("impedance_ohm"), reportNumber(listedImpedance(c)) },
                                       { QStringLiteral("velocity_factor"), reportNumber(c.velocityFactor) } });
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Csv:
        // The names are written by hand here, so their order has to match the fields below. The
        // span takes two columns, not one as in the plain table.
        out << "file,name,span_low_mhz,span_high_mhz,impedance_ohm,velocity_factor\n";
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            // Only the file and the name are free text that may hold a comma or a quote, so only
            // they pass through csvField. A missing figure leaves its field empty but keeps the
            // comma, so each row has six fields.
            out << csvField(fileNameOf(c)) << ',' << csvField(c.name) << ','
                << (span.valid() ? shortestNumber(span.low) : QString()) << ','
                << (span.valid() ? shortestNumber(span.high) : QString()) << ',' << (c.emptyFile ? QString() : shortestNumber(listedImpedance(c)))
                << ',' << (validVelocityFactor(c.velocityFactor) ? shortestNumber(c.velocityFactor) : QString()) << '\n';
        }
        break;
    case Format::Plain: {
        QList<QStringList> rows;
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            // The span is one cell, as in "1–1000", and is left blank when it is not valid.
            rows << QStringList { fileNameOf(c), c.name,
                                  span.valid() ? shortestNumber(span.low) + QStringLiteral("–") + shortestNumber(span.high)
                                             : QString(),
                                  c.emptyFile ? QString() : shortestNumber(listedImpedance(c)),
                                  validVelocityFactor(c.velocityFactor) ? shortestNumber(c.velocityFactor) : QString() };
        }
        // The flags mark the impedance and the velocity factor as figures; the span is treated as
        // text.
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Points/MHz"),
                              QStringLiteral("Z/ohm"), QStringLiteral("VF") },
                            rows, { false, false, false, true, true });
        break;
    }
    }
    return {};
}

} // namespace cli
