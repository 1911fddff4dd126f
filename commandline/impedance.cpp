// SPDX-License-Identifier: GPL-3.0-or-later
// velmora impedance: an impedance through the lossy line, either way.
#include "commandline/commands.h"
#include "commandline/antennaoptions.h"
#include "commandline/cablelookup.h"
#include "commandline/options.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"

#include "cabletypes/cablefolder.h"
#include "physics/lineatanalysis.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "station/stationfile.h"
#include "rf/constants.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

namespace cli {

namespace {

// JSON and CSV: one row (JSON with `more` keys added); false for plain output.
bool writeReport(QTextStream &out, Format format, const ReportRow &report, const QJsonObject &more)
{
    // QJsonObject::insert replaces the value of a key that is already there, so a key in `more`
    // wins over a report field of the same name. Give the added keys names that the report does
    // not use.
    if (format == Format::Json) {
        QJsonObject object = reportObject(report);
        for (auto it = more.constBegin(); it != more.constEnd(); ++it)
            object.insert(it.key(), it.value());
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return true;
    }
    // A CSV row is flat, so `more` is left out here: a line in pieces gives its junctions and
    // pieces in JSON only. The header is taken from the row itself, which keeps names and values
    // in step when a field is added to the report.
    if (format == Format::Csv) {
        QStringList keys;
        for (const ReportField &field : report)
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, { report }));
        return true;
    }
    // False tells the caller that nothing has been written and that the plain text is still to
    // come. After true the caller must return at once, or text for people would follow the JSON or
    // CSV and spoil it.
    return false;
}

