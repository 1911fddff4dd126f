// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepfile/sweepfile.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The analyser files: every format, unit, parameter and default, comments, version 2.0 and
// CSV as analyser programs write it; every refusal with its line; one set of impedances in
// every form reading the same.
class TestSweepFile : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these in the order declared, initTestCase() first, and calls each _data() slot
    // before the test of the same name, which then runs once per row.
    void initTestCase();
    void reads_data();
    void reads();
    void refused_data();
    void refused();
    void sameImpedancesInEveryForm();
    void largestFileLoads();
    void writtenAndReadBack();
    void reasonsInTheLanguageInForce();

private:
    // A member, because an installed translator is used by later translate() calls and has to live
    // through the tests.
    QTranslator m_english;
};

// The messages as the command line gives them; the window's German ones are checked once.
void TestSweepFile::initTestCase()
{
    // The texts expected below are the translated ones: without this file the source texts, which
    // are German, would come back.
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
    QCoreApplication::installTranslator(&m_english);
}

// A point as the test writes it: MHz, R, X.
struct Expected
{
    double mhz, r, x;
};
using ExpectedPoints = QList<Expected>;
Q_DECLARE_METATYPE(ExpectedPoints)

namespace {

// The part of nec2c's output the reader takes: the banner, each frequency and its antenna
// input parameters (the lines between left out but one).
QByteArray necOutput(const QByteArray &rows = "    1    11  1.0000E+00  0.0000E+00  7.7181E-03  7.6861E-03  6.5052E+01 -6.4783E+01"
                                              "  7.7181E-03  7.6861E-03  3.8590E-03\n")
{
    return "                               __________________________________________\n"
           "                              |                                          |\n"
           "                              |  NUMERICAL ELECTROMAGNETICS CODE (nec2c) |\n"
           "     TOTAL SEGMENTS USED: 21   SEGMENTS IN A SYMMETRIC CELL: 21   SYMMETRY FLAG: 0\n"
           "                                FREQUENCY : 1.4000E+01 MHz\n"
           "                                WAVELENGTH: 2.1414E+01 Mtr\n"
           "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
           "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        ADMITTANCE (MHOS)     POWER\n"
           "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL       IMAGINARY   (WATTS)\n"
        + rows + "\n\n"
           "                                FREQUENCY= 1.4100E+01 MHZ\n"
           "                        --------- ANTENNA INPUT PARAMETERS ---------\n"
           "  TAG   SEG       VOLTAGE (VOLTS)         CURRENT (AMPS)         IMPEDANCE (OHMS)        ADMITTANCE (MHOS)     POWER\n"
           "  No:   No:     REAL      IMAGINARY     REAL      IMAGINARY     REAL      IMAGINARY    REAL       IMAGINARY   (WATTS)\n"
           "    1    11  1.0000E+00  0.0000E+00  8.9818E-03  7.4482E-03  6.5971E+01-5.4706E+01  8.9818E-03  7.4482E-03  4.4909E-03\n\n";
}

} // namespace

