// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

// The ten support points of the cable being edited: column 0 the frequency in MHz,
// column 1 the attenuation in dB per 100 m. The owning dialog reads f and d directly and
// clears dirty; every write through setData sets it.
class VTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    VTable();
    ~VTable() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Shows and takes the loss column in dB per 100 ft; d[] keeps dB per 100 m, as the file.
    void setLossPer100Feet(bool feet);
    bool lossPer100Feet() const { return m_feet; }

    double f[10];
    double d[10];
    bool dirty;

private:
    bool m_feet = false;
};
