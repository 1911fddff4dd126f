// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/plaintext.h"

#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/report.h"

#include <QTextStream>

#include <cmath>

namespace cli {

// Turns figures into text for people, lays them out in columns and collects the reasons for
// missing ones. The small functions make single cells, which alignedTable pads to a common width.
// Footnotes gathers reasons while the rows are built and is written once afterwards.
QString plain(double value, int decimals)
{
    return fixed(value, decimals).trimmed();
}

QString returnLossText(double db)
{
    // Only plus infinity becomes "inf"; a minus infinity or NaN goes on to plain().
    return std::isinf(db) && db > 0 ? QStringLiteral("inf") : plain(db, 2);
}

QString lengthText(double metres, double feet)
{
    return std::isfinite(feet) ? QString::number(feet, 'f', 3) : QString::number(metres, 'f', 3);
}

// Widths start from the header, so no row may have more cells than it, and rightAligned needs an
// entry for each column. A header "f" over "14.2" gives a width of 4.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows, const QList<bool> &rightAligned)
{
    QList<qsizetype> width;
    for (const QString &h : header)
        width << h.size();
    for (const QStringList &row : rows)
        for (int c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    QString text;
    const auto line = [&](const QStringList &cells) {
        QStringList padded;
        for (int c = 0; c < cells.size(); ++c)
            padded << (rightAligned[c] ? cells[c].rightJustified(width[c]) : cells[c].leftJustified(width[c]));
        // Only the blanks at the end go: a right-aligned first column keeps its padding,
        // so the header stands over its figures.
        QString joined = padded.join(QLatin1String("  "));
        while (joined.endsWith(QLatin1Char(' ')))
            joined.chop(1);
        text += joined + QLatin1Char('\n');
    };
    line(header);
    for (const QStringList &row : rows)
        line(row);
    return text;
}

void Footnotes::add(const QString &reason)
{
    if (!m_reasons.contains(reason))
        m_reasons << reason;
}

void Footnotes::addLine(const FeedlineResult &r, double frequency, double power, bool dbmShown)
{
    // The first match wins, so the particular causes stand before the general !valid(). The 0 W
    // note comes last, for a line that is otherwise sound.
    if (r.problem == LineProblem::EmptyFile)
        add(QStringLiteral("the cable file is empty: %1").arg(emptyFileNote()));
    else if (r.problem == LineProblem::ModelNonPositive)
        add(modelNonPositiveNote(frequency));
    else if (r.impossible)
        add(QStringLiteral("an SWR this high at the transmitter is not possible with this line; the reading or the "
                           "cable data is wrong."));
    else if (!r.valid())
        add(QStringLiteral("the cable's coefficients give no number at %1 MHz.").arg(shortestNumber(frequency)));
    else if (!(power > 0) && dbmShown)
        add(QStringLiteral("no dBm figure for 0 W."));
}

void Footnotes::write(QTextStream &out) const
{
    for (const QString &reason : m_reasons)
        out << "***: " << reason << '\n';
}

QString wattsText(double watts)
{
    return std::isfinite(watts) ? QString::number(watts, 'f', 0) : QString();
}

QString voltagePercentText(const VoltageCheck &check)
{
    // The star follows check.over and not the rounded figure: 100.3 with `over` set shows as
    // "100*".
    return check.compares() ? plain(check.percent, 0) + (check.over ? QStringLiteral("*") : QString()) : QString();
}

} // namespace cli
