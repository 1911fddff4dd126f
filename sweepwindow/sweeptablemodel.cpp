// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepwindow/sweeptablemodel.h"

#include "reports/figuretext.h"
#include "reports/linetext.h"

#include <QColor>

#include <cmath>

// Serves a stored list of sweep rows to Qt's table views, one line per sweep point. setRows()
// swaps the whole list inside a model reset; the views then ask data() for cells and headerData()
// for titles, and both format or translate on each request, so no text is cached. The Column enum
// ties these together: ColumnCount must stay its last entry, and a new column needs a case in both
// switches.
SweepTableModel::SweepTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void SweepTableModel::setRows(const QList<SweepRow> &rows)
{
    // The assignment has to sit between the two reset calls: views drop their indexes and
    // selection here and read the new row count afterwards.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void SweepTableModel::retranslate()
{
    // Titles are translated when asked for, so it is enough to make the views ask again.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int SweepTableModel::rowCount(const QModelIndex &parent) const
{
    // A cell has no children; answering 0 for a valid parent keeps the table flat.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SweepTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant SweepTableModel::data(const QModelIndex &index, int role) const
{
    // A valid index has no negative row, so the upper end is the one left to check.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const SweepRow &row = m_rows.at(index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // A row that is not uncertain falls through to the empty value below, and the view uses its
    // own text colour.
    if (role == Qt::ForegroundRole && row.uncertain)
        return QColor(Qt::gray);
    // Explains why a row has no figures, in order of precedence: a point no passive antenna can
    // produce, then one lost in the measuring error, then a problem with the line. Rows with
    // figures get no tooltip.
    if (role == Qt::ToolTipRole && !row.hasFigures())
        return row.notPassive ? tr("Keine passive Antenne und Leitung ergeben diesen Punkt (R wäre kleiner als 0 Ω).")
               : row.uncertain
                ? tr("Unsicher: der Messfehler des Analysators, durch die Dämpfung der Leitung hin und zurück "
                     "vergrößert, macht |Γ| an der Antenne um ±%1 unsicher.")
                          .arg(fixed(row.antennaUncertainty, 2))
                : lineProblemText(row.problem, row.frequency);
    if (role != Qt::DisplayRole)
        return QVariant();
    // A perfect match reflects nothing: its return loss is infinite; a total reflection's SWR is.
    const auto returnLoss = [](double db) { return std::isinf(db) && db > 0 ? QStringLiteral("∞") : fixed(db, 2); };
    const auto swr = [](double v) { return std::isinf(v) ? QStringLiteral("∞") : fixed(v, 2); };
    switch (index.column()) {
    case Frequency:
        return fixed(row.frequency, 4);
    case AntennaR:
        // Resistance can be infinite and is tested for it; the reactance beside it goes to fixed()
        // directly.
        return std::isinf(row.antenna.real()) ? QStringLiteral("∞") : fixed(row.antenna.real(), 2);
    case AntennaX:
        return fixed(row.antenna.imag(), 2);
    case AntennaSwr:
        return swr(row.swrAntenna);
    case AntennaReturnLoss:
        return returnLoss(row.returnLossAntenna);
    case TransmitterR:
        return std::isinf(row.transmitter.real()) ? QStringLiteral("∞") : fixed(row.transmitter.real(), 2);
    case TransmitterX:
        return fixed(row.transmitter.imag(), 2);
    case TransmitterSwr:
        return swr(row.swrTransmitter);
    case TransmitterReturnLoss:
        return returnLoss(row.returnLossTransmitter);
    case MatchedLoss:
        return fixed(row.matchedLoss, 2);
    case TotalLoss:
        return std::isinf(row.totalLoss) ? QStringLiteral("∞") : fixed(row.totalLoss, 2);
    case AntennaUncertainty:
        return fixed(row.antennaUncertainty, 3);
    }
    return QVariant();
}

QVariant SweepTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles are left to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Frequency:
        return tr("f / MHz");
    case AntennaR:
        return tr("Antenne R / Ω");
    case AntennaX:
        return tr("Antenne X / Ω");
    case AntennaSwr:
        return tr("SWR Antenne");
    case AntennaReturnLoss:
        return tr("RL Antenne / dB");
    case TransmitterR:
        return tr("Sender R / Ω");
    case TransmitterX:
        return tr("Sender X / Ω");
    case TransmitterSwr:
        return tr("SWR Sender");
    case TransmitterReturnLoss:
        return tr("RL Sender / dB");
    case MatchedLoss:
        return tr("Dämpfung angepasst / dB");
    case TotalLoss:
        return tr("Gesamtdämpfung / dB");
    case AntennaUncertainty:
        return tr("±|Γ| Antenne");
    }
    return QVariant();
}
