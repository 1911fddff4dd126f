// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/chartaxes.h"
#include "chartkit/chartpicture.h"
#include "chartkit/gappedline.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include <cmath>

// The axes every chart window uses: round ticks with enough digits to tell them apart, a
// logarithmic frequency axis with labels at round frequencies, a line with gaps, a picture
// with its caption.
class TestChartAxes : public QObject
{
    Q_OBJECT

private slots:
    void linearTicks_data();
    void linearTicks();
    void logarithmicTicks_data();
    void logarithmicTicks();
    void frequencyScale();
    void gaps();
    void caption();
};

void TestChartAxes::linearTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    // A 20 m sweep gave ticks at 13.65 / 13.79 / 13.93; a narrow one "45, 45, 45.01, 45.01".
    QTest::newRow("13.65 to 14.35 MHz") << 13.65 << 14.35 << 0.1 << 1;
    // The range is only 0.015 wide, so the step of 0.002 needs three decimals; with two, 45.002
    // and 45.004 would both read 45.00.
    QTest::newRow("45.000 to 45.015 MHz") << 45.0 << 45.015 << 0.002 << 3;
    QTest::newRow("1 to 30 MHz") << 1.0 << 30.0 << 5.0 << 0;
    QTest::newRow("SWR 1 to 3") << 1.0 << 3.0 << 0.5 << 1;
    // A range across zero: the ticks are multiples of the step, -500, 0, 500 and 1000, so zero
    // gets a tick of its own.
    QTest::newRow("-500 to 1200 ohm") << -500.0 << 1200.0 << 500.0 << 0;
}

void TestChartAxes::linearTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, step);
    QFETCH(int, decimals);
    const TickStep t = roundTickStep(low, high);
    QCOMPARE(t.step, step);
    QCOMPARE(t.decimals, decimals);
    // Every tick's label differs from its neighbours'.
    QStringList labels;
    // Starts at the first multiple of the step inside the range: 13.65 / 0.1 is rounded up to 137,
    // which gives 13.7, and the last tick is 14.3. The small allowance keeps a final tick that
    // repeated adding has pushed just past the upper end.
    for (double v = std::ceil(low / t.step) * t.step; v <= high + 1e-9; v += t.step)
        labels << tickText(v, t.decimals);
    QVERIFY(labels.size() >= 3);
    // The set drops equal labels, so a smaller size means that two ticks read the same.
    QCOMPARE(QSet<QString>(labels.cbegin(), labels.cend()).size(), labels.size());
    // The axis is never handed to a chart, so the scoped pointer has to delete it.
    QScopedPointer<QValueAxis> axis(valueAxis(low, high, QStringLiteral("x")));
    // The axis may reach beyond the range asked for, but must not cut any of it off.
    QVERIFY(axis->min() <= low && axis->max() >= high);
    // Only the %1 is filled in: three decimals give "%.3f".
    QCOMPARE(axis->labelFormat(), QStringLiteral("%.%1f").arg(decimals));
}

void TestChartAxes::logarithmicTicks_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QList<double>>("ticks");
    // A 5 to 60 MHz axis showed "10" alone.
    QTest::newRow("5 to 60 MHz") << 5.0 << 60.0 << QList<double> { 5, 10, 20, 50 };
    // Ticks go 1, 2, 5 in each decade and stop inside the range: 500 would be next, but lies above
    // 450.
    QTest::newRow("1 to 450 MHz") << 1.0 << 450.0 << QList<double> { 1, 2, 5, 10, 20, 50, 100, 200 };
    // Over this wider range only the powers of ten remain, and the lower end, 0.05, gets no tick.
    QTest::newRow("0.05 to 200 MHz") << 0.05 << 200.0 << QList<double> { 0.1, 1, 10, 100 };
    QTest::newRow("13 to 140 MHz") << 13.0 << 140.0 << QList<double> { 20, 50, 100 };
}

