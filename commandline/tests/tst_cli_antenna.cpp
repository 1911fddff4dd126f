// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "nec/necrun.h"
#include "station/stationfile.h"
#include "sweepfile/sweepfile.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

// `velmora antenna`: the engine's impedances for scripts and as files, the model kept and
// read again, the line-length table against `tuner` at its lengths, the refusals. Needs
// Debian's nec2c: skipped with that word where it is missing.
class TestCliAntenna : public CommandFixture {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once before the rest, init before each test function and each
    // data row, and the tests in the order declared here. It does not run refused_data as a test
    // but uses it to fill the table for refused.
    void initTestCase();
    void init();
    void impedancesForScriptsAndFiles();
    void lineLengthsAgreeWithTheTuner();
    void bandsWithTheModelAreTheTuners();
    void fileAsTheAntenna();
    void refused_data();
    void refused();
    void missingEngineSaysWhatToDo();

private:
    QString addWindowLine() const;
};

namespace {

// The dipole that most tests start from. The command's name must stay first, because withFolder
// puts --cable-folder straight after the first argument. Tests add options with +, which builds a
// new list and leaves this one unchanged.
const QStringList doublet { "antenna", "dipole", "--length", "20", "--height", "12" };

} // namespace

// The order matters: addLineCables saves its cables into m_folder, which setUpFolder sets and
// creates.
void TestCliAntenna::initTestCase()
{
    setUpFolder();
    QVERIFY(addLineCables());
}

// An empty path means no engine was found. Skipping here ends each test before its body runs, so a
// machine without nec2c reports skips instead of failures.
void TestCliAntenna::init()
{
    if (necProgram().isEmpty())
        QSKIP("nec2c is not installed (apt-get install nec2c; ./test.sh installs it)");
}

void TestCliAntenna::impedancesForScriptsAndFiles()
{
    const QString s1p = m_dir.filePath("doublet.s1p"), model = m_dir.filePath("doublet.json");
    const QJsonArray points = json(doublet + QStringList { "--from", "7", "--to", "7.3", "--step", "0.1", "--output", s1p,
                                                           "--save-model", model })
                                  .array();
    // Both ends of the range count: 7, 7.1, 7.2 and 7.3 are four points.
    QCOMPARE(points.size(), 4);
    AntennaModel m;
    m.length = 20;
    m.height = 12;
    // The same dipole goes straight to the library, which gives expected figures that have not
    // passed through the command's options or its JSON.
    const auto z = antennaImpedances(m, { 7, 7.1, 7.2, 7.3 });
    QVERIFY(z);
    for (int i = 0; i < 4; ++i) {
        const QJsonObject p = points.at(i).toObject();
        QCOMPARE(p.value("frequency_mhz").toDouble(), z->points.at(i).frequency);
        QCOMPARE(p.value("r_ohm").toDouble(), z->points.at(i).impedance.real());
        QCOMPARE(p.value("x_ohm").toDouble(), z->points.at(i).impedance.imag());
        // The segment count belongs to the whole calculation, so every point must repeat the same
        // number.
        QCOMPARE(p.value("segments").toInt(), z->segments);
    }
    // The Touchstone file reads back as the sweep reader reads an analyser's.
    const SweepReadResult read = readSweepFile(s1p);
    // The conditional asks for error() only when the read has failed.
    QVERIFY2(read, qPrintable(read ? QString() : read.error()));
    QCOMPARE(read->points.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const ComplexImpedance a = read->points.at(i).impedance, b = z->points.at(i).impedance;
        // The file holds numbers as text, so the test allows a distance in the complex plane of
        // 1e-9 of the impedance: for 100 ohm, 1e-7 ohm.
        QVERIFY(std::abs(std::complex<double>(a.real() - b.real(), a.imag() - b.imag())) < 1e-9 * std::abs(std::complex<double>(b.real(), b.imag())));
    }
    // The model kept gives the same figures; neither file is written over.
    const QJsonArray again = json({ "antenna", "--antenna-model", model, "--from", "7", "--to", "7.3", "--step", "0.1" }).array();
    // Whole arrays are compared, so the frequencies and segment counts must agree too, not just
    // the impedances.
    QCOMPARE(again, points);
    // The first run left s1p in place. Asking for a single frequency this time would give other
    // content, and the command must still refuse with code 1.
    const Run twice = run(withFolder(doublet + QStringList { "-f", "7.1", "--output", s1p }));
    QCOMPARE(twice.code, 1);
    QVERIFY2(twice.err.contains("exists; never replaced"), qPrintable(twice.err));
}

