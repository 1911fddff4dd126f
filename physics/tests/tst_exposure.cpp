// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/exposureanalysis.h"
#include "physics/feedlineanalysis.h"
#include "testsupport/testcables.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(ExposureStandard)
Q_DECLARE_METATYPE(ExposureClass)

// The exposure evaluation against the published cases and the limit tables' edges.
class TestExposure : public QObject {
    Q_OBJECT

private slots:
    void publishedCases_data();
    void publishedCases();
    void limitEdges_data();
    void limitEdges();
    void exemptionIsTheUncontrolledLimit_data();
    void exemptionIsTheUncontrolledLimit();
    void distanceAndExposureAreInverse();
    void transmitShareOfTheWindow_data();
    void transmitShareOfTheWindow();
    void insideTheNearFieldNoDistance();
    void powerAtTheAntennaIsTheLines();
};

// One assessment of a result.
static const ExposureAssessment &assessment(const ExposureResult &r, ExposureStandard standard, ExposureClass cls)
{
    for (const ExposureAssessment &a : r.assessments) {
        if (a.standard == standard && a.cls == cls)
            return a;
    }
    static const ExposureAssessment none;
    return none;
}

// The examination catalogue's answers (Bundesnetzagentur, 3rd edition, 2024: a half-wave
// dipole, RTTY, 28 V/m) are within one unit of their last digit (AK106: 2.505 m given as
// 2.50); the FCC figures are computed from OET 65 (100 W average, 2.15 dBi, with the ground
// reflection) to the digits of the data file.
void TestExposure::publishedCases_data()
{
    QTest::addColumn<ExposureStandard>("standard");
    QTest::addColumn<ExposureClass>("cls");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("lossDb");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("within");
    QTest::newRow("AK106: 10 m, 100 W") << ExposureStandard::Bemfv << ExposureClass::GeneralPublic << 28.5 << 100.0 << 0.0 << 2.50
                                        << 0.01;
    QTest::newRow("AK108: 20 m, 300 W, 0.5 dB")
        << ExposureStandard::Bemfv << ExposureClass::GeneralPublic << 14.2 << 300.0 << 0.5 << 4.10 << 0.01;
    QTest::newRow("AK109: 20 m, 700 W, 0.5 dB")
        << ExposureStandard::Bemfv << ExposureClass::GeneralPublic << 14.2 << 700.0 << 0.5 << 6.26 << 0.01;
    QTest::newRow("FCC controlled, 14.2 MHz")
        << ExposureStandard::Fcc << ExposureClass::Controlled << 14.2 << 100.0 << 0.0 << 0.865 << 0.0005;
    QTest::newRow("FCC uncontrolled, 14.2 MHz")
        << ExposureStandard::Fcc << ExposureClass::Uncontrolled << 14.2 << 100.0 << 0.0 << 1.935 << 0.0005;
}

void TestExposure::publishedCases()
{
    QFETCH(ExposureStandard, standard);
    QFETCH(ExposureClass, cls);
    QFETCH(double, mhz);
    QFETCH(double, power);
    QFETCH(double, lossDb);
    QFETCH(double, distance);
    QFETCH(double, within);
    ExposureSettings s;
    s.standards = { standard };
    s.mode = Mode::Rtty;
    const ExposureResult r = analyseExposureWithoutLine(mhz, power, lossDb, s);
    const ExposureAssessment &a = assessment(r, standard, cls);
    QVERIFY2(std::fabs(a.farFieldDistance - distance) <= within, qPrintable(QString::number(a.farFieldDistance, 'f', 4)));
    QCOMPARE(a.farFieldValid, a.farFieldDistance >= reactiveNearFieldEdge(mhz));

    // A station worksheet (TowerTalk, 1997): 1500 W PEP through 0.8 dB, CW half the time.
    ExposureSettings cw;
    cw.mode = Mode::Cw;
    cw.onMinutes = 3;
    cw.offMinutes = 3;
    const ExposureResult sheet = analyseExposureWithoutLine(3.8, 1500, 0.8, cw);
    QCOMPARE(qRound(sheet.powerAntenna), 1248);
    QCOMPARE(qRound(assessment(sheet, ExposureStandard::Fcc, ExposureClass::Controlled).averagePower), 250);
}

