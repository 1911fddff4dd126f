// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How two cables rank by one figure in a table: negative when `a` comes first, positive when
// `b` does, 0 when they rank equal (the caller keeps the library's order). Cables without
// figures come after every cable with figures, and undefined figures after defined ones,
// whichever way the order runs.
int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending);
