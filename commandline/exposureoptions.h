// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exposure evaluation's options of `exposure` and `report`: the gain, the mode or a duty
// factor, the minutes on and off, the standard, the reflection, the pattern, the distance.

#include "commandline/command.h"
#include "physics/exposureanalysis.h"

namespace cli {

void addExposureOptions(QCommandLineParser &p);
// Any of them given.
bool exposureOptionsGiven(const Command &command);
// The settings they give (the gain is asked for; the standard is the user's country's where
// none is named).
CommandResult exposureSettings(const Command &command, ExposureSettings *s);

} // namespace cli
