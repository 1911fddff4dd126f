// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/testcables.h"
#include "physics/tunerstation.h"
#include "reports/tunertext.h"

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
    void publishedTLoss_data();
    void publishedTLoss();
    void noCheaperMatchThanTheSolver_data();
    void noCheaperMatchThanTheSolver();
    void aNamedNetworkIsComputedAsNamed();
    void theLHasItsOwnCapacitorLimit();
    void limitsAreNamed_data();
    void limitsAreNamed();
    void verdict_data();
    void verdict();
    void placesOnAMatchedLineAgree();
    void neitherPlaceWinsAlways();
    void ladderLineOrCoax();
    void tunedAcrossASweep_data();
    void tunedAcrossASweep();
};

static TunerSettings settings(TunerNetwork network, double qCoil = 100, double qCap = 1000, double cMax = 250e-12)
{
    TunerSettings s;
    s.network = network;
    s.qCoil = qCoil;
    s.qCapacitor = qCap;
    s.cMax = cMax;
    s.cMaxL = cMax;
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

// Searches written apart from the solver: they scan one part's value on a fine grid, find where
// the other part's phase fits by sign changes and bisection, and take the loss from the currents
// through the network, 1 A or 1 V in. Both respect the solver's limits (coils 0.01 to 100 uH,
// capacitors up to their C max) and can only miss the least loss from above. NaN where nothing
// matches.
namespace search {

using Z = ComplexImpedance;

// A lossy part's impedance (series) or admittance (shunt).
Z coil(double henry, double w, double q) { return Z(std::isinf(q) ? 0 : w * henry / q, w * henry); }
Z capacitor(double farad, double w, double q) { return 1.0 / Z(std::isinf(q) ? 0 : w * farad / q, w * farad); }

bool within(bool isCoil, double value, double cMax)
{
    return isCoil ? value >= tunerMinInductance && value <= tunerMaxInductance : value > 0 && value <= cMax;
}

// Where a function of the logarithm of a value changes sign on a grid: the values there.
template<class F>
QList<double> signChanges(const F &f, double low, double high, int steps)
{
    QList<double> found;
    const auto at = [&](int k) { return low * std::pow(high / low, double(k) / steps); };
    double a = at(0), fa = f(a);
    for (int k = 1; k <= steps; ++k) {
        const double b = at(k), fb = f(b);
        if (std::isfinite(fa) && std::isfinite(fb) && (fa < 0) != (fb < 0)) {
            double lo = a, hi = b, flo = fa;
            for (int i = 0; i < 100; ++i) {
                const double mid = std::sqrt(lo * hi), fm = f(mid);
                if ((fm < 0) == (flo < 0)) {
                    lo = mid;
                    flo = fm;
                } else {
                    hi = mid;
                }
            }
            found << std::sqrt(lo * hi);
        }
        a = b;
        fa = fb;
    }
    return found;
}

// The least loss over the L networks: the part next to the load scanned, the other one's
// impedance (or admittance) what the reference leaves, taken where its phase is the part's.
double leastL(Z load, double r0, double f, double qL, double qC, double cMax)
{
    const double w = 2 * M_PI * f * 1e6;
    double best = std::numeric_limits<double>::quiet_NaN();
    for (bool shuntAtLoad : { true, false }) {
        for (bool innerCoil : { true, false }) {
            for (bool outerCoil : { true, false }) {
                // The inner part's own impedance (in series or across), the outer part's for a
                // value of 1 (its phase).
                const auto inner = [&](double v) { return innerCoil ? coil(v, w, qL) : capacitor(v, w, qC); };
                const Z outerUnit = outerCoil ? coil(1e-6, w, qL) : capacitor(1e-9, w, qC);
                // What the outer part must be: an impedance in series (shunt at the load), an
                // impedance whose inverse is across (shunt at the transmitter).
                const auto needed = [&](double v) {
                    return shuntAtLoad ? Z(r0) - 1.0 / (1.0 / load + 1.0 / inner(v)) : 1.0 / (1.0 / r0 - 1.0 / (load + inner(v)));
                };
                const auto phase = [&](double v) { return (needed(v) * std::conj(outerUnit)).imag(); };
                const double low = innerCoil ? 1e-9 : 1e-15, high = innerCoil ? 1e-3 : 1e-5;
                for (double v : signChanges(phase, low, high, 4000)) {
                    const Z z = needed(v);
                    if (!((z * std::conj(outerUnit)).real() > 0))
                        continue;
                    // |z| = |outerUnit| * (L / 1 uH) for a coil, / (C / 1 nF) for a capacitor.
                    const double ratio = std::abs(z) / std::abs(outerUnit);
                    const double outer = outerCoil ? 1e-6 * ratio : 1e-9 / ratio;
                    if (!within(innerCoil, v, cMax) || !within(outerCoil, outer, cMax))
                        continue;
                    const Z zo = outerCoil ? coil(outer, w, qL) : capacitor(outer, w, qC);
                    double pin = 0, pload = 0;
                    if (shuntAtLoad) { // 1 A into the outer series part
                        const Z node = 1.0 / (1.0 / load + 1.0 / inner(v));
                        pin = (zo + node).real();
                        pload = std::norm(node) * (1.0 / load).real();
                    } else { // 1 V across the outer shunt part
                        pin = (1.0 / zo + 1.0 / (load + inner(v))).real();
                        pload = std::norm(1.0 / (load + inner(v))) * load.real();
                    }
                    const double loss = 10 * std::log10(pin / pload);
                    if (!(loss >= best))
                        best = loss;
                }
            }
        }
    }
    return best;
}

// The least loss of the T: for each C2 on a fine grid, every coil reactance that leaves C1 what
// it can give (the resistance it adds is its reactance over its Q), then C1 from the reactance.
double leastT(Z load, double r0, double f, double qL, double qC, double cMax)
{
    const double w = 2 * M_PI * f * 1e6;
    double best = std::numeric_limits<double>::quiet_NaN();
    const double cq = std::isinf(qC) ? 0 : 1 / qC;
    const int c2Steps = 6000;
    for (int i = 0; i <= c2Steps; ++i) {
        const double c2 = cMax * std::pow(1e-4, double(c2Steps - i) / c2Steps);
        const Z za = load + capacitor(c2, w, qC);
        const auto zb = [&](double l) { return 1.0 / (1.0 / za + 1.0 / coil(l, w, qL)); };
        const auto rest = [&](double l) { return zb(l).real() + cq * zb(l).imag() - r0; };
        for (double l : signChanges(rest, tunerMinInductance, tunerMaxInductance, 400)) {
            const Z node = zb(l);
            if (!(node.imag() > 0))
                continue;
            // A lossy C1: -Im of its impedance is 1/(wC1 (1 + 1/Q^2)).
            const double c1 = 1 / (w * node.imag() * (1 + cq * cq));
            if (!within(false, c1, cMax))
                continue;
            const double pin = (capacitor(c1, w, qC) + node).real();
            const double pload = std::norm(node / za) * load.real();
            const double loss = 10 * std::log10(pin / pload);
            if (!(loss >= best))
                best = loss;
        }
    }
    return best;
}

} // namespace search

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
    const double searched = search::leastT(load, 50, 3.7, qCoil, infiniteQ, 250e-12);
    const TunerResult t = matchTuner(ComplexImpedance(load, 0), 50, 3.7, 100, settings(TunerNetwork::T, qCoil, infiniteQ));
    QCOMPARE(t.matched(), !std::isnan(searched));
    if (!t.matched())
        return;
    // The search's grid can only miss the least loss from above.
    QVERIFY2(t.loss <= searched + 1e-9 && t.loss > searched - 0.02,
             qPrintable(QStringLiteral("solver %1 dB, search %2 dB").arg(t.loss).arg(searched)));
}

