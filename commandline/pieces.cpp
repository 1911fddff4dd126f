// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/pieces.h"

#include "commandline/options.h"
#include "commandline/cablelookup.h"
#include "cabletypes/cablefolder.h"
#include "reports/report.h"
#include "station/stationfile.h"

#include <QFileInfo>

namespace cli {

// Builds one LineInput from the command line, whether the line is a cable with -l, a row of
// --piece or a station file. stationLineInput leads: linePieces reads the pieces and the station
// file, station() then fills StationInputs with that file's figures as defaults, and the line()
// overloads join both. The order matters, because station() can fall back on the file only after
// it was read. The add functions must register the options before the command line is parsed.
LineInput StationInputs::line(const LinePieces &pieces) const
{
    LineInput in = piecesLine(pieces, frequency, power, connectors);
    in.swr = swr;
    in.at = at;
    return in;
}

// A single cable becomes a list of one piece, flagged as the main run, so both forms of the line
// go through the same piecesLine call. lengthFeet is set apart, since the length itself is in
// metres; it stays undefined unless --feet was given.
LineInput StationInputs::line(const Cable &cable) const
{
    LinePiece piece = LinePiece::cablePiece(cable, length, true);
    piece.lengthFeet = lengthFeet;
    return line(LinePieces { piece });
}

// Each figure is taken from its option, else from the station file, else from a fallback. `file`
// may be null; an empty Station then stands in and every value_or below yields its fallback.
CommandResult station(const Command &command, bool withFrequency, StationInputs *in, const Station *file)
{
    const QCommandLineParser &p = command.parser();
    const Station none;
    const Station &given = file ? *file : none;
    // Asked before anything else, so the 0 given as default further down is never used in place of
    // a missing frequency.
    if (withFrequency && !p.isSet(QStringLiteral("f")) && !given.frequency)
        return command.fail(QStringLiteral("missing -f MHZ"));
    // With pieces, in->length and in->lengthFeet keep their start values, as the lengths lie in
    // the pieces.
    if (piecesGiven(command)) {
        if (p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("-l: the pieces give the line's length"));
    } else {
        if (!p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("missing -l LENGTH"));
        if (auto f = length(command, &in->length, &in->lengthFeet); !f)
            return f;
    }
    if (p.isSet(QStringLiteral("swr-at-transmitter")) && !p.isSet(QStringLiteral("swr")))
        return command.fail(QStringLiteral("--swr-at-transmitter needs --swr"));
    // The ranges of the window's fields; the station file's figures where no option is given.
    if (withFrequency) {
        // As `impedance` and `tuner`: an RF line has no figures at 0 MHz.
        if (auto f = command.number(QStringLiteral("f"), parameters::frequency, given.frequency.value_or(0), &in->frequency); !f)
            return f;
        // The range alone does not settle this: a typed 0, or a 0 from the station file, is
        // stopped here. The negated comparison refuses NaN as well.
        if (!(in->frequency > 0))
            return command.fail(QStringLiteral("%1: a line has no figures at 0 MHz").arg(command.written(QStringLiteral("f"))));
    }
    if (auto f = command.number(QStringLiteral("p"), parameters::power, given.power.value_or(parameters::power.fallback), &in->power); !f)
        return f;
    if (auto f = command.number(QStringLiteral("swr"), parameters::swr, given.swr.value_or(parameters::swr.fallback), &in->swr); !f)
        return f;
    if (auto f = command.number(QStringLiteral("extra-loss"), parameters::connectors, given.extraLoss.value_or(0), &in->connectors); !f)
        return f;
    // The place belongs to the SWR it was read with, so a typed --swr never takes over the file's
    // place. With a file that says Transmitter, --swr 2 alone means the antenna; the file's place
    // counts only when --swr is absent.
    in->at = p.isSet(QStringLiteral("swr-at-transmitter")) ? LineEnd::Transmitter
            : p.isSet(QStringLiteral("swr"))                    ? LineEnd::Antenna
                                                                : given.swrAt.value_or(LineEnd::Antenna);
    return {};
}

// Goes by the names found on the command line, so it can also be asked by a command that never
// registered these options; isSet would warn there.
bool piecesGiven(const Command &command)
{
    const QStringList found = command.parser().optionNames();
    return found.contains(QStringLiteral("piece")) || found.contains(QStringLiteral("station"));
}

void addPieceOptions(QCommandLineParser &p)
{
    p.addOption({ QStringLiteral("piece"), QStringLiteral("A piece of the line."), QStringLiteral("PIECE") });
    p.addOption({ QStringLiteral("station"), QStringLiteral("A station file."), QStringLiteral("FILE") });
}

CommandResult linePieces(const Command &command, LinePieces *pieces, Station *file)
{
    const QCommandLineParser &p = command.parser();
    // Leaves `pieces` and `file` untouched, which the caller takes as a line of CABLE and -l.
    if (!piecesGiven(command))
        return {};
    const QStringList given = p.values(QStringLiteral("piece"));
    if (p.isSet(QStringLiteral("station"))) {
        if (!given.isEmpty())
            return command.fail(QStringLiteral("--station and --piece exclude each other"));
        const QString path = p.value(QStringLiteral("station"));
        if (!QFileInfo::exists(path))
            return command.fail(QStringLiteral("--station: no file '%1'").arg(echo(path)));
        if (auto f = readable(command, path); !f)
            return f;
        QString folder;
        if (auto f = command.folder(&folder); !f)
            return f;
        // The cable folder is read along with the station file, so the folder has to be known
        // before the file can be read.
        const StationReadResult read = readStationFile(path, readCableFolder(folder));
        if (!read)
            return command.fail(read.error());
        *file = read->station;
        // A station kept in feet (or --feet) shows its lengths in feet, as the window does.
        const bool inFeet = read->station.feet.value_or(false) || p.isSet(QStringLiteral("feet"));
        for (const StationPiece &piece : read->station.pieces) {
            *pieces << piece.piece;
            // A piece that already has its length in feet keeps it, which spares it a rounding
            // through metres. Only cables without one are converted: 30.48 m becomes 100 ft.
            if (inFeet && pieces->last().isCable() && std::isnan(pieces->last().lengthFeet))
                pieces->last().lengthFeet = pieces->last().length / metresPerFoot;
        }
        return {};
    }
    const bool feet = p.isSet(QStringLiteral("feet"));
    QString folder;
    for (const QString &text : given) {
        const auto wrong = [&](const QString &why) {
            return command.fail(QStringLiteral("--piece '%1': %2").arg(echo(text), why));
        };
        const auto number = [](const QString &t, double *v) {
            bool ok = false;
            *v = t.toDouble(&ok); // the C locale's number, whatever the user's
            return ok && std::isfinite(*v);
        };
        // Tested before the cable form, so "part:3" is always a part and never a cable called
        // part. In "part:0.5:Balun 1:1" the loss is 0.5 and the name "Balun 1:1"; without a name
        // the piece is called "part".
        if (text.startsWith(QLatin1String("part:"))) {
            // part:LOSS or part:LOSS:NAME (the name may hold colons).
            const QString loss = text.section(QLatin1Char(':'), 1, 1);
            const QString name = text.section(QLatin1Char(':'), 2);
            double db = 0;
            if (!number(loss, &db) || !parameters::partLoss.accepts(db))
                return wrong(QStringLiteral("a part is part:LOSS[:NAME], LOSS in dB from %1").arg(rangeText(parameters::partLoss)));
            *pieces << LinePiece::part(name.isEmpty() ? QStringLiteral("part") : name, db);
            continue;
        }
        // CABLE:LENGTH, the length after the last colon (a path may hold one).
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        double length = 0;
        // A colon at 0 would leave no cable name, and -1 means there is none. "C:/cables/a.cbl:25"
        // splits into the path and 25; without ":25" the text after the drive's colon is no number
        // and the piece is refused.
        if (colon <= 0 || !number(text.mid(colon + 1), &length))
            return wrong(QStringLiteral("a piece is CABLE:LENGTH or part:LOSS[:NAME]"));
        // The limit is taken in the unit typed, so length is compared before any conversion to
        // metres.
        const double longest = (feet ? parameters::lengthFeet : parameters::length).high;
        if (!(length > 0))
            return wrong(QStringLiteral("a length at or below 0"));
        if (length > longest)
            return wrong(QStringLiteral("%1 lies outside 0 to %2").arg(echo(text.mid(colon + 1)), shortestNumber(longest)));
        // Looked up at the first cable piece and kept for the later ones.
        if (folder.isEmpty()) {
            if (auto f = command.folder(&folder); !f)
                return f;
        }
        Cable cable;
        // The message is cut after its first ": " so that the piece's own prefix takes the place
        // of the old one; the exit code is passed on unchanged.
        if (auto f = findCable(command, folder, text.left(colon), &cable); !f)
            return command.fail(QStringLiteral("--piece '%1': %2").arg(echo(text), f.error().message.section(QStringLiteral(": "), 1)), f.error().code);
        LinePiece piece = LinePiece::cablePiece(cable, feet ? length * metresPerFoot : length);
        if (feet)
            piece.lengthFeet = length;
        *pieces << piece;
    }
    // A line of parts alone has no main run to choose, so it is refused before withMainRun.
    if (mainRunIndex(*pieces) < 0)
        return command.fail(QStringLiteral("--piece: a line needs at least one cable"));
    *pieces = withMainRun(*pieces);
    return {};
}

CommandResult stationLineInput(const Command &command, bool withFrequency, LineInput *in, Cable *mainRun, Station *file)
{
    const bool pieces = piecesGiven(command);
    LinePieces line;
    Station read;
    // `read` stays empty without --station, and station() then finds no figures in it.
    if (auto f = linePieces(command, &line, &read); !f)
        return f;
    StationInputs given;
    if (auto f = station(command, withFrequency, &given, &read); !f)
        return f;
    if (file)
        *file = read;
    // The positional cable is looked up only when no pieces were given.
    if (pieces)
        *mainRun = line.at(mainRunIndex(line)).cable;
    else if (auto f = theCable(command, mainRun); !f)
        return f;
    // One cable is a line of one piece.
    *in = pieces ? given.line(line) : given.line(*mainRun);
    return {};
}

// station() reads -f when its own withFrequency is true, so a command that passes true there must
// pass true here too.
void addStationOptions(QCommandLineParser &p, bool withFrequency)
{
    if (withFrequency)
        p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("swr"), QStringLiteral("SWR."), QStringLiteral("S") });
    p.addOption({ QStringLiteral("swr-at-transmitter"), QStringLiteral("The SWR was read at the transmitter.") });
    p.addOption({ QStringLiteral("extra-loss"), QStringLiteral("dB."), QStringLiteral("DB") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
}

} // namespace cli
