// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tuner's options of `tuner` and `antenna --line-lengths`: the network, the parts' Q, the
// capacitors' limits, a T's C2 as set.

#include "commandline/command.h"
#include "physics/tuner.h"

namespace cli {

void addTunerOptions(QCommandLineParser &p);
// The settings they give; `cMax` and `cMaxL` in pF as given (the settings hold farads).
CommandResult tunerSettings(const Command &command, TunerSettings *s, double *cMax, double *cMaxL);

} // namespace cli
