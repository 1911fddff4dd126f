// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabledialog.h"

#include "cablechart.h"
#include "fit.h"

#include <QApplication>
#include <QChart>
#include <QLegend>
#include <QDoubleSpinBox>
#include <QStyledItemDelegate>
#include <QHeaderView>
#include <QMessageBox>

#include <algorithm>
#include <iterator>

namespace {

// The standard editor for numbers keeps two decimals, and writing back what it shows
// would round a support point such as 0.125 dB or 14.175 MHz just by passing over it.
class SupportPointDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *spinBox = qobject_cast<QDoubleSpinBox *>(editor))
            spinBox->setDecimals(6);
        return editor;
    }
};

// General format with up to six significant digits and a point whatever the locale;
// whole numbers show without one ("1"), tiny ones with an exponent ("1.5e-05").
QString numberText(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

} // namespace

CableDialog::CableDialog(QWidget *parent)
    : QDialog(parent)
{
    // A new cable's coefficients; its file name is not needed here.
    const Cable defaults{ QString() };
    k1 = defaults.k1;
    k2 = defaults.k2;
    k3 = defaults.k3;
    error = defaults.error;
    setupUi(this);
    // The chart takes the room to the right of the form.
    m_chart = new CableChart(this);
    m_chart->setObjectName(QStringLiteral("chartView"));
    m_chart->setGeometry(392, 10, 418, 557);
    m_chart->setMarkDeviations(true);
    m_chart->chart()->legend()->hide(); // one cable: the form names it
    resize(820, height());
    connect(&model, &QAbstractItemModel::dataChanged, this, [this] {
        if (!m_loading)
            updateChart();
    });
    updateChart();
    tableView->setModel(&model);
    tableView->setItemDelegate(new SupportPointDelegate(tableView));
    // Columns as wide as their headers in the language in force, so none is cut.
    tableView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

CableDialog::~CableDialog() = default;

void CableDialog::setCable(const Cable &c)
{
    lineEditDealer->setText(c.dealer);
    lineEditManufacturer->setText(c.manufacturer);
    lineEditName->setText(c.name);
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
    model.dirty = false;
    showCoefficients();
    labelQuality->setText(numberText(error));
    m_hasModel = true;
    updateChart();
}

void CableDialog::on_calcButton_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
    QApplication::restoreOverrideCursor();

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
    return c;
}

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
    curve.hasModel = m_hasModel;
    m_chart->setCables({ curve });
}

void CableDialog::showCoefficients()
{
    labelK1->setText(numberText(k1));
    labelK2->setText(numberText(k2));
    labelK3->setText(numberText(k3));
}
