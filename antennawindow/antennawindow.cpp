// SPDX-License-Identifier: GPL-3.0-or-later
#include "antennawindow/antennawindow.h"

#include "chartkit/chartaxes.h"
#include "chartkit/gappedline.h"
#include "nec/necrun.h"
#include "station/reportbands.h"
#include "widgets/numberspinbox.h"
#include "reports/figuretext.h"
#include "station/bandpresets.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Takes the form's antenna through NEC-2 or a chosen file and draws the loss from transmitter to
// antenna against the length of the main line. The form's fields are gathered into one model, with
// a chosen deck or file kept apart in m_deck. compute() turns that model into impedances for the
// ticked bands in m_antenna and fills the table. recalculateChart() then combines m_antenna with
// the line, tuner and range last set, without running the engine again. The load and sweep calls
// use the same model at frequencies around the main window's and pass their results on by signal,
// leaving m_antenna as it was.
constexpr int hfBands = 9; // 160 m to 10 m: the bands a doublet and its tuner are for

// The order is that of the entries in the shape box: the box's index picks the shape here, and
// retranslate() gives entry 0 to 4 its text by number. A new shape needs its place here, in
// shapeCount and in those texts.
const AntennaShape shapes[] = { AntennaShape::Dipole, AntennaShape::InvertedV, AntennaShape::Vertical, AntennaShape::Deck,
                                 AntennaShape::File };
constexpr int shapeCount = 5;
// Same order as the entries of the material box, which retranslate() names by index 0 to 2.
const ConductorMaterial materials[] = { ConductorMaterial::Copper, ConductorMaterial::Aluminium, ConductorMaterial::CopperCladSteel };
// Keys for groundOfKey(), in the order of entries 0 to 5 of the ground box. Entry 6, the ground
// typed in, has no key here; showShape() relies on "free" being index 5.
const char *const grounds[] = { "average", "poor", "good", "sea", "perfect", "free" };

// The shape drawn small: the wires, the feed point, the ground.
class ShapePicture : public QWidget
{
public:
    explicit ShapePicture(QWidget *parent)
        : QWidget(parent)
    {
        // paintEvent() mixes fixed offsets with the width and height, so its figures fit this
        // size; a much smaller one would let the lines cross.
        setFixedSize(150, 80);
    }
    void setShape(AntennaShape shape, bool ground)
    {
        m_shape = shape;
        m_ground = ground;
        // Only asks for a repaint; the drawing happens later in paintEvent(), from the two members
        // just set.
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        if (m_ground) {
            p.setPen(QPen(QColor(140, 110, 60), 2));
            p.drawLine(QPointF(4, h - 6), QPointF(w - 4, h - 6));
        }
        p.setPen(QPen(palette().windowText().color(), 2));
        // Draws the red dot without an outline, then puts the solid text-coloured pen back. The
        // brush stays red, so the shapes below call this last.
        const auto feed = [&](QPointF at) {
            p.setBrush(QColor(200, 40, 40));
            p.setPen(Qt::NoPen);
            p.drawEllipse(at, 3.5, 3.5);
            p.setPen(QPen(palette().windowText().color(), 2));
        };
        switch (m_shape) {
        case AntennaShape::Dipole:
            p.drawLine(QPointF(12, 22), QPointF(w - 12, 22));
            // The dashed line falls from the feed point to h - 6, the height at which the ground
            // line is drawn.
            p.setPen(QPen(palette().windowText().color(), 1, Qt::DashLine));
            p.drawLine(QPointF(w / 2, 22), QPointF(w / 2, h - 6));
            feed({ w / 2, 22 });
            break;
        case AntennaShape::InvertedV:
            p.drawLine(QPointF(w / 2, 14), QPointF(16, h - 22));
            p.drawLine(QPointF(w / 2, 14), QPointF(w - 16, h - 22));
            feed({ w / 2, 14 });
            break;
        // The radials are a symbol: four lines are drawn whatever number is set in the form.
        case AntennaShape::Vertical:
            p.drawLine(QPointF(w / 2, 8), QPointF(w / 2, h - 26));
            p.drawLine(QPointF(w / 2, h - 26), QPointF(18, h - 16));
            p.drawLine(QPointF(w / 2, h - 26), QPointF(w - 18, h - 16));
            p.drawLine(QPointF(w / 2, h - 26), QPointF(w / 2 - 22, h - 12));
            p.drawLine(QPointF(w / 2, h - 26), QPointF(w / 2 + 22, h - 12));
            feed({ w / 2, h - 26 });
            break;
        case AntennaShape::Deck:
        case AntennaShape::File:
            // A deck or file has no geometry known here, so a box with the file's extension stands
            // for it.
            p.drawRect(QRectF(w / 2 - 24, 12, 48, h - 30));
            p.drawText(QRectF(w / 2 - 24, 12, 48, h - 30), Qt::AlignCenter,
                       m_shape == AntennaShape::Deck ? QStringLiteral(".nec") : QStringLiteral(".s1p"));
            break;
        }
    }

private:
    AntennaShape m_shape = AntennaShape::Dipole;
    bool m_ground = true;
};

} // namespace

