// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "physics/lineatanalysis.h"
#include "physics/lineinput.h"
#include "physics/tunerstation.h"

#include <QWidget>

#include <memory>
#include <optional>

class GappedLine;
class PowerBreakdownView;
class QChartView;
class QScatterSeries;
class QComboBox;
class QLineSeries;
class QTabWidget;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class SmithChart;
class TunerPanel;
class VelocityFactorField;

// The main window's line at one frequency: what an antenna analyser reads in the shack and
// what the antenna is (an impedance at one end, seen at the other through the lossy line with
// its complex characteristic impedance, on a Smith chart), the voltage and current along the
// line, where the watts go, and the tuner in the shack or at the antenna. Not modal; the
// main window keeps it up to date.
class LineWindow : public QWidget
{
    Q_OBJECT

public:
    explicit LineWindow(QWidget *parent = nullptr);
    ~LineWindow() override;

    // The main window's line (its pieces from the transmitter, the connectors first where they
    // lose anything, the main run's cable and length in it; no cable: no figures), frequency
    // and transmitter power, in one call and one computation. Another cable brings its
    // velocity factor; the same one again keeps a velocity factor typed for this calculation.
    // The power into the line is the transmitter's less the connectors' loss.
    void setLine(const LineInput &station);
    // What is given: R + jX and where; and set from a station.
    std::pair<ComplexImpedance, LineEnd> given() const;
    void setGiven(const ComplexImpedance &z, LineEnd at);
    // Lengths and the wavelength in feet instead of metres.
    void setFeet(bool feet);
    // The main window's list of cable types, for picking the main run here (coax or ladder
    // line for the same antenna), and the one it has; setting them says nothing back.
    void setCableList(const QStringList &entries);
    void setMainRun(int index);

    const Cable *cable() const { return m_cable ? &*m_cable : nullptr; }
    // The station as set, and what is analysed: with the impedance, where and the velocity
    // factor of this window's fields.
    const LineInput &station() const { return m_station; }
    const LineInput &input() const { return m_input; }
    const LineAtAnalysis &analysis() const { return m_analysis; }
    const LineImpedanceResult &result() const { return m_analysis.whole(); }
    const LinePath &path() const { return m_analysis.path; }
    const LineVoltage &voltage() const { return m_analysis.voltage; }
    const ChainResult &chain() const { return m_analysis.chain; }
    PowerBreakdownView *breakdown() const { return m_breakdown; }
    TunerPanel *tuner() const { return m_tuner; }
    // How often the figures were computed: once per input change.
    int computations() const { return m_computations; }
    SmithChart *chart() const { return m_chart; }

    // Writes the Smith chart as a PNG picture; empty when written, otherwise why not.
    Outcome savePicture(const QString &path) const;

signals:
    // An analyser's sweep to open: chosen with "Messung öffnen..." or dropped on the window.
    void measurementChosen(const QString &path);
    // Another cable type picked for the main run: the main window's list index.
    void mainRunChosen(int index);

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void recompute();
    void showResult();
    void showVoltage();
    void showBreakdown();
    // The tuner at the places asked for, with this line and this load.
    void showTuner();
    void retranslate();
    void savePictureDialog();

    // A line of more than one piece besides the connectors.
    bool inPieces() const { return ::inPieces(m_station.pieces); }

    std::optional<Cable> m_cable;
    bool m_feet = false;
    LineInput m_station;
    LineInput m_input;
    LineAtAnalysis m_analysis;
    int m_computations = 0;

    // Inputs.
    QLabel *m_stationLabel;
    QLabel *m_powerIntoLine;
    QGroupBox *m_given;
    QLabel *m_mainRunCaption, *m_rCaption, *m_xCaption, *m_atCaption, *m_vfCaption;
    QComboBox *m_mainRun;
    QDoubleSpinBox *m_r, *m_x;
    VelocityFactorField *m_vf;
    QComboBox *m_at;
    // Results: captions and values.
    QGroupBox *m_results;
    QLabel *m_antennaHead, *m_transmitterHead;
    QLabel *m_zCaption, *m_referenceCaption, *m_swrCaption, *m_gammaCaption, *m_rlCaption;
    QLabel *m_zLoad, *m_zInput, *m_referenceLoad, *m_referenceInput, *m_swrLoad, *m_swrInput, *m_gammaLoad, *m_gammaInput, *m_rlLoad, *m_rlInput;
    QLabel *m_zoCaption, *m_matchedCaption, *m_totalCaption, *m_powerCaption, *m_electricalCaption,
            *m_wavelengthCaption;
    QLabel *m_zo, *m_matched, *m_total, *m_power, *m_electrical, *m_wavelength;
    QLabel *m_vfMinusCaption, *m_vfPlusCaption, *m_vfMinus, *m_vfPlus;
    QLabel *m_voltageCaption, *m_voltageLoad, *m_voltageInput, *m_currentCaption, *m_currentLoad, *m_currentInput;
    QLabel *m_maxVoltageCaption, *m_maxVoltage, *m_maxCurrentCaption, *m_maxCurrent, *m_ratingCaption, *m_voltageRating;
    QTabWidget *m_tabs;
    QChartView *m_alongView;
    QLineSeries *m_voltageSeries, *m_currentSeries;
    std::unique_ptr<GappedLine> m_ratingLine;
    QScatterSeries *m_junctionSeries;
    PowerBreakdownView *m_breakdown;
    TunerPanel *m_tuner;
    QLabel *m_note;
    SmithChart *m_chart;
    QPushButton *m_save;
    QPushButton *m_openMeasurement;
};
