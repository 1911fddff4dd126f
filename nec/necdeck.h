// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"
#include "physics/antennamodel.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The cards NEC-2 reads (nec2c -i deck.nec): the program's own deck of a shape, and the user's
// deck checked and given the frequencies asked for.

// The deck of `wires` over `ground`, the wires' conductivity `conductivity` S/m, computed at
// each of `frequencies` (MHz, one FR card and XQ each):
//   CM, CE; GW per wire; GE (1 over a ground, 0 in free space); GN 1 (perfect) or GN 2 0 0 0
//   εr σ (Sommerfeld-Norton), none in free space; LD 5 0 0 0 σ; EX 0 tag segment 0 1 0;
//   FR 0 1 0 0 f 0 and XQ per frequency; EN.
QByteArray necDeck(const AntennaWires &wires, const AntennaGround &ground, double conductivity,
                   const QList<double> &frequencies, const QString &comment = QString());

// A user's deck: at most this large, with at most this many segments (counted from its GW,
// GA and GH cards, times its GR and GX copies, plus GM's), on lines of at most this many
// characters. A larger one is refused before the engine sees it.
constexpr int maxDeckBytes = 256 * 1024;
constexpr int maxDeckSegments = 2000;
constexpr int maxDeckLine = 1024;

struct UserDeck
{
    QByteArray structure; // its cards up to its last one before the frequencies, as written
    int segments = 0;     // the count it was held against (an upper bound)
    int sourceTag = 0;    // its one EX card's
    int sourceSegment = 0;
};

// The user's deck read: only the cards NEC-2 knows for a structure, its loads, ground, source
// and transmission lines; its FR, XQ, RP, PQ, PT, NE, NH and EN left out (the program asks
// for its own frequencies and reads only the source's impedance). Exactly one EX, a voltage
// source. Refused with "file:line: reason": an unknown card, a number that is none, no GE or
// no EX or more than one, too many segments, too large, binary.
Result<UserDeck> readUserDeck(const QByteArray &bytes, const QString &fileName);

// The user's structure computed at `frequencies`.
QByteArray userDeck(const UserDeck &deck, const QList<double> &frequencies);
