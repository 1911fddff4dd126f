// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/cases.h"
#include "commandline/antennabands.h"
#include "commandline/antennaoptions.h"
#include "commandline/cablelookup.h"
#include "commandline/tuneroptions.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"

#include "station/bandpresets.h"
#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "station/stationfile.h"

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
    // With P = 100 W, R0 = 50 ohms and an SWR of 2 the bound is sqrt(2 * 100 * 50 * 2) =
    // sqrt(20000), about 141 V.
    QString text = QStringLiteral("V peak~: the highest peak voltage on the cable, a bound: sqrt(2 * P * R0 * SWR at "
                                  "the antenna), P behind the connectors.");
    // The voltage of 0 is a filler: the text needs only whether there is a rating, its size and
    // its kind, none of the comparison's result.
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

// Where the watts go: a table of the pieces under the figures (for `bands` the pieces alone,
// their figures differ from band to band).
void writePieces(QTextStream &out, const QList<Case> &cases, bool bands)
{
    // The first case stands for all of them, so `cases` must not be empty. runCases() changes only
    // the frequency between bands: the names and lengths of the pieces are the same in each case.
    const FeedLineAnalysis &line = cases.first().line;
    // A finite length in feet for the whole line puts the column in feet; otherwise it is in
    // metres, for all pieces alike.
    const bool feet = std::isfinite(lineLengthFeet(line.pieces));
    const qsizetype main = mainRunIndex(line.pieces);
    QList<QStringList> rows;
    for (qsizetype i = 0; i < line.pieces.size(); ++i) {
        const LinePiece &piece = line.pieces.at(i);
        // Only a cable has a length and can be marked as the main run. The cell stays empty for
        // connectors and other pieces, so that the columns after it keep their places.
        QStringList row { QString::number(i + 1),
                          piece.isCable() ? cableLabel(piece.cable) + (i == main ? QStringLiteral(", main run") : QString())
                                          : piece.connectors ? QStringLiteral("connectors (--extra-loss)") : piece.name,
                          piece.isCable() ? lengthText(piece.length, feet ? piece.lengthFeet : undefinedFigure) : QString() };
        if (!bands) {
            // The analysis can hold figures for fewer pieces than the line has. Default figures
            // then fill the row, which keeps its full number of cells and avoids an index past the
            // end.
            const PieceFigures p = i < line.line.pieces.size() ? line.line.pieces.at(i) : PieceFigures();
            row << plain(pieceMatchedLoss(piece, cases.first().input.frequency), 2) << plain(p.loss, 2)
                << plain(p.powerIn, 1) << plain(p.lost, 1) << plain(p.lostPercent, 1) << plain(p.swrTransmitterSide, 2)
                << plain(p.swrAntennaSide, 2) << wattsText(p.deratedRating) << (p.overRating ? QStringLiteral("yes") : QString());
        }
        rows << row;
    }
    QStringList header { QStringLiteral("#"), QStringLiteral("Piece"), feet ? QStringLiteral("Length/ft") : QStringLiteral("Length/m") };
    QList<bool> right { true, false, true };
    if (!bands) {
        // Nine columns, in the order of the nine cells added to each row above, with nine entries
        // in `right` below. A new column has to go into all three at the same place.
        header << QStringLiteral("Matched/dB") << QStringLiteral("Loss/dB") << QStringLiteral("In/W") << QStringLiteral("Lost/W")
               << QStringLiteral("Lost/%") << QStringLiteral("SWR TX side") << QStringLiteral("SWR ant. side")
               << QStringLiteral("Rating/W") << QStringLiteral("Over rating");
        right << true << true << true << true << true << true << true << true << false;
    }
    out << '\n' << alignedTable(header, rows, right);
}

