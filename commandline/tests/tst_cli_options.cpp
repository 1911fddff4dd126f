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

// Bad input of every command: refused with one line and exit 2, never guessed at.
class TestCliOptions : public CommandFixture
{
    Q_OBJECT

private slots:
    // Runs once before the rows of badInput, which rely on the fixture's folder and its cable a.
    void initTestCase() { setUpFolder(); }
    void badInput_data();
    void badInput();
};

// Each row holds the arguments, the exit code and a fragment of the expected message. Two
// arguments are placeholders that badInput resolves: one starting with "POINTS:" becomes a file
// with the text after it, and "NEG" becomes a cable file. "FILE" in a message then stands for the
// path of the POINTS file.
void TestCliOptions::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");

    // A complete command but for -f. Rows append the one thing that is wrong, so only that can be
    // the reason for the refusal.
    const QStringList loss { "loss", "a", "-l", "10" };
    // The comma is refused instead of being read as 1.5 or cut to 1, whatever the locale of the
    // machine.
    QTest::newRow("decimal comma") << loss + QStringList { "-f", "1,5" } << 2 << "-f: '1,5' is not a number";
    QTest::newRow("not a number") << loss + QStringList { "-f", "abc" } << 2 << "-f: 'abc'";
    // Number parsers commonly accept "nan", and a NaN passes any range check written as "below low
    // or above high", so it has to be turned away as text.
    QTest::newRow("nan") << loss + QStringList { "-f", "nan" } << 2 << "-f: 'nan'";
    // One above the upper limit, so the row fails if the limit moves up or is not checked. The
    // message states the range as well as the value.
    QTest::newRow("frequency too high") << loss + QStringList { "-f", "100001" } << 2 << "-f: 100001 lies outside 0 to 100000";
    QTest::newRow("negative length") << QStringList { "loss", "a", "-f", "145", "-l", "-1" } << 2 << "-l: -1 lies outside";
    QTest::newRow("power too high") << loss + QStringList { "-f", "7", "-p", "100001" } << 2 << "-p: 100001";
    QTest::newRow("SWR below 1") << loss + QStringList { "-f", "7", "--swr", "0.5" } << 2 << "--swr: 0.5 lies outside 1 to 99";
    QTest::newRow("extra loss too high") << loss + QStringList { "-f", "7", "--extra-loss", "21" } << 2 << "--extra-loss: 21";
    QTest::newRow("unknown option") << loss + QStringList { "-f", "7", "--bogus" } << 2 << "bogus";
    // -f has to be the last argument here; followed by another word it would take that as its
    // value.
    QTest::newRow("option without its value") << QStringList { "loss", "a", "-l", "10", "-f" } << 2 << "Missing value after '-f'";
    // The shared prefix by itself, which lacks only the frequency.
    QTest::newRow("no frequency") << loss << 2 << "missing -f";
    QTest::newRow("no length") << QStringList { "bands", "a" } << 2 << "missing -l LENGTH";
    QTest::newRow("no cable") << QStringList { "bands", "-l", "10" } << 2 << "missing CABLE";
    QTest::newRow("two cables") << QStringList { "bands", "a", "b", "-l", "10" } << 2 << "unexpected argument 'b'";
    QTest::newRow("csv and json") << QStringList { "list", "--csv", "--json" } << 2 << "--csv and --json";
    QTest::newRow("csv for fit") << QStringList { "fit", "x", "--csv" } << 2 << "csv";
    // It reads no cables: a folder would change nothing and hide a mistaken command.
    QTest::newRow("cable folder for geometry") << QStringList { "geometry", "coax", "--cable-folder", "/tmp" } << 2 << "cable-folder";
    // The switch only says where the SWR was read, so it means nothing without a value for --swr.
    QTest::newRow("read where, without an SWR") << loss + QStringList { "-f", "7", "--swr-at-transmitter" } << 2
                                                << "--swr-at-transmitter needs --swr";
    QTest::newRow("no such folder") << QStringList { "list", "--cable-folder", "/nonexistent/cables" } << 2
                                    << "--cable-folder: no folder '/nonexistent/cables'";
    QTest::newRow("unknown command") << QStringList { "lost" } << 2 << "unknown command 'lost'";
    // The first line is a valid point, so the 2 in the message shows that the line number is that
    // of the faulty line.
    QTest::newRow("fit: not a point") << QStringList { "fit", "POINTS:10 4\n50 abc\n" } << 2 << "FILE:2: not a point";
    QTest::newRow("fit: three numbers") << QStringList { "fit", "POINTS:10 4 5\n" } << 2 << "FILE:1: not a point";
    QTest::newRow("fit: a loss of 0") << QStringList { "fit", "POINTS:# head\n10 0\n" } << 2 << "FILE:2: a point needs";
    QTest::newRow("fit: eleven points")
            << QStringList { "fit", "POINTS:1 1\n2 2\n3 3\n4 4\n5 5\n6 6\n7 7\n8 8\n9 9\n10 10\n11 11\n" } << 2
            << "FILE:11: more than ten points";
    // A plain path, not a POINTS placeholder, because the file must not exist.
    QTest::newRow("fit: no such file") << QStringList { "fit", "/nonexistent/points.txt" } << 2 << "no file";
    // Three coefficients from fewer points would be the solver's start values, not a fit.
    QTest::newRow("fit: two points") << QStringList { "fit", "POINTS:10 4\n50 9\n" } << 2 << "FILE: 2 points; three coefficients need at least three";
    // A file with only a comment is readable but holds no points, so the count in the message is
    // 0.
    QTest::newRow("fit: no points") << QStringList { "fit", "POINTS:# only a comment\n" } << 2 << "FILE: 0 points";
    QTest::newRow("compare: unknown sort key") << QStringList { "compare", "-f", "7", "-l", "10", "--sort", "price" } << 2
                                               << "--sort: no key 'price'";
    // compare takes no CABLE argument, so a name that is valid elsewhere is unexpected here.
    QTest::newRow("compare: a cable") << QStringList { "compare", "a", "-f", "7", "-l", "10" } << 2 << "unexpected argument 'a'";
    // Cable a has no velocity factor of its own. The rows that test something else therefore add
    // --vf, or they would stop at the message of the next row.
    const QStringList imp { "impedance", "a", "-f", "7", "-l", "10" };
    QTest::newRow("impedance: no velocity factor") << imp + QStringList { "--load", "50" } << 2
                                                   << "Alpha (a.cbl) gives no velocity factor; give one with --vf";
    QTest::newRow("impedance: no impedance") << imp + QStringList { "--vf", "0.66" } << 2 << "give one of --load Z";
    // Exactly one of --load and --input is needed. Giving neither, as in the row before, and
    // giving both lead to the same message.
    QTest::newRow("impedance: both ends") << imp + QStringList { "--vf", "0.66", "--load", "50", "--input", "50" } << 2
                                          << "give one of --load Z";
    QTest::newRow("impedance: no number") << imp + QStringList { "--vf", "0.66", "--load", "50+i3" } << 2
                                          << "--load: '50+i3' is no impedance";
    QTest::newRow("impedance: decimal comma") << imp + QStringList { "--vf", "0.66", "--input", "50,5" } << 2
                                              << "--input: '50,5' is no impedance";
    // A pure reactance is refused because the resistance must be at least 0.01 ohm. The message
    // names the part at fault, R, and quotes the whole argument.
    QTest::newRow("impedance: R 0") << imp + QStringList { "--vf", "0.66", "--load", "0-j50" } << 2
                                    << "--load: R in '0-j50' lies outside 0.01 to 100000 ohm";
    // The window's ranges: no 309-digit resistance, no denormal, no 10^302 degrees.
    QTest::newRow("impedance: R 1e308") << imp + QStringList { "--vf", "0.66", "--load", "1e308" } << 2
                                        << "--load: R in '1e308' lies outside 0.01 to 100000 ohm";
    QTest::newRow("impedance: R 1e-320") << imp + QStringList { "--vf", "0.66", "--input", "1e-320" } << 2
                                         << "--input: R in '1e-320' lies outside";
    // The sign belongs to the value, so -j100001 is just below the lower bound of -100000.
    QTest::newRow("impedance: X beyond 100000") << imp + QStringList { "--vf", "0.66", "--load", "50-j100001" } << 2
                                                << "--load: X in '50-j100001' lies outside -100000 to 100000 ohm";
    QTest::newRow("impedance: VF above 1") << imp + QStringList { "--vf", "1.2", "--load", "50" } << 2
                                           << "--vf: 1.2 lies outside 0.01 to 1";
    // The lower bound is 0.01, so zero is out of range and not taken as "not given".
    QTest::newRow("impedance: VF 0") << imp + QStringList { "--vf", "0", "--load", "50" } << 2 << "--vf: 0 lies outside 0.01 to 1";
    QTest::newRow("impedance: VF 1e-300") << imp + QStringList { "--vf", "1e-300", "--load", "50" } << 2
                                          << "--vf: 1e-300 lies outside 0.01 to 1";
    // An argument echoed in a message is cut to 40 characters.
    QTest::newRow("a long argument, cut") << loss + QStringList { "-f", QString(500, QLatin1Char('x')) } << 2
                                          << "-f: '" + QString(39, QLatin1Char('x')) + QChar(0x2026) + "' is not a number";
    // The dashes count towards the 40 characters: 2 dashes, 37 times y and the ellipsis. In the
    // row before it was 39 times x and the ellipsis.
    QTest::newRow("a long unknown option, cut") << loss + QStringList { "-f", "7", "--" + QString(500, QLatin1Char('y')) } << 2
                                                << "unknown option '--" + QString(37, QLatin1Char('y')) + QChar(0x2026) + "'";
    QTest::newRow("an unknown option with its dashes") << QStringList { "measure", "--bogus" } << 2 << "unknown option '--bogus'";
    // There is neither a CABLE nor -l, since the pieces supply both.
    const QStringList pieceLoss { "loss", "-f", "7" };
    // The first piece is valid, so the message has to quote the second one, and as it was typed.
    QTest::newRow("piece: no such cable") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "zeta:3" } << 2
                                          << "--piece 'zeta:3': no cable 'zeta'";
    QTest::newRow("piece: unknown part form") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "part:lots" } << 2
                                              << "--piece 'part:lots': a part is part:LOSS[:NAME]";
    // A negative loss gets the same message as a word that is no number: the form of the part is
    // explained, not a range.
    QTest::newRow("piece: a loss below 0") << pieceLoss + QStringList { "--piece", "a:2", "--piece", "part:-1" } << 2
                                           << "--piece 'part:-1': a part is part:LOSS[:NAME]";
    // Without a colon the argument could be a cable or a part, so the message gives both forms.
    QTest::newRow("piece: no length") << pieceLoss + QStringList { "--piece", "a" } << 2
                                      << "--piece 'a': a piece is CABLE:LENGTH or part:LOSS[:NAME]";
    // Zero is refused like a negative length; a piece needs a length above 0.
    QTest::newRow("piece: length 0") << pieceLoss + QStringList { "--piece", "a:0" } << 2
                                     << "--piece 'a:0': a length at or below 0";
    QTest::newRow("piece: length below 0") << pieceLoss + QStringList { "--piece", "a:-2" } << 2
                                           << "--piece 'a:-2': a length at or below 0";
    // A part has a loss but no length and no cable data, so parts alone make no line.
    QTest::newRow("piece: only parts") << pieceLoss + QStringList { "--piece", "part:0.2" } << 2
                                       << "--piece: a line needs at least one cable";
    QTest::newRow("piece and CABLE") << QStringList { "loss", "a", "-f", "7", "--piece", "a:3" } << 2
                                     << "CABLE 'a' and --piece exclude each other";
    QTest::newRow("piece and -l") << pieceLoss + QStringList { "--piece", "a:3", "-l", "3" } << 2
                                  << "-l: the pieces give the line's length";
    // No s.station is written by this test. The row expects the conflict between the options to be
    // reported, not a file that cannot be found.
    QTest::newRow("station and piece") << pieceLoss + QStringList { "--piece", "a:3", "--station", "s.station" } << 2
                                       << "--station and --piece exclude each other";
    QTest::newRow("no station file") << pieceLoss + QStringList { "--station", "/nonexistent/s.station" } << 2
                                     << "--station: no file '/nonexistent/s.station'";
    // The POINTS placeholder writes any text, here JSON that parses but describes no station.
    // p.txt is the file name badInput gives it.
    QTest::newRow("a station that is none") << pieceLoss + QStringList { "--station", "POINTS:{\"format\": 1}" } << 2
                                            << "p.txt: not a station";
    // A valid tuner command without a line and with a load of 12 ohm. Rows that vary --r cannot
    // use it, because a second --r would be a repeated option.
    const QStringList tuner { "tuner", "--no-line", "-f", "7", "--r", "12" };
    // The range excludes its lower end, and the message points to inf as the way to state a part
    // without loss.
    QTest::newRow("tuner: Q 0") << tuner + QStringList { "--q-coil", "0" } << 2
                                << "--q-coil: 0 lies outside 0 (excluded) to 10000; a loss-free part is inf";
    // The message expected is about the repeated option, so INF in capitals draws no complaint of
    // its own, nor does the x after it.
    QTest::newRow("tuner: Q INF is inf") << tuner + QStringList { "--q-coil", "INF", "--q-coil", "x" } << 2 << "--q-coil given twice";
    QTest::newRow("tuner: C max 0") << tuner + QStringList { "--c-max", "0" } << 2 << "--c-max: 0 lies outside 1 to 100000";
    QTest::newRow("tuner: unknown network") << tuner + QStringList { "--network", "pi" } << 2 << "--network: no network 'pi'";
    // Written out in full with a cable and a length, since the shared prefix contains --no-line.
    QTest::newRow("tuner: unknown place") << QStringList { "tuner", "a", "-l", "10", "-f", "7", "--r", "12", "--place", "roof" }
                                          << 2 << "--place: no place 'roof'";
    QTest::newRow("tuner: R 0") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "0" } << 2 << "--r: 0 lies outside 0.01 to 100000";
    // Messages name the option as it was written, and the range they state is the one taken.
    QTest::newRow("tuner: R not a number, as written") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "abc" } << 2
                                                       << "--r: 'abc' is not a number";
    // The value is echoed as typed, 1e9 and not 1000000000, and the range is the same one the row
    // for R 0 states.
    QTest::newRow("tuner: R too large") << QStringList { "tuner", "--no-line", "-f", "7", "--r", "1e9" } << 2
                                        << "--r: 1e9 lies outside 0.01 to 100000";
    // 1e400 is beyond the largest double, about 1.8e308. It is a number in form, so the message
    // differs from that for text such as abc.
    QTest::newRow("a length too large for a number") << QStringList { "loss", "a", "-f", "14", "-l", "1e400" } << 2
                                                     << "-l: '1e400' is too large a number";
    // The prefix already has -l 10; a second -l is refused and does not replace the first.
    QTest::newRow("an option given twice") << loss + QStringList { "-f", "14", "-l", "20" } << 2 << "-l given twice";
    // 0 lies inside the accepted range of 0 to 100000, so it passes that check and needs a message
    // of its own.
    QTest::newRow("loss at 0 MHz") << loss + QStringList { "-f", "0" } << 2 << "-f: a line has no figures at 0 MHz";
    QTest::newRow("tuner: no load") << QStringList { "tuner", "--no-line", "-f", "7" } << 2 << "missing --r R";
    QTest::newRow("tuner: C2 without a T") << tuner + QStringList { "--c2", "100" } << 2 << "--c2: only a T network";
    // --no-line says there is no cable, so a CABLE beside it is a contradiction and neither one
    // wins.
    QTest::newRow("tuner: no line and a cable") << QStringList { "tuner", "a", "--no-line", "-f", "7", "--r", "12" } << 2
                                                << "CABLE 'a' and --no-line exclude each other";
    // A twin line of 2 mm wire; the rows add the spacing and the dielectric.
    const QStringList twin { "geometry", "twin", "--d", "2" };
    // The spacing equals the diameter, so the two wires would touch. The bound is strict: 2
    // against 2 is refused.
    QTest::newRow("geometry: spacing at the wire") << twin + QStringList { "--spacing", "2", "--er", "1" } << 2
                                                   << "--spacing: the spacing must be above the wire's diameter";
    // The shield at 2.9 mm would lie inside the 3 mm conductor.
    QTest::newRow("geometry: D inside d") << QStringList { "geometry", "coax", "--d", "3", "--D", "2.9", "--er", "2" } << 2
                                          << "--D: the shield must be wider";
    QTest::newRow("geometry: er below 1") << twin + QStringList { "--spacing", "20", "--er", "0.5" } << 2
                                          << "--er: 0.5 lies outside 1 to 100";
    QTest::newRow("geometry: negative tan delta") << twin + QStringList { "--spacing", "20", "--er", "1", "--tan-delta", "-0.1" }
                                                  << 2 << "--tan-delta: -0.1 lies outside 0 to 1";
    QTest::newRow("geometry: no spacing") << twin + QStringList { "--er", "1" } << 2 << "missing --spacing MM";
    // Neither way of giving the dielectric is used, and there is no default to fall back on.
    QTest::newRow("geometry: no dielectric") << QStringList { "geometry", "coax", "--d", "1", "--D", "3" } << 2
                                             << "give either --er E or --dielectric KIND";
    QTest::newRow("geometry: a coax's dielectric on a twin line")
            << twin + QStringList { "--spacing", "20", "--dielectric", "ptfe" } << 2 << "--dielectric is a coax's";
    QTest::newRow("geometry: unknown kind") << QStringList { "geometry", "triax", "--d", "1" } << 2
                                            << "KIND: 'triax' is neither coax nor twin";
    // No copper-clad wire is asked for, so a cladding figure would have no effect and is refused.
    QTest::newRow("geometry: cladding of copper") << twin + QStringList { "--spacing", "20", "--er", "1", "--cladding", "50" }
                                                  << 2 << "--cladding is a copper-clad wire's";
    QTest::newRow("impedance: 0 MHz") << QStringList { "impedance", "a", "-f", "0", "-l", "10", "--vf", "0.66", "--load", "50" }
                                      << 2 << "no impedance at 0 MHz";
    // NEG is replaced by a cable with a negative k1. At 1.8 MHz its loss per metre is -0.01335 +
    // 0.00006 + 0.01040, about -0.0029 dB, and a line that gains power has no usable impedance
    // figures.
    QTest::newRow("impedance: no loss at f") << QStringList { "impedance", "NEG", "-f", "1.8", "-l", "10", "--vf", "0.66",
                                                              "--load", "50" }
                                             << 2 << "The cable model gives no loss at 1.8 MHz";
}

