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

// The line as pieces and from a station file; lengths in feet.
class TestCliPieces : public CommandFixture
{
    Q_OBJECT

private slots:
    // Runs once before the three tests, which find their cables in the fixture's folder.
    void initTestCase() { setUpFolder(); }
    void lineInPieces();
    void stationFile();
    void lengthsInFeet();
};

// The command line against a small cable folder: the figures are the computation's own,
// names are found or refused, bad input never guessed at.
void TestCliPieces::lineInPieces()
{
    // s50 and s75, used throughout this test, come from this call. QVERIFY ends the test at once
    // if they cannot be added.
    QVERIFY(addLineCables());
    const QStringList station { "-f", "14.2", "--swr", "2", "-p", "1000", "--extra-loss", "0.3" };
    // The same line is given once as CABLE and -l and once as a single piece.
    const QJsonObject one = json(QStringList { "loss", "s50", "-l", "30" } + station).object();
    const QJsonObject piece = json(QStringList { "loss", "--piece", "s50:30" } + station).object();
    // The loop goes over the keys of the plain form, so the piece form may carry more, such as
    // "pieces", but each figure they share must be identical.
    for (auto it = one.constBegin(); it != one.constEnd(); ++it)
        QVERIFY2(piece.value(it.key()) == it.value(), qPrintable(it.key()));
    QCOMPARE(piece.value("pieces").toArray().size(), 2); // the connectors, then the cable

    // The extra loss of the connectors comes first in "pieces", so index 0 is the connectors, 1 is
    // s50:2, 2 the switch, 3 a:30 and 4 s50:3.
    const QJsonObject line = json(QStringList { "loss", "--piece", "s50:2", "--piece", "part:0.2:switch", "--piece", "a:30",
                                                "--piece", "s50:3" } + station).object();
    double lost = 0;
    for (const QJsonValue &p : line.value("pieces").toArray())
        lost += p.toObject().value("lost_w").toDouble();
    // Energy balance: what the pieces lose and what reaches the antenna must add up to the 1000 W
    // put in.
    QVERIFY(std::fabs(lost + line.value("power_antenna_w").toDouble() - 1000) < 1e-9);
    QCOMPARE(line.value("pieces").toArray().at(3).toObject().value("main").toBool(), true); // the longest
    QCOMPARE(line.value("length_m").toDouble(), 35.0);
    // isNull is true only for a key that is present with null; a missing key would be undefined
    // and fail. The range is null because the total is one definite figure here.
    QVERIFY(line.value("total_loss_db_range").isNull());

    // A part before the only cable counts as the connectors would: the same totals, and the
    // pieces add up (it was left out of the totals, `loss` and `bands` alike).
    for (const char *command : { "loss", "bands" }) {
        // loss needs a frequency and gives one object. bands takes none and gives an array with an
        // object for each band.
        const QStringList rest = QLatin1String(command) == QLatin1String("loss") ? QStringList { "-f", "14", "--swr", "1" }
                                                                                 : QStringList { "--swr", "1" };
        const QJsonDocument asPart = json(QStringList { command, "--piece", "part:3:a", "--piece", "s50:10" } + rest);
        const QJsonDocument asConnectors = json(QStringList { command, "s50", "-l", "10", "--extra-loss", "3" } + rest);
        // For bands any entry would do, as long as both sides take the same one; index 3 is used
        // for both.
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
        // No -p is given, so the balance is against the default power of 100 W.
        QVERIFY(std::fabs(parts + p.value("power_antenna_w").toDouble() - 100) < 1e-9);
    }
    // SWR 3 is a reflection of 0.5, or 6.02 dB down. The 3 dB part is passed twice and takes 6 dB,
    // and the cable takes more than the rest, so not even total reflection at the antenna could
    // show SWR 3 at the transmitter. The figures are null instead of invented.
    const QJsonObject impossible = json({ "loss", "--piece", "part:3:a", "--piece", "s50:10", "-f", "14", "--swr", "3",
                                          "--swr-at-transmitter" }).object();
    QVERIFY(impossible.value("total_loss_db").isNull() && impossible.value("power_antenna_w").isNull());

    // Where 50 and 75 ohm cables meet there are reflections whose sum depends on the phase. The
    // loss is therefore given as a range and the single figures are null.
    const QJsonObject mixed = json(QStringList { "loss", "--piece", "s50:20", "--piece", "s75:3.5" } + station).object();
    QVERIFY(mixed.value("total_loss_db").isNull() && mixed.value("swr_transmitter").isNull());
    const QJsonArray range = mixed.value("total_loss_db_range").toArray();
    QCOMPARE(range.size(), 2);
    // The 0.3 dB of connectors in the station's options is a floor: even the lower bound must lie
    // above it.
    QVERIFY(range.at(0).toDouble() > 0.3 && range.at(0).toDouble() < range.at(1).toDouble());
    // The SWR at the antenna was given as 2, so it is known and has no range; only the one at the
    // transmitter has.
    QVERIFY(mixed.value("swr_transmitter_range").isArray() && mixed.value("swr_antenna_range").isNull());
    QVERIFY(mixed.value("pieces").toArray().at(1).toObject().value("power_in_w").isNull());
    const Run plain = run({ "loss", "--piece", "s50:20", "--piece", "s75:3.5", "-f", "14.2", "--swr", "2", "--cable-folder", m_folder });
    QVERIFY2(plain.out.contains(QLatin1String("differ in nominal impedance")) && plain.out.contains(QLatin1String("..")),
             qPrintable(plain.out));

    // Three pieces have four junctions: the transmitter, the two between them and the antenna.
    const QJsonObject chain = json({ "impedance", "--piece", "s50:20", "--piece", "part:0.1", "--piece", "s75:3.5", "-f",
                                     "14.2", "--load", "112.5" }).object();
    const QJsonArray junctions = chain.value("junctions").toArray();
    QCOMPARE(junctions.size(), 4);
    // The first junction is the line's input and the last is the load itself, so both ends can be
    // checked against figures known otherwise.
    QCOMPARE(junctions.first().toObject().value("re"), chain.value("input_re"));
    QCOMPARE(junctions.last().toObject().value("re").toDouble(), 112.5);
    QCOMPARE(junctions.at(2).toObject().value("swr_reference_ohm").toDouble(), 50.0); // the part stands in 50 ohm
    // Each SWR names what it refers to: at the antenna the 75 ohm piece's, at the transmitter
    // the 50 ohm one's; a piece's SWR at its transmitter side is the junction's, beside its own.
    QCOMPARE(chain.value("swr_reference_load_ohm").toDouble(), 75.0);
    QCOMPARE(chain.value("swr_reference_input_ohm").toDouble(), 50.0);
    // Index 2 is the third piece as given, the 75 ohm cable; impedance puts no connectors in front
    // as loss does. With 112.5 ohm on 75 ohm the SWR at its antenna end is 1.5.
    const QJsonObject last = chain.value("pieces").toArray().at(2).toObject();
    QCOMPARE(last.value("swr_transmitter_side_reference_ohm").toDouble(), 50.0);
    QCOMPARE(last.value("nominal_impedance_ohm").toDouble(), 75.0);
    QVERIFY(std::fabs(last.value("swr_in_piece_antenna_end").toDouble() - chain.value("swr_load").toDouble()) < 1e-12);
}

