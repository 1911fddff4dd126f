// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain output for people: figures with the windows' decimals, aligned columns, the
// footnotes that say why a figure is "***".

#include "physics/feedline.h"
#include "physics/linevoltage.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

namespace cli {

// A figure in plain text: the windows' decimals, "***" where undefined (the table's blanks
// stand around it).
QString plain(double value, int decimals);

// A return loss in plain text: a perfect match reflects nothing, its return loss is infinite.
QString returnLossText(double db);

// Why a plain output shows "***": each reason once, printed after the table.
class Footnotes
{
public:
    void add(const QString &reason);
    // The reasons that a line without figures, or with some undefined, has.
    void addLine(const FeedlineResult &r, double frequency, double power, bool dbmShown = true);
    void write(QTextStream &out) const;

private:
    QStringList m_reasons;
};

// For people: a length in the unit the user gave it in.
QString lengthText(double metres, double feet);

// Columns of plain text for people: numbers right-aligned, text left-aligned.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows, const QList<bool> &rightAligned);

// A rating for people: whole watts, empty where the datasheet gives none.
QString wattsText(double watts);

// A voltage's share of the rating for people: whole per cent, a star over it; empty where
// nothing is compared.
QString voltagePercentText(const VoltageCheck &check);

} // namespace cli
