// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/stationsession.h"
#include "testsupport/testcables.h"

#include <QTest>

#include <functional>

// A station's cable against the folder's: every field a station keeps decides, in the file's
// reading and in the window's list alike; a session keeps what the window does not show.
class TestStationSession : public QObject
{
    Q_OBJECT

private slots:
    void folderCableOrTheCopy_data();
    void folderCableOrTheCopy();
    void sessionKeepsWhatTheWindowDoesNotShow();
};

using Change = std::function<void(Cable &)>;
Q_DECLARE_METATYPE(Change)

static Cable folderCable()
{
    Cable c = cableOf(QStringLiteral("/home/dl1abc/cables/lmr-400.cbl"), QStringLiteral("LMR-400"), 0.0001, 0.00012, 0.0117,
                      50, 0.85);
    c.capacitance = 78.4;
    c.ambient = 40;
    c.voltageRating = 2500;
    c.voltageKind = VoltageKind::RfPeak;
    c.validFrom = 1.5;
    c.powerRating = { { 10, 2700 }, { 100, 810 } };
    c.f[0] = 10;
    c.d[0] = 1.28;
    c.f[1] = 1000;
    c.d[1] = 13.1;
    return c;
}

void TestStationSession::folderCableOrTheCopy_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("same");
    QTest::newRow("the same data") << Change([](Cable &) {}) << true;
    QTest::newRow("the remarks alone") << Change([](Cable &c) { c.remarks = QStringLiteral("other"); }) << true;
    QTest::newRow("name") << Change([](Cable &c) { c.name = QStringLiteral("LMR-400 UF"); }) << false;
    QTest::newRow("k1") << Change([](Cable &c) { c.k1 = 0.0002; }) << false;
    QTest::newRow("k2") << Change([](Cable &c) { c.k2 = 0.00013; }) << false;
    QTest::newRow("k3") << Change([](Cable &c) { c.k3 = 0.012; }) << false;
    QTest::newRow("impedance") << Change([](Cable &c) { c.impedance = 75; }) << false;
    QTest::newRow("velocity factor") << Change([](Cable &c) { c.velocityFactor = 0.84; }) << false;
    QTest::newRow("capacitance") << Change([](Cable &c) { c.capacitance = 80; }) << false;
    QTest::newRow("ambient") << Change([](Cable &c) { c.ambient = 25; }) << false;
    QTest::newRow("voltage rating") << Change([](Cable &c) { c.voltageRating = 2000; }) << false;
    QTest::newRow("voltage kind") << Change([](Cable &c) { c.voltageKind = VoltageKind::DcTest; }) << false;
    QTest::newRow("model limit") << Change([](Cable &c) { c.validFrom = 2; }) << false;
    QTest::newRow("a power rating point") << Change([](Cable &c) { c.powerRating[1].watts = 800; }) << false;
    QTest::newRow("a power rating more") << Change([](Cable &c) { c.powerRating << PowerRatingPoint { 1000, 220 }; }) << false;
    QTest::newRow("the datasheet's span") << Change([](Cable &c) { c.f[1] = 2000; }) << false;
}

void TestStationSession::folderCableOrTheCopy()
{
    QFETCH(Change, change);
    QFETCH(bool, same);
    const Cable inFolder = folderCable();
    Cable copy = inFolder;
    change(copy);
    QCOMPARE(sameCableData(inFolder, copy), same);

    // The file's reading takes the folder's cable only for the same data, and says so otherwise.
    Station s;
    LinePiece piece = LinePiece::cablePiece(copy, 30, true);
    piece.cable.filePath = QStringLiteral("lmr-400.cbl");
    s.pieces << StationPiece { piece, {} };
    const StationReadResult read = parseStation(stationJson(s), QStringLiteral("s.station"), { inFolder });
    QVERIFY2(read, qPrintable(read.error()));
    const Cable &taken = read->station.pieces.first().piece.cable;
    QCOMPARE(taken.filePath, same ? inFolder.filePath : QString());
    QCOMPARE(read->notes.size(), same ? 0 : 1);

    // The window's list: the station's copy beside the folder's cable, found by all its data.
    StationSession session;
    QList<Cable> copies;
    const LinePieces line = session.open(read->station, &copies);
    QCOMPARE(copies.size(), same ? 0 : 1);
    const QList<Cable> list = QList<Cable> { inFolder } + copies;
    QCOMPARE(cableIndex(list, line.first().cable), same ? 0 : 1);
    // Opened twice, a copy is listed once.
    session.open(read->station, &copies);
    QCOMPARE(copies.size(), same ? 0 : 1);
}

void TestStationSession::sessionKeepsWhatTheWindowDoesNotShow()
{
    Station s;
    s.antenna = ComplexImpedance(37.5, -12.25);
    s.sweepFile = QStringLiteral("dipol.s1p");
    s.unknown.insert(QStringLiteral("tuner"), QStringLiteral("T"));
    s.pieces << StationPiece { LinePiece::part(QStringLiteral("switch"), 0.2), { { QStringLiteral("maker"), QStringLiteral("y") } } }
             << StationPiece { LinePiece::cablePiece(folderCable(), 30, true), {} };
    StationSession session;
    QList<Cable> copies;
    const LinePieces line = session.open(s, &copies);
    QCOMPARE(line.size(), 2);
    QVERIFY(line.at(0).id != line.at(1).id);
    QCOMPARE(session.antenna(), s.antenna);

    // Saved from the window's inputs: the antenna and sweep the window does not have come from
    // the file; a piece keeps its keys by its identity, wherever it moved.
    Station inputs;
    inputs.frequency = 7.1;
    LinePieces moved { line.at(1), line.at(0) };
    const Station saved = session.station(inputs, moved);
    QCOMPARE(saved.frequency, std::optional<double>(7.1));
    QCOMPARE(saved.antenna, s.antenna);
    QCOMPARE(saved.sweepFile, s.sweepFile);
    QCOMPARE(saved.unknown.value(QStringLiteral("tuner")).toString(), QStringLiteral("T"));
    QVERIFY(saved.pieces.at(0).unknown.isEmpty());
    QCOMPARE(saved.pieces.at(1).unknown.value(QStringLiteral("maker")).toString(), QStringLiteral("y"));
    // What the window gives wins.
    inputs.antenna = ComplexImpedance(50, 0);
    QCOMPARE(session.station(inputs, moved).antenna, inputs.antenna);
}

QTEST_GUILESS_MAIN(TestStationSession)
#include "tst_stationsession.moc"
