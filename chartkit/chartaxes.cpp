// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/chartaxes.h"

#include "rf/envelope.h"

#include <QCategoryAxis>
#include <QChart>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

// Converts frequencies to chart positions and builds the axes that fit them. frequencyScale()
// chooses linear or logarithmic; on a logarithmic scale frequencyAxis() makes a linear axis of
// log10 values labelled in MHz, so points must pass through toChart() before they are drawn on it.
// valueAxis() takes its step and decimals from roundTickStep(), replaceAxes() puts finished axes
// into a chart, and thinned() shortens long curves.
double FrequencyScale::toChart(double mhz) const
{
    return logarithmic ? std::log10(mhz) : mhz;
}

double FrequencyScale::fromChart(double x) const
{
    return logarithmic ? std::pow(10.0, x) : x;
}

FrequencyScale frequencyScale(double low, double high)
{
    FrequencyScale s;
    s.low = low;
    s.high = high;
    // Checking low first keeps zero out of the division. 3 to 30 MHz is logarithmic, 3 to 29 MHz
    // linear.
    s.logarithmic = low > 0 && high / low >= 10;
    return s;
}

TickStep roundTickStep(double low, double high, int count)
{
    const double span = high - low;
    // An empty, reversed or NaN span has no usable logarithm, so it gets a step of 1.
    if (!(span > 0) || !std::isfinite(span))
        return { 1, 0 };
    // A number of ticks encloses one interval fewer. For 0 to 30 and 6 ticks, rough is 6 and power
    // 1; of 1, 2, 5 and 10 the nearest by ratio is 5.
    const double rough = span / std::max(1, count - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : { 2.0, 5.0, 10.0 }) {
        if (std::fabs(std::log(factor * power / rough)) < std::fabs(std::log(step / rough)))
            step = factor * power;
    }
    // A step of 0.05 has the logarithm -1.3, floored to -2, hence two decimals; 5 and 50 need
    // none. The small addition keeps 0.1 at one decimal if its logarithm comes out just under -1.
    return { step, std::max(0, int(-std::floor(std::log10(step) + 1e-9))) };
}

QList<double> logarithmicTicks(double low, double high)
{
    const auto ticks = [&](std::initializer_list<double> factors) {
        QList<double> values;
        for (int e = int(std::floor(std::log10(low))); e <= int(std::ceil(std::log10(high))); ++e) {
            for (double factor : factors) {
                const double v = factor * std::pow(10.0, e);
                // The tolerance keeps a tick that lies on a limit when pow() rounds it slightly
                // past.
                if (v >= low * (1 - 1e-9) && v <= high * (1 + 1e-9))
                    values << v;
            }
        }
        return values;
    };
    QList<double> values = ticks({ 1, 2, 5 });
    // low must be positive. 1 to 30 keeps 1, 2, 5, 10, 20; 1 to 3000 would give eleven values and
    // falls back to 1, 10, 100, 1000; 40 to 60 has only 50 and becomes 40, 50, 60.
    if (values.size() > 10)
        values = ticks({ 1 });
    if (values.size() < 3)
        values = ticks({ 1, 2, 3, 4, 5, 6, 7, 8, 9 });
    return values;
}

QString tickText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // std::round() takes halves away from zero, so 2.5 without decimals becomes 3.
    return QString::number(std::round(value * scale) / scale, 'f', decimals);
}

void replaceAxes(QChart *chart, QAbstractAxis *x, QAbstractAxis *y, QAbstractAxis *right,
                 const QList<QAbstractSeries *> &onRight)
{
    for (QAbstractAxis *axis : chart->axes()) {
        // removeAxis() hands the axis back to the caller, so it has to be deleted here.
        chart->removeAxis(axis);
        delete axis;
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    if (right)
        chart->addAxis(right, Qt::AlignRight);
    // Reaches only the series already in the chart; one added later has to be attached by its
    // owner.
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(x);
        series->attachAxis(right && onRight.contains(series) ? right : y);
    }
}

QAbstractAxis *frequencyAxis(const FrequencyScale &scale, const QString &title)
{
    // A scale without width is opened a little, since an axis needs two different ends: 10 to 10
    // becomes 10 to 10.01.
    const double low = scale.low, high = scale.high > scale.low ? scale.high : scale.low + std::max(1e-3, scale.low * 1e-3);
    if (!scale.logarithmic) {
        QValueAxis *axis = valueAxis(low, high, title);
        axis->setRange(low, high); // the sweep's own span, ticks inside it
        return axis;
    }
    auto *axis = new QCategoryAxis;
    // The label belongs at the tick; by default a category axis centres it between two ticks.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setRange(std::log10(low), std::log10(high));
    axis->setStartValue(std::log10(low));
    for (double v : logarithmicTicks(low, high))
        axis->append(QString::number(v, 'g', 6), std::log10(v));
    axis->setTitleText(title);
    return axis;
}

QValueAxis *valueAxis(double low, double high, const QString &title)
{
    auto *axis = new QValueAxis;
    // Equal limits are moved apart: 0 becomes -0.001 to 0.001, 50 becomes 49.95 to 50.05.
    if (!(high > low)) {
        const double margin = std::max(1e-3, std::fabs(low) * 1e-3);
        low -= margin;
        high += margin;
    }
    const TickStep step = roundTickStep(low, high);
    // Widened outwards to whole steps: 3 to 47 has a step of 10 and runs from 0 to 50. With the
    // anchor at 0 the ticks then fall on both ends.
    axis->setRange(std::floor(low / step.step) * step.step, std::ceil(high / step.step) * step.step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step.step);
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(step.decimals));
    axis->setTitleText(title);
    return axis;
}

QList<QPointF> thinned(const QList<QPointF> &points, qsizetype buckets)
{
    if (points.size() <= 2 * buckets)
        return points;
    QList<QPointF> out;
    const QList<qsizetype> shown = envelopeIndices(points.size(), buckets, [&](qsizetype i) { return points.at(i).y(); });
    out.reserve(shown.size() + 1);
    for (qsizetype i : shown)
        out << points.at(i);
    // The envelope need not include the last point; adding it lets the curve reach its end.
    if (out.last() != points.last())
        out << points.last();
    return out;
}
