// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/necdeck.h"

#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cmath>

// The decks the program writes, card by card, and the user's deck as it is read: the cards
// kept, the requests left out, the refusals with their line.
class TestNecDeck : public QObject {
    Q_OBJECT

private slots:
    void shapesWrittenCardByCard_data();
    void shapesWrittenCardByCard();
    void segmentsFromTheHighestFrequency_data();
    void segmentsFromTheHighestFrequency();
    void modelsRefused_data();
    void modelsRefused();
    void userDeckKeptAndGivenFrequencies();
    void userDeckRefused_data();
    void userDeckRefused();
};

namespace {

AntennaModel dipole()
{
    AntennaModel m;
    m.length = 20;
    m.height = 10;
    return m;
}

} // namespace

void TestNecDeck::shapesWrittenCardByCard_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("ground");
    QTest::addColumn<QStringList>("cards");
    // 28.5 MHz: half a wave is 5.26 m, so 20 m take 65 segments (17 per half wave, odd).
    QTest::newRow("dipole, average ground") << int(AntennaShape::Dipole) << "average"
        << QStringList { "CM Velmora", "CE", "GW 1 65 0 -10 10 0 10 10 0.0010265", "GE 1", "GN 2 0 0 0 13 0.005",
                         "LD 5 0 0 0 5.8e+07", "EX 0 1 33 0 1 0", "FR 0 1 0 0 14.2 0", "XQ", "FR 0 1 0 0 28.5 0", "XQ", "EN" };
    QTest::newRow("dipole, free space") << int(AntennaShape::Dipole) << "free"
        << QStringList { "CM Velmora", "CE", "GW 1 65 0 -10 10 0 10 10 0.0010265", "GE 0", "LD 5 0 0 0 5.8e+07",
                         "EX 0 1 33 0 1 0", "FR 0 1 0 0 14.2 0", "XQ", "FR 0 1 0 0 28.5 0", "XQ", "EN" };
    QTest::newRow("dipole, perfect ground") << int(AntennaShape::Dipole) << "perfect"
        << QStringList { "CM Velmora", "CE", "GW 1 65 0 -10 10 0 10 10 0.0010265", "GE 1", "GN 1", "LD 5 0 0 0 5.8e+07",
                         "EX 0 1 33 0 1 0", "FR 0 1 0 0 14.2 0", "XQ", "FR 0 1 0 0 28.5 0", "XQ", "EN" };
}

void TestNecDeck::shapesWrittenCardByCard()
{
    QFETCH(int, shape);
    QFETCH(QString, ground);
    QFETCH(QStringList, cards);
    AntennaModel m = dipole();
    m.shape = AntennaShape(shape);
    m.ground = *groundOfKey(ground);
    const auto wires = antennaWires(m, 28.5);
    QVERIFY(wires);
    const QByteArray deck = necDeck(wires.value(), m.ground, surfaceConductivity(m.material), { 14.2, 28.5 });
    QCOMPARE(QString::fromLatin1(deck).split('\n', Qt::SkipEmptyParts), cards);
}

void TestNecDeck::segmentsFromTheHighestFrequency_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("wires");
    QTest::addColumn<int>("feedTag");
    QTest::addColumn<int>("feedSegment");
    // An inverted V of 20 m, apex 12 m, 90° between the legs: a one-segment feed wire of a
    // leg segment's length (10 m / 20, the least a fed leg takes), the legs of the rest
    // sloping at 45°.
    QTest::newRow("inverted V") << int(AntennaShape::InvertedV)
        << QStringList { "1 1 0 -0.25 12 0 0.25 12", "2 20 0 -0.25 12 0 -7.1443 5.1057",
                         "3 20 0 0.25 12 0 7.1443 5.1057" } << 1 << 1;
    // A vertical of 5 m at 2 m with two radials of 5 m: fed at its lowest segment, the
    // radiator the least of a fed wire, the radials 17 per half wave.
    QTest::newRow("vertical, two radials") << int(AntennaShape::Vertical)
        << QStringList { "1 41 0 0 2 0 0 7", "2 9 0 0 2 5 0 2", "3 9 0 0 2 -5 0 2" } << 1 << 1;
}

void TestNecDeck::segmentsFromTheHighestFrequency()
{
    QFETCH(int, shape);
    QFETCH(QStringList, wires);
    QFETCH(int, feedTag);
    QFETCH(int, feedSegment);
    AntennaModel m;
    m.shape = AntennaShape(shape);
    m.length = shape == int(AntennaShape::Vertical) ? 5 : 20;
    m.apex = 12;
    m.angle = 90;
    m.radials = 2;
    m.radialLength = 5;
    m.base = 2;
    const auto w = antennaWires(m, 14.2);
    QVERIFY(w);
    QStringList got;
    const auto near = [](double v) { return QString::number(std::fabs(v) < 1e-12 ? 0.0 : v, 'f', 4).remove(QRegularExpression("\\.?0+$")); };
    for (const AntennaWire &x : w->wires) {
        got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8").arg(x.tag).arg(x.segments).arg(near(x.x1), near(x.y1), near(x.z1), near(x.x2),
                                                                                       near(x.y2), near(x.z2));
        // No segment shorter than four radii, and at least 11 per half wave at 14.2 MHz where
        // the wire is long enough for that.
        QVERIFY(x.length() / x.segments >= 4 * x.radius);
    }
    QCOMPARE(got, wires);
    QCOMPARE(w->feedTag, feedTag);
    QCOMPARE(w->feedSegment, feedSegment);
}