// The published least T loss at 3.7 MHz, both capacitors up to 250 pF and loss-free, every row
// of the table: a 50 ohm load included, which the named T matches as it is.
void TestTuner::publishedTLoss_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<double>("qCoil");
    QTest::addColumn<double>("published");
    const struct { double r, q50, q100, q200; } table[] = {
        { 1, 7.47, 4.99, 3.08 }, { 2.5, 4.62, 2.79, 1.57 }, { 5, 3.00, 1.69, 0.91 }, { 10, 1.85, 1.00, 0.52 },
        { 25, 0.95, 0.49, 0.25 }, { 50, 0.62, 0.31, 0.15 }, { 100, 0.53, 0.26, 0.13 }, { 250, 0.43, 0.21, 0.10 },
        { 500, 0.37, 0.18, 0.08 }, { 1000, 0.39, 0.20, 0.10 }, { 2500, 0.61, 0.31, 0.15 },
    };
    for (const auto &row : table) {
        QTest::addRow("%g ohm, Q 50", row.r) << row.r << 50.0 << row.q50;
        QTest::addRow("%g ohm, Q 100", row.r) << row.r << 100.0 << row.q100;
        QTest::addRow("%g ohm, Q 200", row.r) << row.r << 200.0 << row.q200;
    }
}

