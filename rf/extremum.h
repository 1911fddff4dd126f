// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>

// Where f is highest between `low` and `high`, f having one peak there (a sampling has put it
// between two neighbours): a golden section, `iterations` steps at most or until the interval
// is down to the rounding of its end.
template<class F>
double goldenMaximum(const F &f, double low, double high, int iterations = 60)
{
    const double ratio = 0.6180339887498949;
    double a = low, b = high;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = f(c), fd = f(d);
    for (int i = 0; i < iterations && b - a > 1e-12 * std::max(1.0, std::fabs(b)); ++i) {
        if (fc >= fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = f(d);
        }
    }
    return fc >= fd ? c : d;
}
