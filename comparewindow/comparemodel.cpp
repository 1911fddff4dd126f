// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparewindow/comparemodel.h"

#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/ranking.h"
#include "physics/linevoltage.h"
#include "rf/constants.h"

#include <QColor>
#include <QFileInfo>

#include <cmath>

// Keeps one row of computed figures per cable and serves them to the views as a flat table, with a
// proxy that sorts and filters the rows. A new cable list or a new station runs compute() on each
// row; display, sorting and reports then read the stored results. A row's colour is the only
// record of its check mark: -1 means unchecked, 0 to 7 is its slot in the chart's palette.
// setData() hands out the slots, and checkedChanged() tells the outside when the curves need
// drawing again. The proxy fetches figures directly by source row, so its source must be a
// CompareModel.
CompareModel::CompareModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// Needs row.cable filled in first. Changes only the row passed in, so the callers send the
// signals. The figures are a copy of part of the analysis; set both together or the table and the
// report will disagree.
void CompareModel::compute(Row &row) const
{
    // The cable as the main run of the station's line; alone, a line of one piece.
    row.line = analyseFeedLine(withMainCable(m_input, row.cable));
    row.figures = row.line.figures;
}

// Columns without a range, and lines whose figures are not ranged, get a default FigureRange.
// number() and data() test valid() and fall back to the single figure.
FigureRange CompareModel::range(const Row &row, int column) const
{
    const FeedLineFigures &f = row.line.line;
    if (!f.ranged)
        return {};
    switch (column) {
    case Loss:
        return f.totalLoss;
    case Power:
        return f.powerAntenna;
    case Rating:
        return row.line.ratingRange;
    case Lost:
        return f.lostPercent;
    case SwrLoss:
        return f.mismatchLoss;
    }
    return {};
}

// Takes the analysis already stored in the row, so the report rests on the same results as the
// table.
ReportRow CompareModel::report(int row) const
{
    const Row &r = m_rows.at(row);
    return comparisonReport(r.cable, m_input, r.line);
}

void CompareModel::setCables(const QList<Cable> &cables)
{
    // A cable that is read again stays checked, in its colour.
    QHash<QString, int> colours;
    // Must run before the rows are cleared, since the colours live only in them. The file path
    // identifies a cable across the two lists.
    for (const Row &row : std::as_const(m_rows)) {
        if (row.colour >= 0)
            colours.insert(row.cable.filePath, row.colour);
    }
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(cables.size());
    for (const Cable &cable : cables) {
        Row row;
        row.cable = cable;
        row.file = QFileInfo(cable.filePath).fileName();
        // A path not seen before gets -1, unchecked. The slot of a checked cable that has left the
        // list becomes free again.
        row.colour = colours.value(cable.filePath, -1);
        // Uses the station already held, so the new rows have figures without another setInput().
        compute(row);
        m_rows.append(row);
    }
    endResetModel();
    // Sent even if the same files are checked: their contents may have been read anew, and the
    // curves are built from them.
    emit checkedChanged();
}

// Rows and check marks stay, so the views get changed data and not a reset. checkedChanged() is
// not sent, because the curves are made from cable and colour alone.
void CompareModel::setInput(const LineInput &station)
{
    m_input = station;
    for (Row &row : m_rows)
        compute(row);
    // An empty model has no last row: the lower corner would be row -1, an invalid index.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

// The stored loss stays per 100 m and number() converts it on reading, so nothing is computed
// again and only one column and its heading change.
void CompareModel::setFeet(bool feet)
{
    if (feet == m_feet)
        return;
    m_feet = feet;
    emit headerDataChanged(Qt::Horizontal, Per100m, Per100m);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, Per100m), index(int(m_rows.size()) - 1, Per100m));
}

int CompareModel::checkedCount() const
{
    int n = 0;
    for (const Row &row : m_rows)
        n += row.colour >= 0;
    return n;
}

// Goes through setData(), so the limit, the colour choice and the signals are the same as for a
// click. Also false when no row has this file.
bool CompareModel::setChecked(const QString &filePath, bool checked)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).cable.filePath == filePath)
            return setData(index(i, Name), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    return false;
}