// Each boundary of each table, just below, on and just above it: the rows' own formulas
// beside it, the stricter of the two on it; nothing outside a table.
void TestExposure::limitEdges_data()
{
    QTest::addColumn<ExposureStandard>("standard");
    QTest::addColumn<ExposureClass>("cls");
    QTest::addColumn<double>("mhz");
    QTest::addColumn<double>("below"); // the limit just below mhz, on it, and just above
    QTest::addColumn<double>("on");
    QTest::addColumn<double>("above");
    const double nan = qQNaN();
    const auto c = ExposureClass::Controlled, u = ExposureClass::Uncontrolled, g = ExposureClass::GeneralPublic,
               o = ExposureClass::Occupational;
    const auto fcc = ExposureStandard::Fcc, bemfv = ExposureStandard::Bemfv, icnirp = ExposureStandard::Icnirp;
    QTest::newRow("FCC c 0.3") << fcc << c << 0.3 << nan << 100.0 << 100.0;
    QTest::newRow("FCC c 3") << fcc << c << 3.0 << 100.0 << 100.0 << 100.0;
    QTest::newRow("FCC c 30") << fcc << c << 30.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("FCC c 300") << fcc << c << 300.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("FCC c 1500") << fcc << c << 1500.0 << 5.0 << 5.0 << 5.0;
    QTest::newRow("FCC c 100000") << fcc << c << 100000.0 << 5.0 << 5.0 << nan;
    QTest::newRow("FCC u 1.34") << fcc << u << 1.34 << 100.0 << 100.0 << 180 / (1.34 * 1.34);
    QTest::newRow("FCC u 30") << fcc << u << 30.0 << 0.2 << 0.2 << 0.2;
    QTest::newRow("FCC u 300") << fcc << u << 300.0 << 0.2 << 0.2 << 0.2;
    QTest::newRow("FCC u 1500") << fcc << u << 1500.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("BEMFV 0.1") << bemfv << g << 0.1 << nan << 87.0 << 87.0;
    QTest::newRow("BEMFV 1") << bemfv << g << 1.0 << 87.0 << 87.0 << 87.0;
    QTest::newRow("BEMFV 10") << bemfv << g << 10.0 << 87 / std::sqrt(10.0) << 87 / std::sqrt(10.0) << 28.0;
    QTest::newRow("BEMFV 400") << bemfv << g << 400.0 << 28.0 << 27.5 << 27.5;
    QTest::newRow("BEMFV 2000") << bemfv << g << 2000.0 << 1.375 * std::sqrt(2000.0) << 61.0 << 61.0;
    QTest::newRow("BEMFV 300000") << bemfv << g << 300000.0 << 61.0 << 61.0 << nan;
    QTest::newRow("ICNIRP general public 10") << icnirp << g << 10.0 << 87 / std::sqrt(10.0) << 87 / std::sqrt(10.0) << 28.0;
    QTest::newRow("ICNIRP occupational 1") << icnirp << o << 1.0 << nan << 610.0 << 610.0;
    QTest::newRow("ICNIRP occupational 10") << icnirp << o << 10.0 << 61.0 << 61.0 << 61.0;
    QTest::newRow("ICNIRP occupational 400") << icnirp << o << 400.0 << 61.0 << 60.0 << 60.0;
    QTest::newRow("ICNIRP occupational 2000") << icnirp << o << 2000.0 << 3 * std::sqrt(2000.0) << 3 * std::sqrt(2000.0) << 137.0;
}

void TestExposure::limitEdges()
{
    QFETCH(ExposureStandard, standard);
    QFETCH(ExposureClass, cls);
    QFETCH(double, mhz);
    QFETCH(double, below);
    QFETCH(double, on);
    QFETCH(double, above);
    const auto same = [](double got, double want) {
        return (std::isnan(got) && std::isnan(want)) || std::fabs(got - want) <= 1e-6 * std::fabs(want);
    };
    const double step = 1e-9;
    const double got[3] = { exposureLimit(standard, cls, mhz * (1 - step)).value, exposureLimit(standard, cls, mhz).value,
        exposureLimit(standard, cls, mhz * (1 + step)).value };
    QVERIFY2(same(got[0], below), qPrintable(QString::number(got[0])));
    QVERIFY2(same(got[1], on), qPrintable(QString::number(got[1])));
    QVERIFY2(same(got[2], above), qPrintable(QString::number(got[2])));
}

// The exemption's constants are the uncontrolled limit at R: 4π R² S / (4 · 1.64), S in
// W/m², within the rounding of the published constants.
void TestExposure::exemptionIsTheUncontrolledLimit_data()
{
    QTest::addColumn<double>("mhz");
    for (const double f : { 0.5, 1.8, 7.1, 14.2, 28.5, 50.0, 145.0, 435.0, 1296.0, 2400.0, 10368.0 })
        QTest::newRow(qPrintable(QString::number(f))) << f;
}

