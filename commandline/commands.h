// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands, one file each, and their table: adding a command is adding its file, its
// line in the table (commandline.cpp) and its entries in the help (help.cpp).

#include "commandline/command.h"

class QTextStream;
struct ProgramLayout;

namespace cli {

using RunCommand = std::optional<Failure> (*)(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                             const ProgramLayout *layout);

struct CommandEntry
{
    const char *name;
    RunCommand run;
};

// Every command, in the order the help gives them.
const QList<CommandEntry> &commandTable();

std::optional<Failure> runList(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runLoss(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runBands(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runCompare(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runImpedance(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runSweep(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runMeasure(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runTuner(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runGeometry(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);
std::optional<Failure> runFit(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout);

} // namespace cli