// Why a line's figures are ranges, once under the table.
void writeRangeNote(QTextStream &out, const QList<Case> &cases, bool pieces)
{
    // One case sets at most one of the two, and the complex impedance goes before the differing
    // pieces. Over several bands both can become true, and then both notes are written.
    bool mixed = false, complex = false;
    for (const Case &c : cases) {
        mixed = mixed || (c.line.line.ranged && !c.line.line.complexImpedance);
        complex = complex || c.line.line.complexImpedance;
    }
    const QString exact = pieces ? QStringLiteral("velmora impedance --piece ... --load R+jX") : QStringLiteral("velmora impedance CABLE -l LENGTH --load R+jX");
    if (mixed)
        out << "Note: the pieces differ in nominal impedance: the loss, the power at the antenna and the SWR at "
               "the other end depend on the phase of the load (shown as ranges over every phase; per-piece powers "
               "only for a known load). " << exact << " gives one exact answer.\n";
    if (complex)
        out << "Note: with the cable's complex characteristic impedance the loss depends on the phase of the load by "
               "more than 0.05 dB at this SWR: the loss, the power at the antenna and the SWR at the other end are "
               "ranges over every phase (per-piece powers only for a known load). " << exact << " gives one exact answer.\n";
    // One unbounded case is enough for the note; the break keeps it from being repeated for each
    // further band.
    for (const Case &c : cases) {
        if (c.line.line.totalLoss.unbounded) {
            out << "Note: only an arc of the load's phases gives a passive antenna for this reading; at its edge the "
                   "antenna is a pure reactance and takes no power: the loss has no upper bound (\"unbounded\").\n";
            break;
        }
    }
}

} // namespace

