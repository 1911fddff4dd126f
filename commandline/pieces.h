// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The station's line on the command line: CABLE and -l, --piece after --piece, or a
// station file, with the transmitter's power, the SWR and the connectors.

#include "commandline/command.h"
#include "physics/lineinput.h"

struct Station;

namespace cli {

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
// The station's line of loss, bands and exposure: CABLE and -l, or the pieces (--piece,
// --station), with the station's inputs; `mainRun` the main run's cable.
// `file`, where given, gets the station file read (empty without --station).
CommandResult stationLineInput(const Command &command, bool withFrequency, LineInput *in, Cable *mainRun,
                               Station *file = nullptr);

// The line as pieces in place of CABLE and -l: --piece CABLE:LENGTH (m, or ft with --feet) and
// --piece part:LOSS[:NAME], repeated, in order from the transmitter; or --station FILE.
void addPieceOptions(QCommandLineParser &p);
bool piecesGiven(const Command &command);
// The pieces; with --station, the file's inputs too; nothing where the line is CABLE and -l.
// The main run of --piece is the longest cable piece (the first of equal ones).
CommandResult linePieces(const Command &command, LinePieces *pieces, Station *file);

} // namespace cli
