// SPDX-License-Identifier: GPL-3.0-or-later
#include "measuredialog/measuredialog.h"

#include "chartkit/chartaxes.h"
#include "chartkit/chartdialog.h"
#include "reports/figuretext.h"
#include "reports/measuretext.h"
#include "chartkit/gappedline.h"
#include "widgets/numberspinbox.h"
#include "programpaths/recentfolders.h"
#include "rf/constants.h"

#include <QChart>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QValueAxis>

#include <cmath>

namespace {

// The chart belongs to its view, and the view to the parent, so neither needs deleting by hand.
// The legend goes below the plot to leave it the full width. The name must be plain Latin-1, as it
// is taken through QLatin1String.
QChartView *chartView(QWidget *parent, const char *name)
{
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    auto *view = new QChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// New axes for a chart: frequency below (logarithmic over a decade or more), the values left.
void setAxes(QChart *chart, const FrequencyScale &scale, double valueLow, double valueHigh, const QString &frequencyTitle,
             const QString &valueTitle)
{
    // Five percent of the span is added at either end, so values from 0.66 to 0.70 get an axis
    // from 0.658 to 0.702. The floor of 1e-6 keeps the axis from having no height when the values
    // are equal or there is just one.
    const double margin = std::max(1e-6, 0.05 * (valueHigh - valueLow));
    // A loss starts at 0: no margin below it.
    replaceAxes(chart, frequencyAxis(scale, frequencyTitle),
                valueAxis(valueLow == 0 ? 0 : valueLow - margin, valueHigh + margin, valueTitle));
}

} // namespace

// Builds in a fixed order: fields, charts and series, layout, connections, then the texts and a
// first measurement. The connections come after the start values are set, because a value change
// runs measure(), which draws into series and labels that must exist by then.
MeasureDialog::MeasureDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MeasureDialog"));
    const auto caption = [this] { return new QLabel(this); };
    m_openCaption = caption();
    m_shortCaption = caption();
    m_lengthCaption = caption();
    m_guessCaption = caption();
    m_r0Caption = caption();
    m_open = new QLineEdit(this);
    m_open->setObjectName(QStringLiteral("lineEditOpen"));
    m_short = new QLineEdit(this);
    m_short->setObjectName(QStringLiteral("lineEditShort"));
    m_chooseOpen = new QPushButton(this);
    m_chooseOpen->setObjectName(QStringLiteral("chooseOpenButton"));
    m_chooseShort = new QPushButton(this);
    m_chooseShort->setObjectName(QStringLiteral("chooseShortButton"));
    m_length = new NumberSpinBox(this);
    m_length->setObjectName(QStringLiteral("spinBoxLength"));
    applyParameter(m_length, parameters::length);
    m_length->setValue(10);
    m_guess = new NumberSpinBox(this);
    m_guess->setObjectName(QStringLiteral("spinBoxVfGuess"));
    applyParameter(m_guess, parameters::velocityFactorGuess); // 0: none given
    m_guess->setSingleStep(0.01);
    m_r0 = new NumberSpinBox(this);
    m_r0->setObjectName(QStringLiteral("spinBoxR0"));
    applyParameter(m_r0, parameters::nominalImpedance);
    m_r0->setValue(parameters::nominalImpedance.fallback);
    m_accuracyCaption = caption();
    m_accuracy = new NumberSpinBox(this);
    m_accuracy->setObjectName(QStringLiteral("spinBoxAccuracy"));
    applyParameter(m_accuracy, parameters::analyserError);
    m_accuracy->setValue(parameters::analyserError.fallback);
    m_accuracy->setSuffix(QStringLiteral(" dB"));
    for (auto [label, field] : { std::pair<QLabel *, QWidget *> { m_openCaption, m_open }, { m_shortCaption, m_short },
                                 { m_lengthCaption, m_length }, { m_guessCaption, m_guess }, { m_r0Caption, m_r0 },
                                 { m_accuracyCaption, m_accuracy } })
        label->setBuddy(field);
    // Column 1 takes the spare width, so the path fields grow with the dialog while the
    // left-aligned number fields keep their own width.
    auto *inputs = new QGridLayout;
    inputs->addWidget(m_openCaption, 0, 0);
    inputs->addWidget(m_open, 0, 1);
    inputs->addWidget(m_chooseOpen, 0, 2);
    inputs->addWidget(m_shortCaption, 1, 0);
    inputs->addWidget(m_short, 1, 1);
    inputs->addWidget(m_chooseShort, 1, 2);
    inputs->addWidget(m_lengthCaption, 2, 0);
    inputs->addWidget(m_length, 2, 1, Qt::AlignLeft);
    inputs->addWidget(m_guessCaption, 3, 0);
    inputs->addWidget(m_guess, 3, 1, Qt::AlignLeft);
    inputs->addWidget(m_r0Caption, 4, 0);
    inputs->addWidget(m_r0, 4, 1, Qt::AlignLeft);
    inputs->addWidget(m_accuracyCaption, 5, 0);
    inputs->addWidget(m_accuracy, 5, 1, Qt::AlignLeft);
    inputs->setColumnStretch(1, 1);

