// SPDX-License-Identifier: GPL-3.0-or-later
#include "cableeditor/cabledialog.h"

#include "chartkit/cablechart.h"
#include "reports/linetext.h"
#include "cabletypes/fit.h"
#include "physics/linevoltage.h"
#include "geometrydialog/geometrydialog.h"
#include "measuredialog/measuredialog.h"
#include "widgets/numberspinbox.h"
#include "rf/constants.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QChart>
#include <QLegend>
#include <QDoubleSpinBox>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <limits>
#include <iterator>

namespace {

// The standard editor for numbers keeps two decimals, and writing back what it shows
// would round a support point such as 0.125 dB or 14.175 MHz just by passing over it.
class SupportPointDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the making of the editor is replaced; moving values between cell and editor stays with
    // QStyledItemDelegate. The view owns the editor through its parent.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // The edit role decides, not the shown text: a cell that holds no double keeps Qt's
        // standard editor.
        if (index.data(Qt::EditRole).typeId() != QMetaType::Double)
            return QStyledItemDelegate::createEditor(parent, option, index);
        // A decimal comma or point alike, as every number field of the program.
        auto *spinBox = new NumberSpinBox(parent);
        spinBox->setFrame(false);
        // A spin box clamps what it is given to its range, and Return would write the clamped
        // figure back. The full range of a double lets a frequency such as 1296 MHz through
        // unchanged.
        spinBox->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
        // The editor rounds to this many decimals. Six hold 14.175 MHz, and also a loss converted
        // to feet: 19.3 dB per 100 m appears as 5.88264.
        spinBox->setDecimals(6);
        return spinBox;
    }
};

// General format with up to six significant digits and a point whatever the locale;
// whole numbers show without one ("1"), tiny ones with an exponent ("1.5e-05").
QString numberText(double value)
{
    // For display only: 0.0123456789 shows as 0.0123457, while the member behind the label keeps
    // every digit for cable().
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

// A value of the electrical data as typed: empty is "not given" (NaN); a decimal comma
// counts as a point. False for anything else that is no number.
bool typedNumber(const QString &typed, double *value)
{
    // Blanks alone count as an empty field.
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        *value = undefinedFigure;
        // True together with NaN means "left empty", so a caller that needs a figure has to check
        // for NaN as well as the result.
        return true;
    }
    bool ok = false;
    *value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(*value);
}

// Every digit of a stored value, so that an untouched field saves what it showed.
QString exactText(double value)
{
    // The shortest text that reads back as the same double, so even 1.0 / 3.0 survives the field.
    // NaN gives an empty text, which typedNumber turns into NaN again.
    return std::isfinite(value) ? QString::number(value, 'g', QLocale::FloatingPointShortest) : QString();
}

} // namespace

