// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <algorithm>

// Which of `n` values a chart `buckets` points wide needs: the lowest and the highest of each
// of `buckets` equal runs (fewer runs where there are fewer values), each index once, in
// ascending order. `value(i)` gives the i-th value. The line drawn through them keeps every
// peak and dip of the whole, however many values there are.
template<class Value>
QList<qsizetype> envelopeIndices(qsizetype n, qsizetype buckets, const Value &value)
{
    QList<qsizetype> indices;
    const qsizetype runs = std::min(buckets, n);
    indices.reserve(2 * runs);
    for (qsizetype b = 0; b < runs; ++b) {
        const qsizetype from = b * n / runs, to = (b + 1) * n / runs;
        qsizetype low = from, high = from;
        for (qsizetype i = from; i < to; ++i) {
            if (value(i) < value(low))
                low = i;
            if (value(i) > value(high))
                high = i;
        }
        indices << std::min(low, high);
        if (low != high)
            indices << std::max(low, high);
    }
    return indices;
}
