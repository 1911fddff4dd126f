// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"
#include "physics/lineimpedance.h"

#include <QList>
#include <QString>

// What stands where a figure is undefined, in the windows and the command line alike.
QString undefinedText();

// `value` with `decimals` decimals and a point, whatever the locale; undefinedText() when it
// is not a finite number.
QString fixed(double value, int decimals);

// A figure that depends on the load's phase, for people: its range, "1.44–5.64" with
// `separator` between the ends, an infinite end "unbegrenzt" in the language in force;
// undefinedText() where there is none.
QString rangeText(const FigureRange &range, int decimals, const QString &separator = QStringLiteral("–"));

// Shares that add up as shown: each of `parts` (finite, not below 0) rounded to `decimals`
// so that the rounded ones add up to `total` rounded; the largest remainders are rounded up
// (the smallest down, where the parts exceed the total). Where the parts are no such shares,
// each rounded on its own.
QList<double> roundedToTotal(const QList<double> &parts, double total, int decimals);

// Why a figure below a cable type's own limit is too low, in the language in force: "Unter
// 2.33 MHz gilt das Modell nicht: die Kupferschicht ist dünner als drei Eindringtiefen, die
// Dämpfung liegt höher."
QString modelLimitNote(double mhz);

// A cable for people: "RG-58/U (rg-58-u.cbl)"; a cable without a file (a station's own copy)
// by its name alone.
QString cableLabel(const Cable &cable);

// "R + jX" or "R - jX" with `decimals` decimals, for people; "∞" for an ideal open;
// undefinedText() when undefined.
QString impedanceText(const ComplexImpedance &z, int decimals = 2);

// Reads "R", "R+jX", "R-jX", "R+Xj" or "R-Xj" (blanks allowed, a point as decimal
// separator, the minus sign U+2212 as well as '-'). False for anything else; R is not
// checked here.
bool parseImpedance(const QString &text, ComplexImpedance *z);
