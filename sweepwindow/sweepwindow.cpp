// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepwindow/sweepwindow.h"

#include "chartkit/chartaxes.h"
#include "chartkit/chartpicture.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "reports/tunertext.h"
#include "chartkit/gappedline.h"
#include "widgets/numberspinbox.h"
#include "chartkit/pointerchartview.h"
#include "programpaths/recentfolders.h"
#include "widgets/savedialog.h"
#include "widgets/windowfit.h"
#include "chartkit/smithchart.h"
#include "reports/sweepreport.h"
#include "sweepwindow/sweeptablemodel.h"
#include "widgets/tunercontrols.h"
#include "widgets/tunerpanel.h"
#include "widgets/tunerschematic.h"
#include "rf/constants.h"
#include "widgets/velocityfactorfield.h"

#include <QChart>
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
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTableView>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const QColor antennaColour(200, 40, 40);
const QColor transmitterColour(30, 100, 200);
const QColor reactanceColour(230, 140, 20);

QLineSeries *lineSeries(QChart *chart, const QColor &colour, Qt::PenStyle style = Qt::SolidLine)
{
    auto *series = new QLineSeries(chart);
    QPen pen(colour, 2, style);
    series->setPen(pen);
    chart->addSeries(series);
    return series;
}

QScatterSeries *markers(QChart *chart, const QColor &colour, double size)
{
    auto *series = new QScatterSeries(chart);
    series->setColor(colour);
    series->setBorderColor(colour.darker(150));
    series->setMarkerSize(size);
    chart->addSeries(series);
    return series;
}

// The highest SWR the chart shows: a mismatch beyond it is a mismatch, whatever the figure.
constexpr double swrChartTop = 10;

} // namespace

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
    m_tunerBox = new QGroupBox(this);
    m_tunerControls = new TunerControls(false, m_tunerBox);
    m_tuneAtCaption = new QLabel(m_tunerBox);
    m_tuneAt = new NumberSpinBox(m_tunerBox);
    m_tuneAt->setObjectName(QStringLiteral("spinBoxTuneAt"));
    applyParameter(m_tuneAt, parameters::frequency);
    m_tuneAtCaption->setBuddy(m_tuneAt);
    m_tuneAtPointer = new QPushButton(m_tunerBox);
    m_tuneAtPointer->setObjectName(QStringLiteral("tuneAtPointerButton"));
    m_tunerNote = new QLabel(m_tunerBox);
    m_tunerNote->setObjectName(QStringLiteral("tunerNoteLabel"));
    m_tunerNote->setWordWrap(true);
    auto *tuner = new QGridLayout(m_tunerBox);
    tuner->addWidget(m_tunerControls, 0, 0, 1, 3);
    tuner->addWidget(m_tuneAtCaption, 1, 0);
    tuner->addWidget(m_tuneAt, 1, 1);
    tuner->addWidget(m_tuneAtPointer, 1, 2);
    tuner->addWidget(m_tunerNote, 2, 0, 1, 3);
    tuner->setColumnStretch(1, 1);

    // What the antenna's sweep tells at a glance.
    m_summary = new QGroupBox(this);
    auto *summary = new QGridLayout(m_summary);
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
    const auto pointed = [this](double x) { pointAt(m_scale.fromChart(x)); };
    auto *swr = new QChart;
    swr->legend()->setAlignment(Qt::AlignBottom);
    // The band first: the curves are drawn over it.
    m_swrBand = new GappedBand(swr, QColor(200, 40, 40, 50));
    m_swrAntenna = new GappedLine(swr, QPen(antennaColour, 2));
    m_swrTransmitter = new GappedLine(swr, QPen(transmitterColour, 2));
    m_swrTuned = new GappedLine(swr, QPen(QColor(120, 60, 170), 2));
    m_swrTwo = lineSeries(swr, QColor(120, 120, 120), Qt::DashLine);
    m_minMarker = markers(swr, antennaColour, 10);
    m_swrPointer = markers(swr, Qt::black, 7);
    m_swrView = new PointerChartView(swr, this, pointed);
    m_swrView->setObjectName(QStringLiteral("swrChart"));
    auto *impedance = new QChart;
    impedance->legend()->setAlignment(Qt::AlignBottom);
    m_rAntenna = new GappedLine(impedance, QPen(antennaColour, 2));
    m_xAntenna = new GappedLine(impedance, QPen(reactanceColour, 2));
    m_rTransmitter = new GappedLine(impedance, QPen(transmitterColour, 2, Qt::DashLine));
    m_xTransmitter = new GappedLine(impedance, QPen(QColor(60, 160, 160), 2, Qt::DashLine));
    m_resonanceMarkers = markers(impedance, reactanceColour, 10);
    m_impedancePointer = markers(impedance, Qt::black, 7);
    m_impedanceView = new PointerChartView(impedance, this, pointed);
    m_impedanceView->setObjectName(QStringLiteral("impedanceChart"));
    for (QScatterSeries *s : { m_minMarker, m_swrPointer, m_resonanceMarkers, m_impedancePointer })
        s->chart()->legend()->markers(s).first()->setVisible(false);
    swr->legend()->markers(m_swrTwo).first()->setVisible(false);
    m_smith = new SmithChart(this);
    connect(m_smith, &SmithChart::pointedAt, this, &SweepWindow::pointAt);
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
    m_tabs->addTab(m_swrView, QString());
    m_tabs->addTab(m_impedanceView, QString());
    m_tabs->addTab(m_smith, QString());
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

    connect(m_at, &QComboBox::currentIndexChanged, this, &SweepWindow::recompute);
    connect(m_vf, &VelocityFactorField::changed, this, &SweepWindow::recompute);
    connect(m_accuracy, &QDoubleSpinBox::valueChanged, this, &SweepWindow::recompute);
    connect(m_showTransmitter, &QCheckBox::toggled, this, &SweepWindow::showCharts);
    connect(m_tunerControls, &TunerControls::changed, this, [this] {
        retune();
        showCharts();
    });
    connect(m_tuneAt, &QDoubleSpinBox::valueChanged, this, [this] {
        retune();
        showCharts();
    });
    connect(m_tuneAtPointer, &QPushButton::clicked, this, [this] {
        if (m_pointed >= 0 && m_pointed < m_result.rows.size())
            setTuneFrequency(m_result.rows.at(m_pointed).frequency);
    });
    connect(m_open, &QPushButton::clicked, this, &SweepWindow::chooseFile);
    connect(m_export, &QPushButton::clicked, this, &SweepWindow::exportDialog);
    connect(m_picture, &QPushButton::clicked, this, &SweepWindow::pictureDialog);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) { m_picture->setEnabled(page < 3 && !m_sweep.points.isEmpty()); });
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &index) {
        if (index.isValid() && index.row() < m_result.rows.size())
            pointAt(m_result.rows.at(index.row()).frequency);
    });
    retranslate();
    resize(1180, 720);
    fitOnScreen(this);
}