    m_lossView = chartView(this, "lossChart");
    m_vfView = chartView(this, "vfChart");
    m_zoView = chartView(this, "zoChart");
    // The band of the loss's uncertainty under the dots and the curve.
    m_lossBand = new GappedBand(m_lossView->chart(), QColor(30, 100, 200, 45));
    m_measuredLoss = new QScatterSeries(m_lossView->chart());
    m_measuredLoss->setMarkerSize(6);
    m_measuredLoss->setColor(QColor(30, 100, 200));
    m_measuredLoss->setBorderColor(QColor(30, 100, 200));
    m_fittedLoss = new QLineSeries(m_lossView->chart());
    m_fittedLoss->setPen(QPen(QColor(200, 40, 40), 2));
    // The dots over the curve: the later series is drawn on top.
    m_lossView->chart()->addSeries(m_fittedLoss);
    m_lossView->chart()->addSeries(m_measuredLoss);
    m_vf = new QLineSeries(m_vfView->chart());
    m_vf->setPen(QPen(QColor(30, 100, 200), 2));
    m_vf->setPointsVisible(true);
    m_vfView->chart()->addSeries(m_vf);
    m_zo = new QLineSeries(m_zoView->chart());
    m_zo->setPen(QPen(QColor(30, 100, 200), 2));
    m_zoView->chart()->addSeries(m_zo);
    // The pages get their titles in retranslate() by position, so their order here must match the
    // indexes 0, 1 and 2 there.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->addTab(m_lossView, QString());
    m_tabs->addTab(m_vfView, QString());
    m_tabs->addTab(m_zoView, QString());

    // The result label, the note and the OK button come from the shared layout. They must be in
    // place before retranslate() and measure(), since both end in showMeasurement(), which writes
    // to them.
    const ChartDialogParts parts = layOutChartDialog(this, inputs, m_tabs);
    m_result = parts.result;
    m_result->setMinimumWidth(300);
    m_note = parts.note;
    m_ok = parts.ok;
    connect(m_chooseOpen, &QPushButton::clicked, this, [this] { choose(m_open); });
    connect(m_chooseShort, &QPushButton::clicked, this, [this] { choose(m_short); });
    // A path typed: measured when it changed and the field is left.
    const auto typed = [this] {
        if (m_open->text().trimmed() != m_openPath || m_short->text().trimmed() != m_shortPath)
            setFiles(m_open->text(), m_short->text());
    };
    // editingFinished comes with Return and also when the focus leaves the field. The comparison
    // with the stored paths in the lambda keeps a mere visit to the field from reading the files
    // again.
    connect(m_open, &QLineEdit::editingFinished, this, typed);
    connect(m_short, &QLineEdit::editingFinished, this, typed);
    // A change of a number measures again with the sweeps already read, without touching the
    // files.
    for (QDoubleSpinBox *box : { m_length, m_guess, m_r0, m_accuracy })
        connect(box, &QDoubleSpinBox::valueChanged, this, &MeasureDialog::measure);
    retranslate();
    measure();
    resize(1000, 600);
}

MeasureDialog::~MeasureDialog()
{
    // The band was built on the loss chart, so it goes here while that chart still exists; the
    // child views are deleted later, in the base class destructor.
    delete m_lossBand;
    // Closing takes the focus from a path field; nothing is to be measured then.
    m_open->disconnect(this);
    // The fields themselves live until the base class destructor deletes them. By then the members
    // the lambda uses are gone, so it must not be reachable any more.
    m_short->disconnect(this);
}

