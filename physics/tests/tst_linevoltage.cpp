// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineimpedance.h"
#include "reports/linetext.h"
#include "physics/linevoltage.h"
#include "sweepfile/sweepfile.h"
#include "testsupport/testcables.h"

#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(VoltageKind)

// Voltage and current on the line: the published case and its rule of thumb, a lossless line
// whose maxima change places with the load, a matched line, and every kind of rating.
class TestLineVoltage : public QObject
{
    Q_OBJECT

private slots:
    void publishedCase();
    void losslessLine_data();
    void losslessLine();
    void matchedLine();
    void ratings_data();
    void ratings();
    void estimateAtTheTransmitter();
    void peaksAlmostAlike();
    void estimateWithConnectorsIsABound();
};

static SectionInput line(const Cable &c, double mhz, double length, double power, ComplexImpedance load)
{
    SectionInput in;
    in.frequency = mhz;
    in.length = length;
    in.power = power;
    in.velocityFactor = c.velocityFactor;
    in.impedance = load;
    return in;
}

// 100 ft at 14 MHz, 1500 W into 50 - j500 (the line of the published worked example B): the
// rule of thumb sqrt(P*R0*SWR) at the input gives 621.7 V and 12.43 A; the exact maximum
// along the line is a little lower and lies near the input.
void TestLineVoltage::publishedCase()
{
    const Cable c = splitLossCable(14, 0.052029301060851074, 0.002457284638730888, 0.660197);
    const SectionInput in = line(c, 14, 30.48, 1500, { 50, -500 });
    const LineImpedanceResult r = lineImpedance(c, in);
    QVERIFY(std::fabs(r.swrInput - 5.154) < 0.001);
    const double ruleVolts = std::sqrt(1500 * 50 * r.swrInput), ruleAmps = std::sqrt(1500 * r.swrInput / 50);
    QCOMPARE(QString::number(ruleVolts, 'f', 1), QStringLiteral("621.7"));
    QCOMPARE(QString::number(ruleAmps, 'f', 2), QStringLiteral("12.43"));
    const LineVoltage v = lineVoltage(in, r);
    QVERIFY(v.valid());
    QVERIFY2(v.maxVoltage < ruleVolts && v.maxVoltage > 0.9 * ruleVolts, qPrintable(QString::number(v.maxVoltage)));
    QVERIFY2(v.maxCurrent < ruleAmps && v.maxCurrent > 0.9 * ruleAmps, qPrintable(QString::number(v.maxCurrent)));
    // Within a half wavelength (7.07 m) of the input.
    const double halfWave = r.length.wavelength / 2;
    QVERIFY2(v.maxVoltageFromAntenna > 30.48 - halfWave, qPrintable(QString::number(v.maxVoltageFromAntenna)));
    QVERIFY(v.maxCurrentFromAntenna > 30.48 - halfWave);
    // At the ends: the input's voltage from the power, the load's from the power delivered.
    QVERIFY(std::fabs(v.inputVoltage * v.inputVoltage * r.input.real() / std::norm(r.input) - 1500) < 1e-6);
    QVERIFY(std::fabs(v.loadCurrent * v.loadCurrent * 50 - r.powerLoad) < 1e-6 * r.powerLoad);
    QCOMPARE(v.peakVoltage(), std::sqrt(2.0) * v.maxVoltage);
    QVERIFY(v.maxVoltage >= v.inputVoltage && v.maxVoltage >= v.loadVoltage);
}

void TestLineVoltage::losslessLine_data()
{
    QTest::addColumn<double>("load");
    QTest::addColumn<bool>("voltageMaxAtLoad");
    QTest::newRow("150 ohm: the voltage highest at the load") << 150.0 << true;
    QTest::newRow("16.7 ohm: the current highest at the load") << 16.7 << false;
}

// Nearly no loss: the maxima of V and I lie a quarter wave apart and change places with the
// load, and the highest over the lowest is the SWR.
void TestLineVoltage::losslessLine()
{
    QFETCH(double, load);
    QFETCH(bool, voltageMaxAtLoad);
    Cable c(QStringLiteral("ideal.cbl"));
    c.k1 = 1e-12;
    c.k2 = 0;
    c.k3 = 0;
    c.velocityFactor = 1;
    // 1 m at 149.896229 MHz is half a wavelength: a quarter wave is 0.5 m.
    const SectionInput in = line(c, 149.896229, 1, 100, load);
    const LineImpedanceResult r = lineImpedance(c, in);
    const LineVoltage v = lineVoltage(in, r);
    const double swr = load > 50 ? load / 50 : 50 / load;
    QVERIFY2(std::fabs(v.maxVoltage / v.minVoltage - swr) < 1e-6 * swr, qPrintable(QString::number(v.maxVoltage / v.minVoltage)));
    QVERIFY(std::fabs(v.maxCurrent / v.minCurrent - swr) < 1e-6 * swr);
    // A half-wave line repeats the load; the maxima are at an end and a quarter wave from it.
    const double quarter = 0.5;
    const double vAt = v.maxVoltageFromAntenna, iAt = v.maxCurrentFromAntenna;
    // Every half wave repeats: 0 and 1 m are the same place in the pattern.
    const auto at = [](double where, double want) {
        const double off = std::fmod(where - want + 10, 1.0);
        return std::min(off, 1.0 - off) < 1e-3;
    };
    QVERIFY2(at(vAt, voltageMaxAtLoad ? 0 : quarter), qPrintable(QString::number(vAt)));
    QVERIFY2(at(iAt, voltageMaxAtLoad ? quarter : 0), qPrintable(QString::number(iAt)));
    // Without loss the load takes the whole power: P = V^2/R there.
    QVERIFY(std::fabs(v.loadVoltage * v.loadVoltage / load - 100) < 1e-6);
}