QStringList CompareModel::checkedFiles() const
{
    QStringList files;
    for (const Row &row : m_rows) {
        if (row.colour >= 0)
            files << row.cable.filePath;
    }
    return files;
}

QList<ChartCable> CompareModel::checkedCurves() const
{
    QList<ChartCable> curves;
    for (const Row &row : m_rows) {
        if (row.colour >= 0)
            curves << ChartCable::of(row.cable, CableChart::palette(row.colour));
    }
    return curves;
}

// A valid parent is a cell, and cells have no children; the same holds for columnCount().
int CompareModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CompareModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// The sort and the per-100 cell both read this, so a unit change here reaches both. Text columns
// have no number and fall through to undefinedFigure.
double CompareModel::number(const Row &row, int column) const
{
    const CableFigures &f = row.figures;
    // A ranged figure sorts by its worse end: the most loss, the least power and rating.
    const FigureRange r = range(row, column);
    // A loss of 0.8 to 1.4 dB sorts as 1.4, a power of 70 to 85 W as 70.
    if (r.valid())
        return column == Power || column == Rating ? r.low : r.high;
    switch (column) {
    case Loss:
        return f.line.totalLoss;
    case Power:
        return f.line.powerAntenna;
    case Rating:
        return f.deratedRating;
    case Voltage:
        return f.voltageCheck.percent;
    case Lost:
        return f.lostPercent;
    case SwrLoss:
        return f.line.mismatchLoss;
    case Per100m:
        // Loss grows with length, so the figure per 100 ft is the smaller one: 10 dB per 100 m
        // becomes about 3.05 dB per 100 ft.
        return m_feet ? f.per100m * metresPerFoot : f.per100m;
    case Span:
        // A span is sorted by its lower end only.
        return f.span.valid() ? f.span.low : undefinedFigure;
    case Outside:
        // Grades the estimate for sorting: below the model's limit (2) outranks merely outside the
        // span (1), also when both hold. The cell shows the same word for both.
        return f.belowModelLimit ? 2 : f.outsideSpan ? 1 : 0;
    case Residual:
        return row.cable.error;
    case VelocityFactor:
        return f.velocityFactor;
    case Impedance:
        return f.impedance;
    }
    return undefinedFigure;
}

