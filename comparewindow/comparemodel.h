// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "chartkit/cablechart.h"
#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "reports/report.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>

// Every cable of the library with its figures for the main window's station: one row per
// cable in the library's order. The name column carries a check box: the checked cables
// (at most eight) are drawn in the chart, each in a colour of its own. A row whose power
// exceeds the cable's rating, or whose estimated voltage its voltage rating, is marked and
// says why.
class CompareModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Name, File, Loss, Power, Rating, Voltage, Lost, SwrLoss, Per100m, Span, Outside, Residual, VelocityFactor,
        Impedance,
        ColumnCount
    };
    // The figure behind a cell, for sorting: a number, or the text of a text column.
    static constexpr int SortRole = Qt::UserRole;
    static constexpr int maxChecked = 8;

    explicit CompareModel(QObject *parent = nullptr);

    void setCables(const QList<Cable> &cables);
    // The station's line; each cable's figures are the whole line's with that cable as the main
    // run, the other pieces kept (a line of one cable: each cable alone, with the connectors).
    void setInput(const LineInput &station);
    // Loss per 100 ft instead of per 100 m in the per-100 column.
    void setFeet(bool feet);
    bool feet() const { return m_feet; }
    const LineInput &input() const { return m_input; }
    const Cable &cable(int row) const { return m_rows.at(row).cable; }

    // Checks or clears a cable by its file; false when the limit forbids it.
    bool setChecked(const QString &filePath, bool checked);
    QStringList checkedFiles() const;
    // The checked cables for the chart, each in its colour, in the library's order.
    QList<ChartCable> checkedCurves() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Tells the views that the header texts changed with the language.
    void retranslate();
    // The number behind a figure column (NaN where undefined): what the sort compares,
    // without a detour through QVariant for each of the n log n comparisons.
    double figure(int row, int column) const { return number(m_rows.at(row), column); }
    // False for a cable without figures for this station (its model gives no loss, or
    // its coefficients are no numbers).
    bool hasFigures(int row) const { return m_rows.at(row).figures.hasFigures(); }
    // What the comparison writes for programs about this row (the CSV of the window and
    // of `velmora compare`).
    ReportRow report(int row) const;

signals:
    void checkedChanged();

private:
    struct Row
    {
        Cable cable;
        QString file;
        CableFigures figures;
        FeedLineAnalysis line; // the cable as the station's main run (alone or among its pieces)
        int colour = -1; // palette slot while checked
    };
    void compute(Row &row) const;
    double number(const Row &row, int column) const;
    // A figure's range where it depends on the load's phase; none otherwise.
    FigureRange range(const Row &row, int column) const;
    int checkedCount() const;
    void allNamesChanged();

    QList<Row> m_rows;
    LineInput m_input;
    bool m_feet = false;
};

// Sorts by the figures themselves, undefined ones (a cable whose model gives no loss
// among them) last whichever way, equal ones in the library's order; filters by name,
// ignoring case.
class CompareProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CompareProxy(QObject *parent = nullptr);

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
