// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/cablefigures.h"
#include "physics/feedlinefigures.h"
#include "physics/lineinput.h"
#include "physics/powerbreakdown.h"

// The figures of the whole line from an SWR at one end: what the main window, the
// comparison, the feed-line editor, `loss`, `bands` and `compare` show.
struct FeedLineAnalysis
{
    // The whole line's loss, SWR and powers (ranged where the load's phase decides them); the
    // main run's cable data, with its rating and voltage in the SWR it has; over where any
    // piece is over. A line of one cable (and the connectors) gives the single line's figures.
    CableFigures figures;
    FeedLineFigures line;     // piece by piece, of `pieces`
    LinePieces pieces;        // the station's line: the connectors first, where they lose anything
    qsizetype overPiece = -1; // the first piece over its power or voltage rating
    // A ranged line: the main run's rating over the load's phase (`figures` give its least, and
    // its peak voltage estimate the bound at its highest SWR).
    FigureRange ratingRange;
    PowerBreakdown breakdown; // where the watts go; none where the figures are ranged

    // Why there are no figures, and the piece that has it (-1: the line as a whole).
    LineProblem problem() const { return figures.line.problem; }
    qsizetype problemPiece() const { return line.problemPiece; }
    // More than one piece besides the connectors.
    bool inPieces() const { return ::inPieces(pieces); }
};

// `in.pieces` are the station's line (the connectors first, where they lose anything), the SWR
// `in.swr` at `in.at`, `in.power` the transmitter's; the impedance is not read.
FeedLineAnalysis analyseFeedLine(const LineInput &in);
