// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// `bands` with the antenna as a model: per band the antenna's impedance, the SWR on the line
// at both ends, the line's loss, the tuner in the shack and at the antenna.

#include "commandline/command.h"
#include "physics/antennaload.h"

class QTextStream;

namespace cli {

void writeAntennaBands(QTextStream &out, Format format, const QList<AntennaBand> &bands, const QStringList &names,
                       const QString &antenna);

} // namespace cli