void TestSweepFile::reads_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ExpectedPoints>("points");
    QTest::addColumn<QString>("note");

    // An antenna computed: the one source's impedance per frequency, whichever engine's words
    // ("FREQUENCY :" or "FREQUENCY="), numbers run together where a minus leaves no blank.
    QTest::newRow("NEC-2 output, by its suffix") << "dipole.out" << necOutput()
                                                 << ExpectedPoints { { 14, 65.052, -64.783 }, { 14.1, 65.971, -54.706 } } << "";
    QTest::newRow("NEC-2 output, by its banner") << "dipole.txt" << necOutput()
                                                 << ExpectedPoints { { 14, 65.052, -64.783 }, { 14.1, 65.971, -54.706 } } << "";
    QTest::newRow("s1p, S in RI, MHz") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0 0\n14 0.2 0.1\n")
                                      << ExpectedPoints { { 7, 50, 0 }, { 14, 50 * 0.95 / 0.65, 50 * 0.2 / 0.65 } } << "";
    QTest::newRow("defaults: GHz, S, MA, R 50") << "a.s1p" << QByteArray("0.0071 0.5 0\n")
                                                << ExpectedPoints { { 7.1, 150, 0 } } << "";
    QTest::newRow("Hz") << "a.s1p" << QByteArray("# Hz S RI R 50\n7100000 0 0\n") << ExpectedPoints { { 7.1, 50, 0 } } << "";
    QTest::newRow("kHz") << "a.s1p" << QByteArray("# kHz S RI R 50\n7100 0 0\n") << ExpectedPoints { { 7.1, 50, 0 } } << "";
    QTest::newRow("GHz, any case") << "a.s1p" << QByteArray("# ghz s ri r 50\n0.0071 0 0\n") << ExpectedPoints { { 7.1, 50, 0 } } << "";
    QTest::newRow("version 1 Z normalised to R") << "a.s1p" << QByteArray("# MHz Z RI R 75\n7 0.5 -0.25\n")
                                                 << ExpectedPoints { { 7, 37.5, -18.75 } } << "";
    QTest::newRow("version 1 Y normalised to R") << "a.s1p" << QByteArray("# MHz Y RI R 50\n7 0.5 0\n")
                                                 << ExpectedPoints { { 7, 100, 0 } } << "";
    QTest::newRow("comments, blanks, tabs") << "a.s1p"
                                            << QByteArray("! made by an analyser\n\n   # MHz S RI R 50 ! options\n"
                                                          "7 0 0 ! a comment after data\n  \t14\t0\t0\t\n!\n")
                                            << ExpectedPoints { { 7, 50, 0 }, { 14, 50, 0 } } << "";
    QTest::newRow("only the first option line") << "a.s1p" << QByteArray("# MHz S RI R 50\n# GHz Z MA R 75\n7 0 0\n")
                                                << ExpectedPoints { { 7, 50, 0 } } << "";
    QTest::newRow("any order, sorted") << "a.s1p" << QByteArray("# MHz Z RI R 1\n14 2 0\n7 1 0\n10 3 0\n")
                                       << ExpectedPoints { { 7, 1, 0 }, { 10, 3, 0 }, { 14, 2, 0 } } << "";
    QTest::newRow("s2p: S11 taken") << "a.s2p" << QByteArray("# MHz S RI R 50\n7 0 0 0.9 0 0.9 0 0.1 0.1\n")
                                    << ExpectedPoints { { 7, 50, 0 } } << "S11 of a two-port file";
    QTest::newRow("|S11| above 1 kept") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 1.5 0\n")
                                         << ExpectedPoints { { 7, -250, 0 } } << "";
    QTest::newRow("version 2: Z in ohm") << "a.s1p"
                                         << QByteArray("[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n"
                                                       "[Number of Frequencies] 2\n[Network Data]\n7 40 10\n14 60 -5\n[End]\n")
                                         << ExpectedPoints { { 7, 40, 10 }, { 14, 60, -5 } } << "";
    QTest::newRow("version 2: [Reference] wins over R") << "a.ts"
                                                        << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n"
                                                                      "[Reference] 75\n[Number of Frequencies] 1\n"
                                                                      "[Network Data]\n7 0 0\n[End]\n")
                                                        << ExpectedPoints { { 7, 75, 0 } } << "";
    QTest::newRow("version 2: Y in siemens, reference on the next line")
            << "a.ts"
            << QByteArray("! comment\n[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 1\n[Reference]\n75\n"
                          "[Number of Frequencies] 1\n[Begin Information]\nanything [at all]\n[End Information]\n"
                          "[Network Data]\n7 0.02 0\n[Noise Data]\n1 2 3 4 5\n[End]\n")
            << ExpectedPoints { { 7, 50, 0 } } << "";
    QTest::newRow("CSV, Hz, comma") << "a.csv" << QByteArray("Frequency (Hz),R,X\n7100000,50,-3\n7200000,52,4\n")
                                    << ExpectedPoints { { 7.1, 50, -3 }, { 7.2, 52, 4 } } << "";
    QTest::newRow("CSV, semicolon, decimal comma, Rs Xs") << "a.csv" << QByteArray("Freq(MHz);Rs;Xs\n7,1;50,5;-3,25\n")
                                                          << ExpectedPoints { { 7.1, 50.5, -3.25 } } << "";
    QTest::newRow("CSV, tab, other columns, kHz, quotes")
            << "a.csv" << QByteArray("\"SWR\"\t\"Freq [kHz]\"\t\"|Z|\"\t\"R (Ohm)\"\t\"X (Ohm)\"\n1.5\t7100\t50\t48\t-2\n")
            << ExpectedPoints { { 7.1, 48, -2 } } << "";
    QTest::newRow("CSV, a frequency without unit is MHz") << "a.csv" << QByteArray("frequency,r,x\n7.1,50,0\n")
                                                          << ExpectedPoints { { 7.1, 50, 0 } } << "";
    QTest::newRow("CSV, GHz") << "a.csv" << QByteArray("freq_GHz,R,X\n0.0071,50,0\n") << ExpectedPoints { { 7.1, 50, 0 } } << "";
    QTest::newRow("CSV without a header: MHz, R, X") << "a.csv" << QByteArray("7.1,50,-3\n\n7.2, 52 , 4\n")
                                                     << ExpectedPoints { { 7.1, 50, -3 }, { 7.2, 52, 4 } } << "";
    QTest::newRow("another name: Touchstone by its option line") << "a.txt" << QByteArray("! x\n# MHz Z RI R 1\n7 50 0\n")
                                                                 << ExpectedPoints { { 7, 50, 0 } } << "";
    QTest::newRow("another name: CSV") << "a.txt" << QByteArray("7.1;50;-3\n") << ExpectedPoints { { 7.1, 50, -3 } } << "";

    // What real instruments and programs write.
    const double open = std::numeric_limits<double>::infinity();
    QTest::newRow("a two-port file ending in noise parameters")
            << "a.s2p"
            << QByteArray("# MHz S RI R 50\n7 0 0 0.9 0 0.9 0 0 0\n14 0.2 0.1 0.9 0 0.9 0 0 0\n"
                          "! noise parameters\n7 1.2 0.5 30 0.3\n14 1.4 0.4 40 0.35\n")
            << ExpectedPoints { { 7, 50, 0 }, { 14, 50 * 0.95 / 0.65, 50 * 0.2 / 0.65 } }
            << "S11 of a two-port file; noise parameters ignored";
    QTest::newRow("an exact open and an exact short") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 1 0\n8 -1 0\n9 0 1\n")
                                                      << ExpectedPoints { { 7, open, 0 }, { 8, 0, 0 }, { 9, 0, 50 } } << "";
    QTest::newRow("an exact open as MA and as DB") << "a.s1p" << QByteArray("# MHz S DB R 50\n7 0 0\n")
                                                   << ExpectedPoints { { 7, open, 0 } } << "";
    QTest::newRow("Y = 0 is an open") << "a.s1p" << QByteArray("# MHz Y RI R 50\n7 0 0\n") << ExpectedPoints { { 7, open, 0 } } << "";
    QTest::newRow("a first point at 0 Hz") << "a.s1p" << QByteArray("! DC first\n# HZ Z RI R 1\n0 1e9 0\n1000000 50 0 \n")
                                           << ExpectedPoints { { 1, 50, 0 } }
                                           << "the point at 0 Hz (line 3) left out: a line has no figure at DC";
    QTest::newRow("CRLF, tabs, a tab at each line's end")
            << "a.s1p" << QByteArray("!\tfreq\tS11\r\n#\tKHZ\tS\tMA\tR\t50\r\n1.00000000000e+03\t+0.5\t0\t\r\n2000\t0\t0\t\r\n")
            << ExpectedPoints { { 1, 150, 0 }, { 2, 50, 0 } } << "";
    QTest::newRow("an option line indented, a comment after every row")
            << "a.s1p"
            << QByteArray("  #      HZ   S   DB   R     50\n 7000000 -6.0205999132796239 0 ! Gamma\n! Port Impedance 50 0\n\n"
                          "14000000 -300 0\n! Port Impedance 50 0\n")
            << ExpectedPoints { { 7, 150, 0 }, { 14, 50, 0 } } << "";
    QTest::newRow("R 50.0, no line end at the end") << "a.s1p" << QByteArray("# GHz S RI R 50.0 \n0.007 0 0") << ExpectedPoints { { 7, 50, 0 } } << "";
}