// Into Zo itself nothing reflects: |V| is sqrt(P*|Zo|^2/Re Zo), about sqrt(P*R0), and falls
// along the line by its loss.
void TestLineVoltage::matchedLine()
{
    Cable c(QStringLiteral("lmr.cbl"));
    c.k1 = 0.0004;
    c.k2 = 0.00002;
    c.k3 = 0.0038;
    c.velocityFactor = 0.85;
    SectionInput in = line(c, 145, 25, 100, 50);
    in.impedance = lineConstants(c, 145, 0.85).zo;
    const LineImpedanceResult r = lineImpedance(c, in);
    const LineVoltage v = lineVoltage(in, r);
    QVERIFY(std::fabs(v.inputVoltage - std::sqrt(100 * 50.0)) < 1e-2);
    QVERIFY(std::fabs(v.loadVoltage - v.inputVoltage * std::pow(10.0, -r.matchedLoss / 20)) < 1e-9 * v.inputVoltage);
    QVERIFY(std::fabs(v.maxVoltage - v.inputVoltage) < 1e-9 * v.inputVoltage);
    QVERIFY(v.maxVoltageFromAntenna > 25 - 1e-6);
    QVERIFY(std::fabs(v.minVoltage - v.loadVoltage) < 1e-6 * v.loadVoltage);
    // The chart runs from the antenna to the transmitter.
    QVERIFY(v.profile.first().fromAntenna < 0.1 && v.profile.last().fromAntenna > 24.9);
}

void TestLineVoltage::ratings_data()
{
    QTest::addColumn<double>("rating");
    QTest::addColumn<VoltageKind>("kind");
    QTest::addColumn<double>("percent"); // of 500 V rms (707 V peak) on the line; NaN: not compared
    QTest::addColumn<QString>("note");
    const double nan = std::nan("");
    QTest::newRow("RF peak") << 1000.0 << VoltageKind::RfPeak << 70.71067811865476 << "";
    QTest::newRow("RF peak, over") << 600.0 << VoltageKind::RfPeak << 117.85113019775793 << "Über der Spannungsfestigkeit des Kabels: 707 V Spitze, Angabe 600 V (HF-Spitzenspannung): 118 %";
    QTest::newRow("rms operating") << 1000.0 << VoltageKind::RmsOperating << 50.0 << "";
    QTest::newRow("rms operating, over") << 400.0 << VoltageKind::RmsOperating << 125.0 << "Über der Spannungsfestigkeit des Kabels: 500 V eff., Angabe 400 V (effektive Betriebsspannung): 125 %";
    QTest::newRow("DC test") << 300.0 << VoltageKind::DcTest << nan << "Spannungsangabe des Kabels: 300 V (Gleichspannungs-Prüfspannung), keine Grenze für HF-Betrieb.";
    QTest::newRow("safety") << 300.0 << VoltageKind::Safety << nan << "Spannungsangabe des Kabels: 300 V (Sicherheitsnorm für Gebäude), keine Grenze für HF-Betrieb.";
    QTest::newRow("kind unknown: as a peak") << 1000.0 << VoltageKind::Unknown << 70.71067811865476 << "Die Art der Spannungsangabe (1000 V) ist nicht bekannt: verglichen als Spitzenwert.";
    QTest::newRow("kind unknown, over") << 500.0 << VoltageKind::Unknown << 141.4213562373095 << "Über der Spannungsfestigkeit des Kabels: 707 V Spitze, Angabe 500 V (Art nicht bekannt): 141 %";
    QTest::newRow("no rating") << nan << VoltageKind::Unknown << nan << "";
}

void TestLineVoltage::ratings()
{
    QFETCH(double, rating);
    QFETCH(VoltageKind, kind);
    QFETCH(double, percent);
    QFETCH(QString, note);
    Cable c(QStringLiteral("c.cbl"));
    c.voltageRating = rating;
    c.voltageKind = kind;
    const VoltageCheck check = checkVoltage(c, 500);
    QCOMPARE(check.rated, std::isfinite(rating));
    QCOMPARE(check.compares(), std::isfinite(percent));
    if (std::isfinite(percent))
        QVERIFY(std::fabs(check.percent - percent) < 1e-9);
    QCOMPARE(check.over, percent > 100);
    QCOMPARE(voltageNote(check), note);
    VoltageKind back = VoltageKind::RfPeak;
    QVERIFY(voltageKindOfKey(voltageKindKey(kind), &back));
    QCOMPARE(back, kind);
}

