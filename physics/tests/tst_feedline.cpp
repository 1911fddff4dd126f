// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cable.h"
#include "physics/feedline.h"
#include "physics/feedlineanalysis.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>

// Checks the computation of a mismatched feed line, first through feedline() with plain numbers,
// then through cableLine() and analyseFeedLine() with a cable model. Worked figures come first,
// then the matched line bit for bit, then the round trip from antenna to transmitter and back. The
// remaining tests cover input that must give no figures and a cable model whose loss is not above
// zero. Qt Test runs a test once per row of the function with the same name plus _data, and QFETCH
// reads columns by name and type. LineEnd is declared as a metatype so that it can be such a
// column.
Q_DECLARE_METATYPE(LineEnd)

// The figures of a line with a mismatch: loss, the SWR at the other end, the power at
// the antenna.
class TestFeedline : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void matchedLineIsTodaysResult_data();
    void matchedLineIsTodaysResult();
    void readingAtTheTransmitterIsTheInverse_data();
    void readingAtTheTransmitterIsTheInverse();
    void nothingToCompute_data();
    void nothingToCompute();
    void modelWithoutLossIsReported_data();
    void modelWithoutLossIsReported();
    void fromACable();
};

// Stands for "no figure" in expected values and also serves as bad input. NaN is unequal even to
// itself, so results are tested with near() or std::isnan.
static constexpr double undefined = std::numeric_limits<double>::quiet_NaN();
static constexpr double inf = std::numeric_limits<double>::infinity();

// An expected NaN matches only NaN, whatever the tolerance. A NaN result where a number is
// expected fails, since its comparison is false. With tolerance 0 the match must be exact.
static bool near(double got, double expected, double tolerance)
{
    if (std::isnan(expected))
        return std::isnan(got);
    return std::fabs(got - expected) <= tolerance;
}

void TestFeedline::figures_data()
{
    QTest::addColumn<double>("cable");
    QTest::addColumn<double>("extra");
    QTest::addColumn<double>("swr");
    QTest::addColumn<LineEnd>("at");
    QTest::addColumn<bool>("impossible");
    QTest::addColumn<double>("total");      // dB
    QTest::addColumn<double>("swrAntenna");
    QTest::addColumn<double>("swrTransmitter");
    // Used in dB for the losses and relative to the expected value for the two SWRs.
    QTest::addColumn<double>("tolerance");

    const LineEnd ant = LineEnd::Antenna, tx = LineEnd::Transmitter;
    // Worked examples: 1 dB with SWR 2 at the antenna is the 1.196 dB of the usual tables,
    // 3 dB turns SWR 2 into 1.40 at the transmitter.
    QTest::newRow("1 dB, SWR 2 at the antenna") << 1.0 << 0.0 << 2.0 << ant << false << 1.1959 << 2.0 << 1.7203 << 5e-4;
    QTest::newRow("3 dB, SWR 2 at the antenna") << 3.0 << 0.0 << 2.0 << ant << false << 3.3886 << 2.0 << 1.4011 << 5e-4;
    // Same expected figures as the row above: only the sum of 2.5 and 0.5 dB matters for the
    // mismatch.
    QTest::newRow("cable and extra loss together") << 2.5 << 0.5 << 2.0 << ant << false << 3.3886 << 2.0 << 1.4011 << 5e-4;
    // No loss: the reflection comes back whole and costs nothing.
    QTest::newRow("lossless line") << 0.0 << 0.0 << 3.0 << ant << false << 0.0 << 3.0 << 3.0 << 0.0;
    QTest::newRow("lossless line, read at the transmitter") << 0.0 << 0.0 << 3.0 << tx << false << 0.0 << 3.0 << 3.0 << 0.0;
    // 1.5 at the radio behind 3 dB: r = 0.2 * 10^0.3 = 0.399 at the antenna.
    QTest::newRow("read at the transmitter") << 3.0 << 0.0 << 1.5 << tx << false << 3.5760 << 2.3281 << 1.5 << 5e-4;
    // Total reflection, nearly: the loss grows large but stays a number.
    QTest::newRow("SWR near infinity") << 1.0 << 0.0 << 1e12 << ant << false << 110.650 << 1e12 << 8.7242 << 1e-3;
    // 10^(5000/5) is 10^1000, beyond a double's range of about 1.8e308. The expected total is 5000
    // dB plus the limit of the mismatch loss, -10 log10(1 - 1/9) = 0.5115 dB.
    QTest::newRow("a loss too large for 10^(ML/5)") << 5000.0 << 0.0 << 2.0 << ant << false << 5000.5115 << 2.0 << 1.0 << 5e-4;
    // 99 at the radio would need 0.98 * 10^0.1 = 1.23 at the antenna.
    QTest::newRow("impossible at the transmitter") << 1.0 << 0.0 << 99.0 << tx << true << undefined << undefined << 99.0 << 0.0;
    // Even the small reflection of SWR 1.01, about 0.005, exceeds 1 at the antenna when multiplied
    // by 10^400, a factor that itself overflows a double.
    QTest::newRow("impossible behind a huge loss") << 4000.0 << 0.0 << 1.01 << tx << true << undefined << undefined << 1.01 << 0.0;
}