// A station file gives the line and the station's figures; an option overrides its figure.
void TestCliPieces::stationFile()
{
    // The path points at the a.cbl in the folder, so that the station's cable is the one "a:4"
    // finds on the command line.
    Cable a = alpha();
    a.filePath = m_folder + QLatin1String("/a.cbl");
    Station s;
    s.frequency = 28.5;
    s.power = 500;
    s.swr = 1.5;
    // The same three pieces, in the same order, as in the command below; the order counts because
    // the output lists them in sequence.
    s.pieces = { { LinePiece::cablePiece(a, 4), {} }, { LinePiece::part(QStringLiteral("switch"), 0.2), {} },
                 { LinePiece::cablePiece(a, 25, true), {} } };
    const QString path = m_dir.filePath(QStringLiteral("dl1abc.station"));
    QVERIFY(writeStationFile(path, s));
    const QJsonObject fromFile = json({ "loss", "--station", path }).object();
    const QJsonObject given = json({ "loss", "--piece", "a:4", "--piece", "part:0.2:switch", "--piece", "a:25", "-f", "28.5",
                                     "-p", "500", "--swr", "1.5" }).object();
    // Whole objects are compared, so any figure or name that differs between the two ways of
    // giving the line fails the test.
    QCOMPARE(fromFile, given);
    // The file says 28.5 MHz. The option wins and the file supplies the rest.
    QCOMPARE(json({ "loss", "--station", path, "-f", "14" }).object().value("frequency_mhz").toDouble(), 14.0);
    // A station kept in feet prints feet (it printed metres).
    s.feet = true;
    // The same path is written again, so an existing station file must be replaced, unlike the
    // cable file of `measure --save`.
    QVERIFY(writeStationFile(path, s));
    const Run feet = run({ "loss", "--station", path, "--cable-folder", m_folder });
    QVERIFY2(feet.out.contains(QLatin1String("Length/ft")) && feet.out.contains(QLatin1String(" ft, main run")), qPrintable(feet.out));
}