// The order of the tests decides which tooltip wins: first the notes on a row without figures,
// then the overload notes, then those of single columns.
QVariant CompareModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const Row &row = m_rows.at(index.row());
    const CableFigures &f = row.figures;
    const int column = index.column();

    if (role == Qt::CheckStateRole && column == Name)
        return row.colour >= 0 ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DecorationRole && column == Name && row.colour >= 0)
        return CableChart::palette(row.colour);
    if (role == Qt::TextAlignmentRole && column != Name && column != File)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // No column is tested here or in the next case, so the note appears on each cell of the row.
    if (role == Qt::ToolTipRole && f.line.problem == LineProblem::EmptyFile)
        return emptyFileNote();
    if (role == Qt::ToolTipRole && f.line.problem == LineProblem::ModelNonPositive)
        return modelNonPositiveNote(m_input.frequency);
    // Marks the whole row, not just the cell at fault. As this returns first, the column tooltips
    // further down do not appear on a marked row; if both limits are exceeded, both notes are
    // joined.
    if ((f.overRating || f.voltageCheck.over) && f.line.valid()) {
        if (role == Qt::ToolTipRole) {
            QStringList notes;
            if (f.overRating)
                notes << overRatingNote(row.cable, m_input.frequency, f);
            if (f.voltageCheck.over)
                notes << voltageNote(f.voltageCheck);
            return notes.join(QLatin1Char('\n'));
        }
        if (role == Qt::BackgroundRole)
            return QColor(255, 222, 222);
        if (role == Qt::ForegroundRole)
            return QColor(Qt::black); // readable on the mark in any palette
    }
    if (role == Qt::ToolTipRole && column == Outside && f.belowModelLimit)
        return modelLimitNote(f.modelLimit);
    if (role == Qt::ToolTipRole && column == Outside && f.outsideSpan)
        return tr("Außerhalb der Datenblattwerte: Schätzwert");
    if (role == Qt::ToolTipRole && column == Voltage && f.voltageCheck.rated) {
        const QString note = voltageNote(f.voltageCheck);
        return tr("Geschätzt %1 V Spitze am Sender; Spannungsfestigkeit %2 V (%3)")
                       .arg(fixed(f.peakVoltageEstimate, 0), QString::number(f.voltageCheck.rating),
                            voltageKindName(f.voltageCheck.kind))
                + (note.isEmpty() ? QString() : QLatin1Char('\n') + note);
    }
    // Hands out the raw number or text, since the display text is rounded and may be a range or
    // empty.
    if (role == SortRole) {
        if (column == Name)
            return row.cable.name;
        if (column == File)
            return row.file;
        return number(row, column);
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // No figures where the model gives no loss or the file is empty: the tooltip says why.
    if ((f.line.problem == LineProblem::ModelNonPositive || f.line.problem == LineProblem::EmptyFile) && column >= Loss && column <= Per100m)
        return QString();

    // A figure that depends on the load's phase: its range.
    const FigureRange r = range(row, column);
    // Same decimals as the single figures below: two for the dB columns, none for the rating, one
    // for the rest.
    if (r.valid())
        return rangeText(r, column == Loss || column == SwrLoss ? 2 : column == Rating ? 0 : 1);
    switch (column) {
    case Name:
        return row.cable.name;
    case File:
        return row.file;
    case Loss:
        return fixed(f.line.totalLoss, 2);
    case Power:
        return fixed(f.line.powerAntenna, 1);
    case Rating:
        // Unknown where the datasheet gives no rating: nothing to show, nothing wrong.
        return std::isfinite(f.deratedRating) ? QString::number(f.deratedRating, 'f', 0) : QString();
    case Voltage:
        // Empty where the cable gives no rating or one that is no RF limit (the tooltip says).
        return f.voltageCheck.compares() ? QString::number(f.voltageCheck.percent, 'f', 0) : QString();
    case Lost:
        return fixed(f.lostPercent, 1);
    case SwrLoss:
        return fixed(f.line.mismatchLoss, 2);
    case Per100m:
        // Read through number() and not from the figures, so that the feet setting applies.
        return fixed(number(row, Per100m), 2);
    case Span:
        return f.span.valid() ? QStringLiteral("%1–%2").arg(f.span.low).arg(f.span.high) : QString();
    case Outside:
        return f.outsideSpan || f.belowModelLimit ? tr("ja") : QString();
    case Residual:
        return QStringLiteral("%1").arg(row.cable.error, 0, 'g', 3);
    case VelocityFactor:
        return std::isfinite(f.velocityFactor) ? QString::number(f.velocityFactor) : QString();
    case Impedance:
        return std::isfinite(f.impedance) ? QString::number(f.impedance) : QString();
    }
    return QVariant();
}

Qt::ItemFlags CompareModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Name) {
        flags |= Qt::ItemIsUserCheckable;
        // Eight curves at once: the other check boxes wait until one is cleared.
        if (m_rows.at(index.row()).colour < 0 && checkedCount() >= maxChecked)
            flags &= ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    }
    return flags;
}

// A cable already in the wanted state counts as success, without a signal. False means a wrong
// cell or role, or a ninth cable.
bool CompareModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Name || role != Qt::CheckStateRole)
        return false;
    Row &row = m_rows[index.row()];
    // Anything but Checked clears the mark, a partial check too.
    const bool checked = value.value<Qt::CheckState>() == Qt::Checked;
    if (checked == (row.colour >= 0))
        return true;
    // Counted before the colour changes; the comparison after the change needs the old number.
    const int before = checkedCount();
    if (checked) {
        if (before >= maxChecked)
            return false;
        // The first colour no checked cable has.
        QList<bool> taken(maxChecked, false);
        for (const Row &r : std::as_const(m_rows)) {
            if (r.colour >= 0)
                taken[r.colour] = true;
        }
        // With slots 0, 1 and 3 taken this gives 2. Fewer than maxChecked rows are checked at this
        // point, so a free slot exists and indexOf() cannot return -1.
        row.colour = int(taken.indexOf(false));
    } else {
        row.colour = -1;
    }
    // True for the steps from 7 to 8 and from 8 to 7 only. There flags() gives other answers for
    // the unchecked rows, and the views must ask again.
    if ((before == maxChecked) != (checkedCount() == maxChecked))
        allNamesChanged(); // check boxes of other rows change with the limit
    else
        emit dataChanged(index, index);
    emit checkedChanged();
    return true;
}

