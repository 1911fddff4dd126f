// SPDX-License-Identifier: GPL-3.0-or-later
#include "physics/cablefigures.h"
#include "physics/geometry.h"
#include "physics/feedlineanalysis.h"
#include "physics/lineimpedance.h"
#include "reports/geometrytext.h"
#include "physics/lineimpedance.h"

#include <QTemporaryDir>
#include <QTest>

#include <cmath>

Q_DECLARE_METATYPE(LineGeometry)

// A line from its geometry against the closed forms and against published measurements.
class TestGeometry : public QObject
{
    Q_OBJECT

private slots:
    void impedanceClosedForms_data();
    void impedanceClosedForms();
    void proximityFactor();
    void measuredOpenWireLine();
    void coaxOfRg213Dimensions();
    void claddingLimit();
    void roundWireExactly_data();
    void roundWireExactly();
    void cableTypeFollowsTheCurve();
    void refusals_data();
    void refusals();
    void wholeLineOfOpenWireAndWindowLine();
};

static LineGeometry twoWire(double dMm, double spacingMm, double er = 1)
{
    LineGeometry g;
    g.shape = LineShape::TwoWire;
    g.d = dMm / 1000;
    g.outer = spacingMm / 1000;
    g.permittivity = er;
    return g;
}

static LineGeometry coax(double dMm, double outerMm, double er, double tanDelta)
{
    LineGeometry g;
    g.d = dMm / 1000;
    g.outer = outerMm / 1000;
    g.permittivity = er;
    g.lossTangent = tanDelta;
    return g;
}

void TestGeometry::impedanceClosedForms_data()
{
    QTest::addColumn<LineGeometry>("geometry");
    QTest::addColumn<double>("impedance");
    QTest::addColumn<double>("vf");
    // 120 acosh(S/d) / sqrt(er) and 60 ln(D/d) / sqrt(er), computed by hand.
    QTest::newRow("open wire 2 mm at 150 mm") << twoWire(2, 150) << 120 * std::acosh(75.0) << 1.0;
    QTest::newRow("#16 at 19.05 mm") << twoWire(1.291, 19.05) << 120 * std::acosh(19.05 / 1.291) << 1.0;
    QTest::newRow("two-wire in er 4") << twoWire(1, 10, 4) << 60 * std::acosh(10.0) << 0.5;
    QTest::newRow("coax air D/d = e") << coax(1, std::exp(1.0), 1, 0) << 60.0 << 1.0;
    QTest::newRow("coax solid PE") << coax(2.26, 7.24, 2.25, 0) << 40 * std::log(7.24 / 2.26) << 1 / 1.5;
}

void TestGeometry::impedanceClosedForms()
{
    QFETCH(LineGeometry, geometry);
    QFETCH(double, impedance);
    QFETCH(double, vf);
    const GeometryLine line = lineFromGeometry(geometry);
    QVERIFY(line.valid());
    QVERIFY2(std::fabs(line.impedance - impedance) < 0.01, qPrintable(QString::number(line.impedance)));
    QCOMPARE(line.velocityFactor, vf);
}

void TestGeometry::proximityFactor()
{
    // Wires close together crowd their current on the facing sides: 1/sqrt(1 - (d/S)^2)
    // times the loss of the same Zo's isolated wires, nothing at a wide spacing.
    const auto perImpedance = [](double spacing) {
        const GeometryLine line = lineFromGeometry(twoWire(1, spacing));
        return line.k3 * line.impedance;
    };
    const double wide = perImpedance(1000);
    QVERIFY(std::fabs(perImpedance(2) / wide - 1 / std::sqrt(1 - 0.25)) < 1e-5);
    QVERIFY(std::fabs(perImpedance(1.1) / wide - 1 / std::sqrt(1 - 1 / 1.21)) < 1e-5);
    // Skin effect: far into it the conductor loss grows with sqrt(f) above its k1, the
    // dielectric's with f.
    const GeometryLine pe = lineFromGeometry(coax(1, 3.5, 2.25, 2e-4));
    QVERIFY(std::fabs((pe.conductorLoss(400) - pe.k1) / (pe.conductorLoss(100) - pe.k1) - 2) < 1e-4);
    QCOMPARE(pe.dielectricLoss(400), 4 * pe.dielectricLoss(100));
    // pi f sqrt(er) tan(delta) / c in neper: 0.0027 dB/m at 100 MHz.
    QVERIFY(std::fabs(pe.dielectricLoss(100) - 8.685889638 * 3.141592653589793 * 1e8 * 1.5 * 2e-4 / 299792458.0) < 1e-12);
}