void TestFeedline::figures()
{
    QFETCH(double, cable);
    QFETCH(double, extra);
    QFETCH(double, swr);
    QFETCH(LineEnd, at);
    QFETCH(bool, impossible);
    QFETCH(double, total);
    QFETCH(double, swrAntenna);
    QFETCH(double, swrTransmitter);
    QFETCH(double, tolerance);

    const FeedlineResult r = feedline(cable, extra, swr, at, 100.0);
    // An impossible reading still counts as valid: the matched loss and the SWR that was read
    // stay, while the total loss and the SWR at the antenna are NaN.
    QVERIFY(r.valid());
    QCOMPARE(r.impossible, impossible);
    QCOMPARE(r.matchedLoss, cable + extra);
    QVERIFY2(near(r.totalLoss, total, tolerance), qPrintable(QString::number(r.totalLoss, 'g', 12)));
    QVERIFY2(near(r.swrAntenna, swrAntenna, tolerance * swrAntenna), qPrintable(QString::number(r.swrAntenna, 'g', 12)));
    QVERIFY2(near(r.swrTransmitter, swrTransmitter, tolerance * swrTransmitter),
             qPrintable(QString::number(r.swrTransmitter, 'g', 12)));
    // Twice the tolerance plus 1e-12 leaves room for the rounding of the subtraction in rows whose
    // tolerance is 0.
    QVERIFY(near(r.mismatchLoss, total - r.matchedLoss, 2 * tolerance + 1e-12));
    QVERIFY(near(r.powerAntenna, 100.0 / std::pow(10.0, total / 10.0), 100.0 * tolerance));
    // 100 W is 50 dBm, so the expected level is 50 minus the total loss in dB.
    QVERIFY(near(r.powerAntennaDbm, 50.0 - total, tolerance + 1e-12));
    if (!impossible) {
        // Never below the matched loss, never a negative, infinite or undefined SWR.
        QVERIFY(r.mismatchLoss >= 0);
        QVERIFY(std::isfinite(r.totalLoss));
        QVERIFY(r.swrTransmitter >= 1 && std::isfinite(r.swrTransmitter));
    }
}

void TestFeedline::matchedLineIsTodaysResult_data()
{
    QTest::addColumn<double>("cable");
    QTest::addColumn<int>("power");
    QTest::newRow("0 dB") << 0.0 << 100;
    QTest::newRow("3.47 dB") << 3.4695 << 100;
    QTest::newRow("awkward digits") << 1.0 / 3.0 << 99999;
    QTest::newRow("power 0") << 5.0 << 0;
}

// SWR 1 and no extra loss: the loss and the power bit for bit as a matched cable gives them.
void TestFeedline::matchedLineIsTodaysResult()
{
    QFETCH(double, cable);
    QFETCH(int, power);

    // Without a reflection both ends have SWR 1, so the end at which it is read must not change
    // any figure.
    for (LineEnd at : { LineEnd::Antenna, LineEnd::Transmitter }) {
        const FeedlineResult r = feedline(cable, 0.0, 1.0, at, power);
        const double a = cable;
        const double p = power / std::pow(10.0, a / 10.0);
        // QCOMPARE allows doubles a small relative difference; memcmp does not. The expected power
        // must therefore be computed with the same operations in the same order.
        QVERIFY(std::memcmp(&r.totalLoss, &a, sizeof a) == 0);
        QVERIFY(std::memcmp(&r.powerAntenna, &p, sizeof p) == 0);
        QCOMPARE(r.mismatchLoss, 0.0);
        QCOMPARE(r.swrAntenna, 1.0);
        QCOMPARE(r.swrTransmitter, 1.0);
        QCOMPARE(std::isnan(r.powerAntennaDbm), power == 0); // no dBm of 0 W
    }
}

void TestFeedline::readingAtTheTransmitterIsTheInverse_data()
{
    QTest::addColumn<double>("loss");
    QTest::addColumn<double>("swr");
    // Sixteen rows. The hardest is 20 dB with SWR 99: the reflection 0.98 shrinks to 0.0098, which
    // is SWR 1.02 at the transmitter.
    for (double loss : { 0.1, 1.0, 6.0, 20.0 })
        for (double swr : { 1.05, 2.0, 10.0, 99.0 })
            QTest::addRow("%g dB, SWR %g", loss, swr) << loss << swr;
}

void TestFeedline::readingAtTheTransmitterIsTheInverse()
{
    QFETCH(double, loss);
    QFETCH(double, swr);

    const FeedlineResult atAntenna = feedline(loss, 0, swr, LineEnd::Antenna, 100);
    const FeedlineResult atRadio = feedline(loss, 0, atAntenna.swrTransmitter, LineEnd::Transmitter, 100);
    QVERIFY(!atRadio.impossible);
    // Going back multiplies the reflection, and its rounding error, by up to 100 at 20 dB, so the
    // comparison is relative and not exact.
    QVERIFY(qAbs(atRadio.swrAntenna - swr) <= 1e-6 * swr);
    QVERIFY(qAbs(atRadio.totalLoss - atAntenna.totalLoss) <= 1e-6);
}

