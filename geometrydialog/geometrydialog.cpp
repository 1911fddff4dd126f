// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometrydialog/geometrydialog.h"

#include "chartkit/chartaxes.h"
#include "chartkit/chartdialog.h"
#include "reports/geometrytext.h"
#include "widgets/numberspinbox.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QValueAxis>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {


// Turns a line's dimensions and materials into impedance, velocity factor and loss, and hands the
// result on as a cable type. An edit runs a handler that first sets the fields depending on it and
// then calls compute(), which reads the form into a LineGeometry, keeps the result in m_line and
// renews the text and the chart. While the code itself writes to the form, m_filling is true and
// the handlers return at once, so one edit gives one calculation. cable() and updateChart() read
// m_line as the last compute() left it.
ConductorMaterial materialOf(const QComboBox *box)
{
    // An empty list has index -1, which counts as the first material. The cast holds only while
    // retranslate() adds the names in the order of ConductorMaterial.
    return ConductorMaterial(box->currentIndex() < 0 ? 0 : box->currentIndex());
}

QString figure(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("***");
}

} // namespace

// The widgets, the series and the labels of the result come first, then the connections, then the
// fills. retranslate() fills the shapes and materials, fillDielectric() needs the shape, and
// fillMaterial() needs both a material and the diameter, so the calls at the end keep this order.
GeometryDialog::GeometryDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GeometryDialog"));
    // Captions start empty; retranslate() gives them their text, which depends on the language and
    // for some on the shape.
    const auto caption = [this] { return new QLabel(this); };
    m_shapeCaption = caption();
    m_dCaption = caption();
    m_outerCaption = caption();
    m_fillCaption = caption();
    m_erCaption = caption();
    m_tanCaption = caption();
    m_materialCaption = caption();
    m_conductivityCaption = caption();
    m_claddingCaption = caption();
    m_spanCaption = caption();
    m_shape = new QComboBox(this);
    m_shape->setObjectName(QStringLiteral("comboBoxShape"));
    m_fill = new QComboBox(this);
    m_fill->setObjectName(QStringLiteral("comboBoxDielectric"));
    m_material = new QComboBox(this);
    m_material->setObjectName(QStringLiteral("comboBoxMaterial"));
    m_d = numberField(this, "spinBoxDiameter", parameters::conductorDiameter, parameters::conductorDiameter.fallback);
    m_outer = numberField(this, "spinBoxOuter", parameters::outerDiameter, parameters::outerDiameter.fallback);
    m_er = numberField(this, "spinBoxPermittivity", parameters::permittivity, parameters::permittivity.fallback);
    m_tan = numberField(this, "spinBoxLossTangent", parameters::lossTangent, parameters::lossTangent.fallback);
    // Loss tangents are small numbers, so a click on the arrows moves the value by 0.0001.
    m_tan->setSingleStep(1e-4);
    // The field is in MS/m and the constant in S/m: 58e6 S/m would show as 58. lineGeometry()
    // multiplies by 1e6 again.
    m_conductivity = numberField(this, "spinBoxConductivity", 0.01, 1000, 2, copperConductivity / 1e6);
    m_cladding = numberField(this, "spinBoxCladding", parameters::cladding, parameters::cladding.fallback);
    m_low = numberField(this, "spinBoxLow", parameters::supportLow, parameters::supportLow.fallback);
    m_high = numberField(this, "spinBoxHigh", parameters::supportHigh, parameters::supportHigh.fallback);
    // The span has two fields under one caption; its buddy is the first of them.
    m_spanCaption->setBuddy(m_low);
    auto *span = new QHBoxLayout;
    span->addWidget(m_low);
    span->addWidget(new QLabel(QStringLiteral("–"), this));
    span->addWidget(m_high);
    span->addStretch(1);
    auto *inputs = new QGridLayout;
    int row = 0;
    for (auto [label, field] : { std::pair<QLabel *, QWidget *> { m_shapeCaption, m_shape }, { m_dCaption, m_d },
                                 { m_outerCaption, m_outer }, { m_fillCaption, m_fill }, { m_erCaption, m_er },
                                 { m_tanCaption, m_tan }, { m_materialCaption, m_material },
                                 { m_conductivityCaption, m_conductivity }, { m_claddingCaption, m_cladding } }) {
        label->setBuddy(field);
        inputs->addWidget(label, row, 0);
        inputs->addWidget(field, row++, 1, Qt::AlignLeft);
    }
    // After the loop `row` is the first free one, so the span lands below the nine pairs.
    inputs->addWidget(m_spanCaption, row, 0);
    inputs->addLayout(span, row, 1);
    inputs->setColumnStretch(1, 1);

    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    m_chartView = new QChartView(chart, this);
    m_chartView->setObjectName(QStringLiteral("geometryChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    // The chart owns the series and draws them in the order they are added, so the order of the
    // calls below decides which curve lies on top.
    const auto series = [chart](const QColor &colour, Qt::PenStyle style) {
        auto *s = new QLineSeries(chart);
        s->setPen(QPen(colour, 2, style));
        chart->addSeries(s);
        return s;
    };
    // The total first: the dashed shares drawn over it stay in sight where one of them is all
    // of it (no dielectric loss in air).
    m_total = series(QColor(200, 40, 40), Qt::SolidLine);
    m_conductors = series(QColor(30, 100, 200), Qt::DashLine);
    m_dielectric = series(QColor(40, 150, 60), Qt::DashLine);
    // Added last and drawn 4 wide against the total's 2, it covers the total on the stretch where
    // the figure is too low.
    m_tooLow = series(QColor(230, 150, 0), Qt::SolidLine);
    m_tooLow->setPen(QPen(QColor(230, 150, 0), 4));

    // compute() writes to the result label, the note and the OK button, so they must be in place
    // before its first call.
    const ChartDialogParts parts = layOutChartDialog(this, inputs, m_chartView);
    m_result = parts.result;
    m_note = parts.note;
    m_note->setMinimumWidth(320);
    m_ok = parts.ok;
    // Tab follows the form from the top, then OK and Cancel.
    const QList<QWidget *> order { m_shape, m_d, m_outer, m_fill, m_er, m_tan, m_material, m_conductivity, m_cladding, m_low, m_high,
                                   m_ok, parts.cancel };
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));

    // The new dimensions are written with m_filling set; otherwise the diameter's handler would
    // calculate with the new d beside the old outer dimension.
    connect(m_shape, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        // A two-wire line's usual dimensions in place of a coax's, and back.
        m_filling = true;
        const bool coax = shape() == LineShape::Coax;
        m_d->setValue(coax ? 2.26 : 2);
        m_outer->setValue(coax ? 7.24 : 150);
        // Cleared before the calls below, since fillShape(), fillDielectric() and fillMaterial()
        // set the flag and clear it themselves. retranslate() also rebuilds this very list, and
        // the flag keeps this handler from entering itself.
        m_filling = false;
        retranslate(); // the captions and kinds of the shape
        // The default cladding depends on the diameter just set. The conductivity stays, as the
        // material is the same.
        fillMaterial(false);
        compute();
    });
    connect(m_fill, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        // A kind without figures of its own gives no finite permittivity. The fields then keep
        // what they show, and the user goes on from there.
        const DielectricFigures figures = dielectricFigures(surroundings());
        if (std::isfinite(figures.permittivity)) {
            m_filling = true;
            m_er->setValue(figures.permittivity);
            m_tan->setValue(figures.lossTangent);
            m_filling = false;
        }
        compute();
    });
    // A figure typed is the user's own: the kind says so.
    for (QDoubleSpinBox *box : { m_er, m_tan })
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (m_filling)
                return;
            m_filling = true;
            // fillDielectric() puts Typed at the end of the list for either shape, so the last
            // entry is the user's own kind. The flag keeps the kind's handler from running for
            // this change.
            m_fill->setCurrentIndex(m_fill->count() - 1);
            m_filling = false;
            compute();
        });
    connect(m_material, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling)
            return;
        // A cladding typed for the former material does not carry over: fillMaterial() may put in
        // the new material's default.
        m_claddingTyped = false;
        fillMaterial(true);
        compute();
    });
    // From here on a change of diameter leaves the cladding alone, until another material is
    // chosen.
    connect(m_cladding, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_filling)
            return;
        m_claddingTyped = true;
        compute();
    });
    // The default cladding follows the wire's diameter, so it is renewed before the calculation
    // reads it.
    connect(m_d, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_filling)
            return;
        fillMaterial(false);
        compute();
    });
    // No other field depends on these four; a new calculation is enough.
    for (QDoubleSpinBox *box : { m_outer, m_conductivity, m_low, m_high })
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] {
            if (!m_filling)
                compute();
        });
    // m_filling is false again after each fill, and compute() then runs once on the finished form.
    retranslate();
    fillDielectric();
    fillMaterial(true);
    compute();
    resize(1000, 560);
}