// At a length where the table says "no match", `tuner` says so too, for the same reason; at
// its best length every band's loss is `tuner`'s to the bit.
void TestCliAntenna::lineLengthsAgreeWithTheTuner()
{
    // Both commands get the same network and limit; with different ones their losses and reasons
    // could not be compared.
    const QStringList tunerOptions { "--network", "l-lowpass-load", "--c-max-l", "300" };
    const QJsonObject o = json(doublet + QStringList { "--from", "7.1", "--to", "14.2", "--step", "7.1", "--line-lengths", "5:25:1", "s75" }
                               + tunerOptions)
                              .object();
    const QJsonArray antenna = o.value("antenna").toArray();
    const QJsonArray rows = o.value("lengths").toArray();
    // From 7.1 to 14.2 in steps of 7.1 gives two frequencies, and 5:25:1 gives 21 lengths, as both
    // ends are included.
    QCOMPARE(antenna.size(), 2);
    QCOMPARE(rows.size(), 21);
    // Runs `tuner` for one length and one band's antenna impedance. Seventeen significant digits
    // bring a double back unchanged from text, so both commands work on the same input. With the
    // place fixed to the shack, the first placement is the one wanted.
    const auto tuner = [&](double length, int band) {
        const QJsonObject a = antenna.at(band).toObject();
        const QJsonObject t = json(QStringList { "tuner", "s75", "-l", QString::number(length, 'g', 17), "-f",
                                                 QString::number(a.value("frequency_mhz").toDouble(), 'g', 17), "--r",
                                                 QString::number(a.value("r_ohm").toDouble(), 'g', 17), "--x",
                                                 QString::number(a.value("x_ohm").toDouble(), 'g', 17), "--place", "shack" }
                                     + tunerOptions)
                                  .object();
        return t.value("placements").toArray().first().toObject();
    };
    int unmatched = 0;
    for (const QJsonValue &r : rows) {
        const QJsonObject row = r.toObject();
        const QJsonArray bands = row.value("bands").toArray();
        for (int b = 0; b < bands.size(); ++b) {
            const QJsonObject band = bands.at(b).toObject();
            // A null loss is how the table marks a length without a match; only these go to
            // `tuner` in this loop, and the best lengths follow below.
            if (!band.value("loss_db").isNull())
                continue;
            ++unmatched;
            const QJsonObject t = tuner(row.value("length_m").toDouble(), b);
            QCOMPARE(t.value("matched").toBool(), false);
            QCOMPARE(band.value("reason").toString(), t.value("reason").toString());
        }
    }
    // Without this count the loop above would also pass if every length had a match and no reason
    // had been compared.
    QVERIFY2(unmatched > 0, "the range has a length without a match");
    const QJsonArray best = o.value("best_length_m").toArray();
    QVERIFY(!best.isEmpty());
    for (const QJsonValue &length : best) {
        for (const QJsonValue &r : rows) {
            const QJsonObject row = r.toObject();
            // The lengths are compared exactly, so a best length must be the very number that
            // stands in its row.
            if (row.value("length_m").toDouble() != length.toDouble())
                continue;
            for (int b = 0; b < 2; ++b)
                QCOMPARE(row.value("bands").toArray().at(b).toObject().value("loss_db").toDouble(),
                         tuner(length.toDouble(), b).value("total_loss_db").toDouble());
        }
    }
}

