// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/stationfile.h"
#include "testsupport/exposurecompare.h"
#include "testsupport/testcables.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// A station saved and opened gives back every field; keys of a later release survive a
// save; a cable is taken from the cable folder only where the folder's data are the
// station's copy; every file that is no station is refused with its name and the reason.
class TestStationFile : public QObject
{
    Q_OBJECT

private slots:
    void everyFieldComesBack();
    void unknownKeysSurvive();
    void cableFromTheFolderOrTheCopy();
    void antennaModelComesBack_data();
    void antennaModelComesBack();
    void refused_data();
    void refused();
    void tooLargeIsNotRead();
    void failedSaveIsReported();
};

// A cable with its electrical figures set. The remarks hold double quotes, so they come back only
// if the JSON text escapes them, and k2 has fourteen significant digits, which a writer that
// rounds to fewer would lose in the exact comparison.
static Cable fullCable()
{
    Cable c = cableOf(QStringLiteral("/cables/lmr-400.cbl"), QStringLiteral("LMR-400"), 0.0001, 0.00012345678901234, 0.0117,
                      50, 0.85);
    c.remarks = QStringLiteral("Datenblatt 2024, \"low loss\"");
    c.capacitance = 78.4;
    c.ambient = 40;
    c.voltageRating = 2500;
    c.voltageKind = VoltageKind::RfPeak;
    c.powerRating = { { 10, 2700 }, { 100, 810 }, { 1000, 220 } };
    // Two loss points, 10 MHz and 1000 MHz, are set here; compareCables() goes over all ten places
    // of the arrays.
    c.f[0] = 10;
    c.d[0] = 0.0128;
    c.f[1] = 1000;
    c.d[1] = 0.131;
    return c;
}

// The bare data of a cable that a station cannot know: a cable whose file gives no
// electrical data.
static Cable bareCable()
{
    return cableOf(QStringLiteral("/cables/rg-58-u.cbl"), QStringLiteral("RG-58/U"), 0, 0.0002, 0.0385, undefinedFigure,
                   undefinedFigure);
}

// The station most tests start from. They address its pieces by index: 0 is the jumper, 1 the
// switch, 2 the main run of 30.5 m. A change of order, or a piece put in between, breaks the
// checks on pieces and on the order of the notes.
static Station fullStation()
{
    Station s;
    s.frequency = 14.2;
    s.power = 750;
    s.swr = 2.5;
    s.swrAt = LineEnd::Transmitter;
    s.extraLoss = 0.3;
    s.feet = true;
    s.antenna = ComplexImpedance(37.5, -12.25);
    s.sweepFile = QStringLiteral("/home/dl1abc/sweeps/dipol.s1p");
    LinePiece jumper = LinePiece::cablePiece(bareCable(), 2 * metresPerFoot);
    // The length is held twice, as metres in the piece's length and as the 2 feet typed, and both
    // have to come back.
    jumper.lengthFeet = 2;
    s.pieces = { { jumper, {} },
                 { LinePiece::part(QStringLiteral("Koax-Schalter"), 0.2), {} },
                 { LinePiece::cablePiece(fullCable(), 30.5, true), {} } };
    return s;
}

// NaN is unequal to itself, so a plain == would report a figure that is undefined on both sides as
// a difference. Other values must match exactly, without a tolerance.
static bool same(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : a == b;
}

