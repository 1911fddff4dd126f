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

// `velmora sweep`: an analyser's sweep through the line; a file never replaced.
class TestCliSweep : public CommandFixture
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, before the other slots, so both tests and every data row
    // share the one folder set up here.
    void initTestCase() { setUpFolder(); }
    void sweepThroughTheLine();
    // QtTest finds the table by its name: the _data slot must keep the name of the test it feeds,
    // or sweepRefused would run without rows.
    void sweepRefused_data();
    void sweepRefused();
};

// An antenna's sweep taken at the antenna, written out as the transmitter's reading, comes
// back to itself through --measured-at transmitter; JSON, CSV and plain say the same.
void TestCliSweep::sweepThroughTheLine()
{
    // A dipole whose figures are known beforehand: 101 points from 6.9 to 7.3 MHz, 4 kHz apart. As
    // 7.1 squared is 50.41, point 50 (7.1 MHz) has R = 65 ohm and X = 780 * (1 - 1) = 0, the
    // resonance looked for below.
    QByteArray csv("Frequency (Hz),R,X\n");
    for (int i = 0; i <= 100; ++i) {
        const double f = 6.9 + i * 0.004;
        // The frequency goes out in whole hertz, as the header says, while R and X get 17
        // significant digits, enough for a double to be read back exactly. With fewer, rounding in
        // the text would blur the comparison at the end of the round trip.
        csv += QByteArray::number(qRound64(f * 1e6)) + ',' + QByteArray::number(65 * f * f / 50.41, 'g', 17) + ','
                + QByteArray::number(780 * (f / 7.1 - 7.1 / f), 'g', 17) + '\n';
    }
    const QString antenna = writePoints(QStringLiteral("dipole.csv"), csv);
    const QString shack = m_dir.filePath(QStringLiteral("shack.s1p"));
    // The same cable, length and velocity factor serve all the runs below. The way back undoes the
    // way there only if the line is the same, and cable a gives no velocity factor of its own, so
    // --vf has to be here.
    const QStringList line { "a", "-l", "30", "--vf", "0.66", "--cable-folder", m_folder };
    // One run gives two results: the file for --output, which is the input of the later runs, and
    // the JSON on standard output, which is what they are compared with.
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
    // Within 1 kHz of 7.1 MHz, a quarter of the step between two points. Should the list be
    // missing or empty, first() would have nothing to return, so this line counts on at least one
    // resonance.
    QVERIFY(std::fabs(summary.value(QLatin1String("resonances_antenna_mhz")).toArray().first().toDouble() - 7.1) < 1e-3);
    // A bandwidth is a pair of numbers. toArray() turns a null or a missing key into an empty
    // array, so a sweep without a bandwidth fails here with size 0.
    QCOMPARE(summary.value(QLatin1String("swr2_bandwidth_antenna_mhz")).toArray().size(), 2);

    // No --measured-at this time: the file holds the transmitter's reading, and the round trip
    // closes only while transmitter is what the command assumes by itself.
    const Run back = run(QStringList { "sweep", shack } + line + QStringList { "--json" });
    QCOMPARE(back.code, 0);
    const QJsonArray again = QJsonDocument::fromJson(back.out.toUtf8()).object().value(QLatin1String("points")).toArray();
    QCOMPARE(again.size(), 101);
    for (int i = 0; i < 101; ++i) {
        // The points are paired by index, so both runs must keep the order of the frequencies; the
        // comparison of frequency_mhz shows a shift before the impedances are looked at.
        const QJsonObject a = points.at(i).toObject(), b = again.at(i).toObject();
        QCOMPARE(b.value(QLatin1String("frequency_mhz")).toDouble(), a.value(QLatin1String("frequency_mhz")).toDouble());
        const std::complex<double> was(a.value(QLatin1String("antenna_re")).toDouble(), a.value(QLatin1String("antenna_im")).toDouble());
        const std::complex<double> is(b.value(QLatin1String("antenna_re")).toDouble(), b.value(QLatin1String("antenna_im")).toDouble());
        // The bound is relative to the impedance's magnitude: at 65 ohm it allows 6.5e-8 ohm. The
        // failure message is the index of the point, from which the frequency is 6.9 + index *
        // 0.004 MHz.
        QVERIFY2(std::abs(is - was) <= 1e-9 * std::abs(was), qPrintable(QString::number(i)));
    }

    const Run table = run(QStringList { "sweep", shack } + line + QStringList { "--csv" });
    QCOMPARE(table.out.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("frequency_mhz,antenna_re,antenna_im,transmitter_re,transmitter_im,swr_antenna,swr_transmitter,"
                            "return_loss_antenna_db,return_loss_transmitter_db,matched_loss_db,total_loss_db,not_passive,"
                                                             "antenna_gamma_uncertainty,antenna_uncertain"));
    // The header and 101 points, each ended by a newline, the last one too.
    QCOMPARE(table.out.count(QLatin1Char('\n')), 102);
    const Run plain = run(QStringList { "sweep", shack } + line);
    // The text for people is long, so a failure prints only its last 400 characters.
    QVERIFY2(plain.out.contains(QLatin1String("Resonances at the antenna (X = 0): 7.1000 MHz")), qPrintable(plain.out.right(400)));
    QVERIFY(plain.out.contains(QLatin1String("2:1 bandwidth at the antenna: ")));
}

