// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/exactchain.h"
#include "physics/lineimpedance.h"
#include "physics/lineinput.h"
#include "physics/linevoltage.h"
#include "physics/powerbreakdown.h"

// The line at one frequency from an impedance at one end: what the line window and
// `impedance` show.
struct LineAtAnalysis
{
    // The line behind the connectors (an analyser reads the line itself; the connectors only
    // lower the power into it) and the power into it, what a through-line wattmeter there reads.
    LinePieces pieces;
    double power = undefinedFigure;
    double velocityFactor = undefinedFigure; // the main run's, as used
    ChainResult chain;            // every piece, its junctions; chain.whole the line as one
    // A single cable read at the transmitter: how far the antenna moves with 1 % of VF.
    bool spreadShown = false;
    LoadSpread spread;
    LinePath path;                // the way along the line for the Smith chart
    LineVoltage voltage;
    // The check of the piece whose voltage comes nearest its rating; where no piece has a
    // voltage, the main run's rating, not compared.
    VoltageCheck voltageCheck;
    PowerBreakdown breakdown;     // the connectors, each piece, the antenna

    const LineImpedanceResult &whole() const { return chain.whole; }
    LineProblem problem() const { return chain.problem; }
    qsizetype problemPiece() const { return chain.problemPiece; }
    bool valid() const { return chain.valid(); }
    // The piece over its power or voltage rating, or -1.
    qsizetype overPiece() const { return chain.overPiece(); }
};

// `in.impedance` at `in.at`, `in.pieces` the station's line (the connectors first where they
// lose anything), `in.power` the transmitter's; the SWR is not read.
LineAtAnalysis analyseLineAt(const LineInput &in);