// An index of -1 counts as coax. That matters in the constructor, where retranslate() asks for the
// shape before fillShape() has filled the list.
LineShape GeometryDialog::shape() const
{
    return m_shape->currentIndex() == 1 ? LineShape::TwoWire : LineShape::Coax;
}

// The kind is read from the entry's data, not from its position: the two shapes have different
// lists, so a position means different kinds.
Surroundings GeometryDialog::surroundings() const
{
    return Surroundings(m_fill->currentData().toInt());
}

// Turns the form's units into metres and S/m: 2.26 mm becomes 0.00226 m, and a cladding in µm is
// divided by 1e6.
LineGeometry GeometryDialog::lineGeometry() const
{
    LineGeometry g;
    g.shape = shape();
    g.d = m_d->value() / 1000;
    g.outer = m_outer->value() / 1000;
    // A kind's figures as they are; the fields show them rounded.
    const DielectricFigures kind = dielectricFigures(surroundings());
    // Both lines test the permittivity, so the two figures come from the same source, either the
    // kind or the fields.
    g.permittivity = std::isfinite(kind.permittivity) ? kind.permittivity : m_er->value();
    g.lossTangent = std::isfinite(kind.permittivity) ? kind.lossTangent : m_tan->value();
    g.material = materialOf(m_material);
    g.conductivity = m_conductivity->value() * 1e6;
    const bool clad = cladMaterial(g.material);
    // The disabled field may still show a number; a solid conductor gets an undefined cladding
    // instead.
    g.cladding = clad ? m_cladding->value() / 1e6 : undefinedFigure;
    return g;
}

