// SPDX-License-Identifier: GPL-3.0-or-later
#include "comparewindow/comparewindow.h"

#include "chartkit/cablechart.h"
#include "chartkit/chartpicture.h"
#include "programpaths/recentfolders.h"
#include "reports/report.h"
#include "widgets/savedialog.h"

#include <QEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QChart>
#include <QHBoxLayout>
#include <QLegend>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

// Shows the cable comparison as a filtered, sortable table beside a chart of the checked cables,
// and saves either one to a file. Cables, station and length unit are passed on to the model; its
// checkedChanged() signal in turn refills the chart. The table sits on the proxy, so a row number
// from the view must be mapped to the source before the model is asked. Translated texts are set
// in retranslate(), which runs at the end of construction and again on a change of language.
CompareWindow::CompareWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_model(new CompareModel(this))
    , m_proxy(new CompareProxy(this))
    , m_filterLabel(new QLabel(this))
    , m_filter(new QLineEdit(this))
    , m_table(new QTableView(this))
    , m_chart(new CableChart(this))
    , m_save(new QPushButton(this))
    , m_note(new QLabel(this))
{
    setObjectName(QStringLiteral("CompareWindow"));
    m_filter->setObjectName(QStringLiteral("filterEdit"));
    m_table->setObjectName(QStringLiteral("compareTable"));
    m_chart->setObjectName(QStringLiteral("compareChart"));
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_filterLabel->setBuddy(m_filter);
    m_filter->setClearButtonEnabled(true);

    m_proxy->setSourceModel(m_model);
    m_table->setModel(m_proxy);
    // The proxy keeps the model's column order, so CompareModel's column numbers are valid for the
    // table as well.
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(CompareModel::Loss, Qt::AscendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->setWordWrap(false);
    // Sized to the contents when the cables or the language change, not at each input:
    // measuring a thousand rows costs more than the figures themselves.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_chart->setMinimumSize(380, 300);
    // Eight names stacked beside the plot fit; in a row below it they would be cut.
    m_chart->chart()->legend()->setAlignment(Qt::AlignRight);

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filterLabel);
    filterRow->addWidget(m_filter, 1);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    // The factors share out later changes in width, while setSizes() gives the widths to start
    // with.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({ 860, 500 });
    m_note->setObjectName(QStringLiteral("compareNote"));
    m_note->setWordWrap(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_note, 1);
    buttons->addWidget(m_save);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filterRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(1400, 620);
    if (const QScreen *screen = this->screen()) {
        // Smaller screens get a table that scrolls sideways.
        const QRect room = screen->availableGeometry();
        // Leaves a margin for the window frame: with 1366 x 728 available the window becomes 1326
        // x 620.
        resize(qMin(width(), room.width() - 40), qMin(height(), room.height() - 80));
    }

    // The text is taken literally, so a bracket or a dot in a cable name needs no escaping.
    connect(m_filter, &QLineEdit::textChanged, m_proxy, &QSortFilterProxyModel::setFilterFixedString);
    // Runs for a new cable list as well as for a click, since the model signals both; setCables()
    // therefore need not touch the chart.
    connect(m_model, &CompareModel::checkedChanged, this, [this] {
        m_chart->setCables(m_model->checkedCurves());
        m_table->resizeColumnToContents(CompareModel::Name); // room for the colour mark
    });
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        emit cableActivated(m_model->cable(m_proxy->mapToSource(index).row()).filePath);
    });
    connect(m_save, &QPushButton::clicked, this, &CompareWindow::save);
    // Comes last because it also fits the columns, which needs the table with its model in place.
    retranslate();
}

CompareWindow::~CompareWindow() = default;

// Fits to the contents first and then only widens, so a long cell is never cut down to its
// heading.
void CompareWindow::fitColumns()
{
    m_table->resizeColumnsToContents();
    // Each heading whole, with room for the sort arrow that any of them may get.
    QHeaderView *header = m_table->horizontalHeader();
    // The style's arrow size plus 12 pixels of padding; with an arrow of 16, a heading 80 wide
    // gets a column of at least 108.
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + 12;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        const int wanted = header->fontMetrics().horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) + arrow;
        if (m_table->columnWidth(c) < wanted)
            m_table->setColumnWidth(c, wanted);
    }
}

