// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/widget.h"

#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "cableeditor/cabledialog.h"
#include "physics/cablefigures.h"
#include "cabletypes/cablefolder.h"
#include "comparewindow/comparewindow.h"
#include "linewindow/linewindow.h"
#include "sweepwindow/sweepwindow.h"
#include "exposurewindow/exposurewindow.h"
#include "antennawindow/antennawindow.h"
#include "widgets/tunercontrols.h"
#include "widgets/tunerpanel.h"
#include "physics/feedline.h"
#include "feedlineeditor/feedlinedialog.h"
#include "widgets/savedialog.h"
#include "reportprinter/reportprinter.h"
#include "station/reportbands.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "programpaths/programlayout.h"
#include "programpaths/recentfolders.h"
#include "rf/constants.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTranslator>

#include <algorithm>
#include <QUrl>

#include <algorithm>
#include <cmath>

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    pieces = { LinePiece::cablePiece(Cable(), 0, true) };
    // The form places its widgets where they stand: a smaller window would cut them off.
    setMinimumSize(size());
    comboBoxCable->view()->installEventFilter(this);
    // The form's ranges are the inputs' of the whole program: the command line and a station
    // file take the same.
    applyParameter(spinBoxF, parameters::frequency);
    applyParameter(spinBoxL, parameters::length);
    applyParameter(spinBoxSwr, parameters::swr);
    applyParameter(spinBoxExtraLoss, parameters::connectors);
    spinBoxPower->setRange(int(parameters::power.low), int(parameters::power.high));
    // Feet where the system measures in US units; nothing is stored. The length field then
    // starts at 100 of the unit in force. QLocale() is the system's unless a test sets another:
    // on Windows the system's comes from the regional settings, which no test can set.
    if (defaultLengthInFeet(QLocale())) {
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
    // The form's texts empty the two result fields until the next recalculation, as they always
    // have; the panel's figures and notes beside them come again in the new language (German
    // notes stood among English captions).
    recalculate();
    resultLabel->clear();
    powerLabel->clear();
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
    showSwrCaption();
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
        spinBoxL->setMaximum((feet ? parameters::lengthFeet : parameters::length).high);
        spinBoxL->setValue(feet ? lengthMetres / metresPerFoot : lengthMetres);
    }
    if (compareWindow)
        compareWindow->setFeet(feet);
    if (lineWindow)
        lineWindow->setFeet(feet);
    if (sweepWindow)
        sweepWindow->setFeet(feet);
    if (exposureWindow)
        exposureWindow->setFeet(feet);
    recalculate();
}

void Widget::showSwrCaption()
{
    // A 50 ohm line keeps the plain caption; any other says what the SWR refers to.
    labelSwr->setText(swrReference == 50.0 ? tr("SWR:")
                                           : tr("SWR (%1 Ω):").arg(QString::number(swrReference, 'g', 4)));
    spinBoxSwr->setAccessibleName(labelSwr->text());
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
    entries.reserve(cables.size() + stationCables.size());
    for (const Cable &cable : std::as_const(cables))
        entries << QStringLiteral("%1 (%2)").arg(cable.name, fileNameOf(cable));
    // A station's cable that the folder does not have (or has with other data) stays
    // selectable for as long as the window runs.
    for (const Cable &cable : std::as_const(stationCables)) {
        cables << cable;
        entries << pieceName(LinePiece::cablePiece(cable, 1));
    }

    if (compareWindow)
        compareWindow->setCables(cables);

    const int selected = comboBoxCable->currentIndex();
    comboBoxCable->clear();
    comboBoxCable->addItems(entries);
    cableTipsShown = false;
    comboBoxCable->setCurrentIndex(selected);
    if (lineWindow) {
        lineWindow->setCableList(entries);
        lineWindow->setMainRun(comboBoxCable->currentIndex());
    }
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
        if (span.valid())
            lines << tr("Datenblattwerte: %1 MHz").arg(spanText(span));
        comboBoxCable->setItemData(i, lines.join(QLatin1Char('\n')), Qt::ToolTipRole);
    }
}

