// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/tunerstation.h"

#include <QJsonObject>
#include <QString>

// Where the tuner should go, in words, in the language in force: "With the tuner at the
// antenna the station loses 5.13 dB less (0.93 against 6.06 dB): 56.0 W more at the
// antenna.", with the warning where that place leaves the transmitter unmatched. Empty where a
// place has no match.
QString tunerVerdictText(const TunerVerdict &verdict);

// "But the transmitter sees SWR 11.8 there: that needs a second match in the shack."
QString transmitterUnmatchedText(double swr);

// The same for programs: `better` ("shack", "antenna", "same"), `saves_db`, `more_w`,
// `swr_transmitter` there and `transmitter_unmatched`; an empty object where a place has no
// match.
QJsonObject tunerVerdictReport(const TunerVerdict &verdict);

// The network's key for programs, and why there is no match in the language in force.
QString tunerKindKey(TunerKind kind);   // "l-lowpass-load", ..., "t"
QString tunerProblemText(const TunerResult &result);

// A network's name for people: "L Tiefpass, C an der Last", "T (C-L-C)".
QString tunerNetworkName(TunerKind kind);
// The parts of a network for people, from the transmitter: "C1 123.4 pF", "L 2.310 µH".
QStringList tunerPartLabels(const TunerResult &tuner);
// Why a place of the tuner has no figures: the line's problem (naming the piece of `pieces`,
// the line behind the connectors), a reading no passive antenna gives, or the tuner's own.
QString tunerStationProblemText(const TunerStation &station, const LinePieces &pieces, double frequency);
