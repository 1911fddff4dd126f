// SPDX-License-Identifier: GPL-3.0-or-later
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

// The command line against a small cable folder: the figures are the computation's own,
// names are found or refused, bad input never guessed at.
// The feed-line formula for one cable, as the line's figures must come out.
static FeedlineResult singleLine(const Cable &cable, double frequency, double length, double power, double swr = 1,
                                 LineEnd at = LineEnd::Antenna, double extra = 0)
{
    return feedline(cable.attenuation(frequency, length), extra, swr, at, power);
}

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lossIsTheComputation_data();
    void lossIsTheComputation();
    void bandsAreThePresets();
    void modelWithoutLoss();
    void electricalKeys();
    void impedanceIsTheModel();
    void voltageAgainstTheRating_data();
    void voltageAgainstTheRating();
    void lengthsInFeet();
    void helpAndManualPageAgree();
    void everyExampleRuns();
    void fitIsTheEditors();
    void listInTheWindowsOrder();
    void findingTheCable_data();
    void findingTheCable();
    void badInput_data();
    void badInput();
    void cableGivenAsAPath_data();
    void cableGivenAsAPath();
    void compareEveryCable();
    void unusableCableFolder();
    void helpAndVersionWriteNothing();
    void plainTableForPeople_data();
    void plainTableForPeople();
    void sameBytesInAnyLocaleWithoutADisplay();
    void oneCommandsHelp_data();
    void oneCommandsHelp();
    void everyUndefinedFigureSaysWhy_data();
    void everyUndefinedFigureSaysWhy();
    void perfectMatchReturnLoss();
    void readOnlyCableFolder();
    void emptyCableFile();
    void sweepThroughTheLine();
    void sweepRefused_data();
    void sweepRefused();
    void measureOwnCable();
    void measureRefused_data();
    void measureRefused();
    void lineInPieces();
    void rangesOverThePhase();
    void stationFile();
    void tunerBothPlaces();
    void geometryOfALine();

private:
    struct Run
    {
        int code;
        QString out;
        QString err;
    };
    Run run(const QStringList &arguments) const;
    QJsonDocument json(const QStringList &arguments) const;
    QString writePoints(const QString &name, const QByteArray &content) const;
    [[nodiscard]] bool addLineCables() const;

    QTemporaryDir m_dir;
    QString m_folder;
    QTranslator m_english;
};

static Cable alpha()
{
    Cable c(QStringLiteral("a.cbl"));
    c.name = QStringLiteral("Alpha");
    c.k1 = 0.001;
    c.k2 = 0.0001;
    c.k3 = 0.03;
    const double f[] = { 50, 145, 435, 2400 };
    const double k[3] = { c.k1, c.k2, c.k3 };
    for (int i = 0; i < 4; ++i) {
        c.f[i] = f[i];
        c.d[i] = attenuationModel(f[i], k);
    }
    return c;
}

void TestCommandLine::initTestCase()
{
    // As the program does: the notes it shares with the window in English.
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
    QCoreApplication::installTranslator(&m_english);
    QVERIFY(m_dir.isValid());
    m_folder = m_dir.filePath(QStringLiteral("cable"));
    QVERIFY(QDir().mkpath(m_folder));
    Cable a = alpha();
    a.filePath = m_folder + QLatin1String("/a.cbl");
    QVERIFY(a.save());
    // Two cables whose names differ only in case.
    for (const char *file : { "b.cbl", "c.cbl" }) {
        Cable twin(m_folder + QLatin1Char('/') + QLatin1String(file));
        twin.name = file[0] == 'b' ? QStringLiteral("Twin") : QStringLiteral("twin");
        twin.k1 = 0.02;
        twin.k2 = 0;
        QVERIFY(twin.save());
    }
    QVERIFY(QDir(m_folder).mkdir(QStringLiteral("broken.cbl"))); // not readable as a file
    AppPaths::setFolder(m_folder, CableFolder);
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments) const
{
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = runCommandLine(arguments, o, e);
    return { code, out, err };
}

QJsonDocument TestCommandLine::json(const QStringList &arguments) const
{
    const Run r = run(arguments + QStringList { QStringLiteral("--json"), QStringLiteral("--cable-folder"), m_folder });
    if (r.code != 0)
        qWarning("%s", qPrintable(r.err));
    return QJsonDocument::fromJson(r.out.toUtf8());
}

QString TestCommandLine::writePoints(const QString &name, const QByteArray &content) const
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestCommandLine::lossIsTheComputation_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<double>("power");
    QTest::addColumn<double>("swr");
    QTest::addColumn<bool>("atTransmitter");
    QTest::addColumn<double>("extra");

    QTest::newRow("defaults") << QStringList { "-f", "145", "-l", "30" } << 145.0 << 100.0 << 1.0 << false << 0.0;
    QTest::newRow("everything") << QStringList { "--frequency", "435", "--length", "12.5", "-p", "750", "--swr", "2.5",
                                                 "--extra-loss", "0.35" }
                                << 435.0 << 750.0 << 2.5 << false << 0.35;
    QTest::newRow("read at the transmitter") << QStringList { "-f", "28.5", "-l", "30", "--swr", "1.8", "--swr-at-transmitter" }
                                             << 28.5 << 100.0 << 1.8 << true << 0.0;
    QTest::newRow("outside the span") << QStringList { "-f", "1.8", "-l", "30", "-p", "0" } << 1.8 << 0.0 << 1.0 << false << 0.0;
    QTest::newRow("impossible") << QStringList { "-f", "1296", "-l", "60", "--swr", "30", "--swr-at-transmitter" }
                                << 1296.0 << 100.0 << 30.0 << true << 0.0;
}

void TestCommandLine::lossIsTheComputation()
{
    QFETCH(QStringList, options);
    QFETCH(double, frequency);
    QFETCH(double, power);
    QFETCH(double, swr);
    QFETCH(bool, atTransmitter);
    QFETCH(double, extra);

    const QJsonObject o = json(QStringList { "loss", "alpha" } + options).object();
    QVERIFY(!o.isEmpty());
    Cable a = alpha();
    const FeedlineResult r = singleLine(a, frequency, o.value(QLatin1String("length_m")).toDouble(), power, swr,
                                        atTransmitter ? LineEnd::Transmitter : LineEnd::Antenna, extra);
    // Unrounded: every number reads back to the very double the computation gave.
    const auto same = [&](const char *key, double expected) {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!std::isfinite(expected))
            return v.isNull();
        return v.isDouble() && v.toDouble() == expected;
    };
    QVERIFY(same("frequency_mhz", frequency));
    QVERIFY(same("power_w", power));
    QVERIFY(same("matched_loss_db", r.cableLoss));
    QVERIFY(same("extra_loss_db", r.extraLoss));
    QVERIFY(same("mismatch_loss_db", r.mismatchLoss));
    QVERIFY(same("total_loss_db", r.totalLoss));
    QVERIFY(same("swr_antenna", r.swrAntenna));
    QVERIFY(same("swr_transmitter", r.swrTransmitter));
    QVERIFY(same("power_antenna_w", r.powerAntenna));
    QVERIFY(same("power_antenna_dbm", r.powerAntennaDbm));
    QCOMPARE(o.value(QLatin1String("impossible")).toBool(), r.impossible);
    QVERIFY(o.value(QLatin1String("model_nonpositive")).isBool());
    QVERIFY(!o.value(QLatin1String("model_nonpositive")).toBool());
    QCOMPARE(o.value(QLatin1String("outside_span")).toBool(), frequency < 50);
    QCOMPARE(o.value(QLatin1String("span_mhz")).toArray(), (QJsonArray { 50.0, 2400.0 }));
    QCOMPARE(o.value(QLatin1String("file")).toString(), QStringLiteral("a.cbl"));
    QCOMPARE(o.value(QLatin1String("name")).toString(), QStringLiteral("Alpha"));
}

void TestCommandLine::bandsAreThePresets()
{
    const QJsonArray rows = json({ "bands", "a", "-l", "25", "--swr", "1.5" }).array();
    QCOMPARE(rows.size(), 14);
    const Cable a = alpha();
    for (int i = 0; i < 14; ++i) {
        const QJsonObject o = rows.at(i).toObject();
        QCOMPARE(o.value(QLatin1String("band")).toString(), bandPresets[i].band);
        QCOMPARE(o.value(QLatin1String("frequency_mhz")).toDouble(), bandPresets[i].frequency);
        QCOMPARE(o.value(QLatin1String("total_loss_db")).toDouble(), singleLine(a, bandPresets[i].frequency, 25, 100, 1.5).totalLoss);
    }
    const Run csv = run({ "bands", "a", "-l", "25", "--csv", "--cable-folder", m_folder });
    QCOMPARE(csv.code, 0);
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 15);
    QVERIFY(lines.first().startsWith(QLatin1String("band,file,name,frequency_mhz,length_m,power_w,")));
    QVERIFY2(lines.at(11).startsWith(QLatin1String("2m,a.cbl,Alpha,145,25,100,")), qPrintable(lines.at(11)));
}

void TestCommandLine::modelWithoutLoss()
{
    // A free fit to figures from 50 MHz on: no loss below about 2.9 MHz.
    const QString neg = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    const QJsonObject o = json({ "loss", neg, "-f", "1.8", "-l", "30", "--swr", "1.5" }).object();
    QCOMPARE(o.value(QLatin1String("model_nonpositive")).toBool(), true);
    for (const char *key : { "matched_loss_db", "mismatch_loss_db", "total_loss_db", "swr_antenna", "swr_transmitter",
                             "power_antenna_w", "power_antenna_dbm" })
        QVERIFY2(o.value(QLatin1String(key)).isNull(), key);

    const Run csv = run({ "loss", neg, "-f", "1.8", "-l", "30", "--csv" });
    QCOMPARE(csv.code, 0);
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    const QStringList keys = lines.first().split(QLatin1Char(','));
    const QStringList fields = lines.last().split(QLatin1Char(','));
    QCOMPARE(fields.value(keys.indexOf(QLatin1String("model_nonpositive"))), QStringLiteral("true"));
    QVERIFY(fields.value(keys.indexOf(QLatin1String("total_loss_db"))).isEmpty());

    const Run plain = run({ "bands", neg, "-l", "30" });
    QCOMPARE(plain.code, 0);
    const QStringList table = plain.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(table.at(2).contains(QLatin1String(" *** ")), qPrintable(table.at(2))); // 160 m
    QVERIFY(!table.at(12).contains(QLatin1String("***")));                            // 2 m
    QVERIFY2(plain.out.contains(QLatin1String("***: The cable model gives no loss at 1.8 MHz")), qPrintable(plain.out));
}