// Converts the length field and shows the same measurement in the other unit, without measuring
// again: 10 m becomes about 32.81 ft, within the decimals of the field. Calling it with the unit
// already in force changes nothing.
void MeasureDialog::setFeet(bool feet)
{
    if (feet == m_feet)
        return;
    // The same cable in the other unit.
    const double metres = m_feet ? m_length->value() * metresPerFoot : m_length->value();
    // The switch has to come after the old value was turned into metres, which needs the old unit,
    // and before retranslate(), which takes the caption and the units of the figures from it.
    m_feet = feet;
    // Setting the range and then the value could each emit valueChanged, and measure() would run
    // with a number of the old unit read in the new one.
    const QSignalBlocker block(m_length);
    // The range goes first because a spin box limits a value to the range in force. If this cuts
    // the old number, nothing is lost, as the metres were taken above.
    m_length->setRange(0, (feet ? parameters::lengthFeet : parameters::length).high);
    m_length->setValue(feet ? metres / metresPerFoot : metres);
    retranslate();
}

// Takes both paths, reads the files and measures. An empty path is skipped without an error;
// whether the open end may be missing is decided in measure(). Setting the text from code does not
// emit editingFinished, so this does not call itself through the fields.
void MeasureDialog::setFiles(const QString &open, const QString &shorted)
{
    if (m_open->text() != open)
        m_open->setText(open);
    if (m_short->text() != shorted)
        m_short->setText(shorted);
    // Stored without outer blanks, in the form the editingFinished lambda compares with; otherwise
    // a trailing blank would count as a new path each time the field is left.
    m_openPath = open.trimmed();
    m_shortPath = shorted.trimmed();
    // Read once here: the length and the other fields measure again without reading.
    m_readError.clear();
    // Both sweeps are emptied first, so a file that fails to read leaves no points of the previous
    // one behind.
    m_openSweep = m_shortSweep = Sweep();
    const auto read = [this](const QString &path, Sweep *sweep) {
        if (path.isEmpty() || !m_readError.isEmpty())
            return;
        // The first error stops the reading: if the open-end file fails, the other is not opened,
        // and the message kept is the one about the open end. It stays in m_readError so that
        // later measurements show it again.
        const SweepReadResult result = readSweepFile(path);
        if (result)
            *sweep = result.value();
        else
            m_readError = result.error();
    };
    read(m_openPath, &m_openSweep);
    read(m_shortPath, &m_shortSweep);
    measure();
}

// The length is in the unit the field shows, feet after setFeet(true).
void MeasureDialog::setLength(double length)
{
    {
        // With the signal blocked, measure() runs exactly once below, also when the value is the
        // one already shown and no signal would come.
        const QSignalBlocker block(m_length);
        m_length->setValue(length);
    }
    measure();
}

// The length leaves here in metres whatever the field shows: 100 ft gives 30.48 m. A guess of 0
// means none was given and is passed on as undefinedFigure, not as a velocity factor of zero.
CableMeasurementInput MeasureDialog::input() const
{
    CableMeasurementInput in;
    in.length = m_feet ? m_length->value() * metresPerFoot : m_length->value();
    in.velocityFactorGuess = m_guess->value() > 0 ? m_guess->value() : undefinedFigure;
    in.nominalImpedance = m_r0->value();
    in.analyserError = m_accuracy->value();
    return in;
}

// Fills m_measurement and m_problem together; an empty m_problem is what cable() and
// showMeasurement() take as the sign of a usable result. A missing open-end path is reported
// before a read error.
void MeasureDialog::measure()
{
    // Starting from an empty measurement makes the figures and curves of the previous one
    // disappear when there is a problem now.
    m_measurement = CableMeasurement();
    m_problem.clear();
    if (m_openPath.isEmpty())
        m_problem = tr("Bitte die Messung mit offenem Ende wählen.");
    else
        m_problem = m_readError;
    if (m_problem.isEmpty()) {
        m_measurement = measureCable(m_openSweep.points, m_shortSweep.points, input());
        m_problem = measureProblemText(m_measurement);
    }
    showMeasurement();
}

// Gives an empty cable while there is a problem. The length in feet is handed over beside the
// metres of input() just when the user works in feet, as the number in the field.
Cable MeasureDialog::cable() const
{
    if (!m_problem.isEmpty())
        return Cable();
    return measuredCableRecord(m_measurement, m_openPath, m_shortPath, input(), m_feet ? m_length->value() : undefinedFigure,
                               QDate::currentDate());
}

