// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepwindow/sweepwindow.h"

#include "chartkit/chartpicture.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "widgets/numberspinbox.h"
#include "programpaths/recentfolders.h"
#include "widgets/savedialog.h"
#include "widgets/windowfit.h"
#include "chartkit/smithchart.h"
#include "reports/sweepreport.h"
#include "sweepwindow/sweepcharts.h"
#include "sweepwindow/sweeptablemodel.h"
#include "sweepwindow/sweeptunerbox.h"
#include "rf/constants.h"
#include "widgets/velocityfactorfield.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Shows an analyser's sweep converted through a transmission line, as charts, a table, a summary
// and a read-out. A sweep comes in through load() or showSweep(), the line through setLine(), and
// recompute() joins both with this window's fields into m_input and m_result, which the displays,
// exports and pictures then read. Recomputing runs in a fixed order: analysis, table, tuner, then
// showResult(), because the charts also draw the tuner's result. Lighter changes enter further
// down: the tuner box and the transmitter check box redraw the charts without analysing again.
// m_pointed is an index into m_result.rows, or -1, so it has to be checked or reset whenever the
// rows change.
SweepWindow::SweepWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("SweepWindow"));
    setAcceptDrops(true);
    m_fileLabel = new QLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setWordWrap(true);
    m_stationLabel = new QLabel(this);
    m_stationLabel->setObjectName(QStringLiteral("stationLabel"));
    m_stationLabel->setWordWrap(true);

    // Where the sweep was taken and the velocity factor, as in the line window.
    m_given = new QGroupBox(this);
    m_atCaption = new QLabel(m_given);
    m_vfCaption = new QLabel(m_given);
    m_at = new QComboBox(m_given);
    m_at->setObjectName(QStringLiteral("comboBoxMeasuredAt"));
    // Two empty items are added now so that retranslate() can name them with setItemText(). Their
    // positions carry the meaning: index 0 is the transmitter and index 1 the antenna, as
    // recompute() and showSweep() read and set them.
    m_at->addItems({ QString(), QString() });
    m_vf = new VelocityFactorField(m_given);
    m_showTransmitter = new QCheckBox(m_given);
    m_showTransmitter->setObjectName(QStringLiteral("checkBoxTransmitter"));
    m_accuracyCaption = new QLabel(m_given);
    m_accuracy = new NumberSpinBox(m_given);
    m_accuracy->setObjectName(QStringLiteral("spinBoxAccuracy"));
    applyParameter(m_accuracy, parameters::analyserError);
    m_accuracy->setValue(parameters::analyserError.fallback);
    m_accuracy->setSuffix(QStringLiteral(" dB"));
    m_atCaption->setBuddy(m_at);
    m_vfCaption->setBuddy(m_vf->spinBox());
    m_accuracyCaption->setBuddy(m_accuracy);
    auto *given = new QGridLayout(m_given);
    given->addWidget(m_atCaption, 0, 0);
    given->addWidget(m_at, 0, 1, 1, 2);
    given->addWidget(m_vfCaption, 1, 0);
    given->addWidget(m_vf->spinBox(), 1, 1);
    given->addWidget(m_vf->resetButton(), 1, 2);
    given->addWidget(m_vf->note(), 2, 1, 1, 2);
    given->addWidget(m_accuracyCaption, 3, 0);
    given->addWidget(m_accuracy, 3, 1);
    given->addWidget(m_showTransmitter, 4, 0, 1, 3);
    given->setColumnStretch(1, 1);

    // A tuner set at one frequency: how far its setting carries across the band.
    m_tunerBox = new SweepTunerBox(this);

    // What the antenna's sweep tells at a glance.
    m_summary = new QGroupBox(this);
    auto *summary = new QGridLayout(m_summary);
    // Makes one caption and value row. The pointers are taken by reference, so the call itself
    // fills the two members passed in; the object name is how a value label can be found from
    // outside.
    const auto pair = [&](QLabel *&caption, QLabel *&value, const char *name, int row) {
        caption = new QLabel(m_summary);
        value = new QLabel(m_summary);
        value->setObjectName(QLatin1String(name));
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        summary->addWidget(caption, row, 0, Qt::AlignTop);
        summary->addWidget(value, row, 1);
    };
    pair(m_minCaption, m_min, "minimumLabel", 0);
    pair(m_resonanceCaption, m_resonance, "resonanceLabel", 1);
    pair(m_bandwidthCaption, m_bandwidth, "bandwidthLabel", 2);
    summary->setColumnStretch(1, 1);

    m_readOut = new QLabel(this);
    m_readOut->setObjectName(QStringLiteral("readOutLabel"));
    m_readOut->setWordWrap(true);
    // Room for the four lines pointAt() writes is kept even while the label is blank or holds the
    // one-line hint, so the widgets below don't jump when a point is first chosen. An uncertain
    // point adds a fifth line.
    m_readOut->setMinimumHeight(4 * fontMetrics().height());
    m_readOut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    m_open = new QPushButton(this);
    m_open->setObjectName(QStringLiteral("openButton"));
    m_export = new QPushButton(this);
    m_export->setObjectName(QStringLiteral("exportButton"));
    m_picture = new QPushButton(this);
    m_picture->setObjectName(QStringLiteral("pictureButton"));

    // The charts and the table.
    m_charts = new SweepCharts(this);
    connect(m_charts, &SweepCharts::pointedAt, this, &SweepWindow::pointAt);
    m_model = new SweepTableModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("pointTable"));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Columns as wide as their headers and the first rows: a sweep may hold 100001 rows.
    m_table->horizontalHeader()->setResizeContentsPrecision(50);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    // The order of the pages is relied on by number elsewhere: 0 SWR, 1 R and X, 2 Smith chart, 3
    // table. savePicture(), retranslate() and the tests for enabling the picture button must
    // change along with it.
    m_tabs->addTab(m_charts->swrView(), QString());
    m_tabs->addTab(m_charts->impedanceView(), QString());
    m_tabs->addTab(m_charts->smith(), QString());
    m_tabs->addTab(m_table, QString());

    auto *left = new QVBoxLayout;
    left->addWidget(m_fileLabel);
    left->addWidget(m_stationLabel);
    left->addWidget(m_given);
    left->addWidget(m_tunerBox);
    left->addWidget(m_summary);
    left->addWidget(m_readOut);
    left->addWidget(m_note);
    left->addStretch(1);
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_open, 0, 0, 1, 2);
    buttons->addWidget(m_export, 1, 0);
    buttons->addWidget(m_picture, 1, 1);
    left->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_tabs, 1);

    // The signals are connected only after the widgets exist and hold their starting values,
    // because recompute() reaches nearly all of them. Setting up the fields above therefore starts
    // no analysis.
    connect(m_at, &QComboBox::currentIndexChanged, this, &SweepWindow::recompute);
    connect(m_vf, &VelocityFactorField::changed, this, &SweepWindow::recompute);
    connect(m_accuracy, &QDoubleSpinBox::valueChanged, this, &SweepWindow::recompute);
    connect(m_showTransmitter, &QCheckBox::toggled, this, &SweepWindow::showCharts);
    // A tuner change leaves m_result as it is, so only the tuner is worked out again. It must come
    // before showCharts(), which takes the SWR curve from the tuner box.
    connect(m_tunerBox, &SweepTunerBox::changed, this, [this] {
        retune();
        showCharts();
    });
    connect(m_tunerBox, &SweepTunerBox::pointerFrequencyWanted, this, [this] {
        // The button can be pressed with no point chosen, where m_pointed is -1; then nothing
        // happens and the tuner keeps its frequency.
        if (m_pointed >= 0 && m_pointed < m_result.rows.size())
            setTuneFrequency(m_result.rows.at(m_pointed).frequency);
    });
    connect(m_open, &QPushButton::clicked, this, &SweepWindow::chooseFile);
    connect(m_export, &QPushButton::clicked, this, &SweepWindow::exportDialog);
    connect(m_picture, &QPushButton::clicked, this, &SweepWindow::pictureDialog);
    // Only pages 0 to 2 are charts, so the table on page 3 turns the picture button off.
    // showResult() applies the same condition, since a sweep can arrive without the page changing.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { m_picture->setEnabled(page < 3 && !m_sweep.points.isEmpty()); });
    // A table row has the same index as its entry in m_result.rows. Moving the current row shows
    // that point as if it had been pointed at on a chart; pointAt() doesn't select a row in
    // return, so the two can't call each other in a loop.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < m_result.rows.size())
            pointAt(m_result.rows.at(index.row()).frequency);
    });
    // Gives the widgets their first texts, and through showResult() puts the window in its empty
    // state before a sweep or a line is set.
    retranslate();
    resize(1180, 720);
    fitOnScreen(this);
}