void TestCommandLine::electricalKeys()
{
    // Without electrical data: 50 ohm, the rest unknown, never over a rating.
    const QJsonObject bare = json({ "loss", "alpha", "-f", "14", "-l", "30" }).object();
    QCOMPARE(bare.value(QLatin1String("impedance_ohm")).toDouble(), 50.0);
    for (const char *key : { "velocity_factor", "power_rating_w", "power_rating_derated_w", "wavelength_in_cable_m",
                             "electrical_length_deg" })
        QVERIFY2(bare.contains(QLatin1String(key)) && bare.value(QLatin1String(key)).isNull(), key);
    QCOMPARE(bare.value(QLatin1String("over_rating")), QJsonValue(false));

    const QString rated = writePoints(QStringLiteral("rated.cbl"),
                                      "name=Rated\nk1=0\nk2=0\nk3=0.01\nimpedance=75\nvelocityfactor=0.66\n"
                                      "pf0=10\npw0=3000\npf1=100\npw1=300\npambient=40\n");
    const QJsonObject o = json({ "loss", rated, "-f", "14", "-l", "30", "-p", "1500", "--swr", "2" }).object();
    Cable c(rated);
    c.load(rated);
    LineInput in = cableLine(c, 30, 14, 1500);
    in.swr = 2;
    const CableFigures f = analyseFeedLine(in).figures;
    QCOMPARE(o.value(QLatin1String("impedance_ohm")).toDouble(), 75.0);
    QCOMPARE(o.value(QLatin1String("velocity_factor")).toDouble(), 0.66);
    QCOMPARE(o.value(QLatin1String("power_rating_w")).toDouble(), f.rating);
    QCOMPARE(o.value(QLatin1String("power_rating_derated_w")).toDouble(), f.rating / 2);
    QCOMPARE(o.value(QLatin1String("over_rating")).toBool(), true);
    QCOMPARE(o.value(QLatin1String("wavelength_in_cable_m")).toDouble(), speedOfLight * 0.66 / 14e6);
    QCOMPARE(o.value(QLatin1String("electrical_length_deg")).toDouble(), f.electricalLength);

    // The same keys in CSV, for bands and compare; list names impedance and VF.
    const Run csv = run({ "bands", rated, "-l", "30", "--csv" });
    const QStringList header = csv.out.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
    for (const char *key : { "impedance_ohm", "velocity_factor", "power_rating_w", "power_rating_derated_w", "over_rating",
                             "wavelength_in_cable_m", "electrical_length_deg" }) {
        QVERIFY2(header.contains(QLatin1String(key)), key);
        QVERIFY2(comparisonKeys().contains(QLatin1String(key)), key);
    }
    const QJsonArray list = json({ "list" }).array();
    QCOMPARE(list.at(0).toObject().value(QLatin1String("impedance_ohm")).toDouble(), 50.0);
    QVERIFY(list.at(0).toObject().contains(QLatin1String("velocity_factor")));
    QVERIFY(list.at(0).toObject().value(QLatin1String("velocity_factor")).isNull());

    // For people: the derated rating, and a word that it is exceeded.
    const Run plain = run({ "loss", rated, "-f", "14", "-l", "30", "-p", "1500", "--swr", "2" });
    QVERIFY2(plain.out.contains(QLatin1String("Rating/W")) && plain.out.contains(QStringLiteral("40 °C ambient")),
             qPrintable(plain.out));
}

void TestCommandLine::impedanceIsTheModel()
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

void TestCommandLine::voltageAgainstTheRating_data()
{
    QTest::addColumn<QByteArray>("rating"); // the cable file's voltage keys
    QTest::addColumn<QString>("kind");      // voltage_rating_kind, empty for null
    QTest::addColumn<bool>("compared");
    QTest::newRow("none") << QByteArray() << QString() << false;
    QTest::newRow("rf peak") << QByteArray("vmax=400\nvkind=rf_peak\n") << "rf_peak" << true;
    QTest::newRow("rms operating") << QByteArray("vmax=400\nvkind=rms_operating\n") << "rms_operating" << true;
    QTest::newRow("dc test") << QByteArray("vmax=400\nvkind=dc_test\n") << "dc_test" << false;
    QTest::newRow("safety") << QByteArray("vmax=400\nvkind=safety\n") << "safety" << false;
    QTest::newRow("kind not given") << QByteArray("vmax=400\n") << "unknown" << true;
}

void TestCommandLine::voltageAgainstTheRating()
{
    QFETCH(QByteArray, rating);
    QFETCH(QString, kind);
    QFETCH(bool, compared);
    const QString file = writePoints(QStringLiteral("volts.cbl"),
                                     "name=Volts\nk1=0\nk2=0\nk3=0.01\nvelocityfactor=0.66\n" + rating);
    const auto nullOr = [](const QJsonObject &o, const char *key, bool set) {
        return o.contains(QLatin1String(key)) && o.value(QLatin1String(key)).isNull() != set;
    };
    const bool rms = kind == QLatin1String("rms_operating");

    // The main window's estimate: 1000 W at SWR 2 at the transmitter into 50 ohm; carried, the
    // SWR at the antenna is 2.52 behind the cable's 1.12 dB: 502 V peak. With the cable's complex
    // Zo the SWR there is a range over the load's phase, and the bound takes its top.
    const QJsonObject o = json({ "loss", file, "-f", "14", "-l", "30", "-p", "1000", "--swr", "2",
                                 "--swr-at-transmitter" }).object();
    QVERIFY(o.value(QLatin1String("ranged")).toBool());
    const double swrTop = o.value(QLatin1String("swr_antenna_range")).toArray().at(1).toDouble();
    const double estimate = std::sqrt(2.0 * 1000 * 50 * swrTop);
    QVERIFY2(estimate > 501.8 && estimate < 520, qPrintable(QString::number(estimate)));
    QCOMPARE(o.value(QLatin1String("voltage_peak_estimate_v")).toDouble(), estimate);
    QVERIFY(nullOr(o, "voltage_rating_v", !kind.isEmpty()));
    QCOMPARE(o.value(QLatin1String("voltage_rating_kind")).toString(), kind);
    QVERIFY(nullOr(o, "voltage_rating_percent", compared));
    if (compared)
        QVERIFY(qFuzzyCompare(o.value(QLatin1String("voltage_rating_percent")).toDouble(),
                              (rms ? estimate / std::sqrt(2.0) : estimate) / 400 * 100));
    for (const char *command : { "bands", "compare" }) {
        QStringList arguments { QLatin1String(command), "-l", "30", "--csv" };
        arguments.insert(1, command[0] == 'b' ? file : QStringLiteral("-f=14"));
        const QStringList header = run(arguments).out.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(','));
        for (const char *key : { "voltage_peak_estimate_v", "voltage_rating_v", "voltage_rating_kind", "voltage_rating_percent" })
            QVERIFY2(header.contains(QLatin1String(key)), key);
    }

    // The line: the highest voltage's peak against the rating, and a word above it.
    const QJsonObject line = json({ "impedance", file, "-f", "14", "-l", "30", "-p", "1000", "--load", "50-j500" }).object();
    for (const char *key : { "voltage_input_rms_v", "voltage_load_rms_v", "current_input_rms_a", "current_load_rms_a",
                             "voltage_max_rms_v", "voltage_max_peak_v", "voltage_max_from_antenna_m", "current_max_rms_a",
                             "current_max_from_antenna_m" })
        QVERIFY2(nullOr(line, key, true), key);
    const double maxRms = line.value(QLatin1String("voltage_max_rms_v")).toDouble();
    QCOMPARE(line.value(QLatin1String("voltage_max_peak_v")).toDouble(), maxRms * std::sqrt(2.0));
    QCOMPARE(line.value(QLatin1String("voltage_rating_kind")).toString(), kind);
    QVERIFY(nullOr(line, "voltage_rating_percent", compared));
    QVERIFY(nullOr(line, "over_voltage_rating", compared));
    if (compared) {
        const double percent = (rms ? maxRms : maxRms * std::sqrt(2.0)) / 400 * 100;
        QVERIFY(qFuzzyCompare(line.value(QLatin1String("voltage_rating_percent")).toDouble(), percent));
        QCOMPARE(line.value(QLatin1String("over_voltage_rating")).toBool(), percent > 100);
    }
    const Run plain = run({ "impedance", file, "-f", "14", "-l", "30", "-p", "1000", "--load", "50-j500" });
    QVERIFY2(plain.out.contains(QLatin1String("Highest voltage:")), qPrintable(plain.out));
    QCOMPARE(plain.out.contains(QLatin1String("Above the cable's voltage rating")),
             compared && line.value(QLatin1String("over_voltage_rating")).toBool());
}

void TestCommandLine::lengthsInFeet()
{
    // -l in feet: the line is 30.48 m, and the reports carry both lengths.
    const QJsonObject o = json({ "loss", "alpha", "-f", "145", "-l", "100", "--feet" }).object();
    QCOMPARE(o.value(QLatin1String("length_m")).toDouble(), 30.48);
    QCOMPARE(o.value(QLatin1String("length_ft")).toDouble(), 100.0);
    Cable a = alpha();
    QCOMPARE(o.value(QLatin1String("total_loss_db")).toDouble(), singleLine(a, 145, 30.48, 100).totalLoss);
    // A length typed in feet comes back to the digit.
    QCOMPARE(json({ "loss", "alpha", "-f", "145", "-l", "1234.567", "--feet" }).object().value(QLatin1String("length_ft")).toDouble(),
             1234.567);
    // Without --feet: metres, and the feet all the same.
    const QJsonObject metric = json({ "loss", "alpha", "-f", "145", "-l", "30.48" }).object();
    QCOMPARE(metric.value(QLatin1String("length_ft")).toDouble(), 30.48 / 0.3048);
    const QJsonObject line = json({ "impedance", "alpha", "-f", "14", "-l", "100", "--feet", "--vf", "0.66", "--load", "50" }).object();
    QCOMPARE(line.value(QLatin1String("length_m")).toDouble(), 30.48);
    QCOMPARE(line.value(QLatin1String("length_ft")).toDouble(), 100.0);
    const QJsonArray compared = json({ "compare", "-f", "14", "-l", "100", "--feet" }).array();
    QCOMPARE(compared.at(0).toObject().value(QLatin1String("length_m")).toDouble(), 30.48);
    QCOMPARE(compared.at(0).toObject().value(QLatin1String("loss_per_100ft_db")).toDouble(),
             compared.at(0).toObject().value(QLatin1String("loss_per_100m_db")).toDouble() * 0.3048);

    // For people: feet and dB per 100 ft.
    const Run bands = run({ "bands", "alpha", "-l", "100", "--feet", "--cable-folder", m_folder });
    const QStringList table = bands.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(table.at(1).contains(QLatin1String("Length/ft")), qPrintable(table.at(1)));
    QVERIFY(table.at(2).contains(QLatin1String(" 100.000 ")));
    const Run compare = run({ "compare", "-f", "14", "-l", "100", "--feet", "--cable-folder", m_folder });
    QVERIFY(compare.out.startsWith(QLatin1String("Station: 14 MHz, 100 ft,")));
    QVERIFY(compare.out.contains(QLatin1String("dB/100 ft")));
    const Run imp = run({ "impedance", "alpha", "-f", "14", "-l", "100", "--feet", "--vf", "0.66", "--load", "50",
                          "--cable-folder", m_folder });
    QVERIFY2(imp.out.contains(QLatin1String("100 ft at 14 MHz")) && imp.out.contains(QLatin1String(" ft\n")),
             qPrintable(imp.out));

    // The window's range, in feet: 10 km.
    QCOMPARE(run({ "loss", "alpha", "-f", "145", "-l", "32808.399", "--feet", "--cable-folder", m_folder }).code, 0);
    const Run tooLong = run({ "loss", "alpha", "-f", "145", "-l", "32808.4", "--feet", "--cable-folder", m_folder });
    QCOMPARE(tooLong.code, 2);
    QVERIFY2(tooLong.err.contains(QLatin1String("-l: 32808.4 lies outside 0 to 32808.399")), qPrintable(tooLong.err));
}