// Compares what a station keeps of a cable. The file path is left out, since a cable taken from
// the station's copy has none. A failed check returns from this helper alone: Qt Test records the
// failure, but the calling test runs on.
static void compareCables(const Cable &a, const Cable &b)
{
    QCOMPARE(a.name, b.name);
    QCOMPARE(a.remarks, b.remarks);
    for (const auto &[x, y] : { std::pair { a.k1, b.k1 }, { a.k2, b.k2 }, { a.k3, b.k3 }, { a.impedance, b.impedance },
                                { a.velocityFactor, b.velocityFactor }, { a.capacitance, b.capacitance },
                                { a.ambient, b.ambient }, { a.voltageRating, b.voltageRating } })
        QVERIFY2(same(x, y), qPrintable(QStringLiteral("%1 != %2").arg(x).arg(y)));
    QCOMPARE(a.voltageKind, b.voltageKind);
    // The sizes must agree before the loop, which indexes both lists by the first one's size.
    QCOMPARE(a.powerRating.size(), b.powerRating.size());
    for (int i = 0; i < a.powerRating.size(); ++i) {
        QCOMPARE(a.powerRating.at(i).frequency, b.powerRating.at(i).frequency);
        QCOMPARE(a.powerRating.at(i).watts, b.powerRating.at(i).watts);
    }
    for (int i = 0; i < 10; ++i) {
        // A point counts only where its frequency and its loss are both above 0; other places are
        // compared as 0. So 10 MHz with 0.0128 is compared as it stands, while an unused place
        // matches another unused one whatever is left in it.
        QCOMPARE(a.f[i] > 0 && a.d[i] > 0 ? a.f[i] : 0.0, b.f[i] > 0 && b.d[i] > 0 ? b.f[i] : 0.0);
        QCOMPARE(a.f[i] > 0 && a.d[i] > 0 ? a.d[i] : 0.0, b.f[i] > 0 && b.d[i] > 0 ? b.d[i] : 0.0);
    }
}

// Three round trips in one test: the full station through a file on disk, the same station with an
// exposure evaluation through bytes in memory, and a minimal text to see what stays unset. The
// first reads with an empty cable folder, so each cable must come from the station's copy.
void TestStationFile::everyFieldComesBack()
{
    const Station s = fullStation();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DL1ABC.station"));
    QVERIFY(writeStationFile(path, s));
    const StationReadResult r = readStationFile(path, {});
    QVERIFY2(r, qPrintable(r.error()));
    const Station &back = r->station;
    QCOMPARE(back.frequency, s.frequency);
    QCOMPARE(back.power, s.power);
    QCOMPARE(back.swr, s.swr);
    QCOMPARE(back.swrAt, s.swrAt);
    QCOMPARE(back.extraLoss, s.extraLoss);
    QCOMPARE(back.feet, s.feet);
    // The presence of the value is tested first, because *back.antenna on an empty optional is
    // undefined behaviour.
    QVERIFY(back.antenna && *back.antenna == *s.antenna);
    QCOMPARE(back.sweepFile, s.sweepFile);
    QCOMPARE(back.pieces.size(), s.pieces.size());
    for (int i = 0; i < s.pieces.size(); ++i) {
        const LinePiece &a = s.pieces.at(i).piece, &b = back.pieces.at(i).piece;
        QCOMPARE(b.kind, a.kind);
        QCOMPARE(b.main, a.main);
        // A part has no cable and no length to compare, so the loop goes on after its name and
        // loss.
        if (!a.isCable()) {
            QCOMPARE(b.name, a.name);
            QCOMPARE(b.loss, a.loss);
            continue;
        }
        QCOMPARE(b.length, a.length);
        // The length in feet goes through same() because it may be undefined, as for a piece whose
        // length was not given in feet.
        QVERIFY(same(b.lengthFeet, a.lengthFeet));
        compareCables(a.cable, b.cable);
    }
    // Neither cable is in the (empty) folder: both come from the copy, and the notes say so.
    QCOMPARE(r->notes.size(), 2);
    // Notes follow the order of the pieces: the jumper's comes first, the switch gives none, the
    // main run's is the second.
    QVERIFY(r->notes.at(0).contains(QLatin1String("rg-58-u.cbl")));

    QVERIFY(stationJson(s).contains("\"version\": 1")); // no exposure: a file every release reads
    QVERIFY(!back.exposure);

    // The exposure evaluation comes back whole, in a file of version 2.
    Station e = s;
    // The duty is given as a number here, not left to the modes, and one band is used while the
    // other is not, so the flag is checked both ways.
    StationExposure x;
    x.settings.standards = { ExposureStandard::Bemfv };
    x.settings.groundReflection = false;
    x.settings.onMinutes = 2;
    x.settings.offMinutes = 3;
    x.settings.distance = 7.5;
    x.settings.duty = 0.4;
    x.bands = { { 3.6, true, 5.1, Mode::Cw, 2.5 }, { 14.2, false, 2.15, Mode::SsbProcessed, 1.2 } };
    e.exposure = x;
    // The evaluation alone raises the version from 1 to 2. The check looks for text, so it relies
    // on the JSON being written with one space after the colon.
    QVERIFY(stationJson(e).contains("\"version\": 2"));
    const StationReadResult er = parseStation(stationJson(e), QStringLiteral("e.station"), {});
    QVERIFY2(er, qPrintable(er.error()));
    QVERIFY(er->station.exposure);
    const StationExposure &ex = *er->station.exposure;
    // The comparison helper gives an empty string where nothing differs, so a failing check prints
    // the difference itself.
    QCOMPARE(exposureDifference(ex.settings, x.settings), QString());
    QCOMPARE(ex.bands.size(), 2);
    for (int i = 0; i < 2; ++i)
        QCOMPARE(bandDifference(ex.bands.at(i), x.bands.at(i)), QString());

    // Missing optional keys stay missing: the window keeps its defaults for them.
    const QByteArray minimal = R"({"format": "velmora-station", "version": 1,
        "pieces": [{"kind": "cable", "file": "x.cbl", "name": "X", "length_m": 10, "k1": 0, "k2": 0.001, "k3": 0.01}]})";
    const StationReadResult m = parseStation(minimal, QStringLiteral("m.station"), {});
    QVERIFY2(m, qPrintable(m.error()));
    QVERIFY(!m->station.frequency && !m->station.power && !m->station.swr && !m->station.swrAt && !m->station.feet
            && !m->station.antenna && m->station.sweepFile.isEmpty());
    // The text has no "main" key, so the parser must have set the flag. Without it the station
    // would have no main run.
    QVERIFY(m->station.pieces.at(0).piece.main); // the only cable is the main run
    // A missing figure of a cable is read as NaN, not as 0, which keeps "not given" apart from a
    // real value.
    QVERIFY(std::isnan(m->station.pieces.at(0).piece.cable.impedance));
}