void TestSweepFile::reads()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(ExpectedPoints, points);
    QFETCH(QString, note);
    const SweepReadResult r = parseSweep(content, name);
    QVERIFY2(bool(r), qPrintable(r.error()));
    QCOMPARE(r->points.size(), points.size());
    QCOMPARE(r->note, note);
    QCOMPARE(r->fileName, name);
    for (int i = 0; i < points.size(); ++i) {
        const SweepPoint &p = r->points.at(i);
        QVERIFY2(std::fabs(p.frequency - points.at(i).mhz) <= 1e-12 * points.at(i).mhz, qPrintable(QString::number(p.frequency)));
        const ComplexImpedance want(points.at(i).r, points.at(i).x);
        if (std::isinf(want.real())) {
            QVERIFY(isOpenCircuit(p.impedance));
            continue;
        }
        QVERIFY2(std::abs(p.impedance - want) <= 1e-12 * std::abs(want) + 1e-12,
                 qPrintable(QStringLiteral("%1 %2").arg(p.impedance.real(), 0, 'g', 17).arg(p.impedance.imag(), 0, 'g', 17)));
    }
}

void TestSweepFile::refused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("said"); // after "name:"

    QTest::newRow("NEC-2: two sources") << "a.out"
        << necOutput("    1    11  1 0 1 0 50 0 1 0 1\n    2     3  1 0 1 0 50 0 1 0 1\n")
        << "11: more than one source: the model needs exactly one";
    QTest::newRow("NEC-2: a row cut short") << "a.out" << necOutput("    1    11  1 0 1 0 50\n")
                                           << "10: 7 values instead of 11 (TAG, SEG, voltage, current, impedance, admittance, power)";
    QTest::newRow("NEC-2: no row") << "a.out" << necOutput("") << "10: antenna input parameters without a row";
    // The fuzzer's find: a point at 0 Hz left out, and nothing else there.
    QTest::newRow("NEC-2: only 0 Hz") << "a.out" << necOutput().replace("1.4000E+01 MHz", "0 MHz").replace("1.4100E+01 MHZ", "0 MHZ")
                                      << "18: no point in the file";
    QTest::newRow("NEC-2: nothing computed") << "a.out" << QByteArray("NUMERICAL ELECTROMAGNETICS CODE\n") << "1: no point in the file";
    QTest::newRow("a frequency twice") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0 0\n14 0 0\n7 0.1 0\n")
                                      << "4: the frequency 7 MHz again (first on line 2)";
    QTest::newRow("a value too few") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0\n") << "2: 2 values where a row has 3";
    QTest::newRow("two-port row of a one-port file") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0 0 0 0 0 0 0 0\n")
                                                     << "2: 9 values where a row has 3";
    QTest::newRow("a word") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 abc 0\n") << "2: 'abc' is no finite number";
    QTest::newRow("nan") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 nan 0\n") << "2: 'nan' is no finite number";
    QTest::newRow("inf in an S21") << "a.s2p" << QByteArray("# MHz S RI R 50\n7 0 0 inf 0 0 0 0 0\n") << "2: 'inf'";
    QTest::newRow("only 0 Hz") << "a.s1p" << QByteArray("# MHz S RI R 50\n0 0 0\n") << "2: no point in the file";
    QTest::newRow("negative frequency") << "a.csv" << QByteArray("f,R,X\n-7,50,0\n") << "2: a frequency below 0";
    QTest::newRow("frequency beyond a double in MHz") << "a.s2p" << QByteArray("1e308 9 0 0 9 0 9 0 0\n") << "1: a frequency too large to compute with";
    QTest::newRow("H parameters") << "a.s1p" << QByteArray("# MHz H RI R 50\n7 0 0\n") << "1: unknown option 'H'";
    QTest::newRow("an unknown option") << "a.s1p" << QByteArray("!\n# MHz S XY R 50\n") << "2: unknown option 'XY'";
    QTest::newRow("R without an impedance") << "a.s1p" << QByteArray("# MHz S RI R -5\n") << "1: option R needs";
    QTest::newRow("no point") << "a.s1p" << QByteArray("! nothing\n# MHz S RI R 50\n") << "2: no point in the file";
    QTest::newRow("empty") << "a.csv" << QByteArray() << "0: no point in the file";
    QTest::newRow("merge-conflict markers") << "a.s1p"
                                            << QByteArray("<<<<<<< HEAD\n! one\n=======\n! two\n>>>>>>> 5371\n# HZ S MA R 50\n1e6 0 0\n")
                                            << "1: '<<<<<<<' is no finite number";
    QTest::newRow("noise rows in a one-port file") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0 0\n7 1 2 3 4\n")
                                                   << "3: 5 values where a row has 3";
    QTest::newRow("a picture") << "a.csv" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "2: not a measurement file";
    QTest::newRow("DB beyond any number") << "a.s1p" << QByteArray("# MHz S DB R 50\n7 1e308 0\n") << "2: the impedance is no finite number";
    QTest::newRow("a binary file") << "a.s1p" << QByteArray("# MHz S RI R 50\n7 0 0\n\x01\x02\x00\x03", 27) << "3: not a measurement file";
    QTest::newRow("a line without end") << "a.csv" << QByteArray(5000, '1') << "1: line longer than 4096 characters";
    QTest::newRow("version 2: two ports") << "a.ts" << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n")
                                          << "3: [Number of Ports] 2: only one-port files in version 2";
    QTest::newRow("version 2: fewer frequencies") << "a.ts"
                                                  << QByteArray("[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n"
                                                                "[Number of Frequencies] 3\n[Network Data]\n7 0 0\n[End]\n")
                                                  << "7: 1 frequencies where [Number of Frequencies] says 3";
    QTest::newRow("version 2: unknown keyword") << "a.ts" << QByteArray("[Version] 2.0\n[Frequency Unit] MHz\n")
                                                << "2: unknown keyword [frequency unit]";
    QTest::newRow("version 2: data before [Network Data]") << "a.ts" << QByteArray("[Version] 2.0\n# MHz S RI R 50\n7 0 0\n")
                                                           << "3: data before [Network Data]";
    QTest::newRow("version 2: no version") << "a.ts" << QByteArray("# MHz S RI R 50\n7 0 0\n") << "2: data before [Network Data]";
    QTest::newRow("version 3") << "a.ts" << QByteArray("[Version] 3.0\n") << "1: Touchstone version '3.0' is not 2.0";
    QTest::newRow("a keyword in version 1") << "a.s1p" << QByteArray("# MHz S RI R 50\n[Reference] 50\n")
                                            << "2: a keyword in a version 1 file";
    QTest::newRow("CSV without an X column") << "a.csv" << QByteArray("Freq(Hz),R,|Z|\n7100000,50,50\n")
                                             << "1: the header names no X (or Xs) column";
    QTest::newRow("CSV without a frequency column") << "a.csv" << QByteArray("R,X\n50,0\n") << "1: the header names no frequency column";
    QTest::newRow("CSV row too short") << "a.csv" << QByteArray("Freq(Hz),R,X\n7100000,50,0\n7200000,50\n")
                                       << "3: 2 values where the header names 3 columns";
    QTest::newRow("CSV without header, four values") << "a.csv" << QByteArray("7.1,50,0,1\n")
                                                     << "1: 4 values where a row without a header has 3";
    QTest::newRow("CSV, decimal comma with comma separator") << "a.csv" << QByteArray("f,R,X\n7,1,50,0\n")
                                                             << "2: 4 values where the header names 3 columns";
}