void TestCommandLine::helpAndManualPageAgree()
{
    const Run help = run({ "--help" });
    QCOMPARE(help.code, 0);
    QCOMPARE(help.out, helpText());
    const QString page = manPage(QStringLiteral("9.9"));
    QVERIFY(page.startsWith(QLatin1String(".TH VELMORA 1 \"\" \"velmora 9.9\"")));
    for (const char *section : { ".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH COMMANDS", ".SH OPTIONS",
                                 ".SH EXIT STATUS", ".SH FILES", ".SH EXAMPLES" })
        QVERIFY2(page.contains(QLatin1String(section)), section);
    const auto roffed = [](QString text) { return text.replace(QLatin1Char('-'), QLatin1String("\\-")); };
    const Help &h = commandLineHelp();
    // Every command with its options, every option, every exit code: in both.
    for (const QString &line : h.synopsis) {
        QVERIFY2(page.contains(roffed(line)), qPrintable(line));
        for (const QString &word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY2(help.out.contains(word), qPrintable(word));
    }
    for (const HelpSection &section : h.sections) {
        for (const HelpEntry &e : section.entries) {
            QVERIFY2(help.out.contains(e.term), qPrintable(e.term));
            QVERIFY2(page.contains(roffed(e.term)), qPrintable(e.term));
        }
    }
    for (const char *command : { "list", "loss", "bands", "compare", "impedance", "fit" })
        QVERIFY2(help.out.contains(QStringLiteral("velmora %1 ").arg(QLatin1String(command))), command);
    for (const char *option : { "--feet", "--load", "--input", "--vf", "--sort", "--cable-folder" })
        QVERIFY2(help.out.contains(QLatin1String(option)), option);
    // Eighty columns, as a terminal has them.
    for (const QString &line : help.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
}

// Every example of the help runs as printed, against the shipped cables (the tuner's named a
// cable without a velocity factor); a file it reads is made first, a file it writes is new.
void TestCommandLine::everyExampleRuns()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    QFile sweep(dir.filePath(QStringLiteral("shack.s1p")));
    QVERIFY(sweep.open(QIODevice::WriteOnly));
    sweep.write("# MHz Z RI R 50\n7.0 40 -20\n7.1 50 0\n7.2 60 20\n");
    sweep.close();
    int examples = 0;
    for (const HelpSection &section : commandLineHelp().sections) {
        if (section.title != QLatin1String("Examples"))
            continue;
        for (const HelpEntry &e : section.entries) {
            QString line = e.term;
            line = line.section(QLatin1Char('>'), 0, 0).trimmed(); // a shell's redirection is the shell's
            QStringList arguments = QProcess::splitCommand(line);
            QCOMPARE(arguments.takeFirst(), QStringLiteral("velmora"));
            const Run r = run(arguments + QStringList { "--cable-folder", QStringLiteral(VELMORA_SOURCE_DIR "/cables") });
            QVERIFY2(r.code == 0, qPrintable(line + QLatin1String(": ") + r.err));
            ++examples;
        }
    }
    QVERIFY(examples > 0);
}

void TestCommandLine::fitIsTheEditors()
{
    const QString file = writePoints(QStringLiteral("points.txt"),
                                     "# RG-58 from the datasheet\n"
                                     "10 4.6\n"
                                     "50,10.8   # a comment after the point\n"
                                     "\n"
                                     "144;19.3\n"
                                     "430\t37.2\n"
                                     "  1296   71  \n");
    const QJsonObject o = json({ "fit", file }).object();
    double f[10] = { 10, 50, 144, 430, 1296 }, d[10] = { 4.6, 10.8, 19.3, 37.2, 71 };
    const FitResult fit = fitCoefficients(f, d);
    QCOMPARE(o.value(QLatin1String("k1")).toDouble(), fit.k1);
    QCOMPARE(o.value(QLatin1String("k2")).toDouble(), fit.k2);
    QCOMPARE(o.value(QLatin1String("k3")).toDouble(), fit.k3);
    QCOMPARE(o.value(QLatin1String("error")).toDouble(), fit.error);
    QCOMPARE(o.value(QLatin1String("implausible")).toBool(), coefficientsImplausible(fit.k1, fit.k2, fit.k3));
    QCOMPARE(o.value(QLatin1String("residual_too_large")).toBool(), residualTooLarge(fit.error));

    // Plain: the editor's six digits, and the warnings it would show.
    const Run plain = run({ "fit", writePoints(QStringLiteral("bad.txt"), "10 4\n50 9\n144 15\n430 8\n") });
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.contains(QLatin1String("Warning: the fit gives physically implausible coefficients")));
    double g[10] = { 10, 50, 144, 430 }, h[10] = { 4, 9, 15, 8 };
    QVERIFY(plain.out.contains(QLatin1String("k3:       ") + QString::number(fitCoefficients(g, h).k3, 'g', 6)));
}

void TestCommandLine::listInTheWindowsOrder()
{
    const QJsonArray rows = json({ "list" }).array();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("file")).toString(), QStringLiteral("a.cbl"));
    QCOMPARE(rows.at(0).toObject().value(QLatin1String("span_mhz")).toArray(), (QJsonArray { 50.0, 2400.0 }));
    QVERIFY(rows.at(1).toObject().value(QLatin1String("span_mhz")).isNull());
    QCOMPARE(rows.at(2).toObject().value(QLatin1String("name")).toString(), QStringLiteral("twin"));
    // Without --cable-folder: the window's folder.
    const Run plain = run({ "list" });
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.startsWith(QLatin1String("File ")));
    QVERIFY(plain.out.contains(QStringLiteral("a.cbl  Alpha  50–2400")));
}

void TestCommandLine::findingTheCable_data()
{
    QTest::addColumn<QString>("cable");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("said"); // what stderr names

    QTest::newRow("name, any case") << "ALPHA" << 0 << QStringList();
    QTest::newRow("file name") << "a.cbl" << 0 << QStringList();
    QTest::newRow("file name without .cbl") << "a" << 0 << QStringList();
    QTest::newRow("path") << "PATH/a.cbl" << 0 << QStringList();
    QTest::newRow("a name two cables share") << "TWIN" << 2 << QStringList { "b.cbl (Twin)", "c.cbl (twin)" };
    QTest::newRow("part of a name") << "alp" << 2 << QStringList { "a.cbl (Alpha)" };
    QTest::newRow("no such cable") << "Zulu" << 2 << QStringList { "no cable 'Zulu'" };
    QTest::newRow("no such file") << "PATH/none.cbl" << 2 << QStringList { "no cable file" };
    QTest::newRow("a cable file that cannot be read") << "broken.cbl" << 1 << QStringList { "cannot read", "broken.cbl" };
}

void TestCommandLine::findingTheCable()
{
    QFETCH(QString, cable);
    QFETCH(int, code);
    QFETCH(QStringList, said);
    cable.replace(QLatin1String("PATH"), m_folder);

    const Run r = run({ "loss", cable, "-f", "145", "-l", "10", "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    if (code == 0) {
        QVERIFY(r.out.startsWith(QLatin1String("Cable: Alpha (a.cbl)")));
        QVERIFY(r.err.isEmpty());
        return;
    }
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1); // one line
    for (const QString &part : said)
        QVERIFY2(r.err.contains(part), qPrintable(r.err));
}