// Draws what measure() left in the members and computes no new measurement, so a change of
// language or unit can call it freely.
void MeasureDialog::showMeasurement()
{
    const CableMeasurement &m = m_measurement;
    const bool measured = m_problem.isEmpty() && m.hasVelocityFactor();
    // Without a fit the velocity factor alone can be taken.
    m_ok->setEnabled(measured);
    // Losses per metre are scaled to the displayed length: 0.05 dB/m is 5 dB/100 m, or with 30.48
    // m in 100 ft, 1.524 dB/100 ft.
    const double per100 = m_feet ? 100 * metresPerFoot : 100;
    const QString unit = m_feet ? tr("dB/100 ft") : tr("dB/100 m");
    const QString impedance = m.openOnly ? tr("Impedanz: %1 Ω (angenommen, nicht gemessen)").arg(fixed(m.impedance, 1))
                                         : tr("Impedanz: %1 Ω").arg(fixed(m.impedance, 1));
    const QString vf = tr("Verkürzungsfaktor: %1").arg(fixed(roundedVelocityFactor(m.velocityFactor), 3));
    // The coefficients stay per metre in either unit. The RMS and the largest deviation are
    // figures per 100 m, so the factor per100 / 100 is 1 for metres and 0.3048 for feet: 0.2
    // dB/100 m reads 0.061 dB/100 ft.
    if (measured && m.hasFit) {
        const auto g = [](double v) { return QString::number(v, 'g', 6); };
        // The deviations to the thousandth the figures carry: a rounding's -6e-15 is 0.000.
        m_result->setText(tr("k1: %1 dB/m\nk2: %2 dB/m pro MHz\nk3: %3 dB/m pro √MHz\nRMS: %4 %5\nGrößte Abweichung: %6 %5 bei %7 MHz")
                                  .arg(g(m.fit.k1), g(m.fit.k2), g(m.fit.k3), fixed(m.rms * per100 / 100, 3), unit,
                                       fixed(m.worstDeviation * per100 / 100, 3), QString::number(m.worstFrequency, 'g', 6))
                          + QLatin1Char('\n') + vf + QLatin1Char('\n') + impedance);
    } else if (measured) {
        m_result->setText(tr("Keine Anpassung der Dämpfung.") + QLatin1Char('\n') + vf + QLatin1Char('\n') + impedance);
    } else {
        m_result->setText(QString());
    }
    QStringList notes;
    if (!m_problem.isEmpty())
        notes << m_problem;
    if (measured && m.hasFit && coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3))
        notes << tr("Die Anpassung ergibt physikalisch unplausible Koeffizienten: Messung und Länge prüfen.");
    if (measured && !m.hasFit) {
        // Several resonances can lack a loss for the same reason, so each text is taken once.
        QStringList reasons;
        for (const MeasuredResonance &r : m.resonances) {
            if (const QString why = resonanceLossText(r.lossFrom); !why.isEmpty() && !reasons.contains(why))
                reasons << why;
        }
        notes << tr("Zu wenige Punkte mit einer Dämpfung für die Anpassung (mindestens drei). OK übernimmt nur den "
                    "Verkürzungsfaktor.")
              + (reasons.isEmpty() ? QString() : QLatin1Char(' ') + reasons.join(QLatin1Char(' ')));
        if (m.openOnly)
            notes << tr("Für die Dämpfung bis zur dritten Resonanz messen oder eine Messung mit kurzgeschlossenem Ende "
                        "hinzunehmen.");
    }
    if (measured && !tooShortText(m.tooShortBelow).isEmpty())
        notes << tooShortText(m.tooShortBelow);
    // Not tied to a successful measurement: the count can explain why one failed.
    if (!m.uncommon.isEmpty())
        notes << tr("%1 Frequenzen nur in einer der Messungen: nicht verwendet.").arg(m.uncommon.size());
    if (measured && m.openOnly)
        notes << tr("Nur offenes Ende: %1 Viertelwellen-Resonanzen; die Impedanz ist die angegebene.").arg(m.resonances.size());
    m_note->setText(notes.join(QLatin1String("\n\n")));

    // The charts: the measured loss with its uncertainty and the fitted curve, the velocity
    // factor, |Zo|.
    struct Loss { double frequency, loss, uncertainty; };
    // The x values in these lists are plain MHz; they become chart coordinates further down, once
    // the span and with it the scale are known.
    QList<Loss> losses;
    QList<QPointF> vfs, zos;
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances) {
            // A resonance without a loss still gives a velocity factor, so the two lists can
            // differ in length. Nothing goes into the impedance list here, because the impedance
            // is assumed rather than measured.
            if (std::isfinite(r.loss))
                losses.append({ r.frequency, r.loss * per100, r.lossUncertainty * per100 });
            vfs << QPointF(r.frequency, r.velocityFactor);
        }
    } else {
        for (const MeasuredLinePoint &p : m.points) {
            if (!p.valid())
                continue;
            losses.append({ p.frequency, p.loss * per100, p.lossUncertainty * per100 });
            vfs << QPointF(p.frequency, p.velocityFactor);
            zos << QPointF(p.frequency, std::abs(p.zo));
        }
    }
    // Without any points the axis runs from 1 to 30 MHz. Otherwise the first and last entries are
    // the limits, which relies on the points coming in rising frequency. The losses set the span
    // where there are any, as the fitted curve is drawn over it.
    double low = 1, high = 30;
    if (!losses.isEmpty()) {
        low = losses.first().frequency;
        high = losses.last().frequency;
    } else if (!vfs.isEmpty()) {
        low = vfs.first().x();
        high = vfs.last().x();
    }
    const FrequencyScale scale = frequencyScale(low, high);
    // The measured points as dots, some 60 of them spread evenly over the frequency axis
    // (logarithmic where the sweep spans a decade): a dense sweep would hide the fitted
    // curve under them.
    QList<QPointF> dots;
    QList<GappedBand::Point> band;
    double lossLow = 0, lossHigh = 10;
    if (!losses.isEmpty()) {
        lossLow = lossHigh = losses.first().loss;
        // The spacing is measured in chart coordinates, so the dots are even on either kind of
        // axis. If these run from 2 to 14, the step is 0.2, and points 0.15 apart show every
        // second one. The first point is kept in any case.
        const double step = (scale.toChart(high) - scale.toChart(low)) / 60;
        for (const Loss &l : std::as_const(losses)) {
            if (dots.isEmpty() || scale.toChart(l.frequency) - dots.last().x() >= step)
                dots << scale.point(l.frequency, l.loss);
            band.append({ scale.toChart(l.frequency), l.loss - l.uncertainty, l.loss + l.uncertainty });
            // The limits follow each loss with its uncertainty, not just the dots drawn, so the
            // band stays inside the axis.
            lossLow = std::min(lossLow, l.loss - l.uncertainty);
            lossHigh = std::max(lossHigh, l.loss + l.uncertainty);
        }
    }
    m_lossBand->setRuns({ thinnedBand(band) });
    m_measuredLoss->replace(dots);
    QList<QPointF> fitted;
    if (m.hasFit) {
        const double k[3] = { m.fit.k1, m.fit.k2, m.fit.k3 };
        for (int i = 0; i <= 200; ++i) {
            // The 201 frequencies are spaced by equal ratios, which puts more of them at the low
            // end: between 1 and 100 MHz, step 100 falls on 10 MHz. This needs a low limit above
            // zero.
            const double f = low * std::pow(high / low, i / 200.0);
            // The model's value is divided by 100 to be per metre, like the measured losses, and
            // then scaled to the displayed length.
            const double loss = attenuationModel(f, k) / 100 * per100;
            fitted << scale.point(f, loss);
            lossLow = std::min(lossLow, loss);
            lossHigh = std::max(lossHigh, loss);
        }
    }
    m_fittedLoss->replace(fitted);
    // Lowest and highest value of a list, or the given pair where it is empty, so that a chart
    // without points still gets a sensible axis.
    const auto range = [](const QList<QPointF> &points, double fallbackLow, double fallbackHigh) {
        if (points.isEmpty())
            return std::pair { fallbackLow, fallbackHigh };
        double a = points.first().y(), b = a;
        for (const QPointF &p : points) {
            a = std::min(a, p.y());
            b = std::max(b, p.y());
        }
        return std::pair { a, b };
    };
    QList<QPointF> vfPoints, zoPoints;
    for (const QPointF &p : std::as_const(vfs))
        vfPoints << scale.point(p.x(), p.y());
    for (const QPointF &p : std::as_const(zos))
        zoPoints << scale.point(p.x(), p.y());
    m_vf->replace(vfPoints);
    m_zo->replace(zoPoints);
    // The axis starts at 0 unless the uncertainty reaches below it. A loss of 0.3 with an
    // uncertainty of 0.5 gives a low limit of -0.2, and setAxes() then adds its margin there too.
    setAxes(m_lossView->chart(), scale, std::min(0.0, lossLow), lossHigh, tr("Frequenz / MHz"), tr("Dämpfung / %1").arg(unit));
    const auto [vfLow, vfHigh] = range(vfs, 0.6, 0.9);
    setAxes(m_vfView->chart(), scale, vfLow, vfHigh, tr("Frequenz / MHz"), tr("Verkürzungsfaktor"));
    // With the open end alone there are no impedance points, and the empty chart gets 40 to 60 Ω,
    // widened by the margin to 39 to 61.
    const auto [zoLow, zoHigh] = range(zos, 40, 60);
    setAxes(m_zoView->chart(), scale, zoLow, zoHigh, tr("Frequenz / MHz"), tr("|Zo| / Ω"));
}

