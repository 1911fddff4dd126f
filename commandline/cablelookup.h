// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cable a command names, found in its folder or by path; a new cable file written.

#include "cabletypes/cable.h"
#include "commandline/command.h"

namespace cli {

// CABLE: a path to a .cbl file, a file name in the folder, or a cable's whole name.
CommandResult findCable(const Command &command, const QString &folder, const QString &which, Cable *cable);

// The command's CABLE (its argument `which`), found in its cable folder.
CommandResult theCable(const Command &command, Cable *cable, int which = 0);

// Writes `cable` to --save's file, named --name, as a new file: a file of that name is never
// replaced (exit 1), also when another process takes the name meanwhile. `what` names the
// kind of cable for the message ("a measured cable").
CommandResult saveNewCable(const Command &command, Cable cable, const QString &what);

} // namespace cli