void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");

    const QStringList loss { "loss", "a", "-l", "10" };
    QTest::newRow("decimal comma") << loss + QStringList { "-f", "1,5" } << 2 << "-f: '1,5' is not a number";
    QTest::newRow("not a number") << loss + QStringList { "-f", "abc" } << 2 << "-f: 'abc'";
    QTest::newRow("nan") << loss + QStringList { "-f", "nan" } << 2 << "-f: 'nan'";
    QTest::newRow("frequency too high") << loss + QStringList { "-f", "100001" } << 2 << "-f: 100001 lies outside 0 to 100000";
    QTest::newRow("negative length") << QStringList { "loss", "a", "-f", "145", "-l", "-1" } << 2 << "-l: -1 lies outside";
    QTest::newRow("power too high") << loss + QStringList { "-f", "7", "-p", "100001" } << 2 << "-p: 100001";
    QTest::newRow("SWR below 1") << loss + QStringList { "-f", "7", "--swr", "0.5" } << 2 << "--swr: 0.5 lies outside 1 to 99";
    QTest::newRow("extra loss too high") << loss + QStringList { "-f", "7", "--extra-loss", "21" } << 2 << "--extra-loss: 21";
    QTest::newRow("unknown option") << loss + QStringList { "-f", "7", "--bogus" } << 2 << "bogus";
    QTest::newRow("option without its value") << QStringList { "loss", "a", "-l", "10", "-f" } << 2 << "Missing value after '-f'";
    QTest::newRow("no frequency") << loss << 2 << "missing -f";
    QTest::newRow("no length") << QStringList { "bands", "a" } << 2 << "missing -l LENGTH";
    QTest::newRow("no cable") << QStringList { "bands", "-l", "10" } << 2 << "missing CABLE";
    QTest::newRow("two cables") << QStringList { "bands", "a", "b", "-l", "10" } << 2 << "unexpected argument 'b'";
    QTest::newRow("csv and json") << QStringList { "list", "--csv", "--json" } << 2 << "--csv and --json";
    QTest::newRow("csv for fit") << QStringList { "fit", "x", "--csv" } << 2 << "csv";
    QTest::newRow("read where, without an SWR") << loss + QStringList { "-f", "7", "--swr-at-transmitter" } << 2
                                                << "--swr-at-transmitter needs --swr";
    QTest::newRow("no such folder") << QStringList { "list", "--cable-folder", "/nonexistent/cables" } << 2
                                    << "--cable-folder: no folder '/nonexistent/cables'";
    QTest::newRow("unknown command") << QStringList { "lost" } << 2 << "unknown command 'lost'";
    QTest::newRow("fit: not a point") << QStringList { "fit", "POINTS:10 4\n50 abc\n" } << 2 << "FILE:2: not a point";
    QTest::newRow("fit: three numbers") << QStringList { "fit", "POINTS:10 4 5\n" } << 2 << "FILE:1: not a point";
    QTest::newRow("fit: a loss of 0") << QStringList { "fit", "POINTS:# head\n10 0\n" } << 2 << "FILE:2: a point needs";
    QTest::newRow("fit: eleven points")
            << QStringList { "fit", "POINTS:1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n9 9\n10 10\n11 11\n" } << 2
            << "FILE:11: more than ten points";
    QTest::newRow("fit: no such file") << QStringList { "fit", "/nonexistent/points.txt" } << 2 << "no file";
    // Three coefficients from fewer points would be the solver's start values, not a fit.
    QTest::newRow("fit: two points") << QStringList { "fit", "POINTS:10 4\n50 9\n" } << 2 << "FILE: 2 points; three coefficients need at least three";
    QTest::newRow("fit: no points") << QStringList { "fit", "POINTS:# only a comment\n" } << 2 << "FILE: 0 points";
    QTest::newRow("compare: unknown sort key") << QStringList { "compare", "-f", "7", "-l", "10", "--sort", "price" } << 2
                                               << "--sort: no key 'price'";
    QTest::newRow("compare: a cable") << QStringList { "compare", "a", "-f", "7", "-l", "10" } << 2 << "unexpected argument 'a'";
    const QStringList imp { "impedance", "a", "-f", "7", "-l", "10" };
    QTest::newRow("impedance: no velocity factor") << imp + QStringList { "--load", "50" } << 2
                                                   << "Alpha (a.cbl) gives no velocity factor; give one with --vf";
    QTest::newRow("impedance: no impedance") << imp + QStringList { "--vf", "0.66" } << 2 << "give one of --load Z";
    QTest::newRow("impedance: both ends") << imp + QStringList { "--vf", "0.66", "--load", "50", "--input", "50" } << 2
                                          << "give one of --load Z";
    QTest::newRow("impedance: no number") << imp + QStringList { "--vf", "0.66", "--load", "50+i3" } << 2
                                          << "--load: '50+i3' is no impedance";
    QTest::newRow("impedance: decimal comma") << imp + QStringList { "--vf", "0.66", "--input", "50,5" } << 2
                                              << "--input: '50,5' is no impedance";
    QTest::newRow("impedance: R 0") << imp + QStringList { "--vf", "0.66", "--load", "0-j50" } << 2
                                    << "--load: R in '0-j50' lies outside 0.01 to 100000 ohm";
    // The window's ranges: no 309-digit resistance, no denormal, no 10^302 degrees.
    QTest::newRow("impedance: R 1e308") << imp + QStringList { "--vf", "0.66", "--load", "1e308" } << 2
                                        << "--load: R in '1e308' lies outside 0.01 to 100000 ohm";
    QTest::newRow("impedance: R 1e-320") << imp + QStringList { "--vf", "0.66", "--input", "1e-320" } << 2
                                         << "--input: R in '1e-320' lies outside";
    QTest::newRow("impedance: X beyond 100000") << imp + QStringList { "--vf", "0.66", "--load", "50-j100001" } << 2
                                                << "--load: X in '50-j100001' lies outside -100000 to 100000 ohm";
    QTest::newRow("impedance: VF above 1") << imp + QStringList { "--vf", "1.2", "--load", "50" } << 2
                                           << "--vf: 1.2 lies outside 0.01 to 1";
    QTest::newRow("impedance: VF 0") << imp + QStringList { "--vf", "0", "--load", "50" } << 2 << "--vf: 0 lies outside 0.01 to 1";
    QTest::newRow("impedance: VF 1e-300") << imp + QStringList { "--vf", "1e-300", "--load", "50" } << 2
                                          << "--vf: 1e-300 lies outside 0.01 to 1";
    // An argument echoed in a message is cut to 40 characters.
    QTest::newRow("a long argument, cut") << loss + QStringList { "-f", QString(500, QLatin1Char('x')) } << 2
                                          << "-f: '" + QString(39, QLatin1Char('x')) + QChar(0x2026) + "' is not a number";
    QTest::newRow("a long unknown option, cut") << loss + QStringList { "-f", "7", "--" + QString(500, QLatin1Char('y')) } << 2
                                                << "unknown option '--" + QString(37, QLatin1Char('y')) + QChar(0x2026) + "'";
    QTest::newRow("an unknown option with its dashes") << QStringList { "measure", "--bogus" } << 2 << "unknown option '--bogus'";
    const QStringList pieceLoss { "loss", "-f", "7" };
    QTest::newRow("piece: no such cable") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "zeta:3" } << 2
                                          << "--piece 'zeta:3': no cable 'zeta'";
    QTest::newRow("piece: unknown part form") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "part:lots" } << 2
                                              << "--piece 'part:lots': a part is part:LOSS[:NAME]";
    QTest::newRow("piece: a loss below 0") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "part:-1" } << 2
                                           << "--piece 'part:-1': a part is part:LOSS[:NAME]";
    QTest::newRow("piece: no length") << pieceLoss + QStringList { "--piece", "a" } << 2
                                      << "--piece 'a': a piece is CABLE:LENGTH or part:LOSS[:NAME]";
    QTest::newRow("piece: length 0") << pieceLoss + QStringList { "--piece", "a:0" } << 2
                                     << "--piece 'a:0': a length at or below 0";
    QTest::newRow("piece: length below 0") << pieceLoss + QStringList { "--piece", "a:-2" } << 2
                                           << "--piece 'a:-2': a length at or below 0";
    QTest::newRow("piece: only parts") << pieceLoss + QStringList { "--piece", "part:0.2" } << 2
                                       << "--piece: a line needs at least one cable";
    QTest::newRow("piece and CABLE") << QStringList { "loss", "a", "-f", "7", "--piece", "a:3" } << 2
                                     << "CABLE 'a' and --piece exclude each other";
    QTest::newRow("piece and -l") << pieceLoss + QStringList { "--piece", "a:3", "-l", "3" } << 2
                                  << "-l: the pieces give the line's length";
    QTest::newRow("station and piece") << pieceLoss + QStringList { "--piece", "a:3", "--station", "s.station" } << 2
                                       << "--station and --piece exclude each other";
    QTest::newRow("no station file") << pieceLoss + QStringList { "--station", "/nonexistent/s.station" } << 2
                                     << "--station: no file '/nonexistent/s.station'";
    QTest::newRow("a station that is none") << pieceLoss + QStringList { "--station", "POINTS:{\"format\": 1}" } << 2
                                            << "p.txt: not a station";
    const QStringList tuner { "tuner", "--no-line", "-f", "7", "--r", "12" };
    QTest::newRow("tuner: Q 0") << tuner + QStringList { "--q-coil", "0" } << 2
                                << "--q-coil: 0 lies outside 0 (excluded) to 10000; a loss-free part is inf";
    QTest::newRow("tuner: Q INF is inf") << tuner + QStringList { "--q-coil", "INF", "--q-coil", "x" } << 2 << "--q-coil given twice";
    QTest::newRow("tuner: C max 0") << tuner + QStringList { "--c-max", "0" } << 2 << "--c-max: 0 lies outside 1 to 100000";
    QTest::newRow("tuner: unknown network") << tuner + QStringList { "--network", "pi" } << 2 << "--network: no network 'pi'";
    QTest::newRow("tuner: unknown place") << QStringList { "tuner", "a", "-l", "10", "-f", "7", "--r", "12", "--place", "roof" }
                                          << 2 << "--place: no place 'roof'";
    QTest::newRow("tuner: R 0") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "0" } << 2 << "--r: 0 lies outside 0.01 to 100000";
    // Messages name the option as it was written, and the range they state is the one taken.
    QTest::newRow("tuner: R not a number, as written") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "abc" } << 2
                                                       << "--r: 'abc' is not a number";
    QTest::newRow("tuner: R too large") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "1e9" } << 2
                                        << "--r: 1e9 lies outside 0.01 to 100000";
    QTest::newRow("a length too large for a number") << QStringList { "loss", "a", "-f", "14", "-l", "1e400" } << 2
                                                     << "-l: '1e400' is too large a number";
    QTest::newRow("an option given twice") << loss + QStringList { "-f", "14", "-l", "20" } << 2 << "-l given twice";
    QTest::newRow("loss at 0 MHz") << loss + QStringList { "-f", "0" } << 2 << "-f: a line has no figures at 0 MHz";
    QTest::newRow("tuner: no load") << QStringList { "tuner", "--no-line", "-f", "7" } << 2 << "missing --r R";
    QTest::newRow("tuner: C2 without a T") << tuner + QStringList { "--c2", "100" } << 2 << "--c2: only a T network";
    QTest::newRow("tuner: no line and a cable") << QStringList { "tuner", "a", "--no-line", "-f", "7", "--r", "12" } << 2
                                                << "CABLE 'a' and --no-line exclude each other";
    const QStringList twin { "geometry", "twin", "--d", "2" };
    QTest::newRow("geometry: spacing at the wire") << twin + QStringList { "--spacing", "2", "--er", "1" } << 2
                                                   << "--spacing: the spacing must be above the wire's diameter";
    QTest::newRow("geometry: D inside d") << QStringList { "geometry", "coax", "--d", "3", "--D", "2.9", "--er", "2" } << 2
                                          << "--D: the shield must be wider";
    QTest::newRow("geometry: er below 1") << twin + QStringList { "--spacing", "20", "--er", "0.5" } << 2
                                          << "--er: 0.5 lies outside 1 to 100";
    QTest::newRow("geometry: negative tan delta") << twin + QStringList { "--spacing", "20", "--er", "1", "--tan-delta", "-0.1" }
                                                  << 2 << "--tan-delta: -0.1 lies outside 0 to 1";
    QTest::newRow("geometry: no spacing") << twin + QStringList { "--er", "1" } << 2 << "missing --spacing MM";
    QTest::newRow("geometry: no dielectric") << QStringList { "geometry", "coax", "--d", "1", "--D", "3" } << 2
                                             << "give either --er E or --dielectric KIND";
    QTest::newRow("geometry: a coax's dielectric on a twin line")
            << twin + QStringList { "--spacing", "20", "--dielectric", "ptfe" } << 2 << "--dielectric is a coax's";
    QTest::newRow("geometry: unknown kind") << QStringList { "geometry", "triax", "--d", "1" } << 2
                                            << "KIND: 'triax' is neither coax nor twin";
    QTest::newRow("geometry: cladding of copper") << twin + QStringList { "--spacing", "20", "--er", "1", "--cladding", "50" }
                                                  << 2 << "--cladding is a copper-clad wire's";
    QTest::newRow("impedance: 0 MHz") << QStringList { "impedance", "a", "-f", "0", "-l", "10", "--vf", "0.66", "--load", "50" }
                                      << 2 << "no impedance at 0 MHz";
    QTest::newRow("impedance: no loss at f") << QStringList { "impedance", "NEG", "-f", "1.8", "-l", "10", "--vf", "0.66",
                                                              "--load", "50" }
                                             << 2 << "The cable model gives no loss at 1.8 MHz";
}

void TestCommandLine::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    QString file;
    for (QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("POINTS:"))) {
            file = writePoints(QStringLiteral("p.txt"), argument.mid(7).toUtf8());
            argument = file;
            said.replace(QLatin1String("FILE"), file);
        }
    }
    const int neg = int(arguments.indexOf(QLatin1String("NEG")));
    if (neg >= 0)
        arguments[neg] = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    if (!arguments.contains(QLatin1String("--cable-folder")))
        arguments = QStringList { arguments.first(), "--cable-folder", m_folder } + arguments.mid(1);
    const Run r = run(arguments);
    QCOMPARE(r.code, code);
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

void TestCommandLine::cableGivenAsAPath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    // Any file would read as a cable with k1 = k2 = 1: 1460 dB on 2 m.
    QTest::newRow("notes") << "notes.txt" << QByteArray("k1=0.01\nk2=0\nk3=0.05\n") << 2 << "is not a cable file (*.cbl)";
    QTest::newRow("no model") << "nomodel.cbl" << QByteArray("name=Mine\n") << 2 << "holds no cable model: k1, k2, k3 missing";
    QTest::newRow("no k3") << "part.cbl" << QByteArray("k1=0.01\nk2=0\n") << 2 << "k3 missing";
    QTest::newRow("a cable file") << "whole.CBL" << QByteArray("name=Whole\nk1=0.01\nk2=0\nk3=0.05\n") << 0 << "";
}