// For people: the line, its ends, the loss, the power and the voltage against the rating.
void writeEnds(QTextStream &out, const LineAtAnalysis &a, const LineInput &in, bool feet)
{
    // These are references into the caller's analysis, which has to outlive them; nothing is
    // calculated again here.
    const LineImpedanceResult &r = a.whole();
    const LineVoltage &v = a.voltage;
    const VoltageCheck &check = a.voltageCheck;
    // The colon counts towards the 30 columns, so a label of up to 29 characters still lines up
    // with the rest. leftJustified does not cut a longer one, it only pushes its value to the
    // right. The spread lines in writeCable use the same width and have to change with this one.
    const auto line = [&](const QString &label, const QString &value) {
        out << (label + QLatin1Char(':')).leftJustified(30) << value << '\n';
    };
    // Both ends go through this one format, so the given and the calculated impedance can be
    // compared figure by figure. All four texts go into a single arg() call, so a percent sign in
    // one of them cannot be taken for a place marker.
    const auto end = [&](const ComplexImpedance &z, double swr, double gamma, double returnLoss) {
        return QStringLiteral("%1 ohm   SWR %2   |Gamma| %3   return loss %4 dB")
                .arg(impedanceText(z).trimmed(), plain(swr, 2), plain(gamma, 3), returnLossText(returnLoss));
    };
    // The end that the user knew is marked: "(given)" at the antenna or "(read)" at the
    // transmitter. The other end has a bare label because it was calculated.
    const bool atLoad = in.at == LineEnd::Antenna;
    const QString unit = feet ? QStringLiteral("ft") : QStringLiteral("m");
    line(QStringLiteral("Line"), QStringLiteral("%1 %2 at %3 MHz: %4 degrees, %5 wavelengths")
                                         .arg(lengthNumber(feet ? lineLengthFeet(a.pieces) : lineLength(a.pieces)), unit,
                                              shortestNumber(in.frequency), plain(r.length.degrees, 1),
                                              plain(r.length.wavelengths, 4)));
    // The wavelength is held in metres, so for feet it is divided by metres per foot: 3.048 m /
    // 0.3048 gives 10 ft.
    line(QStringLiteral("Wavelength in the cable"),
         QStringLiteral("%1 %2").arg(plain(feet ? r.length.wavelength / metresPerFoot : r.length.wavelength, 3), unit));
    line(QStringLiteral("Zo"), impedanceText(r.zo, 3) + QStringLiteral(" ohm"));
    line(atLoad ? QStringLiteral("At the antenna (given)") : QStringLiteral("At the antenna"),
         end(r.load, r.swrLoad, r.gammaLoad, r.returnLossLoad));
    line(atLoad ? QStringLiteral("At the transmitter") : QStringLiteral("At the transmitter (read)"),
         end(r.input, r.swrInput, r.gammaInput, r.returnLossInput));
    line(QStringLiteral("Matched loss"), plain(r.matchedLoss, 2) + QStringLiteral(" dB"));
    line(QStringLiteral("Total loss"), plain(r.totalLoss, 2) + QStringLiteral(" dB"));
    // The watts and dBm are those that arrive at the antenna, while the last figure is the power
    // put into the line. At 0 W there is no dBm figure, and both writers add a footnote that says
    // so.
    line(QStringLiteral("Power at the antenna"), QStringLiteral("%1 W (%2 dBm) of %3 W")
                                                          .arg(plain(r.powerLoad, 1), plain(r.powerLoadDbm, 1),
                                                               shortestNumber(a.power)));
    // Voltage and current at the power into the line, against the cable's rating.
    if (!v.valid())
        return;
    // The text keeps its %1 open and is filled twice below, once for the highest voltage and once
    // for the highest current. Both distances count from the antenna, whichever end was given.
    const QString from = feet ? QStringLiteral("%1 ft from the antenna") : QStringLiteral("%1 m from the antenna");
    const double unitLength = feet ? metresPerFoot : 1.0;
    line(QStringLiteral("Voltage (rms)"), QStringLiteral("%1 V at the antenna, %2 V at the transmitter")
                                                  .arg(plain(v.loadVoltage, 1), plain(v.inputVoltage, 1)));
    line(QStringLiteral("Current (rms)"), QStringLiteral("%1 A at the antenna, %2 A at the transmitter")
                                                  .arg(plain(v.loadCurrent, 2), plain(v.inputCurrent, 2)));
    // The distance is filled into `from` first and then passed as one finished text, so its %1
    // never meets the markers of the outer text. Dividing by unitLength turns metres into feet, or
    // leaves them alone when it is 1.
    line(QStringLiteral("Highest voltage"), QStringLiteral("%1 V rms = %2 V peak, %3")
                                                    .arg(plain(v.maxVoltage, 1), plain(v.peakVoltage(), 0),
                                                         from.arg(plain(v.maxVoltageFromAntenna / unitLength, 2))));
    line(QStringLiteral("Highest current"), QStringLiteral("%1 A rms, %2")
                                                    .arg(plain(v.maxCurrent, 2),
                                                         from.arg(plain(v.maxCurrentFromAntenna / unitLength, 2))));
    // There are three cases: no rating in the cable file, a rating that is compared as a
    // percentage, and a rating that is shown but cannot be compared. The order matters, since
    // compares() is asked only once a rating is known to exist. The lone percent sign after %3 is
    // printed as it stands, because arg() replaces only a percent sign followed by a number.
    line(QStringLiteral("Voltage rating"), !check.rated ? QStringLiteral("none in the cable file")
                                           : check.compares()
                                           ? QStringLiteral("%1 V (%2): %3 %").arg(shortestNumber(check.rating),
                                                                                   voltageKindKey(check.kind),
                                                                                   plain(check.percent, 0))
                                           : QStringLiteral("%1 V (%2): not compared").arg(shortestNumber(check.rating),
                                                                                            voltageKindKey(check.kind)));
    if (!voltageNote(check).isEmpty())
        out << "Note: " << voltageNote(check) << '\n';
}