double GeometryDialog::low() const
{
    return m_low->value();
}

double GeometryDialog::high() const
{
    return m_high->value();
}

// The condition is the one by which compute() enables OK. Otherwise the result is an empty Cable.
Cable GeometryDialog::cable() const
{
    return m_line.valid() && high() > low() ? cableFromGeometry(lineGeometry(), m_line, low(), high()) : Cable();
}

// Rebuilds the list in the current language and keeps the shape by its position. On the first call
// the index is -1 and becomes 0, coax. clear() and setCurrentIndex() report index changes, which
// m_filling keeps from the handler.
void GeometryDialog::fillShape()
{
    m_filling = true;
    const int index = std::max(0, m_shape->currentIndex());
    m_shape->clear();
    m_shape->addItems({ tr("Koaxialkabel"), tr("Zweidrahtleitung") });
    m_shape->setCurrentIndex(index);
    m_filling = false;
}

void GeometryDialog::fillDielectric()
{
    // The kinds of the shape; the one shown stays where the new list has it.
    const bool coax = shape() == LineShape::Coax;
    // The name depends on the shape for one kind alone, air with spacers. Typed leaves the switch
    // and takes the text after it.
    const auto name = [coax](Surroundings kind) {
        switch (kind) {
        case Surroundings::SolidPolyethylene:
            return tr("PE massiv (εr 2.25)");
        case Surroundings::FoamPolyethylene:
            return tr("PE geschäumt (VF 0.83)");
        case Surroundings::Ptfe:
            return tr("PTFE (εr 2.1)");
        case Surroundings::AirWithSpacers:
            return coax ? tr("Luft mit Abstandshaltern") : tr("Luft mit Spreizern");
        case Surroundings::WindowLine:
            return tr("Fensterleitung");
        case Surroundings::TwinLead:
            return tr("Flachbandleitung");
        case Surroundings::Typed:
            break;
        }
        return tr("eigene Werte");
    };
    // Must be read before clear(). On the first fill it is -1, which findData() does not find, so
    // the first kind is chosen.
    const int shown = m_fill->count() > 0 ? m_fill->currentData().toInt() : -1;
    m_filling = true;
    m_fill->clear();
    QList<Surroundings> kinds = surroundingsOf(shape());
    // Typed has to stay last: the handler of the two typed fields picks it by count() - 1.
    kinds << Surroundings::Typed;
    for (Surroundings kind : std::as_const(kinds))
        m_fill->addItem(name(kind), int(kind));
    // A kind the other shape does not have falls back to the first of the new list.
    const int index = m_fill->findData(shown);
    m_fill->setCurrentIndex(index < 0 ? 0 : index);
    // The choice may have changed without its handler running, so the figures are written here
    // too. With Typed the user's numbers stay.
    const DielectricFigures figures = dielectricFigures(surroundings());
    if (std::isfinite(figures.permittivity)) {
        m_er->setValue(figures.permittivity);
        m_tan->setValue(figures.lossTangent);
    }
    m_filling = false;
}

