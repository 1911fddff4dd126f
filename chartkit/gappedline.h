// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QString>

class QAreaSeries;
class QChart;
class QLineSeries;
class QScatterSeries;

// A curve with gaps: a line through each run of points, none across a gap, and a dot where a
// run is a single point. A chart line would join the points on either side of a gap and show
// figures that are not there. One entry in the legend.
class GappedLine
{
public:
    GappedLine(QChart *chart, const QPen &pen);

    // The runs of points, each in order; empty runs are skipped.
    void setRuns(const QList<QList<QPointF>> &runs);
    void setName(const QString &name);
    void setVisible(bool visible);
    // The series that draw it, for attaching axes.
    QList<class QAbstractSeries *> series() const;

private:
    QLineSeries *line(int i);

    QChart *m_chart;
    QPen m_pen;
    QString m_name;
    bool m_visible = true;
    QList<QLineSeries *> m_lines; // the first one carries the legend entry
    QScatterSeries *m_dots;
};

// A band between a lower and an upper curve (an uncertainty around a figure), with gaps as
// GappedLine has them. No entry in the legend.
class GappedBand
{
public:
    GappedBand(QChart *chart, const QColor &fill);

    struct Point
    {
        double x, low, high;
    };
    void setRuns(const QList<QList<Point>> &runs);
    QList<class QAbstractSeries *> series() const;

private:
    QAreaSeries *area(int i);

    QChart *m_chart;
    QColor m_fill;
    QList<QAreaSeries *> m_areas;
};

// A band of many points as a chart a thousand pixels wide shows it: over each of `buckets`
// runs, the lowest low and the highest high.
QList<GappedBand::Point> thinnedBand(const QList<GappedBand::Point> &points, qsizetype buckets = 1000);