void CompareModel::allNamesChanged()
{
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, Name), index(int(m_rows.size()) - 1, Name));
}

QVariant CompareModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
        if (section == VelocityFactor)
            return tr("Verkürzungsfaktor des Kabels");
        if (section == Rating)
            return tr("Belastbarkeit laut Datenblatt, geteilt durch das SWR an der Antenne");
        if (section == Voltage)
            return tr("Geschätzte Spitzenspannung am Sender, √(2 · P · R0 · SWR am Sender), in Prozent der "
                      "Spannungsfestigkeit des Kabels (wo sie eine Grenze für HF ist)");
    }
    // Tooltips of sections without an explanation above end up here as well and get the base
    // class's answer.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Name:
        return tr("Kabel");
    case File:
        return tr("Datei");
    case Loss:
        return tr("Dämpfung / dB");
    case Power:
        return tr("An der Antenne / W");
    case Rating:
        return tr("Belastbarkeit / W");
    case Voltage:
        return tr("Spannung / %");
    case Lost:
        return tr("Verlust / %");
    case SwrLoss:
        return tr("Zusatzverlust durch SWR (dB)");
    case Per100m:
        return m_feet ? tr("dB / 100 ft") : tr("dB / 100 m");
    case Span:
        return tr("Datenblatt / MHz");
    case Outside:
        return tr("Schätzwert");
    case Residual:
        return tr("Restfehler");
    case VelocityFactor:
        return tr("VF");
    case Impedance:
        return tr("Impedanz / Ω");
    }
    return QVariant();
}

// The cells are announced too, because the mark in the estimate column and the tooltips are
// translated each time data() is asked.
void CompareModel::retranslate()
{
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, ColumnCount - 1));
}

// Sorting and filtering use different roles: the sort needs raw values, the filter the name as
// shown.
CompareProxy::CompareProxy(QObject *parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(CompareModel::SortRole);
    setFilterKeyColumn(CompareModel::Name);
    setFilterRole(Qt::DisplayRole);
    setFilterCaseSensitivity(Qt::CaseInsensitive);
}

// For a descending sort the base class applies the result in reverse. Whatever must keep its place
// both ways is therefore flipped here by comparing with `ascending`.
bool CompareProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const int column = left.column();
    const bool ascending = sortOrder() == Qt::AscendingOrder;
    if (column == CompareModel::Name || column == CompareModel::File) {
        const QString a = left.data(sortRole()).toString();
        const QString b = right.data(sortRole()).toString();
        // Case is folded first, so names that differ only in case are equal here and fall through
        // to the library's order.
        const int c = QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
        if (c != 0)
            return c < 0;
    } else {
        // The view turns the order round for a descending sort; the cables without figures
        // and the undefined figures stay last all the same.
        const auto *model = static_cast<const CompareModel *>(sourceModel());
        // The sort direction goes in so that the rank can already mean the place in the view:
        // negative puts the left row first, whichever way the column is sorted.
        const int rank = rankByFigure(model->hasFigures(left.row()), model->figure(left.row(), column),
                                      model->hasFigures(right.row()), model->figure(right.row(), column), ascending);
        // Descending, a left row that belongs first has rank -1 and gives false; the reversal then
        // puts it first after all.
        if (rank != 0)
            return (rank < 0) == ascending;
    }
    // Equal figures keep the library's order, whichever way the column is sorted.
    return (left.row() < right.row()) == ascending;
}
