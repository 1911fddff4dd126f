// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/linepieces.h"
#include "rf/impedance.h"

// The one input of every view of the line: what the window's fields, the command line's
// options and a station file give.
struct LineInput
{
    // From the transmitter; the connectors, where they lose anything, the first piece (a part
    // marked `connectors`, see stationLine()).
    LinePieces pieces;
    double frequency = 0;  // MHz
    // W into the first piece: for a station's line the transmitter's power.
    double power = 0;
    // What is known, and at which end: the SWR there (the whole line's figures), or the
    // impedance R + jX there (the line at one frequency, the tuner); a sweep's points are
    // taken at this end.
    LineEnd at = LineEnd::Antenna;
    double swr = 1;
    ComplexImpedance impedance { undefinedFigure, undefinedFigure };
    // The main run's velocity factor where one is typed; NaN: its cable's.
    double mainVelocityFactor = undefinedFigure;
};

// The station's line of `pieces` from the transmitter, with the connectors (`connectors` dB)
// before them, at `frequency` MHz with `power` W from the transmitter.
LineInput piecesLine(const LinePieces &pieces, double frequency, double power, double connectors = 0);
// The station's line of one cable `length` m long (the main run), with the connectors
// (`connectors` dB) before it, at `frequency` MHz with `power` W from the transmitter.
LineInput cableLine(const Cable &cable, double length, double frequency, double power, double connectors = 0);

// The same line with `cable` as its main run (the comparison: every cable in its place).
LineInput withMainCable(LineInput in, const Cable &cable);

// The line from behind its connectors: the pieces after them, and the power that passes
// them, P/10^(dB/10), what a through-line wattmeter there reads.
LineInput behindConnectors(const LineInput &in);
// The main run's velocity factor for this input: the typed one, or its cable's.
double mainVelocityFactor(const LineInput &in);
