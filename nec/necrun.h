// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "physics/antennamodel.h"
#include "sweepfile/sweepfile.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The engine run: Debian's nec2c on a deck in a temporary folder, with a time limit, and the
// source's impedance read back from its output. Nothing else is run, and no shell: the
// program's path and its three arguments.

// The engine's program; empty where it is not installed.
QString necProgram();

// A run's outcome: the impedance at each frequency asked for (in their order), the segments
// the engine used.
struct NecImpedances
{
    QList<SweepPoint> points;
    int segments = 0;
};

// Why a run gave nothing, in the language in force, with what to do.
constexpr int defaultNecSeconds = 60;
Result<NecImpedances> runNec(const QByteArray &deck, const QList<double> &frequencies, int seconds = defaultNecSeconds);

// The antenna `model` at `frequencies` (MHz): its deck (the shape's wires, segmented for the
// highest of them, or the user's deck) run through the engine. The results are kept for the
// model and the frequencies: asked again in this process, nothing is run.
Result<NecImpedances> antennaImpedances(const AntennaModel &model, const QList<double> &frequencies,
                                        int seconds = defaultNecSeconds);
// How many runs the engine has made in this process (the cache's test).
int necRuns();

// Why a model has no wires, in the language in force.
QString antennaProblemText(AntennaProblem problem);
