// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "physics/modeldeviation.h"
#include "testsupport/testcables.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LineEnd)

// What a cable file says about a cable at a station: its power rating, derated for the SWR,
// its wavelength and electrical length.
class TestCableFigures : public QObject
{
    Q_OBJECT

private slots:
    void powerRating_data();
    void powerRating();
    void deratedForTheSwrAtTheAntenna_data();
    void deratedForTheSwrAtTheAntenna();
    void wavelengthAndElectricalLength();
    void emptyFileHasNoFigures();
    void modelAgainstItsDatasheet_data();
    void modelAgainstItsDatasheet();
};

// ratedCable(): 1 dB per 100 m at 1 MHz, 10 dB at 100 MHz; ratings at 10, 100 and
// 1000 MHz, given out of order.

// The figures of a line of one cable, as every view computes them.
static CableFigures figuresOf(const Cable &cable, double length, double frequency, double power, double swr = 1,
                              LineEnd at = LineEnd::Antenna)
{
    LineInput in = cableLine(cable, length, frequency, power);
    in.swr = swr;
    in.at = at;
    return analyseFeedLine(in).figures;
}

void TestCableFigures::powerRating_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("watts");
    QTest::newRow("at a point") << 100.0 << 300.0;
    QTest::newRow("at the lowest point") << 10.0 << 3000.0;
    QTest::newRow("at the highest point") << 1000.0 << 50.0;
    // Straight on log-log paper: halfway between 10 and 100 MHz (31.6 MHz) is sqrt(3000 * 300).
    QTest::newRow("between two points") << std::sqrt(1000.0) << std::sqrt(3000.0 * 300.0);
    QTest::newRow("a quarter of the way") << std::pow(10.0, 2.25) << std::pow(10.0, std::log10(300.0) + 0.25 * std::log10(50.0 / 300.0));
    // Outside: the same heat per metre as at the end point. A grows with sqrt(f).
    QTest::newRow("below the points (160 m)") << 1.8 << 3000.0 * std::sqrt(10.0 / 1.8);
    QTest::newRow("above the points") << 4000.0 << 50.0 * std::sqrt(1000.0 / 4000.0);
    QTest::newRow("0 MHz") << 0.0 << std::nan("");
}

void TestCableFigures::powerRating()
{
    QFETCH(double, frequency);
    QFETCH(double, watts);
    const double got = ::powerRating(ratedCable(), frequency);
    if (std::isnan(watts))
        QVERIFY(std::isnan(got));
    else
        QVERIFY2(std::fabs(got - watts) <= 1e-9 * watts, qPrintable(QString::number(got, 'g', 17)));

    // No points: no rating, never a guess. A model without loss there: none either.
    Cable bare = ratedCable();
    bare.powerRating.clear();
    QVERIFY(std::isnan(::powerRating(bare, frequency)));
    Cable lossless = ratedCable();
    lossless.k1 = -1; // no loss anywhere up to 10 GHz: no line to rate, also between the points
    QVERIFY(std::isnan(::powerRating(lossless, frequency)));
}

void TestCableFigures::deratedForTheSwrAtTheAntenna_data()
{
    QTest::addColumn<double>("swr");
    QTest::addColumn<LineEnd>("at");
    QTest::addColumn<double>("power");
    QTest::addColumn<bool>("over");
    QTest::newRow("matched") << 1.0 << LineEnd::Antenna << 250.0 << false;
    QTest::newRow("SWR 2 at the antenna halves it") << 2.0 << LineEnd::Antenna << 250.0 << true;
    QTest::newRow("SWR 2 at the transmitter is more at the antenna") << 2.0 << LineEnd::Transmitter << 140.0 << true;
    QTest::newRow("just below the rating") << 2.0 << LineEnd::Antenna << 149.0 << false;
}

void TestCableFigures::deratedForTheSwrAtTheAntenna()
{
    QFETCH(double, swr);
    QFETCH(LineEnd, at);
    QFETCH(double, power);
    QFETCH(bool, over);
    const CableFigures f = figuresOf(ratedCable(), 30, 100, power, swr, at);
    QCOMPARE(f.rating, 300.0);
    QVERIFY(f.line.swrAntenna >= swr);
    QCOMPARE(f.deratedRating, 300.0 / f.line.swrAntenna);
    QCOMPARE(f.overRating, over);

    // Where the SWR at the antenna is unknown (an impossible reading), so is the derated
    // figure, and nobody is told they are over it.
    const CableFigures impossible = figuresOf(ratedCable(), 30, 100, power, 99, LineEnd::Transmitter);
    QVERIFY(impossible.line.impossible);
    QVERIFY(std::isnan(impossible.deratedRating));
    QVERIFY(!impossible.overRating);
}