SweepWindow::~SweepWindow() = default;

// Nothing in the window changes until the file has been read, which is what keeps the earlier
// sweep when a file is refused. The choice of where it was measured is left as the user set it,
// unlike in showSweep().
Outcome SweepWindow::load(const QString &path)
{
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return read.error();
    m_sweep = read.value();
    m_filePath = path;
    // The old index belonged to the previous sweep's rows; kept, it would mark an unrelated point
    // of the new one.
    m_pointed = -1;
    // The tuner's span has to be set before recompute(), which retunes at the frequency the box
    // then holds.
    m_tunerBox->setSpan(m_sweep.points);
    recompute();
    return {};
}

void SweepWindow::showSweep(const Sweep &sweep, LineEnd at)
{
    m_sweep = sweep;
    m_filePath.clear(); // nothing for a station file to name
    m_pointed = -1;
    m_tunerBox->setSpan(m_sweep.points);
    // Changing the index would otherwise run recompute() through the combo box's signal, and then
    // again below. The explicit call can't be dropped instead, because an index that stays the
    // same sends no signal.
    const QSignalBlocker block(m_at);
    m_at->setCurrentIndex(at == LineEnd::Antenna ? 1 : 0);
    recompute();
}

bool SweepWindow::openFile(const QString &path)
{
    const Outcome read = load(path);
    if (read)
        return true;
    QMessageBox::warning(this, tr("Achtung!"), tr("Die Messung kann nicht gelesen werden:") + QLatin1Char('\n') + read.error(),
                         QMessageBox::Ok);
    return false;
}

