// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineinput.h"
#include "physics/lineimpedance.h"
#include "physics/linevoltage.h"

#include <QList>

// A junction between pieces (and the two ends), looking towards the antenna.
struct ChainJunction
{
    ComplexImpedance impedance { undefinedFigure, undefinedFigure };
    double r0 = undefinedFigure;        // the nominal impedance its SWR refers to
    double swr = undefinedFigure;
    double voltage = undefinedFigure;   // V rms
    double current = undefinedFigure;   // A rms
    double fromAntenna = 0;             // m
};

struct ChainPiece
{
    LineImpedanceResult line;           // its ends, its loss with the load it has
    LineVoltage voltage;                // a cable piece's voltage and current along it
    double powerIn = undefinedFigure;
    double lost = undefinedFigure;
    double fromAntenna = 0;             // m, its antenna end
    double rating = undefinedFigure;    // the datasheet's average power at the frequency
    // The SWR that derates it: the higher one in the piece, at its antenna end.
    double deratingSwr = undefinedFigure;
    double deratedRating = undefinedFigure;
    bool overRating = false;
    VoltageCheck voltageCheck;
};

struct ChainResult
{
    LineProblem problem = LineProblem::None;
    qsizetype problemPiece = -1;
    // The whole line as one: its ends, Zo and gamma of the main run, the matched and the total
    // loss of all pieces, the power at the antenna, the main run's electrical length. For a
    // line of one cable exactly the line's own result.
    LineImpedanceResult whole;
    QList<ChainPiece> pieces;
    QList<ChainJunction> junctions;     // pieces + 1, from the transmitter to the antenna
    QList<LineVoltagePoint> profile;    // |V| and |I| along the whole line, from the antenna

    bool valid() const { return problem == LineProblem::None; }
    // The piece whose rating the power or the voltage exceeds, or -1.
    qsizetype overPiece() const;
};

// The line exactly, from the impedance known at one end (`in.impedance` at `in.at`): every
// cable piece with its own complex Zo, loss model and velocity factor, cascaded (the typed
// velocity factor is the main run's); a part, the connectors too, as a matched attenuator in
// its nominal impedance. The power `in.power` goes into the first piece. With `powers`
// false the impedances only, for a sweep's points.
enum class ChainPowers { With, Without };
ChainResult lineChain(const LineInput &in, ChainPowers powers = ChainPowers::With);

// The way along the whole chain from the antenna to the transmitter, for the Smith chart: each
// cable piece's path, a part's step; capped per piece as a single line's path is.
LinePath chainPath(const ChainResult &chain, const LinePieces &pieces);

// The whole line's voltage and current as one: at its ends (the junctions), the highest and the
// lowest over every cable piece, where from the antenna, and the profile. Not valid without
// powers.
LineVoltage chainVoltage(const ChainResult &chain);
// The check of the piece whose voltage comes nearest its rating (over where any piece is); the
// first rated piece's where none is compared; none where no piece is rated.
VoltageCheck chainVoltageCheck(const ChainResult &chain);
