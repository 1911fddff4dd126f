// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/parameters.h"

#include <QLocale>

// Writes a parameter's limits without exponent, in the fewest decimals that read back as the same
// double: 0.01, 32808.399.
QString rangeText(const Parameter &p)
{
    const auto number = [](double v) { return QString::number(v, 'f', QLocale::FloatingPointShortest); };
    return (p.lowExcluded ? QStringLiteral("%1 (excluded) to %2") : QStringLiteral("%1 to %2")).arg(number(p.low), number(p.high));
}