void TestCommandLine::cableGivenAsAPath()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, said);
    const Run r = run({ "loss", writePoints(file, content), "-f", "145", "-l", "10", "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    if (code == 0)
        QVERIFY(r.out.contains(QLatin1String("Cable: Whole")));
}

void TestCommandLine::compareEveryCable()
{
    const QStringList station { "-f", "145", "-l", "30", "-p", "750", "--swr", "1.5", "--extra-loss", "0.2" };
    const QJsonArray rows = json(QStringList { "compare" } + station).array();
    QCOMPARE(rows.size(), 3);
    // Lowest total loss first: the twins lose 2 dB per 100 m, Alpha more than 4 at 145 MHz.
    QStringList files;
    double last = 0;
    for (const QJsonValue &v : rows) {
        const QJsonObject o = v.toObject();
        files << o.value(QLatin1String("file")).toString();
        // The station on every row.
        QCOMPARE(o.value(QLatin1String("frequency_mhz")).toDouble(), 145.0);
        QCOMPARE(o.value(QLatin1String("length_m")).toDouble(), 30.0);
        QCOMPARE(o.value(QLatin1String("power_w")).toDouble(), 750.0);
        QCOMPARE(o.value(QLatin1String("swr")).toDouble(), 1.5);
        QCOMPARE(o.value(QLatin1String("swr_at")).toString(), QStringLiteral("antenna"));
        QCOMPARE(o.value(QLatin1String("extra_loss_db")).toDouble(), 0.2);
        QVERIFY(o.value(QLatin1String("total_loss_db")).toDouble() >= last);
        last = o.value(QLatin1String("total_loss_db")).toDouble();
        QVERIFY(o.contains(QLatin1String("model_nonpositive")) && o.contains(QLatin1String("lost_percent")));
    }
    QCOMPARE(files, (QStringList { "b.cbl", "c.cbl", "a.cbl" }));
    Cable a = alpha();
    QCOMPARE(rows.at(2).toObject().value(QLatin1String("total_loss_db")).toDouble(),
             singleLine(a, 145, 30, 750, 1.5, LineEnd::Antenna, 0.2).totalLoss);

    const QJsonArray byName = json(QStringList { "compare", "--sort", "name", "--swr-at-transmitter" } + station).array();
    QCOMPARE(byName.at(0).toObject().value(QLatin1String("name")).toString(), QStringLiteral("Alpha"));
    QCOMPARE(byName.at(0).toObject().value(QLatin1String("swr_at")).toString(), QStringLiteral("transmitter"));

    const Run csv = run(QStringList { "compare", "--csv", "--cable-folder", m_folder } + station);
    QCOMPARE(csv.code, 0);
    const QStringList lines = csv.out.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).startsWith(QLatin1String("file,name,frequency_mhz,length_m,power_w,swr,swr_at,extra_loss_db,")),
             qPrintable(lines.at(0)));
    QVERIFY2(lines.at(3).startsWith(QLatin1String("a.cbl,Alpha,145,30,750,1.5,antenna,0.2,")), qPrintable(lines.at(3)));

    const Run plain = run(QStringList { "compare", "--cable-folder", m_folder } + station);
    QCOMPARE(plain.code, 0);
    QVERIFY(plain.out.startsWith(QLatin1String("Station: 145 MHz, 30 m, 750 W, SWR 1.5 at the antenna")));
    QVERIFY(plain.out.contains(QLatin1String("a.cbl  Alpha")));
}

void TestCommandLine::unusableCableFolder()
{
    // The window's cable folder below a regular file: it cannot be made.
    const QString plain = writePoints(QStringLiteral("plainfile"), "not a folder");
    ProgramLayout layout;
    layout.cableFolder = plain + QLatin1String("/velmora/cable/");
    const QString before = AppPaths::folder(CableFolder);
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    QString out, err;
    QTextStream o(&out), e(&err);
    const int code = runCommandLine({ "list" }, o, e, &layout);
    const int withFolder = runCommandLine({ "list", "--cable-folder", m_folder }, o, e, &layout);
    const int help = runCommandLine({ "--help" }, o, e, &layout);
    AppPaths::setFolder(before, CableFolder);
    QCOMPARE(code, 1);
    QVERIFY2(err.contains(QLatin1String("cannot use the cable folder ")) && err.contains(systemErrorText(ENOTDIR)),
             qPrintable(err));
    QCOMPARE(withFolder, 0); // a folder of one's own needs no other
    QCOMPARE(help, 0);
}

void TestCommandLine::helpAndVersionWriteNothing()
{
    // A copy of the program, installed (beside share/velmora/library) and portable.
    QTemporaryDir dir;
    const QString installed = dir.filePath(QStringLiteral("usr/bin/velmora"));
    const QString portable = dir.filePath(QStringLiteral("portable/velmora"));
    for (const QString &copy : { installed, portable }) {
        QVERIFY(QDir().mkpath(QFileInfo(copy).path()));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_EXE), copy));
    }
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("usr/share/velmora/library"))));
    const QString home = dir.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    const auto files = [&] {
        QStringList all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            all << it.next();
        all.sort();
        return all;
    };
    const QStringList before = files();
    for (const QString &program : { installed, portable }) {
        for (const char *option : { "--help", "--version" }) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), home);
            env.insert(QStringLiteral("XDG_DATA_HOME"), home + QLatin1String("/.local/share"));
            p.setProcessEnvironment(env);
            p.setWorkingDirectory(home);
            p.start(program, { QLatin1String(option) });
            QVERIFY(p.waitForFinished(30000));
            QCOMPARE(p.exitCode(), 0);
            QVERIFY(!p.readAllStandardOutput().isEmpty());
        }
    }
    QCOMPARE(files(), before);
}

void TestCommandLine::plainTableForPeople_data()
{
    QTest::addColumn<bool>("bands");
    QTest::newRow("bands") << true;
    QTest::newRow("loss") << false;
}

void TestCommandLine::plainTableForPeople()
{
    QFETCH(bool, bands);
    if (!bands) {
        const Run r = run({ "loss", "alpha", "-f", "145", "-l", "20", "--cable-folder", m_folder });
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4); // cable, header, one case, the voltage note
        // The first column is right-aligned: its header ends where its figure ends.
        QCOMPARE(lines.at(1).indexOf(QLatin1String("f/MHz")) + 5, lines.at(2).indexOf(QLatin1String("145.000")) + 7);
        const Cable a = alpha();
        const QString total = QString::number(singleLine(a, 145, 20, 0).totalLoss, 'f', 2);
        const qsizetype totalEnd = lines.at(1).indexOf(QLatin1String("Total/dB")) + 8;
        QCOMPARE(lines.at(2).mid(totalEnd - total.size(), total.size()), total);
        return;
    }
    const Run r = run({ "bands", "alpha", "-l", "20", "--cable-folder", m_folder });
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 17); // cable, header, 14 bands, the voltage note
    QVERIFY(lines.at(0).contains(QStringLiteral("datasheet points 50–2400 MHz")));
    for (const char *unit : { "f/MHz", "Length/m", "Power/W", "Total/dB", "At antenna/W", "At antenna/dBm" })
        QVERIFY2(lines.at(1).contains(QLatin1String(unit)), unit);
    // Columns line up: the frequency ends where its header ends.
    const qsizetype end = lines.at(1).indexOf(QLatin1String("f/MHz")) + 5;
    QCOMPARE(lines.at(2).mid(end - 5, 5), QStringLiteral("1.800"));
    QCOMPARE(lines.at(12).mid(end - 7, 7), QStringLiteral("145.000"));
    QVERIFY(lines.at(2).endsWith(QLatin1String("yes"))); // 1.8 MHz lies below the points
    QVERIFY(!lines.at(12).endsWith(QLatin1String("yes")));
}

void TestCommandLine::sameBytesInAnyLocaleWithoutADisplay()
{
    const auto start = [&](const QString &locale) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), locale);
        env.insert(QStringLiteral("LC_ALL"), locale);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VELMORA_EXE), { "bands", "alpha", "-l", "33.3", "--swr", "1.7", "--cable-folder", m_folder });
        p.waitForFinished(30000);
        return std::make_pair(p.exitCode(), p.readAllStandardOutput());
    };
    const auto c = start(QStringLiteral("C.UTF-8"));
    const auto de = start(QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(c.first, 0);
    QVERIFY(c.second.contains("145.000"));
    QCOMPARE(de.second, c.second);
}

void TestCommandLine::oneCommandsHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("named");    // options and arguments its help gives
    QTest::addColumn<QStringList>("notNamed"); // and some it leaves out
    QTest::newRow("list") << "list" << QStringList { "--csv", "--json", "--cable-folder" } << QStringList { "-f, --frequency", "CABLE" };
    QTest::newRow("loss") << "loss" << QStringList { "-f, --frequency", "-l, --length", "--swr", "--feet", "CABLE" }
                          << QStringList { "--load", "--sort", "FILE" };
    QTest::newRow("compare") << "compare" << QStringList { "--sort", "--extra-loss" } << QStringList { "CABLE", "--vf" };
    QTest::newRow("impedance") << "impedance" << QStringList { "--load", "--input", "--vf", "Z" } << QStringList { "--swr", "--sort" };
    QTest::newRow("fit") << "fit" << QStringList { "FILE", "--json" } << QStringList { "--cable-folder", "--csv" };
    QTest::newRow("sweep") << "sweep" << QStringList { "FILE", "CABLE", "--vf", "--accuracy", "--output" }
                           << QStringList { "--load", "--open" };
    QTest::newRow("measure") << "measure" << QStringList { "--open", "--short", "--accuracy", "--save" }
                             << QStringList { "--vf ", "CABLE", "FILE" };
    // Both forms, coax and twin, with their own options.
    QTest::newRow("geometry") << "geometry" << QStringList { "--D MM", "--dielectric", "--spacing",
                                                             "--surroundings", "--cladding", "--save" }
                              << QStringList { "--cable-folder", "CABLE", "--vf " };
}

void TestCommandLine::oneCommandsHelp()
{
    QFETCH(QString, command);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    const Run asked = run({ command, "--help" });
    const Run viaHelp = run({ "help", command });
    QCOMPARE(asked.code, 0);
    QCOMPARE(viaHelp.code, 0);
    QCOMPARE(asked.out, viaHelp.out);
    QVERIFY(asked.err.isEmpty());
    QVERIFY2(asked.out.startsWith(QStringLiteral("Usage: velmora %1").arg(command)), qPrintable(asked.out));
    QCOMPARE(asked.out, commandHelpText(command));
    for (const QString &word : named)
        QVERIFY2(asked.out.contains(QLatin1String("\n  ") + word), qPrintable(word + QLatin1Char('\n') + asked.out));
    for (const QString &word : notNamed)
        QVERIFY2(!asked.out.contains(QLatin1String("\n  ") + word), qPrintable(word + QLatin1Char('\n') + asked.out));
    for (const QString &line : asked.out.split(QLatin1Char('\n')))
        QVERIFY2(line.size() <= 80, qPrintable(line));
    // Nothing that belongs to another command: sweep's help said what "fit" takes as FILE.
    for (const char *other : { "list", "loss", "bands", "compare", "impedance", "sweep", "measure", "fit" })
        QVERIFY2(!asked.out.contains(QLatin1String("\n        ") + QLatin1String(other) + QLatin1String(": "))
                         && !asked.out.contains(QLatin1String("\n        ") + QLatin1String(other) + QLatin1String(", ")),
                 qPrintable(QLatin1String(other) + QLatin1Char('\n') + asked.out));
    QCOMPARE(run({ "help" }).out, helpText());
    const Run unknown = run({ "help", "lost" });
    QCOMPARE(unknown.code, 2);
    QVERIFY(unknown.err.contains(QLatin1String("no command 'lost'")));
}