// Builds the widgets, then the layouts, then the connections. Qt::Window makes this a window of
// its own even with a parent, which still owns it. The wire field works in millimetres while the
// model holds metres, hence the factor 1000 on its limits.
AntennaWindow::AntennaWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_shapeLabel(new QLabel(this))
    , m_shape(new QComboBox(this))
    , m_picture(new ShapePicture(this))
    , m_lengthLabel(new QLabel(this))
    , m_heightLabel(new QLabel(this))
    , m_angleLabel(new QLabel(this))
    , m_radialsLabel(new QLabel(this))
    , m_radialLengthLabel(new QLabel(this))
    , m_wireLabel(new QLabel(this))
    , m_groundLabel(new QLabel(this))
    , m_length(numberField(this, "lengthField", minimumAntennaLength, maximumAntennaLength, 3, 20))
    , m_height(numberField(this, "heightField", 0, maximumAntennaLength, 3, 12))
    , m_angle(numberField(this, "angleField", 10, 180, 1, 120))
    , m_radialLength(numberField(this, "radialLengthField", minimumAntennaLength, maximumAntennaLength, 3, 5))
    , m_wire(numberField(this, "wireField", minimumWireDiameter * 1000, maximumWireDiameter * 1000, 3, 2.053))
    , m_er(numberField(this, "permittivityField", 1, 100, 2, 13))
    , m_sigma(numberField(this, "conductivityField", 0, 100, 4, 0.005))
    , m_radials(new QSpinBox(this))
    , m_material(new QComboBox(this))
    , m_ground(new QComboBox(this))
    , m_deckButton(new QPushButton(this))
    , m_deckLabel(new QLabel(this))
    , m_rangeLabel(new QLabel(this))
    , m_from(numberField(this, "fromField", 0.1, 10000, 2, chartStart))
    , m_to(numberField(this, "toField", 0.1, 10000, 2, 40))
    , m_step(numberField(this, "stepField", 0.01, 1000, 2, 0.25))
    , m_compute(new QPushButton(this))
    , m_toLine(new QPushButton(this))
    , m_toSweep(new QPushButton(this))
    , m_follow(new QCheckBox(this))
    , m_status(new QLabel(this))
    , m_table(new QTableWidget(this))
    , m_view(new QChartView(new QChart, this)) // its own chart: a chart set later leaves the first to its caller
    , m_best(new QLabel(this))
{
    setObjectName(QStringLiteral("AntennaWindow"));
    m_shape->setObjectName(QStringLiteral("shapeBox"));
    m_ground->setObjectName(QStringLiteral("groundBox"));
    m_compute->setObjectName(QStringLiteral("computeButton"));
    m_status->setObjectName(QStringLiteral("statusLabel"));
    m_best->setObjectName(QStringLiteral("bestLabel"));
    m_table->setObjectName(QStringLiteral("impedanceTable"));
    m_view->setObjectName(QStringLiteral("lengthChart"));
    m_radials->setObjectName(QStringLiteral("radialsField"));
    m_radials->setRange(0, maximumRadials);
    m_radials->setValue(4);
    m_status->setWordWrap(true);
    m_best->setWordWrap(true);
    m_deckLabel->setWordWrap(true);
    // The entries are added empty because setItemText() in retranslate() changes only entries that
    // exist. The counts here have to match the texts set there.
    for (int i = 0; i < shapeCount; ++i)
        m_shape->addItem(QString());
    for (int i = 0; i < 3; ++i)
        m_material->addItem(QString());
    // Six grounds with a key in grounds, and a seventh for the values typed in.
    for (int i = 0; i < 7; ++i)
        m_ground->addItem(QString());

    auto *sizes = new QGridLayout;
    sizes->addWidget(m_shapeLabel, 0, 0);
    sizes->addWidget(m_shape, 0, 1, 1, 3);
    sizes->addWidget(m_lengthLabel, 1, 0);
    sizes->addWidget(m_length, 1, 1);
    sizes->addWidget(m_heightLabel, 1, 2);
    sizes->addWidget(m_height, 1, 3);
    sizes->addWidget(m_angleLabel, 2, 0);
    sizes->addWidget(m_angle, 2, 1);
    sizes->addWidget(m_radialsLabel, 2, 2);
    sizes->addWidget(m_radials, 2, 3);
    sizes->addWidget(m_radialLengthLabel, 3, 0);
    sizes->addWidget(m_radialLength, 3, 1);
    sizes->addWidget(m_wireLabel, 3, 2);
    sizes->addWidget(m_wire, 3, 3);
    sizes->addWidget(m_material, 4, 3);
    sizes->addWidget(m_groundLabel, 4, 0);
    sizes->addWidget(m_ground, 4, 1);
    auto *typed = new QHBoxLayout;
    typed->addWidget(m_er);
    typed->addWidget(m_sigma);
    sizes->addLayout(typed, 5, 1);
    sizes->addWidget(m_deckButton, 6, 0);
    sizes->addWidget(m_deckLabel, 6, 1, 1, 3);
    auto *top = new QHBoxLayout;
    top->addLayout(sizes);
    top->addWidget(m_picture, 0, Qt::AlignTop);
    top->addStretch(1);

    auto *bandRow = new QHBoxLayout;
    // The box at position i in m_bands belongs to bandPresets[i]; frequencies() relies on that, so
    // no box may be left out or put in between.
    for (int i = 0; i < hfBands; ++i) {
        auto *box = new QCheckBox(bandPresets[i].band, this);
        box->setObjectName(QStringLiteral("band_%1").arg(bandPresets[i].band));
        box->setChecked(true);
        m_bands << box;
        bandRow->addWidget(box);
    }
    bandRow->addStretch(1);
    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(m_rangeLabel);
    rangeRow->addWidget(m_from);
    rangeRow->addWidget(m_to);
    rangeRow->addWidget(m_step);
    rangeRow->addStretch(1);
    rangeRow->addWidget(m_follow);
    rangeRow->addWidget(m_toLine);
    rangeRow->addWidget(m_toSweep);
    rangeRow->addWidget(m_compute);

    m_table->setColumnCount(4);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setMinimumWidth(330);
    m_view->chart()->legend()->setAlignment(Qt::AlignRight);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumSize(520, 320);
    auto *results = new QHBoxLayout;
    results->addWidget(m_table);
    results->addWidget(m_view, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bandRow);
    layout->addLayout(rangeRow);
    layout->addWidget(m_status);
    layout->addLayout(results, 1);
    layout->addWidget(m_best);

    // Connected after the boxes are filled: the first addItem() moves the index from -1 to 0,
    // which would otherwise call showShape() on a half-built window.
    connect(m_shape, &QComboBox::currentIndexChanged, this, [this] { showShape(); });
    connect(m_ground, &QComboBox::currentIndexChanged, this, [this] { showShape(); });
    connect(m_compute, &QPushButton::clicked, this, [this] { compute(); });
    connect(m_toLine, &QPushButton::clicked, this, [this] { computeLoad(); });
    connect(m_toSweep, &QPushButton::clicked, this, [this] { computeSweep(); });
    m_toLine->setObjectName(QStringLiteral("toLineButton"));
    m_follow->setObjectName(QStringLiteral("followBox"));
    m_toSweep->setObjectName(QStringLiteral("toSweepButton"));
    // Any change of value counts as the user's choice of range, even one made by setValue(). From
    // then on compute() no longer fits the range to the bands, and nothing in this class sets the
    // flag back. The starting values were set before this connection, so they do not count.
    for (QDoubleSpinBox *f : { m_from, m_to, m_step }) {
        connect(f, &QDoubleSpinBox::valueChanged, this, [this] {
            m_rangeTouched = true;
            recalculateChart();
        });
    }
    connect(m_deckButton, &QPushButton::clicked, this, [this] {
        // The selected shape decides which kind of file is asked for; chooseFile() reads the shape
        // again in the same way.
        const bool deck = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)] == AntennaShape::Deck;
        const QString path = deck ? QFileDialog::getOpenFileName(this, tr("NEC-Deck öffnen"), QString(), tr("NEC-2-Deck (*.nec);;Alle Dateien (*)"))
                                  : QFileDialog::getOpenFileName(this, tr("Antenne aus Datei"), QString(),
                                        tr("Touchstone, NEC-2-Ausgabe, CSV (*.s1p *.s2p *.ts *.out *.csv);;Alle Dateien (*)"));
        // A cancelled dialog returns an empty path, and the file chosen before stays.
        if (!path.isEmpty())
            chooseFile(path);
    });
    retranslate();
    // The shape box has not changed since it was connected, so the enabled fields and the picture
    // are set up once by hand.
    showShape();
}