// Resolves the placeholders of the row, runs the command and checks all the channels: exit code,
// empty output, one line of error.
void TestCliOptions::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QString, said);
    QString file;
    // The loop takes references so that a placeholder is replaced in the argument list itself.
    for (QString &argument : arguments) {
        if (argument.startsWith(QLatin1String("POINTS:"))) {
            // 7 is the length of "POINTS:". The rest becomes the file's content, line breaks
            // included.
            file = writePoints(QStringLiteral("p.txt"), argument.mid(7).toUtf8());
            argument = file;
            // Messages about points name the file by its path, which is known only now, so the
            // expected text is completed here.
            said.replace(QLatin1String("FILE"), file);
        }
    }
    // indexOf compares whole arguments and gives -1 when there is none, as in nearly all rows.
    const int neg = int(arguments.indexOf(QLatin1String("NEG")));
    if (neg >= 0)
        arguments[neg] = writePoints(QStringLiteral("neg.cbl"), "name=Neg\nk1=-0.01335\nk2=3.518e-05\nk3=0.007748\n");
    const Run r = run(withFolder(arguments));
    QCOMPARE(r.code, code);
    // A refusal must leave standard output empty, so that a script reading CSV or JSON never
    // receives half a result.
    QVERIFY(r.out.isEmpty());
    // Exactly one line break means one line of message, without a usage text or a second complaint
    // after it.
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
    // The rows hold only a fragment, so the rest of the message may change without breaking them.
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCliOptions)
#include "tst_cli_options.moc"
