// SPDX-License-Identifier: GPL-3.0-or-later
#include "widget.h"

#include "apppaths.h"
#include "bandpresets.h"
#include "cabledialog.h"
#include "cablefigures.h"
#include "cablefolder.h"
#include "comparewindow.h"
#include "linewindow.h"
#include "sweepwindow.h"
#include "feedline.h"
#include "figuretext.h"
#include "programlayout.h"
#include "units.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <QUrl>

#include <cmath>

namespace {

// "50–2400": the span of a cable's datasheet points in MHz.
QString spanText(const FrequencySpan &span)
{
    return QStringLiteral("%1–%2").arg(span.low).arg(span.high);
}

} // namespace

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    // The form places its widgets where they stand: a smaller window would cut them off.
    setMinimumSize(size());
    comboBoxCable->view()->installEventFilter(this);
    // Feet where the system measures in US units; nothing is stored. The length field then
    // starts at 100 of the unit in force.
    if (defaultLengthInFeet(QLocale::system())) {
        lengthMetres = spinBoxL->value() * metresPerFoot;
        comboBoxLengthUnit->setCurrentIndex(1);
    }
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
    cableTipsShown = false;
}

bool Widget::eventFilter(QObject *watched, QEvent *event)
{
    // The tooltips are made when the list first opens: thousands of cables need not
    // wait for them at start-up.
    if (event->type() == QEvent::Show && watched == comboBoxCable->view() && !cableTipsShown)
        showCableTips();
    return QWidget::eventFilter(watched, event);
}

void Widget::finishTexts()
{
    // The form sets the language items' texts in place; show the prompt again as
    // after every language change.
    comboBoxLang->setCurrentIndex(0);
    // The address is a build setting, so it is not part of the translated caption.
    label_7->setText(label_7->text() + homePage());
    showOtherSwrCaption();
    spinBoxSwr->setAccessibleName(labelSwr->text());
    comboBoxSwrAt->setAccessibleName(labelSwrAt->text());
    spinBoxExtraLoss->setAccessibleName(labelExtraLoss->text());
    voltageLabel->setAccessibleName(labelVoltage->text());
    comboBoxLengthUnit->setAccessibleName(labelLengthUnit->text());
    // The length caption names the unit in force, in the seed caption's place.
    if (inFeet())
        label_3->setText(tr("Länge / ft"));
}

bool Widget::defaultLengthInFeet(const QLocale &locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem;
}

bool Widget::inFeet() const
{
    return comboBoxLengthUnit->currentIndex() == 1;
}

void Widget::on_comboBoxLengthUnit_currentIndexChanged(int)
{
    // The field shows the same line in the other unit: its length in metres stays as it
    // was, to the last digit, whatever the field can show.
    const bool feet = inFeet();
    label_3->setText(feet ? tr("Länge / ft") : tr("Länge / m"));
    {
        const QSignalBlocker block(spinBoxL);
        spinBoxL->setMaximum(feet ? longestLineFeet : longestLineMetres);
        spinBoxL->setValue(feet ? lengthMetres / metresPerFoot : lengthMetres);
    }
    if (compareWindow)
        compareWindow->setFeet(feet);
    if (lineWindow)
        lineWindow->setFeet(feet);
    if (sweepWindow)
        sweepWindow->setFeet(feet);
    recalculate();
}

void Widget::showOtherSwrCaption()
{
    labelOtherSwr->setText(comboBoxSwrAt->currentIndex() == 1 ? tr("SWR an der Antenne:")
                                                              : tr("SWR am Sender:"));
}

void Widget::rescanCables()
{
    const QString folder = AppPaths::folder(CableFolder);
    // The list is complete before the combo box changes, so every index it signals
    // is valid.
    cables = tidyAndReadCableFolder(folder);
    QStringList entries;
    entries.reserve(cables.size());
    for (const Cable &cable : std::as_const(cables))
        entries << QStringLiteral("%1 (%2)").arg(cable.name, fileNameOf(cable));

    if (compareWindow)
        compareWindow->setCables(cables);

    const int selected = comboBoxCable->currentIndex();
    comboBoxCable->clear();
    comboBoxCable->addItems(entries);
    cableTipsShown = false;
    comboBoxCable->setCurrentIndex(selected);
}

void Widget::showCableTips()
{
    cableTipsShown = true;
    for (int i = 0; i < cables.size() && i < comboBoxCable->count(); ++i) {
        const Cable &cable = cables.at(i);
        QStringList lines;
        if (!cable.manufacturer.isEmpty())
            lines << tr("Hersteller: %1").arg(cable.manufacturer);
        if (!cable.dealer.isEmpty())
            lines << tr("Bezugsquelle: %1").arg(cable.dealer);
        const QString remark = cable.remarks.section(QLatin1Char('\n'), 0, 0);
        if (!remark.isEmpty())
            lines << remark;
        const FrequencySpan span = cable.span();
        if (span.valid)
            lines << tr("Datenblattwerte: %1 MHz").arg(spanText(span));
        comboBoxCable->setItemData(i, lines.join(QLatin1Char('\n')), Qt::ToolTipRole);
    }
}