LineInput Widget::lineInput() const
{
    LineInput in = piecesLine(feedLine(), spinBoxF->value(), spinBoxPower->value(), spinBoxExtraLoss->value());
    in.swr = spinBoxSwr->value();
    in.at = comboBoxSwrAt->currentIndex() == 1 ? LineEnd::Transmitter : LineEnd::Antenna;
    return in;
}

LineInput Widget::windowInput() const
{
    // Without a cable the windows have no line.
    LineInput in = lineInput();
    const int i = comboBoxCable->currentIndex();
    if (i < 0 || i >= cables.size())
        in.pieces.clear();
    return in;
}

LinePieces Widget::feedLine() const
{
    LinePieces line = pieces;
    const qsizetype main = mainRunIndex(line);
    const int i = comboBoxCable->currentIndex();
    if (main >= 0) {
        line[main].cable = i >= 0 && i < cables.size() ? cables.at(i) : Cable();
        line[main].length = lengthMetres;
        line[main].lengthFeet = inFeet() ? spinBoxL->value() : undefinedFigure;
    }
    return line;
}

void Widget::setFeedLine(const LinePieces &line)
{
    pieces = line;
    if (mainRunIndex(pieces) < 0)
        pieces.prepend(LinePiece::cablePiece(Cable(), 0, true));
    recalculate();
}

void Widget::recalculate()
{
    const int i = comboBoxCable->currentIndex();
    const Cable *cable = i >= 0 && i < cables.size() ? &cables.at(i) : nullptr;
    const LineInput in = lineInput();
    if (compareWindow)
        compareWindow->setInput(in);
    if (lineWindow) {
        lineWindow->setMainRun(i);
        lineWindow->setLine(windowInput());
    }
    if (sweepWindow)
        sweepWindow->setLine(windowInput());
    if (exposureWindow)
        exposureWindow->setLine(windowInput());
    if (antennaWindow) {
        antennaWindow->setLine(windowInput());
        // The line window takes the antenna at the new frequency where it follows it.
        if (lineWindow && antennaWindow->lineFollows()) {
            if (const std::optional<ComplexImpedance> z = antennaWindow->loadAt(spinBoxF->value()))
                lineWindow->setGiven(*z, LineEnd::Antenna);
        }
    }
    // The SWR refers to the nominal impedance of the cable at the end where it was read.
    swrReference = cable ? endImpedance(in.pieces, in.at) : 50.0;
    showSwrCaption();
    showFigures(cable ? analyseFeedLine(in) : FeedLineAnalysis());
    const LinePieces line = withoutConnectors(in.pieces);
    if (line.size() > 1 && cable)
        piecesLabel->setText(piecesText(line, inFeet()));
    else
        piecesLabel->clear();
}

