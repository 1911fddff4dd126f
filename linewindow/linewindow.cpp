// SPDX-License-Identifier: GPL-3.0-or-later
#include "linewindow/linewindow.h"

#include "chartkit/chartaxes.h"
#include "chartkit/chartpicture.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "chartkit/gappedline.h"
#include "physics/linevoltage.h"
#include "widgets/numberspinbox.h"
#include "widgets/powerbreakdownview.h"
#include "programpaths/recentfolders.h"
#include "widgets/savedialog.h"
#include "widgets/windowfit.h"
#include "chartkit/smithchart.h"
#include "widgets/tunercontrols.h"
#include "widgets/tunerpanel.h"
#include "rf/constants.h"
#include "widgets/velocityfactorfield.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QValueAxis>

#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A read-out that keeps room for an everyday impedance, so the table does not jump with
// each figure, and grows for a longer one.
class ReadOut : public QLabel
{
public:
    // The name is the object name by which the label can be found. The text can be selected with
    // the mouse, so a figure can be copied.
    ReadOut(QWidget *parent, const char *name)
        : QLabel(parent)
    {
        setObjectName(QLatin1String(name));
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFrameShape(QFrame::Panel);
        setFrameShadow(QFrame::Sunken);
        setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    // expandedTo() takes the larger value in each direction. room() has height 0, so it raises the
    // width alone and the label's own height stays.
    QSize minimumSizeHint() const override { return QLabel::minimumSizeHint().expandedTo(room()); }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(room()); }

private:
    // Measured in the current font, with 8 pixels added to the text's width.
    QSize room() const { return { fontMetrics().horizontalAdvance(QStringLiteral("999.99 - j999.99")) + 8, 0 }; }
};

QLabel *readOut(QWidget *parent, const char *name)
{
    return new ReadOut(parent, name);
}

} // namespace

