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

// `velmora impedance`: the line's ends as the model gives them.
class TestCliImpedance : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    void impedanceIsTheModel();
    void perfectMatchReturnLoss();
    void piecesShareOfTheTransmittersPower();
};

void TestCliImpedance::impedanceIsTheModel()
{
    // RG-58 like, VF 0.66, into a short 160 m vertical; and the same read at the transmitter.
    const QString rg58 = writePoints(QStringLiteral("rg58.cbl"), "name=RG-58\nk1=-0.000186\nk2=0.000274\nk3=0.01489\n"
                                                                 "velocityfactor=0.66\n");
    Cable c(rg58);
    c.load(rg58);
    SectionInput in;
    in.frequency = 1.8;
    in.length = 30;
    in.power = 100;
    in.velocityFactor = 0.66;
    in.impedance = ComplexImpedance(10, -150);
    const LineImpedanceResult r = lineImpedance(c, in);
    const QJsonObject o = json({ "impedance", rg58, "-f", "1.8", "-l", "30", "--load", "10 - j150" }).object();
    const QStringList keys { "file", "name", "frequency_mhz", "length_m", "power_w", "impedance_ohm", "velocity_factor",
                             "zo_re", "zo_im", "load_re", "load_im", "input_re", "input_im", "gamma_load", "gamma_input",
                             "swr_load", "swr_input", "return_loss_load_db", "return_loss_input_db", "matched_loss_db",
                             "total_loss_db", "power_load_w", "electrical_length_deg", "electrical_length_wavelengths",
                             "wavelength_in_cable_m", "load_not_passive" };
    for (const QString &key : keys)
        QVERIFY2(o.contains(key), qPrintable(key));
    QCOMPARE(o.value(QLatin1String("zo_re")).toDouble(), r.zo.real());
    QCOMPARE(o.value(QLatin1String("input_im")).toDouble(), r.input.imag());
    QCOMPARE(o.value(QLatin1String("total_loss_db")).toDouble(), r.totalLoss);
    QCOMPARE(o.value(QLatin1String("power_load_w")).toDouble(), r.powerLoad);
    QCOMPARE(o.value(QLatin1String("load_not_passive")), QJsonValue(false));

    // Read at the transmitter, in the other spellings: back to the antenna's 10 - j150.
    const QString reading = QStringLiteral("%1+%2j").arg(shortestNumber(r.input.real()), shortestNumber(r.input.imag()));
    const QJsonObject back = json({ "impedance", rg58, "-f", "1.8", "-l", "30", "--input", reading, "--vf", "0.66" }).object();
    QVERIFY(std::fabs(back.value(QLatin1String("load_re")).toDouble() - 10) < 1e-6);
    QVERIFY(std::fabs(back.value(QLatin1String("load_im")).toDouble() + 150) < 1e-6);

    // A reading no passive antenna gives: exit 0, the flag, no loss or powers.
    const Run impossible = run({ "impedance", rg58, "-f", "1.8", "-l", "30", "--input", "0.5", "--json" });
    QCOMPARE(impossible.code, 0);
    const QJsonObject no = QJsonDocument::fromJson(impossible.out.toUtf8()).object();
    QCOMPARE(no.value(QLatin1String("load_not_passive")), QJsonValue(true));
    for (const char *key : { "total_loss_db", "power_load_w", "swr_load" })
        QVERIFY2(no.value(QLatin1String(key)).isNull(), key);
    QVERIFY(!no.value(QLatin1String("load_re")).isNull());

    // For people: both ends, and how far the load moves with the velocity factor.
    const Run plain = run({ "impedance", rg58, "-f", "1.8", "-l", "30", "--input", reading });
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.contains(QLatin1String("At the antenna:               10.00 - j150.00 ohm")));
    QVERIFY(plain.out.contains(QLatin1String("At the antenna, VF -1 %:")));
    QVERIFY(plain.out.contains(QLatin1String("At the antenna, VF +1 %:")));
}

// A perfect match reflects nothing: infinite return loss, "inf" for people and in CSV, null
// in JSON; "***" means undefined and nothing else.
void TestCliImpedance::perfectMatchReturnLoss()
{
    const QString ideal = writePoints(QStringLiteral("ideal.cbl"), "name=Ideal\nk1=0\nk2=0\nk3=0.0001\nvelocityfactor=0.8\n");
    // Zo is 50 - j(tiny) at 100 MHz; a load of exactly 50 ohm is a perfect match for a 50 ohm meter.
    const QStringList args { "impedance", ideal, "-f", "100", "-l", "1", "--load", "50" };
    const Run plain = run(args);
    QVERIFY2(plain.out.contains(QLatin1String("return loss inf dB")), qPrintable(plain.out));
    QVERIFY(!plain.out.contains(QLatin1String("***")));
    const Run csv = run(args + QStringList { "--csv" });
    const QStringList keys = csv.out.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
    const QStringList values = csv.out.section(QLatin1Char('\n'), 1, 1).split(QLatin1Char(','));
    QCOMPARE(values.value(keys.indexOf(QLatin1String("return_loss_load_db"))), QStringLiteral("inf"));
    const QJsonObject o = QJsonDocument::fromJson(run(args + QStringList { "--json" }).out.toUtf8()).object();
    QVERIFY(o.value(QLatin1String("return_loss_load_db")).isNull());
    QVERIFY(o.value(QLatin1String("return_loss_input_db")).isDouble());
}

// Each piece's loss as a share of what the transmitter gives, not of what reaches the piece:
// 20 m and 10 m of one cable, matched, 7.535 and 3.767 dB. The second piece takes 57.997 % of
// the 17.640 % that reaches it: 10.230 % of the transmitter's power.
void TestCliImpedance::piecesShareOfTheTransmittersPower()
{
    QVERIFY(addLineCables());
    const QJsonArray pieces = json({ "impedance", "--piece", "s50:20", "--piece", "s50:10", "--load", "50", "-f", "145",
                                     "-p", "100" }).object().value("pieces").toArray();
    QCOMPARE(pieces.size(), 2);
    QVERIFY(std::fabs(pieces.at(0).toObject().value("lost_percent").toDouble() - 82.360) < 1e-3);
    QVERIFY(std::fabs(pieces.at(1).toObject().value("lost_percent").toDouble() - 10.230) < 1e-3);
}

QTEST_GUILESS_MAIN(TestCliImpedance)
#include "tst_cli_impedance.moc"