// Builds the form in code around the Designer part. The order matters: the chart must exist before
// updateChart() runs, and the tab widget before makeElectricalPage(), which uses it as parent.
CableDialog::CableDialog(QWidget *parent)
    : QDialog(parent)
{
    // A new cable's coefficients; its file name is not needed here.
    const Cable defaults{ QString() };
    // These four have no initialisers in the class. Their labels stay empty, because
    // showCoefficients() runs only once a cable is loaded or a fit is made.
    k1 = defaults.k1;
    k2 = defaults.k2;
    k3 = defaults.k3;
    error = defaults.error;
    // The generated setupUi ends with connectSlotsByName, which ties calcButton to
    // on_calcButton_clicked. No connect here does that, so the two names have to keep matching.
    setupUi(this);
    // The chart and the electrical data take the room to the right of the form.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    m_tabs->setGeometry(392, 10, 418, 557);
    m_chart = new CableChart(m_tabs);
    m_chart->setObjectName(QStringLiteral("chartView"));
    m_chart->setMarkDeviations(true);
    m_tabs->addTab(m_chart, tr("Diagramm"));
    // This page has to stay at index 1: accept() switches to that index to show a refused value.
    m_tabs->addTab(makeElectricalPage(), tr("Elektrische Daten"));
    m_chart->chart()->legend()->hide(); // one cable: the form names it
    resize(820, height());
    // Redraws after each edited cell. While a cable is loaded, m_loading holds this back, or the
    // chart would be redrawn from a half-filled table for up to twenty cells.
    connect(&model, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_loading)
            updateChart();
    });
    updateChart();
    tableView->setModel(&model);
    // The datasheet's unit for the loss column, under the table's caption.
    m_lossUnit = new QComboBox(this);
    m_lossUnit->setObjectName(QStringLiteral("comboBoxLossUnit"));
    m_lossUnit->setGeometry(10, 262, 95, 22);
    // Index 1 means feet in the connection below, in setLossPer100Feet() and for the measurement
    // dialog, so the order of the two entries counts.
    m_lossUnit->addItems({ QStringLiteral("dB/100 m"), QStringLiteral("dB/100 ft") });
    m_lossUnit->setToolTip(tr("Einheit der Dämpfungswerte in der Tabelle; die Datei speichert dB/100 m."));
    // Connected after addItems, whose selection of the first entry would otherwise already reach
    // the model.
    connect(m_lossUnit, &QComboBox::currentIndexChanged, this,
            [this](int index) { model.setLossPer100Feet(index == 1); });
    // A view doesn't take ownership of its delegate; the parent given here is what deletes it.
    tableView->setItemDelegate(new SupportPointDelegate(tableView));
    // A cable of one's own, measured with an analyser.
    m_fromMeasurement = new QPushButton(tr("Aus Messung..."), this);
    m_fromMeasurement->setObjectName(QStringLiteral("measureButton"));
    m_fromMeasurement->setGeometry(230, 500, 141, 23);
    m_fromMeasurement->setToolTip(tr("Das eigene Kabel mit dem Antennenanalysator messen: offenes und kurzgeschlossenes "
                                     "Ende ergeben Dämpfung, Verkürzungsfaktor und Impedanz."));
    // The dialog lives on the stack for the length of exec(). Cancelling it leaves the form
    // untouched.
    connect(m_fromMeasurement, &QPushButton::clicked, this, [this] {
        MeasureDialog measure(this);
        measure.setFeet(m_lossUnit->currentIndex() == 1);
        if (measure.exec() == QDialog::Accepted)
            fillFromMeasurement(measure.cable());
    });
    // A line without a datasheet, from its dimensions: in the free left part of the buttons' row.
    m_fromGeometry = new QPushButton(tr("Aus Geometrie..."), this);
    m_fromGeometry->setObjectName(QStringLiteral("geometryButton"));
    m_fromGeometry->setGeometry(10, 534, 141, 23);
    m_fromGeometry->setToolTip(tr("Eine Leitung aus ihren Maßen: Koaxialkabel, Hühnerleiter, Fensterleitung oder "
                                  "Flachbandleitung; Impedanz, Verkürzungsfaktor und Dämpfung nach den Formeln."));
    // A cable made from dimensions takes the same way into the form as a measured one.
    connect(m_fromGeometry, &QPushButton::clicked, this, [this] {
        GeometryDialog geometry(this);
        if (geometry.exec() == QDialog::Accepted)
            fillFromMeasurement(geometry.cable());
    });
    // Columns as wide as their headers in the language in force, so none is cut.
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

CableDialog::~CableDialog() = default;

// Replaces the dialog's contents with the record. The coefficients are in place before the points,
// and the chart is drawn once at the end.
void CableDialog::setCable(const Cable &c)
{
    lineEditDealer->setText(c.dealer);
    lineEditManufacturer->setText(c.manufacturer);
    lineEditName->setText(c.name);
    // setText guesses the format, so remarks that look like HTML are rendered: "<b>fett</b>" shows
    // in bold, and cable() returns it as plain "fett".
    textEditRemarks->setText(c.remarks);
    filePath = c.filePath;
    k1 = c.k1;
    k2 = c.k2;
    k3 = c.k3;
    error = c.error;
    m_loading = true;
    for (int i = 0; i < 10; ++i) {
        model.setData(model.index(i, 0), c.f[i], Qt::EditRole);
        model.setData(model.index(i, 1), c.d[i], Qt::EditRole);
    }
    m_loading = false;
    // Cleared after the loop, because writing the cells marks the model as changed. The loaded
    // points and coefficients belong together, so no fit is due.
    model.dirty = false;
    showCoefficients();
    labelQuality->setText(numberText(error));
    // Loaded coefficients count as a model without a fit. It has to be set before updateChart(),
    // which draws the curve only then.
    m_hasModel = true;
    updateChart();
    showElectrical(c);
}