// Adds keys the parser does not know at three places, the top level, a part and a cable, then
// reads and writes the station once. They can reach the second text only through the unknown
// objects of Station and StationPiece.
void TestStationFile::unknownKeysSurvive()
{
    QJsonObject top = QJsonDocument::fromJson(stationJson(fullStation())).object();
    top.insert(QStringLiteral("tuner"), QJsonObject { { QStringLiteral("kind"), QStringLiteral("T") }, { QStringLiteral("c_pf"), 250 } });
    // toArray() and toObject() return copies. Each changed object therefore has to be put back
    // into the array, and the array back into the top object, or the added keys would never reach
    // the parser.
    QJsonArray pieces = top.value(QStringLiteral("pieces")).toArray();
    QJsonObject part = pieces.at(1).toObject();
    part.insert(QStringLiteral("maker_note"), QStringLiteral("N-Buchse"));
    pieces.replace(1, part);
    QJsonObject cable = pieces.at(2).toObject();
    cable.insert(QStringLiteral("temperature_c"), 35);
    pieces.replace(2, cable);
    top.insert(QStringLiteral("pieces"), pieces);

    const StationReadResult r = parseStation(QJsonDocument(top).toJson(), QStringLiteral("s.station"), {});
    QVERIFY2(r, qPrintable(r.error()));
    const QJsonObject again = QJsonDocument::fromJson(stationJson(r->station)).object();
    // The whole object is compared, so the nested values under the unknown key must survive too,
    // not just the key.
    QCOMPARE(again.value(QStringLiteral("tuner")), top.value(QStringLiteral("tuner")));
    const QJsonArray againPieces = again.value(QStringLiteral("pieces")).toArray();
    QCOMPARE(againPieces.at(1).toObject().value(QStringLiteral("maker_note")).toString(), QStringLiteral("N-Buchse"));
    QCOMPARE(againPieces.at(2).toObject().value(QStringLiteral("temperature_c")).toDouble(), 35.0);
}