FeedlineInput Widget::input() const
{
    FeedlineInput in;
    in.frequency = spinBoxF->value();
    in.length = lengthMetres;
    if (inFeet())
        in.lengthFeet = spinBoxL->value();
    in.power = spinBoxPower->value();
    in.swr = spinBoxSwr->value();
    in.swrAt = comboBoxSwrAt->currentIndex() == 1 ? SwrPlace::Transmitter : SwrPlace::Antenna;
    in.extraLoss = spinBoxExtraLoss->value();
    return in;
}

void Widget::recalculate()
{
    const int i = comboBoxCable->currentIndex();
    const Cable *cable = i >= 0 && i < cables.size() ? &cables.at(i) : nullptr;
    const FeedlineInput in = input();
    if (compareWindow)
        compareWindow->setInput(in);
    if (lineWindow)
        lineWindow->setLine(cable, in);
    if (sweepWindow)
        sweepWindow->setLine(cable, in);
    showFigures(in, cable, cable ? cableFigures(*cable, in) : CableFigures());
}

void Widget::showFigures(const FeedlineInput &in, const Cable *cable, const CableFigures &f)
{
    const FeedlineResult &r = f.line;
    // Undefined figures (no cable, an empty file, coefficients that are nan or inf, a model
    // without loss, an impossible reading) show " *** ".
    const auto show = [&](QLabel *label, double value, int decimals) {
        label->setText(cable ? fixed(value, decimals) : undefinedText());
    };
    show(resultLabel, r.totalLoss, 2);
    show(powerLabel, r.powerAntenna, 1);
    show(mismatchLossLabel, r.mismatchLoss, 2);
    show(otherSwrLabel, comboBoxSwrAt->currentIndex() == 1 ? r.swrAntenna : r.swrTransmitter, 2);
    show(dbmLabel, r.powerAntennaDbm, 1);
    show(ratingLabel, r.valid ? f.deratedRating : undefinedFigure, 0);
    // Beyond the datasheet's points the figures are the model's extrapolation; a model
    // that gives no loss there gives no figures at all.
    if (cable && r.emptyFile)
        rangeNoteLabel->setText(emptyFileNote());
    else if (cable && r.modelNonPositive)
        rangeNoteLabel->setText(modelNonPositiveNote(in.frequency));
    else if (cable && f.outsideSpan)
        rangeNoteLabel->setText(tr("Außerhalb der Datenblattwerte (%1 MHz): Schätzwert").arg(spanText(f.span)));
    else
        rangeNoteLabel->clear();
    // The voltage at the transmitter, estimated from its SWR, and the share of the cable's
    // rating where the rating is one for RF.
    const VoltageCheck &check = f.voltageCheck;
    voltageLabel->setText(!cable || !std::isfinite(f.peakVoltageEstimate)
                                  ? undefinedText()
                                  : check.compares() ? QStringLiteral("%1 (%2 %)").arg(fixed(f.peakVoltageEstimate, 0),
                                                                                        fixed(check.percent, 0))
                                                     : fixed(f.peakVoltageEstimate, 0));
    QStringList notes;
    if (cable && r.impossible) {
        notes << tr("Mit diesem Kabel nicht möglich: Die Leitung dämpft zu "
                    "stark für dieses SWR am Sender.");
    } else if (cable && r.valid) {
        if (f.overRating)
            notes << overRatingNote(*cable, in, f);
        if (!voltageNote(check).isEmpty())
            notes << voltageNote(check);
    }
    // A per cent sign never starts a line of its own in the narrow panel.
    impossibleLabel->setText(notes.join(QLatin1Char('\n')).replace(QStringLiteral(" %"), QStringLiteral("\u00a0%")));
}

void Widget::on_newButton_clicked()
{
    CableDialog dialog(this);
    dialog.setLossPer100Feet(inFeet());
    if (dialog.exec() == QDialog::Accepted)
        storeCable(dialog);
}

