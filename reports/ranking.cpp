// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/ranking.h"

#include <cmath>

// Compares two cables by settling missing and undefined figures first, so that the direction
// affects defined numbers alone.
int rankByFigure(bool aHasFigures, double a, bool bHasFigures, double b, bool ascending)
{
    if (aHasFigures != bHasFigures)
        return aHasFigures ? -1 : 1;
    if (std::isnan(a) != std::isnan(b))
        return std::isnan(a) ? 1 : -1;
    // Both are NaN here if one is, since the check above has settled the mixed case.
    if (std::isnan(a) || a == b)
        return 0;
    // For 2 against 5, a < b is true: ascending gives -1, descending 1.
    return (a < b) == ascending ? -1 : 1;
}