// Builds the form on the left and the tabs on the right. Afterwards an edit of the given values
// goes to recompute(), which analyses the line and calls showResult(); that fills the table and
// calls showVoltage(), showBreakdown() and showTuner(). The last steps here call retranslate(),
// which ends in showResult(), so the labels, series, tabs and tuner panel must exist by then.
LineWindow::LineWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("LineWindow"));
    m_stationLabel = new QLabel(this);
    m_stationLabel->setObjectName(QStringLiteral("stationLabel"));
    m_stationLabel->setWordWrap(true);
    // Room for two lines from the start: the form below does not move when the header wraps
    // (a click aimed at R landed in X).
    m_stationLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_stationLabel->setMinimumHeight(2 * m_stationLabel->fontMetrics().lineSpacing());
    m_powerIntoLine = new QLabel(this);
    m_powerIntoLine->setObjectName(QStringLiteral("powerIntoLineLabel"));
    m_powerIntoLine->setWordWrap(true);

    // What is given: R + jX, where it was taken, the velocity factor for this calculation.
    m_given = new QGroupBox(this);
    m_mainRunCaption = new QLabel(m_given);
    m_mainRun = new QComboBox(m_given);
    m_mainRun->setObjectName(QStringLiteral("comboBoxMainRun"));
    // Long cable names must not widen the window: the list shows them whole.
    m_mainRun->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The box asks for a width of about 20 characters, whatever the length of the entries.
    m_mainRun->setMinimumContentsLength(20);
    m_mainRunCaption->setBuddy(m_mainRun);
    // activated comes from a choice by the user and not from setCurrentIndex(), so setting the
    // main run from the program does not report it back.
    connect(m_mainRun, &QComboBox::activated, this, &LineWindow::mainRunChosen);
    m_rCaption = new QLabel(m_given);
    m_xCaption = new QLabel(m_given);
    m_atCaption = new QLabel(m_given);
    m_vfCaption = new QLabel(m_given);
    m_r = numberField(m_given, "spinBoxR", parameters::resistance, parameters::resistance.fallback);
    m_x = numberField(m_given, "spinBoxX", parameters::reactance, parameters::reactance.fallback);
    m_at = new QComboBox(m_given);
    m_at->setObjectName(QStringLiteral("comboBoxAt"));
    // Two empty entries, whose texts retranslate() sets by position. Position 0 is the antenna and
    // 1 the transmitter, as given(), setGiven() and recompute() read them.
    m_at->addItems({ QString(), QString() });
    m_vf = new VelocityFactorField(m_given);
    m_rCaption->setBuddy(m_r);
    m_xCaption->setBuddy(m_x);
    m_atCaption->setBuddy(m_at);
    m_vfCaption->setBuddy(m_vf->spinBox());
    auto *given = new QGridLayout(m_given);
    given->addWidget(m_mainRunCaption, 0, 0);
    given->addWidget(m_mainRun, 0, 1, 1, 2);
    given->addWidget(m_rCaption, 1, 0);
    given->addWidget(m_r, 1, 1);
    given->addWidget(m_xCaption, 2, 0);
    given->addWidget(m_x, 2, 1);
    given->addWidget(m_atCaption, 3, 0);
    given->addWidget(m_at, 3, 1, 1, 2);
    given->addWidget(m_vfCaption, 4, 0);
    given->addWidget(m_vf->spinBox(), 4, 1);
    given->addWidget(m_vf->resetButton(), 4, 2);
    given->addWidget(m_vf->note(), 5, 1, 1, 2);
    given->setColumnStretch(1, 1);

    // What follows: both ends side by side, then the line.
    m_results = new QGroupBox(this);
    auto *grid = new QGridLayout(m_results);
    m_antennaHead = new QLabel(m_results);
    m_transmitterHead = new QLabel(m_results);
    for (QLabel *head : { m_antennaHead, m_transmitterHead }) {
        head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = head->font();
        bold.setBold(true);
        head->setFont(bold);
    }
    grid->addWidget(m_antennaHead, 0, 1);
    grid->addWidget(m_transmitterHead, 0, 2);
    int row = 1;
    // Takes the members by reference to the pointer, so that one call both makes the labels and
    // stores them. `row` is shared with the lambda for a single value below, so the order of the
    // calls is the order of the table.
    const auto twoEnds = [&](QLabel *&caption, QLabel *&load, QLabel *&input, const char *loadName, const char *inputName) {
        caption = new QLabel(m_results);
        load = readOut(m_results, loadName);
        input = readOut(m_results, inputName);
        grid->addWidget(caption, row, 0);
        grid->addWidget(load, row, 1);
        grid->addWidget(input, row, 2);
        ++row;
    };
    twoEnds(m_zCaption, m_zLoad, m_zInput, "loadLabel", "inputLabel");
    // What the SWR, |Gamma| and return loss at each end refer to: the nominal impedance of the
    // piece there (a 75 ohm pigtail at the antenna, a 50 ohm jumper in the shack).
    twoEnds(m_referenceCaption, m_referenceLoad, m_referenceInput, "referenceLoadLabel", "referenceInputLabel");
    twoEnds(m_swrCaption, m_swrLoad, m_swrInput, "swrLoadLabel", "swrInputLabel");
    twoEnds(m_gammaCaption, m_gammaLoad, m_gammaInput, "gammaLoadLabel", "gammaInputLabel");
    twoEnds(m_rlCaption, m_rlLoad, m_rlInput, "returnLossLoadLabel", "returnLossInputLabel");
    // A value that holds for the line as a whole spans both columns.
    const auto one = [&](QLabel *&caption, QLabel *&value, const char *name) {
        caption = new QLabel(m_results);
        value = readOut(m_results, name);
        grid->addWidget(caption, row, 0);
        grid->addWidget(value, row, 1, 1, 2);
        ++row;
    };
    one(m_zoCaption, m_zo, "zoLabel");
    one(m_matchedCaption, m_matched, "matchedLossLabel");
    one(m_totalCaption, m_total, "totalLossLabel");
    one(m_powerCaption, m_power, "powerLabel");
    one(m_electricalCaption, m_electrical, "electricalLengthLabel");
    one(m_wavelengthCaption, m_wavelength, "wavelengthLabel");
    one(m_vfMinusCaption, m_vfMinus, "vfMinusLabel");
    one(m_vfPlusCaption, m_vfPlus, "vfPlusLabel");
    // Voltage and current at the power into the line, against the cable's rating.
    twoEnds(m_voltageCaption, m_voltageLoad, m_voltageInput, "voltageLoadLabel", "voltageInputLabel");
    twoEnds(m_currentCaption, m_currentLoad, m_currentInput, "currentLoadLabel", "currentInputLabel");
    one(m_maxVoltageCaption, m_maxVoltage, "maxVoltageLabel");
    one(m_maxCurrentCaption, m_maxCurrent, "maxCurrentLabel");
    one(m_ratingCaption, m_voltageRating, "voltageRatingLabel");
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    // Height for three lines is kept even while the note is empty, so the form does not move when
    // one appears.
    m_note->setMinimumHeight(3 * fontMetrics().height());
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_chart = new SmithChart(this);
    // |V| and |I| along the line, from the antenna, with the rating where one applies.
    auto *along = new QChart;
    along->legend()->setAlignment(Qt::AlignBottom);
    m_voltageSeries = new QLineSeries(along);
    m_voltageSeries->setPen(QPen(QColor(200, 40, 40), 2));
    m_currentSeries = new QLineSeries(along);
    m_currentSeries->setPen(QPen(QColor(30, 100, 200), 2));
    for (QLineSeries *series : { m_voltageSeries, m_currentSeries })
        along->addSeries(series);
    // The junctions between pieces, on the voltage curve.
    m_junctionSeries = new QScatterSeries(along);
    // The markers are added after the two curves and so lie on top of them.
    m_junctionSeries->setMarkerSize(9);
    m_junctionSeries->setColor(QColor(40, 40, 40));
    m_junctionSeries->setBorderColor(QColor(40, 40, 40));
    along->addSeries(m_junctionSeries);
    // Each piece's rating over its own stretch, in the voltage's colour: it is a limit of the
    // voltage, not of the current drawn beside it.
    m_ratingLine = std::make_unique<GappedLine>(along, QPen(QColor(200, 40, 40).darker(120), 1.5, Qt::DashLine));
    m_alongView = new QChartView(along, this);
    m_alongView->setObjectName(QStringLiteral("voltageChart"));
    m_alongView->setRenderHint(QPainter::Antialiasing);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("chartTabs"));
    // The order of the four tabs is fixed: retranslate() names them by index 0 to 3.
    m_tabs->addTab(m_chart, QString());
    m_tabs->addTab(m_alongView, QString());
    m_breakdown = new PowerBreakdownView(this);
    m_tabs->addTab(m_breakdown, QString());
    m_tuner = new TunerPanel(this);
    m_tabs->addTab(m_tuner, QString());
    // The tuner does not change the line's own analysis, so its tab is renewed without
    // recompute().
    connect(m_tuner->controls(), &TunerControls::changed, this, [this] {
        // Where a tuner is asked for, it is what the user wants to see.
        if (m_tuner->controls()->place() != TunerControls::None)
            m_tabs->setCurrentWidget(m_tuner);
        showTuner();
    });
    m_save = new QPushButton(this);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_openMeasurement = new QPushButton(this);
    m_openMeasurement->setObjectName(QStringLiteral("openMeasurementButton"));
    setAcceptDrops(true);

    auto *left = new QVBoxLayout;
    left->addWidget(m_stationLabel);
    left->addWidget(m_powerIntoLine);
    left->addWidget(m_given);
    left->addWidget(m_results);
    left->addWidget(m_note);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(m_tabs, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_openMeasurement);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    right->addLayout(buttons);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    // The stretch is on the right side, so a wider window gives its room to the charts.
    layout->addLayout(right, 1);

    // Connected after the fields have their starting values, so setting up the form calculates
    // nothing.
    connect(m_r, &QDoubleSpinBox::valueChanged, this, &LineWindow::recompute);
    connect(m_x, &QDoubleSpinBox::valueChanged, this, &LineWindow::recompute);
    connect(m_vf, &VelocityFactorField::changed, this, &LineWindow::recompute);
    connect(m_at, &QComboBox::currentIndexChanged, this, &LineWindow::recompute);
    connect(m_save, &QPushButton::clicked, this, &LineWindow::savePictureDialog);
    connect(m_openMeasurement, &QPushButton::clicked, this, [this] {
        // A cancelled dialog gives an empty path, and then no measurement is announced.
        const QString path = QFileDialog::getOpenFileName(this, tr("Messung öffnen"), dialogFolder(FileKind::Measurement),
                                                          tr("Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)"));
        rememberFolder(FileKind::Measurement, path);
        if (!path.isEmpty())
            emit measurementChosen(path);
    });
    // There is no cable yet, so the first showResult() fills the table with the text for undefined
    // figures.
    retranslate();
    resize(1100, 740);
    fitOnScreen(this);
}