void TestFeedline::nothingToCompute_data()
{
    QTest::addColumn<double>("cable");
    QTest::addColumn<double>("extra");
    QTest::addColumn<double>("swr");
    QTest::newRow("loss not a number") << undefined << 0.0 << 1.0;
    QTest::newRow("infinite loss") << inf << 0.0 << 2.0;
    QTest::newRow("negative infinite loss") << -inf << 0.0 << 2.0;
    QTest::newRow("SWR below 1") << 1.0 << 0.0 << 0.5;
    QTest::newRow("SWR not a number") << 1.0 << 0.0 << undefined;
    QTest::newRow("infinite SWR") << 1.0 << 0.0 << inf;
    // The sum, 0.5 dB, would be positive; the extra loss is refused on its own sign.
    QTest::newRow("negative extra loss") << 1.0 << -0.5 << 1.0;
}

void TestFeedline::nothingToCompute()
{
    QFETCH(double, cable);
    QFETCH(double, extra);
    QFETCH(double, swr);
    const FeedlineResult r = feedline(cable, extra, swr, LineEnd::Antenna, 100);
    QVERIFY(!r.valid());
    QVERIFY(std::isnan(r.totalLoss) && std::isnan(r.powerAntenna) && std::isnan(r.swrTransmitter));
}

void TestFeedline::modelWithoutLossIsReported_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("nonPositive");
    // k1 + k3*sqrt(f) with k3 = 0.01: 0 at 1.44 MHz for k1 = -0.012.
    QTest::newRow("below 0 at 160 m") << -0.0135 << 1.8 << 30.0 << true;
    // Length 0 would turn any model's loss into 0 dB, so the model has to be judged before it is
    // multiplied by the length.
    QTest::newRow("below 0, length 0 all the same") << -0.0135 << 1.8 << 0.0 << true;
    QTest::newRow("exactly 0") << -0.012 << 1.44 << 30.0 << true;
    QTest::newRow("above 0 at 2 m") << -0.0135 << 145.0 << 30.0 << false;
    // Here 0 dB is a true result: the model gives 0.001 + 0.0134 per unit of length, above 0, and
    // only the length is 0.
    QTest::newRow("length 0 of a good model") << 0.001 << 1.8 << 0.0 << false;
}

// A model at or below 0 is no lossless cable: nothing is shown, and the result says why.
void TestFeedline::modelWithoutLossIsReported()
{
    QFETCH(double, k1);
    QFETCH(double, frequency);
    QFETCH(double, length);
    QFETCH(bool, nonPositive);

    Cable c(QStringLiteral("c.cbl"));
    c.k1 = k1;
    c.k2 = 0;
    c.k3 = 0.01;
    LineInput in = cableLine(c, length, frequency, 100);
    in.swr = 1.5;
    const FeedlineResult r = analyseFeedLine(in).figures.line;
    QCOMPARE(r.problem == LineProblem::ModelNonPositive, nonPositive);
    QCOMPARE(r.valid(), !nonPositive);
    if (nonPositive) {
        for (double v : { r.cableLoss, r.totalLoss, r.mismatchLoss, r.powerAntenna, r.powerAntennaDbm,
                          r.swrAntenna, r.swrTransmitter })
            QVERIFY(std::isnan(v));
    }
    // The line's own form: a negative cable loss is the same case.
    const FeedlineResult line = feedline(-0.5, 0, 1, LineEnd::Antenna, 100);
    QVERIFY(line.problem == LineProblem::ModelNonPositive && !line.valid() && std::isnan(line.totalLoss));
}

void TestFeedline::fromACable()
{
    Cable c(QStringLiteral("c.cbl"));
    c.k1 = 0.01;
    c.k2 = 0.01;
    c.k3 = 0.1;
    LineInput in = cableLine(c, 10, 7.1, 100);
    FeedlineResult r = analyseFeedLine(in).figures.line;
    // With no extra loss given and the SWR left at its default, the total is the cable's
    // attenuation alone.
    QCOMPARE(r.totalLoss, c.attenuation(7.1, 10));
    // (0.01 + 0.01 * 7.1 + 0.1 * sqrt(7.1)) * 10 = 3.47 dB, which leaves 44.9 W of 100 W.
    QCOMPARE(QString::number(r.powerAntenna, 'f', 1), QStringLiteral("44.9"));

    in = cableLine(c, 10, 7.1, 100, 0.5);
    in.swr = 2;
    r = analyseFeedLine(in).figures.line;
    QCOMPARE(r.matchedLoss, c.attenuation(7.1, 10) + 0.5);
    QVERIFY(r.mismatchLoss > 0);

    QCOMPARE(analyseFeedLine(LineInput()).figures.line.problem, LineProblem::NoCable);
    // Reuses the input that was valid above, so the negative frequency alone makes the result
    // invalid.
    in.frequency = -1;
    QVERIFY(!analyseFeedLine(in).figures.line.valid());
}

QTEST_GUILESS_MAIN(TestFeedline)
#include "tst_feedline.moc"
