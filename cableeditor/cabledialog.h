// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"
#include "ui_cabledialog.h"
#include "cableeditor/vtable.h"

#include <QDialog>
#include <QMap>

class CableChart;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// The modal editor of one cable type: texts, support points, the fit and its warnings.
// It reads and writes no files; its owner saves what cable() returns.
class CableDialog : public QDialog, private Ui::CableDialog
{
    Q_OBJECT

public:
    explicit CableDialog(QWidget *parent = nullptr);
    ~CableDialog() override;

    // Fills the dialog from a record, its file path included; clears model.dirty.
    void setCable(const Cable &c);
    // A record of what the dialog holds, with the file of the cable given to setCable;
    // a new cable has none yet (its owner names it when it saves it).
    Cable cable() const;

    // Shown in labelK1, labelK2, labelK3 and labelQuality; a new cable's defaults until
    // the first fit.
    double k1;
    double k2;
    double k3;
    double error;
    // The support points; dirty tells whether they changed since the last fit.
    VTable model;
    // The file of the cable given to setCable; empty for a new cable.
    QString filePath;

public slots:
    // Fits the coefficients to the support points, shows them and warns about
    // implausible coefficients and a large residual.
    void on_calcButton_clicked();

    // The chart beside the table: the points, and the model once there is one.
    CableChart *chart() const { return m_chart; }

    // The unit of the loss column: dB per 100 ft or per 100 m (the file keeps per 100 m).
    void setLossPer100Feet(bool feet);

    // Closes the dialog as accepted, unless an electrical value is out of its range: then
    // it says which and how, shows it, and stays open.
    void accept() override;
    // Why the electrical data cannot be taken as they are; empty when they can.
    QString electricalProblem() const;

    // Fills the form from a cable measured with an analyser ("Aus Messung...") or made from
    // its geometry ("Aus Geometrie..."): support
    // points, coefficients, residual, velocity factor, impedance and remarks. The name,
    // maker and dealer stay as typed.
    void fillFromMeasurement(const Cable &measured);

private:
    void showCoefficients();
    void updateChart();
    QWidget *makeElectricalPage();
    void showElectrical(const Cable &c);
    // Keeps one empty row at the end of the power rating table to type into.
    void keepBlankRatingRow();

    CableChart *m_chart;
    QTabWidget *m_tabs;
    QLineEdit *m_impedance;
    QLineEdit *m_velocityFactor;
    QLineEdit *m_capacitance;
    QLineEdit *m_ambient;
    QLineEdit *m_voltage;
    QComboBox *m_voltageKind;
    QTableWidget *m_ratings;
    QLabel *m_invalidRatings;
    QComboBox *m_lossUnit;
    QPushButton *m_fromMeasurement;
    QPushButton *m_fromGeometry;
    // Texts of the loaded file's invalid electrical values: kept unless replaced.
    QMap<QString, QString> m_keptTexts;
    QMap<QString, QByteArray> m_keptBytes;
    // Coefficients that belong to the points: loaded with a cable, or fitted.
    bool m_hasModel = false;
    bool m_loading = false;
};