void TestGeometry::measuredOpenWireLine()
{
    // #16 copper (1.291 mm) at 19.05 mm: 0.00984 dB/m measured at 50 MHz, 399 ohm.
    const GeometryLine line = lineFromGeometry(twoWire(1.291, 19.05));
    QVERIFY2(std::fabs(line.loss(50) / 0.00984 - 1) < 0.02, qPrintable(QString::number(line.loss(50), 'g', 6)));
    QVERIFY(std::isnan(line.cladLimit));
}

void TestGeometry::coaxOfRg213Dimensions()
{
    // Smooth solid conductors lose least: a coax of RG-213's dimensions (7-strand inner of
    // 2.26 mm, braid of 7.24 mm) from its geometry lies below the datasheet, the stranding
    // and the braid adding the rest, by a share that stays within a narrow band.
    Cable sheet;
    sheet.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/rg-213-u.cbl"));
    const GeometryLine line = lineFromGeometry(coax(2.26, 7.24, 2.25, 2e-4));
    for (double f : { 10.0, 28.0, 100.0, 430.0, 1000.0 }) {
        const double ratio = line.loss(f) / (sheet.attenuation(f, 100) / 100);
        QVERIFY2(ratio > 0.65 && ratio < 0.85, qPrintable(QStringLiteral("%1 MHz: %2").arg(f).arg(ratio)));
    }
}

void TestGeometry::claddingLimit()
{
    // Copper-clad steel of 1.024 mm with its 67 um: three skin depths in copper,
    // 3 * 66 um / sqrt(f MHz), fill the cladding near 9 MHz (the sources: copper-clad steel
    // loses more below about 7 MHz); a thinner cladding moves that up.
    LineGeometry g = twoWire(1.024, 25);
    g.material = ConductorMaterial::CopperCladSteel;
    const GeometryLine byDefault = lineFromGeometry(g);
    QVERIFY2(byDefault.cladLimit > 7 && byDefault.cladLimit < 10, qPrintable(QString::number(byDefault.cladLimit)));
    // The limit travels with the cable type made of it, and every figure below it says so (the
    // geometry dialog alone said it).
    const Cable clad = cableFromGeometry(g, byDefault, 1.8, 450);
    QCOMPARE(clad.validFrom, QString::number(byDefault.cladLimit, 'g', 3).toDouble());
    QVERIFY(analyseFeedLine(cableLine(clad, 30, 1.8, 100)).figures.belowModelLimit);
    QCOMPARE(analyseFeedLine(cableLine(clad, 30, 1.8, 100)).figures.modelLimit, clad.validFrom);
    QVERIFY(!analyseFeedLine(cableLine(clad, 30, 14, 100)).figures.belowModelLimit);
    g.cladding = 20e-6;
    const GeometryLine thin = lineFromGeometry(g);
    QVERIFY2(thin.cladLimit > 95 && thin.cladLimit < 105, qPrintable(QString::number(thin.cladLimit)));
    // The surface is copper as long as the current stays in it.
    QCOMPARE(thin.k3, lineFromGeometry(twoWire(1.024, 25)).k3);
    g.material = ConductorMaterial::Aluminium;
    g.conductivity = surfaceConductivity(g.material);
    QVERIFY(std::isnan(lineFromGeometry(g).cladLimit));
    QVERIFY(lineFromGeometry(g).k3 > thin.k3);
}