void TestNecDeck::modelsRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("problem");
    QTest::newRow("a dipole on the ground") << "height" << 0.02 << int(AntennaProblem::BelowGround);
    QTest::newRow("a dipole below the ground") << "height" << -3.0 << int(AntennaProblem::SizeOutOfRange);
    QTest::newRow("too long") << "length" << 5000.0 << int(AntennaProblem::SizeOutOfRange);
    QTest::newRow("too thin a wire") << "wire" << 0.01e-3 << int(AntennaProblem::WireOutOfRange);
}

void TestNecDeck::modelsRefused()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(int, problem);
    AntennaModel m = dipole();
    (field == "height" ? m.height : field == "length" ? m.length : m.wireDiameter) = value;
    const auto w = antennaWires(m, 14.2);
    QVERIFY(!w);
    QCOMPARE(int(w.error()), problem);
}

void TestNecDeck::userDeckKeptAndGivenFrequencies()
{
    const QByteArray text = "CM my dipole\r\nCE\nGW 1 21 0 -5 10 0 5 10 .001\nGE 1\nGN 2 0 0 0 13 .005\nEX 0 1 11 0 1 0\n"
                            "FR 0 10 0 0 14 0.1\nRP 0 1 1 1000 90 0 0 0\nXQ\nEN\nGW 9 1 0 0 0 1 1 1 .1\n";
    const Result<UserDeck> deck = readUserDeck(text, "my.nec");
    QVERIFY2(deck, qPrintable(deck ? QString() : deck.error()));
    QCOMPARE(deck->segments, 21);
    QCOMPARE(deck->sourceTag, 1);
    QCOMPARE(deck->sourceSegment, 11);
    // Its structure as written, its requests replaced, nothing after its EN.
    QCOMPARE(QString::fromLatin1(userDeck(deck.value(), { 7.1 })),
             QStringLiteral("CM my dipole\nCE\nGW 1 21 0 -5 10 0 5 10 .001\nGE 1\nGN 2 0 0 0 13 .005\nEX 0 1 11 0 1 0\n"
                            "FR 0 1 0 0 7.1 0\nXQ\nEN\n"));
}

void TestNecDeck::userDeckRefused_data()
{
    QTest::addColumn<QByteArray>("deck");
    QTest::addColumn<QString>("message");
    const QByteArray wire = "GW 1 21 0 -5 10 0 5 10 .001\n";
    QTest::newRow("unknown card") << QByteArray("CM x\nCE\nWG out.ngf\n") << "my.nec:3: unknown card \"WG\"";
    QTest::newRow("no number") << QByteArray("GW 1 21 0 -5 ten 0 5 10 .001\n") << "my.nec:1: \"ten\" is no number";
    QTest::newRow("two sources") << (wire + "GE 0\nEX 0 1 1 0 1 0\nEX 0 1 2 0 1 0\n") << "my.nec:4: more than one source";
    QTest::newRow("a source on no whole segment") << (wire + "GE 0\nEX 0 1 1e300 0 1 0\n") << "my.nec:3: EX: a field is no whole number";
    QTest::newRow("a current source") << (wire + "GE 0\nEX 1 1 1 0 1 0\n") << "my.nec:3: the source (EX) is no voltage source";
    QTest::newRow("no source") << (wire + "GE 0\nEN\n") << "my.nec:3: no source (EX card)";
    QTest::newRow("no GE") << (wire + "EX 0 1 1 0 1 0\n") << "no GE card";
    // A comment card takes the whole line (the fuzzer's find: a GW written after CE's letters).
    QTest::newRow("no wire") << QByteArray("CE121 0 -15 20 0 15 20 .001\nGE 1\nEX 0 1 61 0 1 0\n") << "my.nec:2: no wire (GW, GA, GH) before GE";
    QTest::newRow("too many segments") << QByteArray("GW 1 1500 0 -5 10 0 5 10 .001\nGR 1 2\n") << "my.nec:2: more than 2000 segments";
    QTest::newRow("binary") << QByteArray("GW 1 2\x01\n") << "my.nec:1: no NEC deck: binary data";
    QTest::newRow("too large") << QByteArray(maxDeckBytes + 1, 'C') << "larger than 256 KiB";
}

void TestNecDeck::userDeckRefused()
{
    QFETCH(QByteArray, deck);
    QFETCH(QString, message);
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(VELMORA_QM_FILE)));
    QCoreApplication::installTranslator(&english);
    const Result<UserDeck> read = readUserDeck(deck, "my.nec");
    QCoreApplication::removeTranslator(&english);
    QVERIFY(!read);
    QVERIFY2(read.error().contains(message), qPrintable(read.error()));
}

QTEST_GUILESS_MAIN(TestNecDeck)
#include "tst_necdeck.moc"
