// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineimpedance.h"

#include <QString>

// What stands where a figure is undefined, in the windows and the command line alike.
QString undefinedText();

// `value` with `decimals` decimals and a point, whatever the locale; undefinedText() when it
// is not a finite number.
QString fixed(double value, int decimals);

// "R + jX" or "R - jX" with `decimals` decimals, for people; "∞" for an ideal open;
// undefinedText() when undefined.
QString impedanceText(const ComplexImpedance &z, int decimals = 2);