// The main run supplies the cable for the velocity factor field and the texts, while the whole
// station is kept for the analysis. With no main run, m_cable is empty and recompute() then gives
// no figures.
void SweepWindow::setLine(const LineInput &station)
{
    const qsizetype main = mainRunIndex(station.pieces);
    const Cable *cable = main >= 0 ? &station.pieces.at(main).cable : nullptr;
    m_cable = cable ? std::optional<Cable>(*cable) : std::nullopt;
    {
        // A change signal from the field here would run recompute() with the new cable but the old
        // m_station. The block ends with this scope, so the field is live again before the one
        // recompute() below.
        const QSignalBlocker block(m_vf);
        m_vf->setCable(cable);
    }
    m_station = station;
    recompute();
}

// Feet are only a way of writing the length; the analysis doesn't use them, so the station's text
// is all that needs renewing.
void SweepWindow::setFeet(bool feet)
{
    m_feet = feet;
    m_stationLabel->setText(stationText());
}

void SweepWindow::recompute()
{
    // m_input is built afresh from the untouched m_station each time, so this window's velocity
    // factor and measuring place never leak into the station as it was given.
    m_input = behindConnectors(m_station);
    m_input.mainVelocityFactor = m_vf->value();
    m_input.at = m_at->currentIndex() == 1 ? LineEnd::Antenna : LineEnd::Transmitter;
    m_analyserError = m_accuracy->value();
    // Without a cable or without points the result is a default one, and the steps below still run
    // with it, so that the table, charts and labels drop the figures of an earlier sweep.
    m_result = !m_cable || m_sweep.points.isEmpty() ? SweepResult() : analyseSweep(m_input, m_sweep.points, m_analyserError);
    m_model->setRows(m_result.rows);
    // The tuner works from the new m_result and must be done before showResult(), which passes its
    // curve on to the charts.
    retune();
    showResult();
}

