// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands, one file each, and their table: adding a command is adding its file, its
// line in the table (commandline.cpp) and its entries in the help (help.cpp).

#include "commandline/command.h"

class QTextStream;
struct ProgramLayout;

namespace cli {

using RunCommand = CommandResult (*)(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                             const ProgramLayout *layout);

struct CommandEntry
{
    const char *name;
    RunCommand run;
};

// Every command, in the order the help gives them.
const QList<CommandEntry> &commandTable();

CommandResult runList(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runLoss(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runBands(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runCompare(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runImpedance(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runSweep(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runExposure(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runTuner(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runAntenna(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runReport(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runMeasure(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runGeometry(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
CommandResult runFit(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);

} // namespace cli