// Defaulted here, where gappedline.h is included: destroying m_ratingLine needs the complete type.
LineWindow::~LineWindow() = default;

// What the form holds now, before any analysis; an index other than 1 means the antenna.
std::pair<ComplexImpedance, LineEnd> LineWindow::given() const
{
    return { ComplexImpedance(m_r->value(), m_x->value()), m_at->currentIndex() == 1 ? LineEnd::Transmitter : LineEnd::Antenna };
}

// Keeps the choice by its position, not by its name. An index past the new end becomes -1, no
// choice: position 4 in a list of three is dropped.
void LineWindow::setCableList(const QStringList &entries)
{
    const QSignalBlocker block(m_mainRun);
    const int index = m_mainRun->currentIndex();
    m_mainRun->clear();
    m_mainRun->addItems(entries);
    m_mainRun->setCurrentIndex(index < entries.size() ? index : -1);
}

// Follows a choice made elsewhere, without sending a signal back. An index of -1 leaves the box
// without a choice.
void LineWindow::setMainRun(int index)
{
    const QSignalBlocker block(m_mainRun);
    m_mainRun->setCurrentIndex(index);
}

// Sets three fields that would each start a calculation, the first two with a mix of old and new
// values. The blockers hold that back, and their scope must end before the single recompute().
void LineWindow::setGiven(const ComplexImpedance &z, LineEnd at)
{
    {
        const QSignalBlocker r(m_r), x(m_x), where(m_at);
        // recompute() reads the fields again, so the calculation uses the value as the spin box
        // holds it, within its range and decimals.
        m_r->setValue(z.real());
        m_x->setValue(z.imag());
        m_at->setCurrentIndex(at == LineEnd::Transmitter ? 1 : 0);
    }
    recompute();
}

