// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/antennaload.h"
#include "physics/antennamodel.h"
#include "sweepfile/sweepfile.h"

#include <optional>

#include <QWidget>

class QCheckBox;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class GappedLine;

// "Antenne": the antenna as the load, computed by NEC-2 on the bands ticked, and how long the
// ladder line should be: the loss from the transmitter to the antenna (the line's and the
// tuner's in the shack) on each band against the main run's length. The station's line comes
// from the main window; the engine runs when asked ("Berechnen"), the chart follows the line.
class AntennaWindow : public QWidget {
    Q_OBJECT

public:
    explicit AntennaWindow(QWidget *parent = nullptr);
    ~AntennaWindow() override;

    void setLine(const LineInput &station);
    // The tuner of the chart, as the line window has it set; the tuner's defaults until then.
    void setTunerSettings(const TunerSettings &settings);
    // Whether the line window takes the antenna as its load at every frequency of the main
    // window ("follows"), and the load there (the engine run, or kept); none where it gave nothing.
    bool lineFollows() const;
    std::optional<ComplexImpedance> loadAt(double frequency);
    AntennaModel model() const;
    void setModel(const AntennaModel &model);
    // The bands ticked, in MHz.
    QList<double> frequencies() const;

    // Runs the engine for the model and the bands ticked, then the chart: false where the
    // engine gave nothing (the message says why).
    bool compute();
    // The engine at the main window's frequency (loadComputed), or across its band
    // (sweepComputed); false and the message where it gave nothing.
    bool computeLoad();
    // The deck, or the file of the antenna (Touchstone, NEC-2's output, CSV), for its shape;
    // false and the reason where it cannot be read.
    bool chooseFile(const QString &path);
    bool computeSweep();
    const LengthChart &chart() const { return m_chart; }
    // The impedances computed last, and the tuner of the chart.
    const QList<AntennaPoint> &antenna() const { return m_antenna; }
    const TunerSettings &tunerSettings() const { return m_tuner; }
    QString message() const;

signals:
    // The antenna at the main window's frequency, for the line window and its tuner.
    void loadComputed(const ComplexImpedance &antenna);
    // The antenna across the main window's band (±3 %), as if measured at its feed point.
    void sweepComputed(const Sweep &sweep);
    // The bands ticked, computed: the exposure window's loads.
    void bandsComputed();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void showShape();
    void recalculateChart();

    QLabel *m_shapeLabel;
    QComboBox *m_shape;
    QWidget *m_picture;
    QLabel *m_lengthLabel, *m_heightLabel, *m_angleLabel, *m_radialsLabel, *m_radialLengthLabel, *m_wireLabel, *m_groundLabel;
    QDoubleSpinBox *m_length, *m_height, *m_angle, *m_radialLength, *m_wire, *m_er, *m_sigma;
    QSpinBox *m_radials;
    QComboBox *m_material, *m_ground;
    QPushButton *m_deckButton;
    QLabel *m_deckLabel;
    QList<QCheckBox *> m_bands;
    QLabel *m_rangeLabel;
    QDoubleSpinBox *m_from, *m_to, *m_step;
    QPushButton *m_compute;
    QPushButton *m_toLine;
    QPushButton *m_toSweep;
    QCheckBox *m_follow;
    QLabel *m_status;
    QTableWidget *m_table;
    QChartView *m_view;
    QList<GappedLine *> m_lines;
    QLabel *m_best;
    LineInput m_line;
    AntennaModel m_deck; // the deck or the file chosen, kept while another shape is shown
    QList<AntennaPoint> m_antenna;
    int m_segments = 0;
    LengthChart m_chart;
    QString m_error;
    bool m_rangeTouched = false;
    TunerSettings m_tuner;
    bool m_tunerGiven = false;
};