QString SweepWindow::stationText() const
{
    if (!m_cable)
        return tr("Kein Kabel gewählt.");
    const LinePieces pieces = withoutConnectors(m_station.pieces);
    const double metres = lineLength(pieces);
    // The length is held in metres. 30 m is written as 30 / 0.3048 = 98.425 ft with three fixed
    // decimals, while metres use the shortest form that gives the number back, here just 30.
    const QString length = m_feet ? tr("%1 ft").arg(QString::number(metres / metresPerFoot, 'f', 3))
                                  : tr("%1 m").arg(QString::number(metres, 'g', QLocale::FloatingPointShortest));
    // The connectors are already taken out of this count, so a single cable between connectors is
    // described by its name and not as several pieces.
    if (pieces.size() > 1)
        return tr("%1 Stücke, %2; Hauptleitung %3, Nennimpedanz %4 Ω")
                .arg(pieces.size())
                .arg(length, m_cable->name, QString::number(m_cable->nominalImpedance()));
    return tr("%1: %2; Nennimpedanz %3 Ω").arg(m_cable->name, length, QString::number(m_cable->nominalImpedance()));
}

void SweepWindow::showResult()
{
    const QList<SweepRow> &rows = m_result.rows;
    if (m_sweep.points.isEmpty()) {
        m_fileLabel->setText(tr("Keine Messung geöffnet. Eine Datei (Touchstone .s1p, .s2p, .ts oder CSV) öffnen oder "
                                "auf das Fenster ziehen."));
    } else {
        m_fileLabel->setText(tr("%1: %2 Punkte, %3–%4 MHz%5")
                                     .arg(m_sweep.fileName)
                                     .arg(m_sweep.points.size())
                                     .arg(QString::number(m_sweep.points.first().frequency, 'g', 8),
                                          QString::number(m_sweep.points.last().frequency, 'g', 8),
                                          m_sweep.note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_sweep.note)));
    }
    m_stationLabel->setText(stationText());

    const SweepSummary &s = m_result.summary;
    // The lowest SWR isn't finite when no point counts towards the summary, for example when the
    // line hides the antenna at all of them; the label then shows the undefined text.
    m_min->setText(std::isfinite(s.minSwrAntenna) ? tr("%1 bei %2 MHz").arg(fixed(s.minSwrAntenna, 2), fixed(s.minSwrFrequency, 4))
                                                  : undefinedText());
    QStringList resonances;
    for (double f : s.resonances)
        resonances << fixed(f, 4);
    m_resonance->setText(rows.isEmpty() ? undefinedText()
                         : resonances.isEmpty() ? tr("keine in der Messung")
                                                : tr("%1 MHz").arg(resonances.join(QLatin1String(", "))));
    // The cases go from most to least specific. A bandwidth is written with its width in kHz: 7.05
    // to 7.20 MHz gives 0.15 * 1000 = 150 kHz. Without one, no rows means undefined and a lowest
    // SWR of 2 or more means there is none. What remains, including rows with no finite lowest
    // SWR, is reported as not within the sweep.
    m_bandwidth->setText(s.hasBandwidth()
                                 ? tr("%1–%2 MHz (%3 kHz)").arg(fixed(s.bandwidthLow, 4), fixed(s.bandwidthHigh, 4),
                                                               fixed((s.bandwidthHigh - s.bandwidthLow) * 1000, 0))
                         : rows.isEmpty() ? undefinedText()
                         : std::isfinite(s.minSwrAntenna) && s.minSwrAntenna >= 2 ? tr("keine (kleinstes SWR 2 oder mehr)")
                                                                                  : tr("nicht innerhalb der Messung"));

    QStringList notes;
    if (!m_cable) {
        notes << tr("Kein Kabel gewählt.");
    } else if (!m_result.valid()) {
        // With several pieces the text names the piece that causes the problem; with one there is
        // nothing to tell apart, so the plain line text does.
        notes << (m_input.pieces.size() > 1 ? pieceProblemText(m_input.pieces, m_result.problemPiece, m_result.problem, undefinedFigure)
                                      : lineProblemText(m_result.problem));
    } else {
        // Counts the rows that pass a test. Rows that aren't passive and rows where the cable
        // model fails are counted separately, because each gets its own explanation in the note.
        const auto count = [&](const auto &test) { return std::count_if(rows.cbegin(), rows.cend(), test); };
        if (const auto faulty = count([](const SweepRow &r) { return r.notPassive; }); faulty > 0)
            notes << tr("%1 von %2 Punkten ohne Werte am anderen Ende: keine passive Antenne und Leitung ergeben sie "
                        "(eine aktive oder fehlerhafte Messung). Die Tabelle nennt den Grund.")
                             .arg(faulty)
                             .arg(rows.size());
        if (const auto other = count([](const SweepRow &r) { return r.problem != LineProblem::None; }); other > 0)
            notes << tr("%1 von %2 Punkten ohne Werte: das Kabelmodell gibt dort keine Dämpfung.").arg(other).arg(rows.size());
        if (const QString hidden = hiddenAntennaNote(m_result, m_analyserError); !hidden.isEmpty())
            notes << hidden + QLatin1Char(' ')
                            + tr("Diese Punkte sind grau und zählen nicht in der Übersicht; das Band zeigt, wie weit "
                                 "das SWR an der Antenne unsicher ist.");
    }
    if (!m_charts->offChart().isEmpty())
        notes << m_charts->offChart();
    m_note->setText(notes.join(QLatin1String("\n")));
    m_export->setEnabled(!rows.isEmpty());
    m_picture->setEnabled(m_tabs->currentIndex() < 3 && !m_sweep.points.isEmpty());
    showCharts();
    // The argument is worked out before pointAt() resets m_pointed. When only the line or a field
    // changed, this shows the same point again with its new figures; an index the new rows no
    // longer cover is given up.
    pointAt(m_pointed >= 0 && m_pointed < rows.size() ? rows.at(m_pointed).frequency : undefinedFigure);
}

