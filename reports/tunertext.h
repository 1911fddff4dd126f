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