void TestCommandLine::everyUndefinedFigureSaysWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");
    QTest::newRow("0 W") << QStringList { "loss", "a", "-f", "145", "-l", "10", "-p", "0" } << "no dBm figure for 0 W";
    QTest::newRow("an impossible reading") << QStringList { "bands", "a", "-l", "60", "--swr", "30", "--swr-at-transmitter" }
                                           << "not possible with this line";
    QTest::newRow("no loss") << QStringList { "loss", "NEG", "-f", "1.8", "-l", "10" } << "The cable model gives no loss at 1.8 MHz";
    QTest::newRow("no loss, compared") << QStringList { "compare", "-f", "1.8", "-l", "10", "--cable-folder", "NEGFOLDER" }
                                       << "The cable model gives no loss at 1.8 MHz";
    QTest::newRow("VF above 1") << QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.995", "--input", "30+j10" }
                                << "a velocity factor cannot exceed 1";
    QTest::newRow("no passive antenna") << QStringList { "impedance", "a", "-f", "1.8", "-l", "300", "--vf", "0.66", "--input", "0.5" }
                                        << "No passive antenna gives this reading";
    QTest::newRow("0 W into the line") << QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50", "-p", "0" }
                                       << "no dBm figure for 0 W";
}

void TestCommandLine::everyUndefinedFigureSaysWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);
    const QString neg = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    arguments.replaceInStrings(QStringLiteral("NEGFOLDER"), m_dir.path());
    arguments.replaceInStrings(QStringLiteral("NEG"), neg);
    if (!arguments.contains(QLatin1String("--cable-folder")))
        arguments << QStringLiteral("--cable-folder") << m_folder;
    const Run r = run(arguments);
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.contains(QLatin1String("***")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QLatin1String("\n***: ")) && r.out.contains(why), qPrintable(r.out));
}

// A perfect match reflects nothing: infinite return loss, "inf" for people and in CSV, null
// in JSON; "***" means undefined and nothing else.
void TestCommandLine::perfectMatchReturnLoss()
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

// A portable copy on a read-only medium: the commands only read, so they work.
void TestCommandLine::readOnlyCableFolder()
{
    QTemporaryDir dir;
    ProgramLayout layout;
    layout.cableFolder = dir.filePath(QStringLiteral("cable/"));
    Cable a = alpha();
    a.filePath = layout.cableFolder + QLatin1String("a.cbl");
    QVERIFY(QDir().mkpath(layout.cableFolder));
    QVERIFY(a.save());
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), layout.cableFolder }) != 0)
        QSKIP("chattr +i is not possible here");
    const QString before = AppPaths::folder(CableFolder);
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    QList<std::pair<int, QString>> runs;
    for (const QStringList &args : { QStringList { "list" }, QStringList { "loss", "a", "-f", "14", "-l", "10" },
                                     QStringList { "bands", "a", "-l", "10" }, QStringList { "compare", "-f", "14", "-l", "10" },
                                     QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50" } }) {
        QString out, err;
        QTextStream o(&out), e(&err);
        runs.append({ runCommandLine(args, o, e, &layout), err });
    }
    QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), layout.cableFolder });
    AppPaths::setFolder(before, CableFolder);
    for (const auto &[code, err] : std::as_const(runs)) {
        QCOMPARE(code, 0);
        QVERIFY2(err.count(QLatin1Char('\n')) <= 1, qPrintable(err));
    }
}

// An empty file is listed but holds no cable: no figures, and the reason.
void TestCommandLine::emptyCableFile()
{
    QTemporaryDir dir;
    Cable a = alpha();
    a.filePath = dir.filePath(QStringLiteral("a.cbl"));
    QVERIFY(a.save());
    QFile empty(dir.filePath(QStringLiteral("empty.cbl")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QStringList folder { "--cable-folder", dir.path() };
    const auto json = [&](const QStringList &args) {
        return QJsonDocument::fromJson(run(args + folder + QStringList { "--json" }).out.toUtf8());
    };

    const QJsonArray list = json(QStringList { "list" }).array();
    QCOMPARE(list.size(), 2);
    QVERIFY(list.at(1).toObject().value(QLatin1String("impedance_ohm")).isNull());
    const QJsonArray compared = json(QStringList { "compare", "-f", "145", "-l", "10", "--sort", "lost_percent" }).array();
    QCOMPARE(compared.last().toObject().value(QLatin1String("file")).toString(), QStringLiteral("empty.cbl"));
    QVERIFY(compared.last().toObject().value(QLatin1String("total_loss_db")).isNull());
    QVERIFY(compared.last().toObject().value(QLatin1String("impedance_ohm")).isNull());
    const Run plain = run(QStringList { "compare", "-f", "145", "-l", "10" } + folder);
    QVERIFY2(plain.out.contains(QLatin1String("The file is empty.")), qPrintable(plain.out));
    for (const QStringList &args : { QStringList { "loss", "empty", "-f", "145", "-l", "10" },
                                     QStringList { "bands", dir.filePath(QStringLiteral("empty.cbl")), "-l", "10" },
                                     QStringList { "impedance", "empty.cbl", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50" } }) {
        const Run r = run(args + folder);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QLatin1String("The file is empty.")), qPrintable(r.err));
    }
    // The command line deletes nothing, however old the file.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("empty.cbl"))));
}

// An antenna's sweep taken at the antenna, written out as the transmitter's reading, comes
// back to itself through --measured-at transmitter; JSON, CSV and plain say the same.
void TestCommandLine::sweepThroughTheLine()
{
    QByteArray csv("Frequency (Hz),R,X\n");
    for (int i = 0; i <= 100; ++i) {
        const double f = 6.9 + i * 0.004;
        csv += QByteArray::number(qRound64(f * 1e6)) + ',' + QByteArray::number(65 * f * f / 50.41, 'g', 17) + ','
                + QByteArray::number(780 * (f / 7.1 - 7.1 / f), 'g', 17) + '\n';
    }
    const QString antenna = writePoints(QStringLiteral("dipole.csv"), csv);
    const QString shack = m_dir.filePath(QStringLiteral("shack.s1p"));
    const QStringList line { "a", "-l", "30", "--vf", "0.66", "--cable-folder", m_folder };
    const Run there = run(QStringList { "sweep", antenna } + line + QStringList { "--measured-at", "antenna", "--output", shack, "--json" });
    QCOMPARE(there.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(there.out.toUtf8()).object();
    for (const char *key : { "file", "cable_file", "name", "length_m", "length_ft", "measured_at", "impedance_ohm",
                             "velocity_factor", "points", "summary" })
        QVERIFY2(o.contains(QLatin1String(key)), key);
    QCOMPARE(o.value(QLatin1String("measured_at")).toString(), QStringLiteral("antenna"));
    const QJsonArray points = o.value(QLatin1String("points")).toArray();
    QCOMPARE(points.size(), 101);
    for (const char *key : { "frequency_mhz", "antenna_re", "antenna_im", "transmitter_re", "transmitter_im", "swr_antenna",
                             "swr_transmitter", "return_loss_antenna_db", "return_loss_transmitter_db", "matched_loss_db",
                             "total_loss_db", "not_passive" })
        QVERIFY2(points.first().toObject().contains(QLatin1String(key)), key);
    const QJsonObject summary = o.value(QLatin1String("summary")).toObject();
    QVERIFY(std::fabs(summary.value(QLatin1String("resonances_antenna_mhz")).toArray().first().toDouble() - 7.1) < 1e-3);
    QCOMPARE(summary.value(QLatin1String("swr2_bandwidth_antenna_mhz")).toArray().size(), 2);

    const Run back = run(QStringList { "sweep", shack } + line + QStringList { "--json" });
    QCOMPARE(back.code, 0);
    const QJsonArray again = QJsonDocument::fromJson(back.out.toUtf8()).object().value(QLatin1String("points")).toArray();
    QCOMPARE(again.size(), 101);
    for (int i = 0; i < 101; ++i) {
        const QJsonObject a = points.at(i).toObject(), b = again.at(i).toObject();
        QCOMPARE(b.value(QLatin1String("frequency_mhz")).toDouble(), a.value(QLatin1String("frequency_mhz")).toDouble());
        const std::complex<double> was(a.value(QLatin1String("antenna_re")).toDouble(), a.value(QLatin1String("antenna_im")).toDouble());
        const std::complex<double> is(b.value(QLatin1String("antenna_re")).toDouble(), b.value(QLatin1String("antenna_im")).toDouble());
        QVERIFY2(std::abs(is - was) <= 1e-9 * std::abs(was), qPrintable(QString::number(i)));
    }

    const Run table = run(QStringList { "sweep", shack } + line + QStringList { "--csv" });
    QCOMPARE(table.out.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("frequency_mhz,antenna_re,antenna_im,transmitter_re,transmitter_im,swr_antenna,swr_transmitter,"
                            "return_loss_antenna_db,return_loss_transmitter_db,matched_loss_db,total_loss_db,not_passive,"
                                                             "antenna_gamma_uncertainty,antenna_uncertain"));
    QCOMPARE(table.out.count(QLatin1Char('\n')), 102);
    const Run plain = run(QStringList { "sweep", shack } + line);
    QVERIFY2(plain.out.contains(QLatin1String("Resonances at the antenna (X = 0): 7.1000 MHz")), qPrintable(plain.out.right(400)));
    QVERIFY(plain.out.contains(QLatin1String("2:1 bandwidth at the antenna: ")));
}

void TestCommandLine::sweepRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    const QByteArray good("# MHz Z RI R 1\n7 50 0\n");
    QTest::newRow("no velocity factor") << good << QStringList { "a", "-l", "30" } << 2 << "Alpha (a.cbl) gives no velocity factor; give one with --vf";
    QTest::newRow("no length") << good << QStringList { "a", "--vf", "0.66" } << 2 << "missing -l LENGTH";
    QTest::newRow("no cable") << good << QStringList { "-l", "30" } << 2 << "missing CABLE";
    QTest::newRow("where?") << good << QStringList { "a", "-l", "30", "--vf", "0.66", "--measured-at", "mast" } << 2
                            << "--measured-at: 'mast' is neither transmitter nor antenna";
    QTest::newRow("a line of the file") << QByteArray("# MHz Z RI R 1\n7 50 0\n7 60 1\n") << QStringList { "a", "-l", "30", "--vf", "0.66" }
                                        << 2 << "sweep.s1p:3: the frequency 7 MHz again (first on line 2)";
    QTest::newRow("an output that cannot be written") << good
                                                      << QStringList { "a", "-l", "30", "--vf", "0.66", "--output", "/nonexistent/x.s1p" }
                                                      << 1 << "cannot write /nonexistent/x.s1p";
    // Never over a file: the analyser's own (SELF) was replaced by the computed end.
    QTest::newRow("the output is the input") << good << QStringList { "a", "-l", "30", "--vf", "0.66", "--output", "SELF" } << 1
                                             << "exists; velmora sweep never replaces a file";
}

void TestCommandLine::sweepRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    const QString sweep = writePoints(QStringLiteral("sweep.s1p"), file);
    arguments.replaceInStrings(QStringLiteral("SELF"), sweep);
    const Run r = run(QStringList { "sweep", sweep } + arguments + QStringList { "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QFile kept(sweep);
    QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == file); // the input as it was
}

// Sweeps of 10 m of a known line (k1 0.002, k2 0.00008, k3 0.012, VF 0.66, 50 ohm) with the
// far end open or shorted, from `low` to `high` MHz.
static QByteArray knownLineSweep(bool open, double low, double high, double step)
{
    Cable line(QStringLiteral("known.cbl"));
    line.k1 = 0.002;
    line.k2 = 0.00008;
    line.k3 = 0.012;
    QList<SweepPoint> points;
    for (int i = 0; low + i * step <= high + 1e-9; ++i) {
        const double f = low + i * step;
        const LineConstants c = lineConstants(line, f, 0.66);
        const std::complex<double> t = std::tanh(c.gamma * 10.0);
        points.append({ f, open ? c.zo / t : c.zo * t, 0 });
    }
    return touchstoneText(points, 50, {});
}

void TestCommandLine::measureOwnCable()
{
    const QString open = writePoints(QStringLiteral("open.s1p"), knownLineSweep(true, 1, 100, 0.5));
    const QString shorted = writePoints(QStringLiteral("short.s1p"), knownLineSweep(false, 1, 100, 0.5));
    const Run r = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--json" });
    QCOMPARE(r.code, 0);
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    for (const char *key : { "open_file", "short_file", "length_m", "length_ft", "points", "resonances", "fit",
                             "velocity_factor", "impedance_ohm" })
        QVERIFY2(o.contains(QLatin1String(key)), key);
    const QJsonObject point = o.value(QLatin1String("points")).toArray().at(50).toObject();
    for (const char *key : { "frequency_mhz", "zo_re", "zo_im", "velocity_factor", "loss_db_per_100m" })
        QVERIFY2(point.contains(QLatin1String(key)), key);
    QVERIFY(std::fabs(point.value(QLatin1String("velocity_factor")).toDouble() - 0.66) < 1e-6);
    const QJsonObject fit = o.value(QLatin1String("fit")).toObject();
    QVERIFY(std::fabs(fit.value(QLatin1String("k3")).toDouble() - 0.012) < 1e-6);
    QVERIFY(std::fabs(o.value(QLatin1String("velocity_factor")).toDouble() - 0.66) < 1e-6);
    QCOMPARE(o.value(QLatin1String("impedance_ohm")).toDouble(), 50.0);

    // Saved as a new cable file, never over one.
    const QString saved = m_dir.filePath(QStringLiteral("mycoax.cbl"));
    const Run save = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--save", saved, "--name", "My coax" });
    QCOMPARE(save.code, 0);
    Cable c(saved);
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("My coax"));
    QVERIFY(std::fabs(c.attenuation(145, 100) - (0.2 + 0.008 * 145 + 1.2 * std::sqrt(145.0))) < 1e-3);
    const Run again = run({ "measure", "--open", open, "--short", shorted, "-l", "10", "--save", saved, "--name", "Other" });
    QCOMPARE(again.code, 1);
    QVERIFY2(again.err.contains(QLatin1String("mycoax.cbl exists")), qPrintable(again.err));
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("My coax"));

    // The open end alone: its resonances; in feet, dB per 100 ft.
    const QString fine = writePoints(QStringLiteral("fine.s1p"), knownLineSweep(true, 1, 60, 0.05));
    const QJsonObject alone = QJsonDocument::fromJson(run({ "measure", "--open", fine, "-l", "10", "--json" }).out.toUtf8()).object();
    QVERIFY(alone.value(QLatin1String("points")).toArray().isEmpty());
    const QJsonArray resonances = alone.value(QLatin1String("resonances")).toArray();
    QCOMPARE(resonances.size(), 6);
    QCOMPARE(resonances.at(1).toObject().value(QLatin1String("order")).toInt(), 3);
    const Run plain = run({ "measure", "--open", fine, "-l", "32.8084", "--feet" });
    QCOMPARE(plain.code, 0);
    QVERIFY2(plain.out.contains(QLatin1String("dB/100 ft")) && plain.out.contains(QLatin1String("Quarter waves")), qPrintable(plain.out));
}

