// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineatanalysis.h"
#include "reports/stationreport.h"
#include "station/stationfile.h"
#include "station/stationsession.h"
#include "ui_widget.h"

#include <QHash>
#include <QJsonObject>

#include <QList>
#include <QPointer>
#include <QWidget>

class QLocale;

class CableDialog;
class CompareWindow;
class LineWindow;
class SweepWindow;
class ExposureWindow;
class AntennaWindow;
struct CableFigures;

// The calculator window.
class Widget : public QWidget, private Ui_Widget
{
    Q_OBJECT

public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

    // The address the web button opens; also the second line of label_7.
    static QString homePage();

    // Says that the cable folder cannot be created or written, with the system's reason:
    // new and changed cable types cannot be saved. Shown once, at start-up.
    void warnCableFolder(const QString &folder, const QString &reason);
    // The system's reason for a failure as the warnings show it, or a word that it gave
    // none (an empty last line would look like a missing text).
    static QString reasonText(const QString &reason);
    // True where lengths are measured in feet by default: the imperial US system.
    static bool defaultLengthInFeet(const QLocale &locale);
    // The length unit in force: feet (the field, the comparison, the line window) or metres.
    bool inFeet() const;

public slots:
    void on_newButton_clicked();
    void on_changeButton_clicked();
    void on_comboBoxBand_currentIndexChanged(int index);
    void on_comboBoxLang_currentIndexChanged(int index);
    void on_comboBoxCable_currentIndexChanged(int index);
    void on_spinBoxF_valueChanged(double newVal);
    void on_spinBoxL_valueChanged(double newVal);
    void on_spinBoxPower_valueChanged(int newVal);
    void on_webButton_clicked();
    void on_spinBoxSwr_valueChanged(double newVal);
    void on_comboBoxSwrAt_currentIndexChanged(int index);
    void on_spinBoxExtraLoss_valueChanged(double newVal);
    void on_compareButton_clicked();
    void on_impedanceButton_clicked();
    void on_comboBoxLengthUnit_currentIndexChanged(int index);
    void on_feedLineButton_clicked();
    void on_exposureButton_clicked();
    void on_antennaButton_clicked();
    // The line window's tuner, as set there, to the antenna window's length chart.
    void passTunerToAntenna();
    // The antenna's bands computed, to the exposure window: their loads.
    void passAntennaToExposure();
    void on_openStationButton_clicked();
    void on_saveStationButton_clicked();
    void on_reportButton_clicked();
    void on_printButton_clicked();

public:
    // The feed line: its pieces from the transmitter, the main run's cable and length those
    // of the fields. Only the main run where the line is one cable.
    LinePieces feedLine() const;
    // Takes another line (with its main run); the fields keep their cable and length.
    void setFeedLine(const LinePieces &pieces);
    // The station as a station file keeps it, and back. Opening changes nothing where the file
    // is refused (the reason then); the notes say which cables came from the file's copies.
    Station station() const;
    StationReadResult openStation(const QString &path);
    SaveResult saveStation(const QString &path) const;
    // The station report of the window's station: its bands where the exposure window is
    // open (the bands ticked there), its one frequency otherwise, in the window's language.
    StationReportDocument report() const;
    // The report as a PDF, with the station file attached.
    QByteArray reportPdf() const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TestCableLibrary;

    void retranslate();
    // What retranslateUi leaves to the window: the home page line, the language prompt,
    // the caption of the SWR at the other end, the inputs' accessible names.
    void finishTexts();
    void showOtherSwrCaption();
    void showSwrCaption();
    // The cable list's tooltips: maker, dealer, the first line of the remarks, the span.
    void showCableTips();
    bool cableTipsShown = false;
    // Takes an accepted editor's cable: fits it when its points changed since the last
    // fit, writes its file and reads the cable folder again.
    void storeCable(CableDialog &dialog);
    // The line of the current inputs, analysed: its figures here, and the same line handed to
    // the comparison, line and sweep windows where they are open.
    void recalculate();
    // Shows the figures of the line (no cable: " *** " everywhere) and what the notes say.
    void showFigures(const FeedLineAnalysis &line);
    // Reads the cable folder again: one entry per *.cbl file, in name order; the list
    // keeps its selection by position.
    void rescanCables();

    // The station's line as the inputs describe it: the connectors, then the pieces.
    LineInput lineInput() const;
    // The same for the line and sweep windows: no pieces without a cable.
    LineInput windowInput() const;
    // Makes the cable of this file the current one.
    void selectCable(const QString &filePath);
    // Shows an analyser's sweep through the current line in the sweep window.
    void openMeasurement(const QString &path);

    // Entry i is shown by entry i of comboBoxCable: the folder's cables, then those a station
    // file brought that the folder does not have.
    QList<Cable> cables;
    QList<Cable> stationCables;
    // The feed line's pieces; the main run's cable and length are taken from the fields.
    LinePieces pieces;
    // What an opened station had that the window does not show, kept for its next save: the
    // antenna, the sweep file, keys of a later release (the pieces' by their id).
    StationSession session;
    // The line's length: what the length field shows, in metres to the last digit also when
    // the field shows feet.
    double lengthMetres = 100;
    double swrReference = 50.0; // ohm: the nominal impedance the SWR field refers to
    // The station file last opened or saved: the report's title and attachment name.
    QString stationPath;
    // The comparison window, once opened; it follows the inputs and the library.
    QPointer<CompareWindow> compareWindow;
    // The line and impedance window, once opened; it follows the cable and the station.
    QPointer<LineWindow> lineWindow;
    // The sweep window, once a measurement was opened; it follows the cable and the length.
    QPointer<SweepWindow> sweepWindow;
    // The RF exposure window, once opened; it follows the station's line.
    QPointer<ExposureWindow> exposureWindow;
    // The antenna window, once opened; it follows the station's line.
    QPointer<AntennaWindow> antennaWindow;
};