// Takes over a station: its main run gives the cable for the header, the velocity factor and the
// rating. The caller's R, X and place stay as the form has them.
void LineWindow::setLine(const LineInput &station)
{
    const qsizetype main = mainRunIndex(station.pieces);
    // Points into the caller's station and is used only during this call; m_cable is a copy.
    // Without a main run both are empty, and recompute() then makes an empty analysis.
    const Cable *cable = main >= 0 ? &station.pieces.at(main).cable : nullptr;
    m_cable = cable ? std::optional<Cable>(*cable) : std::nullopt;
    {
        // A signal from the new velocity factor would run recompute() while m_station is still the
        // old one.
        const QSignalBlocker block(m_vf);
        m_vf->setCable(cable);
    }
    m_station = station;
    recompute();
}

// Lengths are kept in metres and converted where they are shown, so a new unit needs new texts and
// charts but no calculation.
void LineWindow::setFeet(bool feet)
{
    m_feet = feet;
    retranslate();
}

// m_station stays as it was given; the form's R, X, place and velocity factor go into the copy
// m_input. The tuner and the caption of a saved picture read m_input too, so both match the
// analysis shown.
void LineWindow::recompute()
{
    m_input = m_station;
    m_input.impedance = ComplexImpedance(m_r->value(), m_x->value());
    m_input.at = m_at->currentIndex() == 1 ? LineEnd::Transmitter : LineEnd::Antenna;
    m_input.mainVelocityFactor = m_vf->value();
    // Counts the calculations, not the redraws: a change of unit or language leaves it as it is.
    ++m_computations;
    // Without a cable the analysis is a default one, so no figure of the line before stays behind.
    m_analysis = m_cable ? analyseLineAt(m_input) : LineAtAnalysis();
    showResult();
}

