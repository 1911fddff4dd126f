// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "sweepfile/sweepfile.h"
#include "physics/lineinput.h"
#include "physics/sweep.h"
#include "physics/tunerstation.h"

#include <QWidget>

#include <limits>
#include <optional>

class QCheckBox;
class QDoubleSpinBox;
class QChartView;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class TunerControls;
class SmithChart;
class SweepCharts;
class SweepTableModel;
class SweepTunerBox;
class VelocityFactorField;

// An analyser's sweep through the main window's line: the antenna across the band, or what
// the transmitter sees of an antenna measured at its feed point. It follows the main
// window's cable and length; the direction and the velocity factor are its own, as in the
// line window. Charts of the SWR at both ends, of R and X, a Smith chart with both loci and a
// table of every point; the lowest SWR, the resonances and the 2:1 bandwidth; the pointer on
// a chart shows that point's figures. Not modal.
class SweepWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SweepWindow(QWidget *parent = nullptr);
    ~SweepWindow() override;

    // Reads a sweep file; empty when it was read, otherwise why not ("file:line: reason").
    // What was shown before stays when a file is refused.
    Outcome load(const QString &path);
    // Reads it, and says why not in a message.
    bool openFile(const QString &path);
    // A sweep of no file (an antenna computed), taken where `at` says.
    void showSweep(const Sweep &sweep, LineEnd at);

    // The main window's line (its pieces, the main run's cable and length in it; no cable: no
    // figures), every point through the exact chain. The analyser reads the line itself: the
    // connectors are not in the sweep.
    void setLine(const LineInput &station);
    void setFeet(bool feet);
    // The file shown; empty before one was opened.
    const QString &filePath() const { return m_filePath; }

    const Sweep &sweep() const { return m_sweep; }
    const SweepResult &result() const { return m_result; }
    // What is analysed: the station's line with where the sweep was taken and the velocity
    // factor of this window's fields; and the analyser's error, dB.
    const LineInput &input() const { return m_input; }
    double analyserError() const { return m_analyserError; }
    SmithChart *smithChart() const;
    QChartView *swrChart() const;
    QChartView *impedanceChart() const;
    // The read-out of the point nearest to `frequency` MHz: what the pointer on a chart shows.
    void pointAt(double frequency);
    QString readOut() const;
    // The tuner set at one frequency (where a place is chosen), and the SWR the transmitter
    // sees with it at every point.
    TunerControls *tunerControls() const;
    void setTuneFrequency(double frequency);
    const TunerResult &tuned() const;
    const QList<double> &tunedSwr() const;

    // Writes the data of the end that was computed (the antenna for a sweep taken at the
    // transmitter) as Touchstone 1.1, or every column as CSV by the name's suffix; empty
    // when written, otherwise why not.
    Outcome exportTo(const QString &path) const;
    // Writes the chart of the page shown (SWR, R and X, Smith) as PNG; empty when written.
    Outcome savePicture(const QString &path) const;

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void recompute();
    void showResult();
    void showCharts();
    void retranslate();
    void chooseFile();
    void exportDialog();
    void pictureDialog();
    // Says so where `reason` tells why `path` could not be written.
    QString stationText() const;
    // What a saved picture says it shows: the file, its span, where it was taken, the line.
    QString pictureCaption() const;
    // The tuner at the frequency set, and its SWR across the sweep.
    void retune();

    std::optional<Cable> m_cable;
    QString m_filePath;
    LineInput m_station;
    bool m_feet = false;
    Sweep m_sweep;
    LineInput m_input;
    double m_analyserError = defaultAnalyserError;
    SweepResult m_result;
    int m_pointed = -1;

    QLabel *m_fileLabel;
    QLabel *m_stationLabel;
    QGroupBox *m_given;
    QLabel *m_atCaption, *m_vfCaption, *m_accuracyCaption;
    QDoubleSpinBox *m_accuracy;
    QComboBox *m_at;
    VelocityFactorField *m_vf;
    QCheckBox *m_showTransmitter;
    SweepTunerBox *m_tunerBox;
    QGroupBox *m_summary;
    QLabel *m_minCaption, *m_resonanceCaption, *m_bandwidthCaption;
    QLabel *m_min, *m_resonance, *m_bandwidth;
    QLabel *m_readOut;
    QLabel *m_note;
    QPushButton *m_open, *m_export, *m_picture;
    QTabWidget *m_tabs;
    SweepCharts *m_charts;
    QTableView *m_table;
    SweepTableModel *m_model;
};
