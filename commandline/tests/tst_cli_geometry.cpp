// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// `velmora geometry`: a line from its dimensions.
class TestCliGeometry : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void geometryOfALine();
};

// A line from its dimensions: the figures of the geometry's formulas, the clad wire's limit,
// and a cable type that is never written over a file.
void TestCliGeometry::geometryOfALine()
{
    // The command takes millimetres and LineGeometry metres, so 1.291 and 19.05 appear below with
    // e-3.
    const QJsonObject open = json({ "geometry", "twin", "--d", "1.291", "--spacing", "19.05", "--surroundings", "air" }).object();
    LineGeometry g;
    g.shape = LineShape::TwoWire;
    g.d = 1.291e-3;
    g.outer = 19.05e-3;
    // The word air on the command line stands for AirWithSpacers; the expected figures come out
    // only with that permittivity.
    g.permittivity = dielectricFigures(Surroundings::AirWithSpacers).permittivity;
    const GeometryLine line = lineFromGeometry(g);
    QCOMPARE(open.value("impedance_ohm").toDouble(), line.impedance);
    QCOMPARE(open.value("velocity_factor").toDouble(), 0.98);
    QCOMPARE(open.value("k1").toDouble(), line.k1); // a quarter of the wires' DC resistance
    // The help's default cladding is the one taken: a tenth of the volume of a cca wire.
    bool stated = false;
    // The flag keeps its value once an entry has matched. The percentage is computed from
    // defaultCladding() and looked for in the help with two decimals, so changing the default
    // without the help's text fails. arg() replaces %1 only; the single % after it stays as the
    // percent sign.
    for (const HelpSection &section : commandLineHelp().sections)
        for (const HelpEntry &e : section.entries)
            stated = stated || (e.term == QLatin1String("--cladding UM")
                                && e.text.contains(QStringLiteral("%1 % for cca").arg(
                                        QString::number(defaultCladding(ConductorMaterial::CopperCladAluminium, 1) * 100, 'f', 2))));
    QVERIFY(stated);
    QCOMPARE(open.value("k3").toDouble(), line.k3);
    // The lower limit belongs to copper-clad steel; for this line the key is there and null.
    QVERIFY(open.value("ccs_low_frequency_mhz").isNull());
    const QJsonArray points = open.value("points").toArray();
    // No frequency range was given: the default table has ten points, from 1.8 to 450 MHz.
    QCOMPARE(points.size(), 10);
    QCOMPARE(points.first().toObject().value("frequency_mhz").toDouble(), 1.8);
    QCOMPARE(points.last().toObject().value("frequency_mhz").toDouble(), 450.0);
    for (const QJsonValue &point : points) {
        const QJsonObject p = point.toObject();
        // The total must be the sum of the two parts as written, which rounding each of them for
        // itself would break.
        QCOMPARE(p.value("loss_db_per_100m").toDouble(),
                 p.value("conductor_db_per_100m").toDouble() + p.value("dielectric_db_per_100m").toDouble());
    }

    // The range is set this time; the last point must then be exactly --f-high and not the nearest
    // step below it.
    const QJsonObject clad = json({ "geometry", "coax", "--d", "1", "--D", "4.6", "--dielectric", "foam-pe", "--material",
                                    "ccs", "--f-low", "1", "--f-high", "1000" })
                                     .object();
    // The limit lies above 5 MHz although the table starts at 1 MHz, so this wire has points below
    // the range in which its cladding carries the current alone.
    QVERIFY(clad.value("ccs_low_frequency_mhz").toDouble() > 5);
    QVERIFY(clad.value("k2").toDouble() > 0);
    QCOMPARE(clad.value("points").toArray().last().toObject().value("frequency_mhz").toDouble(), 1000.0);
    // The plain run of the same wire has to put that limit into words.
    const Run plainRun = run({ "geometry", "coax", "--d", "1", "--D", "4.6", "--dielectric", "foam-pe", "--material", "ccs" });
    QVERIFY(plainRun.out.contains(QLatin1String("less than three skin depths")));

    const QString saved = m_dir.filePath(QStringLiteral("ladder.cbl"));
    const QStringList save { "geometry", "twin", "--d", "2", "--spacing", "150", "--surroundings", "air", "--save", saved };
    // The first save goes to a new file and must succeed; its name is what the second save is
    // later held against.
    QCOMPARE(run(save + QStringList { "--name", "Ladder" }).code, 0);
    Cable c(saved);
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("Ladder"));
    // Spacing over diameter is 150 / 2 = 75, and 120 times acosh(75) times 0.98 is about 589.3
    // ohms. The tolerance of 0.05 leaves room for a file that keeps one decimal.
    QVERIFY(std::fabs(c.impedance - 120 * std::acosh(75.0) * 0.98) <= 0.05);
    const Run again = run(save + QStringList { "--name", "Other" });
    // Code 1: the arguments are right, but the file to be written is already there.
    QCOMPARE(again.code, 1);
    QVERIFY(again.err.contains(QLatin1String("exists")));
    // Read again from the disk, as the refusal alone does not show that the file kept its content.
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("Ladder"));
}

QTEST_GUILESS_MAIN(TestCliGeometry)
#include "tst_cli_geometry.moc"