// The curves are the window's; their series the chart's.
AntennaWindow::~AntennaWindow()
{
    // Runs before QWidget's destructor deletes the child widgets, so the view and its chart still
    // exist here.
    qDeleteAll(m_lines);
}

// Qt sends LanguageChange when a translator is installed or removed, so an open window changes its
// language at once. The base class gets the event in either case.
void AntennaWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Sets the translated texts, and is also called by showShape() because two captions depend on the
// shape. It ends with the chart, whose axis titles, legend and line of best lengths are translated
// there.
void AntennaWindow::retranslate()
{
    setWindowTitle(tr("Antenne"));
    m_shapeLabel->setText(tr("Form:"));
    m_shape->setItemText(0, tr("Dipol, Doublet (mittig gespeist)"));
    m_shape->setItemText(1, tr("Inverted V"));
    m_shape->setItemText(2, tr("Vertikal mit Radials"));
    m_shape->setItemText(3, tr("Eigenes NEC-2-Deck"));
    m_shape->setItemText(4, tr("Datei (Touchstone, NEC-2-Ausgabe)"));
    // currentIndex() is -1 when nothing is selected; qBound turns that into 0, the dipole, so the
    // array is never read outside its ends.
    const bool vertical = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)] == AntennaShape::Vertical;
    const bool invV = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)] == AntennaShape::InvertedV;
    m_lengthLabel->setText(vertical ? tr("Strahler / m:") : tr("Länge gesamt / m:"));
    m_heightLabel->setText(vertical ? tr("Fußpunkt / m:") : invV ? tr("Spitze / m:") : tr("Höhe / m:"));
    m_angleLabel->setText(tr("Winkel der Schenkel / °:"));
    m_radialsLabel->setText(tr("Radials:"));
    m_radialLengthLabel->setText(tr("Radiallänge / m:"));
    m_wireLabel->setText(tr("Draht / mm:"));
    m_material->setItemText(0, tr("Kupfer"));
    m_material->setItemText(1, tr("Aluminium"));
    m_material->setItemText(2, tr("Kupfer auf Stahl"));
    m_groundLabel->setText(tr("Boden:"));
    m_ground->setItemText(0, tr("Mittel (εr 13, 0.005 S/m)"));
    m_ground->setItemText(1, tr("Schlecht (εr 5, 0.001 S/m)"));
    m_ground->setItemText(2, tr("Gut (εr 20, 0.0303 S/m)"));
    m_ground->setItemText(3, tr("Meerwasser (εr 81, 5 S/m)"));
    m_ground->setItemText(4, tr("Ideal leitend"));
    m_ground->setItemText(5, tr("Freiraum (kein Boden)"));
    m_ground->setItemText(6, tr("Eigener: εr, σ / S/m"));
    m_deckButton->setText(tr("Datei wählen..."));
    // With a file chosen the label carries its name, which must not be overwritten here.
    if (m_deck.deckFile.isEmpty())
        m_deckLabel->setText(tr("keine Datei gewählt"));
    m_rangeLabel->setText(tr("Länge der Hauptleitung von, bis, Schritt / m:"));
    m_compute->setText(tr("Berechnen (NEC-2)"));
    m_toLine->setText(tr("Als Last im Leitungsfenster"));
    m_follow->setText(tr("Leitungsfenster folgt"));
    m_toSweep->setText(tr("Über das Band als Messung"));
    m_table->setHorizontalHeaderLabels({ tr("Band"), tr("f / MHz"), tr("R / Ω"), tr("X / Ω") });
    // The hint is for a window that has neither a result nor an error yet; a change of shape must
    // not replace either of them with it.
    if (m_antenna.isEmpty() && m_error.isEmpty())
        m_status->setText(tr("Noch nicht berechnet: \"Berechnen\" rechnet die Antenne mit nec2c auf den angekreuzten Bändern."));
    recalculateChart();
}