// JSON and CSV are finished in the first block and return there, so that no heading, footnote or
// remark for people gets into them. Everything after it is plain text. `cases` needs at least one
// entry: its first one gives the CSV keys, the single JSON object and the line described in the
// heading.
void writeCases(QTextStream &out, Format format, const Cable &cable, const QList<Case> &cases, bool bands, bool pieces)
{
    if (format != Format::Plain) {
        QList<ReportRow> rows;
        for (const Case &c : cases) {
            ReportRow row = lineReport(c.line, c.input);
            if (bands)
                row.prepend({ QStringLiteral("band"), c.band });
            rows << row;
        }
        if (format == Format::Csv) {
            // A range in two columns, its low and its high end; the pieces only in JSON.
            for (ReportRow &row : rows) {
                // From the end to the start: the column inserted at i + 1 then lies behind the
                // fields still to be visited, and their indices stay right.
                for (qsizetype i = row.size() - 1; i >= 0; --i) {
                    if (!row.at(i).first.endsWith(QLatin1String("_range")))
                        continue;
                    // The 6 is the length of "_range": a field "x_range" becomes "x_low" and
                    // "x_high".
                    const QString key = row.at(i).first.chopped(6);
                    const QJsonArray range = row.at(i).second.toArray();
                    // An empty range still gives two columns, both null. Without them this row
                    // would have fewer fields than one whose range is known, and the header is
                    // taken from the first row alone.
                    row.replace(i, { key + QStringLiteral("_low"), range.isEmpty() ? QJsonValue() : range.at(0) });
                    row.insert(i + 1, { key + QStringLiteral("_high"), range.isEmpty() ? QJsonValue() : range.at(1) });
                }
            }
            QStringList keys;
            for (const ReportField &field : rows.first())
                keys << field.first;
            out << QString::fromUtf8(reportCsv(keys, rows));
            return;
        }
        QJsonArray array;
        // `rows` and `cases` run in step, so index i finds the case whose pieces belong to the
        // object.
        for (qsizetype i = 0; i < rows.size(); ++i) {
            QJsonObject object = reportObject(rows.at(i));
            if (pieces)
                object.insert(QStringLiteral("pieces"), piecesReport(cases.at(i).line, cases.at(i).input));
            array.append(object);
        }
        // `bands` writes an array, also for programs that want one band; `loss` writes its single
        // case as a bare object.
        out << (bands ? QJsonDocument(array) : QJsonDocument(array.first().toObject())).toJson(QJsonDocument::Indented);
        return;
    }

    // For people: the window's decimals, units in the header.
    const FrequencySpan span = cable.span();
    if (pieces) {
        const LinePieces &line = cases.first().line.pieces;
        const double feet = lineLengthFeet(line);
        out << "Line: " << line.size() << (line.size() == 1 ? " piece, " : " pieces, ")
            << (std::isfinite(feet) ? lengthNumber(feet) + QStringLiteral(" ft") : lengthNumber(lineLength(line)) + QStringLiteral(" m"))
            << ", main run " << cable.name << " (" << fileNameOf(cable) << ")\n";
    } else {
        out << "Cable: " << cable.name << " (" << fileNameOf(cable) << ")";
        if (span.valid())
            out << ", datasheet points " << shortestNumber(span.low) << "–" << shortestNumber(span.high) << " MHz";
        out << '\n';
    }
    QStringList header;
    QList<bool> right;
    if (bands) {
        header << QStringLiteral("Band");
        right << false;
    }
    // There is one header for all rows, so the first case decides the unit of length.
    const bool inFeet = !cases.isEmpty() && std::isfinite(lineLengthFeet(cases.first().input.pieces));
    // Sixteen columns after the optional band, matched by position with `right` below and with the
    // cells of each row in the loop. The three entries set to false are the two yes columns and,
    // with `bands`, the band's name; the figures are true.
    header << QStringLiteral("f/MHz") << (inFeet ? QStringLiteral("Length/ft") : QStringLiteral("Length/m"))
           << QStringLiteral("Power/W")
           << QStringLiteral("Cable/dB") << QStringLiteral("Extra/dB") << QStringLiteral("Added by SWR/dB")
           << QStringLiteral("Total/dB") << QStringLiteral("SWR ant.") << QStringLiteral("SWR TX")
           << QStringLiteral("At antenna/W") << QStringLiteral("At antenna/dBm") << QStringLiteral("Rating/W")
           << QStringLiteral("Over rating") << QStringLiteral("V peak~") << QStringLiteral("V rating/%")
           << QStringLiteral("Estimate");
    right << true << true << true << true << true << true << true << true << true << true << true << true << false
          << true << true << false;
    QList<QStringList> rows;
    // Gathers the remarks of all the cases while the rows are built; they are written once, under
    // the finished table.
    Footnotes notes;
    for (const Case &c : cases) {
        const FeedlineResult &r = c.figures().line;
        const FeedLineFigures &f = c.line.line;
        // A figure that depends on the phase of the load: its range.
        const auto ranged = [&](double value, const FigureRange &range, int decimals) {
            // A range appears only if the line's figures are ranges and this one has a valid
            // range. In any other case the single value is shown, so an empty FigureRange passed
            // in asks for the single value.
            return f.ranged && range.valid() ? rangeText(range, decimals, QStringLiteral("..")) : plain(value, decimals);
        };
        // The SWR at the end where the reading was taken is one number; only that at the other end
        // can be a range. For a reading at the antenna the range goes to the "SWR TX" column,
        // otherwise to "SWR ant.".
        const bool atAntenna = c.input.at == LineEnd::Antenna;
        const double length = lineLength(c.line.pieces);
        const double feet = lineLengthFeet(c.line.pieces);
        QStringList row;
        if (bands)
            row << c.band;
        // The cells follow the header's order. A peak voltage that is not finite leaves its cell
        // empty, and "Estimate" says yes for a frequency outside the datasheet's points as well as
        // for one below the model's limit.
        row << plain(c.input.frequency, 3) << lengthText(length, feet) << shortestNumber(c.input.power)
            << plain(r.cableLoss, 2) << plain(r.extraLoss, 2) << ranged(r.mismatchLoss, f.mismatchLoss, 2)
            << ranged(r.totalLoss, f.totalLoss, 2) << ranged(r.swrAntenna, atAntenna ? FigureRange() : f.swrOtherEnd, 2)
            << ranged(r.swrTransmitter, atAntenna ? f.swrOtherEnd : FigureRange(), 2)
            << ranged(r.powerAntenna, f.powerAntenna, 1) << ranged(r.powerAntennaDbm, f.powerAntennaDbm, 1)
            << (f.ranged && c.line.ratingRange.valid() ? rangeText(c.line.ratingRange, 0, QStringLiteral("..")) : wattsText(c.figures().deratedRating))
            << (c.figures().overRating ? QStringLiteral("yes") : QString())
            << (std::isfinite(c.figures().peakVoltageEstimate) ? plain(c.figures().peakVoltageEstimate, 0) : QString())
            << voltagePercentText(c.figures().voltageCheck)
            << (c.figures().outsideSpan || c.figures().belowModelLimit ? QStringLiteral("yes") : QString());
        // Only the model's limit gets its note here, though both conditions mark the row as an
        // estimate.
        if (c.figures().belowModelLimit)
            notes.add(modelLimitNote(c.figures().modelLimit));
        rows << row;
        // For a line of pieces the note names the piece that has the problem; otherwise the
        // remarks come from the result as a whole.
        if (pieces && r.problem != LineProblem::None)
            notes.add(pieceProblemText(c.line.pieces, c.line.problemPiece(), r.problem, c.input.frequency));
        else
            notes.addLine(r, c.input.frequency, c.input.power);
    }
    out << alignedTable(header, rows, right);
    notes.write(out);
    // The table of pieces comes after the footnotes of the main table, and the notes on ranges,
    // rating and voltage close the output.
    if (pieces)
        writePieces(out, cases, bands);
    writeRangeNote(out, cases, pieces);
    if (!cable.powerRating.isEmpty())
        out << ratingNote(cable);
    out << voltageColumnsNote(cable);
}