// Called with true for a new material and with false for a new diameter or shape. Callers run
// compute() afterwards; this method only sets fields.
void GeometryDialog::fillMaterial(bool materialChanged)
{
    m_filling = true;
    const ConductorMaterial material = materialOf(m_material);
    const bool clad = cladMaterial(material);
    // The surface's conductivity where the material changed; a typed one stays otherwise.
    if (materialChanged)
        m_conductivity->setValue(surfaceConductivity(material) / 1e6);
    // defaultCladding() takes and gives metres, the fields hold mm and µm: a 2 mm wire goes in as
    // 0.002, and 0.00005 m would show as 50.
    if (clad && !m_claddingTyped)
        m_cladding->setValue(defaultCladding(material, m_d->value() / 1000) * 1e6);
    m_cladding->setEnabled(clad);
    m_filling = false;
}

// Reads the form anew each time, so the dependent fields must be set before the call. m_line is
// stored first because the text, the chart and cable() take their figures from it.
void GeometryDialog::compute()
{
    m_line = lineFromGeometry(lineGeometry());
    const bool spanOk = high() > low();
    m_ok->setEnabled(m_line.valid() && spanOk);
    QStringList notes;
    if (!m_line.valid()) {
        m_result->setText(geometryProblemText(m_line.problem));
    } else {
        // loss() is per metre with the frequency in MHz, so 100 times it is the dB per 100 m of
        // the text: 0.02 dB/m reads 2.000.
        const auto per100 = [this](double f) { return figure(100 * m_line.loss(f), 3); };
        m_result->setText(tr("Zo: %1 Ω   VF: %2\nk1 = %3, k2 = %4 (Dielektrikum), k3 = %5 (Leiter)\n"
                             "Dämpfung: %6 dB/100 m bei 3.6 MHz, %7 bei 14 MHz, %8 bei 145 MHz")
                                  .arg(figure(m_line.impedance, 1), figure(m_line.velocityFactor, 3),
                                       QString::number(m_line.k1, 'g', 4), QString::number(m_line.k2, 'g', 4),
                                       QString::number(m_line.k3, 'g', 4), per100(3.6), per100(14), per100(145)));
        // The limit is finite for a clad conductor and NaN for solid copper, which gets no such
        // note.
        if (std::isfinite(m_line.cladLimit))
            notes << tr("Unter %1 MHz ist die Kupferschicht dünner als drei Eindringtiefen: der Strom erreicht den Kern, die "
                        "Dämpfung ist dort höher als berechnet.")
                             .arg(figure(m_line.cladLimit, 2));
        if (shape() == LineShape::Coax)
            notes << tr("Glatte, massive Leiter: Litze und Geflecht verlieren mehr, ein Datenblatt liegt meist 20 bis 30 % "
                        "höher. Die Maße eines Datenblatts sind gerundet: Zo weicht einige Ω vom Nennwert ab (RG-213: "
                        "46.6 statt 50 Ω).");
    }
    // Told apart from the line's own problem: a valid line with a bad span still shows its
    // figures, but OK stays off.
    if (!spanOk)
        notes << tr("Der Bereich der Stützpunkte muss über seinem Anfang enden.");
    m_note->setText(notes.join(QLatin1String("\n\n")));
    updateChart();
}

// Draws m_line's loss and its two shares, in dB per 100 m, over the span. An invalid line leaves
// the lists empty, and that clears the curves of the line before.
void GeometryDialog::updateChart()
{
    QChart *chart = m_chartView->chart();
    QList<QPointF> total, conductors, dielectric, tooLow;
    // The two fields may hold the span the wrong way round, so they are sorted for drawing. If
    // they are equal the chart covers a decade: 10 and 10 MHz give 10 to 100.
    const double lo = std::min(low(), high()), hi = std::max(low(), high());
    const FrequencyScale scale = frequencyScale(lo, hi > lo ? hi : lo * 10);
    double top = 0;
    if (m_line.valid()) {
        const int steps = 200;
        for (int i = 0; i <= steps; ++i) {
            // The points are spaced by a constant factor. From 1 to 100 MHz the middle one, i =
            // 100, is 100^0.5 = 10 MHz. Both ends are included, which makes 201 points.
            const double f = scale.low * std::pow(scale.high / scale.low, double(i) / steps);
            total << scale.point(f, 100 * m_line.loss(f));
            conductors << scale.point(f, 100 * m_line.conductorLoss(f));
            dielectric << scale.point(f, 100 * m_line.dielectricLoss(f));
            // A comparison with NaN is false, so a line without a limit adds no point here.
            if (f <= m_line.cladLimit)
                tooLow << total.last();
            top = std::max(top, 100 * m_line.loss(f));
        }
    }
    m_total->replace(total);
    m_conductors->replace(conductors);
    m_dielectric->replace(dielectric);
    m_tooLow->replace(tooLow);
    m_tooLow->setVisible(!tooLow.isEmpty());
    // 5 % of room over the highest point, so a top of 2 gives 2.1. Without a curve the axis runs
    // to 1 and keeps a height.
    replaceAxes(chart, frequencyAxis(scale, tr("Frequenz (MHz)")), valueAxis(0, top > 0 ? top * 1.05 : 1, tr("Dämpfung (dB/100 m)")));
    // A hidden series keeps no legend entry.
    for (QLegendMarker *marker : chart->legend()->markers(m_tooLow))
        marker->setVisible(!tooLow.isEmpty());
}