void TestCableFigures::wavelengthAndElectricalLength()
{
    Cable c = ratedCable();
    c.velocityFactor = 0.660197;
    const double length = 30.48; // 100 ft
    const CableFigures f = figuresOf(c, length, 14, 0);
    // 776.16 degrees, 2.156 wavelengths (the published worked example for this line).
    QCOMPARE(QString::number(f.electricalLength, 'f', 2), QStringLiteral("776.16"));
    QCOMPARE(QString::number(length / f.wavelength, 'f', 3), QStringLiteral("2.156"));
    QCOMPARE(f.wavelength, speedOfLight * 0.660197 / 14e6);
    QCOMPARE(f.impedance, 50.0); // none in the file

    c.velocityFactor = std::nan("");
    c.impedance = 75;
    const CableFigures unknown = figuresOf(c, length, 14, 0);
    QVERIFY(std::isnan(unknown.wavelength) && std::isnan(unknown.electricalLength));
    QCOMPARE(unknown.impedance, 75.0);
}

// An empty cable file is listed but holds no cable: no figures, no impedance, and the note.
void TestCableFigures::emptyFileHasNoFigures()
{
    Cable empty = ratedCable();
    empty.emptyFile = true;
    const CableFigures f = figuresOf(empty, 10, 145, 100);
    QVERIFY(!f.hasFigures());
    QCOMPARE(f.line.problem, LineProblem::EmptyFile);
    QVERIFY(std::isnan(f.line.totalLoss) && std::isnan(f.impedance) && std::isnan(f.per100m));
}

// How far the model lies from a datasheet point: within 10 % it is met, beyond missed;
// over several points the rms and the point missed most, with its sign.
void TestCableFigures::modelAgainstItsDatasheet_data()
{
    QTest::addColumn<QList<QPointF>>("points"); // MHz, dB per 100 m; the model is 1 + 0.01 f per 100 m
    QTest::addColumn<double>("rms");
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("at");
    QTest::addColumn<bool>("missed");
    // Model at 100 MHz: 2 dB.
    QTest::newRow("exact") << QList<QPointF> { { 100, 2 } } << 0.0 << 0.0 << qQNaN() << false;
    QTest::newRow("9.9 % above: met") << QList<QPointF> { { 100, 2 / 1.099 } } << 9.9 << 9.9 << 100.0 << false;
    QTest::newRow("10.1 % above: missed") << QList<QPointF> { { 100, 2 / 1.101 } } << 10.1 << 10.1 << 100.0 << true;
    QTest::newRow("20 % below: missed") << QList<QPointF> { { 100, 2.5 } } << 20.0 << -20.0 << 100.0 << true;
    // +10 % at 100 MHz, −20 % at 400 MHz (model 5 dB): rms √((100 + 400) / 2).
    QTest::newRow("two points") << QList<QPointF> { { 100, 2 / 1.1 }, { 400, 6.25 } } << std::sqrt(250.0) << -20.0 << 400.0
                                << true;
}

void TestCableFigures::modelAgainstItsDatasheet()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(double, rms);
    QFETCH(double, largest);
    QFETCH(double, at);
    QFETCH(bool, missed);
    const double k[3] = { 0.01, 0.0001, 0 }; // per metre
    const ModelDeviations d = modelDeviations(k, points);
    QVERIFY2(std::fabs(d.rms - rms) < 1e-9, qPrintable(QString::number(d.rms)));
    QVERIFY2(std::fabs(d.largest - largest) < 1e-9, qPrintable(QString::number(d.largest)));
    QCOMPARE(std::isnan(d.at), std::isnan(at));
    if (!std::isnan(at))
        QCOMPARE(d.at, at);
    QCOMPARE(isLargeModelDeviation(d.largest), missed);
    QVERIFY(std::isnan(modelDeviations(k, {}).rms));
}

QTEST_GUILESS_MAIN(TestCableFigures)
#include "tst_cablefigures.moc"