// Reads the same bytes twice against a folder of one cable, first with equal data and then with
// one figure changed, to show that the file name alone is not enough to take the folder's cable.
void TestStationFile::cableFromTheFolderOrTheCopy()
{
    const QByteArray bytes = stationJson(fullStation());
    Cable inFolder = fullCable();
    // The directory differs from the one in fullCable(), and the cable is still found: the match
    // is by file name, not by full path.
    inFolder.filePath = QStringLiteral("/home/dl1abc/cables/lmr-400.cbl");

    // The same data: the folder's cable, and nothing to say.
    StationReadResult r = parseStation(bytes, QStringLiteral("s.station"), { inFolder });
    QVERIFY2(r, qPrintable(r.error()));
    // The path shows which source was used, since the data are equal in both.
    QCOMPARE(r->station.pieces.at(2).piece.cable.filePath, inFolder.filePath);
    QCOMPARE(r->notes.size(), 1); // only the jumper's cable is missing
    QVERIFY(r->notes.at(0).contains(QLatin1String("RG-58/U")));

    // Other data in the folder: the station's copy, named.
    inFolder.k3 = 0.012;
    r = parseStation(bytes, QStringLiteral("s.station"), { inFolder });
    QVERIFY2(r, qPrintable(r.error()));
    // The station's 0.0117 has to win over the folder's 0.012, or the station would compute
    // differently on this machine.
    QCOMPARE(r->station.pieces.at(2).piece.cable.k3, 0.0117);
    // An empty path marks the station's own copy. StationSession::open() relies on it to tell
    // which cables to add to the window's list.
    QVERIFY(r->station.pieces.at(2).piece.cable.filePath.isEmpty());
    // The jumper's note is still first, so the new one for the main run is at index 1.
    QCOMPARE(r->notes.size(), 2);
    QVERIFY(r->notes.at(1).contains(QLatin1String("LMR-400")) && r->notes.at(1).contains(QLatin1String("lmr-400.cbl")));
}

// One row for each shape. An empty ground key means the ground is given by its figures; for the
// deck and the file row it has no effect on the checks, which do not look at the ground.
void TestStationFile::antennaModelComesBack_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("ground");
    QTest::newRow("dipole, average ground") << int(AntennaShape::Dipole) << "average";
    QTest::newRow("inverted V, typed ground") << int(AntennaShape::InvertedV) << "";
    QTest::newRow("vertical, free space") << int(AntennaShape::Vertical) << "free";
    QTest::newRow("a deck of one's own") << int(AntennaShape::Deck) << "";
    QTest::newRow("a file's points") << int(AntennaShape::File) << "";
}