// `bands` with a model: each band's antenna, and the tuner in both places as `tuner` gives it
// for that impedance, to the bit; a station that keeps the model gives the same.
void TestCliAntenna::bandsWithTheModelAreTheTuners()
{
    // A name of its own keeps this model apart from the doublet.json that the first test saves in
    // the same folder.
    const QString model = m_dir.filePath("bands-doublet.json");
    // The frequency is needed only to make the command run: the bands below are computed from the
    // same saved model far away from 7.1 MHz.
    QVERIFY(run(withFolder(doublet + QStringList { "-f", "7.1", "--save-model", model })).code == 0);
    const QJsonArray bands = json({ "bands", "s75", "-l", "15", "-p", "100", "--antenna-model", model }).array();
    QCOMPARE(bands.size(), 11); // 160 m to 2 m; 70 cm needs more than 400 segments
    QCOMPARE(bands.first().toObject().value("band").toString(), QStringLiteral("160m"));
    int unmatched = 0;
    for (const QJsonValue &v : bands) {
        const QJsonObject b = v.toObject();
        // No --place is given here, so `tuner` returns both placements, the shack first and the
        // antenna second; the loop below relies on that order.
        const QJsonObject t = json({ "tuner", "s75", "-l", "15", "-p", "100", "-f", QString::number(b.value("frequency_mhz").toDouble(), 'g', 17),
                                     "--r", QString::number(b.value("r_ohm").toDouble(), 'g', 17), "--x",
                                     QString::number(b.value("x_ohm").toDouble(), 'g', 17) })
                                  .object();
        const QJsonArray places = t.value("placements").toArray();
        for (int i = 0; i < 2; ++i) {
            const QJsonObject place = places.at(i).toObject();
            const QString at = i == 0 ? QStringLiteral("shack") : QStringLiteral("antenna");
            // The key is built from the place, for instance total_shack_loss_db. Where `tuner`
            // finds no match, `bands` must hold null, which is what a default QJsonValue is.
            QCOMPARE(b.value(QStringLiteral("total_%1_loss_db").arg(at)), place.value("matched").toBool() ? place.value("total_loss_db") : QJsonValue());
            QCOMPARE(b.value(QStringLiteral("reason_%1").arg(at)), place.value("reason"));
            // The negated bool adds 0 or 1 per place, so a band without a match in either place
            // counts twice.
            unmatched += !place.value("matched").toBool();
        }
    }
    QVERIFY2(unmatched > 0, "a band without a match (160 m at the antenna)");
    // `tuner` takes the model's impedance at its frequency (segmented for that one).
    const QJsonObject one = json({ "antenna", "--antenna-model", model, "-f", "7.1" }).array().first().toObject();
    const QJsonObject byModel = json({ "tuner", "s75", "-l", "15", "-f", "7.1", "--antenna-model", model }).object();
    const QJsonObject byValue = json({ "tuner", "s75", "-l", "15", "-f", "7.1", "--r", QString::number(one.value("r_ohm").toDouble(), 'g', 17),
                                       "--x", QString::number(one.value("x_ohm").toDouble(), 'g', 17) })
                                    .object();
    // Comparing whole objects also requires that the report does not differ by how the antenna was
    // given, as a model or as R and X.
    QCOMPARE(byModel, byValue);
    // And `impedance` as its --load.
    QCOMPARE(json({ "impedance", "s75", "-l", "15", "-f", "7.1", "--antenna-model", model }).object(),
             json({ "impedance", "s75", "-l", "15", "-f", "7.1", "--load",
                    QStringLiteral("%1%2%3j").arg(QString::number(one.value("r_ohm").toDouble(), 'g', 17),
                                                  one.value("x_ohm").toDouble() < 0 ? QString() : QStringLiteral("+"),
                                                  QString::number(one.value("x_ohm").toDouble(), 'g', 17)) })
                 .object());
    // `exposure` takes the least of the three losses per band: the most power at the antenna.
    const QJsonArray exposure = json({ "exposure", "s75", "-l", "15", "-p", "100", "--antenna-model", model, "--bands", "--gain-dbi", "2",
                                       "--standard", "bemfv" })
                                    .array();
    // The loop below pairs the two lists by index, so they must first be equally long.
    QCOMPARE(exposure.size(), bands.size());
    for (int i = 0; i < bands.size(); ++i) {
        const QJsonObject b = bands.at(i).toObject(), e = exposure.at(i).toObject();
        double least = b.value("line_loss_db").toDouble();
        for (const char *key : { "total_shack_loss_db", "total_antenna_loss_db" }) {
            if (b.value(QLatin1String(key)).isDouble())
                least = std::min(least, b.value(QLatin1String(key)).toDouble());
        }
        QCOMPARE(e.value("total_loss_db").toDouble(), least);
    }
    // Kept in a station.
    Station st;
    Cable s75(m_folder + QStringLiteral("/s75.cbl"));
    // The cable must be loaded before cablePiece takes it, or the piece would be made from a cable
    // without the file's data.
    s75.load(s75.filePath);
    st.pieces = { { LinePiece::cablePiece(s75, 15, true), {} } };
    // The length of 15 and this power repeat the -l 15 and -p 100 of the first `bands` run; other
    // values would make the comparison at the end fail.
    st.power = 100;
    st.antennaModel = readAntennaModelFile(model).value();
    const QString station = m_dir.filePath("doublet.station");
    QVERIFY(writeStationFile(station, st));
    QCOMPARE(json({ "bands", "--station", station }).array(), bands);
}