// Takes over a cable from either helper dialog. Unlike setCable() it touches neither the file path
// nor the kept texts, so the cable being edited remains the same one.
void CableDialog::fillFromMeasurement(const Cable &measured)
{
    // A measurement without a loss (the open end's one resonance) gives its velocity factor
    // alone; the points and coefficients stay.
    if (!measured.span().valid()) {
        textEditRemarks->setPlainText(measured.remarks);
        m_velocityFactor->setText(exactText(measured.velocityFactor));
        // Leaves before the impedance too, so a figure already typed there stays.
        return;
    }
    m_loading = true;
    for (int i = 0; i < 10; ++i) {
        model.setData(model.index(i, 0), measured.f[i], Qt::EditRole);
        // The model expects a loss in the unit it shows and converts it itself, so 10 dB per 100 m
        // goes in as 3.048 while the table shows feet.
        model.setData(model.index(i, 1), model.lossPer100Feet() ? measured.d[i] * metresPerFoot : measured.d[i], Qt::EditRole);
    }
    m_loading = false;
    // The rows hold the file's dB per 100 m whatever the unit shown.
    for (int i = 0; i < 10; ++i) {
        // The way through feet can change the last digits; the direct write restores the exact
        // figures. It sends no dataChanged, but the chart is redrawn below anyway.
        model.f[i] = measured.f[i];
        model.d[i] = measured.d[i];
    }
    model.dirty = false;
    k1 = measured.k1;
    k2 = measured.k2;
    k3 = measured.k3;
    error = measured.error;
    showCoefficients();
    labelQuality->setText(numberText(error));
    m_hasModel = true;
    // Taken literally, unlike in setCable(): a "<" in the generated remarks is not read as markup.
    textEditRemarks->setPlainText(measured.remarks);
    m_impedance->setText(exactText(measured.impedance));
    m_velocityFactor->setText(exactText(measured.velocityFactor));
    updateChart();
}

void CableDialog::setLossPer100Feet(bool feet)
{
    // The combo box's signal passes the unit on to the model. If the index is already the wanted
    // one no signal comes, and none is needed.
    m_lossUnit->setCurrentIndex(feet ? 1 : 0);
}

