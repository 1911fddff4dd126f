// SPDX-License-Identifier: GPL-3.0-or-later
#include "testcables.h"
#include "tunerstation.h"

#include <QTest>

#include <cmath>

// The tuner: every match is exact and keeps the energy; loss-free parts lose nothing; a
// better coil or larger capacitors lose less; where no network matches, the limit is named;
// and where the tuner goes is computed for each place, never assumed.
class TestTuner : public QObject
{
    Q_OBJECT

private slots:
    void everyMatchIsExact_data();
    void everyMatchIsExact();
    void lossFreeLNetworkLosesNothing();
    void betterPartsLoseLess();
    void leastLossTAgreesWithASearch_data();
    void leastLossTAgreesWithASearch();
    void limitsAreNamed_data();
    void limitsAreNamed();
    void placesOnAMatchedLineAgree();
    void neitherPlaceWinsAlways();
    void ladderLineOrCoax();
};

static TunerSettings settings(TunerNetwork network, double qCoil = 100, double qCap = 1000, double cMax = 250e-12)
{
    TunerSettings s;
    s.network = network;
    s.qCoil = qCoil;
    s.qCapacitor = qCap;
    s.cMax = cMax;
    return s;
}

void TestTuner::everyMatchIsExact_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("network");
    const struct { const char *name; double r, x, f; TunerNetwork network; } cases[] = {
        { "2000 ohm, 14 MHz, auto L", 2000, 0, 14, TunerNetwork::Auto },
        { "2000 ohm, 14 MHz, T", 2000, 0, 14, TunerNetwork::T },
        { "12.5 + j40, 7 MHz, auto L, C up to 1 nF", 12.5, 40, 7, TunerNetwork::Auto },
        { "12.5 + j40, 7 MHz, T", 12.5, 40, 7, TunerNetwork::T },
        { "5 - j300, 3.7 MHz, T", 5, -300, 3.7, TunerNetwork::T },
        { "300 - j900, 1.85 MHz, low-pass, shunt at the load", 300, -900, 1.85, TunerNetwork::LowPassLoad },
        { "20 + j10, 28 MHz, high-pass, shunt at the transmitter", 20, 10, 28, TunerNetwork::HighPassSource },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << c.r << c.x << c.f << int(c.network);
}

void TestTuner::everyMatchIsExact()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, frequency);
    QFETCH(int, network);
    const TunerSettings s = settings(TunerNetwork(network), 100, 1000, TunerNetwork(network) == TunerNetwork::T ? 250e-12 : 1e-9);
    const TunerResult t = matchTuner(ComplexImpedance(r, x), 50, frequency, 1000, s);
    QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
    QVERIFY(std::abs(t.input - ComplexImpedance(50, 0)) < 1e-6);
    QVERIFY(std::abs(tunerInput(t.elements, ComplexImpedance(r, x), frequency, s) - ComplexImpedance(50, 0)) < 1e-6);
    // The power in is the power out and each part's loss.
    double parts = 0;
    for (const TunerElement &e : t.elements)
        parts += e.lost;
    QVERIFY(std::fabs(t.powerOut + parts - 1000) < 1e-6);
    QVERIFY(std::fabs(t.loss - 10 * std::log10(1000 / t.powerOut)) < 1e-12);
    QVERIFY(t.loss > 0);
    if (TunerNetwork(network) == TunerNetwork::T) {
        QCOMPARE(t.kind, TunerKind::T);
        QVERIFY(t.c1() <= 250e-12 * (1 + 1e-12) && t.c2() <= 250e-12 * (1 + 1e-12));
    }
}

void TestTuner::lossFreeLNetworkLosesNothing()
{
    for (const ComplexImpedance &z : { ComplexImpedance(2000, 0), ComplexImpedance(12.5, 40), ComplexImpedance(7, -150) }) {
        const TunerResult t = matchTuner(z, 50, 7.1, 100, settings(TunerNetwork::Auto, infiniteQ, infiniteQ, 1));
        QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
        QVERIFY(std::fabs(t.loss) < 1e-9);
        QVERIFY(std::fabs(t.powerOut - 100) < 1e-7);
    }
}

