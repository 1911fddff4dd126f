// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <algorithm>
#include <cstdio>

// One line of a benchmark's figures: the median and the worst of the rounds, in ms, the
// caption padded to `width`.
inline void report(const char *what, QList<double> ms, int width = 45)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-*s median %8.3f ms   max %8.3f ms   (%lld runs)\n", width, what, ms.at(ms.size() / 2), ms.last(),
                static_cast<long long>(ms.size()));
}