void SweepWindow::showCharts()
{
    // The sweep's span where no row has figures yet.
    const double low = m_sweep.points.isEmpty() ? 1 : m_sweep.points.first().frequency;
    // With no sweep loaded the charts are given 1 to 30 MHz as their span.
    const double high = m_sweep.points.isEmpty() ? 30 : m_sweep.points.last().frequency;
    m_charts->show(m_result, low, high, m_input.at, m_showTransmitter->isChecked(), m_tunerBox->tuned());
}

// Only hands the frequency to the tuner box. The tuner result and charts follow when the box
// reports the change through its changed signal.
void SweepWindow::setTuneFrequency(double frequency)
{
    m_tunerBox->setFrequency(frequency);
}

void SweepWindow::retune()
{
    m_tunerBox->retune(m_result, m_input, m_cable.has_value());
}

void SweepWindow::pointAt(double frequency)
{
    const QList<SweepRow> &rows = m_result.rows;
    // Reset first, so that a frequency for which nearestRow() finds nothing leaves no point
    // chosen.
    m_pointed = -1;
    if (const qsizetype i = nearestRow(rows, frequency); i >= 0)
        m_pointed = int(i);
    if (m_pointed < 0) {
        // The hint to use the pointer appears only where there are rows to point at; otherwise the
        // label is blank.
        m_readOut->setText(rows.isEmpty() ? QString() : tr("Zeiger auf ein Diagramm: die Werte des Punkts."));
        m_charts->point(m_result, -1, m_input.at);
        return;
    }
    const SweepRow &row = rows.at(m_pointed);
    QString antennaSwr = fixed(row.swrAntenna, 2);
    // The band is added only where its lower end is finite. The upper end may be infinite, when
    // the analyser's error allows total reflection: an SWR of 3.10 with a band from 1.52 upwards
    // without limit reads 3.10 (1.52–∞).
    if (const auto [bandLow, bandHigh] = row.swrAntennaBand(); std::isfinite(bandLow))
        antennaSwr += QStringLiteral(" (%1–%2)").arg(fixed(bandLow, 2), std::isinf(bandHigh) ? QStringLiteral("∞") : fixed(bandHigh, 2));
    QString text = tr("%1 MHz\nAntenne: %2 Ω, SWR %3\nSender: %4 Ω, SWR %5\nGesamtdämpfung: %6 dB")
                           .arg(fixed(row.frequency, 4), impedanceText(row.antenna), antennaSwr, impedanceText(row.transmitter),
                                fixed(row.swrTransmitter, 2), fixed(row.totalLoss, 2));
    if (row.uncertain)
        text += QLatin1Char('\n') + tr("Unsicher: die Leitung verdeckt die Antenne hier.");
    m_readOut->setText(text);
    m_charts->point(m_result, m_pointed, m_input.at);
}