// Every field of a model, in a station (version 3, with R and X beside it) and in a model's
// own file.
void TestStationFile::antennaModelComesBack()
{
    QFETCH(int, shape);
    QFETCH(QString, ground);
    AntennaModel m;
    m.shape = AntennaShape(shape);
    m.length = 20.5;
    m.height = 11.25;
    m.apex = 12.5;
    m.angle = 105;
    m.radials = 4;
    m.radialLength = 5.1;
    m.base = 2.5;
    m.wireDiameter = 1.6e-3;
    m.material = ConductorMaterial::CopperCladSteel;
    // A key is dereferenced without a test, so a row may only name a ground that groundOfKey()
    // knows. The rows without a key get a permittivity of 7.5 and a conductivity of 0.002 S/m.
    m.ground = ground.isEmpty() ? AntennaGround { AntennaGround::Kind::Real, 7.5, 0.002 } : *groundOfKey(ground);
    m.deckFile = QStringLiteral("mine.nec");
    m.deck = "GW 1 21 0 -5 10 0 5 10 .001\nGE 0\nEX 0 1 11 0 1 0\n";
    // Frequencies and impedances are parallel lists: entry 1 of both together is the point 7.1
    // MHz, 72.5 + j0.25 ohms.
    m.fileFrequencies = { 7.0, 7.1, 7.2 };
    m.fileImpedances = { ComplexImpedance(70, -20), ComplexImpedance(72.5, 0.25), ComplexImpedance(75, 21) };
    Station st = fullStation();
    st.antennaModel = m;
    const QByteArray bytes = stationJson(st);
    // The version is read as a number from the parsed object here, so the check does not depend on
    // the layout of the text.
    QCOMPARE(QJsonDocument::fromJson(bytes).object().value("version").toInt(), 3);
    const StationReadResult r = parseStation(bytes, QStringLiteral("s.station"), {});
    QVERIFY2(r, qPrintable(r.error()));
    QVERIFY(r->station.antennaModel);
    QCOMPARE(r->station.antenna, st.antenna);
    // Hides the file's same() for doubles inside this test. A failed check returns from the lambda
    // only, and the test goes on with the failure recorded.
    const auto same = [&](const AntennaModel &b) {
        QCOMPARE(int(b.shape), shape);
        // A deck carries its geometry in its own text, so the checks on lengths, wire and ground
        // below do not apply to it.
        if (m.shape == AntennaShape::Deck) {
            QCOMPARE(b.deck, m.deck);
            QCOMPARE(b.deckFile, m.deckFile);
            return;
        }
        if (m.shape == AntennaShape::File) {
            QCOMPARE(b.fileFrequencies, m.fileFrequencies);
            QCOMPARE(b.fileImpedances, m.fileImpedances);
            QCOMPARE(b.deckFile, m.deckFile);
            return;
        }
        QCOMPARE(b.length, m.length);
        QCOMPARE(b.wireDiameter, m.wireDiameter);
        QCOMPARE(int(b.material), int(m.material));
        QCOMPARE(int(b.ground.kind), int(m.ground.kind));
        QCOMPARE(b.ground.permittivity, m.ground.permittivity);
        QCOMPARE(b.ground.conductivity, m.ground.conductivity);
        // For the dipole row the height comes back as 11.25 and the apex as 0; for the inverted V
        // it is the height that is 0 and the apex 12.5.
        QCOMPARE(b.height, m.shape == AntennaShape::Dipole ? m.height : 0.0);
        QCOMPARE(b.apex, m.shape == AntennaShape::InvertedV ? m.apex : 0.0);
        QCOMPARE(b.radials, m.shape == AntennaShape::Vertical ? m.radials : 0);
        QCOMPARE(b.base, m.shape == AntennaShape::Vertical ? m.base : 0.0);
    };
    same(*r->station.antennaModel);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("antenna.json"));
    QVERIFY(writeAntennaModelFile(path, m));
    // The second write has the same model and the same path, so the existing file is the one thing
    // that can make it fail.
    QVERIFY(!writeAntennaModelFile(path, m)); // never over a file
    const Result<AntennaModel> own = readAntennaModelFile(path);
    QVERIFY2(own, qPrintable(own ? QString() : own.error()));
    same(own.value());
}