void Widget::showFigures(const FeedLineAnalysis &line)
{
    const CableFigures &f = line.figures;
    const FeedlineResult &r = f.line;
    const bool cable = r.problem != LineProblem::NoCable;
    // Undefined figures (no cable, an empty file, coefficients that are nan or inf, a model
    // without loss, an impossible reading) show " *** ".
    const auto show = [&](QLabel *field, double value, int decimals) {
        field->setText(cable ? fixed(value, decimals) : undefinedText());
    };
    // Where the pieces differ in impedance, a figure that depends on the load's phase is its
    // range; never one figure that pretends to be exact.
    const bool ranged = cable && line.line.ranged;
    const auto showRange = [&](QLabel *field, double value, const FigureRange &range, int decimals) {
        if (ranged && range.valid())
            field->setText(rangeText(range, decimals));
        else
            show(field, value, decimals);
    };
    const bool atTransmitter = comboBoxSwrAt->currentIndex() == 1;
    const FeedLineFigures &l = line.line;
    showRange(resultLabel, r.totalLoss, l.totalLoss, 2);
    showRange(powerLabel, r.powerAntenna, l.powerAntenna, 1);
    showRange(mismatchLossLabel, r.mismatchLoss, l.mismatchLoss, 2);
    showRange(otherSwrLabel, atTransmitter ? r.swrAntenna : r.swrTransmitter, l.swrOtherEnd, 2);
    showRange(dbmLabel, r.powerAntennaDbm, l.powerAntennaDbm, 1);
    showRange(ratingLabel, r.valid() ? f.deratedRating : undefinedFigure, line.ratingRange, 0);
    // A range in the big figures' place takes a smaller type.
    for (QLabel *field : { resultLabel, powerLabel }) {
        QFont font = field->font();
        font.setPointSize(ranged ? 10 : 14);
        field->setFont(font);
    }
    rangeNoteLabel->setText(feedLineNote(line, spinBoxF->value()));
    // The voltage at the transmitter, estimated from its SWR, and the share of the cable's
    // rating where the rating is one for RF.
    const VoltageCheck &check = f.voltageCheck;
    voltageLabel->setText(!cable || !std::isfinite(f.peakVoltageEstimate)
                                  ? undefinedText()
                                  : check.compares() ? QStringLiteral("%1 (%2 %)").arg(fixed(f.peakVoltageEstimate, 0),
                                                                                        fixed(check.percent, 0))
                                                     : fixed(f.peakVoltageEstimate, 0));
    // A per cent sign never starts a line of its own in the narrow panel.
    impossibleLabel->setText(feedLineWarnings(line, spinBoxF->value())
                                     .join(QLatin1Char('\n'))
                                     .replace(QStringLiteral(" %"), QStringLiteral("\u00a0%")));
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
                + QLatin1Char('\n') + reasonText(saved.error().reason),
            QMessageBox::Ok);
    }
    rescanCables();
    // The new cable is the one the user wants to see: its name may sort anywhere, and the
    // list keeps the selection by position.
    if (isNew && saved)
        selectCable(saved.value());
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
        compareWindow->setInput(lineInput());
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
        // The main run picked there is the main window's.
        connect(lineWindow, &LineWindow::mainRunChosen, comboBoxCable, &QComboBox::setCurrentIndex);
        lineWindow->setFeet(inFeet());
        QStringList entries;
        for (int n = 0; n < comboBoxCable->count(); ++n)
            entries << comboBoxCable->itemText(n);
        lineWindow->setCableList(entries);
        const int i = comboBoxCable->currentIndex();
        lineWindow->setMainRun(i);
        lineWindow->setLine(windowInput());
        if (session.antenna())
            lineWindow->setGiven(*session.antenna(), LineEnd::Antenna);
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
        sweepWindow->setLine(windowInput());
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

void Widget::passTunerToAntenna()
{
    if (lineWindow && antennaWindow)
        antennaWindow->setTunerSettings(lineWindow->tuner()->controls()->settings());
    passAntennaToExposure();
}

void Widget::passAntennaToExposure()
{
    if (exposureWindow && antennaWindow)
        exposureWindow->setAntenna(antennaWindow->antenna(), antennaWindow->tunerSettings());
}

void Widget::on_antennaButton_clicked()
{
    if (!antennaWindow) {
        antennaWindow = new AntennaWindow(this);
        antennaWindow->setLine(windowInput());
        // The model as the load of the other views: the line window at the main frequency,
        // the sweep window across its band.
        connect(antennaWindow, &AntennaWindow::loadComputed, this, [this](const ComplexImpedance &z) {
            on_impedanceButton_clicked();
            if (lineWindow) {
                lineWindow->setGiven(z, LineEnd::Antenna);
                // The chart's tuner is the line window's, as it is set there.
                antennaWindow->setTunerSettings(lineWindow->tuner()->controls()->settings());
                connect(lineWindow->tuner()->controls(), &TunerControls::changed, this, &Widget::passTunerToAntenna,
                        Qt::UniqueConnection);
            }
        });
        connect(antennaWindow, &AntennaWindow::bandsComputed, this, &Widget::passAntennaToExposure);
        connect(antennaWindow, &AntennaWindow::sweepComputed, this, [this](const Sweep &sweep) {
            if (!sweepWindow) {
                sweepWindow = new SweepWindow(this);
                sweepWindow->setFeet(inFeet());
                sweepWindow->setLine(windowInput());
            }
            sweepWindow->showSweep(sweep, LineEnd::Antenna);
            sweepWindow->show();
            sweepWindow->raise();
        });
        if (session.antennaModel())
            antennaWindow->setModel(*session.antennaModel());
    }
    antennaWindow->show();
    antennaWindow->raise();
    antennaWindow->activateWindow();
}

