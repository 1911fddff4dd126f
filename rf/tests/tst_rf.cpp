// SPDX-License-Identifier: GPL-3.0-or-later
#include "rf/constants.h"
#include "rf/impedance.h"
#include "rf/power.h"

#include <QTest>

#include <cmath>
#include <limits>

// Checks the conversions between impedance, reflection and SWR, and those of decibels and power,
// against known figures. Two of the table tests start from an R and X against 50 ohm: one compares
// |Gamma| and SWR with expected values, the other goes to Gamma and back. An infinite R in a table
// stands for the open circuit and is replaced by openCircuit() before use. The last test covers
// dBm, feet and the constants, without a table.
class TestRf : public QObject
{
    Q_OBJECT

private slots:
    void standingWaves_data();
    void standingWaves();
    void reflectionBothWays_data();
    void reflectionBothWays();
    void decibels_data();
    void decibels();
    void constants();
};

namespace {
constexpr double inf = std::numeric_limits<double>::infinity();
}

void TestRf::standingWaves_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("rho");
    QTest::addColumn<double>("swr");

    QTest::newRow("match") << 50.0 << 0.0 << 0.0 << 1.0;
    // |Gamma| is 50/150 = 1/3 and the SWR (4/3)/(2/3) = 2. The 25 ohm row has the opposite sign of
    // Gamma, -25/75, and so the same SWR.
    QTest::newRow("100 ohm") << 100.0 << 0.0 << 1.0 / 3 << 2.0;
    QTest::newRow("25 ohm") << 25.0 << 0.0 << 1.0 / 3 << 2.0;
    QTest::newRow("short") << 0.0 << 0.0 << 1.0 << inf;
    QTest::newRow("open") << inf << 0.0 << 1.0 << inf;
    // Exactly 1 whatever the maths library makes of |jX - r0|/|jX + r0|.
    QTest::newRow("pure reactance") << 0.0 << -99.0 << 1.0 << inf;
    QTest::newRow("pure reactance, large") << 0.0 << 1e6 << 1.0 << inf;
    // An active reading reflects more than it gets: no SWR.
    QTest::newRow("active") << -10.0 << 0.0 << 60.0 / 40 << std::nan("");
}

void TestRf::standingWaves()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, rho);
    QFETCH(double, swr);
    const ComplexImpedance z = std::isinf(r) ? openCircuit() : ComplexImpedance(r, x);
    QCOMPARE(reflectionMagnitude(z, 50), rho);
    // NaN equals nothing, itself included, so the active row is tested with isnan. It has no way
    // back from SWR to rho either.
    if (std::isnan(swr)) {
        QVERIFY(std::isnan(swrOf(z, 50)));
        QVERIFY(std::isnan(returnLoss(rho)));
    } else {
        QCOMPARE(swrOf(z, 50), swr);
        // For the match, 1 - 2/(1 + 1) is exactly 0, as it must be: QCOMPARE's tolerance is
        // relative and leaves no room around 0.
        QCOMPARE(reflectionOfSwr(swr), rho);
    }
}

void TestRf::reflectionBothWays_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");

    QTest::newRow("resistive") << 12.5 << 0.0;
    QTest::newRow("inductive") << 50.0 << 300.0;
    QTest::newRow("capacitive, small R") << 0.3 << -2100.0;
    QTest::newRow("open") << inf << 0.0;
}

void TestRf::reflectionBothWays()
{
    QFETCH(double, r);
    QFETCH(double, x);
    const ComplexImpedance z = std::isinf(r) ? openCircuit() : ComplexImpedance(r, x);
    const std::complex<double> gamma = reflectionOf(z, 50);
    QCOMPARE(std::abs(gamma), reflectionMagnitude(z, 50));
    const ComplexImpedance back = impedanceOfReflection(gamma, 50);
    if (isOpenCircuit(z)) {
        QVERIFY(isOpenCircuit(back));
        // The open must leave here, since subtracting infinity from infinity below would give NaN
        // and fail.
        return;
    }
    // Relative to |z|, because 1 - Gamma loses digits when Gamma is near 1: for 0.3 - j2100 the
    // limit is about 2.1e-6 ohm.
    QVERIFY(std::abs(back - z) <= 1e-9 * std::abs(z));
    // The same way back through the overload that takes magnitude and phase.
    const ComplexImpedance polar = impedanceOfReflection(std::abs(gamma), std::arg(gamma), 50);
    QVERIFY(std::abs(polar - z) <= 1e-9 * std::abs(z));
}

void TestRf::decibels_data()
{
    QTest::addColumn<double>("db");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("percent");

    QTest::newRow("none") << 0.0 << 1.0 << 0.0;
    QTest::newRow("3 dB") << 3.0 << 1.9952623149688795 << 49.88127663727278;
    QTest::newRow("10 dB") << 10.0 << 10.0 << 90.0;
    // A small loss keeps its digits: 1 - 10^(-x) would lose them.
    QTest::newRow("1e-12 dB") << 1e-12 << 1.0000000000002303 << 2.3025850929937808e-11;
}

void TestRf::decibels()
{
    QFETCH(double, db);
    QFETCH(double, ratio);
    QFETCH(double, percent);
    QCOMPARE(powerRatio(db), ratio);
    QCOMPARE(powerBehindLoss(100, db), 100 / ratio);
    // The tolerance is absolute up to 1 per cent and relative above it: 1e-12 for no loss, 9e-11
    // for the 90 per cent of 10 dB.
    QVERIFY(std::abs(lostPercentOfLoss(db) - percent) <= 1e-12 * std::max(1.0, percent));
}

void TestRf::constants()
{
    QCOMPARE(dbm(1), 30.0);
    QCOMPARE(dbm(0), -inf);
    QCOMPARE(per100Feet(10), 3.048);
    // Both constants are rounded to a double, so their product may miss 1 by a last digit.
    QVERIFY(std::abs(decibelsPerNeper * nepersPerDecibel - 1) < 1e-15);
    QCOMPARE(peakOfRms * peakOfRms, 2.0000000000000004); // sqrt(2) to the last digit
}

QTEST_APPLESS_MAIN(TestRf)
#include "tst_rf.moc"