void TestTuner::publishedTLoss()
{
    QFETCH(double, load);
    QFETCH(double, qCoil);
    QFETCH(double, published);
    const TunerResult t = matchTuner(ComplexImpedance(load, 0), 50, 3.7, 100, settings(TunerNetwork::T, qCoil, infiniteQ));
    QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
    QCOMPARE(t.kind, TunerKind::T);
    QVERIFY2(std::fabs(t.loss - published) < 0.02, qPrintable(QStringLiteral("%1 dB, published %2").arg(t.loss).arg(published)));
}

// Hard loads: a small R with a large reactance of either sign (a short vertical, a loop), lossy
// coils, and reactances of 2 to 4 kilohm; the automatic L and the least-loss T each as good as a
// dense search, and a match wherever the search finds one.
void TestTuner::noCheaperMatchThanTheSolver_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("qCoil");
    QTest::addColumn<double>("qCap");
    QTest::addColumn<double>("cMax");
    QTest::addColumn<bool>("t");
    const struct { const char *name; double r, x, f, qL, qC, cMax; bool t; } cases[] = {
        { "short vertical, 4.7 - j2110, Q 50, L", 4.696, -2109.987, 4.2899, 50, 1000, 1000e-12, false },
        { "7.7 - j767, Q 20, L", 7.748, -767.126, 4.8988, 20, 1000, 250e-12, false },
        { "2 - j1500, Q 20, L", 2, -1500, 1.85, 20, 1000, 4000e-12, false },
        { "1 + j900, Q 200, L", 1, 900, 7.1, 200, 1000, 4000e-12, false },
        { "15 - j3000, Q 100, L", 15, -3000, 3.6, 100, 500, 4000e-12, false },
        { "65 + j3241, Q 50, T", 65.143, 3241.156, 2.5165, 50, 500, 250e-12, true },
        { "51 + j2812, Q 200, T", 50.889, 2812.22, 13.7857, 200, infiniteQ, 250e-12, true },
        { "5 + j2500, Q 20, T", 5, 2500, 7.1, 20, 1000, 250e-12, true },
        { "3 - j2000, Q 100, T", 3, -2000, 3.7, 100, 1000, 250e-12, true },
        { "20 + j4000, Q 100, T", 20, 4000, 1.9, 100, 1000, 250e-12, true },
        { "8 - j400, Q 50, T", 8, -400, 14.2, 50, 1000, 250e-12, true },
    };
    for (const auto &c : cases)
        QTest::newRow(c.name) << c.r << c.x << c.f << c.qL << c.qC << c.cMax << c.t;
}

void TestTuner::noCheaperMatchThanTheSolver()
{
    QFETCH(double, r);
    QFETCH(double, x);
    QFETCH(double, frequency);
    QFETCH(double, qCoil);
    QFETCH(double, qCap);
    QFETCH(double, cMax);
    QFETCH(bool, t);
    const ComplexImpedance load(r, x);
    const double searched = t ? search::leastT(load, 50, frequency, qCoil, qCap, cMax)
                              : search::leastL(load, 50, frequency, qCoil, qCap, cMax);
    const TunerResult solved = matchTuner(load, 50, frequency, 100, settings(t ? TunerNetwork::T : TunerNetwork::Auto, qCoil, qCap, cMax));
    QVERIFY2(!std::isnan(searched), "the search finds a match in every row");
    QVERIFY2(solved.matched(), qPrintable(tunerProblemText(solved)));
    QVERIFY2(solved.loss <= searched + 1e-6,
             qPrintable(QStringLiteral("solver %1 dB (%2), search %3 dB").arg(solved.loss).arg(tunerKindKey(solved.kind)).arg(searched)));
}

