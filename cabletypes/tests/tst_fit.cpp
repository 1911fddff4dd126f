// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cable.h"
#include "cabletypes/fit.h"

#include <QTest>

#include <cmath>
#include <limits>

// The coefficient fit against independently computed least-squares solutions.
class TestFit : public QObject
{
    Q_OBJECT

private slots:
    void matchesExactLeastSquares();
    // Qt Test runs a slot ending in _data first, then the slot of the same name once for each row,
    // so the two names must change together.
    void recoversKnownCoefficients_data();
    void recoversKnownCoefficients();
    void fewerThanThreePoints_data();
    void fewerThanThreePoints();
    void gapBetweenPoints();
    void thresholdRows();
    void rules_data();
    void rules();
};

namespace {

// Rows start at zero, and a row with zero in either column is no point, so a test fills just the
// rows it needs.
struct Table
{
    double f[10] = {};
    double d[10] = {};
};

// The model is linear in k1, k2, k3: solve the normal equations in long double.
void leastSquares(const Table &tab, long double k[3])
{
    // Normal equations as an augmented matrix: columns 0 to 2 hold the sums of products of the
    // basis terms, column 3 the sums with the measured d.
    long double a[3][4] = {};
    for (int i = 0; i < 10; ++i) {
        // Any positive pair counts here; the higher limits of meanSquaredResidual apply to the
        // error alone.
        if (!(tab.f[i] > 0 && tab.d[i] > 0))
            continue;
        const long double x[3] = { 100.0L, 100.0L * tab.f[i], 100.0L * std::sqrt((long double)tab.f[i]) };
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                a[r][c] += x[r] * x[c];
            a[r][3] += x[r] * tab.d[i];
        }
    }
    // Forward elimination without row exchanges. It needs at least three different frequencies
    // among the points; with fewer the matrix is singular and a pivot may come out as zero.
    for (int p = 0; p < 3; ++p) {
        for (int r = p + 1; r < 3; ++r) {
            const long double q = a[r][p] / a[p][p];
            for (int c = p; c < 4; ++c)
                a[r][c] -= q * a[p][c];
        }
    }
    // Back substitution runs from k3 up to k1, since each row needs the coefficients after it.
    for (int r = 2; r >= 0; --r) {
        long double s = a[r][3];
        for (int c = r + 1; c < 3; ++c)
            s -= a[r][c] * k[c];
        k[r] = s / a[r][r];
    }
}

// The mean of the squared deviations in dB, with no root taken.
double meanSquaredResidual(const Table &tab, const double k[3])
{
    double sum = 0;
    int n = 0;
    for (int i = 0; i < 10; ++i) {
        // Both limits are strict: a row at exactly 0.1 or 0.01 is left out.
        if (tab.f[i] > 0.1 && tab.d[i] > 0.01) {
            const double r = tab.d[i] - 100.0 * ((k[0] + k[1] * tab.f[i]) + k[2] * std::sqrt(tab.f[i]));
            sum += r * r;
            ++n;
        }
    }
    // With no row counted the result is 0 instead of a division by zero.
    return n ? sum / n : 0.0;
}

// Relative to the larger magnitude, so two zeros are close, but zero and 1e-20 are not for any rel
// below 1. A NaN on either side gives false.
bool close(double a, double b, double rel)
{
    return std::fabs(a - b) <= rel * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

// Four points for three unknowns: no curve of the model runs through all of them, so the fit has
// to balance the deviations.
void TestFit::matchesExactLeastSquares()
{
    Table tab;
    const double pts[4][2] = { { 10, 4.0 }, { 50, 9.0 }, { 144, 15.0 }, { 430, 28.0 } };
    for (int i = 0; i < 4; ++i) {
        tab.f[i] = pts[i][0];
        tab.d[i] = pts[i][1];
    }
    long double ref[3];
    leastSquares(tab, ref);

    const FitResult r = fitCoefficients(tab.f, tab.d);
    const double k[3] = { r.k1, r.k2, r.k3 };
    for (int i = 0; i < 3; ++i)
        QVERIFY2(close(k[i], double(ref[i]), 1e-6),
                 qPrintable(QStringLiteral("k%1 = %2, exact %3").arg(i + 1).arg(k[i], 0, 'g', 17)
                                    .arg(double(ref[i]), 0, 'g', 17)));
    // The residual is recomputed from the returned coefficients, not from ref. That keeps the
    // fit's own inaccuracy out of it and allows the much tighter 1e-12.
    QVERIFY(close(r.error, meanSquaredResidual(tab, k), 1e-12));
    QVERIFY(r.error > 0 && r.error < 1);
}

void TestFit::recoversKnownCoefficients_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<double>("k3");
    QTest::addColumn<int>("rows");

    QTest::newRow("thin cable, ten rows") << 0.0005 << 0.00002 << 0.012 << 10;
    QTest::newRow("low loss, three rows") << 0.0001 << 0.000005 << 0.0035 << 3;
    // Even at 1.8 MHz this row's attenuation is positive, about 0.61 dB; at zero or below the row
    // would drop out as a point.
    QTest::newRow("negative constant") << -0.002 << 0.00001 << 0.006 << 6;
}