void CompareWindow::setCables(const QList<Cable> &cables)
{
    m_model->setCables(cables);
    // After the model has its new rows, whose texts are what is measured.
    fitColumns();
}

// The model recomputes its rows, while the chart needs only the frequency; the curves themselves
// do not depend on the station.
void CompareWindow::setInput(const LineInput &station)
{
    m_model->setInput(station);
    m_chart->setFrequency(station.frequency);
}

void CompareWindow::setFeet(bool feet)
{
    m_model->setFeet(feet);
    // The figures of this column change their size with the unit; the other widths are left alone.
    m_table->resizeColumnToContents(CompareModel::Per100m);
}

// The result is dropped: with the limit reached, or for an unknown file, the cable just stays
// unchecked.
void CompareWindow::check(const QString &filePath)
{
    m_model->setChecked(filePath, true);
}

void CompareWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void CompareWindow::retranslate()
{
    setWindowTitle(tr("Kabel vergleichen"));
    m_filterLabel->setText(tr("Filter (Name):"));
    m_filter->setPlaceholderText(tr("Teil des Kabelnamens"));
    m_save->setText(tr("Speichern..."));
    // A balanced line tops the list of a 50 ohm station at SWR 1: say what that SWR is.
    m_note->setText(tr("Das SWR gilt gegen die Nennimpedanz jedes Kabels (Z): eine 50-Ω-Antenne hat an einer "
                       "600-Ω-Leitung SWR 12. Ein Bereich hängt von der Phase der Antenne ab, sortiert wird nach "
                       "seinem ungünstigeren Ende."));
    m_model->retranslate();
    // Headings differ in length between languages, so the widths are fitted after the model has
    // announced the new ones.
    fitColumns();
}

// Walks the proxy's rows, so the table is written as seen: only the cables that pass the filter,
// in the current sort order. Which columns are written is up to comparisonKeys().
QByteArray CompareWindow::csv() const
{
    QList<ReportRow> rows;
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        rows << m_model->report(m_proxy->mapToSource(m_proxy->index(r, 0)).row());
    return reportCsv(comparisonKeys(), rows);
}

// The ending of the path picks the format: `.png` in any case gives the chart, everything else the
// CSV. Returns the error text, or an empty Outcome on success.
Outcome CompareWindow::saveTo(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        // Opening has shown that the place can be written to. The picture is written to the path
        // by its own function, so this temporary file is dropped without a commit.
        file.cancelWriting();
        return saveCaptionedPicture(m_chart->grab().toImage(), pictureCaption(), path);
    }
    // The data goes to a temporary file that replaces the target only in commit(); a failed write
    // leaves an existing file as it was.
    if (file.write(csv()) < 0 || !file.commit())
        return file.errorString();
    return {};
}

QString CompareWindow::pictureCaption() const
{
    const LineInput &in = m_model->input();
    // A finite length in feet selects feet for the caption; otherwise it is given in metres.
    const double feet = lineLengthFeet(in.pieces);
    const QString length = std::isfinite(feet) ? tr("%1 ft").arg(QString::number(feet, 'g', 8))
                                               : tr("%1 m").arg(QString::number(lineLength(in.pieces), 'g', 8));
    // Up to eight significant digits without trailing zeros: 14.200 is written as 14.2.
    return tr("Kabelvergleich: %1 MHz, %2, %3 W").arg(QString::number(in.frequency, 'g', 8), length, QString::number(in.power, 'g', 8));
}

void CompareWindow::save()
{
    const SaveChoice choice = askSaveFile(this, tr("Speichern"), FileKind::Table,
                                          tr("kabelvergleich", "a file name") + QStringLiteral(".csv"),
                                          { { tr("Tabelle (*.csv)"), QStringLiteral("csv") },
                                            { tr("Diagramm (*.png)"), QStringLiteral("png") } });
    // A cancelled dialog writes nothing. Otherwise the outcome goes straight to the warning,
    // together with the path it concerns.
    if (choice.chosen())
        warnNotWritten(this, choice.path, saveTo(choice.path));
}