// A network the user names is computed as named, a load at the reference included: the T's
// least loss into 50 ohm (the published row); the automatic L goes through within 0.1 % and
// matches beyond it.
void TestTuner::aNamedNetworkIsComputedAsNamed()
{
    const TunerResult t = matchTuner(ComplexImpedance(50, 0), 50, 3.7, 100, settings(TunerNetwork::T, 100, infiniteQ));
    QVERIFY2(t.matched(), qPrintable(tunerProblemText(t)));
    QCOMPARE(t.kind, TunerKind::T);
    QVERIFY2(std::fabs(t.loss - 0.305) < 0.005, qPrintable(QString::number(t.loss)));
    TunerSettings c2 = settings(TunerNetwork::T, 100, infiniteQ);
    c2.c2 = 250e-12;
    QCOMPARE(matchTuner(ComplexImpedance(50, 0), 50, 3.7, 100, c2).kind, TunerKind::T);
    for (double r : { 50.0, 49.999, 50.04 }) {
        const TunerResult through = matchTuner(ComplexImpedance(r, 0), 50, 14, 100, settings(TunerNetwork::Auto));
        QCOMPARE(through.kind, TunerKind::Through);
        QVERIFY(through.matched());
    }
    const TunerResult beyond = matchTuner(ComplexImpedance(49.9, 0), 50, 14, 100, settings(TunerNetwork::Auto));
    QVERIFY2(beyond.matched() && beyond.kind != TunerKind::Through, qPrintable(tunerProblemText(beyond)));
}