// The exact internal resistance of a round wire against the Kelvin functions' power series,
// written apart (ber, bei and their derivatives term by term): R/R_dc = (q/2) (ber bei' - bei
// ber') / (ber'^2 + bei'^2), q = sqrt(2) a/delta. The surface formula Rs/(pi d) is its skin
// limit, 31 % low for 0.2 mm of copper at 1 MHz.
static double kelvinRatio(double q)
{
    double ber = 0, bei = 0, dber = 0, dbei = 0;
    double fact2k = 1; // (2k)!
    for (int k = 0; k < 60; ++k) {
        if (k > 0)
            fact2k *= (2.0 * k - 1) * (2.0 * k);
        const double fact2k1 = fact2k * (2.0 * k + 1);
        const double sign = k % 2 ? -1 : 1;
        const double a = std::pow(q / 2, 4 * k) / (fact2k * fact2k), b = std::pow(q / 2, 4 * k + 2) / (fact2k1 * fact2k1);
        ber += sign * a;
        bei += sign * b;
        if (k > 0)
            dber += sign * a * 4 * k / q;
        dbei += sign * b * (4 * k + 2) / q;
    }
    return q / 2 * (ber * dbei - bei * dber) / (dber * dber + dbei * dbei);
}

void TestGeometry::roundWireExactly_data()
{
    QTest::addColumn<double>("diameterMm");
    QTest::addColumn<double>("frequency");
    for (double d : { 0.2, 1.0, 2.053 })
        for (double f : { 0.05, 1.0, 1.8, 30.0 })
            QTest::addRow("%g mm, %g MHz", d, f) << d << f;
}

void TestGeometry::roundWireExactly()
{
    QFETCH(double, diameterMm);
    QFETCH(double, frequency);
    const double a = diameterMm / 2000;
    const double delta = 1 / std::sqrt(M_PI * frequency * 1e6 * 4e-7 * M_PI * copperConductivity);
    const double q = std::sqrt(2.0) * a / delta;
    const double dc = 1 / (copperConductivity * M_PI * a * a);
    const double exact = roundWireResistance(a, copperConductivity, frequency);
    if (q < 25) // the power series keeps its digits
        QVERIFY2(std::fabs(exact / (dc * kelvinRatio(q)) - 1) < 1e-10,
                 qPrintable(QStringLiteral("%1 against %2").arg(exact / dc).arg(kelvinRatio(q))));
    // Never below the skin limit; near it where the wire is thick.
    const double surface = 1 / (copperConductivity * delta * M_PI * 2 * a);
    QVERIFY(exact >= surface);
    if (q > 20)
        QVERIFY(exact / surface - 1 < 0.06);
    if (diameterMm == 0.2 && frequency == 1.0)
        QVERIFY2(std::fabs(surface / exact - 0.69) < 0.01, qPrintable(QString::number(surface / exact)));
}

void TestGeometry::cableTypeFollowsTheCurve()
{
    LineGeometry g = coax(2.26, 7.24, 2.25, 2e-4);
    const GeometryLine line = lineFromGeometry(g);
    Cable c = cableFromGeometry(g, line, 1.8, 450);
    QCOMPARE(c.f[0], 1.8);
    QCOMPARE(c.f[9], 450.0);
    // The points on the exact curve; the model's two conductor terms within 0.2 % of it (at
    // 1.8 MHz the wire is 23 skin depths thick).
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(c.d[i], 100 * line.loss(c.f[i]));
        QVERIFY2(std::fabs(c.attenuation(c.f[i], 100) / c.d[i] - 1) < 2e-3, qPrintable(QString::number(c.f[i])));
    }
    QCOMPARE(c.k1, line.k1);
    QVERIFY(c.error > 0 && c.error < 1e-4);
    QCOMPARE(c.impedance, std::round(line.impedance * 10) / 10);
    QCOMPARE(c.velocityFactor, 0.6667); // 1/1.5 to the digits er carries, not 0.6666666666666666
    QVERIFY(c.remarks.contains(QLatin1String("d 2.26 mm, D 7.24 mm")));

    // Saved and read back like any other type.
    QTemporaryDir dir;
    c.name = QStringLiteral("RG-213 dimensions");
    c.filePath = dir.filePath(QStringLiteral("g.cbl"));
    QVERIFY(c.save());
    Cable back;
    back.load(c.filePath);
    QCOMPARE(back.k2, c.k2);
    QCOMPARE(back.k3, c.k3);
    QCOMPARE(back.impedance, c.impedance);
    QCOMPARE(back.velocityFactor, c.velocityFactor);
    QCOMPARE(back.remarks, c.remarks);
    QCOMPARE(back.attenuation(14, 30), c.attenuation(14, 30));
}