// The exact chain of a line in pieces: the whole line as one, then its junctions and pieces.
CommandResult writeChain(const Command &command, QTextStream &out, const LineInput &in)
{
    // The table, the report and the footnotes all read this one analysis, so their figures agree.
    // The references below point into it and live as long as it does.
    const LineAtAnalysis a = analyseLineAt(in);
    const LineImpedanceResult &w = a.whole();
    const ChainResult &r = a.chain;
    const LinePieces &pieces = a.pieces;
    const qsizetype main = mainRunIndex(pieces);
    // This case comes before the general one because the user can cure it on the command line:
    // --vf sets the velocity factor of the main run and of no other piece. For another piece the
    // advice would be wrong, so that falls through to the general text, which names the piece's
    // problem.
    if (r.problem == LineProblem::NoVelocityFactor && r.problemPiece == main)
        return command.fail(QStringLiteral("%1 gives no velocity factor; give the main run's with --vf")
                                    .arg(cableLabel(pieces.at(main).cable)));
    if (!r.valid())
        return command.fail(pieceProblemText(pieces, r.problemPiece, r.problem, in.frequency));
    QJsonArray piecesList;
    // One index serves the piece as described, its result in the chain and the junction before it.
    // Where the chain has no result at that index a default ChainPiece stands in, so the list
    // still has one entry for each piece.
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        const ChainPiece c = i < r.pieces.size() ? r.pieces.at(i) : ChainPiece();
        // The piece's share of the transmitter's power, from where the watts go.
        double lostPercent = undefinedFigure;
        // The shares are matched by their piece number and not by their position, as a share need
        // not stand at index i. If none matches, the figure stays undefined; if several did, the
        // last would count.
        for (const PowerShare &share : a.breakdown.shares)
            lostPercent = share.piece == i ? share.lostPercent : lostPercent;
        QJsonObject o = pieceReport(piece, i == main);
        // Junction i lies on the transmitter side of piece i, so the same index finds the SWR
        // there. The two voltage fields have their own ways to say "unknown": the highest voltage
        // is undefined without a valid result, and over_voltage_rating is null where rating and
        // voltage cannot be compared. False therefore means compared and within the rating. Fields
        // are inserted over those of pieceReport, so equal names would replace them.
        for (const ReportField &field : ReportRow {
                { QStringLiteral("loss_db"), reportNumber(pieceMatchedLoss(piece, in.frequency)) },
                { QStringLiteral("total_loss_db"), reportNumber(c.line.totalLoss) },
                { QStringLiteral("power_in_w"), reportNumber(c.powerIn) },
                { QStringLiteral("lost_w"), reportNumber(c.lost) },
                { QStringLiteral("lost_percent"), reportNumber(lostPercent) },
                // At the junction before it, against the impedance on its transmitter side (the
                // junction's), and inside it, at both ends, against its own.
                { QStringLiteral("swr_transmitter_side"), reportNumber(i < r.junctions.size() ? r.junctions.at(i).swr : undefinedFigure) },
                { QStringLiteral("swr_transmitter_side_reference_ohm"), reportNumber(i < r.junctions.size() ? r.junctions.at(i).r0 : undefinedFigure) },
                { QStringLiteral("nominal_impedance_ohm"), reportNumber(c.line.r0) },
                { QStringLiteral("swr_in_piece_transmitter_end"), reportNumber(c.line.swrInput) },
                { QStringLiteral("swr_in_piece_antenna_end"), reportNumber(c.line.swrLoad) },
                { QStringLiteral("power_rating_derated_w"), reportNumber(c.deratedRating) },
                { QStringLiteral("over_rating"), c.overRating },
                { QStringLiteral("voltage_max_rms_v"), reportNumber(c.voltage.valid() ? c.voltage.maxVoltage : undefinedFigure) },
                { QStringLiteral("over_voltage_rating"), c.voltageCheck.compares() ? QJsonValue(c.voltageCheck.over) : QJsonValue(QJsonValue::Null) } })
            o.insert(field.first, field.second);
        piecesList.append(o);
    }
    // The whole line is the report's row, and the two lists are the extra keys. In CSV only the
    // row of the whole line comes out.
    if (writeReport(out, command.format(), impedanceReport(a, in.frequency),
                    QJsonObject { { QStringLiteral("junctions"), junctionsReport(r) }, { QStringLiteral("pieces"), piecesList } }))
        return {};

    // For people.
    const bool feet = std::isfinite(lineLengthFeet(pieces));
    const Cable &cable = pieces.at(main).cable;
    // "(given)" follows the --vf option itself, so a velocity factor from the cable file is never
    // marked, even if it has the same value.
    out << "Line: " << pieces.size() << (pieces.size() == 1 ? " piece" : " pieces") << ", main run " << cableLabel(cable) << ", "
        << shortestNumber(w.r0) << " ohm nominal, VF " << shortestNumber(a.velocityFactor)
        << (command.parser().isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    writeEnds(out, a, in, feet);
    QList<QStringList> rows;
    const double unitLength = feet ? metresPerFoot : 1.0;
    // There is one junction more than there are pieces: with two pieces, junctions 0 and 1 each
    // stand before a piece, and junction 2 is the antenna's end. That last row stops after its
    // first six cells, since no piece follows it.
    for (qsizetype i = 0; i < r.junctions.size(); ++i) {
        const ChainJunction &j = r.junctions.at(i);
        const ChainPiece c = i < r.pieces.size() ? r.pieces.at(i) : ChainPiece();
        rows << QStringList { QString::number(i), plain(j.fromAntenna / unitLength, 3), impedanceText(j.impedance).trimmed(),
                              plain(j.swr, 2), plain(j.voltage, 1), plain(j.current, 2) };
        if (i < pieces.size()) {
            const LinePiece &piece = pieces.at(i);
            // These six cells complete the twelve columns of the heading below. A piece that is no
            // cable has a name but no length, and its cell is left empty instead of dropped,
            // because a missing cell would move the loss and the ratings one column to the left.
            // "Over" is set by either limit, power or voltage.
            rows.last() << (piece.isCable() ? cableLabel(piece.cable) + (i == main ? QStringLiteral(", main run") : QString())
                                            : piece.name)
                        << (piece.isCable() ? lengthText(piece.length, feet ? piece.lengthFeet : undefinedFigure) : QString())
                        << plain(c.line.totalLoss, 2) << plain(c.lost, 1) << wattsText(c.deratedRating)
                        << (c.overRating || c.voltageCheck.over ? QStringLiteral("yes") : QString());
        }
    }
    // Headings, alignment flags and the cells filled above are matched by position alone, so a new
    // column has to be added in all three places. The flags are true for columns of figures and
    // false for the two of text.
    out << '\n'
        << alignedTable({ QStringLiteral("Junction"), feet ? QStringLiteral("From ant./ft") : QStringLiteral("From ant./m"),
                          QStringLiteral("Z/ohm"), QStringLiteral("SWR"), QStringLiteral("V rms"), QStringLiteral("I rms"),
                          QStringLiteral("Next piece"), feet ? QStringLiteral("Length/ft") : QStringLiteral("Length/m"),
                          QStringLiteral("Loss/dB"), QStringLiteral("Lost/W"), QStringLiteral("Rating/W"), QStringLiteral("Over") },
                        rows, { true, true, true, true, true, true, false, true, true, true, true, false });
    out << "Junction 0 is the transmitter's end, the last the antenna's; each SWR against the nominal impedance of "
           "the cable on its transmitter side.\n";
    Footnotes notes;
    // At most one of the two notes appears, and the one about a result that is not passive goes
    // first. The power test is written as "not above 0" so that an undefined power is caught too;
    // the logarithm behind dBm has no value at zero.
    if (!w.passive())
        notes.add(notPassiveText(w));
    else if (!(a.power > 0))
        notes.add(QStringLiteral("no dBm figure for 0 W."));
    notes.write(out);
    return {};
}

