// SPDX-License-Identifier: GPL-3.0-or-later
// velmora antenna: the antenna's impedance from NEC-2, and how long the ladder line should be.
#include "commandline/antennaoptions.h"
#include "commandline/cablelookup.h"
#include "commandline/commands.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"
#include "commandline/tuneroptions.h"

#include "cabletypes/atomicfile.h"
#include "physics/antennaload.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "reports/sweepreport.h"
#include "reports/tunertext.h"
#include "rf/impedance.h"
#include "station/bandpresets.h"
#include "station/parameters.h"
#include "station/reportbands.h"
#include "station/stationfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace cli {

namespace {

// FROM:TO:STEP in metres.
CommandResult lengthRange(const Command &command, QList<double> *lengths)
{
    // For example 10:30:0.5 for 10 m to 30 m in steps of half a metre.
    const QString text = command.parser().value(QStringLiteral("line-lengths"));
    const QStringList parts = text.split(QLatin1Char(':'));
    double v[3] = { 0, 0, 0 };
    bool ok = parts.size() == 3;
    // The loop stops at the first part that is no number, so a later good part cannot set ok back
    // to true.
    for (int i = 0; ok && i < 3; ++i)
        v[i] = parts.at(i).toDouble(&ok);
    if (!ok || !std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2]))
        return command.fail(QStringLiteral("--line-lengths: '%1' is no FROM:TO:STEP in metres").arg(echo(text)));
    // FROM may equal TO, which gives a single length. FROM needs no upper limit of its own, as it
    // may not exceed TO.
    if (!(v[0] > 0) || !(v[1] >= v[0]) || v[1] > parameters::length.high || !(v[2] > 0))
        return command.fail(QStringLiteral("--line-lengths: from above 0 m to at most %1 m, not backwards, a step above 0")
                                .arg(shortestNumber(parameters::length.high)));
    // The quotient counts steps, and there is one more length than steps: 10:20:0.5 has 20 steps
    // but 21 lengths. Hence >= and not >. Tested before the list is built, so that a tiny step
    // cannot fill the memory.
    if ((v[1] - v[0]) / v[2] >= maxChartLengths)
        return command.fail(QStringLiteral("--line-lengths: more than %1 lengths").arg(maxChartLengths));
    *lengths = chartLengths(v[0], v[1], v[2]);
    return {};
}

// Prints one row per frequency, as data for programs or as a table for people. The names in f are
// matched to the points in z by index, so both must be in the same order; without names the band
// column is left out of every row.
void writeImpedances(QTextStream &out, Format format, const AntennaModel &model, const AntennaFrequencies &f,
                     const NecImpedances &z)
{
    QList<ReportRow> rows;
    for (qsizetype i = 0; i < z.points.size(); ++i) {
        const SweepPoint &p = z.points.at(i);
        ReportRow row;
        if (!f.names.isEmpty())
            row << ReportField { QStringLiteral("band"), f.names.value(i) };
        row << ReportField { QStringLiteral("frequency_mhz"), p.frequency } << ReportField { QStringLiteral("r_ohm"), p.impedance.real() }
            << ReportField { QStringLiteral("x_ohm"), p.impedance.imag() } << ReportField { QStringLiteral("segments"), z.segments };
        rows << row;
    }
    // True means that the rows have been written in a format for programs; nothing may follow them
    // on the stream, or the output could no longer be parsed.
    if (writeRowsForPrograms(out, format, rows))
        return;
    out << "Antenna: " << antennaModelText(model)
        << (model.shape == AntennaShape::File ? QStringLiteral("; read, not computed") : QStringLiteral("; %1 segments (nec2c)").arg(z.segments)) << '\n';
    QStringList header;
    // One flag per column, in step with the header: a column added to one must be added to the
    // other and to the rows.
    QList<bool> right;
    if (!f.names.isEmpty()) {
        header << QStringLiteral("Band");
        right << false;
    }
    header << QStringLiteral("f/MHz") << QStringLiteral("R/ohm") << QStringLiteral("X/ohm") << QStringLiteral("|Z|/ohm")
           << QStringLiteral("SWR 50 ohm");
    right << true << true << true << true << true;
    QList<QStringList> table;
    for (qsizetype i = 0; i < z.points.size(); ++i) {
        const SweepPoint &p = z.points.at(i);
        QStringList row;
        if (!f.names.isEmpty())
            row << f.names.value(i);
        // Rounded for reading, unlike the rows for programs above. |Z| is the length of the R and
        // X vector: 30 and 40 ohm give 50.
        row << plain(p.frequency, 3) << plain(p.impedance.real(), 2) << plain(p.impedance.imag(), 2)
            << plain(std::hypot(p.impedance.real(), p.impedance.imag()), 2) << plain(swrOf(p.impedance, 50), 2);
        table << row;
    }
    out << alignedTable(header, table, right);
}

} // namespace