// Shows m_analysis and calculates nothing new for the line, so it can run again for another
// language or unit. The tuner is the exception: showTuner() at the end does its own analysis.
void LineWindow::showResult()
{
    const LineImpedanceResult &r = m_analysis.whole();
    const bool shown = m_cable && r.valid();
    // The one place that decides between figure and undefined text, so the lines below need no
    // test of their own.
    const auto set = [&](QLabel *label, const QString &text) { label->setText(shown ? text : undefinedText()); };
    set(m_zLoad, impedanceText(r.load));
    set(m_zInput, impedanceText(r.input));
    set(m_referenceLoad, QString::number(r.r0Load));
    set(m_referenceInput, QString::number(r.r0Input));
    set(m_swrLoad, fixed(r.swrLoad, 2));
    set(m_swrInput, fixed(r.swrInput, 2));
    set(m_gammaLoad, fixed(r.gammaLoad, 3));
    set(m_gammaInput, fixed(r.gammaInput, 3));
    // A perfect match reflects nothing: its return loss is infinite.
    set(m_rlLoad, r.gammaLoad == 0 ? QStringLiteral("∞") : fixed(r.returnLossLoad, 2));
    set(m_rlInput, r.gammaInput == 0 ? QStringLiteral("∞") : fixed(r.returnLossInput, 2));
    set(m_zo, impedanceText(r.zo, 3));
    set(m_matched, fixed(r.matchedLoss, 2));
    set(m_total, fixed(r.totalLoss, 2));
    set(m_power, std::isfinite(r.powerLoad)
                         ? QStringLiteral("%1 W  (%2 dBm)").arg(fixed(r.powerLoad, 1), fixed(r.powerLoadDbm, 1))
                         : undefinedText());
    set(m_electrical, QStringLiteral("%1°  =  %2 λ").arg(fixed(r.length.degrees, 1), fixed(r.length.wavelengths, 4)));
    set(m_wavelength, fixed(m_feet ? r.length.wavelength / metresPerFoot : r.length.wavelength, 3));

    // A reading at the transmitter: how far the antenna's impedance moves with 1 % of VF (for
    // one cable).
    const bool reading = m_analysis.spreadShown;
    const LoadSpread &spread = m_analysis.spread;
    // The rows appear for a reading at one cable's transmitter end and are hidden, captions
    // included, otherwise.
    for (QLabel *l : { m_vfMinusCaption, m_vfPlusCaption, m_vfMinus, m_vfPlus })
        l->setVisible(reading);
    if (reading) {
        // With a velocity factor of 0.995 the upper case would be 0.995 * 1.01 = 1.005, more than
        // 1. The test for a factor above 0 leaves other range errors to impedanceText().
        const auto moved = [&](const ComplexImpedance &load, LineProblem problem) {
            // 1 % above a velocity factor near 1 is no cable at all: say so, not just ***.
            if (problem == LineProblem::VelocityFactorOutOfRange && m_analysis.velocityFactor > 0)
                return tr("VF kann 1 nicht übersteigen");
            return impedanceText(load);
        };
        set(m_vfMinus, moved(spread.lower, spread.lowerProblem));
        set(m_vfPlus, moved(spread.higher, spread.higherProblem));
    }

    showVoltage();
    // The label has room for one message, so the cases go by weight: no cable, no result, an
    // impedance no passive line gives, a piece over its rating, then the general note on the
    // voltage. A later one is used only if the note is still empty.
    QString note;
    if (!m_cable)
        note = tr("Kein Kabel gewählt.");
    else if (!r.valid())
        note = inPieces() ? pieceProblemText(m_analysis.pieces, m_analysis.problemPiece(), r.problem, m_input.frequency)
                          : lineProblemText(r.problem, m_input.frequency);
    else
        note = notPassiveText(r);
    if (note.isEmpty() && inPieces() && m_analysis.overPiece() >= 0) {
        // The piece that is over its rating, by name.
        const qsizetype over = m_analysis.overPiece();
        // The index is valid for both lists, the chain's pieces for the figures and the analysis's
        // pieces for the name.
        const ChainPiece &p = m_analysis.chain.pieces.at(over);
        const QString name = cableLabel(m_analysis.pieces.at(over).cable);
        // Over its power rating the text gives the derated limit and the SWR behind it; otherwise
        // it is the voltage that is too high, and the piece's name goes before that note.
        note = p.overRating ? pieceOverRatingText(name, p.deratedRating, p.deratingSwr, p.powerIn)
                            : QStringLiteral("%1: %2").arg(name, voltageNote(p.voltageCheck));
    }
    if (note.isEmpty() && m_analysis.voltage.valid())
        note = voltageNote(m_analysis.voltageCheck);
    m_note->setText(note);
    showBreakdown();
    showTuner();

    // A reading no passive line gives has no way along the line to draw: it would spiral off the
    // chart.
    const LinePath &path = m_analysis.path;
    if (shown && r.passive())
        m_chart->setLine(r.r0, r.load, r.input, path.points,
                         path.capped ? tr("Gezeigt: die letzten %1 λ vor dem Sender")
                                               .arg(QString::number((1 - path.from) * r.length.wavelengths, 'f', 1))
                                     : QString());
    else
        m_chart->clear();

    // 30.48 m divided by 0.3048 gives 100.000 ft. Metres are written in the shortest form that
    // gives the same number again.
    const double lineMetres = lineLength(m_station.pieces);
    const QString length = m_feet ? tr("%1 ft").arg(QString::number(lineMetres / metresPerFoot, 'f', 3))
                                  : tr("%1 m").arg(QString::number(lineMetres, 'g', QLocale::FloatingPointShortest));
    // arg() with several texts puts them in at once, so a percent sign in a cable's name is not
    // taken for the next placeholder. The count of pieces leaves out the connectors, which have
    // their own label below.
    m_stationLabel->setText(!m_cable ? QString()
                            : inPieces()
                            ? tr("%1 Stücke, %2 bei %3 MHz; Hauptleitung %4, Nennimpedanz %5 Ω")
                                      .arg(withoutConnectors(m_station.pieces).size())
                                      .arg(length, QString::number(m_input.frequency, 'g', QLocale::FloatingPointShortest),
                                           m_cable->name, QString::number(m_cable->nominalImpedance()))
                            : tr("%1: %2 bei %3 MHz; Nennimpedanz %4 Ω")
                                      .arg(m_cable->name, length,
                                           QString::number(m_input.frequency, 'g', QLocale::FloatingPointShortest),
                                           QString::number(m_cable->nominalImpedance())));
    // The main window's power less its connectors: what the line itself gets.
    m_powerIntoLine->setText(tr("%1 W am Sender, %2 dB Stecker: %3 W in die Leitung")
                                     .arg(QString::number(m_station.power, 'g', QLocale::FloatingPointShortest),
                                          fixed(connectorLoss(m_station.pieces), 2),
                                          fixed(behindConnectors(m_station).power, 1)));
}

// Without accepting here, Qt sends no drop event. The first URL decides, as it does in
// dropEvent().
void LineWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().first().isLocalFile())
        event->acceptProposedAction();
}

// One file per drop: the first is announced by the same signal as the button's, further ones are
// ignored.
void LineWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        event->acceptProposedAction();
        emit measurementChosen(urls.first().toLocalFile());
    }
}