void TestTuner::betterPartsLoseLess()
{
    const ComplexImpedance load(10, -80);
    double last = 1e9;
    for (double q : { 20.0, 50.0, 100.0, 200.0 }) {
        const TunerResult t = matchTuner(load, 50, 3.7, 100, settings(TunerNetwork::T, q, infiniteQ));
        QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
        QVERIFY(t.loss < last);
        last = t.loss;
        const TunerResult l = matchTuner(load, 50, 3.7, 100, settings(TunerNetwork::Auto, q, infiniteQ, 1e-6));
        QVERIFY(l.matched() && l.loss < t.loss); // an L loses less than a T here
    }
    // Larger capacitors allowed: a T's least loss falls (or stays).
    last = 1e9;
    for (double cMax : { 100e-12, 250e-12, 500e-12, 1000e-12 }) {
        const TunerResult t = matchTuner(load, 50, 3.7, 100, settings(TunerNetwork::T, 100, 1000, cMax));
        QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
        QVERIFY(t.loss <= last + 1e-12);
        last = t.loss;
    }
}

// The T's least loss found by a plain search, written independently of the solver: for each C2
// on a fine grid up to C_max, every coil reactance that brings the resistance to 50 ohm (found by
// its sign changes), then C1 from what reactance is left. Loss-free capacitors, as in the
// published tables of T-network loss at 3.7 MHz. NaN where nothing matches. (A load of 50 ohm
// itself goes straight through, without the network.)
static double searchedLeastTLoss(double load, double frequency, double qCoil, double cMax)
{
    const double w = 2 * M_PI * frequency * 1e6;
    double best = std::numeric_limits<double>::quiet_NaN();
    const auto figures = [&](double c2, double x, double *c1, double *loss) {
        const ComplexImpedance za(load, -1 / (w * c2));
        const ComplexImpedance zb = 1.0 / (1.0 / za + 1.0 / ComplexImpedance(x / qCoil, x));
        *c1 = zb.imag() > 0 ? 1 / (w * zb.imag()) : std::numeric_limits<double>::infinity();
        const double powerLoad = load * std::norm(zb / za); // 1 A into the tuner
        *loss = 10 * std::log10(zb.real() / powerLoad);
        return zb.real() - 50;
    };
    const int c2Steps = 3000, xSteps = 600;
    for (int i = 0; i <= c2Steps; ++i) {
        const double c2 = cMax * std::pow(1e-3, double(c2Steps - i) / c2Steps);
        double c1 = 0, loss = 0;
        const auto x = [&](int j) { return w * tunerMinInductance * std::pow(tunerMaxInductance / tunerMinInductance, double(j) / xSteps); };
        double fa = figures(c2, x(0), &c1, &loss);
        for (int j = 1; j <= xSteps; ++j) {
            const double fb = figures(c2, x(j), &c1, &loss);
            if ((fa < 0) != (fb < 0)) {
                double lo = x(j - 1), hi = x(j), flo = fa;
                for (int k = 0; k < 100; ++k) {
                    const double mid = std::sqrt(lo * hi);
                    const double fm = figures(c2, mid, &c1, &loss);
                    if ((fm < 0) == (flo < 0)) {
                        lo = mid;
                        flo = fm;
                    } else {
                        hi = mid;
                    }
                }
                figures(c2, std::sqrt(lo * hi), &c1, &loss);
                if (c1 <= cMax && !(loss >= best))
                    best = loss;
            }
            fa = fb;
        }
    }
    return best;
}

void TestTuner::leastLossTAgreesWithASearch_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("qCoil");
    for (double q : { 50.0, 100.0, 200.0 })
        for (double r : { 1.0, 5.0, 12.5, 25.0, 100.0, 200.0, 1000.0, 2500.0 })
            QTest::addRow("%g ohm, Q %g", r, q) << r << q;
}

