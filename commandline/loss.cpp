// SPDX-License-Identifier: GPL-3.0-or-later
// velmora loss: a cable's figures at one frequency.
#include "commandline/cases.h"
#include "commandline/commands.h"

namespace cli {

CommandResult runLoss(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    return runCases(arguments, false, out, err, layout);
}

} // namespace cli