// Brings the form in line with the selected shape and ground: picture, file name, enabled fields,
// captions. Disabled fields keep their values, so switching to another shape and back loses
// nothing.
void AntennaWindow::showShape()
{
    const AntennaShape shape = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)];
    const bool deck = shape == AntennaShape::Deck || shape == AntennaShape::File;
    // m_picture is declared as a plain QWidget because ShapePicture is known in this file alone;
    // the constructor puts nothing else there, so the cast holds. Index 5 is free space, drawn
    // without a ground line.
    static_cast<ShapePicture *>(m_picture)->setShape(shape, m_ground->currentIndex() != 5);
    // One file is kept for both file shapes. A .nec chosen for the deck is therefore not shown
    // when the shape is changed to the measured file, and model() applies the same test.
    m_deckLabel->setText(m_deck.shape == shape && !m_deck.deckFile.isEmpty() ? m_deck.deckFile : tr("keine Datei gewählt"));
    for (QWidget *w : std::initializer_list<QWidget *> { m_length, m_lengthLabel, m_height, m_heightLabel, m_wire, m_wireLabel, m_material,
                                                          m_ground, m_groundLabel })
        w->setEnabled(!deck);
    m_angle->setEnabled(shape == AntennaShape::InvertedV);
    m_angleLabel->setEnabled(shape == AntennaShape::InvertedV);
    for (QWidget *w : std::initializer_list<QWidget *> { m_radials, m_radialsLabel, m_radialLength, m_radialLengthLabel })
        w->setEnabled(shape == AntennaShape::Vertical);
    m_deckButton->setEnabled(deck);
    // Permittivity and conductivity can be typed for entry 6 alone; the other grounds bring their
    // own.
    m_er->setEnabled(!deck && m_ground->currentIndex() == 6);
    m_sigma->setEnabled(!deck && m_ground->currentIndex() == 6);
    retranslate();
    // The captions change with the shape: their room at once, not after the next event.
    if (layout())
        layout()->activate();
}