SweepWindow::~SweepWindow()
{
    for (GappedLine *line : { m_swrAntenna, m_swrTransmitter, m_swrTuned, m_rAntenna, m_xAntenna, m_rTransmitter, m_xTransmitter })
        delete line;
    delete m_swrBand;
}

Outcome SweepWindow::load(const QString &path)
{
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return read.error();
    m_sweep = read.value();
    m_filePath = path;
    m_pointed = -1;
    {
        // A new sweep: the tuner is set at its centre until the user says otherwise, and only
        // within the sweep (a frequency beyond it would be the nearest end's, unsaid).
        const QSignalBlocker block(m_tuneAt);
        const auto [low, high] = std::minmax_element(m_sweep.points.cbegin(), m_sweep.points.cend(),
                                                     [](const SweepPoint &a, const SweepPoint &b) { return a.frequency < b.frequency; });
        m_tuneAt->setRange(low->frequency, high->frequency);
        m_tuneAt->setValue((m_sweep.points.first().frequency + m_sweep.points.last().frequency) / 2);
    }
    recompute();
    return {};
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

void SweepWindow::setLine(const LineInput &station)
{
    const qsizetype main = mainRunIndex(station.pieces);
    const Cable *cable = main >= 0 ? &station.pieces.at(main).cable : nullptr;
    m_cable = cable ? std::optional<Cable>(*cable) : std::nullopt;
    {
        const QSignalBlocker block(m_vf);
        m_vf->setCable(cable);
    }
    m_station = station;
    recompute();
}

void SweepWindow::setFeet(bool feet)
{
    m_feet = feet;
    m_stationLabel->setText(stationText());
}

void SweepWindow::recompute()
{
    m_input = behindConnectors(m_station);
    m_input.mainVelocityFactor = m_vf->value();
    m_input.at = m_at->currentIndex() == 1 ? LineEnd::Antenna : LineEnd::Transmitter;
    m_analyserError = m_accuracy->value();
    m_result = !m_cable || m_sweep.points.isEmpty() ? SweepResult() : analyseSweep(m_input, m_sweep.points, m_analyserError);
    m_model->setRows(m_result.rows);
    retune();
    showResult();
}

QString SweepWindow::stationText() const
{
    if (!m_cable)
        return tr("Kein Kabel gewählt.");
    const LinePieces pieces = withoutConnectors(m_station.pieces);
    const double metres = lineLength(pieces);
    const QString length = m_feet ? tr("%1 ft").arg(QString::number(metres / metresPerFoot, 'f', 3))
                                  : tr("%1 m").arg(QString::number(metres, 'g', QLocale::FloatingPointShortest));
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
    m_min->setText(std::isfinite(s.minSwrAntenna) ? tr("%1 bei %2 MHz").arg(fixed(s.minSwrAntenna, 2), fixed(s.minSwrFrequency, 4))
                                                  : undefinedText());
    QStringList resonances;
    for (double f : s.resonances)
        resonances << fixed(f, 4);
    m_resonance->setText(rows.isEmpty() ? undefinedText()
                         : resonances.isEmpty() ? tr("keine in der Messung")
                                                : tr("%1 MHz").arg(resonances.join(QLatin1String(", "))));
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
        notes << (m_input.pieces.size() > 1 ? pieceProblemText(m_input.pieces, m_result.problemPiece, m_result.problem, undefinedFigure)
                                      : lineProblemText(m_result.problem));
    } else {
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
    if (!m_offChart.isEmpty())
        notes << m_offChart;
    m_note->setText(notes.join(QLatin1String("\n")));
    m_export->setEnabled(!rows.isEmpty());
    m_picture->setEnabled(m_tabs->currentIndex() < 3 && !m_sweep.points.isEmpty());
    showCharts();
    pointAt(m_pointed >= 0 && m_pointed < rows.size() ? rows.at(m_pointed).frequency : undefinedFigure);
}

void SweepWindow::showCharts()
{
    const QList<SweepRow> &rows = m_result.rows;
    const bool atTransmitter = m_input.at == LineEnd::Transmitter;
    double low = 1, high = 30;
    if (!rows.isEmpty()) {
        low = rows.first().frequency;
        high = rows.last().frequency;
    } else if (!m_sweep.points.isEmpty()) {
        low = m_sweep.points.first().frequency;
        high = m_sweep.points.last().frequency;
    }
    m_scale = frequencyScale(low, high);

    // Which rows each end draws: the measured end always (its own reading), the other end
    // where it has figures; no line where a row draws nothing.
    const auto antennaShown = [&](const SweepRow &row) { return !atTransmitter || row.hasFigures(); };
    const auto transmitterShown = [&](const SweepRow &row) { return atTransmitter || row.hasFigures(); };
    const auto runs = [&](const auto &shown, const auto &value) {
        QList<QList<QPointF>> all(1);
        for (const SweepRow &row : rows) {
            const double y = value(row);
            if (shown(row) && std::isfinite(y))
                all.last() << m_scale.point(row.frequency, y);
            else if (!all.last().isEmpty())
                all.append(QList<QPointF>());
        }
        for (QList<QPointF> &run : all)
            run = thinned(run);
        return all;
    };
    const auto swrAntenna = runs(antennaShown, [](const SweepRow &r) { return r.swrAntenna; });
    const auto swrTransmitter = runs(transmitterShown, [](const SweepRow &r) { return r.swrTransmitter; });
    // The SWR at the transmitter with the tuner as set, where one is.
    QList<QList<QPointF>> swrTuned(1);
    const QList<double> &tunedSwr = m_tuned.swr;
    for (qsizetype i = 0; i < tunedSwr.size() && i < rows.size(); ++i) {
        if (std::isfinite(tunedSwr.at(i)))
            swrTuned.last() << m_scale.point(rows.at(i).frequency, std::min(tunedSwr.at(i), swrChartTop));
        else if (!swrTuned.last().isEmpty())
            swrTuned.append(QList<QPointF>());
    }
    for (QList<QPointF> &run : swrTuned)
        run = thinned(run);
    double swrTop = 2.5;
    int above = 0;
    for (const QList<QList<QPointF>> *all : { &swrAntenna, &swrTransmitter, static_cast<const QList<QList<QPointF>> *>(&swrTuned) })
        for (const QList<QPointF> &run : *all)
            for (const QPointF &p : run) {
                swrTop = std::max(swrTop, std::min(swrChartTop, p.y()));
                above += p.y() > swrChartTop;
            }
    // The band of the antenna's SWR within the analyser's error, wherever the antenna has one.
    QList<QList<GappedBand::Point>> band(1);
    for (const SweepRow &row : rows) {
        const auto [bandLow, bandHigh] = row.swrAntennaBand();
        if (std::isfinite(bandLow))
            band.last().append({ m_scale.toChart(row.frequency), bandLow, std::min(bandHigh, swrChartTop) });
        else if (!band.last().isEmpty())
            band.append(QList<GappedBand::Point>());
    }
    m_swrBand->setRuns(band);
    m_swrAntenna->setRuns(swrAntenna);
    m_swrTransmitter->setRuns(swrTransmitter);
    m_swrTuned->setRuns(swrTuned);
    m_swrTuned->setVisible(!tunedSwr.isEmpty());
    m_swrTuned->setName(tunedSwr.isEmpty() ? QString() : tr("Mit Tuner bei %1 MHz").arg(fixed(m_tuned.frequency, 3)));
    m_swrTwo->replace({ m_scale.point(low, 2), m_scale.point(high, 2) });
    const SweepSummary &s = m_result.summary;
    m_minMarker->replace(std::isfinite(s.minSwrAntenna) ? QList<QPointF> { m_scale.point(s.minSwrFrequency, s.minSwrAntenna) }
                                                        : QList<QPointF> {});
    m_offChart = above > 0 ? tr("%1 Werte liegen über SWR %2, oberhalb des Diagramms.").arg(above).arg(swrChartTop) : QString();

    // R and X: the antenna's, and the transmitter's where asked for, or where the antenna has
    // nothing to show of a sweep taken at the transmitter.
    const auto rA = runs(antennaShown, [](const SweepRow &r) { return r.antenna.real(); });
    const auto xA = runs(antennaShown, [](const SweepRow &r) { return r.antenna.imag(); });
    const bool antennaEmpty = std::all_of(rA.cbegin(), rA.cend(), [](const QList<QPointF> &run) { return run.isEmpty(); });
    const bool transmitter = m_showTransmitter->isChecked() || (atTransmitter && antennaEmpty);
    const auto rT = runs(transmitterShown, [](const SweepRow &r) { return r.transmitter.real(); });
    const auto xT = runs(transmitterShown, [](const SweepRow &r) { return r.transmitter.imag(); });
    double valueLow = 0, valueHigh = 0;
    bool any = false;
    for (const auto *all : { &rA, &xA, &rT, &xT }) {
        if (!transmitter && (all == &rT || all == &xT))
            continue;
        for (const QList<QPointF> &run : *all)
            for (const QPointF &p : run) {
                valueLow = any ? std::min(valueLow, p.y()) : p.y();
                valueHigh = any ? std::max(valueHigh, p.y()) : p.y();
                any = true;
            }
    }
    m_rAntenna->setRuns(rA);
    m_xAntenna->setRuns(xA);
    m_rTransmitter->setRuns(rT);
    m_xTransmitter->setRuns(xT);
    m_rTransmitter->setVisible(transmitter);
    m_xTransmitter->setVisible(transmitter);
    QList<QPointF> resonances;
    for (double f : s.resonances)
        resonances << m_scale.point(f, 0);
    m_resonanceMarkers->replace(resonances);

    const double top = std::ceil(swrTop * 2) / 2;
    auto *swrAxis = valueAxis(1, top, tr("SWR (%1 Ω)").arg(QString::number(std::isfinite(m_result.r0) ? m_result.r0 : 50.0)));
    swrAxis->setRange(1, top);
    replaceAxes(m_swrView->chart(), frequencyAxis(m_scale, tr("Frequenz / MHz")), swrAxis);
    const double span = std::max(1.0, valueHigh - valueLow);
    replaceAxes(m_impedanceView->chart(), frequencyAxis(m_scale, tr("Frequenz / MHz")),
                valueAxis(std::min(0.0, valueLow - 0.05 * span), valueHigh + 0.05 * span, tr("R, X / Ω")));

    // The Smith chart: every row, a gap where an end shows nothing; so its indices are the rows'.
    SmithChart::Locus antenna { tr("Antenne"), antennaColour, {}, {} };
    SmithChart::Locus shack { tr("Sender"), transmitterColour, {}, {} };
    const ComplexImpedance gap(undefinedFigure, undefinedFigure);
    for (const SweepRow &row : rows) {
        antenna.frequencies << row.frequency;
        antenna.points << (antennaShown(row) ? row.antenna : gap);
        shack.frequencies << row.frequency;
        shack.points << (transmitterShown(row) ? row.transmitter : gap);
    }
    if (rows.isEmpty())
        m_smith->clear();
    else
        m_smith->setLoci(m_result.r0, { antenna, shack });
}

void SweepWindow::setTuneFrequency(double frequency)
{
    m_tuneAt->setValue(frequency);
}

void SweepWindow::retune()
{
    m_tuned = TunedSweep();
    const TunerControls::Place place = m_tunerControls->place();
    const bool on = place != TunerControls::None;
    m_tuneAt->setEnabled(on);
    m_tuneAtPointer->setEnabled(on);
    m_tunerNote->setVisible(on);
    const QList<SweepRow> &rows = m_result.rows;
    if (!on || rows.isEmpty() || !m_cable)
        return;
    const LineEnd where = place == TunerControls::Shack ? LineEnd::Transmitter : LineEnd::Antenna;
    const TunedSweep tuned = tuneSweep(m_result, m_input, m_tunerControls->settings(), where, m_tuneAt->value());
    if (!tuned.rowHasFigures) {
        m_tunerNote->setText(tr("Bei %1 MHz hat die Messung keine Werte: dort lässt sich kein Tuner einstellen.")
                                     .arg(fixed(tuned.frequency, 3)));
        return;
    }
    if (!tuned.tuner.matched()) {
        m_tunerNote->setText(tr("Bei %1 MHz: %2").arg(fixed(tuned.frequency, 3), tunerProblemText(tuned.tuner)));
        return;
    }
    m_tuned = tuned;
    // How far the setting carries: the run of points around it with an SWR of at most 2.
    const RowSpan &span = tuned.span;
    const QString parts = tunerPartLabels(tuned.tuner).join(QStringLiteral(", "));
    m_tunerNote->setText(tr("%1, abgestimmt bei %2 MHz: %3. SWR am Sender bis 2 von %4 bis %5 MHz.")
                                 .arg(tunerNetworkName(tuned.tuner.kind), fixed(tuned.frequency, 3),
                                      parts.isEmpty() ? tr("keine Bauteile") : parts,
                                      fixed(span.valid() ? rows.at(span.first).frequency : undefinedFigure, 3),
                                      fixed(span.valid() ? rows.at(span.last).frequency : undefinedFigure, 3)));
}

void SweepWindow::pointAt(double frequency)
{
    const QList<SweepRow> &rows = m_result.rows;
    m_pointed = -1;
    if (const qsizetype i = nearestRow(rows, frequency); i >= 0)
        m_pointed = int(i);
    if (m_pointed < 0) {
        m_readOut->setText(rows.isEmpty() ? QString() : tr("Zeiger auf ein Diagramm: die Werte des Punkts."));
        m_swrPointer->clear();
        m_impedancePointer->clear();
        m_smith->setHighlight(-1);
        return;
    }
    const SweepRow &row = rows.at(m_pointed);
    QString antennaSwr = fixed(row.swrAntenna, 2);
    if (const auto [bandLow, bandHigh] = row.swrAntennaBand(); std::isfinite(bandLow))
        antennaSwr += QStringLiteral(" (%1–%2)").arg(fixed(bandLow, 2), std::isinf(bandHigh) ? QStringLiteral("∞") : fixed(bandHigh, 2));
    QString text = tr("%1 MHz\nAntenne: %2 Ω, SWR %3\nSender: %4 Ω, SWR %5\nGesamtdämpfung: %6 dB")
                           .arg(fixed(row.frequency, 4), impedanceText(row.antenna), antennaSwr, impedanceText(row.transmitter),
                                fixed(row.swrTransmitter, 2), fixed(row.totalLoss, 2));
    if (row.uncertain)
        text += QLatin1Char('\n') + tr("Unsicher: die Leitung verdeckt die Antenne hier.");
    m_readOut->setText(text);
    const bool atTransmitter = m_input.at == LineEnd::Transmitter;
    const bool antennaShown = !atTransmitter || row.hasFigures();
    if (antennaShown && std::isfinite(row.swrAntenna))
        m_swrPointer->replace({ m_scale.point(row.frequency, std::min(row.swrAntenna, swrChartTop)) });
    else if (atTransmitter && std::isfinite(row.swrTransmitter))
        m_swrPointer->replace({ m_scale.point(row.frequency, std::min(row.swrTransmitter, swrChartTop)) });
    else
        m_swrPointer->clear();
    const ComplexImpedance shown = antennaShown ? row.antenna : row.transmitter;
    if (std::isfinite(shown.real()) && std::isfinite(shown.imag()))
        m_impedancePointer->replace({ m_scale.point(row.frequency, shown.real()), m_scale.point(row.frequency, shown.imag()) });
    else
        m_impedancePointer->clear();
    m_smith->setHighlight(m_pointed);
}

QString SweepWindow::readOut() const
{
    return m_readOut->text();
}

Outcome SweepWindow::exportTo(const QString &path) const
{
    QByteArray bytes;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        bytes = sweepCsv(m_result.rows);
    } else {
        const LineEnd other = m_input.at == LineEnd::Transmitter ? LineEnd::Antenna : LineEnd::Transmitter;
        bytes = touchstoneText(sweepEnd(m_result.rows, other), m_result.r0,
                               m_cable ? sweepComments(m_sweep, m_input, m_analyserError, m_result, other)
                                                       + (m_input.pieces.size() > 1 ? QStringList { pieceListText(m_input.pieces) } : QStringList())
                                       : QStringList());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

Outcome SweepWindow::savePicture(const QString &path) const
{
    QImage image;
    if (m_tabs->currentIndex() == 2) {
        image = m_smith->picture(m_smith->size().expandedTo(QSize(600, 600)));
    } else {
        QChartView *view = m_tabs->currentIndex() == 1 ? m_impedanceView : m_swrView;
        image = view->grab().toImage();
    }
    return saveCaptionedPicture(image, pictureCaption(), path);
}

QString SweepWindow::pictureCaption() const
{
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
    if (!path.isEmpty())
        openFile(path);
}

void SweepWindow::exportDialog()
{
    const QString touchstone = tr("Touchstone 1.1 (*.s1p)");
    const QString csv = tr("Tabelle (*.csv)");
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
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        event->acceptProposedAction();
        openFile(urls.first().toLocalFile());
    }
}

void SweepWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SweepWindow::retranslate()
{
    setWindowTitle(tr("Messung durch die Leitung"));
    m_given->setTitle(tr("Messung"));
    m_atCaption->setText(tr("Gemessen:"));
    m_at->setItemText(0, tr("am Sender (durch die Leitung)"));
    m_at->setItemText(1, tr("an der Antenne"));
    m_vfCaption->setText(tr("Verkürzungsfaktor:"));
    m_vf->retranslate();
    m_accuracyCaption->setText(tr("Messfehler:"));
    m_accuracy->setToolTip(tr("Wie weit der Analysator neben der Wahrheit liest, als Reflexionsfaktor (Richtschärfe "
                              "und Ähnliches); kleine Analysatoren etwa −40 dB. Durch eine verlustreiche Leitung "
                              "wächst der Fehler an der Antenne mit der Dämpfung hin und zurück."));
    m_showTransmitter->setText(tr("R und X am Sender zeigen"));
    m_tunerBox->setTitle(tr("Tuner"));
    m_tuneAtCaption->setText(tr("Abgestimmt bei / MHz:"));
    m_tuneAtPointer->setText(tr("Zeiger übernehmen"));
    m_tuneAtPointer->setToolTip(tr("Den Tuner bei der Frequenz abstimmen, auf die der Zeiger im Diagramm zeigt."));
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
    m_swrAntenna->setName(tr("SWR an der Antenne"));
    m_swrTwo->setName(QString());
    m_swrTransmitter->setName(tr("SWR am Sender"));
    m_rAntenna->setName(tr("R Antenne"));
    m_xAntenna->setName(tr("X Antenne"));
    m_rTransmitter->setName(tr("R Sender"));
    m_xTransmitter->setName(tr("X Sender"));
    m_smith->setEndNames(tr("Antenne"), tr("Sender"));
    m_model->retranslate();
    // The tuner's note too: it said German among English captions after a switch.
    retune();
    showResult();
}