void TestSweepFile::refused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, said);
    const SweepReadResult r = parseSweep(content, name);
    QVERIFY(!r);
    QVERIFY2(r.error().startsWith(name + QLatin1Char(':') + said), qPrintable(r.error()));
}

// The same impedances as S (RI, MA, DB), as Z and as Y, normalised (version 1) or not (2.0).
void TestSweepFile::sameImpedancesInEveryForm()
{
    const QList<ComplexImpedance> impedances { { 50.5, 0 }, { 12.374351, -25.607388 }, { 2000, 900 }, { 0.5, 1500 }, { 75, -0.001 } };
    const double r0 = 50;
    const auto n = [](double v) { return QByteArray::number(v, 'g', 17); };
    constexpr double degrees = 180 / 3.141592653589793;
    QMap<QString, QByteArray> files;
    for (const char *format : { "S RI", "S MA", "S DB", "Z RI", "Z MA", "Y RI", "Y DB" })
        files.insert(QLatin1String(format), QByteArray("# MHz ") + format + " R " + n(r0) + '\n');
    files.insert(QStringLiteral("v2 Z"), "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 5\n[Network Data]\n");
    files.insert(QStringLiteral("v2 Y"), "[Version] 2.0\n# MHz Y MA R 50\n[Number of Ports] 1\n[Number of Frequencies] 5\n[Network Data]\n");
    for (int i = 0; i < impedances.size(); ++i) {
        const ComplexImpedance z = impedances.at(i);
        const ComplexImpedance s = (z - r0) / (z + r0);
        const ComplexImpedance y = 1.0 / z;
        const QByteArray f = n(1.8 * (i + 1)) + ' ';
        files["S RI"] += f + n(s.real()) + ' ' + n(s.imag()) + '\n';
        files["S MA"] += f + n(std::abs(s)) + ' ' + n(std::arg(s) * degrees) + '\n';
        files["S DB"] += f + n(20 * std::log10(std::abs(s))) + ' ' + n(std::arg(s) * degrees) + '\n';
        files["Z RI"] += f + n(z.real() / r0) + ' ' + n(z.imag() / r0) + '\n';
        files["Z MA"] += f + n(std::abs(z) / r0) + ' ' + n(std::arg(z) * degrees) + '\n';
        files["Y RI"] += f + n(y.real() * r0) + ' ' + n(y.imag() * r0) + '\n';
        files["Y DB"] += f + n(20 * std::log10(std::abs(y) * r0)) + ' ' + n(std::arg(y) * degrees) + '\n';
        files["v2 Z"] += f + n(z.real()) + ' ' + n(z.imag()) + '\n';
        files["v2 Y"] += f + n(std::abs(y)) + ' ' + n(std::arg(y) * degrees) + '\n';
    }
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const SweepReadResult r = parseSweep(it.value(), QStringLiteral("a.s1p"));
        QVERIFY2(bool(r), qPrintable(it.key() + QLatin1Char(' ') + r.error()));
        QCOMPARE(r->points.size(), impedances.size());
        for (int i = 0; i < impedances.size(); ++i) {
            const ComplexImpedance got = r->points.at(i).impedance;
            QVERIFY2(std::abs(got - impedances.at(i)) <= 1e-12 * std::abs(impedances.at(i)) * 50,
                     qPrintable(QStringLiteral("%1, point %2: %3 %4").arg(it.key()).arg(i).arg(got.real(), 0, 'g', 17).arg(got.imag(), 0, 'g', 17)));
        }
    }
}

