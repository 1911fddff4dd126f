// SPDX-License-Identifier: GPL-3.0-or-later
// velmora bands: a cable's figures on each of the fourteen amateur bands.
#include "commandline/cases.h"
#include "commandline/commands.h"

namespace cli {

CommandResult runBands(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    return runCases(arguments, true, out, err, layout);
}

} // namespace cli
