// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What `loss` and `bands` share: the cases of one cable and their table.

#include "commandline/command.h"
#include "physics/feedlineanalysis.h"

namespace cli {

// One computed case of `loss` or `bands`.
struct Case
{
    QString band;
    LineInput input;
    FeedLineAnalysis line;
    const CableFigures &figures() const { return line.figures; }
};

// `pieces`: the line was given as pieces; each case's `line` holds its figures.
void writeCases(QTextStream &out, Format format, const Cable &cable, const QList<Case> &cases, bool bands,
                bool pieces = false);

// The run of `loss` (one frequency) or `bands` (every band).
CommandResult runCases(const QStringList &arguments, bool bands, QTextStream &out, QTextStream &err,
                                const ProgramLayout *layout);

} // namespace cli
