// SPDX-License-Identifier: GPL-3.0-or-later
#include "measuredialog.h"

#include "figuretext.h"
#include "units.h"

#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cmath>

namespace {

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
void setAxes(QChart *chart, double low, double high, double valueLow, double valueHigh, const QString &frequencyTitle,
             const QString &valueTitle)
{
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    QAbstractAxis *x;
    if (low > 0 && high / low >= 10) {
        auto *log = new QLogValueAxis;
        log->setLabelFormat(QStringLiteral("%g"));
        log->setMinorTickCount(-1);
        log->setRange(low, high);
        x = log;
    } else {
        auto *linear = new QValueAxis;
        linear->setRange(low, high > low ? high : low + 1);
        linear->setLabelFormat(QStringLiteral("%g"));
        x = linear;
    }
    x->setTitleText(frequencyTitle);
    auto *y = new QValueAxis;
    const double margin = std::max(1e-6, 0.05 * (valueHigh - valueLow));
    // A loss starts at 0: no margin below it.
    y->setRange(valueLow == 0 ? 0 : valueLow - margin, valueHigh + margin);
    y->applyNiceNumbers();
    y->setLabelFormat(QStringLiteral("%g"));
    y->setTitleText(valueTitle);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

} // namespace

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
    m_length = new QDoubleSpinBox(this);
    m_length->setObjectName(QStringLiteral("spinBoxLength"));
    m_length->setDecimals(3);
    m_length->setRange(0, longestLineMetres);
    m_length->setValue(10);
    m_guess = new QDoubleSpinBox(this);
    m_guess->setObjectName(QStringLiteral("spinBoxVfGuess"));
    m_guess->setDecimals(2);
    m_guess->setRange(0, 1);
    m_guess->setSingleStep(0.01);
    m_r0 = new QDoubleSpinBox(this);
    m_r0->setObjectName(QStringLiteral("spinBoxR0"));
    m_r0->setRange(1, 1000);
    m_r0->setDecimals(1);
    m_r0->setValue(50);
    for (auto [label, field] : { std::pair<QLabel *, QWidget *> { m_openCaption, m_open }, { m_shortCaption, m_short },
                                 { m_lengthCaption, m_length }, { m_guessCaption, m_guess }, { m_r0Caption, m_r0 } })
        label->setBuddy(field);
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
    inputs->setColumnStretch(1, 1);

    m_result = new QLabel(this);
    m_result->setObjectName(QStringLiteral("resultLabel"));
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_result->setMinimumWidth(300);
    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("noteLabel"));
    m_note->setWordWrap(true);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_lossView = chartView(this, "lossChart");
    m_vfView = chartView(this, "vfChart");
    m_zoView = chartView(this, "zoChart");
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
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->addTab(m_lossView, QString());
    m_tabs->addTab(m_vfView, QString());
    m_tabs->addTab(m_zoView, QString());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto *left = new QVBoxLayout;
    left->addLayout(inputs);
    left->addWidget(m_result);
    left->addWidget(m_note, 1);
    auto *body = new QHBoxLayout;
    body->addLayout(left);
    body->addWidget(m_tabs, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_chooseOpen, &QPushButton::clicked, this, [this] { choose(m_open); });
    connect(m_chooseShort, &QPushButton::clicked, this, [this] { choose(m_short); });
    // A path typed: measured when it changed and the field is left.
    const auto typed = [this] {
        if (m_open->text().trimmed() != m_openPath || m_short->text().trimmed() != m_shortPath)
            setFiles(m_open->text(), m_short->text());
    };
    connect(m_open, &QLineEdit::editingFinished, this, typed);
    connect(m_short, &QLineEdit::editingFinished, this, typed);
    for (QDoubleSpinBox *box : { m_length, m_guess, m_r0 })
        connect(box, &QDoubleSpinBox::valueChanged, this, &MeasureDialog::measure);
    retranslate();
    measure();
    resize(1000, 600);
}

MeasureDialog::~MeasureDialog()
{
    // Closing takes the focus from a path field; nothing is to be measured then.
    m_open->disconnect(this);
    m_short->disconnect(this);
}

void MeasureDialog::setFeet(bool feet)
{
    if (feet == m_feet)
        return;
    // The same cable in the other unit.
    const double metres = m_feet ? m_length->value() * metresPerFoot : m_length->value();
    m_feet = feet;
    const QSignalBlocker block(m_length);
    m_length->setRange(0, feet ? longestLineFeet : longestLineMetres);
    m_length->setValue(feet ? metres / metresPerFoot : metres);
    retranslate();
}

