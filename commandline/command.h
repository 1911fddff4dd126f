// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every command shares: the parse of its options with the checks of the window's
// ranges, the cable it names, the station's inputs, plain tables with their footnotes, and
// the one line a failure says. Each command is a file of its own (list.cpp, loss.cpp, ...)
// over this, with its options, its run function and its plain, CSV and JSON output.

#include "base/result.h"
#include "cabletypes/cable.h"
#include "physics/feedline.h"
#include "physics/lineinput.h"
#include "physics/linevoltage.h"
#include "station/parameters.h"
#include "sweepfile/sweepfile.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;
struct Station;
struct ProgramLayout;

namespace cli {

// What a message echoes of the user's input: at most 40 characters, so a pasted file or a
// runaway argument cannot flood the terminal.
QString echo(const QString &text);

// A figure in plain text: the windows' decimals, "***" where undefined (the table's blanks
// stand around it).
QString plain(double value, int decimals);

// A return loss in plain text: a perfect match reflects nothing, its return loss is infinite.
QString returnLossText(double db);

// Why a plain output shows "***": each reason once, printed after the table.
class Footnotes
{
public:
    void add(const QString &reason);
    // The reasons that a line without figures, or with some undefined, has.
    void addLine(const FeedlineResult &r, double frequency, double power, bool dbmShown = true);
    void write(QTextStream &out) const;

private:
    QStringList m_reasons;
};

// A failure: the exit code and the one line that says why.
struct Failure
{
    int code = 0;
    QString message;
};
// A command's run, or one step of it: done, or the failure that ends it.
using CommandResult = Result<void, Failure>;

// For people: a length in the unit the user gave it in.
QString lengthText(double metres, double feet);

// Columns of plain text for people: numbers right-aligned, text left-aligned.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows, const QList<bool> &rightAligned);

enum class Format { Plain, Csv, Json };

// The options every command shares, and the parse of one command's arguments.
class Command
{
public:
    // What a command takes beyond --json: --csv where it writes tables, --cable-folder where it
    // reads cables (and only there: an option that would change nothing is refused).
    enum Takes { JsonOnly = 0, Tables = 1, Cables = 2 };

    // `positional`: the arguments the command takes, in order ("CABLE", "FILE CABLE").
    Command(const QString &name, const QString &positional, int takes, const ProgramLayout *layout,
            QTextStream *err = nullptr);

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    CommandResult parse(const QStringList &arguments);

    // The command's argument `i` (0 the first).
    QString argument(int i = 0) const { return m_parser.positionalArguments().value(i); }

    Format format() const;

    // A number option: absent gives `fallback`; present, it must parse and lie in the
    // window's range for that field (above `low`, where that is excluded).
    enum class Bound { Included, Excluded };
    CommandResult number(const QString &option, double low, double high, double fallback, double *value,
                         Bound lowBound = Bound::Included) const;
    // The same in the range of an input of the program (above its low end where that is a
    // field's special value).
    CommandResult number(const QString &option, const Parameter &parameter, double fallback, double *value) const;
    // The option as the user wrote it, "--r" or "-r", for messages.
    QString written(const QString &option) const;

    // The cable folder: --cable-folder, or the window's, made ready as the window makes it.
    CommandResult folder(QString *folder) const;

    Failure fail(const QString &why, int code = 2) const;

    // The options the last command parsed had declared, "-f" and "--frequency" alike: what its
    // help must name, and a test checks that it does.
    static QStringList lastDeclaredOptions();

private:
    QString m_name;
    QStringList m_positional;
    const ProgramLayout *m_layout;
    QTextStream *m_err;
    QCommandLineParser m_parser;
    QStringList m_arguments;
};

CommandResult readable(const Command &command, const QString &path);

// CABLE: a path to a .cbl file, a file name in the folder, or a cable's whole name.
CommandResult findCable(const Command &command, const QString &folder, const QString &which, Cable *cable);

// The command's CABLE (its argument `which`), found in its cable folder.
CommandResult theCable(const Command &command, Cable *cable, int which = 0);

// --load Z or --input Z: an impedance in the window's ranges.
CommandResult impedanceOption(const Command &command, const QString &option, ComplexImpedance *z);

// -l in metres, or in feet with --feet (the window's range either way: up to 10 km).
CommandResult length(const Command &command, double *metres, double *feet);

// The station's inputs of loss, bands and compare: -f (where asked for), -l (not with
// pieces), -p, --swr and where it was read, --extra-loss (the connectors); a station file's
// figures where no option gives them.
struct StationInputs
{
    double frequency = 0;
    double power = 100;
    double swr = 1;
    LineEnd at = LineEnd::Antenna;
    double connectors = 0;
    double length = 0;                   // CABLE and -l: m
    double lengthFeet = undefinedFigure; // as given with --feet

    // The line of these inputs: `pieces` from the transmitter behind the connectors; or one
    // cable, -l long, as its main run.
    LineInput line(const LinePieces &pieces) const;
    LineInput line(const Cable &cable) const;
};
CommandResult station(const Command &command, bool withFrequency, StationInputs *in,
                               const Station *file = nullptr);
void addStationOptions(QCommandLineParser &p, bool withFrequency);

// The line as pieces in place of CABLE and -l: --piece CABLE:LENGTH (m, or ft with --feet) and
// --piece part:LOSS[:NAME], repeated, in order from the transmitter; or --station FILE.
void addPieceOptions(QCommandLineParser &p);
bool piecesGiven(const Command &command);
// The pieces; with --station, the file's inputs too; nothing where the line is CABLE and -l.
// The main run of --piece is the longest cable piece (the first of equal ones).
CommandResult linePieces(const Command &command, LinePieces *pieces, Station *file);

// --save FILE.cbl with --name NAME: both or neither, and a cable file's name. `saving` tells
// whether a file is to be written.
CommandResult saveOptions(const Command &command, bool *saving);
// Writes `cable` to --save's file, named --name, as a new file: a file of that name is never
// replaced (exit 1), also when another process takes the name meanwhile. `what` names the
// kind of cable for the message ("a measured cable").
CommandResult saveNewCable(const Command &command, Cable cable, const QString &what);

// A rating for people: whole watts, empty where the datasheet gives none.
QString wattsText(double watts);

// A voltage's share of the rating for people: whole per cent, a star over it; empty where
// nothing is compared.
QString voltagePercentText(const VoltageCheck &check);

// An analyser's sweep named by an option, read; exit 1 where it cannot be read, 2 where it
// is refused.
CommandResult sweepOption(const Command &command, const QString &option, Sweep *sweep);

} // namespace cli