// Fills the rows for voltage, current and rating and draws both along the line. Called from
// showResult(), since it reads m_analysis. Without a valid result the lists stay empty, which
// clears the chart but keeps its axes.
void LineWindow::showVoltage()
{
    const LineVoltage &v = m_analysis.voltage;
    const LinePieces &pieces = m_analysis.pieces;
    const ChainResult &chain = m_analysis.chain;
    const bool shown = m_cable && v.valid();
    const auto set = [&](QLabel *label, const QString &text) { label->setText(shown ? text : undefinedText()); };
    set(m_voltageLoad, fixed(v.loadVoltage, 1));
    set(m_voltageInput, fixed(v.inputVoltage, 1));
    set(m_currentLoad, fixed(v.loadCurrent, 2));
    set(m_currentInput, fixed(v.inputCurrent, 2));
    // Turns a place on the line, in metres from the antenna, into text in the unit chosen.
    const auto where = [&](double fromAntenna) {
        return m_feet ? tr("%1 ft von der Antenne").arg(fixed(fromAntenna / metresPerFoot, 2))
                      : tr("%1 m von der Antenne").arg(fixed(fromAntenna, 2));
    };
    set(m_maxVoltage, tr("%1 V eff. = %2 V Spitze, %3")
                              .arg(fixed(v.maxVoltage, 1), fixed(v.peakVoltage(), 0), where(v.maxVoltageFromAntenna)));
    set(m_maxCurrent, tr("%1 A eff., %2").arg(fixed(v.maxCurrent, 2), where(v.maxCurrentFromAntenna)));
    const VoltageCheck &c = m_analysis.voltageCheck;
    // In a line of pieces, whose rating it is: the piece nearest its own.
    const QString kind = inPieces() && c.piece >= 0 && c.piece < pieces.size()
            ? QStringLiteral("%1, %2").arg(cableLabel(pieces.at(c.piece).cable), voltageKindName(c.kind))
            : voltageKindName(c.kind);
    // Four cases in this order: no rating known, a rating but no result, a rating with the
    // percentage reached, and a rating that cannot be compared with this result.
    m_voltageRating->setText(!m_cable || !c.rated ? tr("nicht angegeben")
                             : !shown            ? tr("%1 V (%2)").arg(QString::number(c.rating), kind)
                             : c.compares()      ? tr("%1 V (%2): %3 %").arg(QString::number(c.rating), kind, fixed(c.percent, 0))
                                                 : tr("%1 V (%2): kein Vergleich").arg(QString::number(c.rating), kind));
    QPalette palette = m_voltageRating->palette();
    // The normal colour comes from the window and not from the label, whose own palette may still
    // hold the red of the result before.
    palette.setColor(QPalette::WindowText, c.over ? QColor(200, 0, 0) : this->palette().color(QPalette::WindowText));
    m_voltageRating->setPalette(palette);

    // The chart: |V| and |I| from the antenna, in the length unit in force.
    const double unit = m_feet ? metresPerFoot : 1.0;
    QList<QPointF> volts, amps;
    volts.reserve(v.profile.size());
    amps.reserve(v.profile.size());
    double vTop = 0, iTop = 0;
    if (shown) {
        for (const LineVoltagePoint &p : v.profile) {
            volts << QPointF(p.fromAntenna / unit, p.voltage);
            amps << QPointF(p.fromAntenna / unit, p.current);
        }
        // The tops are the maxima of the analysis, the same figures the table shows, and not the
        // highest of the points drawn.
        vTop = v.maxVoltage;
        iTop = v.maxCurrent;
    }
    const double length = lineLength(pieces) / unit;
    m_voltageSeries->replace(volts);
    m_currentSeries->replace(amps);
    QList<QPointF> junctions;
    // A single cable has no junctions between pieces. The voltage of each places its marker on the
    // curve.
    if (shown && inPieces()) {
        for (const ChainJunction &j : chain.junctions)
            junctions << QPointF(j.fromAntenna / unit, j.voltage);
    }
    m_junctionSeries->replace(junctions);
    // The voltage axis fits the curve; each piece's RF limit is drawn over its own stretch where
    // it lies on the scale, and said over the chart where it lies above.
    const double vAxisTop = std::max(1.0, vTop) * 1.08;
    struct Stretch
    {
        // `from` and `to` are in the chart's unit, `limit` in volts RMS like the curve.
        double from, to, limit;
    };
    QList<Stretch> stretches;
    if (shown && inPieces()) {
        // Position i means the same piece in both lists; the loop stops at the shorter one. A
        // piece that is not a cable has no cable rating and leaves a gap.
        for (qsizetype i = 0; i < pieces.size() && i < chain.pieces.size(); ++i) {
            if (pieces.at(i).isCable())
                stretches.append({ chain.pieces.at(i).fromAntenna / unit,
                                   (chain.pieces.at(i).fromAntenna + pieces.at(i).length) / unit, rfLimitRms(pieces.at(i).cable) });
        }
    } else if (shown) {
        // `shown` includes m_cable, so it can be read here. Its limit holds from end to end.
        stretches.append({ 0, length, rfLimitRms(*m_cable) });
    }
    QList<QList<QPointF>> runs;
    QList<double> onScale, above;
    for (const Stretch &s : std::as_const(stretches)) {
        // A cable without a known limit gives no line and no text.
        if (!std::isfinite(s.limit))
            continue;
        // The axis is not stretched for a limit, which would flatten the curve. With a top of 108,
        // a limit of 100 is drawn and one of 300 goes to the title; of several above, the title
        // names the lowest.
        if (s.limit <= vAxisTop) {
            runs.append({ { s.from, s.limit }, { s.to, s.limit } });
            onScale << s.limit;
        } else {
            above << s.limit;
        }
    }
    // Each stretch is a run of its own, so limits of different height are not joined by a line.
    m_ratingLine->setRuns(runs);
    QChart *chart = m_alongView->chart();
    auto *x = valueAxis(0, length > 0 ? length : 1, m_feet ? tr("Abstand von der Antenne / ft") : tr("Abstand von der Antenne / m"));
    // Ends the axis exactly at the end of the line. A length of 0 gets an axis to 1, as a range
    // from 0 to 0 has no width.
    x->setRange(0, length > 0 ? length : 1);
    // The current has an axis of its own, since amperes on the volts' scale would lie close to
    // zero. The list at the end names the series that belong to it.
    replaceAxes(chart, x, valueAxis(0, vAxisTop, tr("Spannung / V eff.")),
                valueAxis(0, std::max(0.01, iTop) * 1.08, tr("Strom / A eff.")), { m_currentSeries });
    chart->legend()->markers(m_junctionSeries).first()->setVisible(!junctions.isEmpty());
    // Where the limits drawn are equal, the legend can name the figure; with different ones it
    // says that each piece has its own. The empty test comes first because first() needs an entry.
    const bool oneLimit = !onScale.isEmpty() && std::all_of(onScale.cbegin(), onScale.cend(), [&](double l) { return l == onScale.first(); });
    m_ratingLine->setName(onScale.isEmpty() ? QString()
                          : oneLimit        ? tr("Grenze %1 V eff.").arg(fixed(onScale.first(), 0))
                                            : tr("Grenze jedes Stücks, V eff."));
    m_ratingLine->setVisible(!onScale.isEmpty());
    // Above the scale a limit is said over the chart, where it has the chart's width.
    chart->setTitle(above.isEmpty() ? QString()
                                    : tr("Grenze %1 V eff., über der Skala").arg(fixed(*std::min_element(above.cbegin(), above.cend()), 0)));
}

