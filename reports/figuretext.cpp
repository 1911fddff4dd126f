// SPDX-License-Identifier: GPL-3.0-or-later
#include "figuretext.h"

#include <cmath>

QString undefinedText()
{
    return QStringLiteral(" *** ");
}

QString fixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : undefinedText();
}

QString impedanceText(const ComplexImpedance &z, int decimals)
{
    if (std::isinf(z.real()) && z.real() > 0)
        return QStringLiteral("∞"); // an ideal open
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return undefinedText();
    const QString x = QString::number(std::fabs(z.imag()), 'f', decimals);
    return QStringLiteral("%1 %2 j%3").arg(QString::number(z.real(), 'f', decimals),
                                           std::signbit(z.imag()) && x.toDouble() != 0 ? QStringLiteral("-")
                                                                                        : QStringLiteral("+"),
                                           x);
}