// Builds the second tab and sets the members for its widgets. It must run once, in the
// constructor, before showElectrical(), electricalProblem() or cable() use those widgets.
QWidget *CableDialog::makeElectricalPage()
{
    auto *page = new QWidget(m_tabs);
    page->setObjectName(QStringLiteral("electricalPage"));
    const auto field = [&](const char *name) {
        auto *edit = new QLineEdit(page);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    m_impedance = field("lineEditImpedance");
    m_velocityFactor = field("lineEditVelocityFactor");
    m_capacitance = field("lineEditCapacitance");
    m_ambient = field("lineEditAmbient");
    m_impedance->setPlaceholderText(tr("50 (nicht angegeben)"));
    m_velocityFactor->setPlaceholderText(tr("unbekannt"));
    m_voltage = field("lineEditVoltage");
    m_voltage->setPlaceholderText(tr("nicht angegeben"));
    m_voltageKind = new QComboBox(page);
    m_voltageKind->setObjectName(QStringLiteral("comboBoxVoltageKind"));
    // Each entry carries its enum value as item data, which showElectrical() and cable() go by.
    // The order matters only for the last one, which is selected below as the default.
    for (VoltageKind kind : { VoltageKind::RfPeak, VoltageKind::RmsOperating, VoltageKind::DcTest, VoltageKind::Safety,
                              VoltageKind::Unknown })
        m_voltageKind->addItem(voltageKindName(kind), int(kind));
    m_voltageKind->setCurrentIndex(m_voltageKind->count() - 1);
    m_voltageKind->setToolTip(tr("Wie das Datenblatt die Spannung nennt: HF-Spitze und Effektivwert im Betrieb werden mit "
                                 "der Spannung auf der Leitung verglichen, Prüf- und Sicherheitsangaben nicht."));

    m_ratings = new QTableWidget(0, 2, page);
    m_ratings->setObjectName(QStringLiteral("powerRatingTable"));
    m_ratings->setHorizontalHeaderLabels({ tr("Frequenz / MHz"), tr("Leistung / W") });
    m_ratings->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ratings->verticalHeader()->setDefaultSectionSize(24);
    // insertRow creates no items and so triggers no cellChanged; the slot can't call itself by
    // adding a row.
    connect(m_ratings, &QTableWidget::cellChanged, this, &CableDialog::keepBlankRatingRow);
    // The table starts with no rows, so this call gives the first one to type into.
    keepBlankRatingRow();

    auto *form = new QFormLayout;
    form->addRow(tr("Impedanz / Ω:"), m_impedance);
    form->addRow(tr("Verkürzungsfaktor:"), m_velocityFactor);
    form->addRow(tr("Kapazität / pF/m:"), m_capacitance);
    form->addRow(tr("Spannungsfestigkeit / V:"), m_voltage);
    form->addRow(tr("Art der Angabe:"), m_voltageKind);
    auto *ratingTitle = new QLabel(tr("Belastbarkeit laut Datenblatt (mittlere Leistung, SWR 1):"), page);
    ratingTitle->setWordWrap(true);
    auto *ambientRow = new QFormLayout;
    ambientRow->addRow(tr("Umgebungstemperatur / °C:"), m_ambient);
    auto *hint = new QLabel(tr("Leer lassen, was das Datenblatt nicht nennt. Zwischen den Werten wird "
                               "interpoliert, darüber hinaus mit der Dämpfung umgerechnet."), page);
    hint->setWordWrap(true);
    m_invalidRatings = new QLabel(page);
    m_invalidRatings->setObjectName(QStringLiteral("invalidRatingsLabel"));
    m_invalidRatings->setWordWrap(true);
    m_invalidRatings->setVisible(false);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addWidget(ratingTitle);
    layout->addLayout(ambientRow);
    layout->addWidget(m_ratings, 1);
    layout->addWidget(m_invalidRatings);
    layout->addWidget(hint);
    return page;
}

// Runs after each change of a cell. Only the last row is looked at: blank rows further up stay,
// and the code that reads the table skips them.
void CableDialog::keepBlankRatingRow()
{
    const auto blank = [&](int row) {
        for (int column = 0; column < 2; ++column) {
            // A cell nobody has written to has no item at all, which counts as blank.
            const QTableWidgetItem *item = m_ratings->item(row, column);
            if (item && !item->text().trimmed().isEmpty())
                return false;
        }
        return true;
    };
    const int rows = m_ratings->rowCount();
    // The test for zero rows comes first so that blank() is never asked about row -1. At the limit
    // of points no further row is added, and the table then ends with a filled one.
    if ((rows == 0 || !blank(rows - 1)) && rows < Cable::maxPowerRatingPoints)
        m_ratings->insertRow(rows);
}

// Fills the electrical tab from a record and remembers what the file holds but the fields can't
// show, for cable() to hand back.
void CableDialog::showElectrical(const Cable &c)
{
    m_keptTexts = c.keptTexts;
    m_keptBytes = c.keptBytes;
    m_impedance->setText(exactText(c.impedance));
    m_velocityFactor->setText(exactText(c.velocityFactor));
    m_capacitance->setText(exactText(c.capacitance));
    m_ambient->setText(exactText(c.ambient));
    m_voltage->setText(exactText(c.voltageRating));
    // Looked up by enum value, so the position in the list plays no part.
    m_voltageKind->setCurrentIndex(m_voltageKind->findData(int(c.voltageKind)));
    // A value the file holds but that is no valid one stays in the file unless replaced;
    // the field tells what it is.
    const struct { QLineEdit *edit; const char *key; } fields[] = {
        { m_impedance, "impedance" }, { m_velocityFactor, "velocityfactor" },
        { m_capacitance, "capacitance" }, { m_ambient, "pambient" }, { m_voltage, "vmax" },
    };
    // A placeholder is seen only while its field is empty, so it disappears as soon as a
    // replacement is typed.
    for (const auto &f : fields) {
        if (c.keptTexts.contains(QLatin1String(f.key)))
            f.edit->setPlaceholderText(tr("in der Datei: „%1“ (ungültig, bleibt erhalten)")
                                               .arg(c.keptTexts.value(QLatin1String(f.key))));
    }
    // Each setItem would otherwise emit cellChanged and run keepBlankRatingRow() on a half-filled
    // table. The one call after the loop adds the free row: two points give three rows.
    m_ratings->blockSignals(true);
    m_ratings->setRowCount(0);
    m_ratings->setRowCount(int(c.powerRating.size()));
    for (int i = 0; i < c.powerRating.size(); ++i) {
        m_ratings->setItem(i, 0, new QTableWidgetItem(exactText(c.powerRating.at(i).frequency)));
        m_ratings->setItem(i, 1, new QTableWidgetItem(exactText(c.powerRating.at(i).watts)));
    }
    m_ratings->blockSignals(false);
    keepBlankRatingRow();
    // Ratings the file holds that are no valid ones (a word, half a pair, a frequency given
    // twice): they stay in the file, and the tab says so.
    QStringList invalid;
    // Only the rating pairs and the voltage kind are listed here; the five single values are
    // reported by their placeholders. A kept pf7 with the text abc appears as "pf7=abc".
    for (auto it = c.keptTexts.cbegin(); it != c.keptTexts.cend(); ++it) {
        if (it.key().startsWith(QLatin1String("pf")) || it.key().startsWith(QLatin1String("pw"))
                || it.key() == QLatin1String("vkind"))
            invalid << QStringLiteral("%1=%2").arg(it.key(), it.value());
    }
    m_invalidRatings->setText(invalid.isEmpty() ? QString()
                                                : tr("Ungültig in der Datei, bleibt erhalten: %1").arg(invalid.join(QLatin1String(", "))));
    m_invalidRatings->setVisible(!invalid.isEmpty());
}

// Checks the fields in a fixed order and returns the first problem only. Nothing is changed, so it
// can be asked at any time.
QString CableDialog::electricalProblem() const
{
    double v = 0;
    // Three cases, and the same in the checks that follow: "fifty" is no number and is refused, an
    // empty field gives NaN and passes, and "-100" is a number that the range check refuses.
    if (!typedNumber(m_impedance->text(), &v) || !(std::isnan(v) || validImpedance(v)))
        return tr("Die Impedanz muss eine Zahl größer als 0 sein (in Ω), zum Beispiel 50.");
    if (!typedNumber(m_velocityFactor->text(), &v) || !(std::isnan(v) || validVelocityFactor(v)))
        return tr("Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein, zum Beispiel 0.66.");
    if (!typedNumber(m_capacitance->text(), &v) || !(std::isnan(v) || validCapacitance(v)))
        return tr("Die Kapazität muss eine Zahl größer als 0 sein (in pF/m), zum Beispiel 101.");
    if (!typedNumber(m_ambient->text(), &v) || !(std::isnan(v) || validAmbient(v)))
        return tr("Die Umgebungstemperatur muss zwischen -100 und 200 °C liegen, zum Beispiel 40.");
    if (!typedNumber(m_voltage->text(), &v) || !(std::isnan(v) || validVoltageRating(v)))
        return tr("Die Spannungsfestigkeit muss eine Zahl größer als 0 und kleiner als 1000000 sein (in V), zum Beispiel 1900.");
    int points = 0;
    // Compared as numbers, not as texts: "145" and "145,0" are the same frequency.
    QMap<double, int> rows; // frequency -> the first row that gives it
    for (int row = 0; row < m_ratings->rowCount(); ++row) {
        const QString f = m_ratings->item(row, 0) ? m_ratings->item(row, 0)->text() : QString();
        const QString w = m_ratings->item(row, 1) ? m_ratings->item(row, 1)->text() : QString();
        // A wholly blank row is no entry, which lets the free row at the end pass.
        if (f.trimmed().isEmpty() && w.trimmed().isEmpty())
            continue;
        double mhz = 0, watts = 0;
        // In half a pair the missing cell reads as NaN, so typedNumber accepts it and
        // validRatingPoint has to refuse it.
        if (!typedNumber(f, &mhz) || !typedNumber(w, &watts) || !validRatingPoint(mhz, watts))
            return tr("Belastbarkeit, Zeile %1: Frequenz (MHz) und Leistung (W) müssen beide Zahlen größer als 0 sein.")
                    .arg(row + 1);
        // Two ratings at one frequency contradict each other; the program would have to guess.
        if (rows.contains(mhz))
            return tr("Belastbarkeit, Zeilen %1 und %2: zweimal dieselbe Frequenz (%3 MHz). Bitte eine Zeile löschen.")
                    .arg(rows.value(mhz) + 1)
                    .arg(row + 1)
                    .arg(exactText(mhz));
        rows.insert(mhz, row);
        ++points;
    }
    // cable() stops at the same limit and would drop further points without a word, so they are
    // refused here.
    if (points > Cable::maxPowerRatingPoints)
        return tr("Höchstens %1 Werte für die Belastbarkeit.").arg(Cable::maxPowerRatingPoints);
    return QString();
}

// Both OK and a call from code come through here. The owner may therefore rely on checked
// electrical data once the dialog was accepted.
void CableDialog::accept()
{
    const QString problem = electricalProblem();
    if (problem.isEmpty()) {
        QDialog::accept();
        return;
    }
    // The page is brought to the front before the message box blocks, so the user sees the field
    // while reading.
    m_tabs->setCurrentIndex(1);
    QMessageBox::warning(this, tr("Achtung!"), problem, QMessageBox::Ok);
}

void CableDialog::on_calcButton_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The model's arrays hold dB per 100 m whichever unit the table shows, so the unit has no
    // influence on the coefficients.
    const FitResult fit = fitCoefficients(model.f, model.d);
    k1 = fit.k1;
    k2 = fit.k2;
    k3 = fit.k3;
    showCoefficients();
    error = fit.error;
    labelQuality->setText(numberText(error));
    model.dirty = false;
    m_hasModel = true;
    updateChart();
    // Restored before the warnings, so that no message box waits for a click under a busy cursor.
    // Override cursors stack, so each one set needs exactly one restore.
    QApplication::restoreOverrideCursor();

    // The warnings only inform: the new coefficients are already stored, shown and drawn. Both can
    // appear, this one first.
    if (coefficientsImplausible(k1, k2, k3)) {
        QMessageBox::warning(this, tr("Achtung!"),
            tr("Das Funktionsfitting lieferte teilweise physikalisch unsinnige Koeffizienten.\n"
               "Das passiert beispielsweise, wenn die Dämpfungswerte zu ungenau sind.\n"
               "Oder es wird ein Low-Loss Kabel verwendet, dass bei einigen Frequenzen die "
               "Genauigkeit des Modells sprengt.\n"
               "Innerhalb der vorhandenen Frequenzintervalle kann die Interpolation dennoch "
               "meist hinreichend genau arbeiten.\n"
               "Bleiben Sie aber kritisch."),
            QMessageBox::Ok);
    }
    if (residualTooLarge(error)) {
        QMessageBox::warning(this, tr("Achtung!"),
            tr("Der verbleibende Fehler ist relativ groß.\n"
               "Vermutlich ist der Messfehler der verwendeten Dämpfungswerte relativ groß.\n"
               "Die Genauigkeit der interpolierten Werte wird etwas darunter leiden."),
            QMessageBox::Ok);
    }
}