void TestSweepFile::largestFileLoads()
{
    QByteArray big("# Hz Z RI R 1\n");
    for (int i = 1; i <= maxSweepPoints; ++i)
        big += QByteArray::number(1000000 + i) + " 50 0\n";
    const SweepReadResult r = parseSweep(big, QStringLiteral("big.s1p"));
    QVERIFY2(bool(r), qPrintable(r.error()));
    QCOMPARE(r->points.size(), maxSweepPoints);
    big += "3000000 50 0\n";
    const SweepReadResult tooBig = parseSweep(big, QStringLiteral("big.s1p"));
    QVERIFY(!tooBig);
    QVERIFY2(tooBig.error().startsWith(QStringLiteral("big.s1p:%1: more than 100001 points").arg(maxSweepPoints + 2)),
             qPrintable(tooBig.error()));
}

void TestSweepFile::writtenAndReadBack()
{
    QList<SweepPoint> points { { 7.1, { 36.2, -12.5 }, 0 }, { 7.15, { 50.000001, 0.3 }, 0 }, { 1296.125, { 3000, -2500 }, 0 } };
    const QByteArray text = touchstoneText(points, 50, { QStringLiteral("RG-58/U (rg-58-u.cbl), 30 m: the antenna") });
    QVERIFY(text.startsWith("! RG-58/U (rg-58-u.cbl), 30 m: the antenna\n# Hz S RI R 50\n7100000 "));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("out.s1p")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const SweepReadResult r = readSweepFile(file.fileName());
    QVERIFY2(bool(r), qPrintable(r.error()));
    for (int i = 0; i < points.size(); ++i) {
        QCOMPARE(r->points.at(i).frequency, points.at(i).frequency);
        QVERIFY(std::abs(r->points.at(i).impedance - points.at(i).impedance) <= 1e-12 * std::abs(points.at(i).impedance));
    }
    // A cable's name with a line break or a control character leaves every line a comment.
    const QByteArray named = touchstoneText(points, 50, { QStringLiteral("RG-58\nsecond line\r\nthird\x01line") });
    QVERIFY2(named.startsWith("! RG-58\n! second line\n! third line\n# Hz S RI R 50\n"), named.constData());
    const SweepReadResult back = parseSweep(named, QStringLiteral("named.s1p"));
    QVERIFY2(bool(back), qPrintable(back.error()));
    QCOMPARE(back->points.size(), points.size());
    QVERIFY(!readSweepFile(dir.filePath(QStringLiteral("none.s1p"))));
    QVERIFY(readSweepFile(dir.path()).error().endsWith(QLatin1String("is a folder")));
}

void TestSweepFile::reasonsInTheLanguageInForce()
{
    // Only the exact open the reader makes counts as one: an overflow is no impedance.
    const double inf = std::numeric_limits<double>::infinity();
    QVERIFY(isOpenCircuit(openCircuit()));
    QVERIFY(!isOpenCircuit({ -inf, inf }) && !isOpenCircuit({ inf, 1 }));
    QCoreApplication::removeTranslator(&m_english);
    const SweepReadResult r = parseSweep("# MHz S RI R 50\n7 abc 0\n", QStringLiteral("a.s1p"));
    QCOMPARE(r.error(), QStringLiteral("a.s1p:2: 'abc' ist keine endliche Zahl"));
    QCoreApplication::installTranslator(&m_english);
}

// Makes a main() with a QCoreApplication and no GUI, which is enough for translators and files.
QTEST_GUILESS_MAIN(TestSweepFile)
#include "tst_sweepfile.moc"
