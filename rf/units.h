// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "rf/constants.h"

// The longest line the program takes: 10 km, in metres and in feet (rounded up to the
// millimetre-like three decimals of the length fields).
constexpr double longestLineMetres = 10000.0;
constexpr double longestLineFeet = 32808.399;