void TestTuner::leastLossTAgreesWithASearch()
{
    QFETCH(double, load);
    QFETCH(double, qCoil);
    const double searched = searchedLeastTLoss(load, 3.7, qCoil, 250e-12);
    const TunerResult t = matchTuner(ComplexImpedance(load, 0), 50, 3.7, 100, settings(TunerNetwork::T, qCoil, infiniteQ));
    QCOMPARE(t.matched(), !std::isnan(searched));
    if (!t.matched())
        return;
    // The search's grid can only miss the least loss from above.
    QVERIFY2(t.loss <= searched + 1e-9 && t.loss > searched - 0.02,
             qPrintable(QStringLiteral("solver %1 dB, search %2 dB").arg(t.loss).arg(searched)));
}

void TestTuner::limitsAreNamed_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<int>("network");
    QTest::addColumn<double>("cMax");
    QTest::addColumn<int>("problem");
    QTest::newRow("R at 0") << 0.0 << 50.0 << 7.0 << int(TunerNetwork::Auto) << 250e-12 << int(TunerProblem::LoadNotPassive);
    // A low-pass L with the shunt C at the load cannot raise a small resistance.
    QTest::newRow("low-pass, shunt at the load, 5 ohm") << 5.0 << 0.0 << 7.0 << int(TunerNetwork::LowPassLoad) << 250e-12
                                                        << int(TunerProblem::NoArrangement);
    // 2 ohm on 160 m: a T needs larger capacitors than 10 pF.
    QTest::newRow("T, 2 ohm, 1.85 MHz, 10 pF") << 2.0 << 0.0 << 1.85 << int(TunerNetwork::T) << 10e-12
                                               << int(TunerProblem::CapacitorAboveMax);
    QTest::newRow("auto L, 2000 ohm, 28 MHz, 0.1 pF") << 2000.0 << 0.0 << 28.0 << int(TunerNetwork::Auto) << 0.1e-12
                                                      << int(TunerProblem::CapacitorAboveMax);
}

void TestTuner::limitsAreNamed()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, frequency);
    QFETCH(int, network);
    QFETCH(double, cMax);
    QFETCH(int, problem);
    const TunerResult t = matchTuner(ComplexImpedance(r, x), 50, frequency, 100, settings(TunerNetwork(network), 100, 1000, cMax));
    QCOMPARE(int(t.problem), problem);
    QVERIFY(!tunerProblemText(t).isEmpty());
}

void TestTuner::placesOnAMatchedLineAgree()
{
    TunerStationInput in;
    in.pieces = { LinePiece::cablePiece(rg58Cable(), 30, true) };
    in.frequency = 14.2;
    in.power = 100;
    in.impedance = ComplexImpedance(50, 0);
    in.settings = settings(TunerNetwork::Auto, infiniteQ, infiniteQ, 1);
    const TunerStation shack = tunerStation(in, TunerPlace::Shack);
    const TunerStation antenna = tunerStation(in, TunerPlace::Antenna);
    QVERIFY(shack.valid() && antenna.valid());
    QVERIFY(std::fabs(shack.totalLoss - antenna.totalLoss) < 1e-3);
    QVERIFY(std::fabs(shack.powerAntenna - antenna.powerAntenna) < 1e-2);
}

