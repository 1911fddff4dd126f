// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/linepieces.h"

#include <algorithm>
#include <cmath>

// Makes the pieces of a line, cables and lossy parts in order from the transmitter, and answers
// questions about the whole. One cable is the main run, and several functions look it up anew on
// each call, so its index holds only until the list changes. Connectors are a marked part at the
// front, which is put on, read and taken off here.
LinePiece LinePiece::cablePiece(const Cable &cable, double length, bool main)
{
    LinePiece p;
    p.kind = Kind::Cable;
    p.cable = cable;
    p.length = length;
    p.main = main;
    return p;
}

LinePiece LinePiece::part(const QString &name, double loss)
{
    LinePiece p;
    p.kind = Kind::Part;
    p.name = name;
    p.loss = loss;
    return p;
}

// The first cable marked main wins at once; otherwise the longest, and the first of equals:
// unmarked cables of 10, 25 and 25 m give index 1. -1 without a cable.
qsizetype mainRunIndex(const LinePieces &pieces)
{
    qsizetype longest = -1;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const LinePiece &piece = pieces.at(i);
        if (!piece.isCable())
            continue;
        if (piece.main)
            return i;
        if (longest < 0 || piece.length > pieces.at(longest).length)
            longest = i;
    }
    return longest;
}

LinePieces withMainRun(LinePieces pieces)
{
    // Found before the loop changes the marks it depends on. Any further marks are cleared.
    const qsizetype main = mainRunIndex(pieces);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        pieces[i].main = i == main;
    return pieces;
}

// A part takes the impedance of the cable before it, or the main run's where none comes before:
// part, 50 ohm, part, 75 ohm main gives 75, 50, 50, 75.
QList<double> pieceImpedances(const LinePieces &pieces)
{
    const qsizetype main = mainRunIndex(pieces);
    const double mainR0 = main >= 0 ? pieces.at(main).cable.nominalImpedance() : 50.0;
    QList<double> r0;
    double before = undefinedFigure; // the cable's on the transmitter side
    for (const LinePiece &piece : pieces) {
        if (piece.isCable())
            before = piece.cable.nominalImpedance();
        r0 << (std::isfinite(before) ? before : mainR0);
    }
    return r0;
}

bool mixedImpedance(const LinePieces &pieces)
{
    double first = undefinedFigure;
    for (const LinePiece &piece : pieces) {
        if (!piece.isCable())
            continue;
        if (std::isnan(first))
            first = piece.cable.nominalImpedance();
        else if (piece.cable.nominalImpedance() != first)
            return true;
    }
    return false;
}

double pieceMatchedLoss(const LinePiece &piece, double frequency)
{
    return piece.isCable() ? piece.cable.attenuation(frequency, piece.length) : piece.loss;
}

double lineMatchedLoss(const LinePieces &pieces, double frequency)
{
    double matched = 0;
    for (const LinePiece &piece : pieces)
        matched += pieceMatchedLoss(piece, frequency);
    return matched;
}

double lineLength(const LinePieces &pieces)
{
    double length = 0;
    for (const LinePiece &piece : pieces)
        length += piece.isCable() ? piece.length : 0;
    return length;
}

double lineLengthFeet(const LinePieces &pieces)
{
    double feet = 0;
    for (const LinePiece &piece : pieces)
        feet += piece.isCable() ? piece.lengthFeet : 0;
    return feet;
}

double firstCableImpedance(const LinePieces &pieces)
{
    for (const LinePiece &piece : pieces) {
        if (piece.isCable())
            return piece.cable.nominalImpedance();
    }
    return 50.0;
}

double endImpedance(const LinePieces &pieces, LineEnd end)
{
    if (pieces.isEmpty())
        return 50.0;
    // At the transmitter a leading part is passed over for the first cable; pieceImpedances()
    // would give it the main run's value.
    return end == LineEnd::Transmitter ? firstCableImpedance(pieces) : pieceImpedances(pieces).last();
}

double pieceVelocityFactor(const LinePieces &pieces, qsizetype piece, double mainVelocityFactor)
{
    return piece == mainRunIndex(pieces) && std::isfinite(mainVelocityFactor) ? mainVelocityFactor
                                                                             : pieces.at(piece).cable.velocityFactor;
}

LinePieces stationLine(const LinePieces &pieces, double connectors)
{
    // Written so that NaN, too, adds no part.
    if (!(connectors > 0))
        return pieces;
    LinePiece part = LinePiece::part(QString(), connectors);
    part.connectors = true;
    return LinePieces { part } + pieces;
}

double connectorLoss(const LinePieces &pieces)
{
    // Looks only at the first piece, where stationLine() puts the connectors.
    return !pieces.isEmpty() && pieces.first().connectors ? pieces.first().loss : 0.0;
}

LinePieces withoutConnectors(const LinePieces &pieces)
{
    LinePieces line = pieces;
    line.erase(std::remove_if(line.begin(), line.end(), [](const LinePiece &p) { return p.connectors; }), line.end());
    return line;
}

bool inPieces(const LinePieces &pieces)
{
    // Parts count as well as cables: one cable and a switch are already two pieces.
    return std::count_if(pieces.cbegin(), pieces.cend(), [](const LinePiece &p) { return !p.connectors; }) > 1;
}
