// SPDX-License-Identifier: GPL-3.0-or-later
#include "cableeditor/vtable.h"

#include "rf/constants.h"


namespace {

bool isValueRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

bool isRow(const QModelIndex &index)
{
    return index.row() >= 0 && index.row() < 10;
}

} // namespace

VTable::VTable()
    : QAbstractTableModel(nullptr)
    , dirty(false)
{
    for (int i = 0; i < 10; ++i) {
        f[i] = 0.0;
        d[i] = 0.0;
    }
}

VTable::~VTable() = default;

// A table: the ten rows and two columns hang at the root, and no cell has children.
int VTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 10;
}

int VTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant VTable::data(const QModelIndex &index, int role) const
{
    if (!isValueRole(role) || !isRow(index))
        return QVariant();
    if (index.column() == 0)
        return f[index.row()];
    if (index.column() == 1)
        return m_feet ? d[index.row()] * metresPerFoot : d[index.row()];
    return QVariant();
}

bool VTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isRow(index))
        return false;
    // Text that is no number becomes 0, as in a cable file. Other roles and columns are
    // accepted and ignored.
    if (isValueRole(role) && index.column() == 0) {
        f[index.row()] = value.toDouble();
    } else if (isValueRole(role) && index.column() == 1) {
        const double typed = value.toDouble();
        if (!m_feet) {
            d[index.row()] = typed;
        } else {
            // Per 100 ft in, per 100 m kept. What the cell showed, written back by the editor
            // (six decimals), leaves the point as it was to the last digit.
            const double shown = d[index.row()] * metresPerFoot;
            if (typed != shown && typed != QString::number(shown, 'f', 6).toDouble())
                d[index.row()] = typed / metresPerFoot;
        }
    } else {
        return true;
    }
    dirty = true;
    // Views and the editor's chart follow at once.
    emit dataChanged(index, index, { Qt::DisplayRole, Qt::EditRole });
    return true;
}

QVariant VTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!isValueRole(role))
        return QVariant();
    if (orientation == Qt::Vertical)
        return QStringLiteral("%1").arg(section);
    if (section == 0)
        return tr("Frequenz/MHz");
    return m_feet ? tr("Dämpfung/db/100ft") : tr("Dämpfung/db/100m");
}

void VTable::setLossPer100Feet(bool feet)
{
    if (feet == m_feet)
        return;
    m_feet = feet;
    emit headerDataChanged(Qt::Horizontal, 1, 1);
    emit dataChanged(index(0, 1), index(9, 1), { Qt::DisplayRole, Qt::EditRole });
}

Qt::ItemFlags VTable::flags(const QModelIndex &index) const
{
    // The root is no cell.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