// One cable: its ends, and for a reading at the transmitter how far the antenna moves with the
// velocity factor.
CommandResult writeCable(const Command &command, QTextStream &out, const LineInput &in)
{
    // The one cable goes through the same analysis as a line in pieces, as a line with a single
    // piece. That is why the main run is looked up here too.
    const LineAtAnalysis a = analyseLineAt(in);
    const LineImpedanceResult &r = a.whole();
    const Cable &cable = a.pieces.at(mainRunIndex(a.pieces)).cable;
    // Problems are settled before the first output, so a failed command writes nothing to `out`.
    // The missing velocity factor has its own text because --vf answers it; the others are
    // explained by the frequency and the problem alone.
    switch (r.problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoVelocityFactor:
        return command.fail(QStringLiteral("%1 gives no velocity factor; give one with --vf").arg(cableLabel(cable)));
    default:
        return command.fail(lineProblemText(r.problem, in.frequency));
    }
    if (writeReport(out, command.format(), impedanceReport(a, in.frequency), QJsonObject()))
        return {};
    // For people.
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << "), " << shortestNumber(r.r0) << " ohm nominal, VF "
        << shortestNumber(a.velocityFactor) << (command.parser().isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    // The unit follows from the line: a finite length in feet means that it was given in feet, and
    // an undefined one selects metres.
    writeEnds(out, a, in, std::isfinite(lineLengthFeet(a.pieces)));
    Footnotes notes;
    if (a.spreadShown) {
        // The inverse is sensitive: how far the load moves with the velocity factor.
        const auto moved = [&](const QString &label, const ComplexImpedance &load, LineProblem problem) {
            // The shifted factor can have a problem although the given one had none: a factor of 1
            // raised by 1 % lies above 1. The line then shows *** and the reason goes into a
            // footnote, while the command still succeeds.
            if (problem != LineProblem::None)
                notes.add(problem == LineProblem::VelocityFactorOutOfRange
                                  ? QStringLiteral("a velocity factor cannot exceed 1.")
                                  : lineProblemText(problem, in.frequency));
            out << (label + QLatin1Char(':')).leftJustified(30)
                << (problem == LineProblem::None ? impedanceText(load) + QStringLiteral(" ohm") : QStringLiteral("***")) << '\n';
        };
        moved(QStringLiteral("At the antenna, VF -1 %"), a.spread.lower, a.spread.lowerProblem);
        moved(QStringLiteral("At the antenna, VF +1 %"), a.spread.higher, a.spread.higherProblem);
    }
    if (!r.passive())
        notes.add(notPassiveText(r));
    else if (!(a.power > 0))
        notes.add(QStringLiteral("no dBm figure for 0 W."));
    notes.write(out);
    return {};
}

} // namespace