void TestChartAxes::logarithmicTicks()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QList<double>, ticks);
    // The leading :: is needed: inside the class the plain name means the test slot, which hides
    // the function under test.
    const QList<double> got = ::logarithmicTicks(low, high);
    // Compared first, because a mismatch ends the test here and at(i) below then stays in range.
    QCOMPARE(got.size(), ticks.size());
    for (int i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::fabs(got.at(i) - ticks.at(i)) < 1e-9 * ticks.at(i), qPrintable(QString::number(got.at(i))));
}

void TestChartAxes::frequencyScale()
{
    const FrequencyScale log = ::frequencyScale(5, 60);
    QVERIFY(log.logarithmic);
    // Chart coordinates differ from MHz on a logarithmic scale, so a value must survive the way
    // there and back.
    QCOMPARE(log.fromChart(log.toChart(7.1)), 7.1);
    QScopedPointer<QAbstractAxis> axis(frequencyAxis(log, QStringLiteral("f")));
    auto *categories = qobject_cast<QCategoryAxis *>(axis.data());
    QVERIFY(categories);
    QCOMPARE(categories->categoriesLabels(), QStringList({ "5", "10", "20", "50" }));
    const FrequencyScale linear = ::frequencyScale(13.65, 14.35);
    // The ends differ by a factor of about 1.05, against 12 for 5 to 60 MHz; such a narrow range
    // stays linear and its chart coordinates are the frequencies themselves.
    QVERIFY(!linear.logarithmic);
    QCOMPARE(linear.toChart(14.0), 14.0);
}

// A line has no segment across a gap; a run of one point is a dot.
void TestChartAxes::gaps()
{
    QChart chart;
    GappedLine line(&chart, QPen(Qt::red, 2));
    line.setName(QStringLiteral("SWR"));
    // Runs of two, one, no and three points: the single one must become a dot and the empty one
    // must draw nothing.
    line.setRuns({ { { 1, 1.5 }, { 2, 1.4 } }, { { 3, 1.3 } }, {}, { { 4, 1.2 }, { 5, 1.1 }, { 6, 1.2 } } });
    int lines = 0, dots = 0, segments = 0;
    for (QAbstractSeries *s : line.series()) {
        if (auto *l = qobject_cast<QLineSeries *>(s); l && !qobject_cast<QScatterSeries *>(s)) {
            // Empty series are not counted, so the line may keep unused ones without failing the
            // test.
            lines += l->count() > 0;
            // A series of n points has n - 1 segments; the lower bound keeps an empty one from
            // counting as -1.
            segments += std::max(0, int(l->count()) - 1);
        } else if (auto *d = qobject_cast<QScatterSeries *>(s)) {
            dots += int(d->count());
        }
    }
    QCOMPARE(lines, 2);
    QCOMPARE(segments, 3); // 1-2, 4-5, 5-6: none from 2 to 3 or from 3 to 4
    QCOMPARE(dots, 1);
    // Fewer runs than before: the lines of the first call must be gone or emptied, or the count
    // below would exceed one.
    line.setRuns({ { { 1, 1 }, { 2, 2 } } });
    lines = 0;
    for (QAbstractSeries *s : line.series())
        if (auto *l = qobject_cast<QLineSeries *>(s); l && !qobject_cast<QScatterSeries *>(s))
            lines += l->count() > 0;
    QCOMPARE(lines, 1);
}

void TestChartAxes::caption()
{
    QImage chart(400, 300, QImage::Format_ARGB32_Premultiplied);
    // One plain colour, so that the chart's own pixels can be told from the caption in the result.
    chart.fill(Qt::blue);
    const QImage captioned = captionedPicture(chart, QStringLiteral("dipole.s1p: RG-58/U, 30 m"));
    QCOMPARE(captioned.width(), 400);
    QVERIFY(captioned.height() > 300);
    // The bottom row still shows the chart, so the added height for the caption is not below it.
    QCOMPARE(captioned.pixelColor(200, captioned.height() - 1), QColor(Qt::blue));
    // Without a caption no room is added.
    QCOMPARE(captionedPicture(chart, QString()).size(), chart.size());
}

QTEST_MAIN(TestChartAxes)
#include "tst_chartaxes.moc"