SmithChart *SweepWindow::smithChart() const
{
    return m_charts->smith();
}

QChartView *SweepWindow::swrChart() const
{
    return m_charts->swrView();
}

QChartView *SweepWindow::impedanceChart() const
{
    return m_charts->impedanceView();
}

TunerControls *SweepWindow::tunerControls() const
{
    return m_tunerBox->controls();
}

// The reference leads into the tuner box's own result, so the next retune changes what a caller
// holding it sees. Copy it to compare two settings; the same goes for tunedSwr().
const TunerResult &SweepWindow::tuned() const
{
    return m_tunerBox->tuned().tuner;
}

const QList<double> &SweepWindow::tunedSwr() const
{
    return m_tunerBox->tuned().swr;
}

QString SweepWindow::readOut() const
{
    return m_readOut->text();
}

Outcome SweepWindow::exportTo(const QString &path) const
{
    QByteArray bytes;
    // The suffix alone picks the format, in upper or lower case: sweep.CSV gives the table, and a
    // name with a different suffix or none gives Touchstone.
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        bytes = sweepCsv(m_result.rows);
    } else {
        // The end written is the one opposite the measurement, the one that had to be computed. A
        // sweep taken at the transmitter therefore exports the antenna.
        const LineEnd other = m_input.at == LineEnd::Transmitter ? LineEnd::Antenna : LineEnd::Transmitter;
        bytes = touchstoneText(sweepEnd(m_result.rows, other), m_result.r0,
                               m_cable ? sweepComments(m_sweep, m_input, m_analyserError, m_result, other)
                                                       + (m_input.pieces.size() > 1 ? QStringList { pieceListText(m_input.pieces) } : QStringList())
                                       : QStringList());
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // export leaves an existing file of that name as it was. A short write counts as a failure
    // too, and the first step that fails supplies the error text.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

Outcome SweepWindow::savePicture(const QString &path) const
{
    QImage image;
    if (m_tabs->currentIndex() == 2) {
        // The Smith chart is drawn anew for the picture and at least 600 pixels each way: a widget
        // of 500 x 720 gives 600 x 720. The other charts are grabbed at the size they have on
        // screen.
        image = m_charts->smith()->picture(m_charts->smith()->size().expandedTo(QSize(600, 600)));
    } else {
        // Only page 1 gives R and X; the remaining pages, the table's included, give the SWR
        // chart.
        QChartView *view = m_tabs->currentIndex() == 1 ? m_charts->impedanceView() : m_charts->swrView();
        image = view->grab().toImage();
    }
    return saveCaptionedPicture(image, pictureCaption(), path);
}

QString SweepWindow::pictureCaption() const
{
    // The caption takes the first and last point for its span, so an empty sweep has to return
    // before them.
    if (m_sweep.points.isEmpty())
        return QString();
    QString caption = tr("%1, %2–%3 MHz, gemessen %4")
                              .arg(m_sweep.fileName, QString::number(m_sweep.points.first().frequency, 'g', 8),
                                   QString::number(m_sweep.points.last().frequency, 'g', 8),
                                   m_input.at == LineEnd::Transmitter ? tr("am Sender") : tr("an der Antenne"));
    if (m_cable)
        caption += QStringLiteral("; ") + stationText();
    return caption;
}

void SweepWindow::chooseFile()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Messung öffnen"), dialogFolder(FileKind::Measurement),
                                                      tr("Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)"));
    rememberFolder(FileKind::Measurement, path);
    // A cancelled dialog returns an empty path, and the sweep shown stays.
    if (!path.isEmpty())
        openFile(path);
}

