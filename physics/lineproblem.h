// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Why a line has no figures: the one code every analysis gives, with the piece that has it
// where the line is in pieces. reports/ says it in words.
enum class LineProblem {
    None,
    NoCable,               // no cable chosen: nothing to compute
    NoFrequency,           // 0 MHz: a line has no impedance there
    NoVelocityFactor,      // the cable file gives none and none was typed
    VelocityFactorOutOfRange,
    ImpedanceNotPassive,   // R at or below 0 given
    ModelNonPositive,      // the loss model gives no loss at the frequency
    EmptyFile,             // the cable file holds no byte: no cable at all
    NotComputable,         // the cable's numbers overflow the arithmetic at this frequency
};
