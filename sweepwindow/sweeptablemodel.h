// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/sweep.h"

#include <QAbstractTableModel>

// Every point of a transformed sweep, one row each: the frequency, both ends (R, X, SWR,
// return loss), the losses and the uncertainty of |Gamma| at the antenna, with the window's
// decimals and " *** " where undefined. A point the line hides the antenna of is grey.
class SweepTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Frequency, AntennaR, AntennaX, AntennaSwr, AntennaReturnLoss, TransmitterR, TransmitterX, TransmitterSwr,
        TransmitterReturnLoss, MatchedLoss, TotalLoss, AntennaUncertainty, ColumnCount
    };

    explicit SweepTableModel(QObject *parent = nullptr);

    void setRows(const QList<SweepRow> &rows);
    const QList<SweepRow> &rows() const { return m_rows; }
    // The headers in the language in force.
    void retranslate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<SweepRow> m_rows;
};
