// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/geometry.h"

#include <QDialog>

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPushButton;

// "Aus Geometrie": a line from its dimensions, for a cable without a datasheet. A coax
// (inner conductor, shield, dielectric) or a two-wire line (wire, spacing, surroundings),
// the conductors' material; shows Zo, the velocity factor and the loss over the span with
// its conductors' and dielectric's share, and on OK gives the cable type on that curve for
// the editor to fill in.
class GeometryDialog : public QDialog
{
    Q_OBJECT

public:
    explicit GeometryDialog(QWidget *parent = nullptr);

    LineGeometry lineGeometry() const;
    const GeometryLine &line() const { return m_line; }
    // The span of the support points, MHz.
    double low() const;
    double high() const;
    // The cable type for the editor: ten points on the curve, k1 = 0, k2, k3, Zo, VF and
    // remarks naming the geometry; no name.
    Cable cable() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void compute();
    void retranslate();
    void fillShape();
    void fillDielectric();
    // The material's conductivity (where it changed) and a clad wire's default cladding.
    void fillMaterial(bool materialChanged);
    void updateChart();
    LineShape shape() const;
    Surroundings surroundings() const;

    GeometryLine m_line;
    bool m_filling = false;
    bool m_claddingTyped = false;

    QLabel *m_shapeCaption, *m_dCaption, *m_outerCaption, *m_fillCaption, *m_erCaption, *m_tanCaption, *m_materialCaption,
            *m_conductivityCaption, *m_claddingCaption, *m_spanCaption;
    QComboBox *m_shape, *m_fill, *m_material;
    QDoubleSpinBox *m_d, *m_outer, *m_er, *m_tan, *m_conductivity, *m_cladding, *m_low, *m_high;
    QLabel *m_result, *m_note;
    QChartView *m_chartView;
    QLineSeries *m_total, *m_conductors, *m_dielectric, *m_tooLow;
    QPushButton *m_ok;
};
