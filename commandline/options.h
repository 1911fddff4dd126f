// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Options that carry a typed value: an impedance, a length in metres or feet, a file to
// save to, an analyser's sweep.

#include "commandline/command.h"
#include "rf/impedance.h"
#include "sweepfile/sweepfile.h"

namespace cli {

// --load Z or --input Z: an impedance in the window's ranges.
CommandResult impedanceOption(const Command &command, const QString &option, ComplexImpedance *z);

// -l in metres, or in feet with --feet (the window's range either way: up to 10 km).
CommandResult length(const Command &command, double *metres, double *feet);

// --save FILE.cbl with --name NAME: both or neither, and a cable file's name. `saving` tells
// whether a file is to be written.
CommandResult saveOptions(const Command &command, bool *saving);

// An analyser's sweep named by an option, read; exit 1 where it cannot be read, 2 where it
// is refused.
CommandResult sweepOption(const Command &command, const QString &option, Sweep *sweep);

} // namespace cli