// Redraws the chart with the impedances already there. The line's frequency is kept too, for
// computeLoad() and computeSweep(). The range fields are not fitted to the new line until the next
// compute().
void AntennaWindow::setLine(const LineInput &station)
{
    m_line = station;
    recalculateChart();
}

// Reads the form as it stands now, which may differ from the model behind the figures in the table
// until compute() runs again.
AntennaModel AntennaWindow::model() const
{
    const AntennaShape shape = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)];
    if (shape == AntennaShape::Deck || shape == AntennaShape::File) {
        if (m_deck.shape == shape)
            return m_deck;
        // No file fits this shape, so the model carries the shape and an empty deckFile, by which
        // compute() recognises that none was chosen.
        AntennaModel none;
        none.shape = shape;
        return none;
    }
    AntennaModel m;
    m.shape = shape;
    m.length = m_length->value();
    // One field serves three meanings, and the two that do not apply are 0. With 2.5 in the field
    // a vertical gets base 2.5, height 0 and apex 0.
    m.height = shape == AntennaShape::Dipole ? m_height->value() : 0;
    m.apex = shape == AntennaShape::InvertedV ? m_height->value() : 0;
    m.base = shape == AntennaShape::Vertical ? m_height->value() : 0;
    m.angle = m_angle->value();
    m.radials = shape == AntennaShape::Vertical ? m_radials->value() : 0;
    m.radialLength = m_radialLength->value();
    // Millimetres to metres: 2.053 in the field becomes 0.002053.
    m.wireDiameter = m_wire->value() / 1000;
    m.material = materials[qBound(0, m_material->currentIndex(), 2)];
    const int g = m_ground->currentIndex();
    // Entries 0 to 5 go through their key, anything else takes the typed values. The result of
    // groundOfKey() is dereferenced untested, so each string in grounds has to be a key it knows.
    m.ground = g >= 0 && g < 6 ? *groundOfKey(QLatin1String(grounds[g])) : AntennaGround { AntennaGround::Kind::Real, m_er->value(), m_sigma->value() };
    return m;
}

// The reverse of model(). A deck or file goes to m_deck and leaves the fields of the wire shapes
// alone.
void AntennaWindow::setModel(const AntennaModel &m)
{
    const qsizetype shape = std::find(std::begin(shapes), std::end(shapes), m.shape) - std::begin(shapes);
    if (m.shape == AntennaShape::Deck || m.shape == AntennaShape::File) {
        m_deck = m;
        // Set directly because showShape() does not run from the last line when the shape box
        // already stands on this shape.
        m_deckLabel->setText(m.deckFile);
    } else {
        m_length->setValue(m.length);
        // The height field takes whichever of the three heights the shape uses, as model() reads
        // it back.
        m_height->setValue(m.shape == AntennaShape::Dipole ? m.height : m.shape == AntennaShape::InvertedV ? m.apex : m.base);
        m_angle->setValue(m.angle);
        m_radials->setValue(m.radials);
        m_radialLength->setValue(m.radialLength);
        m_wire->setValue(m.wireDiameter * 1000);
        m_material->setCurrentIndex(int(std::find(std::begin(materials), std::end(materials), m.material) - std::begin(materials)));
        const QString key = groundKey(m.ground);
        const qsizetype g = std::find_if(std::begin(grounds), std::end(grounds), [&](const char *k) { return key == QLatin1String(k); })
            - std::begin(grounds);
        // A ground without a key is one typed in, entry 6; the search result g is not used then.
        m_ground->setCurrentIndex(key.isEmpty() ? 6 : int(g));
        // Filled for a named ground as well, though model() reads these two fields for entry 6
        // alone.
        m_er->setValue(m.ground.permittivity);
        m_sigma->setValue(m.ground.conductivity);
    }
    // Comes last, so that showShape(), called through the signal, already finds the new m_deck and
    // fields.
    m_shape->setCurrentIndex(int(shape));
}

// The list follows the order of bandPresets, not the order of ticking; compute() builds on that
// when it takes the first band for the chart's end.
QList<double> AntennaWindow::frequencies() const
{
    QList<double> list;
    for (int i = 0; i < m_bands.size(); ++i) {
        if (m_bands.at(i)->isChecked())
            list << bandPresets[i].frequency;
    }
    return list;
}