void TestCommandLine::measureRefused_data()
{
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("shorted");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QByteArray open = knownLineSweep(true, 1, 50, 0.5), shorted = knownLineSweep(false, 1, 50, 0.5);
    QTest::newRow("no length") << open << shorted << QStringList {} << "missing -l LENGTH";
    QTest::newRow("length 0") << open << shorted << QStringList { "-l", "0" } << "-l: the length must be above 0";
    QTest::newRow("no common frequency") << open << knownLineSweep(false, 1.25, 50, 0.5) << QStringList { "-l", "10" }
                                         << "The two sweeps have no frequency in common.";
    QTest::newRow("too coarse") << knownLineSweep(true, 1, 50, 7) << knownLineSweep(false, 1, 50, 7) << QStringList { "-l", "10" }
                                << "more than 90°";
    QTest::newRow("starts above the first resonance") << knownLineSweep(true, 10, 50, 0.5) << knownLineSweep(false, 10, 50, 0.5)
                                                      << QStringList { "-l", "10" } << "above the first quarter-wave resonance";
    QTest::newRow("no resonance") << knownLineSweep(true, 1, 4, 0.1) << QByteArray() << QStringList { "-l", "10" }
                                  << "no quarter-wave resonance";
    QTest::newRow("save without a name") << open << shorted << QStringList { "-l", "10", "--save", "x.cbl" } << "--save needs --name NAME";
}

void TestCommandLine::measureRefused()
{
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, shorted);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    QStringList args { "measure", "--open", writePoints(QStringLiteral("o.s1p"), open) };
    if (!shorted.isEmpty())
        args << "--short" << writePoints(QStringLiteral("s.s1p"), shorted);
    const Run r = run(args + arguments);
    QCOMPARE(r.code, 2);
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

// A line from its dimensions: the figures of the geometry's formulas, the clad wire's limit,
// and a cable type that is never written over a file.
void TestCommandLine::geometryOfALine()
{
    const QJsonObject open = json({ "geometry", "twin", "--d", "1.291", "--spacing", "19.05", "--surroundings", "air" }).object();
    LineGeometry g;
    g.shape = LineShape::TwoWire;
    g.d = 1.291e-3;
    g.outer = 19.05e-3;
    g.permittivity = dielectricFigures(Surroundings::AirWithSpacers).permittivity;
    const GeometryLine line = lineFromGeometry(g);
    QCOMPARE(open.value("impedance_ohm").toDouble(), line.impedance);
    QCOMPARE(open.value("velocity_factor").toDouble(), 0.98);
    QCOMPARE(open.value("k1").toDouble(), line.k1); // a quarter of the wires' DC resistance
    // The help's default cladding is the one taken: a tenth of the volume of a cca wire.
    bool stated = false;
    for (const HelpSection &section : commandLineHelp().sections)
        for (const HelpEntry &e : section.entries)
            stated = stated || (e.term == QLatin1String("--cladding UM")
                                && e.text.contains(QStringLiteral("%1 % for cca").arg(
                                        QString::number(defaultCladding(ConductorMaterial::CopperCladAluminium, 1) * 100, 'f', 2))));
    QVERIFY(stated);
    QCOMPARE(open.value("k3").toDouble(), line.k3);
    QVERIFY(open.value("ccs_low_frequency_mhz").isNull());
    const QJsonArray points = open.value("points").toArray();
    QCOMPARE(points.size(), 10);
    QCOMPARE(points.first().toObject().value("frequency_mhz").toDouble(), 1.8);
    QCOMPARE(points.last().toObject().value("frequency_mhz").toDouble(), 450.0);
    for (const QJsonValue &point : points) {
        const QJsonObject p = point.toObject();
        QCOMPARE(p.value("loss_db_per_100m").toDouble(),
                 p.value("conductor_db_per_100m").toDouble() + p.value("dielectric_db_per_100m").toDouble());
    }

    const QJsonObject clad = json({ "geometry", "coax", "--d", "1", "--D", "4.6", "--dielectric", "foam-pe", "--material",
                                    "ccs", "--f-low", "1", "--f-high", "1000" })
                                     .object();
    QVERIFY(clad.value("ccs_low_frequency_mhz").toDouble() > 5);
    QVERIFY(clad.value("k2").toDouble() > 0);
    QCOMPARE(clad.value("points").toArray().last().toObject().value("frequency_mhz").toDouble(), 1000.0);
    const Run plainRun = run({ "geometry", "coax", "--d", "1", "--D", "4.6", "--dielectric", "foam-pe", "--material", "ccs" });
    QVERIFY(plainRun.out.contains(QLatin1String("less than three skin depths")));

    const QString saved = m_dir.filePath(QStringLiteral("ladder.cbl"));
    const QStringList save { "geometry", "twin", "--d", "2", "--spacing", "150", "--surroundings", "air", "--save", saved };
    QCOMPARE(run(save + QStringList { "--name", "Ladder" }).code, 0);
    Cable c(saved);
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("Ladder"));
    QVERIFY(std::fabs(c.impedance - 120 * std::acosh(75.0) * 0.98) <= 0.05);
    const Run again = run(save + QStringList { "--name", "Other" });
    QCOMPARE(again.code, 1);
    QVERIFY(again.err.contains(QLatin1String("exists")));
    c.load(saved);
    QCOMPARE(c.name, QStringLiteral("Ladder"));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"

// The line as pieces: one piece is the cable itself; where the watts go adds up; pieces of
// different impedance give ranges; the exact chain gives a junction more than it has pieces.
// Two cables with their electrical data, of 50 and 75 ohm, for lines of pieces and tuners (the
// tests that count the folder's cables come before those that add these).
bool TestCommandLine::addLineCables() const
{
    bool saved = true;
    for (const auto &[file, ohm, vf] : { std::tuple { "s50.cbl", 50.0, 0.66 }, { "s75.cbl", 75.0, 0.8 } }) {
        Cable c = alpha();
        c.filePath = m_folder + QLatin1Char('/') + QLatin1String(file);
        c.name = QLatin1String(file).chopped(4);
        c.impedance = ohm;
        c.velocityFactor = vf;
        saved = saved && c.save();
    }
    return saved;
}