void Widget::on_exposureButton_clicked()
{
    if (!exposureWindow) {
        exposureWindow = new ExposureWindow(this);
        exposureWindow->setFeet(inFeet());
        exposureWindow->setLine(windowInput());
        if (session.exposure())
            exposureWindow->setStationExposure(*session.exposure());
        passAntennaToExposure();
    }
    exposureWindow->show();
    exposureWindow->raise();
    exposureWindow->activateWindow();
}

void Widget::on_feedLineButton_clicked()
{
    FeedLineDialog dialog(this);
    QList<Cable> library = cables;
    dialog.setLine(library, lineInput(), inFeet());
    if (dialog.exec() == QDialog::Accepted)
        setFeedLine(dialog.pieces());
}

Station Widget::station() const
{
    Station s;
    s.frequency = spinBoxF->value();
    s.power = spinBoxPower->value();
    s.swr = spinBoxSwr->value();
    s.swrAt = comboBoxSwrAt->currentIndex() == 1 ? LineEnd::Transmitter : LineEnd::Antenna;
    s.extraLoss = spinBoxExtraLoss->value();
    s.feet = inFeet();
    if (lineWindow && lineWindow->given().second == LineEnd::Antenna)
        s.antenna = lineWindow->given().first;
    if (sweepWindow && !sweepWindow->filePath().isEmpty())
        s.sweepFile = sweepWindow->filePath();
    if (exposureWindow)
        s.exposure = exposureWindow->stationExposure();
    if (antennaWindow)
        s.antennaModel = antennaWindow->model();
    return session.station(s, feedLine());
}

SaveResult Widget::saveStation(const QString &path) const
{
    return writeStationFile(path, station());
}

StationReadResult Widget::openStation(const QString &path)
{
    QList<Cable> folder = cables.mid(0, cables.size() - stationCables.size());
    StationReadResult read = readStationFile(path, folder);
    if (!read)
        return read;
    const Station &s = read->station;
    // The pieces, each with the keys of a later release it had; the cables the folder lacks
    // stay selectable.
    const LinePieces line = session.open(s, &stationCables);
    rescanCables();
    // The inputs the file gives; the others keep what they show.
    if (s.feet)
        comboBoxLengthUnit->setCurrentIndex(*s.feet ? 1 : 0);
    if (s.frequency)
        spinBoxF->setValue(*s.frequency);
    if (s.power)
        spinBoxPower->setValue(int(std::lround(*s.power)));
    if (s.swr)
        spinBoxSwr->setValue(*s.swr);
    if (s.swrAt)
        comboBoxSwrAt->setCurrentIndex(*s.swrAt == LineEnd::Transmitter ? 1 : 0);
    if (s.extraLoss)
        spinBoxExtraLoss->setValue(*s.extraLoss);
    const LinePiece &run = line.at(mainRunIndex(line));
    if (const qsizetype i = cableIndex(cables, run.cable); i >= 0)
        comboBoxCable->setCurrentIndex(int(i));
    spinBoxL->setValue(inFeet() ? (std::isfinite(run.lengthFeet) ? run.lengthFeet : run.length / metresPerFoot) : run.length);
    lengthMetres = run.length; // to the last digit, whatever the field shows
    if (lineWindow && s.antenna)
        lineWindow->setGiven(*s.antenna, LineEnd::Antenna);
    setFeedLine(line);
    if (exposureWindow && s.exposure)
        exposureWindow->setStationExposure(*s.exposure);
    if (antennaWindow && s.antennaModel)
        antennaWindow->setModel(*s.antennaModel);
    stationPath = path;
    return read;
}