// Builds a new record and leaves the dialog as it is. Called without a successful accept(), it
// leaves out invalid figures instead of reporting them.
Cable CableDialog::cable() const
{
    Cable c;
    c.dealer = lineEditDealer->text();
    c.manufacturer = lineEditManufacturer->text();
    c.name = lineEditName->text();
    c.remarks = textEditRemarks->toPlainText();
    c.k1 = k1;
    c.k2 = k2;
    c.k3 = k3;
    c.error = error;
    c.filePath = filePath;
    for (int i = 0; i < 10; ++i) {
        c.f[i] = model.f[i];
        c.d[i] = model.d[i];
    }
    // The electrical data as typed; accept() has refused what is out of range. A field
    // left empty keeps the text of an invalid value the file held.
    c.keptTexts = m_keptTexts;
    // Handed through as loaded; nothing in the dialog edits it.
    c.keptBytes = m_keptBytes;
    const struct { QLineEdit *edit; double *value; bool (*valid)(double); const char *key; } fields[] = {
        { m_impedance, &c.impedance, validImpedance, "impedance" },
        { m_velocityFactor, &c.velocityFactor, validVelocityFactor, "velocityfactor" },
        { m_capacitance, &c.capacitance, validCapacitance, "capacitance" },
        { m_ambient, &c.ambient, validAmbient, "pambient" },
        { m_voltage, &c.voltageRating, validVoltageRating, "vmax" },
    };
    // Only a valid number replaces a value and drops the kept text of the same key. The keys must
    // match those in showElectrical().
    for (const auto &f : fields) {
        double v = 0;
        if (typedNumber(f.edit->text(), &v) && f.valid(v)) {
            *f.value = v;
            c.keptTexts.remove(QLatin1String(f.key));
        }
    }
    // A kind chosen replaces a kind the file held that is none of the five; "unknown" is
    // what an absent kind means, and keeps such a text.
    c.voltageKind = VoltageKind(m_voltageKind->currentData().toInt());
    if (c.voltageKind != VoltageKind::Unknown)
        c.keptTexts.remove(QStringLiteral("vkind"));
    // Blank and incomplete rows are passed over. Repeated frequencies are not looked for here;
    // electricalProblem() refuses them beforehand.
    for (int row = 0; row < m_ratings->rowCount() && c.powerRating.size() < Cable::maxPowerRatingPoints; ++row) {
        double mhz = 0, watts = 0;
        if (m_ratings->item(row, 0) && m_ratings->item(row, 1) && typedNumber(m_ratings->item(row, 0)->text(), &mhz)
                && typedNumber(m_ratings->item(row, 1)->text(), &watts) && validRatingPoint(mhz, watts))
            c.powerRating.append({ mhz, watts });
    }
    return c;
}

// Draws from a throwaway record of the current state, so unsaved edits show at once. The losses
// are in dB per 100 m even while the table shows feet.
void CableDialog::updateChart()
{
    Cable points(QString{});
    std::copy(std::begin(model.f), std::end(model.f), std::begin(points.f));
    std::copy(std::begin(model.d), std::end(model.d), std::begin(points.d));
    points.k1 = k1;
    points.k2 = k2;
    points.k3 = k3;
    points.name = lineEditName->text();
    ChartCable curve = ChartCable::of(points, CableChart::palette(0));
    // Without a model the chart gets the points alone. A new cable's default coefficients would
    // otherwise be drawn as a curve that has nothing to do with them.
    curve.hasModel = m_hasModel;
    m_chart->setCables({ curve });
}

// Writes the labels only; the members keep the digits that are rounded away here.
void CableDialog::showCoefficients()
{
    labelK1->setText(numberText(k1));
    labelK2->setText(numberText(k2));
    labelK3->setText(numberText(k3));
}
