// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/gappedline.h"

#include <QAreaSeries>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>

// Draws curves and bands with gaps by giving each run a chart series of its own. line() and area()
// create series on demand, and setRuns() fills them from the front and empties the unused ones
// instead of removing them, so axes and legend entries last. The constructors make the first
// series, and later ones copy its axes, so attaching axes to what series() returns at the start is
// enough.
GappedLine::GappedLine(QChart *chart, const QPen &pen)
    : m_chart(chart)
    , m_pen(pen)
{
    line(0);
    m_dots = new QScatterSeries(chart);
    m_dots->setColor(pen.color());
    m_dots->setBorderColor(pen.color());
    // Scaled with the pen but never under 4: a pen of width 2 gives 5, one of width 1 gives 4.
    m_dots->setMarkerSize(std::max(4.0, 2.5 * pen.widthF()));
    chart->addSeries(m_dots);
    chart->legend()->markers(m_dots).first()->setVisible(false);
}

// Returns line i and first creates whatever is missing up to it. Every line but the first hides
// its legend marker, which exists only once the chart has the series.
QLineSeries *GappedLine::line(int i)
{
    while (m_lines.size() <= i) {
        auto *series = new QLineSeries(m_chart);
        series->setPen(m_pen);
        m_chart->addSeries(series);
        if (!m_lines.isEmpty()) {
            m_chart->legend()->markers(series).first()->setVisible(false);
            // A new series takes the axes of the first.
            for (QAbstractAxis *axis : m_lines.first()->attachedAxes())
                series->attachAxis(axis);
        }
        // A line first needed while the curve is hidden must not appear on its own.
        series->setVisible(m_visible);
        m_lines << series;
    }
    return m_lines.at(i);
}

void GappedLine::setRuns(const QList<QList<QPointF>> &runs)
{
    QList<QPointF> dots;
    int used = 0;
    for (const QList<QPointF> &run : runs) {
        if (run.size() == 1)
            dots << run.first();
        else if (run.size() > 1)
            line(used++)->replace(run);
    }
    if (used == 0)
        line(0)->clear(); // the legend's entry stays
    for (int i = std::max(used, 1); i < m_lines.size(); ++i)
        m_lines.at(i)->clear();
    m_dots->replace(dots);
}

void GappedLine::setName(const QString &name)
{
    m_name = name;
    // The further lines stay unnamed, as their legend entries are hidden.
    m_lines.first()->setName(name);
}

void GappedLine::setVisible(bool visible)
{
    m_visible = visible;
    for (QLineSeries *series : std::as_const(m_lines))
        series->setVisible(visible);
    m_dots->setVisible(visible);
    // A series shown again shows its legend entry again: only the first line has one.
    m_chart->legend()->markers(m_lines.first()).first()->setVisible(visible);
    m_chart->legend()->markers(m_dots).first()->setVisible(false);
    for (qsizetype i = 1; i < m_lines.size(); ++i)
        m_chart->legend()->markers(m_lines.at(i)).first()->setVisible(false);
}

// The list is a snapshot: a later setRuns() may add lines, which take their axes from the first
// one.
QList<QAbstractSeries *> GappedLine::series() const
{
    QList<QAbstractSeries *> all;
    for (QLineSeries *series : m_lines)
        all << series;
    all << m_dots;
    return all;
}

GappedBand::GappedBand(QChart *chart, const QColor &fill)
    : m_chart(chart)
    , m_fill(fill)
{
    area(0);
}

QAreaSeries *GappedBand::area(int i)
{
    while (m_areas.size() <= i) {
        // The two boundary lines only hold the points of the area; they are not added to the chart
        // themselves and so are not drawn as curves.
        auto *series = new QAreaSeries(new QLineSeries(m_chart), new QLineSeries(m_chart));
        series->setPen(Qt::NoPen);
        series->setBrush(m_fill);
        m_chart->addSeries(series);
        m_chart->legend()->markers(series).first()->setVisible(false);
        if (!m_areas.isEmpty()) {
            for (QAbstractAxis *axis : m_areas.first()->attachedAxes())
                series->attachAxis(axis);
        }
        m_areas << series;
    }
    return m_areas.at(i);
}

void GappedBand::setRuns(const QList<QList<Point>> &runs)
{
    int used = 0;
    for (const QList<Point> &run : runs) {
        // A single point has no width to fill, and unlike GappedLine the band draws no dot for it.
        if (run.size() < 2)
            continue;
        QList<QPointF> upper, lower;
        upper.reserve(run.size());
        lower.reserve(run.size());
        for (const Point &p : run) {
            upper << QPointF(p.x, p.high);
            lower << QPointF(p.x, p.low);
        }
        QAreaSeries *series = area(used++);
        series->upperSeries()->replace(upper);
        series->lowerSeries()->replace(lower);
    }
    // Areas beyond the runs in use are emptied, so that no band of an earlier call remains.
    for (int i = used; i < m_areas.size(); ++i) {
        m_areas.at(i)->upperSeries()->clear();
        m_areas.at(i)->lowerSeries()->clear();
    }
}

QList<QAbstractSeries *> GappedBand::series() const
{
    QList<QAbstractSeries *> all;
    for (QAreaSeries *series : m_areas)
        all << series;
    return all;
}

// Returns short input unchanged, otherwise one point per bucket plus the first and last, which
// keep the band's full width in x.
QList<GappedBand::Point> thinnedBand(const QList<GappedBand::Point> &points, qsizetype buckets)
{
    const qsizetype n = points.size();
    if (n <= 2 * buckets)
        return points;
    QList<GappedBand::Point> out;
    out.reserve(buckets + 2);
    out << points.first();
    for (qsizetype b = 0; b < buckets; ++b) {
        // Neighbouring buckets share their limit, so no point is lost: with 2500 points and 1000
        // buckets the first takes indices 0 and 1, the second 2 to 4. More than two points per
        // bucket on average means none is empty.
        const qsizetype from = b * n / buckets, to = (b + 1) * n / buckets;
        // The middle point lends its x; its low and high are then widened over the whole bucket,
        // so narrow peaks survive.
        GappedBand::Point p = points.at((from + to) / 2);
        for (qsizetype i = from; i < to; ++i) {
            p.low = std::min(p.low, points.at(i).low);
            p.high = std::max(p.high, points.at(i).high);
        }
        out << p;
    }
    out << points.last();
    return out;
}