// Each row gives a text and the beginning of the error it must cause. The messages are matched in
// German, so a change of their wording or of the key path in them has to be made here too.
void TestStationFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    // A valid cable piece that rows alter by replacing text. "10" occurs once in it, as the
    // length, and "}" once, at the end, so each replacement hits one place. A new "10" elsewhere
    // in this text would make the length rows change more than the length.
    const QByteArray cable = R"({"kind": "cable", "file": "x.cbl", "name": "X", "length_m": 10, "k1": 0, "k2": 0.001, "k3": 0.01})";
    // Builds a station that is valid but for what the row puts in. Text passed as `more` stands
    // before "pieces" and must end with a comma, or the result is no JSON and the row fails for
    // the wrong reason.
    const auto station = [&](const QByteArray &pieces, const QByteArray &more = QByteArray()) {
        return QByteArray(R"({"format": "velmora-station", "version": 1, )") + more + "\"pieces\": [" + pieces + "]}";
    };
    QTest::newRow("not JSON") << QByteArray("{\"format\": \"velmora-station\",\n\"version\": 1,\n\"pieces\": [}")
                              << QStringLiteral("s.station:3: kein JSON");
    QTest::newRow("a list") << QByteArray("[]") << QStringLiteral("s.station: keine Station: kein JSON-Objekt");
    QTest::newRow("another format") << QByteArray(R"({"format": "cable", "version": 1})")
                                    << QStringLiteral("s.station: keine Station: \"format\"");
    // Version 4 is one above the newest this release reads. "pieces" is a string here, which would
    // be an error of its own, so the expected message also shows that the version is checked
    // before the content.
    QTest::newRow("a later version") << QByteArray(R"({"format": "velmora-station", "version": 4, "pieces": "new"})")
                                     << QStringLiteral("s.station: eine Datei der Version 4");
    QTest::newRow("antenna model: unknown shape") << station(cable, R"("antenna": {"model": {"shape": "yagi"}}, )")
                                                  << QStringLiteral("s.station: antenna.model: shape: weder dipole");
    QTest::newRow("antenna model: no height") << station(cable, R"("antenna": {"model": {"shape": "dipole", "length_m": 20}}, )")
                                              << QStringLiteral("s.station: antenna.model.height_m: fehlt");
    QTest::newRow("antenna model: unknown ground")
        << station(cable, R"("antenna": {"model": {"shape": "dipole", "length_m": 20, "height_m": 10, "ground": "mud"}}, )")
        << QStringLiteral("s.station: antenna.model: ground: weder average");
    QTest::newRow("exposure: unknown standard") << station(cable, R"("exposure": {"standard": "iec"}, )")
                                                << QStringLiteral("s.station: exposure.standard:");
    QTest::newRow("exposure: no minutes on") << station(cable, R"("exposure": {"standard": "fcc", "on_minutes": 0, "off_minutes": 5}, )")
                                             << QStringLiteral("s.station: exposure.on_minutes:");
    QTest::newRow("exposure: a gain too high")
            << station(cable, R"("exposure": {"standard": "fcc", "bands": [{"frequency_mhz": 14.2, "gain_dbi": 61}]}, )")
            << QStringLiteral("s.station: exposure.bands[0].gain_dbi: 61 liegt außerhalb");
    QTest::newRow("exposure: an unknown mode")
            << station(cable, R"("exposure": {"standard": "fcc", "bands": [{"frequency_mhz": 14.2, "mode": "psk"}]}, )")
            << QStringLiteral("s.station: exposure.bands[0].mode:");
    QTest::newRow("exposure: a band without frequency")
            << station(cable, R"("exposure": {"standard": "fcc", "bands": [{"used": true}]}, )")
            << QStringLiteral("s.station: exposure.bands[0].frequency_mhz: fehlt");
    QTest::newRow("power as text") << station(cable, R"("power_w": "100", )")
                                   << QStringLiteral("s.station: power_w: ist keine Zahl");
    // An SWR cannot be below 1, the value of a perfect match.
    QTest::newRow("SWR below 1") << station(cable, R"("swr": 0.5, )") << QStringLiteral("s.station: swr: 0.5 liegt außerhalb");
    QTest::newRow("swr_at unknown") << station(cable, R"("swr_at": "tuner", )") << QStringLiteral("s.station: swr_at:");
    QTest::newRow("antenna without x") << station(cable, R"("antenna": {"r": 50}, )")
                                       << QStringLiteral("s.station: antenna.x: fehlt");
    QTest::newRow("no piece") << station("") << QStringLiteral("s.station: pieces: kein Stück");
    // The piece itself is valid; the station is refused because a line needs at least one cable.
    QTest::newRow("only a part") << station(R"({"kind": "part", "name": "Stecker", "loss_db": 0.1})")
                                 << QStringLiteral("s.station: pieces: kein Kabel");
    // replace() changes the array it is called on, so the rows work on a copy and leave the shared
    // text as it is.
    QTest::newRow("length 0") << station(QByteArray(cable).replace("10", "0"))
                              << QStringLiteral("s.station: pieces[0].length_m: eine Länge von 0 oder darunter");
    QTest::newRow("length below 0") << station(QByteArray(cable).replace("10", "-3"))
                                    << QStringLiteral("s.station: pieces[0].length_m: eine Länge von 0 oder darunter");
    QTest::newRow("length as text") << station(QByteArray(cable).replace("10", "\"10\""))
                                    << QStringLiteral("s.station: pieces[0].length_m: ist keine Zahl");
    // A valid cable comes first, so the faulty part is at index 1, and the message must count from
    // 0.
    QTest::newRow("loss below 0") << station(cable + R"(, {"kind": "part", "name": "Stecker", "loss_db": -0.1})")
                                  << QStringLiteral("s.station: pieces[1].loss_db: -0.1 liegt außerhalb");
    QTest::newRow("unknown kind") << station(cable + R"(, {"kind": "tuner"})")
                                  << QStringLiteral("s.station: pieces[1].kind:");
    // One main run is allowed. Both pieces are valid by themselves, so the error names the list
    // and not an index.
    QTest::newRow("two main runs")
            << station(QByteArray(cable).replace("}", ", \"main\": true}") + ", " + QByteArray(cable).replace("}", ", \"main\": true}"))
            << QStringLiteral("s.station: pieces: mehr als ein Stück");
    QTest::newRow("velocity factor above 1") << station(QByteArray(cable).replace("}", ", \"velocity_factor\": 1.2}"))
                                             << QStringLiteral("s.station: pieces[0].velocity_factor: ist kein gültiger Wert (1.2)");
}