// Lengths are converted at 0.3048 m to the foot on the way in, and the reports must give back what
// was typed.
void TestCliPieces::lengthsInFeet()
{
    // -l in feet: the line is 30.48 m, and the reports carry both lengths.
    const QJsonObject o = json({ "loss", "alpha", "-f", "145", "-l", "100", "--feet" }).object();
    QCOMPARE(o.value(QLatin1String("length_m")).toDouble(), 30.48);
    QCOMPARE(o.value(QLatin1String("length_ft")).toDouble(), 100.0);
    Cable a = alpha();
    // The expected loss comes from the computation itself, called with 30.48 m. A conversion that
    // was left out or made twice would show up here.
    QCOMPARE(o.value(QLatin1String("total_loss_db")).toDouble(), singleLine(a, 145, 30.48, 100).totalLoss);
    // A length typed in feet comes back to the digit.
    QCOMPARE(json({ "loss", "alpha", "-f", "145", "-l", "1234.567", "--feet" }).object().value(QLatin1String("length_ft")).toDouble(),
             1234.567);
    // Without --feet: metres, and the feet all the same.
    const QJsonObject metric = json({ "loss", "alpha", "-f", "145", "-l", "30.48" }).object();
    // The feet are present without --feet as well; the option changes what -l means, not which
    // keys the JSON has.
    QCOMPARE(metric.value(QLatin1String("length_ft")).toDouble(), 30.48 / 0.3048);
    const QJsonObject line = json({ "impedance", "alpha", "-f", "14", "-l", "100", "--feet", "--vf", "0.66", "--load", "50" }).object();
    QCOMPARE(line.value(QLatin1String("length_m")).toDouble(), 30.48);
    QCOMPARE(line.value(QLatin1String("length_ft")).toDouble(), 100.0);
    // compare has no CABLE argument, so its output is an array of cables and the first entry is
    // enough to check the units.
    const QJsonArray compared = json({ "compare", "-f", "14", "-l", "100", "--feet" }).array();
    QCOMPARE(compared.at(0).toObject().value(QLatin1String("length_m")).toDouble(), 30.48);
    // 100 ft is 30.48 m, so the loss per 100 ft is the loss per 100 m times 0.3048.
    QCOMPARE(compared.at(0).toObject().value(QLatin1String("loss_per_100ft_db")).toDouble(),
             compared.at(0).toObject().value(QLatin1String("loss_per_100m_db")).toDouble() * 0.3048);

    // For people: feet and dB per 100 ft.
    const Run bands = run({ "bands", "alpha", "-l", "100", "--feet", "--cable-folder", m_folder });
    const QStringList table = bands.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(table.at(1).contains(QLatin1String("Length/ft")), qPrintable(table.at(1)));
    // The spaces on both sides make this match a whole column and not the end of a longer number.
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
    // 10 km is 32808.39895 ft, which the limit rounds to 32808.399. That figure is itself
    // accepted, though it is a hair over 10 km, so the range in the message is the one applied;
    // 32808.4 is the next step and is refused.
    const Run tooLong = run({ "loss", "alpha", "-f", "145", "-l", "32808.4", "--feet", "--cable-folder", m_folder });
    QCOMPARE(tooLong.code, 2);
    QVERIFY2(tooLong.err.contains(QLatin1String("-l: 32808.4 lies outside 0 to 32808.399")), qPrintable(tooLong.err));
}

QTEST_GUILESS_MAIN(TestCliPieces)
#include "tst_cli_pieces.moc"