void TestLineVoltage::estimateAtTheTransmitter()
{
    QCOMPARE(peakVoltageEstimate(1500, 50, 5.154), std::sqrt(2 * 1500 * 50 * 5.154));
    QVERIFY(std::isnan(peakVoltageEstimate(100, 50, std::nan(""))));
    QVERIFY(std::isnan(peakVoltageEstimate(100, 50, 0.5)));
}

// Half a metre of LMR-400 at 1296 MHz into an open: the standing-wave peaks near both ends
// differ by less than the sampling's error, and the highest sample sat on the lower one
// (731.986 V at 0 m where 732.018 V lies at 0.49 m). Every near peak is refined; the result
// is the highest |V| on the line to 1e-9, as a dense search finds it.
void TestLineVoltage::peaksAlmostAlike()
{
    Cable c(QStringLiteral(VELMORA_SOURCE_DIR "/cables/lmr-400.cbl"));
    c.load(c.filePath);
    const SectionInput in = line(c, 1296, 0.5, 100, openCircuit());
    const LineImpedanceResult r = lineImpedance(c, in);
    const LineVoltage v = lineVoltage(in, r);
    QVERIFY(v.valid());
    // A dense search of its own: V(z) from the input, every 0.5 um, then the best refined.
    const std::complex<double> vin = std::sqrt(in.power / r.input.real()) * std::abs(r.input);
    const std::complex<double> iin = vin / r.input;
    const auto volts = [&](double z) {
        return std::abs(vin * std::cosh(r.gamma * z) - iin * r.zo * std::sinh(r.gamma * z));
    };
    double best = 0, at = 0;
    for (int i = 0; i <= 1000000; ++i) {
        const double z = 0.5 * i / 1000000;
        if (const double here = volts(z); here > best) {
            best = here;
            at = z;
        }
    }
    QVERIFY2(v.maxVoltage >= best * (1 - 1e-12), qPrintable(QStringLiteral("%1 < %2").arg(v.maxVoltage, 0, 'f', 6).arg(best, 0, 'f', 6)));
    QVERIFY2(std::fabs(v.maxVoltage - best) <= 1e-9 * best, qPrintable(QStringLiteral("%1 %2").arg(v.maxVoltage, 0, 'f', 9).arg(best, 0, 'f', 9)));
    QVERIFY2(std::fabs(v.maxVoltageFromAntenna - (0.5 - at)) < 1e-4, qPrintable(QString::number(v.maxVoltageFromAntenna)));
    QVERIFY(v.minVoltage <= v.loadVoltage && v.minVoltage <= v.inputVoltage);
}

// 1000 W, 1 dB of connectors, SWR 10 at the antenna on 10 m of RG-213 at 14 MHz: the main
// window said 581 V, taking the SWR the connectors show the transmitter; the exact voltage on
// the line reaches 815 V for some phase of the load. The estimate is a bound on it: the power
// behind the connectors with the highest SWR on the cable, 891 V.
void TestLineVoltage::estimateWithConnectorsIsABound()
{
    Cable c(QStringLiteral(VELMORA_SOURCE_DIR "/cables/rg-213-u-belden-8267.cbl"));
    c.load(c.filePath);
    LineInput station = cableLine(c, 10, 14, 1000, 1);
    station.swr = 10;
    const CableFigures f = analyseFeedLine(station).figures;
    const double intoCable = 1000 / std::pow(10.0, 0.1);
    QVERIFY(std::fabs(f.peakVoltageEstimate - std::sqrt(2 * intoCable * 50 * 10)) < 1e-9);
    double exact = 0;
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const std::complex<double> gamma = std::polar(9.0 / 11, degrees * M_PI / 180);
        const SectionInput in = line(c, 14, 10, intoCable, 50.0 * (1.0 + gamma) / (1.0 - gamma));
        exact = std::max(exact, lineVoltage(in, lineImpedance(c, in)).peakVoltage());
    }
    QVERIFY2(exact > 800 && f.peakVoltageEstimate >= exact, qPrintable(QStringLiteral("%1 %2").arg(exact).arg(f.peakVoltageEstimate)));
    // Read at the transmitter instead (the SWR the carried figures give there): the cable's
    // complex Zo spreads that reading over the load's phase, and the bound at its highest SWR is
    // no lower.
    station.swr = carriedLineFigures(station).line.swrTransmitter;
    station.at = LineEnd::Transmitter;
    const FeedLineAnalysis read = analyseFeedLine(station);
    QVERIFY(read.figures.peakVoltageEstimate >= f.peakVoltageEstimate * (1 - 1e-6));
}

QTEST_GUILESS_MAIN(TestLineVoltage)
#include "tst_linevoltage.moc"