void TestCliSweep::sweepRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    // The smallest sweep that is accepted: one point at 7 MHz, Z as real and imaginary part with a
    // reference of 1 ohm, so that 50 means 50 ohm. Rows using it are refused for their arguments
    // and not for the file.
    const QByteArray good("# MHz Z RI R 1\n7 50 0\n");
    // Code 2 stands for arguments or a sweep that cannot be used, code 1 for an output that cannot
    // be written. Scripts can tell them apart, so each row fixes its code along with the words.
    QTest::newRow("no velocity factor") << good << QStringList { "a", "-l", "30" } << 2 << "Alpha (a.cbl) gives no velocity factor; give one with --vf";
    QTest::newRow("no length") << good << QStringList { "a", "--vf", "0.66" } << 2 << "missing -l LENGTH";
    QTest::newRow("no cable") << good << QStringList { "-l", "30" } << 2 << "missing CABLE";
    QTest::newRow("where?") << good << QStringList { "a", "-l", "30", "--vf", "0.66", "--measured-at", "mast" } << 2
                            << "--measured-at: 'mast' is neither transmitter nor antenna";
    QTest::newRow("a line of the file") << QByteArray("# MHz Z RI R 1\n7 50 0\n7 60 1\n") << QStringList { "a", "-l", "30", "--vf", "0.66" }
                                        << 2 << "sweep.s1p:3: the frequency 7 MHz again (first on line 2)";
    QTest::newRow("an output that cannot be written") << good
                                                      << QStringList { "a", "-l", "30", "--vf", "0.66", "--output", "/nonexistent/x.s1p" }
                                                      << 1 << "cannot write " + QDir::toNativeSeparators("/nonexistent/x.s1p");
    // Never over a file: the analyser's own (SELF) was replaced by the computed end.
    QTest::newRow("the output is the input") << good << QStringList { "a", "-l", "30", "--vf", "0.66", "--output", "SELF" } << 1
                                             << "exists; velmora sweep never replaces a file";
}

void TestCliSweep::sweepRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    const QString sweep = writePoints(QStringLiteral("sweep.s1p"), file);
    // Changes only this row's fetched copy. Rows without SELF pass through as they are.
    arguments.replaceInStrings(QStringLiteral("SELF"), sweep);
    const Run r = run(QStringList { "sweep", sweep } + arguments + QStringList { "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    // A refusal leaves standard output empty, so a script reading it never takes half a result for
    // a whole one; the reason goes to standard error.
    QVERIFY(r.out.isEmpty());
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QFile kept(sweep);
    // Compared byte for byte in every row, not only in the one where the output is the input.
    QVERIFY(kept.open(QIODevice::ReadOnly) && kept.readAll() == file); // the input as it was
}

QTEST_GUILESS_MAIN(TestCliSweep)
#include "tst_cli_sweep.moc"