// Cancelling the file dialog leaves fields, files and measurement as they were.
void MeasureDialog::choose(QLineEdit *edit)
{
    // Starts in the folder of the file already in the field, otherwise in the one kept for
    // measurements.
    const QString folder = edit->text().trimmed().isEmpty() ? dialogFolder(FileKind::Measurement) : QFileInfo(edit->text()).path();
    const QString path = QFileDialog::getOpenFileName(this, tr("Messung wählen"), folder,
                                                      tr("Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    rememberFolder(FileKind::Measurement, path);
    edit->setText(path);
    // Setting the text does not emit editingFinished, so the files have to be taken over
    // explicitly. Both fields are passed, and both files are read again.
    setFiles(m_open->text(), m_short->text());
}

void MeasureDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Also called by setFeet(), since the length caption depends on the unit.
void MeasureDialog::retranslate()
{
    setWindowTitle(tr("Kabel aus Messung"));
    m_openCaption->setText(tr("Offenes Ende:"));
    m_shortCaption->setText(tr("Kurzgeschlossenes Ende:"));
    m_short->setPlaceholderText(tr("wahlweise"));
    m_short->setToolTip(tr("Wahlweise: ohne die Messung mit kurzgeschlossenem Ende gelten die Resonanzen des offenen Endes."));
    m_open->setPlaceholderText(tr("Touchstone oder CSV"));
    m_chooseOpen->setText(tr("Wählen..."));
    m_chooseShort->setText(tr("Wählen..."));
    m_lengthCaption->setText(m_feet ? tr("Länge / ft:") : tr("Länge / m:"));
    m_guessCaption->setText(tr("Verkürzungsfaktor ungefähr:"));
    // A spin box shows this text in place of its minimum, so a guess of 0 reads as none, matching
    // input().
    m_guess->setSpecialValueText(tr("keiner"));
    m_guess->setToolTip(tr("Nur wenn die Messung oberhalb der ersten Viertelwellen-Resonanz beginnt."));
    m_r0Caption->setText(tr("Nennimpedanz / Ω:"));
    m_r0->setToolTip(tr("Für die Dämpfung aus den Resonanzen, wenn nur das offene Ende gemessen ist."));
    m_accuracyCaption->setText(tr("Messfehler:"));
    m_accuracy->setToolTip(tr("Wie weit der Analysator neben der Wahrheit liest, als Reflexionsfaktor; kleine "
                              "Analysatoren etwa −40 dB. Daraus die Unsicherheit jeder gemessenen Dämpfung (das Band)."));
    m_tabs->setTabText(0, tr("Dämpfung"));
    m_tabs->setTabText(1, tr("Verkürzungsfaktor"));
    m_tabs->setTabText(2, tr("|Zo|"));
    m_measuredLoss->setName(tr("gemessen"));
    m_fittedLoss->setName(tr("angepasst: k1 + k2·f + k3·√f"));
    m_lossView->chart()->setToolTip(tr("Das Band um die Messwerte: ihre Unsicherheit aus dem Messfehler."));
    m_vf->setName(tr("gemessen"));
    m_zo->setName(tr("gemessen"));
    // The figures, notes and axis titles are composed with translated words and units, so they
    // have to be written anew as well.
    showMeasurement();
}
