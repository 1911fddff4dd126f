// SPDX-License-Identifier: GPL-3.0-or-later
#include "chartkit/cablechart.h"

#include <QApplication>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>

// What the loss chart draws for the cables it is given.
class TestCableChart : public QObject
{
    Q_OBJECT

private slots:
    void solidInsideTheSpanDashedOutside();
    void withoutPointsAllSolid();
    void oneCurvePerCableInItsColour();
    void missedPointsMarked_data();
    void missedPointsMarked();
    void frequencyLine();
    void axisTakesEveryPointAndTheFrequency();
};

// A cable whose points reach from 50 to 2400 MHz, fitted exactly by the model.
static ChartCable rg(const QString &name = QStringLiteral("RG"), int colour = 0)
{
    // Only the name, the three coefficients and the points are set, so anything else the chart
    // needs comes from the Cable defaults.
    Cable c(QStringLiteral("rg.cbl"));
    c.name = name;
    c.k1 = 0.001;
    c.k2 = 0.0002;
    c.k3 = 0.04;
    // Ascending on purpose: the first and last value are the span's ends (50 and 2400) that the
    // solid and dashed pieces are checked against, and index 2 (435 MHz) is the point
    // missedPointsMarked() moves.
    const double f[] = { 50, 145, 435, 1296, 2400 };
    const double par[3] = { c.k1, c.k2, c.k3 };
    for (int i = 0; i < 5; ++i) {
        c.f[i] = f[i];
        // The loss comes from the same model and coefficients the chart draws with, so an
        // untouched point lies on the curve and counts as no deviation.
        c.d[i] = attenuationModel(f[i], par);
    }
    return ChartCable::of(c, CableChart::palette(colour));
}

void TestCableChart::solidInsideTheSpanDashedOutside()
{
    CableChart chart;
    chart.setCables({ rg() });
    QCOMPARE(chart.curves().size(), 1);
    // The copied Curve holds pointers to the series, so read it before the chart is given other
    // cables; the tests below fetch it again after each change.
    const CableChart::Curve curve = chart.curves().first();
    QCOMPARE(curve.solid->pen().style(), Qt::SolidLine);
    QCOMPARE(curve.solid->points().first().x(), 50.0);
    QCOMPARE(curve.solid->points().last().x(), 2400.0);
    // One dashed piece below the span and one above. Both share their inner end with the solid
    // piece, at 50 and at 2400 MHz, so the curve shows no gap where the style changes.
    QCOMPARE(curve.dashed.size(), 2);
    for (QLineSeries *piece : curve.dashed) {
        QCOMPARE(piece->pen().style(), Qt::DashLine);
        QCOMPARE(piece->pen().color(), curve.solid->pen().color());
    }
    QCOMPARE(curve.dashed[0]->points().first().x(), CableChart::lowestFrequency);
    QCOMPARE(curve.dashed[0]->points().last().x(), 50.0);
    QCOMPARE(curve.dashed[1]->points().first().x(), 2400.0);
    QCOMPARE(curve.dashed[1]->points().last().x(), CableChart::highestFrequency);
    QCOMPARE(curve.points->count(), 5);
    QCOMPARE(curve.points->color(), curve.solid->pen().color());
}

void TestCableChart::withoutPointsAllSolid()
{
    // An old file with coefficients only: no span, nothing to call an extrapolation.
    Cable c(QStringLiteral("old.cbl"));
    // Coefficients alone: f and d stay as the constructor left them, and the chart must not take
    // those for measured points, hence the count of 0 at the end.
    c.k1 = 0.01;
    c.k2 = 0;
    c.k3 = 0.05;
    CableChart chart;
    chart.setCables({ ChartCable::of(c, Qt::blue) });
    const CableChart::Curve curve = chart.curves().first();
    QVERIFY(curve.dashed.isEmpty());
    QCOMPARE(curve.solid->points().first().x(), CableChart::lowestFrequency);
    QCOMPARE(curve.solid->points().last().x(), CableChart::highestFrequency);
    QCOMPARE(curve.points->count(), 0);
}

void TestCableChart::oneCurvePerCableInItsColour()
{
    CableChart chart;
    QList<ChartCable> cables;
    // Index i picks both the name and the palette entry, so a curve drawn out of order shows up as
    // a wrong name.
    for (int i = 0; i < 8; ++i)
        cables << rg(QStringLiteral("C%1").arg(i), i);
    chart.setCables(cables);
    QCOMPARE(chart.curves().size(), 8);
    // A set drops duplicates, so a size of 8 proves that the first eight palette colours differ
    // from each other.
    QSet<QRgb> colours;
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(chart.curves()[i].solid->name(), QStringLiteral("C%1").arg(i));
        colours.insert(chart.curves()[i].solid->pen().color().rgb());
    }
    QCOMPARE(colours.size(), 8);

    // An empty list has to take away the curves already drawn, not leave the old ones standing.
    chart.setCables({});
    QVERIFY(chart.curves().isEmpty());
}

void TestCableChart::missedPointsMarked_data()
{
    QTest::addColumn<double>("factor"); // the point's loss against the model's
    QTest::addColumn<bool>("missed");
    // The rows keep clear of the limit itself: 9 % off must pass and 15 % off must be marked, so a
    // limit moved between those two goes unnoticed here.
    QTest::newRow("on the curve") << 1.0 << false;
    QTest::newRow("5 % above") << 1.05 << false;
    QTest::newRow("9 % below") << 0.91 << false;
    QTest::newRow("15 % above") << 1.15 << true;
    QTest::newRow("20 % below") << 0.8 << true;
}

