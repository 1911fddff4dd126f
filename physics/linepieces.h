// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "rf/constants.h"

#include <QList>
#include <QString>

// The feed line in pieces, from the transmitter to the antenna: cables of the library with
// their lengths (a jumper, the main run up the mast, a pigtail), and parts with a loss (the
// connectors, a switch, an arrester). A single cable is a line of one piece.

// An end of the line: where an SWR or an impedance is known, where a sweep was taken, where
// a tuner goes.
enum class LineEnd { Transmitter, Antenna };

struct LinePiece
{
    enum class Kind { Cable, Part };
    Kind kind = Kind::Cable;
    Cable cable;                         // a cable piece's type
    double length = 0;                   // a cable piece's length, m
    // The length as typed in feet, where it was (NaN where typed in metres): what the reports
    // give back to the digit. No figure is computed from it.
    double lengthFeet = undefinedFigure;
    QString name;                        // a part's name
    double loss = 0;                     // a part's loss, dB
    bool main = false;                   // the main run: the main window's cable and length
    bool connectors = false;             // the window's connectors field, a part at the transmitter
    // An identity kept across a station file's load and save (0: none).
    quint32 id = 0;

    bool isCable() const { return kind == Kind::Cable; }
    static LinePiece cablePiece(const Cable &cable, double length, bool main = false);
    static LinePiece part(const QString &name, double loss);
};
using LinePieces = QList<LinePiece>;

// The main run: the cable piece marked main; where none is, the longest cable piece (the
// first of equal ones), the run up the mast; -1 for a line without cable.
qsizetype mainRunIndex(const LinePieces &pieces);
// The pieces with the main run marked by that rule.
LinePieces withMainRun(LinePieces pieces);
// The nominal impedance each piece stands in: a cable piece's own; a part's that of the cable
// next to it on the transmitter side, the main run's where there is none.
QList<double> pieceImpedances(const LinePieces &pieces);
// The cable pieces differ in nominal impedance (a 75 ohm section in a 50 ohm line, ladder
// line): an SWR alone then does not fix the figures.
bool mixedImpedance(const LinePieces &pieces);
// One piece's matched loss at `frequency` MHz, dB: a cable's model over its length, a part's.
double pieceMatchedLoss(const LinePiece &piece, double frequency);
// The line's matched loss at `frequency` MHz, dB: every piece's.
double lineMatchedLoss(const LinePieces &pieces, double frequency);
// The line's length, m: its cable pieces'.
double lineLength(const LinePieces &pieces);
// The same in feet as given, where every cable piece's length was given in feet; else NaN.
double lineLengthFeet(const LinePieces &pieces);
// The nominal impedance of the first cable from the transmitter: what an SWR read there
// refers to.
double firstCableImpedance(const LinePieces &pieces);
// The nominal impedance an SWR at `end` refers to: the piece's at that end.
double endImpedance(const LinePieces &pieces, LineEnd end);
// A cable piece's velocity factor for a computation: the main run's typed one where given,
// otherwise its cable's.
double pieceVelocityFactor(const LinePieces &pieces, qsizetype piece, double mainVelocityFactor);

// The line as the station has it: the connectors field (dB) a part at the transmitter end
// where it loses anything, then the pieces.
LinePieces stationLine(const LinePieces &pieces, double connectors);
// The connectors' loss, dB: the connectors piece's, 0 without one.
double connectorLoss(const LinePieces &pieces);
// The pieces without the connectors piece.
LinePieces withoutConnectors(const LinePieces &pieces);
// A line in pieces: more than one piece besides the connectors (a single cable has one).
bool inPieces(const LinePieces &pieces);