namespace {

// `bands` with the antenna as a model: NEC on every band it can be segmented for, then the
// line and the tuner with that load. The SWR options make no sense then: the load is known.
CommandResult runAntennaBands(const Command &command, const LineInput &in, const Station &file, QTextStream &out)
{
    // The model, the velocity factor and the tuner's settings are checked first, so that a wrong
    // option is refused before the impedances are computed for all the bands.
    AntennaModel model;
    if (auto f = loadModel(command, file, &model); !f)
        return f;
    // A negative index means that the line has no main run; there is then no velocity factor to
    // ask for.
    const qsizetype main = mainRunIndex(in.pieces);
    if (main >= 0 && std::isnan(in.pieces.at(main).cable.velocityFactor))
        return command.fail(QStringLiteral("%1 gives no velocity factor: the line with a load needs one").arg(cableLabel(in.pieces.at(main).cable)));
    TunerSettings settings;
    double cMax = 0, cMaxL = 0;
    if (auto f = tunerSettings(command, &settings, &cMax, &cMaxL); !f)
        return f;
    // Splits the bands: those in `frequencies` are computed, those in `skipped` are only named at
    // the end.
    const AntennaFrequencies f = antennaBands(model);
    QList<AntennaPoint> antenna;
    if (auto r = modelImpedances(command, model, f.frequencies, &antenna); !r)
        return r;
    writeAntennaBands(out, command.format(), analyseAntennaBands(in, antenna, settings), f.names, antennaModelText(model));
    // Only plain output names the skipped bands: a sentence after JSON or CSV would spoil it for
    // programs.
    if (command.format() == Format::Plain && !f.skipped.isEmpty())
        out << "Not computed: " << f.skipped.join(QLatin1String(", ")) << " (more than " << maxAntennaSegments << " segments there)\n";
    return {};
}

} // namespace

// Declares the options, parses, builds the line's input and then takes one of two ways: `bands`
// with an antenna model goes to runAntennaBands(), everything else analyses the line for each
// frequency and ends in writeCases(). The first failure is returned as it is, before anything goes
// to `out`.
CommandResult runCases(const QStringList &arguments, bool bands, QTextStream &out, QTextStream &err,
                                const ProgramLayout *layout)
{
    Command command(bands ? QStringLiteral("bands") : QStringLiteral("loss"), QStringLiteral("CABLE"), Command::Tables | Command::Cables, layout, &err);
    // `bands` takes its frequencies from the presets further down. The same !bands goes to
    // stationLineInput(), and the two have to agree.
    addStationOptions(command.parser(), !bands);
    addPieceOptions(command.parser());
    if (bands) {
        command.parser().addOption({ QStringLiteral("antenna-model"), QStringLiteral("A model's file."), QStringLiteral("FILE.json") });
        addTunerOptions(command.parser());
    }
    if (auto f = command.parse(arguments); !f)
        return f;
    // Can be asked only after parse(): before it the parser knows no options given.
    const bool pieces = piecesGiven(command);
    LineInput in;
    Cable cable;
    Station file;
    if (auto f = stationLineInput(command, !bands, &in, &cable, &file); !f)
        return f;
    // `bands` is tested first because --antenna-model is declared for it alone; Qt warns when
    // asked about an undeclared option. A model kept in the station's file leads the same way as
    // the option.
    if (bands && (command.parser().isSet(QStringLiteral("antenna-model")) || file.antennaModel))
        return runAntennaBands(command, in, file, out);
    if (bands) {
        // Without a model there is no impedance to tune, so these options are refused instead of
        // being ignored. One left out of this list would be accepted without any effect.
        for (const char *option : { "network", "q-coil", "q-cap", "c-max", "c-max-l", "c2" }) {
            if (command.parser().isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("%1: a tuner needs the antenna's impedance: --antenna-model").arg(command.written(QLatin1String(option))));
        }
    }
    // Holds `in` by reference and reads it at the time of the call, so the frequency must be set
    // before. Each Case keeps its own copy of the input, which the next band does not change.
    const auto figuresAt = [&](const QString &band) { return Case { band, in, analyseFeedLine(in) }; };
    QList<Case> cases;
    if (bands) {
        // The table ends with an entry whose frequency is not above zero; without it the loop
        // would run past the end.
        for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
            in.frequency = preset->frequency;
            cases.append(figuresAt(preset->band));
        }
    } else {
        // The single case has no band's name; its frequency is the one already in `in`.
        cases.append(figuresAt(QString()));
    }
    writeCases(out, command.format(), cable, cases, bands, pieces);
    return {};
}

} // namespace cli