void SweepWindow::exportDialog()
{
    const QString touchstone = tr("Touchstone 1.1 (*.s1p)");
    const QString csv = tr("Tabelle (*.csv)");
    // The suggested name carries the end that exportTo() writes, not the one measured: dipole.s1p
    // taken at the transmitter becomes dipole-antenne.s1p in German. Only the last suffix is
    // removed, so dipole.v2.s1p keeps dipole.v2.
    const QString suggested = QFileInfo(m_sweep.fileName).completeBaseName() + QLatin1Char('-')
            + (m_input.at == LineEnd::Transmitter ? tr("antenne", "a file name") : tr("sender", "a file name"))
            + QStringLiteral(".s1p");
    const SaveChoice choice = askSaveFile(this, tr("Exportieren"), FileKind::Export, suggested,
                                          { { touchstone, QStringLiteral("s1p") }, { csv, QStringLiteral("csv") } });
    if (choice.chosen())
        warnNotWritten(this, choice.path, exportTo(choice.path));
}

void SweepWindow::pictureDialog()
{
    const SaveChoice choice = askSaveFile(this, tr("Bild speichern"), FileKind::Picture,
                                          tr("messung", "a file name") + QStringLiteral(".png"),
                                          { { tr("Bild (*.png)"), QStringLiteral("png") } });
    if (choice.chosen())
        warnNotWritten(this, choice.path, savePicture(choice.path));
}

void SweepWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

void SweepWindow::dropEvent(QDropEvent *event)
{
    // Of several files dropped together only the first is opened, and an address that isn't a
    // local file is ignored.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        // Accepted before reading, because openFile() may stop in a message box when the file is
        // refused.
        event->acceptProposedAction();
        openFile(urls.first().toLocalFile());
    }
}

void SweepWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when a translator is installed or removed, so an open window changes its
    // language without being built again.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SweepWindow::retranslate()
{
    setWindowTitle(tr("Messung durch die Leitung"));
    m_given->setTitle(tr("Messung"));
    m_atCaption->setText(tr("Gemessen:"));
    // Renaming the items keeps the current index, so a change of language doesn't start a new
    // analysis.
    m_at->setItemText(0, tr("am Sender (durch die Leitung)"));
    m_at->setItemText(1, tr("an der Antenne"));
    m_vfCaption->setText(tr("Verkürzungsfaktor:"));
    m_vf->retranslate();
    m_accuracyCaption->setText(tr("Messfehler:"));
    m_accuracy->setToolTip(tr("Wie weit der Analysator neben der Wahrheit liest, als Reflexionsfaktor (Richtschärfe "
                              "und Ähnliches); kleine Analysatoren etwa −40 dB. Durch eine verlustreiche Leitung "
                              "wächst der Fehler an der Antenne mit der Dämpfung hin und zurück."));
    m_showTransmitter->setText(tr("R und X am Sender zeigen"));
    m_tunerBox->retranslate();
    m_summary->setTitle(tr("An der Antenne"));
    m_minCaption->setText(tr("Kleinstes SWR:"));
    m_resonanceCaption->setText(tr("Resonanz (X = 0):"));
    m_bandwidthCaption->setText(tr("2:1-Bandbreite:"));
    m_open->setText(tr("Messung öffnen..."));
    m_export->setText(tr("Exportieren..."));
    m_picture->setText(tr("Bild speichern..."));
    m_tabs->setTabText(0, tr("SWR"));
    m_tabs->setTabText(1, tr("R und X"));
    m_tabs->setTabText(2, tr("Smith-Diagramm"));
    m_tabs->setTabText(3, tr("Tabelle"));
    m_charts->retranslate();
    m_model->retranslate();
    // The tuner's note too: it said German among English captions after a switch.
    retune();
    // Labels with figures inside their sentences can't be translated in place; showResult() writes
    // them again from the stored result, and the read-out along with them through pointAt().
    showResult();
}