void TestCommandLine::lineInPieces()
{
    QVERIFY(addLineCables());
    const QStringList station { "-f", "14.2", "--swr", "2", "-p", "1000", "--extra-loss", "0.3" };
    const QJsonObject one = json(QStringList { "loss", "s50", "-l", "30" } + station).object();
    const QJsonObject piece = json(QStringList { "loss", "--piece", "s50:30" } + station).object();
    for (auto it = one.constBegin(); it != one.constEnd(); ++it)
        QVERIFY2(piece.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(piece.value("pieces").toArray().size(), 2); // the connectors, then the cable

    const QJsonObject line = json(QStringList { "loss", "--piece", "s50:2", "--piece", "part:0.2:switch", "--piece", "a:30",
                                                "--piece", "s50:3" } + station).object();
    double lost = 0;
    for (const QJsonValue &p : line.value("pieces").toArray())
        lost += p.toObject().value("lost_w").toDouble();
    QVERIFY(std::fabs(lost + line.value("power_antenna_w").toDouble() - 1000) < 1e-9);
    QCOMPARE(line.value("pieces").toArray().at(3).toObject().value("main").toBool(), true); // the longest
    QCOMPARE(line.value("length_m").toDouble(), 35.0);
    QVERIFY(line.value("total_loss_db_range").isNull());

    // A part before the only cable counts as the connectors would: the same totals, and the
    // pieces add up (it was left out of the totals, `loss` and `bands` alike).
    for (const char *command : { "loss", "bands" }) {
        const QStringList rest = QLatin1String(command) == QLatin1String("loss") ? QStringList { "-f", "14", "--swr", "1" }
                                                                                 : QStringList { "--swr", "1" };
        const QJsonDocument asPart = json(QStringList { command, "--piece", "part:3:a", "--piece", "s50:10" } + rest);
        const QJsonDocument asConnectors = json(QStringList { command, "s50", "-l", "10", "--extra-loss", "3" } + rest);
        const QJsonObject p = asPart.isArray() ? asPart.array().at(3).toObject() : asPart.object();
        const QJsonObject c = asConnectors.isArray() ? asConnectors.array().at(3).toObject() : asConnectors.object();
        QVERIFY(!p.value("ranged").toBool() && !c.value("ranged").toBool());
        for (const char *key : { "total_loss_db", "power_antenna_w", "swr_transmitter" })
            QVERIFY2(std::fabs(p.value(QLatin1String(key)).toDouble() - c.value(QLatin1String(key)).toDouble()) < 1e-9,
                     qPrintable(QStringLiteral("%1 %2: %3 against %4").arg(command, key).arg(p.value(QLatin1String(key)).toDouble())
                                        .arg(c.value(QLatin1String(key)).toDouble())));
        double parts = 0;
        for (const QJsonValue &v : p.value("pieces").toArray())
            parts += v.toObject().value("lost_w").toDouble();
        QVERIFY(std::fabs(parts + p.value("power_antenna_w").toDouble() - 100) < 1e-9);
    }
    const QJsonObject impossible = json({ "loss", "--piece", "part:3:a", "--piece", "s50:10", "-f", "14", "--swr", "3",
                                          "--swr-at-transmitter" }).object();
    QVERIFY(impossible.value("total_loss_db").isNull() && impossible.value("power_antenna_w").isNull());

    const QJsonObject mixed = json(QStringList { "loss", "--piece", "s50:20", "--piece", "s75:3.5" } + station).object();
    QVERIFY(mixed.value("total_loss_db").isNull() && mixed.value("swr_transmitter").isNull());
    const QJsonArray range = mixed.value("total_loss_db_range").toArray();
    QCOMPARE(range.size(), 2);
    QVERIFY(range.at(0).toDouble() > 0.3 && range.at(0).toDouble() < range.at(1).toDouble());
    QVERIFY(mixed.value("swr_transmitter_range").isArray() && mixed.value("swr_antenna_range").isNull());
    QVERIFY(mixed.value("pieces").toArray().at(1).toObject().value("power_in_w").isNull());
    const Run plain = run({ "loss", "--piece", "s50:20", "--piece", "s75:3.5", "-f", "14.2", "--swr", "2", "--cable-folder", m_folder });
    QVERIFY2(plain.out.contains(QLatin1String("differ in nominal impedance")) && plain.out.contains(QLatin1String("..")),
             qPrintable(plain.out));

    const QJsonObject chain = json({ "impedance", "--piece", "s50:20", "--piece", "part:0.1", "--piece", "s75:3.5", "-f",
                                     "14.2", "--load", "112.5" }).object();
    const QJsonArray junctions = chain.value("junctions").toArray();
    QCOMPARE(junctions.size(), 4);
    QCOMPARE(junctions.first().toObject().value("re"), chain.value("input_re"));
    QCOMPARE(junctions.last().toObject().value("re").toDouble(), 112.5);
    QCOMPARE(junctions.at(2).toObject().value("swr_reference_ohm").toDouble(), 50.0); // the part stands in 50 ohm
    // Each SWR names what it refers to: at the antenna the 75 ohm piece's, at the transmitter
    // the 50 ohm one's; a piece's SWR at its transmitter side is the junction's, beside its own.
    QCOMPARE(chain.value("swr_reference_load_ohm").toDouble(), 75.0);
    QCOMPARE(chain.value("swr_reference_input_ohm").toDouble(), 50.0);
    const QJsonObject last = chain.value("pieces").toArray().at(2).toObject();
    QCOMPARE(last.value("swr_transmitter_side_reference_ohm").toDouble(), 50.0);
    QCOMPARE(last.value("nominal_impedance_ohm").toDouble(), 75.0);
    QVERIFY(std::fabs(last.value("swr_in_piece_antenna_end").toDouble() - chain.value("swr_load").toDouble()) < 1e-12);
}

// One cable and an SWR alone: where its complex Zo spreads the loss over the load's phase, the
// range stands for the one figure, in every format; an end without bound is null in JSON with
// `…_unbounded` true, "unbounded" for people. The shipped cables, as the audit ran them.
void TestCommandLine::rangesOverThePhase()
{
    const QString shipped = QStringLiteral(VELMORA_SOURCE_DIR "/cables");
    const auto shippedJson = [&](const QStringList &arguments) {
        const Run r = run(arguments + QStringList { "--json", "--cable-folder", shipped });
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    };
    const QJsonObject thin = shippedJson({ "loss", "rg-174-u", "-l", "20", "-f", "1.8", "--swr", "10" });
    QVERIFY(thin.value("ranged").toBool());
    QCOMPARE(thin.value("ranged_by").toString(), QStringLiteral("complex_impedance"));
    QVERIFY(thin.value("total_loss_db").isNull());
    const QJsonArray loss = thin.value("total_loss_db_range").toArray();
    QVERIFY2(std::fabs(loss.at(0).toDouble() - 1.439) < 0.001 && std::fabs(loss.at(1).toDouble() - 5.644) < 0.001,
             qPrintable(QJsonDocument(loss).toJson(QJsonDocument::Compact)));
    QVERIFY(thin.value("mismatch_loss_db_range").isArray() && thin.value("power_antenna_dbm_range").isArray());
    // Matched, one figure as ever.
    QVERIFY(!shippedJson({ "loss", "rg-174-u", "-l", "20", "-f", "1.8" }).value("ranged").toBool());

    // Read at the transmitter through mixed pieces: only an arc of the phases is passive.
    const QStringList arc { "loss", "--piece", "rg-6:1.421", "--piece", "rg-58-u:26.109", "--piece", "rg-8x-mini-8:17.971",
                            "--piece", "part:0.1:p3", "-f", "108.1478", "--swr", "2.014", "--swr-at-transmitter",
                            "--extra-loss", "0.3" };
    const QJsonObject open = shippedJson(arc);
    QVERIFY(open.value("total_loss_db_unbounded").toBool());
    const QJsonArray top = open.value("total_loss_db_range").toArray();
    QVERIFY(top.at(0).isDouble() && top.at(1).isNull());
    QCOMPARE(open.value("power_antenna_w_range").toArray().at(0).toDouble(), 0.0);
    const Run plain = run(arc + QStringList { "--cable-folder", shipped });
    QVERIFY2(plain.out.contains(QLatin1String("..unbounded")) && plain.out.contains(QLatin1String("no upper bound")),
             qPrintable(plain.out));

    // The comparison ranks a ranged cable by its worse end and says what its SWR refers to.
    const Run compare = run({ "compare", "-f", "1.8", "-l", "20", "--swr", "10", "--cable-folder", shipped });
    QVERIFY2(compare.out.contains(QLatin1String("each cable's own nominal impedance")), qPrintable(compare.out.right(600)));
}

// A station file gives the line and the station's figures; an option overrides its figure.
void TestCommandLine::stationFile()
{
    Cable a = alpha();
    a.filePath = m_folder + QLatin1String("/a.cbl");
    Station s;
    s.frequency = 28.5;
    s.power = 500;
    s.swr = 1.5;
    s.pieces = { { LinePiece::cablePiece(a, 4), {} }, { LinePiece::part(QStringLiteral("switch"), 0.2), {} },
                 { LinePiece::cablePiece(a, 25, true), {} } };
    const QString path = m_dir.filePath(QStringLiteral("dl1abc.station"));
    QVERIFY(writeStationFile(path, s));
    const QJsonObject fromFile = json({ "loss", "--station", path }).object();
    const QJsonObject given = json({ "loss", "--piece", "a:4", "--piece", "part:0.2:switch", "--piece", "a:25", "-f", "28.5",
                                     "-p", "500", "--swr", "1.5" }).object();
    QCOMPARE(fromFile, given);
    QCOMPARE(json({ "loss", "--station", path, "-f", "14" }).object().value("frequency_mhz").toDouble(), 14.0);
    // A station kept in feet prints feet (it printed metres).
    s.feet = true;
    QVERIFY(writeStationFile(path, s));
    const Run feet = run({ "loss", "--station", path, "--cable-folder", m_folder });
    QVERIFY2(feet.out.contains(QLatin1String("Length/ft")) && feet.out.contains(QLatin1String(" ft, main run")), qPrintable(feet.out));
}

// The tuner in the shack and at the antenna: both places computed, the keys for scripts, a
// match to the transmitter; no match is a result with its reason.
void TestCommandLine::tunerBothPlaces()
{
    QVERIFY(addLineCables());
    const QJsonObject o = json({ "tuner", "s50", "-l", "30", "-f", "14", "--r", "2000", "--network", "t", "-p", "100" }).object();
    const QJsonArray places = o.value("placements").toArray();
    QCOMPARE(places.size(), 2);
    QCOMPARE(places.at(0).toObject().value("place").toString(), QStringLiteral("shack"));
    QCOMPARE(places.at(1).toObject().value("place").toString(), QStringLiteral("antenna"));
    for (const QJsonValue &v : places) {
        const QJsonObject p = v.toObject();
        QVERIFY(p.value("matched").toBool());
        QCOMPARE(p.value("network").toString(), QStringLiteral("t"));
        for (const char *key : { "c1_pf", "l_uh", "c2_pf", "tuner_loss_db", "tuner_lost_w", "coil_lost_w", "coil_current_a_rms",
                                 "c1_voltage_v_peak", "c2_voltage_v_peak", "line_loss_db", "total_loss_db", "power_antenna_w",
                                 "swr_line_transmitter" })
            QVERIFY2(p.value(QLatin1String(key)).isDouble(), key);
        QVERIFY(p.value("l2_uh").isNull() && p.value("reason").isNull());
        QVERIFY(p.value("c1_pf").toDouble() <= 250 + 1e-9 && p.value("c2_pf").toDouble() <= 250 + 1e-9);
        QVERIFY(std::fabs(p.value("total_loss_db").toDouble() - 10 * std::log10(100 / p.value("power_antenna_w").toDouble()))
                < 1e-9);
    }
    QVERIFY(std::fabs(places.at(0).toObject().value("swr_transmitter").toDouble() - 1) < 1e-6);
    // A tuner that cannot: an L's C up to 1 pF.
    const QJsonObject none = json({ "tuner", "--no-line", "-f", "3.7", "--r", "12.5", "--x", "40", "--c-max-l", "1" }).object();
    const QJsonObject p = none.value("placements").toArray().first().toObject();
    QCOMPARE(p.value("matched").toBool(), false);
    QVERIFY(p.value("tuner_loss_db").isNull());
    QVERIFY(p.value("reason").toString().contains(QLatin1String("pF")));
    // For people: an L has no C2 (a dash), a place without a match has no figures (***).
    const QString lines = run({ "tuner", "s50", "-l", "30", "-f", "14", "--r", "2000" }).out;
    QVERIFY2(QRegularExpression(QStringLiteral("C2 voltage/V peak +- +-\\n")).match(lines).hasMatch(), qPrintable(lines));
    const QString noMatch = run({ "tuner", "--no-line", "-f", "3.7", "--r", "12.5", "--x", "40", "--c-max-l", "1" }).out;
    QVERIFY2(QRegularExpression(QStringLiteral("C2 voltage/V peak +\\*\\*\\*\\n")).match(noMatch).hasMatch(), qPrintable(noMatch));
}