// A file as the antenna (an analyser's or an antenna program's): its points as read, the
// straight line between them, nothing outside; a station keeps them.
void TestCliAntenna::fileAsTheAntenna()
{
    // The message expected further down contains this file name, so the two must change together.
    const QString s1p = m_dir.filePath("file-antenna.s1p");
    const QJsonArray computed = json(doublet + QStringList { "--from", "7", "--to", "7.2", "--step", "0.1", "--output", s1p }).array();
    const QJsonArray read = json({ "antenna", "file", s1p, "--from", "7", "--to", "7.2", "--step", "0.1" }).array();
    QCOMPARE(read.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QJsonObject a = computed.at(i).toObject(), b = read.at(i).toObject();
        // The limit has a fixed part beside the relative one, because a reactance near 0 would
        // otherwise leave almost no room. For 70 ohm it comes to 7.1e-8 ohm.
        QVERIFY(std::fabs(a.value("r_ohm").toDouble() - b.value("r_ohm").toDouble()) < 1e-9 * std::fabs(a.value("r_ohm").toDouble()) + 1e-9);
        QVERIFY(std::fabs(a.value("x_ohm").toDouble() - b.value("x_ohm").toDouble()) < 1e-9 * std::fabs(a.value("x_ohm").toDouble()) + 1e-9);
    }
    const QJsonObject mid = json({ "antenna", "file", s1p, "-f", "7.05" }).array().first().toObject();
    const double r0 = read.at(0).toObject().value("r_ohm").toDouble(), r1 = read.at(1).toObject().value("r_ohm").toDouble();
    // 7.05 lies halfway between the file's points at 7 and 7.1, so the straight line gives their
    // mean: 60 and 62 ohm would give 61.
    QVERIFY(std::fabs(mid.value("r_ohm").toDouble() - (r0 + r1) / 2) < 1e-9 * std::fabs(r0));
    const Run outside = run(withFolder({ "antenna", "file", s1p, "-f", "14.2" }));
    // A frequency outside the file is refused as a wrong argument, with code 2, and not
    // extrapolated from the nearest point.
    QCOMPARE(outside.code, 2);
    QVERIFY2(outside.err.contains("-f: file-antenna.s1p spans 7 to 7.2 MHz, not 14.2"), qPrintable(outside.err));
    // As the load of `bands`: the bands the file covers (40 m alone here).
    const QString model = m_dir.filePath("file-antenna.json");
    QCOMPARE(run(withFolder({ "antenna", "file", s1p, "-f", "7.1", "--save-model", model })).code, 0);
    const QJsonArray bands = json({ "bands", "s75", "-l", "15", "--antenna-model", model }).array();
    QCOMPARE(bands.size(), 1);
    QCOMPARE(bands.first().toObject().value("band").toString(), QStringLiteral("40m"));
}

void TestCliAntenna::refused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    // Only a part of the error text is given for each row, since refused() looks for it with
    // contains().
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown shape") << QStringList { "antenna", "yagi", "-f", "14" } << 2 << "SHAPE: 'yagi' is none of";
    // A height of 0.01 m is 1 cm, under the 5 cm that the message names.
    QTest::newRow("on the ground") << QStringList { "antenna", "dipole", "--length", "20", "--height", "0.01", "-f", "7.1" } << 2
                                   << "less than 5 cm above the ground";
    QTest::newRow("a dipole has no apex") << (doublet + QStringList { "--apex", "10", "-f", "7" }) << 2 << "--apex: a dipole has none";
    QTest::newRow("two ways to the frequencies") << (doublet + QStringList { "-f", "7", "--bands" }) << 2 << "give one of";
    QTest::newRow("a tuner without lengths") << (doublet + QStringList { "-f", "7", "--network", "t" }) << 2
                                             << "--network: only with --line-lengths";
    // At 2400 MHz the wavelength is about 0.125 m, so 20 m of wire spans some 160 of them, and 400
    // segments would leave only about 2.5 for each.
    QTest::newRow("too fine") << (doublet + QStringList { "-f", "2400" }) << 2 << "more than 400 segments at 2400 MHz";
    QTest::newRow("backwards lengths") << (doublet + QStringList { "-f", "7", "--line-lengths", "20:5:1", "s75" }) << 2
                                       << "--line-lengths: from above 0 m";
}

void TestCliAntenna::refused()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, message);
    // withFolder changes the arguments only when the command's help mentions --cable-folder, so
    // the same call serves every row.
    const Run r = run(withFolder(arguments));
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
}

void TestCliAntenna::missingEngineSaysWhatToDo()
{
    const QByteArray path = qgetenv("PATH");
    // The command runs in this process, so changing the environment here reaches its search for
    // the engine, and the test's own folder holds no nec2c.
    qputenv("PATH", m_dir.path().toLocal8Bit());
    const Run r = run(withFolder(doublet + QStringList { "-f", "3.5" }));
    // PATH is restored before the checks, because a failing QCOMPARE returns at once and would
    // leave the changed PATH to whatever runs next in this process.
    qputenv("PATH", path);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains("nec2c is not installed: on Debian \"apt-get install nec2c\""), qPrintable(r.err));
}

// A core application without a window system is enough: setUpFolder needs one for its translator.
// The moc file is included below because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_GUILESS_MAIN(TestCliAntenna)
#include "tst_cli_antenna.moc"