// Works in two modes after a common start that parses, builds the model and computes its
// impedances: without --line-lengths it saves the files asked for and prints the impedances; with
// it, it takes these impedances as the load of a line and tabulates the loss over the line's
// length. Mistakes in the arguments and failures while running end with different exit codes.
CommandResult runAntenna(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    // SHAPE (deck: and its FILE) or --antenna-model; with --line-lengths the line's CABLE.
    const bool ownModel = arguments.contains(QLatin1String("--antenna-model"));
    // The shape's word may follow options (--cable-folder DIR dipole ...): the first one given.
    QString shapeWord;
    // Searched in the raw arguments, because the Command below needs the list of positional
    // arguments before it can parse anything.
    for (const QString &a : arguments) {
        if (a == QLatin1String("dipole") || a == QLatin1String("invv") || a == QLatin1String("vertical") || a == QLatin1String("deck")
                || a == QLatin1String("file")) {
            shapeWord = a;
            break;
        }
    }
    // These two shapes take a file as a second positional argument, which moves the CABLE one
    // place on.
    const bool withFile = shapeWord == QLatin1String("deck") || shapeWord == QLatin1String("file");
    QString positional = ownModel ? QString() : withFile ? QStringLiteral("SHAPE FILE") : QStringLiteral("SHAPE");
    // Both spellings count, "--line-lengths RANGE" and "--line-lengths=RANGE".
    if (arguments.contains(QLatin1String("--line-lengths")) || arguments.filter(QStringLiteral("--line-lengths=")).size())
        positional += QStringLiteral(" CABLE");
    // With --antenna-model the list starts empty, so adding " CABLE" leaves a leading blank for
    // trimmed() to remove.
    Command command(QStringLiteral("antenna"), positional.trimmed(), Command::Tables | Command::Cables, layout, &err);
    // A reference to the command's own parser: every option has to be added through it before
    // parse() runs.
    QCommandLineParser &p = command.parser();
    addAntennaOptions(p);
    addAntennaFrequencyOptions(p);
    p.addOption({ QStringLiteral("output"), QStringLiteral("Touchstone."), QStringLiteral("FILE.s1p") });
    p.addOption({ QStringLiteral("save-model"), QStringLiteral("The model's file."), QStringLiteral("FILE.json") });
    p.addOption({ QStringLiteral("line-lengths"), QStringLiteral("FROM:TO:STEP."), QStringLiteral("RANGE") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    addPieceOptions(p);
    addTunerOptions(p);
    if (auto f = command.parse(arguments); !f)
        return f;
    const bool chart = p.isSet(QStringLiteral("line-lengths"));
    if (!chart) {
        // Options that would have no effect without a line are refused rather than silently
        // ignored. A new option for the length table belongs in this list too.
        for (const char *option : { "piece", "station", "p", "network", "q-coil", "q-cap", "c-max", "c-max-l", "c2" }) {
            if (p.isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("%1: only with --line-lengths").arg(command.written(QLatin1String(option))));
        }
    } else if (p.isSet(QStringLiteral("output")) || p.isSet(QStringLiteral("save-model"))) {
        return command.fail(QStringLiteral("--line-lengths writes its table only (no --output, no --save-model)"));
    }
    AntennaModel model;
    // With --antenna-model there is no shape word, so both texts are passed empty and argument 0
    // may already be the CABLE. For a shape without a file, argument 1 is the CABLE when
    // --line-lengths is given.
    if (auto f = antennaModel(command, ownModel ? QString() : command.argument(0), ownModel ? QString() : command.argument(1), &model); !f)
        return f;
    AntennaFrequencies frequencies;
    if (auto f = antennaFrequencies(command, model, &frequencies); !f)
        return f;
    // A size the engine cannot take is the user's to mend (exit 2), before anything runs.
    if (model.shape != AntennaShape::Deck && model.shape != AntennaShape::File) {
        // Only the error is of interest here; the wires are not used further. The highest
        // frequency has the shortest wavelength and so asks the most of the model. The list must
        // not be empty, as the iterator is dereferenced at once.
        const auto wires = antennaWires(model, *std::max_element(frequencies.frequencies.begin(), frequencies.frequencies.end()));
        if (!wires)
            return command.fail(antennaProblemText(wires.error()));
    }
    const Result<NecImpedances> z = antennaImpedances(model, frequencies.frequencies);
    // Exit code 1: the arguments were accepted and the computation itself failed.
    if (!z)
        return command.fail(z.error(), 1);

    if (!chart) {
        // Files come before the printed table, so a failed save ends the command with nothing on
        // the output. The model is saved first and stays on disk if the Touchstone file then
        // fails.
        if (p.isSet(QStringLiteral("save-model"))) {
            const QString target = p.value(QStringLiteral("save-model"));
            // An existing file is turned into a failure with its exists flag set and the writer is
            // not called; the flag then picks between the two messages below.
            const SaveResult saved = QFileInfo::exists(target) ? SaveResult::failure({ QString(), true }) : writeAntennaModelFile(target, model);
            if (!saved)
                return command.fail(saved.error().exists ? QStringLiteral("--save-model: %1 exists; never replaced").arg(QDir::toNativeSeparators(target))
                                                         : QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.error().reason),
                                    1);
        }
        if (p.isSet(QStringLiteral("output"))) {
            const QString target = p.value(QStringLiteral("output"));
            // The reference of 50 ohm is the one the SWR column of the table uses; the text in
            // braces names the model inside the file.
            const QByteArray text = touchstoneText(z->points, 50, { QStringLiteral("Velmora: %1, NEC-2 (nec2c), %2 segments").arg(antennaModelText(model)).arg(z->segments) });
            const SaveResult saved = QFileInfo::exists(target) ? SaveResult::failure({ QString(), true }) : writeNewFile(target, text);
            if (!saved)
                return command.fail(saved.error().exists ? QStringLiteral("--output: %1 exists; never replaced").arg(QDir::toNativeSeparators(target))
                                                         : QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.error().reason),
                                    1);
        }
        writeImpedances(out, command.format(), model, frequencies, z.value());
        // Plain text only: a sentence after CSV or JSON would spoil it for the program that reads
        // it.
        if (command.format() == Format::Plain && !frequencies.skipped.isEmpty())
            out << "Not computed: " << frequencies.skipped.join(QLatin1String(", ")) << " (more than " << maxAntennaSegments
                << " segments there: too fine for NEC-2 on this antenna)\n";
        return {};
    }

    // How long should the ladder line be: the line of CABLE or the pieces, the tuner in the shack.
    QList<double> lengths;
    // On success the list holds at least one length, since TO is not below FROM; lengths.first()
    // further down relies on that.
    if (auto f = lengthRange(command, &lengths); !f)
        return f;
    LinePieces line;
    Station file;
    // Fills the line from the options for pieces and the station; what the station leaves out is
    // replaced by value_or() further down.
    if (auto f = linePieces(command, &line, &file); !f)
        return f;
    if (!piecesGiven(command)) {
        Cable cable;
        // The CABLE's place among the positional arguments: 0 with --antenna-model, 2 after a
        // shape and its file, 1 after a shape alone.
        if (auto f = theCable(command, &cable, ownModel ? 0 : withFile ? 2 : 1); !f)
            return f;
        // The first length is only a start value, because the analysis puts each length of the
        // range in its place.
        line = { LinePiece::cablePiece(cable, lengths.first(), true) };
    }
    const qsizetype main = mainRunIndex(line);
    // NaN stands for an unknown velocity factor. Without it a length in metres cannot be turned
    // into wavelengths, and the whole table depends on that. Only the main run, whose length is
    // varied, is tested here.
    if (std::isnan(line.at(main).cable.velocityFactor))
        return command.fail(QStringLiteral("%1 gives no velocity factor: the line's length needs one").arg(cableLabel(line.at(main).cable)));
    double power = 0;
    // The order of precedence is the option, then the station's power, then the general default.
    if (auto f = command.number(QStringLiteral("p"), parameters::power, file.power.value_or(parameters::power.fallback), &power); !f)
        return f;
    TunerSettings settings;
    // tunerSettings() wants these two as outputs; the analysis below works from settings alone.
    double cMax = 0, cMaxL = 0;
    if (auto f = tunerSettings(command, &settings, &cMax, &cMaxL); !f)
        return f;
    LineInput in;
    // The station's extra loss is added to the line here, and a station that names none counts as
    // 0.
    in.pieces = stationLine(line, file.extraLoss.value_or(0));
    in.power = power;
    // Index i now means the same frequency in antenna, in frequencies.names and in the bands of
    // every row; the output below depends on this.
    const QList<AntennaPoint> antenna = antennaPoints(z->points);
    // One row per length with one tuner result per frequency; best holds indexes into these rows,
    // not lengths.
    const LengthChart lengthChart = analyseLineLengths(in, antenna, settings, lengths);

    // value(i) gives an empty text when there is no name for i, so frequencies entered without
    // band names are shown in MHz.
    const auto bandName = [&](qsizetype i) {
        return frequencies.names.value(i).isEmpty() ? plain(antenna.at(i).frequency, 3) + QStringLiteral(" MHz") : frequencies.names.value(i);
    };
    if (command.format() == Format::Json) {
        QJsonArray points;
        for (const SweepPoint &point : z->points)
            points.append(QJsonObject { { QStringLiteral("frequency_mhz"), point.frequency }, { QStringLiteral("r_ohm"), point.impedance.real() },
                                        { QStringLiteral("x_ohm"), point.impedance.imag() }, { QStringLiteral("segments"), z->segments } });
        QJsonArray rows;
        for (const LengthRow &row : lengthChart.rows) {
            QJsonArray bands;
            for (qsizetype i = 0; i < row.bands.size(); ++i) {
                const TunerStation &t = row.bands.at(i);
                // A band without a match keeps its place in the array with a null loss and a
                // reason, so that readers can still count on one entry per frequency.
                QJsonObject band { { QStringLiteral("frequency_mhz"), antenna.at(i).frequency },
                                   { QStringLiteral("loss_db"), t.valid() ? reportNumber(t.totalLoss) : QJsonValue(QJsonValue::Null) } };
                if (!t.valid())
                    band.insert(QStringLiteral("reason"), tunerStationProblemText(t, withMainRunLength(in, row.length).pieces, antenna.at(i).frequency));
                bands.append(band);
            }
            rows.append(QJsonObject { { QStringLiteral("length_m"), row.length }, { QStringLiteral("bands"), bands },
                                      { QStringLiteral("worst_loss_db"), reportNumber(row.worst) } });
        }
        QJsonArray best;
        // Indexes turned into lengths: with rows at 10, 10.5, 11 and 11.5 m, index 3 becomes 11.5.
        // The array is empty when no length matches every band.
        for (const qsizetype i : lengthChart.best)
            best.append(lengthChart.rows.at(i).length);
        out << QJsonDocument(QJsonObject { { QStringLiteral("antenna"), points }, { QStringLiteral("lengths"), rows },
                                           { QStringLiteral("best_length_m"), best } })
                   .toJson(QJsonDocument::Indented);
        return {};
    }
    if (command.format() == Format::Csv) {
        // The order of the keys is fixed: the length first, then one per frequency, the worst loss
        // last. The rows below find band i at place i + 1, so with two bands the second one is key
        // 2 of 0 to 3.
        QStringList keys { QStringLiteral("length_m") };
        for (qsizetype i = 0; i < antenna.size(); ++i)
            keys << QStringLiteral("loss_db_%1").arg(plain(antenna.at(i).frequency, 3));
        keys << QStringLiteral("worst_loss_db");
        QList<ReportRow> rows;
        for (const LengthRow &row : lengthChart.rows) {
            ReportRow r { { keys.first(), row.length } };
            for (qsizetype i = 0; i < row.bands.size(); ++i)
                r << ReportField { keys.at(i + 1), row.bands.at(i).valid() ? reportNumber(row.bands.at(i).totalLoss) : QJsonValue(QJsonValue::Null) };
            r << ReportField { keys.last(), reportNumber(row.worst) };
            rows << r;
        }
        // reportCsv() returns UTF-8 bytes, while the text stream takes a QString and does its own
        // encoding.
        out << QString::fromUtf8(reportCsv(keys, rows));
        return {};
    }
    out << "Antenna: " << antennaModelText(model)
        << (model.shape == AntennaShape::File ? QStringLiteral("; read, not computed") : QStringLiteral("; %1 segments (nec2c)").arg(z->segments)) << '\n';
    out << pieceListText(line) << "; the main run's length varied, the tuner in the shack; loss from the transmitter to the "
           "antenna in dB (line and tuner), *** where the tuner cannot match\n";
    QStringList header { QStringLiteral("Length/m") };
    QList<bool> right { true };
    for (qsizetype i = 0; i < antenna.size(); ++i) {
        header << bandName(i);
        right << true;
    }
    // The last column has no heading; it holds the word "best" and is the only one aligned to the
    // left.
    header << QStringLiteral("Worst") << QString();
    right << true << false;
    QList<QStringList> table;
    for (qsizetype r = 0; r < lengthChart.rows.size(); ++r) {
        const LengthRow &row = lengthChart.rows.at(r);
        QStringList cells { plain(row.length, 2) };
        // The marker explained in the line above the table; the reasons follow below it.
        for (const TunerStation &t : row.bands)
            cells << (t.valid() ? plain(t.totalLoss, 2) : QStringLiteral("***"));
        // best is searched for the row's index r, which is why this loop counts instead of walking
        // the rows directly.
        cells << plain(row.worst, 2) << (lengthChart.best.contains(r) ? QStringLiteral("best") : QString());
        table << cells;
    }
    out << alignedTable(header, table, right);
    // Decided before best.first() is read below, which needs a list that is not empty.
    if (lengthChart.best.isEmpty()) {
        out << "No length of the range matches every band.\n";
    } else {
        QStringList best;
        for (const qsizetype i : lengthChart.best)
            best << plain(lengthChart.rows.at(i).length, 2) + QStringLiteral(" m");
        out << "Best: " << best.join(QLatin1String(", ")) << " (every band matched, the worst band "
            << plain(lengthChart.rows.at(lengthChart.best.first()).worst, 2) << " dB)\n";
    }
    // Why a band has no match, once per band (at the first length where it has none).
    for (qsizetype i = 0; i < antenna.size(); ++i) {
        // The search ends at the first length without a match, so a band that fails at many
        // lengths gets one line instead of one for each.
        for (const LengthRow &row : lengthChart.rows) {
            if (!row.bands.at(i).valid()) {
                out << bandName(i) << ", first at " << plain(row.length, 2) << " m: "
                    << tunerStationProblemText(row.bands.at(i), withMainRunLength(in, row.length).pieces, antenna.at(i).frequency) << '\n';
                break;
            }
        }
    }
    // Reached for plain text only, as JSON and CSV have returned above. The frequencies named here
    // have no column in the table.
    if (!frequencies.skipped.isEmpty())
        out << "Not computed: " << frequencies.skipped.join(QLatin1String(", ")) << " (more than " << maxAntennaSegments
            << " segments there)\n";
    return {};
}

} // namespace cli