void MeasureDialog::setFiles(const QString &open, const QString &shorted)
{
    if (m_open->text() != open)
        m_open->setText(open);
    if (m_short->text() != shorted)
        m_short->setText(shorted);
    m_openPath = open.trimmed();
    m_shortPath = shorted.trimmed();
    // Read once here: the length and the other fields measure again without reading.
    m_readError.clear();
    m_openSweep = m_shortSweep = Sweep();
    const auto read = [this](const QString &path, Sweep *sweep) {
        if (path.isEmpty() || !m_readError.isEmpty())
            return;
        const SweepReadResult result = readSweepFile(path);
        if (result)
            *sweep = result.sweep;
        else
            m_readError = result.error;
    };
    read(m_openPath, &m_openSweep);
    read(m_shortPath, &m_shortSweep);
    measure();
}

void MeasureDialog::setLength(double length)
{
    {
        const QSignalBlocker block(m_length);
        m_length->setValue(length);
    }
    measure();
}

CableMeasurementInput MeasureDialog::input() const
{
    CableMeasurementInput in;
    if (m_feet) {
        in.lengthFeet = m_length->value();
        in.length = in.lengthFeet * metresPerFoot;
    } else {
        in.length = m_length->value();
    }
    in.velocityFactorGuess = m_guess->value() > 0 ? m_guess->value() : undefinedFigure;
    in.nominalImpedance = m_r0->value();
    return in;
}

void MeasureDialog::measure()
{
    m_measurement = CableMeasurement();
    m_problem.clear();
    if (m_openPath.isEmpty())
        m_problem = tr("Bitte die Messung mit offenem Ende wählen.");
    else
        m_problem = m_readError;
    if (m_problem.isEmpty()) {
        m_measurement = measureCable(m_openSweep.points, m_shortSweep.points, input());
        m_problem = measureProblemText(m_measurement);
        if (m_problem.isEmpty() && !m_measurement.hasFit)
            m_problem = tr("Zu wenige Punkte mit einer Dämpfung für die Anpassung (mindestens drei).");
    }
    showMeasurement();
}

Cable MeasureDialog::cable() const
{
    if (!m_problem.isEmpty())
        return Cable();
    return measuredCable(m_measurement, m_openPath, m_shortPath, input(), QDate::currentDate());
}