void Widget::on_changeButton_clicked()
{
    CableDialog dialog(this);
    dialog.setLossPer100Feet(inFeet());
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
    Cable cable = dialog.cable();
    // A changed cable goes back to its own file; a new one is named after the moment it
    // was accepted and never replaces a file, also when two are accepted within the same
    // second.
    const bool isNew = cable.filePath.isEmpty();
    if (isNew)
        cable.filePath = AppPaths::fileInFolder(newCableFileName(QDateTime::currentDateTime()), CableFolder);
    const SaveResult saved = isNew ? cable.saveAsNew() : cable.save();
    if (!saved) {
        QMessageBox::warning(this, tr("Achtung!"),
            tr("Die Kabeldatei %1 konnte nicht geschrieben werden.\n"
               "Die Eingaben wurden nicht gespeichert.").arg(QDir::toNativeSeparators(cable.filePath))
                + QLatin1Char('\n') + reasonText(saved.reason),
            QMessageBox::Ok);
    }
    rescanCables();
    // The new cable is the one the user wants to see: its name may sort anywhere, and the
    // list keeps the selection by position.
    if (isNew && saved)
        selectCable(saved.path);
}

QString Widget::reasonText(const QString &reason)
{
    return reason.isEmpty() ? tr("Das System nennt keinen Grund.") : reason;
}

void Widget::warnCableFolder(const QString &folder, const QString &reason)
{
    QMessageBox::warning(this, tr("Achtung!"),
        tr("Der Kabelordner %1 kann nicht angelegt oder beschrieben werden.\n"
           "Neue und geänderte Kabeltypen können nicht gespeichert werden.").arg(QDir::toNativeSeparators(folder))
            + QLatin1Char('\n') + reasonText(reason),
        QMessageBox::Ok);
}

void Widget::on_comboBoxBand_currentIndexChanged(int index)
{
    if (index >= 0 && index < comboBoxBand->count())
        spinBoxF->setValue(bandPresets[index].frequency);
}

void Widget::on_comboBoxLang_currentIndexChanged(int index)
{
    if (index == 2) {
        QCoreApplication::removeTranslator(&toolkitGerman);
        QCoreApplication::installTranslator(&translator);
    } else if (index == 1) {
        // Every installation adds one more reference: remove them all to get German.
        while (QCoreApplication::removeTranslator(&translator)) {
        }
        // Qt's own German texts, where the catalogue is installed; nothing otherwise.
        if (!toolkitGerman.isEmpty() || loadToolkitGerman())
            QCoreApplication::installTranslator(&toolkitGerman);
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

void Widget::on_spinBoxL_valueChanged(double newVal)
{
    lengthMetres = inFeet() ? newVal * metresPerFoot : newVal;
    recalculate();
}

void Widget::on_spinBoxPower_valueChanged(int)
{
    recalculate();
}

void Widget::on_spinBoxSwr_valueChanged(double)
{
    recalculate();
}

void Widget::on_comboBoxSwrAt_currentIndexChanged(int)
{
    showOtherSwrCaption();
    recalculate();
}

void Widget::on_spinBoxExtraLoss_valueChanged(double)
{
    recalculate();
}

void Widget::on_compareButton_clicked()
{
    if (!compareWindow) {
        // Built on the first click only: a window with a chart costs start-up time.
        compareWindow = new CompareWindow(this);
        connect(compareWindow, &CompareWindow::cableActivated, this, &Widget::selectCable);
        compareWindow->setFeet(inFeet());
        compareWindow->setInput(input());
        compareWindow->setCables(cables);
        const int i = comboBoxCable->currentIndex();
        if (i >= 0 && i < cables.size())
            compareWindow->check(cables.at(i).filePath);
    }
    compareWindow->show();
    compareWindow->raise();
    compareWindow->activateWindow();
}

void Widget::on_impedanceButton_clicked()
{
    if (!lineWindow) {
        lineWindow = new LineWindow(this);
        connect(lineWindow, &LineWindow::measurementChosen, this, &Widget::openMeasurement);
        lineWindow->setFeet(inFeet());
        const int i = comboBoxCable->currentIndex();
        lineWindow->setLine(i >= 0 && i < cables.size() ? &cables.at(i) : nullptr, input());
    }
    lineWindow->show();
    lineWindow->raise();
    lineWindow->activateWindow();
}

void Widget::openMeasurement(const QString &path)
{
    if (!sweepWindow) {
        sweepWindow = new SweepWindow(this);
        sweepWindow->setFeet(inFeet());
        const int i = comboBoxCable->currentIndex();
        sweepWindow->setLine(i >= 0 && i < cables.size() ? &cables.at(i) : nullptr, input());
    }
    if (!sweepWindow->openFile(path))
        return;
    sweepWindow->show();
    sweepWindow->raise();
    sweepWindow->activateWindow();
}

void Widget::selectCable(const QString &filePath)
{
    for (int i = 0; i < cables.size(); ++i) {
        if (cables.at(i).filePath == filePath) {
            comboBoxCable->setCurrentIndex(i);
            return;
        }
    }
}

void Widget::on_webButton_clicked()
{
    QDesktopServices::openUrl(QUrl(homePage()));
}