void TestCableChart::missedPointsMarked()
{
    QFETCH(double, factor);
    QFETCH(bool, missed);

    ChartCable cable = rg();
    // Moved after ChartCable::of(), so the point leaves the curve while the coefficients, and with
    // them the curve, stay the same.
    cable.points[2].setY(cable.points[2].y() * factor);
    CableChart chart;
    // Set before setCables(), so the first drawing already sorts the points into good and missed
    // ones.
    chart.setMarkDeviations(true);
    chart.setCables({ cable });
    const CableChart::Curve curve = chart.curves().first();
    // With marking on, the series for missed points exists even when it is empty; the count tells
    // whether a point was missed.
    QVERIFY(curve.badPoints);
    QCOMPARE(curve.badPoints->count(), missed ? 1 : 0);
    // A missed point changes series instead of being drawn twice: 4 and 1 again make the 5 points
    // of the cable.
    QCOMPARE(curve.points->count(), missed ? 4 : 5);
    QCOMPARE(curve.badPoints->color(), QColor(220, 30, 30));
    // What the pointer shows over the point: how far the curve misses it.
    const double percent = CableChart::deviation(cable, cable.points[2]);
    // The deviation is the curve against the point, not the other way round. With a model loss m
    // and a point at 1.15 m it is m / (1.15 m) - 1, or -13.04 %; a point at 0.8 m gives +25 %.
    // Positive means that the curve lies above the point.
    QVERIFY(qAbs(percent - (1 / factor - 1) * 100) < 1e-9);
    // The plus sign is written out and one decimal is kept, so the text shows which way the curve
    // misses.
    QCOMPARE(CableChart::deviationText(12.345), QStringLiteral("+12.3 %"));
    QCOMPARE(CableChart::deviationText(-20), QStringLiteral("-20.0 %"));

    // Before a fit there is no curve to miss.
    cable.hasModel = false;
    chart.setCables({ cable });
    // Without a model the solid series is a null pointer, so code that walks the curves must test
    // it before use; the series for missed points is still there, but empty.
    QVERIFY(!chart.curves().first().solid);
    QCOMPARE(chart.curves().first().badPoints->count(), 0);
}

void TestCableChart::frequencyLine()
{
    CableChart chart;
    chart.setCables({ rg() });
    chart.setFrequency(145);
    // Two points with the same x make the vertical line; an empty series means that no line is
    // shown.
    QCOMPARE(chart.frequencyLine()->count(), 2);
    QCOMPARE(chart.frequencyLine()->at(0).x(), 145.0);
    QCOMPARE(chart.frequencyLine()->at(1).x(), 145.0);
    chart.setFrequency(0); // outside the axis: no line
    QCOMPARE(chart.frequencyLine()->count(), 0);
    chart.setFrequency(435);
    // The frequency is set before the cables are replaced, which proves that the chart keeps it
    // through a redraw.
    chart.setCables({ rg(), rg(QStringLiteral("B"), 1) }); // redrawn, still there
    QCOMPARE(chart.frequencyLine()->at(0).x(), 435.0);
}

void TestCableChart::axisTakesEveryPointAndTheFrequency()
{
    // Hard line published from 0.5 MHz, and a cable published up to 5.8 GHz.
    Cable low(QStringLiteral("heliax.cbl"));
    low.k1 = 0;
    low.k2 = 0.00001;
    low.k3 = 0.004;
    // Two points only; the remaining entries must not be drawn, which the count of 2 below checks.
    low.f[0] = 0.5;
    low.d[0] = 0.29;
    low.f[1] = 1000;
    low.d[1] = 13.6;
    // The copy keeps the coefficients; both points are overwritten, so nothing of the low cable's
    // span remains.
    Cable high = low;
    high.f[0] = 30;
    high.d[0] = 2.2;
    high.f[1] = 5800;
    high.d[1] = 36.4;
    CableChart chart;
    chart.setCables({ ChartCable::of(low, Qt::blue) });
    // The axis widens only on the side that needs it: 0.5 MHz pulls the lower end down, while 1000
    // MHz leaves the upper end at its usual place.
    QCOMPARE(chart.axisLow(), 0.5);
    QCOMPARE(chart.axisHigh(), CableChart::highestFrequency);
    const CableChart::Curve curve = chart.curves().first();
    QCOMPARE(curve.points->count(), 2); // the 0.5 MHz point is drawn
    QCOMPARE(curve.solid->points().first().x(), 0.5);

    // 630 m lies below every point: the axis and the line follow it.
    chart.setFrequency(0.475);
    QCOMPARE(chart.axisLow(), 0.475);
    QCOMPARE(chart.frequencyLine()->count(), 2);
    QCOMPARE(chart.frequencyLine()->at(0).x(), 0.475);
    // Fetched anew after setFrequency(): the axis now starts below the span, so a dashed piece
    // fills the stretch from 0.475 to 0.5 MHz.
    QCOMPARE(chart.curves().first().dashed.first()->points().first().x(), 0.475);

    chart.setFrequency(5700);
    chart.setCables({ ChartCable::of(low, Qt::blue), ChartCable::of(high, Qt::red) });
    // The axis is worked out afresh rather than only ever widened: with 0.475 MHz replaced by 5700
    // it returns to the lowest point, 0.5, and the upper end follows the 5800 MHz point.
    QCOMPARE(chart.axisLow(), 0.5);
    QCOMPARE(chart.axisHigh(), 5800.0);
    QCOMPARE(chart.frequencyLine()->at(0).x(), 5700.0);
    QCOMPARE(chart.curves().at(1).points->count(), 2);
}

// The chart is a widget, so the test needs the application object that this macro creates. The moc
// file is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestCableChart)
#include "tst_cablechart.moc"