void MeasureDialog::showMeasurement()
{
    const CableMeasurement &m = m_measurement;
    const bool ok = m_problem.isEmpty();
    m_ok->setEnabled(ok);
    const double per100 = m_feet ? 100 * metresPerFoot : 100;
    const QString unit = m_feet ? tr("dB/100 ft") : tr("dB/100 m");
    if (ok) {
        const auto g = [](double v) { return QString::number(v, 'g', 6); };
        m_result->setText(tr("k1: %1\nk2: %2\nk3: %3\nRMS: %4 %5\nGrößte Abweichung: %6 %5 bei %7 MHz\n"
                             "Verkürzungsfaktor: %8\nImpedanz: %9 Ω")
                                  .arg(g(m.fit.k1), g(m.fit.k2), g(m.fit.k3), QString::number(m.rms * per100 / 100, 'g', 3), unit,
                                       QString::number(m.worstDeviation * per100 / 100, 'g', 3),
                                       QString::number(m.worstFrequency, 'g', 6), fixed(m.velocityFactor, 4),
                                       fixed(m.impedance, 1)));
    } else {
        m_result->setText(QString());
    }
    QStringList notes;
    if (!ok)
        notes << m_problem;
    if (ok && coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3))
        notes << tr("Die Anpassung ergibt physikalisch unplausible Koeffizienten: Messung und Länge prüfen.");
    if (!m.uncommon.isEmpty())
        notes << tr("%1 Frequenzen nur in einer der Messungen: nicht verwendet.").arg(m.uncommon.size());
    if (ok && m.openOnly)
        notes << tr("Nur offenes Ende: %1 Viertelwellen-Resonanzen; die Impedanz ist die angegebene.").arg(m.resonances.size());
    m_note->setText(notes.join(QLatin1String("\n\n")));

    // The charts: the measured loss with the fitted curve, the velocity factor, |Zo|.
    QList<QPointF> loss, vf, zo;
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances) {
            if (std::isfinite(r.loss))
                loss << QPointF(r.frequency, r.loss * per100);
            vf << QPointF(r.frequency, r.velocityFactor);
        }
    } else {
        for (const MeasuredLinePoint &p : m.points) {
            if (!p.valid())
                continue;
            loss << QPointF(p.frequency, p.loss * per100);
            vf << QPointF(p.frequency, p.velocityFactor);
            zo << QPointF(p.frequency, std::abs(p.zo));
        }
    }
    // The measured points as dots, some 60 of them spread evenly over the frequency axis
    // (logarithmic where the sweep spans a decade): a dense sweep would hide the fitted
    // curve under them.
    QList<QPointF> dots;
    if (!loss.isEmpty()) {
        const bool logarithmic = loss.last().x() >= 10 * loss.first().x();
        const auto position = [logarithmic](double f) { return logarithmic ? std::log(f) : f; };
        const double step = (position(loss.last().x()) - position(loss.first().x())) / 60;
        for (const QPointF &p : loss) {
            if (dots.isEmpty() || position(p.x()) - position(dots.last().x()) >= step)
                dots << p;
        }
    }
    m_measuredLoss->replace(dots);
    m_vf->replace(vf);
    m_zo->replace(zo);
    QList<QPointF> fitted;
    double low = 1, high = 30;
    if (!loss.isEmpty()) {
        low = loss.first().x();
        high = loss.last().x();
    } else if (!vf.isEmpty()) {
        low = vf.first().x();
        high = vf.last().x();
    }
    if (m.hasFit) {
        const double k[3] = { m.fit.k1, m.fit.k2, m.fit.k3 };
        for (int i = 0; i <= 200; ++i) {
            const double f = low * std::pow(high / low, i / 200.0);
            fitted << QPointF(f, attenuationModel(f, k) / 100 * per100);
        }
    }
    m_fittedLoss->replace(fitted);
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
    const auto [lossLow, lossHigh] = range(loss + fitted, 0, 10);
    setAxes(m_lossView->chart(), low, high, std::min(0.0, lossLow), lossHigh, tr("Frequenz / MHz"), tr("Dämpfung / %1").arg(unit));
    const auto [vfLow, vfHigh] = range(vf, 0.6, 0.9);
    setAxes(m_vfView->chart(), low, high, vfLow, vfHigh, tr("Frequenz / MHz"), tr("Verkürzungsfaktor"));
    const auto [zoLow, zoHigh] = range(zo, 40, 60);
    setAxes(m_zoView->chart(), low, high, zoLow, zoHigh, tr("Frequenz / MHz"), tr("|Zo| / Ω"));
}

void MeasureDialog::choose(QLineEdit *edit)
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Messung wählen"), QFileInfo(edit->text()).path(),
                                                      tr("Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    edit->setText(path);
    setFiles(m_open->text(), m_short->text());
}

void MeasureDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void MeasureDialog::retranslate()
{
    setWindowTitle(tr("Kabel aus Messung"));
    m_openCaption->setText(tr("Offenes Ende:"));
    m_shortCaption->setText(tr("Kurzgeschlossenes Ende:"));
    m_short->setPlaceholderText(tr("wahlweise; ohne: aus den Resonanzen"));
    m_open->setPlaceholderText(tr("Touchstone oder CSV"));
    m_chooseOpen->setText(tr("Wählen..."));
    m_chooseShort->setText(tr("Wählen..."));
    m_lengthCaption->setText(m_feet ? tr("Länge / ft:") : tr("Länge / m:"));
    m_guessCaption->setText(tr("Verkürzungsfaktor ungefähr:"));
    m_guess->setSpecialValueText(tr("nicht nötig"));
    m_guess->setToolTip(tr("Nur wenn die Messung oberhalb der ersten Viertelwellen-Resonanz beginnt."));
    m_r0Caption->setText(tr("Nennimpedanz / Ω:"));
    m_r0->setToolTip(tr("Für die Dämpfung aus den Resonanzen, wenn nur das offene Ende gemessen ist."));
    m_tabs->setTabText(0, tr("Dämpfung"));
    m_tabs->setTabText(1, tr("Verkürzungsfaktor"));
    m_tabs->setTabText(2, tr("|Zo|"));
    m_measuredLoss->setName(tr("gemessen"));
    m_fittedLoss->setName(tr("angepasst: k1 + k2·f + k3·√f"));
    m_vf->setName(tr("gemessen"));
    m_zo->setName(tr("gemessen"));
    showMeasurement();
}