// A 2000 ohm load on 30 m of RG-8 type cable at 14 MHz: at the feed point the tuner saves
// several dB. A 2 ohm load behind a short, low-loss line: the line turns it into something the
// T in the shack matches with less loss than at the feed point.
void TestTuner::neitherPlaceWinsAlways()
{
    TunerStationInput in;
    Cable rg8 = rg58Cable();
    rg8.k1 = 0;
    rg8.k2 = 0.00006;
    rg8.k3 = 0.0062;
    in.pieces = { LinePiece::cablePiece(rg8, 30, true) };
    in.frequency = 14;
    in.power = 100;
    in.impedance = ComplexImpedance(2000, 0);
    in.settings = settings(TunerNetwork::T);
    const TunerStation shack = tunerStation(in, TunerPlace::Shack);
    const TunerStation antenna = tunerStation(in, TunerPlace::Antenna);
    QVERIFY2(shack.valid() && antenna.valid(), qPrintable(tunerProblemText(shack.tuner) + tunerProblemText(antenna.tuner)));
    QVERIFY2(shack.totalLoss > antenna.totalLoss + 2,
             qPrintable(QStringLiteral("%1 %2").arg(shack.totalLoss).arg(antenna.totalLoss)));

    Cable lowLoss = rg58Cable();
    lowLoss.k1 = 0;
    lowLoss.k2 = 0.00002;
    lowLoss.k3 = 0.0015;
    lowLoss.velocityFactor = 0.85;
    in.pieces = { LinePiece::cablePiece(lowLoss, 4, true) };
    in.frequency = 3.7;
    in.impedance = ComplexImpedance(2, 0);
    const TunerStation shack2 = tunerStation(in, TunerPlace::Shack);
    const TunerStation antenna2 = tunerStation(in, TunerPlace::Antenna);
    QVERIFY2(shack2.valid() && antenna2.valid(), qPrintable(tunerProblemText(shack2.tuner) + tunerProblemText(antenna2.tuner)));
    QVERIFY2(shack2.totalLoss < antenna2.totalLoss,
             qPrintable(QStringLiteral("%1 %2").arg(shack2.totalLoss).arg(antenna2.totalLoss)));
}

// "Ladder line with the tuner in the shack, or coax with the tuner at the antenna?" for the
// sources' doublet: 91.44 m at 3.6 MHz into 7670 - j760 ohm. The shack tuner matches the
// ladder line to the transmitter's 50 ohm; the ladder line loses about 0.6 dB of it.
void TestTuner::ladderLineOrCoax()
{
    const auto shipped = [](const char *file) {
        Cable c;
        c.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/") + QLatin1String(file));
        return c;
    };
    TunerStationInput in;
    in.frequency = 3.6;
    in.power = 100;
    in.impedance = ComplexImpedance(7670, -760);
    in.settings = settings(TunerNetwork::Auto);
    in.pieces = { LinePiece::cablePiece(shipped("open-wire-2-mm-150-mm.cbl"), 91.44, true) };
    QCOMPARE(tunerReference(in.pieces, TunerPlace::Shack), 50.0);
    QVERIFY(tunerReference(in.pieces, TunerPlace::Antenna) > 580);
    const TunerStation ladder = tunerStation(in, TunerPlace::Shack);
    QVERIFY2(ladder.valid(), qPrintable(tunerProblemText(ladder.tuner)));
    QVERIFY2(ladder.lineLoss > 0.55 && ladder.lineLoss < 0.7, qPrintable(QString::number(ladder.lineLoss)));
    QVERIFY(std::fabs(ladder.swrTransmitter - 1) < 1e-6);
    // Matched to the ladder line at the antenna, the line leaves the transmitter its 589 ohm.
    const TunerStation remote = tunerStation(in, TunerPlace::Antenna);
    QVERIFY(remote.valid());
    QVERIFY2(std::fabs(remote.swrTransmitter - in.pieces.first().cable.impedance / 50) < 0.2,
             qPrintable(QString::number(remote.swrTransmitter)));

    in.pieces = { LinePiece::cablePiece(shipped("rg-213-u.cbl"), 91.44, true) };
    in.pieces.first().cable.velocityFactor = 0.66;
    const TunerStation coax = tunerStation(in, TunerPlace::Antenna);
    QVERIFY2(coax.valid(), qPrintable(tunerProblemText(coax.tuner)));
    // The coax runs matched behind the antenna's tuner: its matched loss, about 1 dB here.
    QVERIFY2(coax.lineLoss > 0.9 && coax.lineLoss < 1.4, qPrintable(QString::number(coax.lineLoss)));
    QVERIFY2(ladder.totalLoss < coax.totalLoss,
             qPrintable(QStringLiteral("%1 %2").arg(ladder.totalLoss).arg(coax.totalLoss)));
}

QTEST_GUILESS_MAIN(TestTuner)
#include "tst_tuner.moc"
