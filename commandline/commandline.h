// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;
struct ProgramLayout;

// The command line: the window's computation for scripts, on machines without a display.
// The commands are in commandTable() (commands.h), their usage and options in the help
// table (help.cpp): `velmora --help` prints them. A command that reads cables takes
// --cable-folder DIR; without it, the window's cable folder.

// True when the first argument asks for the command line rather than the window: a
// command, --help or --version, or anything that is not an option (which is an error
// the command line reports, never a window).
bool wantsCommandLine(const QString &firstArgument);

// Runs `arguments` (the command first, without the program's own name), writing results
// to `out` and messages to `err`. Returns the exit code: 0 done, 1 a file or folder that
// could not be read or used, 2 bad input. The output does not depend on the locale.
// A command that reads the window's cable folder first prepares it from `layout` (creates
// it, adds the shipped types); without a layout it takes the registry's cable folder as it
// is. Nothing else is written.
int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err,
                   const ProgramLayout *layout = nullptr);

struct StationReportDocument;
class QByteArray;
// What makes the station report's PDF from its content and the station file to attach: the
// toolkit's painter, which this QtCore room has not. The program sets it before a command
// runs; without one, `report` says so and writes nothing.
using ReportPdfMaker = QByteArray (*)(const StationReportDocument &doc, const QString &attachment,
                                      const QByteArray &station);
void setReportPdfMaker(ReportPdfMaker maker);
ReportPdfMaker reportPdfMaker();