// Reads the options and an optional station file, settles which end of the line is known and with
// what impedance, and gathers it all in one LineInput. A line in pieces then goes to writeChain
// and a single cable to writeCable, which analyse it and print it. Options are checked before any
// calculation, and each failure is handed straight back to the caller. What is typed takes
// precedence over what the station holds.
CommandResult runImpedance(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                    const ProgramLayout *layout)
{
    Command command(QStringLiteral("impedance"), QStringLiteral("CABLE"), Command::Tables | Command::Cables, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("load"), QStringLiteral("Impedance at the antenna."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("input"), QStringLiteral("Impedance read at the transmitter."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("antenna-model"), QStringLiteral("A model's file."), QStringLiteral("FILE.json") });
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    addPieceOptions(p);
    // Every option has to be added before this call, as the parser rejects names that it does not
    // know. The same pattern is used throughout: a result that tests false is a failure and is
    // returned unchanged.
    if (auto f = command.parse(arguments); !f)
        return f;
    const bool pieces = piecesGiven(command);
    LinePieces line;
    Station file;
    // This fills both the pieces and the station, so it has to run before the checks below, which
    // ask the station for a frequency and an antenna.
    if (auto f = linePieces(command, &line, &file); !f)
        return f;
    if (!p.isSet(QStringLiteral("f")) && !file.frequency)
        return command.fail(QStringLiteral("missing -f MHZ"));
    // With pieces the length is their sum, so -l would contradict it; without them it is the only
    // source and must be given. The two checks together allow exactly one of the two ways.
    if (pieces && p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("-l: the pieces give the line's length"));
    if (!pieces && !p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    // The load: --load, --input, the antenna's model at -f, or the station's antenna (its R and
    // X before its model, as the line window keeps them).
    const bool typed = p.isSet(QStringLiteral("load")) || p.isSet(QStringLiteral("input"));
    // A model is used when it is named on the command line, or when the station has a model but no
    // plain antenna impedance and nothing was typed. With both in the station its impedance wins;
    // with --antenna-model the named model wins over both.
    const bool fromModel = p.isSet(QStringLiteral("antenna-model")) || (!typed && !file.antenna && file.antennaModel);
    // The known end is the antenna in every case but one: --input. A station's antenna does not
    // change that, so with --input and a station the reading at the transmitter is used.
    const bool atLoad = p.isSet(QStringLiteral("load")) || fromModel || (!p.isSet(QStringLiteral("input")) && file.antenna);
    // The three options exclude one another: --load with --input counts 1 + 1 + 0 = 2 and fails.
    // The second half catches the opposite, no source at all: nothing typed, no antenna in the
    // station and no model.
    if (int(p.isSet(QStringLiteral("load"))) + int(p.isSet(QStringLiteral("input"))) + int(p.isSet(QStringLiteral("antenna-model"))) > 1
            || (!typed && !file.antenna && !fromModel))
        return command.fail(QStringLiteral("give one of --load Z (at the antenna), --input Z (read at the transmitter) and "
                                           "--antenna-model FILE.json"));
    LineInput in;
    // The station's frequency serves where -f is absent. The 0 is only there to give value_or
    // something, because the check above has made sure that one of the two exists.
    if (auto f = command.number(QStringLiteral("f"), parameters::frequency, file.frequency.value_or(0), &in.frequency); !f)
        return f;
    // Zero needs its own check, as the wavelength would be infinite there. It has to stand before
    // the model is evaluated, which uses this frequency too.
    if (in.frequency <= 0)
        return command.fail(QStringLiteral("-f: a line has no impedance at 0 MHz"));
    // The feet stay undefined unless length() sets them, and the writers later choose their unit
    // by that. With pieces neither value is used, since each piece has its own length.
    double metres = 0, feet = undefinedFigure;
    if (!pieces) {
        if (auto f = length(command, &metres, &feet); !f)
            return f;
    }
    // The power comes from -p, then from the station, then from the general default.
    if (auto f = command.number(QStringLiteral("p"), parameters::power, file.power.value_or(parameters::power.fallback), &in.power); !f)
        return f;
    // This only names the option to look for. With a station's antenna atLoad is true but --load
    // is not set, so the chain below passes over the second branch and reaches the last.
    const QString option = atLoad ? QStringLiteral("load") : QStringLiteral("input");
    if (fromModel) {
        AntennaModel model;
        if (auto f = loadModel(command, file, &model); !f)
            return f;
        QList<AntennaPoint> points;
        // The model is asked for one frequency only, so the first point is the answer.
        if (auto f = modelImpedances(command, model, { in.frequency }, &points); !f)
            return f;
        in.impedance = points.first().impedance;
    } else if (p.isSet(option)) {
        if (auto f = impedanceOption(command, option, &in.impedance); !f)
            return f;
    } else {
        // The optional has a value here: without --load, --input or a model, the check above has
        // refused a station that has no antenna.
        in.impedance = *file.antenna; // the station's antenna
    }
    // The analysis takes its direction from this: it works from the known end to the other.
    in.at = atLoad ? LineEnd::Antenna : LineEnd::Transmitter;
    // The field is touched only when --vf is given. Otherwise it keeps the default of LineInput,
    // and the cable's own factor can count.
    if (p.isSet(QStringLiteral("vf"))) {
        if (auto f = command.number(QStringLiteral("vf"), parameters::velocityFactor, 0, &in.mainVelocityFactor); !f)
            return f;
    }
    // A station's connectors stand before its line, as in the window.
    const double connectors = file.extraLoss.value_or(0);
    if (pieces) {
        in.pieces = stationLine(line, connectors);
        return writeChain(command, out, in);
    }
    Cable cable;
    if (auto f = theCable(command, &cable); !f)
        return f;
    LinePiece piece = LinePiece::cablePiece(cable, metres, true);
    // The length in feet is carried beside the metres, so that the output can show the figure as
    // typed and not one converted back. It also decides the unit in writeCable.
    piece.lengthFeet = feet;
    in.pieces = { piece };
    return writeCable(command, out, in);
}

} // namespace cli
