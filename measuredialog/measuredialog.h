// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sweepfile/sweepfile.h"
#include "physics/cablemeasure.h"

#include <QDialog>

class GappedBand;
class QChartView;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QTabWidget;

// "Aus Messung": a cable of one's own from analyser sweeps. Asks for the sweep with the far
// end open, the one with it shorted (optional) and the length (m or ft, as the main window
// measures), shows the measured loss with the fitted curve, the velocity factor and |Zo|
// over frequency, and on OK gives the cable type it makes for the editor to fill in.
class MeasureDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MeasureDialog(QWidget *parent = nullptr);
    ~MeasureDialog() override;

    // Lengths in feet and losses per 100 ft instead of metres.
    void setFeet(bool feet);
    // The sweeps to read (empty: none) and the length in the unit in force; each call
    // measures again.
    void setFiles(const QString &open, const QString &shorted);
    void setLength(double length);

    const CableMeasurement &measurement() const { return m_measurement; }
    // Why there is no cable yet (a file refused, a measurement without figures); empty
    // when there is one.
    QString problem() const { return m_problem; }
    // The cable type for the editor: support points, coefficients, velocity factor,
    // impedance and remarks, without a name; without a fit only the velocity factor and the
    // remarks (no points).
    Cable cable() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void measure();
    void showMeasurement();
    void retranslate();
    void choose(QLineEdit *edit);
    CableMeasurementInput input() const;

    bool m_feet = false;
    CableMeasurement m_measurement;
    QString m_problem;
    QString m_openPath, m_shortPath;
    Sweep m_openSweep, m_shortSweep; // as read when the paths were set
    QString m_readError;             // why one of them could not be read

    QLabel *m_openCaption, *m_shortCaption, *m_lengthCaption, *m_guessCaption, *m_r0Caption, *m_accuracyCaption;
    QLineEdit *m_open, *m_short;
    QPushButton *m_chooseOpen, *m_chooseShort;
    QDoubleSpinBox *m_length, *m_guess, *m_r0, *m_accuracy;
    QLabel *m_result;
    QLabel *m_note;
    QTabWidget *m_tabs;
    QChartView *m_lossView, *m_vfView, *m_zoView;
    GappedBand *m_lossBand;
    QScatterSeries *m_measuredLoss;
    QLineSeries *m_fittedLoss, *m_vf, *m_zo;
    QPushButton *m_ok;
};
