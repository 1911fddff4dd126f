// SPDX-License-Identifier: GPL-3.0-or-later
#include "csvfield.h"

QString csvField(const QString &text)
{
    // The first character that needs quoting decides: a"b becomes "a""b". Text without one, empty
    // text included, returns unchanged.
    for (const QChar c : text) {
        if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    }
    return text;
}