// Only the beginning is compared, which leaves the parser free to add detail after it. On a
// mismatch the full message is printed.
void TestStationFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const StationReadResult r = parseStation(bytes, QStringLiteral("s.station"), {});
    QVERIFY(!r);
    QVERIFY2(r.error().startsWith(error), qPrintable(r.error()));
}

// The limit has to be checked on the size of the file, and the refusal names the bare file name,
// not the path.
void TestStationFile::tooLargeIsNotRead()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.station"));
    QFile f(path);
    // resize() reaches 4194305 bytes, one above the limit, without the test having to build that
    // much content.
    QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(maxStationBytes + 1));
    f.close();
    const StationReadResult r = readStationFile(path, {});
    QVERIFY(!r);
    QVERIFY2(r.error().startsWith(QStringLiteral("big.station: größer als 4 MiB")), qPrintable(r.error()));
    // A directory exists but cannot be read as a file, so it must give an error too.
    QVERIFY(!readStationFile(dir.path(), {}));
}

// A save that cannot succeed must return a reason and leave what is on the disk alone. A regular
// file used as a folder fails for every user, whereas a write-protected folder would not stop an
// administrator.
void TestStationFile::failedSaveIsReported()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write("kept") == 4);
    f.close();
    // A folder that is a regular file: nothing can be written below it.
    const SaveResult r = writeStationFile(blocker + QStringLiteral("/s.station"), fullStation());
    QVERIFY(!r);
    QVERIFY(!r.error().reason.isEmpty());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file in the way still has its four bytes, so the failed save neither replaced nor
    // emptied it.
    QCOMPARE(f.readAll(), QByteArray("kept"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestStationFile)
#include "tst_stationfile.moc"
