// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The antenna on the command line: SHAPE and its sizes, the wire and the ground, or a
// model's file (--antenna-model); the frequencies it is computed at.

#include "commandline/command.h"
#include "nec/necrun.h"
#include "physics/antennaload.h"
#include "physics/antennamodel.h"
#include "reports/report.h"

class QTextStream;
struct Station;

namespace cli {

void addAntennaOptions(QCommandLineParser &p);
// The model of SHAPE (dipole, invv, vertical, or deck with its FILE) and the options, or of
// --antenna-model FILE.json where `shape` is empty.
CommandResult antennaModel(const Command &command, const QString &shape, const QString &deckFile, AntennaModel *model);

// -f MHZ, --bands (every band the model can be segmented for), --from F1 --to F2 --step S.
void addAntennaFrequencyOptions(QCommandLineParser &p);
struct AntennaFrequencies
{
    QList<double> frequencies;
    QStringList names;   // the bands' (with --bands)
    QStringList skipped; // bands too fine for the model
};
CommandResult antennaFrequencies(const Command &command, const AntennaModel &model, AntennaFrequencies *f);
// Every band the model can be segmented for.
AntennaFrequencies antennaBands(const AntennaModel &model);

// The impedances of --antenna-model (or a station's model) at `frequencies`, for the
// commands that take a load.
CommandResult modelImpedances(const Command &command, const AntennaModel &model, const QList<double> &frequencies,
                              QList<AntennaPoint> *points);

// The load of `bands` and `exposure`: --antenna-model's model, or else the station's; the
// SWR options refused (the model gives the load).
CommandResult loadModel(const Command &command, const Station &file, AntennaModel *model);

// Rows for programs, as --json (an array) or --csv asks; false for plain output (nothing
// written).
bool writeRowsForPrograms(QTextStream &out, Format format, const QList<ReportRow> &rows);

// The model for people: "dipole 31.09 m at 20 m, 2.053 mm copper, average ground".
QString antennaModelText(const AntennaModel &model);

} // namespace cli