void TestExposure::exemptionIsTheUncontrolledLimit()
{
    QFETCH(double, mhz);
    const double r = 3;
    const double s = exposureLimit(ExposureStandard::Fcc, ExposureClass::Uncontrolled, mhz).value * 10;
    const double fromLimit = 4 * 3.141592653589793 * r * r * s / (4 * 1.64);
    QVERIFY2(
        std::fabs(exemptionErp(mhz, r) / fromLimit - 1) < 0.005, qPrintable(QString::number(exemptionErp(mhz, r) / fromLimit)));
}

// The distance meets the limit exactly; twice the power goes √2 as far; the exposure at a
// distance falls with it.
void TestExposure::distanceAndExposureAreInverse()
{
    for (const ExposureLimit limit : { exposureLimit(ExposureStandard::Fcc, ExposureClass::Uncontrolled, 14.2),
             exposureLimit(ExposureStandard::Bemfv, ExposureClass::GeneralPublic, 7.1) }) {
        for (const double reflection : { 1.0, groundReflectionFactor }) {
            const double d = distanceToLimit(250, limit, reflection);
            QVERIFY(std::fabs(exposureAt(250, limit.unit, d, reflection) / limit.value - 1) < 1e-12);
            QVERIFY(std::fabs(distanceToLimit(500, limit, reflection) / d - std::sqrt(2.0)) < 1e-12);
            QVERIFY(exposureAt(250, limit.unit, 2 * d, reflection) < limit.value);
        }
    }
}

// Minutes on and off in the worst window, which starts with a transmission.
void TestExposure::transmitShareOfTheWindow_data()
{
    QTest::addColumn<double>("on");
    QTest::addColumn<double>("off");
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("share");
    QTest::newRow("2 on, 3 off, 6 minutes") << 2.0 << 3.0 << 6.0 << 3.0 / 6;
    QTest::newRow("2 on, 3 off, 30 minutes") << 2.0 << 3.0 << 30.0 << 12.0 / 30;
    QTest::newRow("longer on than the window") << 10.0 << 1.0 << 6.0 << 1.0;
    QTest::newRow("never off") << 5.0 << 0.0 << 6.0 << 1.0;
    QTest::newRow("1 on, 9 off, 6 minutes") << 1.0 << 9.0 << 6.0 << 1.0 / 6;
}

void TestExposure::transmitShareOfTheWindow()
{
    QFETCH(double, on);
    QFETCH(double, off);
    QFETCH(double, window);
    QFETCH(double, share);
    QVERIFY(std::fabs(transmitShare(on, off, window) - share) < 1e-12);
}

// 750 W on 160 m: the far-field distance lies inside λ/2π, so no distance is given as if it
// held; the near field's edge on 80 m is about 12.7 m.
void TestExposure::insideTheNearFieldNoDistance()
{
    ExposureSettings s;
    s.standards = { ExposureStandard::Bemfv, ExposureStandard::Fcc };
    const ExposureResult r = analyseExposureWithoutLine(1.875, 750, 0, s);
    const ExposureAssessment &a = assessment(r, ExposureStandard::Bemfv, ExposureClass::GeneralPublic);
    QVERIFY(a.farFieldDistance < a.nearFieldEdge);
    QVERIFY(!a.farFieldValid && std::isnan(a.safeDistance()));
    QVERIFY(std::isnan(siteDistance({ r }, ExposureStandard::Bemfv, ExposureClass::GeneralPublic)));
    QVERIFY(std::fabs(a.nearFieldEdge - 25.45) < 0.01);
    QVERIFY(std::fabs(reactiveNearFieldEdge(3.75) - 12.72) < 0.01);
    QVERIFY(r.notificationRequired);
}

// The power the line's analysis puts at the antenna, to the bit: 30 m of RG-213 at 14 MHz,
// SWR 2, with the connectors.
void TestExposure::powerAtTheAntennaIsTheLines()
{
    const Cable rg213 = cableOf(QStringLiteral("rg-213-u.cbl"), QStringLiteral("RG-213/U"), 0, 0.00018, 0.0044, 50, 0.66);
    LineInput in = cableLine(rg213, 30, 14, 100, 0.2);
    in.swr = 2;
    const ExposureResult r = analyseExposure(in, ExposureSettings());
    QVERIFY(r.valid());
    const FeedLineAnalysis line = analyseFeedLine(in);
    QCOMPARE(r.powerAntenna, line.figures.line.powerAntenna);
    QCOMPARE(r.totalLoss, line.figures.line.totalLoss);
}

QTEST_APPLESS_MAIN(TestExposure)
#include "tst_exposure.moc"
