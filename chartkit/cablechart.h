// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"

#include <QChartView>
#include <QColor>
#include <QList>
#include <QPointF>

#include <utility>

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;

// One cable as the chart draws it: the model k1 + k2*f + k3*sqrt(f), shown per 100 m,
// and its support points.
struct ChartCable
{
    QString name;
    QColor colour;
    double k1 = 0;
    double k2 = 0;
    double k3 = 0;
    bool hasModel = true;     // false: the points only (an editor before its first fit)
    QList<QPointF> points;    // (MHz, dB per 100 m)
    FrequencySpan span;

    static ChartCable of(const Cable &cable, const QColor &colour);
    // The model's loss per 100 m at `frequency` MHz.
    double per100m(double frequency) const;
};

// Loss in dB per 100 m over frequency, both axes logarithmic (1 to 3000 MHz, widened to
// every drawn point and the current frequency): per cable
// the model, solid over the span of its support points and dashed outside it, the points
// as markers in the same colour, and a vertical line at the current frequency. With
// deviation marking on, a point that the model misses by much (physics/modeldeviation.h) is
// drawn in red and tells its deviation when the pointer rests on it.
class CableChart : public QChartView
{
    Q_OBJECT

public:
    explicit CableChart(QWidget *parent = nullptr);
    ~CableChart() override;

    void setCables(const QList<ChartCable> &cables);
    // NaN hides the line.
    void setFrequency(double frequency);
    void setMarkDeviations(bool on);
    // Sets the axis titles again in the language now in force.
    void retranslate();

    // The series of one cable, for whoever needs to look at what is drawn.
    struct Curve
    {
        QLineSeries *solid = nullptr;
        QList<QLineSeries *> dashed;
        QScatterSeries *points = nullptr;     // the points the model meets
        QScatterSeries *badPoints = nullptr;  // missed by much (deviation marking)
    };
    QList<Curve> curves() const { return m_curves; }
    QLineSeries *frequencyLine() const { return m_frequencyLine; }

    // (model - point) / point, in %.
    static double deviation(const ChartCable &cable, const QPointF &point);
    // What the pointer shows over a point: "+12.3 %".
    static QString deviationText(double percent);

    // Eight colours that tell curves apart, none of them the red of a missed point.
    static QColor palette(int i);

    // The frequency axis spans at least this much.
    static constexpr double lowestFrequency = 1.0;
    static constexpr double highestFrequency = 3000.0;
    // What it spans now, in MHz.
    double axisLow() const { return m_low; }
    double axisHigh() const { return m_high; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void placeFrequencyLine();
    // The frequency axis: 1 to 3000 MHz, every point of the cables and the frequency.
    std::pair<double, double> frequencyRange() const;
    QLineSeries *addLine(const QString &name, const QColor &colour, Qt::PenStyle style,
                         const QList<QPointF> &points);
    void attach(QAbstractSeries *series, bool inLegend);

    QList<ChartCable> m_cables;
    QList<Curve> m_curves;
    QLogValueAxis *m_x;
    QLogValueAxis *m_y;
    QLineSeries *m_frequencyLine = nullptr;
    double m_frequency;
    double m_low = lowestFrequency;
    double m_high = highestFrequency;
    bool m_markDeviations = false;
};