QString AntennaWindow::message() const
{
    return m_status->text();
}

// Checks the input first, so the engine is not started for a request that cannot succeed. On an
// error the message is set and false returned, while m_antenna keeps the last result and the table
// and chart are built from that.
bool AntennaWindow::compute()
{
    const QList<double> f = frequencies();
    m_error.clear();
    const AntennaModel m = model();
    if (f.isEmpty()) {
        m_error = tr("Kein Band angekreuzt.");
    } else if ((m.shape == AntennaShape::Deck || m.shape == AntennaShape::File) && m.deckFile.isEmpty()) {
        m_error = tr("Keine Datei gewählt: \"Datei wählen...\".");
    } else if (m.shape == AntennaShape::File && std::none_of(f.begin(), f.end(), [&](double band) { return antennaComputableAt(m, band); })) {
        // The message names the first and last frequency of the file. last() may not be called on
        // an empty list, so that case shows 0, as value(0) does for the first.
        m_error = tr("%1 reicht von %2 bis %3 MHz: kein angekreuztes Band darin.")
                      .arg(m.deckFile, fixed(m.fileFrequencies.value(0), 3).trimmed(),
                          fixed(m.fileFrequencies.isEmpty() ? 0 : m.fileFrequencies.last(), 3).trimmed());
    } else {
        // The bands the model gives (a file's within its span), as the command line takes them.
        QList<double> covered;
        // For a file, bands outside it are dropped rather than failing the run: with points from
        // 7.0 to 7.2 MHz and all bands ticked, 7.1 alone is left and the table gets one row.
        for (const double band : f) {
            if (m.shape != AntennaShape::File || antennaComputableAt(m, band))
                covered << band;
        }
        // The call blocks the window until the engine is done. Override cursors are stacked, so
        // each one set needs its own restore, here before the result is looked at and on both
        // outcomes.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const Result<NecImpedances> z = antennaImpedances(m, covered);
        QApplication::restoreOverrideCursor();
        if (!z) {
            m_error = z.error();
        } else {
            // Points and segment count are replaced together, so the status never pairs the count
            // of one run with the bands of another.
            m_antenna = antennaPoints(z->points);
            m_segments = z->segments;
        }
    }
    // What the engine gave the last time stays shown beside the message.
    m_status->setText(!m_error.isEmpty()                 ? m_error
                          : m.shape == AntennaShape::File ? tr("Aus %1: %2 Bänder (zwischen den Punkten der Datei gerade verbunden).").arg(m.deckFile).arg(m_antenna.size())
                                                          : tr("NEC-2 (nec2c): %1 Segmente, %2 Bänder.").arg(m_segments).arg(m_antenna.size()));
    // Fewer rows than before delete the surplus ones with their items.
    m_table->setRowCount(int(m_antenna.size()));
    for (int row = 0; row < m_antenna.size(); ++row) {
        const AntennaPoint &p = m_antenna.at(row);
        const QString band = bandNameOf(p.frequency);
        const QStringList cells { band, fixed(p.frequency, 3), fixed(p.impedance.real(), 1), fixed(p.impedance.imag(), 1) };
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(cells.at(c).trimmed());
            item->setTextAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in the cell.
            m_table->setItem(row, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    // Fits the range to the result as long as nobody has changed it. Without the blockers
    // setValue() would raise valueChanged, mark the range as touched and draw the chart an extra
    // time for each field.
    if (!m_rangeTouched && !m_antenna.isEmpty()) {
        const QSignalBlocker a(m_from), b(m_to);
        m_from->setValue(chartStart);
        // The first band has the longest wave of those computed, so the end of the range is taken
        // from it.
        m_to->setValue(chartEnd(m_line, m_antenna.first().frequency));
    }
    recalculateChart();
    // Sent after the table and chart are renewed, so a receiver that asks for antenna() or chart()
    // gets the new figures.
    if (m_error.isEmpty())
        emit bandsComputed();
    return m_error.isEmpty();
}

// Rebuilds the whole chart from m_line, m_antenna, m_tuner and the range fields. It needs no
// engine run, so each setter and field can call it directly.
void AntennaWindow::recalculateChart()
{
    QChart *chart = m_view->chart();
    // An end below the start is raised to the start: from 20 to 10 is taken as 20 to 20.
    const QList<double> lengths = chartLengths(m_from->value(), std::max(m_from->value(), m_to->value()), m_step->value());
    const bool line = mainRunIndex(m_line.pieces) >= 0;
    // Without a main run there is no length to vary; the empty chart has no rows, and the loops
    // below then draw nothing.
    m_chart = line ? analyseLineLengths(m_line, m_antenna, m_tuner, lengths) : LengthChart();
    // removeAllSeries() also deletes the series, so the GappedLine objects that stand for them are
    // deleted right after and the list cleared before new ones are made.
    chart->removeAllSeries();
    qDeleteAll(m_lines);
    m_lines.clear();
    // One colour for each of the nine HF bands. It is picked by the position among the computed
    // bands, so a band can change colour when others are ticked or unticked.
    static const QColor colours[] = { QColor(31, 119, 180), QColor(255, 127, 14), QColor(44, 160, 44), QColor(214, 39, 40),
                                      QColor(148, 103, 189), QColor(140, 86, 75), QColor(227, 119, 194), QColor(127, 127, 127),
                                      QColor(188, 189, 34) };
    // Starts at 1 so that the loss axis spans at least 0 to 1 dB, even with no valid point.
    double high = 1;
    QList<QAbstractSeries *> all;
    for (qsizetype b = 0; b < m_chart.antenna.size(); ++b) {
        // A run is a stretch of lengths with a valid match. An invalid row closes a run that has
        // points; further invalid rows add nothing. Valid at 5 and 5.25, invalid at 5.5 and 5.75,
        // valid at 6 gives two runs: 5 to 5.25, and 6. The last run stays empty if the final row
        // is invalid.
        QList<QList<QPointF>> runs { {} };
        for (const LengthRow &row : m_chart.rows) {
            const TunerStation &t = row.bands.at(b);
            if (t.valid() && std::isfinite(t.totalLoss)) {
                runs.last() << QPointF(row.length, t.totalLoss);
                high = std::max(high, t.totalLoss);
            } else if (!runs.last().isEmpty()) {
                runs << QList<QPointF>();
            }
        }
        auto *g = new GappedLine(chart, QPen(colours[b % 9], 2));
        g->setName(bandNameOf(m_chart.antenna.at(b).frequency));
        g->setRuns(runs);
        m_lines << g;
        all << g->series();
    }
    // The lengths where a band cannot be matched, at the foot of the chart.
    auto *none = new QScatterSeries;
    none->setName(tr("keine Anpassung"));
    none->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    none->setMarkerSize(6);
    none->setColor(Qt::black); // no band's colour
    none->setBorderColor(Qt::black);
    for (const LengthRow &row : m_chart.rows) {
        // One band without a match is enough for the mark, even where the other bands have their
        // curves at that length.
        if (!row.allMatch())
            none->append(row.length, 0);
    }
    // The chart owns the series from here on and deletes it at the next rebuild, so no member
    // keeps it.
    chart->addSeries(none);
    // No lengths give an axis from 0 to 1. A single length of 12 gives 12 to 12.01, since an axis
    // needs some width.
    const double from = lengths.isEmpty() ? 0 : lengths.first(), to = lengths.isEmpty() ? 1 : std::max(lengths.last(), from + 0.01);
    // The loss axis ends at the highest loss but at 30 dB at most: 4.2 gives 4.2, while 55 gives
    // 30 and the curve leaves the chart at the top.
    replaceAxes(chart, valueAxis(from, to, tr("Länge der Hauptleitung / m")), valueAxis(0, std::min(high, 30.0), tr("Verlust Sender bis Antenne / dB")));
    // The order matters: a missing line is reported before missing impedances, and "no length
    // fits" is said only when both are there and the search found none.
    if (!line) {
        m_best->setText(tr("Keine Leitung: im Hauptfenster ein Kabel wählen."));
    } else if (m_antenna.isEmpty()) {
        m_best->setText(QString());
    } else if (m_chart.best.isEmpty()) {
        m_best->setText(m_tunerGiven ? tr("Keine Länge des Bereichs passt auf allen Bändern (Tuner im Shack wie im Leitungsfenster).")
                                     : tr("Keine Länge des Bereichs passt auf allen Bändern (Tuner im Shack, Standardwerte)."));
    } else {
        QStringList best;
        for (const qsizetype i : m_chart.best)
            best << fixed(m_chart.rows.at(i).length, 2).trimmed() + QStringLiteral(" m");
        // best holds indices into rows and is not empty in this branch. The one loss shown for the
        // whole list is read from its first row.
        const QString worst = fixed(m_chart.rows.at(m_chart.best.first()).worst, 2).trimmed();
        m_best->setText(m_tunerGiven
                ? tr("Beste Längen (jedes Band angepasst, das schlechteste verliert am wenigsten, %1 dB): %2. "
                     "Tuner im Shack wie im Leitungsfenster eingestellt.").arg(worst, best.join(QStringLiteral(", ")))
                : tr("Beste Längen (jedes Band angepasst, das schlechteste verliert am wenigsten, %1 dB): %2. "
                     "Tuner im Shack mit Standardwerten (Spule Q 100, Kondensatoren Q 1000).").arg(worst, best.join(QStringLiteral(", "))));
    }
}

// Apart from the new chart this changes the wording below it: from now on the text says that the
// tuner is set as in the line window instead of naming default values.
void AntennaWindow::setTunerSettings(const TunerSettings &settings)
{
    m_tuner = settings;
    m_tunerGiven = true;
    recalculateChart();
}

bool AntennaWindow::lineFollows() const
{
    return m_follow->isChecked();
}

// Computes for the form as it is now and leaves the table and chart alone. The status is written
// on failure only, so repeated calls do not replace the message of the last run.
std::optional<ComplexImpedance> AntennaWindow::loadAt(double frequency)
{
    const Result<NecImpedances> z = antennaImpedances(model(), { frequency });
    if (!z) {
        m_status->setText(z.error());
        return std::nullopt;
    }
    return z->points.first().impedance;
}

bool AntennaWindow::computeLoad()
{
    // Written as a negation so that a NaN is refused along with zero and negative values.
    if (!(m_line.frequency > 0)) {
        m_status->setText(tr("Keine Frequenz im Hauptfenster."));
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<NecImpedances> z = antennaImpedances(model(), { m_line.frequency });
    QApplication::restoreOverrideCursor();
    if (!z) {
        m_status->setText(z.error());
        return false;
    }
    const SweepPoint &p = z->points.first();
    m_status->setText(tr("Bei %1 MHz: %2 Ω (%3 Segmente), an das Leitungsfenster gegeben.")
                          .arg(fixed(p.frequency, 3).trimmed(), impedanceText(p.impedance).trimmed())
                          .arg(z->segments));
    // Ticked before the signal goes out, so a receiver that asks lineFollows() already gets true.
    m_follow->setChecked(true); // from now on at every frequency, until unticked
    emit loadComputed(p.impedance);
    return true;
}

bool AntennaWindow::computeSweep()
{
    if (!(m_line.frequency > 0)) {
        m_status->setText(tr("Keine Frequenz im Hauptfenster."));
        return false;
    }
    // 61 points over ±3 % of the main window's frequency: a band as an analyser sweeps it.
    QList<double> frequencies;
    // The factor runs from 0.97 to 1.03 in steps of 0.001, with i = 30 on the centre. For 7.1 MHz
    // that is 6.887 to 7.313 MHz in steps of 0.0071.
    for (int i = 0; i <= 60; ++i)
        frequencies << m_line.frequency * (0.97 + 0.001 * i);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Result<NecImpedances> z = antennaImpedances(model(), frequencies);
    QApplication::restoreOverrideCursor();
    if (!z) {
        m_status->setText(z.error());
        return false;
    }
    Sweep sweep;
    // A deck is named by its file, any other shape by its entry in the shape box, in the language
    // shown.
    sweep.fileName = tr("NEC-2: %1").arg(model().shape == AntennaShape::Deck ? model().deckFile : m_shape->currentText());
    sweep.points = z->points;
    sweep.note = tr("berechnet mit nec2c, %1 Segmente").arg(z->segments);
    m_status->setText(tr("%1 Punkte von %2 bis %3 MHz an das Messfenster gegeben.")
                          .arg(sweep.points.size())
                          .arg(fixed(frequencies.first(), 3).trimmed(), fixed(frequencies.last(), 3).trimmed()));
    emit sweepComputed(sweep);
    return true;
}

// The shape has to be selected first, since it decides how the file is read: as a deck for Deck,
// as a sweep for any other. Nothing is computed here; compute() uses the file when it is next
// called.
bool AntennaWindow::chooseFile(const QString &path)
{
    const bool deck = shapes[qBound(0, m_shape->currentIndex(), shapeCount - 1)] == AntennaShape::Deck;
    AntennaModel m;
    // The name without its folder, for display and messages; the contents themselves go into the
    // model.
    m.deckFile = QFileInfo(path).fileName();
    if (deck) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_status->setText(tr("%1: %2").arg(m.deckFile, file.errorString()));
            return false;
        }
        m.shape = AntennaShape::Deck;
        // Reads 262145 bytes at most, one more than 256 KiB, so that a longer deck can be told
        // from one that has exactly that size.
        m.deck = file.read(256 * 1024 + 1);
    } else {
        // As the sweep reader reads an analyser's file.
        const SweepReadResult read = readSweepFile(path);
        if (!read) {
            m_status->setText(read.error());
            return false;
        }
        m.shape = AntennaShape::File;
        // The two lists run in parallel: impedance i belongs to frequency i.
        for (const SweepPoint &p : read->points) {
            m.fileFrequencies << p.frequency;
            m.fileImpedances << p.impedance;
        }
    }
    // Replaced only after the file was read, so a failure above leaves the earlier choice and its
    // label in place.
    m_deck = m;
    m_deckLabel->setText(m.deckFile);
    return true;
}