void Widget::on_openStationButton_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Station öffnen"), dialogFolder(FileKind::Station),
                                                      tr("Station (*.station);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    rememberFolder(FileKind::Station, path);
    const StationReadResult read = openStation(path);
    if (!read) {
        QMessageBox::warning(this, tr("Achtung!"), tr("Die Station wurde nicht geöffnet:") + QLatin1Char('\n') + read.error(),
                             QMessageBox::Ok);
        return;
    }
    if (!read->notes.isEmpty())
        QMessageBox::information(this, tr("Station"), read->notes.join(QLatin1Char('\n')), QMessageBox::Ok);
    if (!session.sweepFile().isEmpty() && QFileInfo::exists(session.sweepFile()))
        openMeasurement(session.sweepFile());
}

StationReportDocument Widget::report() const
{
    const Station s = station();
    const LineInput in = lineInput();
    const ReportBands list = s.exposure ? stationBands(s.exposure, in.swr) : oneFrequency(in.frequency, std::nullopt, in.swr);
    std::optional<ExposureSettings> settings;
    if (s.exposure && !list.bands.isEmpty())
        settings = s.exposure->settings;
    StationReportInput r;
    r.title = stationPath.isEmpty() ? QCoreApplication::translate("StationReport", "Station") : QFileInfo(stationPath).fileName();
    r.date = QDate::currentDate();
    r.line = in;
    r.bandNames = list.names;
    r.exposure = settings;
    r.feet = inFeet();
    r.stationFileName = attachmentName(stationPath.isEmpty() ? QString() : QFileInfo(stationPath).fileName());
    // No band ticked: the window's one frequency.
    const ReportBands used = list.bands.isEmpty() ? oneFrequency(in.frequency, std::nullopt, in.swr) : list;
    r.bandNames = used.names;
    return stationReport(r, analyseStationReport(in, used.bands, settings));
}

QByteArray Widget::reportPdf() const
{
    const StationReportDocument doc = report();
    return ::reportPdf(doc, reportPageSize(QLocale()),
                       attachmentName(stationPath.isEmpty() ? QString() : QFileInfo(stationPath).fileName()),
                       stationJson(station()));
}

void Widget::on_reportButton_clicked()
{
    const QString name = stationPath.isEmpty() ? tr("station", "a file name") : QFileInfo(stationPath).completeBaseName();
    const SaveChoice choice = askSaveFile(this, tr("Bericht speichern"), FileKind::Report, name + QStringLiteral(".pdf"),
                                          { { tr("PDF (*.pdf)"), QStringLiteral("pdf") } });
    if (!choice.chosen())
        return;
    const QByteArray pdf = reportPdf();
    // The user agreed to replace a file of the name; the new one takes its place whole.
    const SaveResult saved = pdf.isEmpty() ? SaveResult::failure({ tr("Das PDF konnte nicht erstellt werden.") })
                                           : writeReport(choice.path, pdf);
    if (!saved)
        warnNotWritten(this, choice.path, Outcome(reasonText(saved.error().reason)));
}

void Widget::on_printButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(reportPageSize(QLocale()));
    printer.setDocName(report().title);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Bericht drucken"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printReport(report(), &printer))
        QMessageBox::warning(this, tr("Achtung!"), tr("Der Bericht wurde nicht gedruckt."), QMessageBox::Ok);
}

void Widget::on_saveStationButton_clicked()
{
    const SaveChoice choice = askSaveFile(this, tr("Station speichern"), FileKind::Station,
                                          tr("station", "a file name") + QStringLiteral(".station"),
                                          { { tr("Station (*.station)"), QStringLiteral("station") } });
    if (!choice.chosen())
        return;
    const SaveResult saved = saveStation(choice.path);
    if (!saved)
        warnNotWritten(this, choice.path, Outcome(reasonText(saved.error().reason)));
    else
        stationPath = choice.path;
}
