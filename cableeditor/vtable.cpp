// SPDX-License-Identifier: GPL-3.0-or-later
#include "vtable.h"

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
        return d[index.row()];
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
        d[index.row()] = value.toDouble();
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
    return section == 0 ? tr("Frequenz/MHz") : tr("Dämpfung/db/100m");
}

Qt::ItemFlags VTable::flags(const QModelIndex &index) const
{
    // The root is no cell.
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEditable | Qt::ItemIsEnabled;
}
