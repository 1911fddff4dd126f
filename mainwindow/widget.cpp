#include "widget.h"

#include "apppaths.h"
#include "bandpresets.h"
#include "cabledialog.h"
#include "cablefolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

#include <cmath>

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    finishTexts();
    rescanCables();
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset)
        comboBoxBand->addItem(preset->band);
}

Widget::~Widget() = default;

QString Widget::homePage()
{
    return QStringLiteral(VELMORA_HOMEPAGE);
}

void Widget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void Widget::retranslate()
{
    retranslateUi(this);
    finishTexts();
}

void Widget::finishTexts()
{
    // The form sets the language items' texts in place; show the prompt again as
    // after every language change.
    comboBoxLang->setCurrentIndex(0);
    // The address is a build setting, so it is not part of the translated caption.
    label_7->setText(label_7->text() + homePage());
}

void Widget::rescanCables()
{
    const QString folder = AppPaths::folder(CableFolder);
    removeStaleTemporaries(folder);
    // The list is complete before the combo box changes, so every index it signals
    // is valid.
    cables = readCableFolder(folder);
    QStringList entries;
    entries.reserve(cables.size());
    for (const Cable &cable : std::as_const(cables))
        entries << QStringLiteral("%1 (%2)").arg(cable.name, fileNameOf(cable));

    const int selected = comboBoxCable->currentIndex();
    comboBoxCable->clear();
    comboBoxCable->addItems(entries);
    comboBoxCable->setCurrentIndex(selected);
}

void Widget::recalculate()
{
    const double f = spinBoxF->value();
    const double length = spinBoxL->value();
    const int i = comboBoxCable->currentIndex();

    double a = std::nan("");
    if (i >= 0 && !cables.isEmpty() && f >= 0)
        a = cables.at(i).attenuation(f, length);
    // No cable, or a file whose coefficients are nan or inf: nothing to show.
    if (!std::isfinite(a)) {
        resultLabel->setText(QStringLiteral(" *** "));
        powerLabel->setText(QStringLiteral(" *** "));
        return;
    }
    if (a < 0)
        a = 0;
    resultLabel->setText(QStringLiteral("%1").arg(a, 0, 'f', 2, QLatin1Char(' ')));
    const double power = spinBoxPower->value() / std::pow(10.0, a / 10.0);
    powerLabel->setText(QStringLiteral("%1").arg(power, 0, 'f', 1, QLatin1Char(' ')));
}

void Widget::on_newButton_clicked()
{
    CableDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        storeCable(dialog);
}

void Widget::on_changeButton_clicked()
{
    CableDialog dialog(this);
    const int i = comboBoxCable->currentIndex();
    if (i >= 0)
        dialog.setCable(cables.at(i));
    if (dialog.exec() == QDialog::Accepted)
        storeCable(dialog);
}

void Widget::storeCable(CableDialog &dialog)
{
    if (dialog.model.dirty)
        dialog.on_calcButton_clicked();
    const Cable cable = dialog.cable();
    // A changed cable goes back to its own file; a new one never replaces a file, also
    // when two are accepted within the same second.
    const SaveResult saved = dialog.filePath.isEmpty() ? cable.saveAsNew() : cable.save();
    if (!saved) {
        QMessageBox::warning(this, tr("Achtung!"),
            tr("Die Kabeldatei %1 konnte nicht geschrieben werden.\n"
               "Die Eingaben wurden nicht gespeichert.").arg(QDir::toNativeSeparators(cable.filePath))
                + QLatin1Char('\n') + saved.reason,
            QMessageBox::Ok);
    }
    rescanCables();
}

void Widget::on_comboBoxBand_currentIndexChanged(int index)
{
    if (index >= 0 && index < comboBoxBand->count())
        spinBoxF->setValue(bandPresets[index].frequency);
}

void Widget::on_comboBoxLang_currentIndexChanged(int index)
{
    if (index == 2) {
        QCoreApplication::installTranslator(&translator);
    } else if (index == 1) {
        // Every installation adds one more reference: remove them all to get German.
        while (QCoreApplication::removeTranslator(&translator)) {
        }
    }
}

void Widget::on_comboBoxCable_currentIndexChanged(int)
{
    recalculate();
}

void Widget::on_spinBoxF_valueChanged(double)
{
    recalculate();
}

void Widget::on_spinBoxL_valueChanged(double)
{
    recalculate();
}

void Widget::on_spinBoxPower_valueChanged(int)
{
    recalculate();
}

void Widget::on_webButton_clicked()
{
    QDesktopServices::openUrl(QUrl(homePage()));
}
