// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "physics/lineimpedance.h"

#include <QColor>
#include <QList>
#include <QWidget>

// A Smith chart, normalised to a nominal impedance R0: the grid of constant resistance and
// reactance, the load and the input of a line, the path along the line between them and the
// load's SWR circle; or measured loci, impedances over frequency. Resting the pointer on a
// point of the line or a locus shows its impedance.
class SmithChart : public QWidget
{
    Q_OBJECT

public:
    explicit SmithChart(QWidget *parent = nullptr);

    // The line to draw: `path` runs from the load to the input (the impedances along it);
    // `note`, where not empty, says what the chart leaves out.
    void setLine(double r0, const ComplexImpedance &load, const ComplexImpedance &input, const QList<ComplexImpedance> &path,
                 const QString &note = QString());
    // Impedances over frequency, each drawn as a curve in its colour and named under the
    // chart; a point that is no number leaves a gap; `highlight` marks one index of every
    // locus (none: -1).
    struct Locus
    {
        QString name;
        QColor colour;
        QList<double> frequencies; // MHz
        QList<ComplexImpedance> points;
    };
    void setLoci(double r0, const QList<Locus> &loci);
    void setHighlight(int index);
    // Nothing but the grid.
    void clear();
    // What the chart says it leaves out; empty where it shows the whole line.
    const QString &note() const { return m_note; }
    // Whether a line is drawn (not loci, not the grid alone).
    bool showsLine() const { return m_hasLine; }

    // Where an impedance lies on the chart, in widget coordinates.
    QPointF position(const ComplexImpedance &z) const;
    // What the pointer shows at `pos`: the impedance of the nearest point of the line within a
    // few pixels (the load and the input first), empty elsewhere.
    QString tipAt(const QPointF &pos) const;

    // The frequency of the locus point nearest to `pos` within some pixels; NaN elsewhere.
    double frequencyAt(const QPointF &pos) const;

    // The chart on its own, for a picture file.
    QImage picture(const QSize &size) const;

    // Names of the two ends, in the language in force.
    void setEndNames(const QString &load, const QString &input);

    QSize sizeHint() const override { return { 420, 420 }; }
    QSize minimumSizeHint() const override { return { 280, 280 }; }

signals:
    // The pointer rests near a point of a locus: its frequency, MHz.
    void pointedAt(double frequency);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void draw(QPainter &p, const QSize &size) const;
    void drawLoci(QPainter &p, const QSize &size) const;
    // The reflection coefficient of an impedance against r0, and its place in an area.
    static QPointF gamma(const ComplexImpedance &z, double r0);
    static QPointF place(const QPointF &gamma, const QSize &size);
    QString describe(const ComplexImpedance &z) const;

    bool m_hasLine = false;
    double m_r0 = 50;
    ComplexImpedance m_load;
    ComplexImpedance m_input;
    QList<ComplexImpedance> m_path;
    QString m_note;
    QList<Locus> m_loci;
    int m_highlight = -1;
    QString m_loadName;
    QString m_inputName;
};