void TestGeometry::refusals_data()
{
    QTest::addColumn<LineGeometry>("geometry");
    QTest::addColumn<int>("problem");
    QTest::newRow("no diameter") << twoWire(0, 10) << int(GeometryProblem::NoDiameter);
    QTest::newRow("spacing at the wire") << twoWire(2, 2) << int(GeometryProblem::OuterNotAboveInner);
    QTest::newRow("shield inside") << coax(3, 2, 1, 0) << int(GeometryProblem::OuterNotAboveInner);
    QTest::newRow("er below 1") << coax(1, 3, 0.9, 0) << int(GeometryProblem::PermittivityBelowOne);
    QTest::newRow("negative tan delta") << coax(1, 3, 2, -1e-4) << int(GeometryProblem::NegativeLossTangent);
    QTest::newRow("NaN spacing") << twoWire(1, std::nan("")) << int(GeometryProblem::OuterNotAboveInner);
    LineGeometry thick = twoWire(1, 10);
    thick.material = ConductorMaterial::CopperCladSteel;
    thick.cladding = 0.6e-3;
    QTest::newRow("cladding beyond the wire") << thick << int(GeometryProblem::NoCladding);
    LineGeometry dead = twoWire(1, 10);
    dead.conductivity = 0;
    QTest::newRow("no conductivity") << dead << int(GeometryProblem::NoConductivity);
}

void TestGeometry::refusals()
{
    QFETCH(LineGeometry, geometry);
    QFETCH(int, problem);
    const GeometryLine line = lineFromGeometry(geometry);
    QCOMPARE(int(line.problem), problem);
    QVERIFY(!geometryProblemText(line.problem).isEmpty());
}

void TestGeometry::wholeLineOfOpenWireAndWindowLine()
{
    // 91.44 m at 3.6 MHz into 7670 - j760 ohm: the 600 ohm open-wire line loses about
    // 0.6 dB, the "553" window line about 4 dB.
    SectionInput in;
    in.frequency = 3.6;
    in.length = 91.44;
    in.power = 100;
    in.impedance = { 7670, -760 };
    LineGeometry open = twoWire(2, 150, 1 / (0.98 * 0.98));
    Cable openWire = cableFromGeometry(open, lineFromGeometry(open), 1.8, 450);
    in.velocityFactor = openWire.velocityFactor;
    const LineImpedanceResult a = lineImpedance(openWire, in);
    QVERIFY2(a.totalLoss > 0.55 && a.totalLoss < 0.7, qPrintable(QString::number(a.totalLoss)));

    Cable window;
    window.load(QStringLiteral(VELMORA_SOURCE_DIR "/cables/window-line-553.cbl"));
    QCOMPARE(window.impedance, 395.0);
    in.velocityFactor = window.velocityFactor;
    const LineImpedanceResult b = lineImpedance(window, in);
    QVERIFY2(b.totalLoss > 3.5 && b.totalLoss < 4.5, qPrintable(QString::number(b.totalLoss)));
}

QTEST_GUILESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