void TestFit::recoversKnownCoefficients()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(double, k3);
    QFETCH(int, rows);

    const double freqs[10] = { 1.8, 3.6, 7.1, 14.2, 28.5, 50.5, 145, 435, 1270, 2400 };
    const double k[3] = { k1, k2, k3 };
    Table tab;
    for (int i = 0; i < rows; ++i) {
        // Integer division spreads the rows: 3 rows step by 3 and take 1.8, 14.2 and 145 MHz,
        // while 6 and 10 rows step by 1. The index stays within the ten entries as long as rows is
        // 1 to 10.
        tab.f[i] = freqs[i * (10 / rows)];
        tab.d[i] = attenuationModel(tab.f[i], k);
    }
    const FitResult r = fitCoefficients(tab.f, tab.d);
    QVERIFY(close(r.k1, k1, 1e-7));
    QVERIFY(close(r.k2, k2, 1e-7));
    QVERIFY(close(r.k3, k3, 1e-7));
    // The points lie on the curve, so only rounding is left: 1e-16 as a mean square is a deviation
    // of about 1e-8 dB.
    QVERIFY(r.error < 1e-16);
}

void TestFit::fewerThanThreePoints_data()
{
    QTest::addColumn<int>("points");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("two") << 2;
}

// Three coefficients can't be determined from two points, so the fit must hand back 0.005 for each
// and still report how far that curve is from the points.
void TestFit::fewerThanThreePoints()
{
    QFETCH(int, points);
    Table tab;
    const double pts[2][2] = { { 10, 4.0 }, { 100, 14.0 } };
    for (int i = 0; i < points; ++i) {
        tab.f[i * 3] = pts[i][0]; // rows 0 and 3
        tab.d[i * 3] = pts[i][1];
    }
    tab.f[5] = 30; // f without d: no point
    const FitResult r = fitCoefficients(tab.f, tab.d);
    QCOMPARE(r.k1, 0.005);
    QCOMPARE(r.k2, 0.005);
    QCOMPARE(r.k3, 0.005);
    double sum = 0;
    for (int i = 0; i < points; ++i) {
        // For the point at 10 MHz the model gives 100 * (0.005 + 0.05 + 0.0158), about 7.08 dB
        // against 4.0 measured, so with one point the error is about 9.49.
        const double model = 100 * (0.005 + 0.005 * pts[i][0] + 0.005 * std::sqrt(pts[i][0]));
        sum += (pts[i][1] - model) * (pts[i][1] - model);
    }
    QCOMPARE(r.error, points ? sum / points : 0.0);
}

