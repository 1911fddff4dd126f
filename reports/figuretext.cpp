// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/figuretext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

// Formats figures for people and reads impedances back from typed text. fixed(), rangeText() and
// impedanceText() fall back on the one placeholder given here, so an undefined figure looks the
// same from each of them. roundedToTotal() works on numbers instead, so that shares still add up
// once they are printed. Apart from the patterns that parseImpedance() builds on its first call,
// no state is kept.
QString undefinedText()
{
    return QStringLiteral(" *** ");
}

QString fixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return undefinedText();
    // A rounding's -0.00 is 0.00: no figure changes sign by it.
    const QString text = QString::number(value, 'f', decimals);
    // The minus goes only when all other characters are zeros or the point: "-0.00" has 3 zeros
    // and 5 - 1 - 1 = 3, while "-0.01" has 2 and keeps its sign.
    return text.startsWith(QLatin1Char('-')) && text.count(QLatin1Char('0')) == text.size() - 1 - (decimals > 0 ? 1 : 0)
            ? text.mid(1)
            : text;
}

QString rangeText(const FigureRange &range, int decimals, const QString &separator)
{
    if (!range.valid())
        return undefinedText();
    const auto end = [&](double v) {
        return std::isinf(v) ? QCoreApplication::translate("FigureText", "unbegrenzt", "a range's end without bound")
                             : QString::number(v, 'f', decimals);
    };
    // Ends that read alike are one figure.
    const QString low = end(range.low), high = end(range.high);
    // The texts are compared, not the numbers: 1.441 and 1.444 with two decimals both read "1.44"
    // and give one figure.
    return low == high ? low : low + separator + high;
}

QList<double> roundedToTotal(const QList<double> &parts, double total, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    QList<double> units;
    // Below 1e15 units a double still holds whole numbers exactly, which the counting in steps of
    // one below relies on.
    bool shares = std::isfinite(total) && total >= 0 && total * scale < 1e15;
    for (double part : parts) {
        shares = shares && std::isfinite(part) && part >= 0;
        units << std::floor(part * scale);
    }
    // One negative or non-finite part, or an unusable total, gives up the common sum for the whole
    // list.
    if (!shares) {
        QList<double> each;
        for (double part : parts)
            each << std::round(part * scale) / scale;
        return each;
    }
    // Counted in units of the last decimal. Parts 33.4, 33.3 and 33.3 of 100 without decimals
    // floor to 33 each, so 1 is missing; it goes to the first part, giving 34, 33, 33.
    double missing = std::round(total * scale);
    for (double u : units)
        missing -= u;
    // The parts in the order of what rounding cut off, largest first.
    QList<qsizetype> order(parts.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable sort keeps equal remainders in their given order, so ties are settled the same
    // way on each call.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return parts.at(a) * scale - units.at(a) > parts.at(b) * scale - units.at(b);
    });
    // The modulo starts another round when more units are missing than there are parts.
    for (qsizetype k = 0; missing > 0 && !order.isEmpty(); ++k, --missing)
        units[order.at(k % order.size())] += 1;
    // Too many units are taken back from the smallest remainder on, at most one from each part and
    // none from a part at 0, so no share turns negative.
    for (qsizetype k = order.size() - 1; missing < 0 && k >= 0; --k) {
        if (units.at(order.at(k)) >= 1) {
            units[order.at(k)] -= 1;
            ++missing;
        }
    }
    for (double &u : units)
        u /= scale;
    return units;
}

QString modelLimitNote(double mhz)
{
    return QCoreApplication::translate("FigureText", "Unter %1 MHz gilt das Modell nicht: die Kupferschicht ist dünner als drei "
                                                     "Eindringtiefen, die Dämpfung liegt höher.")
            .arg(QString::number(mhz, 'g', 3));
}

QString cableLabel(const Cable &cable)
{
    const QString file = QFileInfo(cable.filePath).fileName();
    return file.isEmpty() ? cable.name : QStringLiteral("%1 (%2)").arg(cable.name, file);
}

QString impedanceText(const ComplexImpedance &z, int decimals)
{
    // This has to come before the finite test, which would turn an open into the undefined text.
    if (std::isinf(z.real()) && z.real() > 0)
        return QStringLiteral("∞"); // an ideal open
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag()))
        return undefinedText();
    // The sign is printed apart from the magnitude, and a reactance that rounds to zero gets a
    // plus: -0.001 with two decimals reads "+ j0.00".
    const QString x = QString::number(std::fabs(z.imag()), 'f', decimals);
    return QStringLiteral("%1 %2 j%3").arg(QString::number(z.real(), 'f', decimals),
                                           std::signbit(z.imag()) && x.toDouble() != 0 ? QStringLiteral("-")
                                                                                        : QStringLiteral("+"),
                                           x);
}

bool parseImpedance(const QString &text, ComplexImpedance *z)
{
    // The number pattern has no capturing group, so its three uses below leave the numbering
    // alone: 1 is R, 2 the sign, 3 X after the j, 4 X before it.
    static const QString number = QStringLiteral("(?:\\d+(?:\\.\\d*)?|\\.\\d+)(?:[eE][+-]?\\d+)?");
    static const QRegularExpression form(QStringLiteral("^\\s*([+-]?%1)\\s*(?:([+-])\\s*(?:[jJ]\\s*(%1)|(%1)\\s*[jJ]))?\\s*$")
                                                 .arg(number));
    // The minus sign that the program itself prints (U+2212) reads as a minus.
    const QRegularExpressionMatch m = form.match(QString(text).replace(QChar(0x2212), QLatin1Char('-')));
    if (!m.hasMatch())
        return false;
    const double r = m.captured(1).toDouble();
    double x = 0;
    if (m.hasCaptured(2)) {
        x = (m.hasCaptured(3) ? m.captured(3) : m.captured(4)).toDouble();
        if (m.captured(2) == QLatin1String("-"))
            x = -x;
    }
    // Text such as "1e999" fits the pattern but overflows to infinity. `*z` is written only after
    // this test, so a failed call leaves the caller's value as it was.
    if (!std::isfinite(r) || !std::isfinite(x))
        return false;
    *z = ComplexImpedance(r, x);
    return true;
}