// The L's capacitor has its own limit (relay-switched L tuners have thousands of pF): an ordinary
// 12 + j30 at 7 MHz matches with the T's 250 pF in force. Where it does not, the smallest part
// that would do is named.
void TestTuner::theLHasItsOwnCapacitorLimit()
{
    TunerSettings s;
    QCOMPARE(s.cMax, 250e-12);
    QCOMPARE(s.cMaxL, 4000e-12);
    const TunerResult l = matchTuner(ComplexImpedance(12, 30), 50, 7, 100, s);
    QVERIFY2(l.matched(), qPrintable(tunerProblemText(l)));
    QVERIFY(l.c1() > 250e-12);
    s.cMaxL = 250e-12;
    const TunerResult stopped = matchTuner(ComplexImpedance(12.93, -5.4), 50, 14, 100, s);
    QCOMPARE(stopped.problem, TunerProblem::CapacitorAboveMax);
    // The low-pass L needs about 385 pF; the high-pass one 678 pF.
    QVERIFY2(stopped.limit > 370e-12 && stopped.limit < 400e-12, qPrintable(QString::number(stopped.limit * 1e12)));
    QCOMPARE(stopped.bound, 250e-12);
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

// Which place wins, with one tie rule for the window and the command line: the same below
// 0.005 dB; the better place's warning where it leaves the transmitter unmatched; no verdict
// where a place has no match.
void TestTuner::verdict_data()
{
    QTest::addColumn<double>("shackLoss");
    QTest::addColumn<double>("antennaLoss");
    QTest::addColumn<double>("antennaSwr");
    QTest::addColumn<bool>("antennaMatched");
    QTest::addColumn<int>("better");
    QTest::addColumn<double>("saved");
    QTest::addColumn<bool>("unmatched");
    QTest::newRow("the antenna better") << 6.06 << 0.93 << 1.0 << true << int(TunerChoice::Antenna) << 5.13 << false;
    QTest::newRow("the shack better") << 0.50 << 0.80 << 1.0 << true << int(TunerChoice::Shack) << 0.30 << false;
    QTest::newRow("a tie") << 1.000 << 1.004 << 1.0 << true << int(TunerChoice::Same) << 0.0 << false;
    QTest::newRow("just beyond the tie") << 1.000 << 1.006 << 1.0 << true << int(TunerChoice::Shack) << 0.006 << false;
    QTest::newRow("the antenna better, the transmitter unmatched") << 1.0 << 0.3 << 11.8 << true << int(TunerChoice::Antenna) << 0.7 << true;
    QTest::newRow("the shack better, the antenna's transmitter unmatched") << 0.3 << 1.0 << 11.8 << true << int(TunerChoice::Shack) << 0.7
                                                                           << false;
    QTest::newRow("no match at the antenna") << 1.0 << 0.3 << 1.0 << false << int(TunerChoice::None) << qQNaN() << false;
}

void TestTuner::verdict()
{
    QFETCH(double, shackLoss);
    QFETCH(double, antennaLoss);
    QFETCH(double, antennaSwr);
    QFETCH(bool, antennaMatched);
    QFETCH(int, better);
    QFETCH(double, saved);
    QFETCH(bool, unmatched);
    TunerStation shack, antenna;
    shack.place = LineEnd::Transmitter;
    antenna.place = LineEnd::Antenna;
    shack.totalLoss = shackLoss;
    antenna.totalLoss = antennaLoss;
    shack.powerAntenna = 100 / std::pow(10, shackLoss / 10);
    antenna.powerAntenna = 100 / std::pow(10, antennaLoss / 10);
    shack.swrTransmitter = 1;
    antenna.swrTransmitter = antennaSwr;
    if (!antennaMatched)
        antenna.tuner.problem = TunerProblem::CapacitorAboveMax;
    const TunerVerdict v = compareTunerPlaces(shack, antenna);
    QCOMPARE(int(v.better), better);
    QCOMPARE(v.transmitterUnmatched, unmatched);
    if (better == int(TunerChoice::None))
        return;
    QVERIFY(std::fabs(v.saved - saved) < 1e-12);
    QVERIFY(std::fabs(v.watts - (better == int(TunerChoice::Same) ? 0 : std::fabs(shack.powerAntenna - antenna.powerAntenna))) < 1e-12);
}

void TestTuner::placesOnAMatchedLineAgree()
{
    LineInput in;
    TunerSettings s;
    in.pieces = { LinePiece::cablePiece(rg58Cable(), 30, true) };
    in.frequency = 14.2;
    in.power = 100;
    in.impedance = ComplexImpedance(50, 0);
    s = settings(TunerNetwork::Auto, infiniteQ, infiniteQ, 1);
    const TunerStation shack = tunerStation(in, s, LineEnd::Transmitter);
    const TunerStation antenna = tunerStation(in, s, LineEnd::Antenna);
    QVERIFY(shack.valid() && antenna.valid());
    QVERIFY(std::fabs(shack.totalLoss - antenna.totalLoss) < 1e-3);
    QVERIFY(std::fabs(shack.powerAntenna - antenna.powerAntenna) < 1e-2);
}

// A 2000 ohm load on 30 m of RG-8 type cable at 14 MHz: at the feed point the tuner saves
// several dB. A 2 ohm load behind a short, low-loss line: the line turns it into something the
// T in the shack matches with less loss than at the feed point.
void TestTuner::neitherPlaceWinsAlways()
{
    LineInput in;
    TunerSettings s;
    Cable rg8 = rg58Cable();
    rg8.k1 = 0;
    rg8.k2 = 0.00006;
    rg8.k3 = 0.0062;
    in.pieces = { LinePiece::cablePiece(rg8, 30, true) };
    in.frequency = 14;
    in.power = 100;
    in.impedance = ComplexImpedance(2000, 0);
    s = settings(TunerNetwork::T);
    const TunerStation shack = tunerStation(in, s, LineEnd::Transmitter);
    const TunerStation antenna = tunerStation(in, s, LineEnd::Antenna);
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
    const TunerStation shack2 = tunerStation(in, s, LineEnd::Transmitter);
    const TunerStation antenna2 = tunerStation(in, s, LineEnd::Antenna);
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
    LineInput in;
    TunerSettings s;
    in.frequency = 3.6;
    in.power = 100;
    in.impedance = ComplexImpedance(7670, -760);
    s = settings(TunerNetwork::Auto);
    in.pieces = { LinePiece::cablePiece(shipped("open-wire-2-mm-150-mm.cbl"), 91.44, true) };
    QCOMPARE(tunerReference(in.pieces, LineEnd::Transmitter), 50.0);
    QVERIFY(tunerReference(in.pieces, LineEnd::Antenna) > 580);
    const TunerStation ladder = tunerStation(in, s, LineEnd::Transmitter);
    QVERIFY2(ladder.valid(), qPrintable(tunerProblemText(ladder.tuner)));
    QVERIFY2(ladder.lineLoss > 0.55 && ladder.lineLoss < 0.7, qPrintable(QString::number(ladder.lineLoss)));
    QVERIFY(std::fabs(ladder.swrTransmitter - 1) < 1e-6);
    // Matched to the ladder line at the antenna, the line leaves the transmitter its 589 ohm.
    const TunerStation remote = tunerStation(in, s, LineEnd::Antenna);
    QVERIFY(remote.valid());
    QVERIFY2(std::fabs(remote.swrTransmitter - in.pieces.first().cable.impedance / 50) < 0.2,
             qPrintable(QString::number(remote.swrTransmitter)));

    in.pieces = { LinePiece::cablePiece(shipped("rg-213-u.cbl"), 91.44, true) };
    in.pieces.first().cable.velocityFactor = 0.66;
    const TunerStation coax = tunerStation(in, s, LineEnd::Antenna);
    QVERIFY2(coax.valid(), qPrintable(tunerProblemText(coax.tuner)));
    // The coax runs matched behind the antenna's tuner: its matched loss, about 1 dB here.
    QVERIFY2(coax.lineLoss > 0.9 && coax.lineLoss < 1.4, qPrintable(QString::number(coax.lineLoss)));
    QVERIFY2(ladder.totalLoss < coax.totalLoss,
             qPrintable(QStringLiteral("%1 %2").arg(ladder.totalLoss).arg(coax.totalLoss)));
}

// A tuner set at one point of a sweep and left there: matched at that point, and the span it
// carries is the run of points around it whose SWR stays at most 2, no point more.
void TestTuner::tunedAcrossASweep_data()
{
    QTest::addColumn<int>("place");
    QTest::newRow("in the shack") << int(LineEnd::Transmitter);
    QTest::newRow("at the antenna") << int(LineEnd::Antenna);
}

void TestTuner::tunedAcrossASweep()
{
    QFETCH(int, place);
    // A 40 m dipole's impedance at its feed point, 6.6 to 7.6 MHz.
    QList<SweepPoint> antenna;
    for (int i = 0; i <= 200; ++i) {
        const double f = 6.6 + i * 0.005;
        antenna.append({ f, { 65 * f * f / 50.41, 780 * (f / 7.1 - 7.1 / f) }, i + 1 });
    }
    LineInput line = cableLine(rg58Cable(), 30, 0, 0);
    line.at = LineEnd::Antenna;
    const SweepResult sweep = analyseSweep(line, antenna);
    const TunedSweep t = tuneSweep(sweep, line, TunerSettings(), LineEnd(place), 7.3);
    QVERIFY(t.rowHasFigures && t.tuner.matched());
    QCOMPARE(t.frequency, sweep.rows.at(t.row).frequency);
    QVERIFY(std::fabs(t.frequency - 7.3) < 0.003);
    // Matched there; at the antenna to the line's nominal 50 ohm, which the line's complex Zo
    // shows the transmitter a little off.
    QVERIFY2(t.swr.at(t.row) < (LineEnd(place) == LineEnd::Transmitter ? 1.001 : 1.05), qPrintable(QString::number(t.swr.at(t.row))));
    QVERIFY(t.span.valid() && t.span.first <= t.row && t.row <= t.span.last);
    for (qsizetype i = t.span.first; i <= t.span.last; ++i)
        QVERIFY(t.swr.at(i) <= tunedSpanSwr);
    // The span ends where the SWR passes 2 (or with the sweep).
    QVERIFY(t.span.first == 0 || t.swr.at(t.span.first - 1) > tunedSpanSwr);
    QVERIFY(t.span.last == t.swr.size() - 1 || t.swr.at(t.span.last + 1) > tunedSpanSwr);
    QVERIFY2(t.span.last - t.span.first < sweep.rows.size() - 1, "a tuned dipole is no broadband antenna");
}

QTEST_GUILESS_MAIN(TestTuner)
#include "tst_tuner.moc"
