// SPDX-License-Identifier: GPL-3.0-or-later
// velmora sweep: an analyser's sweep through the line.
#include "commandline/commands.h"
#include "commandline/cablelookup.h"
#include "commandline/options.h"
#include "commandline/pieces.h"
#include "commandline/plaintext.h"

#include "cabletypes/atomicfile.h"
#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"
#include "station/stationfile.h"
#include "physics/sweep.h"
#include "reports/sweepreport.h"
#include "rf/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <cmath>

namespace cli {

// Takes an analyser's sweep measured at one end of a feed line and reports the figures for both
// ends. Control runs straight down: options are checked, the line is built into a LineInput from
// pieces or from one cable with a length, the sweep file is read, and analyseSweep turns its
// points into rows and a summary. Each failed check returns at once, so a refused run writes no
// report. The optional Touchstone file is saved before the report, so a failed save also leaves
// the output without one. JSON, CSV and text are then three exits drawing on the same result.
CommandResult runSweep(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                const ProgramLayout *layout)
{
    Command command(QStringLiteral("sweep"), QStringLiteral("FILE CABLE"), Command::Tables | Command::Cables, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("LENGTH") });
    p.addOption({ QStringLiteral("measured-at"), QStringLiteral("Where the sweep was taken."), QStringLiteral("END") });
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    p.addOption({ QStringLiteral("output"), QStringLiteral("The other end as Touchstone."), QStringLiteral("OUT") });
    p.addOption({ QStringLiteral("accuracy"), QStringLiteral("The analyser's error, dB."), QStringLiteral("DB") });
    addPieceOptions(p);
    if (auto f = command.parse(arguments); !f)
        return f;
    // This flag steers the later choices between a line of pieces and a single cable: where the
    // length comes from, which cable is named and how a problem is worded.
    const bool pieces = piecesGiven(command);
    LinePieces line;
    Station station;
    if (auto f = linePieces(command, &line, &station); !f)
        return f;
    // Exactly one source of length is accepted: -l is refused beside pieces and required without
    // them, so the 0 that metres starts with is never taken for a length the user left out.
    if (pieces) {
        if (p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("-l: the pieces give the line's length"));
    } else if (!p.isSet(QStringLiteral("l"))) {
        return command.fail(QStringLiteral("missing -l LENGTH"));
    }
    LineInput in;
    double analyserError = defaultAnalyserError;
    if (auto f = command.number(QStringLiteral("accuracy"), parameters::analyserError, defaultAnalyserError, &analyserError); !f)
        return f;
    // Only the single-cable branch fills and reads these two; with pieces they keep their starting
    // values and play no part.
    double metres = 0, feet = undefinedFigure;
    if (!pieces) {
        if (auto f = length(command, &metres, &feet); !f)
            return f;
    }
    const QString end = p.value(QStringLiteral("measured-at"));
    // The isSet test lets an absent option through; without it, its empty value would match
    // neither name and be refused.
    if (p.isSet(QStringLiteral("measured-at")) && end != QLatin1String("transmitter") && end != QLatin1String("antenna"))
        return command.fail(QStringLiteral("--measured-at: '%1' is neither transmitter nor antenna").arg(echo(end)));
    // An absent option means the transmitter end. The check above must come first, or a misspelt
    // "antena" would pass silently as the transmitter.
    in.at = end == QLatin1String("antenna") ? LineEnd::Antenna : LineEnd::Transmitter;
    if (auto f = command.number(QStringLiteral("vf"), parameters::velocityFactor, undefinedFigure, &in.mainVelocityFactor); !f)
        return f;
    const QString path = command.argument(0);
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("no file '%1'").arg(echo(path)));
    if (auto f = readable(command, path); !f)
        return f;
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return command.fail(read.error());
    Cable cable;
    if (pieces) {
        // Only the main run's cable is copied here, for the messages and the heading. The
        // calculation takes the whole list through in.pieces.
        cable = line.at(mainRunIndex(line)).cable;
        in.pieces = line;
    } else {
        // Positional argument 0 is the sweep file, so the cable is looked up at 1.
        if (auto f = theCable(command, &cable, 1); !f)
            return f;
        // One cable becomes a list of one piece, so that everything after this works on in.pieces
        // alone. The length in feet travels with it because the text report later asks the pieces
        // for it to choose its unit.
        LinePiece piece = LinePiece::cablePiece(cable, metres, true);
        piece.lengthFeet = feet;
        in.pieces = { piece };
    }
    const SweepResult r = analyseSweep(in, read->points, analyserError);
    // The --vf value fills in.mainVelocityFactor, so advising it makes sense only when the main
    // run lacks the factor. A single cable always counts as the main run.
    const bool mainProblem = !pieces || r.problemPiece == mainRunIndex(line);
    switch (r.problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoVelocityFactor:
        if (mainProblem)
            return command.fail(QStringLiteral("%1 gives no velocity factor; give one with --vf").arg(cableLabel(cable)));
        // For another piece --vf is no remedy. With the main run at index 1 and the problem at
        // piece 0, control falls through to the text that is given that piece's index.
        [[fallthrough]];
    default:
        return command.fail(pieces ? pieceProblemText(line, r.problemPiece, r.problem, 0) : lineProblemText(r.problem));
    }

    // The other end, as Touchstone, besides what is written to the output.
    if (p.isSet(QStringLiteral("output"))) {
        // The rows hold both ends, so the file gets the one that was not measured: a sweep taken
        // at the transmitter is saved as the antenna's.
        const LineEnd other = in.at == LineEnd::Transmitter ? LineEnd::Antenna : LineEnd::Transmitter;
        const QString target = p.value(QStringLiteral("output"));
        // A new file only: never the analyser's own file, never any other.
        const SaveResult written = writeNewFile(target, touchstoneText(sweepEnd(r.rows, other), r.r0,
                                                                       sweepComments(read.value(), in, analyserError, r, other)
                                                                               + (pieces ? QStringList { pieceListText(line) }
                                                                                         : QStringList())));
        // An existing target is told apart from other write failures to get its own message. Both
        // pass 1 to fail(), an argument that the option checks above leave out.
        if (written.error().exists)
            return command.fail(QStringLiteral("--output: %1 exists; velmora sweep never replaces a file")
                                        .arg(QDir::toNativeSeparators(target)),
                                1);
        if (!written)
            return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), written.error().reason), 1);
    }

    if (command.format() == Format::Json) {
        QJsonObject object = sweepObject(read.value(), in, analyserError, r);
        if (pieces)
            object.insert(QStringLiteral("pieces"), pieceListReport(line));
        out << QJsonDocument(object).toJson(QJsonDocument::Indented);
        return {};
    }
    if (command.format() == Format::Csv) {
        // The file's note goes to the error stream, so that the CSV on the output stays a plain
        // table for whatever reads it.
        if (!read->note.isEmpty())
            err << "velmora sweep: note: " << read->fileName << ": " << read->note << '\n';
        out << QString::fromUtf8(sweepCsv(r.rows));
        return {};
    }
    // For people.
    const double lengthFeet = lineLengthFeet(in.pieces);
    // A length that is not finite here means there is no figure in feet, and the heading then
    // prints metres.
    const bool inFeet = std::isfinite(lengthFeet);
    out << "Sweep: " << read->fileName << ", " << read->points.size() << " points, measured at the "
        << lineEndName(in.at) << (read->note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(read->note))
        << '\n';
    if (pieces)
        out << pieceListText(line) << '\n';
    out << (pieces ? "Main run: " : "Cable: ") << cable.name << " (" << fileNameOf(cable) << "), "
        << (pieces ? QStringLiteral("line ") : QString())
        << (inFeet ? shortestNumber(lengthFeet) + QStringLiteral(" ft") : shortestNumber(lineLength(in.pieces)) + QStringLiteral(" m"))
        << ", " << shortestNumber(r.r0) << " ohm nominal, VF " << shortestNumber(mainVelocityFactor(in))
        << (p.isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    QList<QStringList> rows;
    Footnotes notes;
    for (const SweepRow &row : r.rows) {
        // Thirteen cells in the same order as the headings given to alignedTable below; a column
        // added or moved here must change there too.
        rows << QStringList { plain(row.frequency, 6), plain(row.antenna.real(), 2), plain(row.antenna.imag(), 2),
                              plain(row.swrAntenna, 2), returnLossText(row.returnLossAntenna),
                              plain(row.transmitter.real(), 2), plain(row.transmitter.imag(), 2),
                              plain(row.swrTransmitter, 2), returnLossText(row.returnLossTransmitter),
                              plain(row.matchedLoss, 2), plain(row.totalLoss, 2), plain(row.antennaUncertainty, 3),
                              row.uncertain ? QStringLiteral("yes") : QString() };
        // This test comes before the one for row.problem, so a row with both gets only the note
        // about the impossible reading.
        if (row.notPassive)
            notes.add(QStringLiteral("a point that no passive antenna and line give (R below 0 at one end): an "
                                     "active or faulty reading, or the length, the velocity factor or the cable "
                                     "data are wrong."));
        else if (row.problem != LineProblem::None)
            notes.add(lineProblemText(row.problem, row.frequency));
    }
    // The flags must match the columns: twelve true for the columns of figures, then false for the
    // last, which holds "yes" or nothing.
    out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Ant. R/ohm"), QStringLiteral("Ant. X/ohm"),
                          QStringLiteral("SWR ant."), QStringLiteral("RL ant./dB"), QStringLiteral("TX R/ohm"),
                          QStringLiteral("TX X/ohm"), QStringLiteral("SWR TX"), QStringLiteral("RL TX/dB"),
                          QStringLiteral("Matched/dB"), QStringLiteral("Total/dB"), QStringLiteral("+-|Gamma| ant."),
                          QStringLiteral("Uncertain") },
                        rows, QList<bool>(12, true) << false);
    notes.write(out);
    if (const QString hidden = hiddenAntennaNote(r, analyserError); !hidden.isEmpty())
        out << "Note: " << hidden << " Uncertain points (+-|Gamma| at the antenna above 0.2) count in no figure below.\n";
    const SweepSummary &s = r.summary;
    QStringList resonances;
    for (double f : s.resonances)
        resonances << plain(f, 4);
    // Each figure says why it is absent. Without a finite lowest SWR, a finite hiddenAbove blames
    // the line, otherwise no point had figures. Without a bandwidth, a lowest SWR of 2 or more
    // means there is none to find, and anything else is reported as not inside the sweep. The
    // edges are in MHz and the width in kHz, so 7.0 to 7.2 gives 200 kHz.
    out << "Lowest SWR at the antenna: "
        << (std::isfinite(s.minSwrAntenna) ? QStringLiteral("%1 at %2 MHz").arg(plain(s.minSwrAntenna, 2), plain(s.minSwrFrequency, 4))
                                           : std::isfinite(r.hiddenAbove) ? QStringLiteral("none (the line hides the antenna)")
                                                                          : QStringLiteral("none (no point has figures)"))
        << '\n'
        << "Resonances at the antenna (X = 0): "
        << (resonances.isEmpty() ? QStringLiteral("none in the sweep") : resonances.join(QLatin1String(", ")) + QStringLiteral(" MHz"))
        << '\n'
        << "2:1 bandwidth at the antenna: "
        << (s.hasBandwidth() ? QStringLiteral("%1 to %2 MHz (%3 kHz)")
                                       .arg(plain(s.bandwidthLow, 4), plain(s.bandwidthHigh, 4),
                                            plain((s.bandwidthHigh - s.bandwidthLow) * 1000, 0))
                             : std::isfinite(s.minSwrAntenna) && s.minSwrAntenna >= 2
                             ? QStringLiteral("none (the lowest SWR is 2 or more)")
                             : QStringLiteral("not inside the sweep"))
        << '\n';
    return {};
}

} // namespace cli