// Runs at the start, on a change of language and on a change of shape, since captions and tips
// differ between coax and two-wire. It rebuilds the lists but does not calculate; callers do that
// afterwards.
void GeometryDialog::retranslate()
{
    setWindowTitle(tr("Leitung aus Geometrie"));
    const bool coax = shape() == LineShape::Coax;
    m_shapeCaption->setText(tr("Bauart:"));
    m_dCaption->setText(coax ? tr("Innenleiter d (mm):") : tr("Draht d (mm):"));
    m_outerCaption->setText(coax ? tr("Schirm innen D (mm):") : tr("Abstand der Mitten (mm):"));
    m_fillCaption->setText(coax ? tr("Dielektrikum:") : tr("Umgebung:"));
    m_erCaption->setText(coax ? tr("εr:") : tr("εr (wirksam):"));
    m_tanCaption->setText(tr("tan δ:"));
    m_materialCaption->setText(tr("Leiter:"));
    m_conductivityCaption->setText(tr("Leitfähigkeit (MS/m):"));
    m_claddingCaption->setText(tr("Kupferschicht (µm):"));
    m_spanCaption->setText(tr("Stützpunkte (MHz):"));
    m_shape->setToolTip(tr("Koaxialkabel oder Zweidrahtleitung (Hühnerleiter, Fensterleitung, Flachband)."));
    m_d->setToolTip(coax ? tr("Durchmesser des Innenleiters, massiv gerechnet.") : tr("Durchmesser jedes der beiden Drähte."));
    m_outer->setToolTip(coax ? tr("Innendurchmesser des Schirms, größer als d.") : tr("Abstand der Drahtmitten, größer als d."));
    m_fill->setToolTip(tr("Was die Leiter umgibt: setzt εr und tan δ; \"eigene Werte\" lässt beide eintragen."));
    m_er->setToolTip(tr("Relative Dielektrizitätszahl; der Verkürzungsfaktor ist 1/√εr."));
    m_tan->setToolTip(tr("Verlustfaktor des Dielektrikums; 0 für Luft."));
    m_material->setToolTip(tr("Der Leiterwerkstoff; bei kaschiertem Draht trägt die Kupferschicht den Strom, solange sie "
                              "dicker als drei Eindringtiefen ist."));
    m_conductivity->setToolTip(tr("Leitfähigkeit der Oberfläche, die den Strom trägt."));
    m_cladding->setToolTip(tr("Dicke der Kupferschicht eines kaschierten Drahts."));
    m_low->setToolTip(tr("Der Bereich, über den die zehn Stützpunkte des Kabeltyps gelegt werden."));
    m_total->setName(tr("Dämpfung"));
    m_conductors->setName(tr("Leiter"));
    m_dielectric->setName(tr("Dielektrikum"));
    m_tooLow->setName(tr("zu niedrig: Strom im Kern"));
    fillShape();
    // Position before clear(), which drops it; -1 on the first call becomes copper.
    const int material = std::max(0, m_material->currentIndex());
    m_filling = true;
    m_material->clear();
    // The order is that of ConductorMaterial, because materialOf() casts the index.
    m_material->addItems({ tr("Kupfer"), tr("Kupferkaschierter Stahl"), tr("Kupferkaschiertes Aluminium"), tr("Aluminium") });
    m_material->setCurrentIndex(material);
    m_filling = false;
    // On the first call the list is still empty and the constructor fills it itself.
    if (m_fill->count() > 0)
        fillDielectric();
}

// The result and the notes are put together in compute(), so a new language needs it after the
// captions.
void GeometryDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        compute();
    }
    QDialog::changeEvent(event);
}