void TestFit::gapBetweenPoints()
{
    // Points in rows 1 to 3 and 6: the same fit as the same points from row 0 down.
    Table gaps, packed;
    const double pts[4][2] = { { 3.6, 2.1 }, { 28.5, 6.0 }, { 145, 14.0 }, { 435, 26.0 } };
    const int rows[4] = { 1, 2, 3, 6 };
    for (int i = 0; i < 4; ++i) {
        gaps.f[rows[i]] = packed.f[i] = pts[i][0];
        gaps.d[rows[i]] = packed.d[i] = pts[i][1];
    }
    gaps.f[4] = 50.0; // f without d
    const FitResult a = fitCoefficients(gaps.f, gaps.d);
    const FitResult b = fitCoefficients(packed.f, packed.d);
    // QCOMPARE allows doubles only a tiny relative difference, so the empty rows must have
    // practically no influence on the result.
    QCOMPARE(a.k1, b.k1);
    QCOMPARE(a.k2, b.k2);
    QCOMPARE(a.k3, b.k3);
    QCOMPARE(a.error, b.error);
    long double ref[3];
    leastSquares(gaps, ref);
    // The comparison with the reference catches a fault that both fits would share.
    QVERIFY(close(a.k3, double(ref[2]), 1e-6));
}

void TestFit::thresholdRows()
{
    // f = 0.05 MHz and d = 0.005 dB are points of the fit but not part of the residual.
    Table tab;
    const double pts[6][2] = { { 10, 4.0 }, { 50, 9.0 }, { 144, 15.0 }, { 430, 28.0 },
                               { 0.05, 3.0 }, { 1.0, 0.005 } };
    for (int i = 0; i < 6; ++i) {
        tab.f[i] = pts[i][0];
        tab.d[i] = pts[i][1];
    }
    const FitResult r = fitCoefficients(tab.f, tab.d);
    long double ref[3];
    leastSquares(tab, ref);
    QVERIFY(close(r.k1, double(ref[0]), 1e-6));
    QVERIFY(close(r.k3, double(ref[2]), 1e-6));

    Table four = tab;
    // Clearing f alone is enough to take rows 4 and 5 out, whatever d still holds.
    four.f[4] = four.f[5] = 0;
    QVERIFY(!close(r.k1, fitCoefficients(four.f, four.d).k1, 1e-3)); // they did pull the fit

    const double k[3] = { r.k1, r.k2, r.k3 };
    // Coefficients from all six points, residual over four: had the fit counted the two small rows
    // in its error, the values would differ.
    QCOMPARE(r.error, meanSquaredResidual(four, k));
}

void TestFit::rules_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<double>("k3");
    QTest::addColumn<double>("error");
    QTest::addColumn<bool>("implausible");
    QTest::addColumn<bool>("tooLarge");

    // Both rules ask whether a value is bad, and a comparison with NaN is false, so the NaN row is
    // expected to raise neither flag.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("plausible") << 0.001 << 0.0001 << 0.01 << 0.5 << false << false;
    QTest::newRow("k1 slightly negative") << -0.0005 << 0.0 << 0.01 << 0.0 << false << false;
    // The limit itself is already implausible for k1 and k2, and k3 must be above zero. The error
    // differs: exactly 1 is still accepted.
    QTest::newRow("k1 at -0.001") << -0.001 << 0.0 << 0.01 << 0.0 << true << false;
    QTest::newRow("k2 at -0.001") << 0.0 << -0.001 << 0.01 << 0.0 << true << false;
    QTest::newRow("k2 slightly negative") << 0.0 << -0.0009 << 0.01 << 0.0 << false << false;
    QTest::newRow("k3 zero") << 0.0 << 0.0 << 0.0 << 0.0 << true << false;
    QTest::newRow("k3 negative") << 0.0 << 0.0 << -1e-9 << 0.0 << true << false;
    QTest::newRow("error exactly 1") << 0.0 << 0.0 << 0.01 << 1.0 << false << false;
    QTest::newRow("error above 1") << 0.0 << 0.0 << 0.01 << 1.0000001 << false << true;
    QTest::newRow("NaN passes") << nan << nan << nan << nan << false << false;
    // The values returned for too few points count as plausible, so here only the error raises a
    // flag.
    QTest::newRow("start vector") << 0.005 << 0.005 << 0.005 << 2.5 << false << true;
}

void TestFit::rules()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(double, k3);
    QFETCH(double, error);
    QFETCH(bool, implausible);
    QFETCH(bool, tooLarge);

    QCOMPARE(coefficientsImplausible(k1, k2, k3), implausible);
    QCOMPARE(residualTooLarge(error), tooLarge);
}

QTEST_GUILESS_MAIN(TestFit)
#include "tst_fit.moc"