// The names go with the shares by position: the connectors first, but only where they lose
// something, then the pieces in the order of the line. An entry too many or too few would shift
// the names after it.
void LineWindow::showBreakdown()
{
    QStringList names;
    if (connectorLoss(m_station.pieces) > 0)
        names << tr("Stecker, Schalter (Hauptfenster)");
    for (const LinePiece &piece : std::as_const(m_analysis.pieces))
        names << (piece.isCable() ? cableLabel(piece.cable) : piece.name);
    const bool shown = m_cable && m_analysis.breakdown.valid();
    // Without a result the view gets an empty breakdown and a text that says why.
    m_breakdown->setBreakdown(shown ? m_analysis.breakdown : PowerBreakdown(), names,
                              shown ? QString() : tr("Ohne Ergebnis keine Aufteilung."));
}

// Reads m_input and m_analysis, so it has to run after recompute() has set them. It also runs
// alone when the tuner's controls change.
void LineWindow::showTuner()
{
    const TunerControls::Place place = m_tuner->controls()->place();
    // With no tuner asked for, or no cable, the empty analysis goes to the panel and replaces the
    // one shown before.
    TunerAnalysis tuner;
    if (place != TunerControls::None && m_cable)
        tuner = analyseTuner(m_input, m_tuner->controls()->settings(),
                             place == TunerControls::Both    ? TunerPlaces::Both
                             : place == TunerControls::Shack ? TunerPlaces::Transmitter
                                                             : TunerPlaces::Antenna);
    m_tuner->setAnalysis(tuner, m_analysis.pieces, m_input.frequency);
}

void LineWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Sets the fixed texts and ends with showResult(), because notes, header, axes and units hold
// translated words too. Also used for a change between feet and metres.
void LineWindow::retranslate()
{
    setWindowTitle(tr("Leitung und Impedanz"));
    m_given->setTitle(tr("Gegeben"));
    m_rCaption->setText(tr("R / Ω:"));
    m_xCaption->setText(tr("X / Ω:"));
    m_atCaption->setText(tr("Wo:"));
    // Changing an entry's text leaves the index alone, so no calculation starts and the choice
    // stays.
    m_at->setItemText(0, tr("an der Antenne"));
    m_at->setItemText(1, tr("am Sender gemessen"));
    m_vfCaption->setText(tr("Verkürzungsfaktor:"));
    m_mainRunCaption->setText(tr("Hauptleitung:"));
    m_mainRun->setToolTip(tr("Der Kabeltyp der Hauptleitung, wie im Hauptfenster: Koax oder Hühnerleiter für dieselbe "
                             "Antenne vergleichen."));
    m_vf->retranslate();
    m_results->setTitle(tr("Ergebnis"));
    m_antennaHead->setText(tr("Antenne"));
    m_transmitterHead->setText(tr("Sender"));
    m_zCaption->setText(tr("Impedanz / Ω:"));
    m_referenceCaption->setText(tr("SWR bezogen auf / Ω:"));
    m_swrCaption->setText(tr("SWR:"));
    m_gammaCaption->setText(tr("|Γ|:"));
    m_rlCaption->setText(tr("Rückflussdämpfung / dB:"));
    m_zoCaption->setText(tr("Wellenwiderstand Zo / Ω:"));
    m_matchedCaption->setText(tr("Dämpfung angepasst / dB:"));
    m_totalCaption->setText(tr("Gesamtdämpfung / dB:"));
    m_powerCaption->setText(tr("Leistung an der Antenne:"));
    m_electricalCaption->setText(tr("Elektrische Länge:"));
    m_wavelengthCaption->setText(m_feet ? tr("Wellenlänge im Kabel / ft:") : tr("Wellenlänge im Kabel / m:"));
    m_vfMinusCaption->setText(tr("Antenne bei VF −1 % / Ω:"));
    m_vfPlusCaption->setText(tr("Antenne bei VF +1 % / Ω:"));
    m_voltageCaption->setText(tr("Spannung / V eff.:"));
    m_currentCaption->setText(tr("Strom / A eff.:"));
    m_maxVoltageCaption->setText(tr("Höchste Spannung:"));
    m_maxCurrentCaption->setText(tr("Höchster Strom:"));
    m_ratingCaption->setText(tr("Spannungsfestigkeit:"));
    // The indices follow the order of the addTab() calls in the constructor.
    m_tabs->setTabText(0, tr("Smith-Diagramm"));
    m_tabs->setTabText(1, tr("Spannung und Strom"));
    m_tabs->setTabText(2, tr("Wohin die Leistung geht"));
    m_tabs->setTabText(3, tr("Tuner"));
    m_junctionSeries->setName(tr("Übergänge zwischen Stücken"));
    m_voltageSeries->setName(tr("Spannung |V|"));
    m_currentSeries->setName(tr("Strom |I|"));
    m_save->setText(tr("Bild speichern..."));
    m_openMeasurement->setText(tr("Messung öffnen..."));
    m_openMeasurement->setToolTip(tr("Eine Messung des Antennenanalysators (Touchstone oder CSV) durch diese Leitung; "
                                     "auch durch Ziehen auf das Fenster."));
    m_chart->setEndNames(tr("Antenne"), tr("Sender"));
    showResult();
}

// Writes the tab on show with the header as its caption. The Outcome goes back to the caller,
// which does the reporting; nothing is shown to the user from here.
Outcome LineWindow::savePicture(const QString &path) const
{
    // The tab shown: the Smith chart, the voltage and current along the line, where the watts
    // go, or the tuner's places compared with their networks drawn.
    QWidget *shown = m_tabs->currentWidget();
    // The Smith chart is drawn anew at 600 by 600 or more, each side for itself: 500 by 700 gives
    // 600 by 700. The other tabs are taken as they are on the screen.
    const QImage image = shown == m_chart ? m_chart->picture(m_chart->size().expandedTo(QSize(600, 600)))
                                          : shown->grab().toImage();
    // The header names cable, length and frequency. The given impedance is added only with a valid
    // result, and with it the end at which it applies.
    QString caption = m_stationLabel->text();
    if (m_cable && m_analysis.whole().valid())
        // The impedance in one piece: a caption that wraps never splits "2000.00 + j0.00 Ω".
        caption += QStringLiteral("; ") + (m_input.at == LineEnd::Antenna ? tr("an der Antenne %1 Ω") : tr("am Sender gemessen %1 Ω"))
                                                  .arg(impedanceText(m_input.impedance).replace(QLatin1Char(' '), QChar(0xa0)))
                                                  .replace(QStringLiteral(" Ω"), QStringLiteral("\u00a0Ω"));
    return saveCaptionedPicture(image, caption, path);
}

// A cancelled choice writes nothing. Otherwise the outcome of savePicture() goes straight to
// warnNotWritten() together with the path.
void LineWindow::savePictureDialog()
{
    const SaveChoice choice = askSaveFile(this, tr("Bild speichern"), FileKind::Picture,
                                          tr("leitung", "a file name") + QStringLiteral(".png"),
                                          { { tr("Bild (*.png)"), QStringLiteral("png") } });
    if (choice.chosen())
        warnNotWritten(this, choice.path, savePicture(choice.path));
}
