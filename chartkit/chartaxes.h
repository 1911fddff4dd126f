// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QAbstractAxis;
class QChart;
class QValueAxis;

// A frequency axis: logarithmic where it spans a decade or more, linear otherwise. A
// logarithmic axis takes the logarithm of its values (toChart), so that its ticks can stand
// at round frequencies (1, 2, 5, 10, ... MHz) rather than at powers of ten alone.
struct FrequencyScale
{
    double low = 1;
    double high = 30;
    bool logarithmic = false;

    double toChart(double mhz) const;
    double fromChart(double x) const;
    QPointF point(double mhz, double value) const { return { toChart(mhz), value }; }
};

FrequencyScale frequencyScale(double low, double high);

// Round steps between `low` and `high`: 1, 2 or 5 times a power of ten, about `count` of
// them, and the decimals that tell neighbouring ticks apart.
struct TickStep
{
    double step = 1;
    int decimals = 0;
};
TickStep roundTickStep(double low, double high, int count = 6);

// The round values of a logarithmic axis from `low` to `high`: 1, 2 and 5 times the powers of
// ten in it, or every whole multiple where that gives too few, or the powers of ten alone
// where there are many decades.
QList<double> logarithmicTicks(double low, double high);

// A number on an axis: its shortest form with at most `decimals` decimals and a point.
QString tickText(double value, int decimals);

// The chart's axes replaced by `x` below and `y` on the left (and `right` on the right, for
// the series given in `onRight`); every other series is attached to x and y.
void replaceAxes(QChart *chart, QAbstractAxis *x, QAbstractAxis *y, QAbstractAxis *right = nullptr,
                 const QList<class QAbstractSeries *> &onRight = {});

// The frequency axis of a scale, titled.
QAbstractAxis *frequencyAxis(const FrequencyScale &scale, const QString &title);
// A linear value axis from `low` to `high` (widened to round ticks), titled.
QValueAxis *valueAxis(double low, double high, const QString &title);

// At most the lowest and the highest point of each of `buckets` runs of points, in order: a
// chart a thousand pixels wide shows no more, and every point of a long sweep would make
// every frame slow.
QList<QPointF> thinned(const QList<QPointF> &points, qsizetype buckets = 1000);
