// SPDX-License-Identifier: GPL-3.0-or-later
#include "station/stationfile.h"

#include "station/parameters.h"
#include "station/stationsession.h"

#include "cabletypes/cablefolder.h"
#include "physics/geometry.h"
#include "physics/linevoltage.h"
#include "rf/constants.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QSaveFile>

#include <cmath>
#include <limits>

namespace {

// Turns station files and antenna model files into objects and back, as JSON. Reading runs from
// readStationFile to parseStation, which checks format and version, reads the sections through
// Keys readers sharing one error string, and refuses the whole file if that string is set; only
// then is a missing main run chosen and are the cables compared with the folder. Writing runs from
// writeStationFile through stationJson, which has to use the same keys and units as the parser.
// antennaModelObject and antennaModelOf are the matching pair for antenna models, inside a station
// and in a file of their own.
const QString formatName = QStringLiteral("velmora-station");

// The keys this release writes; any other key is kept as it came.
const QStringList topKeys { QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("frequency_mhz"),
                            QStringLiteral("power_w"), QStringLiteral("swr"), QStringLiteral("swr_at"),
                            QStringLiteral("extra_loss_db"), QStringLiteral("length_unit"), QStringLiteral("antenna"),
                            QStringLiteral("sweep_file"), QStringLiteral("pieces"), QStringLiteral("exposure") };

// A key that stationJson writes for a cable belongs in this list. If "main" were missing here, it
// would also be kept among the piece's unknown keys, and the writer, which inserts "main" only
// when it is true, could no longer take it away.
const QStringList cableKeys { QStringLiteral("kind"), QStringLiteral("file"), QStringLiteral("name"),
                              QStringLiteral("length_m"), QStringLiteral("length_ft"), QStringLiteral("main"), QStringLiteral("k1"), QStringLiteral("k2"),
                              QStringLiteral("k3"), QStringLiteral("impedance_ohm"), QStringLiteral("velocity_factor"),
                              QStringLiteral("capacitance_pf_per_m"), QStringLiteral("points"),
                              QStringLiteral("power_ratings"), QStringLiteral("power_ambient_c"),
                              QStringLiteral("voltage_rating_v"), QStringLiteral("voltage_rating_kind"),
                              QStringLiteral("remarks"), QStringLiteral("model_valid_from_mhz") };
const QStringList partKeys { QStringLiteral("kind"), QStringLiteral("name"), QStringLiteral("loss_db") };

// Copies the entries whose keys are not in `known`. parseStation applies it to the top level and
// to the pieces, and stationJson starts its objects from the result, so extra keys in those places
// survive reading and saving.
QJsonObject unknownOf(const QJsonObject &object, const QStringList &known)
{
    QJsonObject rest;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!known.contains(it.key()))
            rest.insert(it.key(), it.value());
    }
    return rest;
}

// A number as the file holds it.
QString shortest(double x)
{
    // The fewest digits that read back as the same double, so that 0.1 appears in a message as 0.1
    // and not with a tail of rounding digits.
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

// Reads one object's keys, and says the first that is wrong.
class Keys
{
public:
    // `where` is put directly before the key in messages, so it brings its own dot: "pieces[2]."
    // and "loss_db" give "pieces[2].loss_db". Several readers may point to the same error string;
    // the first failure among them is the one reported.
    Keys(const QJsonObject &object, const QString &where, QString *error)
        : m_object(object)
        , m_where(where)
        , m_error(error)
    {
    }

    bool failed() const { return !m_error->isEmpty(); }

    // A number in [low, high]; absent (or null where `nullable`) gives `fallback`.
    double number(const QString &key, double low, double high, double fallback, bool nullable = false)
    {
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || (nullable && v.isNull()))
            return fallback;
        // The returns below use the comma operator: fail() records the message, then the fallback
        // is returned. Reading therefore goes on after an error, and the caller must check the
        // error string before it uses the figures.
        if (!v.isDouble())
            return fail(key, QCoreApplication::translate("StationFile", "ist keine Zahl")), fallback;
        const double x = v.toDouble();
        // Written as a negated "inside the range" so that a NaN, for which every comparison is
        // false, is refused as well.
        if (!(x >= low && x <= high) || !std::isfinite(x))
            return fail(key, QCoreApplication::translate("StationFile", "%1 liegt außerhalb von %2 bis %3")
                                     .arg(shortest(x), shortest(low), shortest(high))),
                   fallback;
        return x;
    }
    // A value of the cable record: null or absent where the cable has none, else `isValid`,
    // as the cable file takes it.
    double valid(const QString &key, bool (*isValid)(double))
    {
        // Null is accepted here because orNull writes it for a figure the cable does not have. The
        // range is left to `isValid`, which the caller picks for each key.
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || v.isNull())
            return undefinedFigure;
        if (!v.isDouble() || !isValid(v.toDouble()))
            return fail(key, QCoreApplication::translate("StationFile", "ist kein gültiger Wert (%1)").arg(v.isDouble() ? shortest(v.toDouble()) : QCoreApplication::translate("StationFile", "keine Zahl"))),
                   undefinedFigure;
        return v.toDouble();
    }
    // A number that must be there.
    double required(const QString &key, double low, double high)
    {
        // Only absence is tested here. A key that is there but null passes on to number(), which
        // is called without `nullable` and refuses it as not a number.
        if (!m_object.contains(key))
            return fail(key, QCoreApplication::translate("StationFile", "fehlt")), undefinedFigure;
        return number(key, low, high, undefinedFigure);
    }
    QString text(const QString &key, bool nullable = false)
    {
        // An absent key gives an empty string and no error, so a caller that needs the text has to
        // test for it. Null counts as absent only with `nullable`; otherwise it is refused as not
        // being text.
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || (nullable && v.isNull()))
            return QString();
        if (!v.isString())
            return fail(key, QCoreApplication::translate("StationFile", "ist kein Text")), QString();
        return v.toString();
    }
    bool flag(const QString &key)
    {
        // Absent means false, which lets the writer leave out "main" when it is not set. Null is
        // refused, unlike in the readers for optional figures.
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined())
            return false;
        if (!v.isBool())
            return fail(key, QCoreApplication::translate("StationFile", "ist weder true noch false")), false;
        return v.toBool();
    }
    // Pairs of numbers ([[a, b], ...]) of at most `most`, each pair `accepted`.
    QList<std::pair<double, double>> pairs(const QString &key, int most, bool (*accepted)(double, double))
    {
        // On a bad pair the list returned holds the pairs before it: with the third pair wrong,
        // two come back. It is complete only if no error was recorded.
        QList<std::pair<double, double>> list;
        const QJsonValue v = m_object.value(key);
        if (v.isUndefined() || v.isNull())
            return list;
        if (!v.isArray() || v.toArray().size() > most)
            return fail(key, QCoreApplication::translate("StationFile", "ist keine Liste von höchstens %1 Zahlenpaaren").arg(most)), list;
        for (const QJsonValue &pair : v.toArray()) {
            const QJsonArray p = pair.toArray();
            // The size is tested before the elements, so a pair with one or three numbers is
            // refused before `accepted` sees it.
            if (!pair.isArray() || p.size() != 2 || !p.at(0).isDouble() || !p.at(1).isDouble()
                || !accepted(p.at(0).toDouble(), p.at(1).toDouble()))
                return fail(key, QCoreApplication::translate("StationFile", "hält ein Paar, das keine zwei gültigen Zahlen über 0 sind")), list;
            list.append({ p.at(0).toDouble(), p.at(1).toDouble() });
        }
        return list;
    }

private:
    void fail(const QString &key, const QString &why)
    {
        // The first message stays. Later failures are often only consequences of the first, and
        // overwriting it would point the user to the wrong key.
        if (m_error->isEmpty())
            *m_error = QStringLiteral("%1%2: %3").arg(m_where, key, why);
    }

    const QJsonObject &m_object;
    QString m_where;
    QString *m_error;
};

// The largest finite double: a coefficient may be any finite number.
constexpr double maxFigure = std::numeric_limits<double>::max();

// Both numbers must be above 0 and finite: a NaN fails the first comparisons, an infinity the ones
// with maxFigure.
bool positivePair(double a, double b)
{
    return a > 0 && b > 0 && a <= maxFigure && b <= maxFigure;
}

// JSON has no NaN or infinity, so a figure that is not finite is written as null. The readers of
// such keys take null back as undefinedFigure.
QJsonValue orNull(double v)
{
    return std::isfinite(v) ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}

StationReadResult refused(const QString &error)
{
    return StationReadResult::failure(error);
}

} // namespace

namespace {

// The one table for both directions: shapeKey looks up the word for a shape, antennaModelOf the
// shape for a word. A new shape needs a row here and a case in both switches, or it is written
// with an empty "shape" and refused on reading.
const struct
{
    const char *key;
    AntennaShape shape;
} shapeKeys[] = { { "dipole", AntennaShape::Dipole }, { "invv", AntennaShape::InvertedV },
                  { "vertical", AntennaShape::Vertical }, { "deck", AntennaShape::Deck }, { "file", AntennaShape::File } };

QString shapeKey(AntennaShape shape)
{
    for (const auto &k : shapeKeys) {
        if (k.shape == shape)
            return QLatin1String(k.key);
    }
    return QString();
}

const char *const antennaModelFormat = "velmora-antenna";

} // namespace

// Writes only the keys that belong to the model's shape, so figures left over from another shape
// do not reach the file. Lengths are in metres, and only the wire diameter is converted. Each key
// must match the one antennaModelOf reads.
QJsonObject antennaModelObject(const AntennaModel &m)
{
    QJsonObject o { { QStringLiteral("shape"), shapeKey(m.shape) } };
    switch (m.shape) {
    case AntennaShape::Dipole:
        o.insert(QStringLiteral("length_m"), m.length);
        o.insert(QStringLiteral("height_m"), m.height);
        break;
    case AntennaShape::InvertedV:
        o.insert(QStringLiteral("length_m"), m.length);
        o.insert(QStringLiteral("apex_m"), m.apex);
        o.insert(QStringLiteral("angle_deg"), m.angle);
        break;
    case AntennaShape::Vertical:
        o.insert(QStringLiteral("length_m"), m.length);
        o.insert(QStringLiteral("radials"), m.radials);
        o.insert(QStringLiteral("radial_length_m"), m.radialLength);
        o.insert(QStringLiteral("base_m"), m.base);
        break;
    case AntennaShape::Deck:
        o.insert(QStringLiteral("deck_file"), m.deckFile);
        o.insert(QStringLiteral("deck"), QString::fromUtf8(m.deck));
        return o; // the deck has its own wires and ground
    case AntennaShape::File: {
        // The File shape keeps its file's name in deckFile too; only the key differs, "file" here
        // and "deck_file" for a deck.
        o.insert(QStringLiteral("file"), m.deckFile);
        QJsonArray points;
        // Frequencies and impedances are parallel lists. The loop stops at the shorter one, so a
        // point is written only when it has both halves.
        for (qsizetype i = 0; i < m.fileFrequencies.size() && i < m.fileImpedances.size(); ++i)
            points.append(QJsonArray { m.fileFrequencies.at(i), m.fileImpedances.at(i).real(), m.fileImpedances.at(i).imag() });
        o.insert(QStringLiteral("points"), points);
        return o;
    }
    }
    // Held in metres, written in millimetres: 0.002 m becomes 2. antennaModelOf divides by 1000
    // again.
    o.insert(QStringLiteral("wire_mm"), m.wireDiameter * 1000);
    o.insert(QStringLiteral("material"), materialKey(m.material));
    // A ground with a name of its own is written as that name; an empty key means there is none,
    // and then the two figures are written as an object. The reader tells the cases apart by the
    // JSON type.
    const QString ground = groundKey(m.ground);
    o.insert(QStringLiteral("ground"), ground.isEmpty() ? QJsonValue(QJsonObject { { QStringLiteral("permittivity"), m.ground.permittivity },
                                                                                { QStringLiteral("conductivity_s_per_m"), m.ground.conductivity } })
                                                        : QJsonValue(ground));
    return o;
}

// Reads the shape first, because it decides which keys are required, then the wire, material and
// ground that the wire shapes share. Errors reach the caller in two ways, through `refuse`
// directly or through the shared error string, which is examined at the end. `where` names the
// value in messages, such as "antenna.model" in a station.
Result<AntennaModel> antennaModelOf(const QJsonValue &value, const QString &where)
{
    const auto refuse = [&](const QString &why) { return Result<AntennaModel>::failure(QStringLiteral("%1: %2").arg(where, why)); };
    if (!value.isObject())
        return refuse(QCoreApplication::translate("StationFile", "ist kein Objekt"));
    const QJsonObject o = value.toObject();
    QString error;
    Keys keys(o, where + QLatin1Char('.'), &error);
    AntennaModel m;
    const QString shape = keys.text(QStringLiteral("shape"));
    bool known = false;
    for (const auto &k : shapeKeys) {
        if (shape == QLatin1String(k.key)) {
            m.shape = k.shape;
            known = true;
        }
    }
    // If "shape" was there but not text, Keys has already recorded that. The function then goes on
    // with the default shape, and the recorded error still refuses the model.
    if (!known && error.isEmpty())
        return refuse(QStringLiteral("shape: %1").arg(QCoreApplication::translate("StationFile", "weder dipole, invv, vertical, deck noch file")));
    // Heights may be negative as far as the longest antenna length allows; the lengths themselves
    // start at minimumAntennaLength.
    const double low = -maximumAntennaLength, high = maximumAntennaLength;
    switch (m.shape) {
    case AntennaShape::Dipole:
        m.length = keys.required(QStringLiteral("length_m"), minimumAntennaLength, high);
        m.height = keys.required(QStringLiteral("height_m"), low, high);
        break;
    case AntennaShape::InvertedV:
        m.length = keys.required(QStringLiteral("length_m"), minimumAntennaLength, high);
        m.apex = keys.required(QStringLiteral("apex_m"), low, high);
        m.angle = keys.required(QStringLiteral("angle_deg"), 10, 180);
        break;
    case AntennaShape::Vertical: {
        m.length = keys.required(QStringLiteral("length_m"), minimumAntennaLength, high);
        const double radials = keys.required(QStringLiteral("radials"), 0, maximumRadials);
        // A failed `required` also gives a figure that may not equal its floor. Testing the error
        // string first keeps the earlier message, for example that the key is missing, instead of
        // "not a whole number".
        if (radials != std::floor(radials) && error.isEmpty())
            return refuse(QStringLiteral("radials: %1").arg(QCoreApplication::translate("StationFile", "keine ganze Zahl")));
        // Converting a NaN or an infinity to int is undefined behaviour, so a failed read becomes
        // 0 here; the error already recorded refuses the model.
        m.radials = std::isfinite(radials) ? int(radials) : 0;
        // Optional, unlike the number of radials: a file without this key gets the smallest
        // permitted length.
        m.radialLength = keys.number(QStringLiteral("radial_length_m"), minimumAntennaLength, high, minimumAntennaLength);
        m.base = keys.required(QStringLiteral("base_m"), low, high);
        break;
    }
    case AntennaShape::File: {
        // [[MHz, R, X], ...], ascending, as the sweep reader gave them.
        m.deckFile = keys.text(QStringLiteral("file"));
        // toArray() gives an empty array for a missing key or a value of another type, so the test
        // for empty also covers those.
        const QJsonArray points = o.value(QStringLiteral("points")).toArray();
        if (points.isEmpty() || points.size() > 100001)
            return refuse(QStringLiteral("points: %1").arg(QCoreApplication::translate("StationFile", "keine Liste von 1 bis 100001 Punkten [MHz, R, X]")));
        for (const QJsonValue &v : points) {
            const QJsonArray p = v.toArray();
            const bool numbers = p.size() == 3 && p.at(0).isDouble() && p.at(1).isDouble() && p.at(2).isDouble();
            // Reading p.at(0) before the size is known to be 3 does no harm: QJsonArray gives an
            // undefined value outside its range, which converts to 0, and `numbers` is tested
            // first below.
            const double f = p.at(0).toDouble();
            // Each frequency must be strictly above the one before, so a repeated one is refused
            // too: with 7.0, 7.1, 7.1 the third point fails. The first point has no predecessor
            // and only needs to be above 0.
            if (!numbers || !(f > 0) || !std::isfinite(f) || !std::isfinite(p.at(1).toDouble()) || !std::isfinite(p.at(2).toDouble())
                    || (!m.fileFrequencies.isEmpty() && !(f > m.fileFrequencies.last())))
                return refuse(QStringLiteral("points: %1").arg(QCoreApplication::translate("StationFile", "ein Punkt ist kein [MHz, R, X] in aufsteigender Frequenz")));
            m.fileFrequencies << f;
            m.fileImpedances << ComplexImpedance(p.at(1).toDouble(), p.at(2).toDouble());
        }
        break;
    }
    case AntennaShape::Deck: {
        m.deckFile = keys.text(QStringLiteral("deck_file"));
        const QString deck = keys.text(QStringLiteral("deck"));
        m.deck = deck.toUtf8();
        // The limit applies to the UTF-8 bytes and not to the characters: 256 * 1024 is 262144
        // bytes, and an umlaut counts as two of them.
        if (m.deck.size() > 256 * 1024 && error.isEmpty())
            return refuse(QStringLiteral("deck: %1").arg(QCoreApplication::translate("StationFile", "größer als 256 KiB")));
        break;
    }
    }
    // A deck or a sweep file returns early in antennaModelObject and has none of these keys, so
    // nothing is read for them and the members keep their defaults.
    if (m.shape != AntennaShape::Deck && m.shape != AntennaShape::File) {
        // The limits are turned into millimetres to match the key, and the result back into
        // metres. Without the key, 2.053 mm gives 0.002053 m.
        m.wireDiameter = keys.number(QStringLiteral("wire_mm"), minimumWireDiameter * 1000, maximumWireDiameter * 1000, 2.053) / 1000;
        if (o.contains(QStringLiteral("material"))) {
            const QString material = keys.text(QStringLiteral("material"));
            // Copper-clad aluminium is refused even where materialOfKey recognises its key; the
            // message lists the three materials accepted.
            if ((!materialOfKey(material, &m.material) || m.material == ConductorMaterial::CopperCladAluminium) && error.isEmpty())
                return refuse(QStringLiteral("material: %1").arg(QCoreApplication::translate("StationFile", "weder copper, aluminium noch ccs")));
        }
        const QJsonValue ground = o.value(QStringLiteral("ground"));
        if (ground.isString()) {
            const std::optional<AntennaGround> g = groundOfKey(ground.toString());
            if (!g && error.isEmpty())
                return refuse(QStringLiteral("ground: %1").arg(QCoreApplication::translate("StationFile", "weder average, poor, good, sea, perfect noch free")));
            if (g)
                m.ground = *g;
        } else if (ground.isObject()) {
            Keys g(ground.toObject(), where + QStringLiteral(".ground."), &error);
            m.ground.kind = AntennaGround::Kind::Real;
            m.ground.permittivity = g.required(QStringLiteral("permittivity"), 1, 100);
            m.ground.conductivity = g.required(QStringLiteral("conductivity_s_per_m"), 0, 100);
        } else if (!ground.isUndefined() && error.isEmpty()) {
            return refuse(QStringLiteral("ground: %1").arg(QCoreApplication::translate("StationFile", "weder ein Name noch {\"permittivity\", \"conductivity_s_per_m\"}")));
        }
    }
    // Up to here the model may hold fallback figures from failed reads. It leaves the function
    // only when no reader has recorded an error.
    if (!error.isEmpty())
        return Result<AntennaModel>::failure(error);
    return m;
}

// Checks in the order file, JSON, format, version, model, so that the message names the first
// thing that does not fit. Every message begins with the bare file name; an error in a figure then
// reads like "name: model.length_m: ...".
Result<AntennaModel> readAntennaModelFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&](const QString &why) { return Result<AntennaModel>::failure(QStringLiteral("%1: %2").arg(name, why)); };
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return refuse(QFileInfo(path).isDir() ? QCoreApplication::translate("StationFile", "ist ein Ordner") : file.errorString());
    // One byte more than the limit is asked for: getting it proves that the file is too large,
    // without reading the rest of it.
    const QByteArray bytes = file.read(maxStationBytes + 1);
    if (bytes.size() > maxStationBytes)
        return refuse(QCoreApplication::translate("StationFile", "größer als %1 MiB").arg(maxStationBytes / (1024 * 1024)));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const int line = int(bytes.first(std::min<qsizetype>(parse.offset, bytes.size())).count('\n')) + 1;
        return Result<AntennaModel>::failure(QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(QCoreApplication::translate("StationFile", "kein JSON (%1)").arg(parse.errorString())));
    }
    // A document that is an array gives an empty object here. Its "format" is then empty, and the
    // next test refuses it.
    const QJsonObject top = document.object();
    if (top.value(QStringLiteral("format")).toString() != QLatin1String(antennaModelFormat))
        return refuse(QCoreApplication::translate("StationFile", "kein Antennenmodell: \"format\" ist nicht \"velmora-antenna\""));
    // A missing or non-numeric version converts to 0 and is refused like a wrong one.
    if (top.value(QStringLiteral("version")).toDouble() != 1)
        return refuse(QCoreApplication::translate("StationFile", "ein Antennenmodell einer anderen Ausgabe; diese liest Version 1"));
    const Result<AntennaModel> m = antennaModelOf(top.value(QStringLiteral("model")), QStringLiteral("model"));
    if (!m)
        return refuse(m.error());
    return m;
}

// The version written here and the one readAntennaModelFile accepts have to change together, since
// the reader takes exactly 1.
SaveResult writeAntennaModelFile(const QString &path, const AntennaModel &model)
{
    const QJsonObject top { { QStringLiteral("format"), QLatin1String(antennaModelFormat) }, { QStringLiteral("version"), 1 },
                            { QStringLiteral("model"), antennaModelObject(model) } };
    return writeNewFile(path, QJsonDocument(top).toJson(QJsonDocument::Indented));
}

// Needs no file, only the bytes; `fileName` serves for messages. Sections are read even after an
// error, and the first message is kept, so nothing in the station counts until the check after the
// pieces. `folder` is the list the station's cables are compared with at the end.
StationReadResult parseStation(const QByteArray &bytes, const QString &fileName, const QList<Cable> &folder)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const int line = int(bytes.first(std::min<qsizetype>(parse.offset, bytes.size())).count('\n')) + 1;
        return refused(QStringLiteral("%1:%2: %3").arg(fileName).arg(line).arg(QCoreApplication::translate("StationFile", "kein JSON (%1)").arg(parse.errorString())));
    }
    if (!document.isObject())
        return refused(QStringLiteral("%1: %2").arg(fileName, QCoreApplication::translate("StationFile", "keine Station: kein JSON-Objekt")));
    const QJsonObject top = document.object();
    if (top.value(QStringLiteral("format")).toString() != formatName)
        return refused(QStringLiteral("%1: %2").arg(fileName, QCoreApplication::translate("StationFile", "keine Station: \"format\" ist nicht \"velmora-station\"")));
    const QJsonValue version = top.value(QStringLiteral("version"));
    // Tested before the comparison with this release's version, so that 0, 1.5 or "2" as text is
    // called malformed, while a whole number that is too high is reported as coming from a later
    // release.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()))
        return refused(QStringLiteral("%1: %2").arg(fileName, QCoreApplication::translate("StationFile", "\"version\" ist keine ganze Zahl ab 1")));
    if (version.toDouble() > stationFileVersion)
        return refused(QStringLiteral("%1: %2").arg(fileName, QCoreApplication::translate("StationFile", "eine Datei der Version %1 einer späteren Ausgabe; diese liest Version %2")
                                                                      .arg(version.toDouble())
                                                                      .arg(stationFileVersion)));
    StationRead r;
    Station &s = r.station;
    QString error;
    Keys keys(top, QString(), &error);
    // Absent and null both leave the value unset, so the station records that it was not given. A
    // figure outside its range still yields a value, but the error recorded with it refuses the
    // file.
    const auto optionalNumber = [&](const QString &key, const Parameter &p) -> std::optional<double> {
        if (!top.contains(key) || top.value(key).isNull())
            return std::nullopt;
        return keys.number(key, p.low, p.high, undefinedFigure);
    };
    s.frequency = optionalNumber(QStringLiteral("frequency_mhz"), parameters::frequency);
    s.power = optionalNumber(QStringLiteral("power_w"), parameters::power);
    s.swr = optionalNumber(QStringLiteral("swr"), parameters::swr);
    s.extraLoss = optionalNumber(QStringLiteral("extra_loss_db"), parameters::connectors);
    if (top.contains(QStringLiteral("swr_at"))) {
        const QString at = keys.text(QStringLiteral("swr_at"));
        // Null is not the same as leaving the key out here: text() refuses it, and the message
        // from there is kept.
        if (at == QLatin1String("antenna") || at == QLatin1String("transmitter"))
            s.swrAt = at == QLatin1String("antenna") ? LineEnd::Antenna : LineEnd::Transmitter;
        else if (error.isEmpty())
            error = QStringLiteral("swr_at: %1").arg(QCoreApplication::translate("StationFile", "weder \"antenna\" noch \"transmitter\""));
    }
    if (top.contains(QStringLiteral("length_unit"))) {
        const QString unit = keys.text(QStringLiteral("length_unit"));
        if (unit == QLatin1String("m") || unit == QLatin1String("ft"))
            s.feet = unit == QLatin1String("ft");
        else if (error.isEmpty())
            error = QStringLiteral("length_unit: %1").arg(QCoreApplication::translate("StationFile", "weder \"m\" noch \"ft\""));
    }
    if (const QJsonValue antenna = top.value(QStringLiteral("antenna")); !antenna.isUndefined() && !antenna.isNull()) {
        if (!antenna.isObject()) {
            if (error.isEmpty())
                error = QStringLiteral("antenna: %1").arg(QCoreApplication::translate("StationFile", "ist weder ein Objekt {\"r\", \"x\"} noch null"));
        } else {
            const QJsonObject z = antenna.toObject();
            Keys impedance(z, QStringLiteral("antenna."), &error);
            // A model alone, or R and X (the line window's) beside it.
            if (z.contains(QStringLiteral("model"))) {
                const Result<AntennaModel> model = antennaModelOf(z.value(QStringLiteral("model")), QStringLiteral("antenna.model"));
                if (model)
                    s.antennaModel = model.value();
                else if (error.isEmpty())
                    error = model.error();
            }
            // R and X are required without a model. Beside a model they may both be missing, which
            // leaves s.antenna unset, but one alone is an error: with "r" given, "x" is required
            // as well.
            if (!s.antennaModel || z.contains(QStringLiteral("r")) || z.contains(QStringLiteral("x"))) {
                const double resistance = impedance.required(QStringLiteral("r"), parameters::resistance.low, parameters::resistance.high);
                const double reactance = impedance.required(QStringLiteral("x"), parameters::reactance.low, parameters::reactance.high);
                s.antenna = ComplexImpedance(resistance, reactance);
            }
        }
    }
    s.sweepFile = keys.text(QStringLiteral("sweep_file"), true);
    if (const QJsonValue exposure = top.value(QStringLiteral("exposure")); !exposure.isUndefined() && !exposure.isNull()) {
        if (!exposure.isObject()) {
            if (error.isEmpty())
                error = QStringLiteral("exposure: %1").arg(QCoreApplication::translate("StationFile", "ist weder ein Objekt noch null"));
        } else {
            const QJsonObject e = exposure.toObject();
            Keys ek(e, QStringLiteral("exposure."), &error);
            StationExposure x;
            const std::optional<ExposureStandard> standard = exposureStandardOfKey(ek.text(QStringLiteral("standard")));
            if (standard)
                x.settings.standards = { *standard };
            else if (error.isEmpty())
                error = QStringLiteral("exposure.standard: %1").arg(QCoreApplication::translate("StationFile", "weder \"fcc\" noch \"bemfv\" noch \"icnirp\""));
            // Absent means true here, whereas flag() gives false for a missing key; hence the
            // separate test for the key.
            x.settings.groundReflection = !e.contains(QStringLiteral("ground_reflection")) || ek.flag(QStringLiteral("ground_reflection"));
            // The four figures of the settings may be null or absent, which gives undefinedFigure.
            // stationJson writes null for them when they are not finite.
            x.settings.duty = ek.number(QStringLiteral("duty"), parameters::dutyFactor.low, parameters::dutyFactor.high, undefinedFigure, true);
            x.settings.onMinutes = ek.number(QStringLiteral("on_minutes"), parameters::onMinutes.low, parameters::onMinutes.high, undefinedFigure, true);
            x.settings.offMinutes = ek.number(QStringLiteral("off_minutes"), parameters::offMinutes.low, parameters::offMinutes.high, undefinedFigure, true);
            // Zero is refused separately, with its own message, whatever the parameter's range
            // allows; the same holds for the distance below.
            if (x.settings.onMinutes == 0 && error.isEmpty())
                error = QStringLiteral("exposure.on_minutes: %1").arg(QCoreApplication::translate("StationFile", "0 Minuten Senden"));
            x.settings.distance = ek.number(QStringLiteral("distance_m"), parameters::distance.low, parameters::distance.high, undefinedFigure, true);
            if (x.settings.distance == 0 && error.isEmpty())
                error = QStringLiteral("exposure.distance_m: %1").arg(QCoreApplication::translate("StationFile", "ein Abstand von 0"));
            const QJsonValue bands = e.value(QStringLiteral("bands"));
            // A missing "bands" is allowed and gives no bands: toArray() of an undefined value is
            // empty, so the loop does not run. Null is refused as not being a list.
            if (!bands.isUndefined() && (!bands.isArray() || bands.toArray().size() > maxExposureBands)) {
                if (error.isEmpty())
                    error = QStringLiteral("exposure.bands: %1").arg(QCoreApplication::translate("StationFile", "ist keine Liste von höchstens %1 Bändern").arg(maxExposureBands));
            } else {
                const QJsonArray list = bands.toArray();
                for (qsizetype i = 0; error.isEmpty() && i < list.size(); ++i) {
                    const QString where = QStringLiteral("exposure.bands[%1].").arg(i);
                    if (!list.at(i).isObject()) {
                        // chopped(1) takes off the dot meant for a following key, so the message
                        // names "exposure.bands[2]" and not "exposure.bands[2].".
                        error = where.chopped(1) + QStringLiteral(": ") + QCoreApplication::translate("StationFile", "ist kein Objekt");
                        break;
                    }
                    const QJsonObject b = list.at(i).toObject();
                    Keys bk(b, where, &error);
                    ExposureBand band;
                    band.frequency = bk.required(QStringLiteral("frequency_mhz"), parameters::frequency.low, parameters::frequency.high);
                    if (band.frequency == 0 && error.isEmpty())
                        error = where + QStringLiteral("frequency_mhz: ") + QCoreApplication::translate("StationFile", "0 MHz");
                    band.used = bk.flag(QStringLiteral("used"));
                    // Gain and SWR fall back to the parameters' usual values when a band lacks
                    // them; only the frequency is required.
                    band.gainDbi = bk.number(QStringLiteral("gain_dbi"), parameters::gainDbi.low, parameters::gainDbi.high, parameters::gainDbi.fallback);
                    band.swr = bk.number(QStringLiteral("swr"), parameters::swr.low, parameters::swr.high, parameters::swr.fallback);
                    const QString mode = bk.text(QStringLiteral("mode"));
                    const std::optional<Mode> known = modeOfKey(mode);
                    if (known)
                        band.mode = *known;
                    else if (!mode.isEmpty() && error.isEmpty())
                        error = where + QStringLiteral("mode: ") + QCoreApplication::translate("StationFile", "keine bekannte Betriebsart");
                    x.bands << band;
                }
            }
            s.exposure = x;
        }
    }

    const QJsonValue pieces = top.value(QStringLiteral("pieces"));
    // The tests on the list run only without an earlier error; otherwise they would replace its
    // message. They also cover a missing "pieces", which is not an array.
    if (error.isEmpty() && (!pieces.isArray() || pieces.toArray().isEmpty()))
        error = QStringLiteral("pieces: %1").arg(QCoreApplication::translate("StationFile", "kein Stück: eine Leitung braucht wenigstens ein Kabel"));
    if (error.isEmpty() && pieces.toArray().size() > maxStationPieces)
        error = QStringLiteral("pieces: %1").arg(QCoreApplication::translate("StationFile", "mehr als %1 Stücke").arg(maxStationPieces));
    const QJsonArray list = pieces.toArray();
    // Counted over the whole list and judged after the loop, because whether there is a cable and
    // only one main run cannot be seen from a single piece.
    int mains = 0, cables = 0;
    for (qsizetype i = 0; error.isEmpty() && i < list.size(); ++i) {
        const QString where = QStringLiteral("pieces[%1].").arg(i);
        if (!list.at(i).isObject()) {
            error = QStringLiteral("pieces[%1]: %2").arg(i).arg(QCoreApplication::translate("StationFile", "ist kein Objekt"));
            break;
        }
        const QJsonObject o = list.at(i).toObject();
        Keys k(o, where, &error);
        const QString kind = k.text(QStringLiteral("kind"));
        StationPiece piece;
        if (kind == QLatin1String("part")) {
            piece.piece = LinePiece::part(k.text(QStringLiteral("name")), k.required(QStringLiteral("loss_db"), parameters::partLoss.low, parameters::partLoss.high));
            piece.unknown = unknownOf(o, partKeys);
        } else if (kind == QLatin1String("cable")) {
            Cable c;
            const QString file = k.text(QStringLiteral("file"));
            // For now filePath holds only the file name from the station. The comparison with the
            // folder further down replaces it with the folder cable's own path or clears it.
            c.filePath = file;
            c.name = k.text(QStringLiteral("name"));
            c.remarks = k.text(QStringLiteral("remarks"));
            // A cable file may hold coefficients that give no figures: null here.
            for (auto [key, target] : { std::pair { "k1", &c.k1 }, { "k2", &c.k2 }, { "k3", &c.k3 } }) {
                // The three coefficients must be there, though each may be null. The call to
                // required() serves only to report the missing key; its limits of 0 and 0 are not
                // reached, because it returns before using them.
                if (!o.contains(QLatin1String(key)))
                    k.required(QLatin1String(key), 0, 0);
                *target = k.number(QLatin1String(key), -maxFigure, maxFigure, undefinedFigure, true);
            }
            c.impedance = k.valid(QStringLiteral("impedance_ohm"), validImpedance);
            c.velocityFactor = k.valid(QStringLiteral("velocity_factor"), validVelocityFactor);
            c.capacitance = k.valid(QStringLiteral("capacitance_pf_per_m"), validCapacitance);
            c.ambient = k.valid(QStringLiteral("power_ambient_c"), validAmbient);
            c.voltageRating = k.valid(QStringLiteral("voltage_rating_v"), validVoltageRating);
            c.validFrom = k.valid(QStringLiteral("model_valid_from_mhz"), validModelLimit);
            // stationJson writes null for the kind when the cable has no voltage rating, so null
            // and absent leave the default; an unknown word is an error.
            if (const QString vkind = k.text(QStringLiteral("voltage_rating_kind"), true);
                !vkind.isEmpty() && !voltageKindOfKey(vkind, &c.voltageKind) && error.isEmpty())
                error = where + QStringLiteral("voltage_rating_kind: %1").arg(QCoreApplication::translate("StationFile", "keine bekannte Art"));
            // At most 10 pairs, because they go into the cable's f and d by index, and stationJson
            // runs over the same ten places.
            const auto points = k.pairs(QStringLiteral("points"), 10, positivePair);
            for (int p = 0; p < points.size(); ++p) {
                c.f[p] = points.at(p).first;
                c.d[p] = points.at(p).second;
            }
            for (const auto &[mhz, watts] : k.pairs(QStringLiteral("power_ratings"), Cable::maxPowerRatingPoints, validRatingPoint))
                c.powerRating.append({ mhz, watts });
            // The range reaches down to the negative maximum on purpose: a length of -5 passes it
            // and then gets the plainer message below, that a length of 0 or less will not do.
            const double length = k.required(QStringLiteral("length_m"), -parameters::length.high, parameters::length.high);
            if (error.isEmpty() && !(length > 0))
                error = where + QStringLiteral("length_m: %1").arg(QCoreApplication::translate("StationFile", "eine Länge von 0 oder darunter"));
            piece.piece = LinePiece::cablePiece(c, length, k.flag(QStringLiteral("main")));
            // The length as typed in feet, where it was; length_m holds the figure.
            const double feet = k.number(QStringLiteral("length_ft"), parameters::lengthFeet.low, parameters::lengthFeet.high, undefinedFigure, true);
            // The feet are kept only if they give exactly the length in metres. If somebody edits
            // length_m to 40 and leaves length_ft at 100, the products differ, the feet are
            // dropped and the 40 m hold.
            if (feet * metresPerFoot == length)
                piece.piece.lengthFeet = feet;
            piece.unknown = unknownOf(o, cableKeys);
            mains += piece.piece.main ? 1 : 0;
            ++cables;
        } else if (error.isEmpty()) {
            error = where + QStringLiteral("kind: %1").arg(QCoreApplication::translate("StationFile", "weder \"cable\" noch \"part\""));
        }
        // A piece with errors is appended too, which does no harm: the loop ends on the next test
        // of the error string and the file is refused.
        s.pieces << piece;
    }
    if (error.isEmpty() && cables == 0)
        error = QStringLiteral("pieces: %1").arg(QCoreApplication::translate("StationFile", "kein Kabel: eine Leitung braucht wenigstens eines"));
    if (error.isEmpty() && mains > 1)
        error = QStringLiteral("pieces: %1").arg(QCoreApplication::translate("StationFile", "mehr als ein Stück ist als Hauptleitung (\"main\") bezeichnet"));
    // Everything below relies on this return. From here on there is at least one cable and at most
    // one main run.
    if (!error.isEmpty())
        return refused(QStringLiteral("%1: %2").arg(fileName, error));
    if (mains == 0) {
        // None marked: the main run by the one rule, the longest cable piece.
        LinePieces line;
        // Copied in the same order and without leaving any out, so the index mainRunIndex finds in
        // `line` is valid for s.pieces too. The check for at least one cable makes sure there is a
        // run to find.
        for (const StationPiece &piece : std::as_const(s.pieces))
            line << piece.piece;
        const qsizetype main = mainRunIndex(line);
        s.pieces[main].piece.main = true;
    }

    // Each cable from the cable folder where it is there with the same data; otherwise the
    // station's copy, and the window says which.
    for (StationPiece &piece : s.pieces) {
        if (!piece.piece.isCable())
            continue;
        Cable &copy = piece.piece.cable;
        // A copy and not a reference: copy.filePath is overwritten or cleared below. The note is
        // put together from `file` and the cable's name before the clearing.
        const QString file = copy.filePath;
        const Cable *found = nullptr;
        // The search does not stop at a match, so of several folder cables with the same file name
        // the last is taken. A piece without a file name matches none.
        for (const Cable &c : folder) {
            if (!file.isEmpty() && fileNameOf(c) == file)
                found = &c;
        }
        if (found && sameCableData(*found, copy)) {
            // Takes over the whole folder record, its path included, so the piece refers to the
            // file in the folder again.
            copy = *found;
        } else {
            r.notes << (found ? QCoreApplication::translate("StationFile", "%1 (%2): die Daten im Kabelordner weichen ab; die der Station gelten.")
                              : QCoreApplication::translate("StationFile", "%1 (%2) ist nicht im Kabelordner; die Daten der Station gelten."))
                                   .arg(copy.name, file);
            // An empty path marks the cable as the station's own copy. Keeping the name would make
            // it look like the folder's cable, whose data differ or which is not there.
            copy.filePath.clear();
        }
    }
    s.unknown = unknownOf(top, topKeys);
    return r;
}

// Handles only the file itself and leaves the contents to parseStation. The folder test comes
// before open(), so a directory gets a message of its own and not the system's error text.
StationReadResult readStationFile(const QString &path, const QList<Cable> &folder)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("%1: %2").arg(name, QFileInfo(path).isDir() ? QCoreApplication::translate("StationFile", "ist ein Ordner") : file.errorString()));
    // This spares reading a file already known to be too large. The test after read() is still
    // needed, since the file may grow in between and some special files report a size of 0.
    if (file.size() > maxStationBytes)
        return refused(QStringLiteral("%1: %2").arg(name, QCoreApplication::translate("StationFile", "größer als %1 MiB: keine Station").arg(maxStationBytes / (1024 * 1024))));
    const QByteArray bytes = file.read(maxStationBytes + 1);
    if (bytes.size() > maxStationBytes)
        return refused(QStringLiteral("%1: %2").arg(name, QCoreApplication::translate("StationFile", "größer als %1 MiB: keine Station").arg(maxStationBytes / (1024 * 1024))));
    return parseStation(bytes, name, folder);
}

// Starts from the unknown keys and inserts the known ones over them, so a known key wins if both
// should hold it. Values that are not set are left out or written as null, in the form
// parseStation takes back as not set.
QByteArray stationJson(const Station &s)
{
    QJsonObject top = s.unknown;
    top.insert(QStringLiteral("format"), formatName);
    // The lowest version that covers the contents, so that a station without newer parts stays
    // readable for older releases: 1 for a plain one, 2 with an exposure evaluation, 3 with an
    // antenna model, also when it has both.
    top.insert(QStringLiteral("version"), s.antennaModel ? 3 : s.exposure ? 2 : 1);
    // Two cases are kept apart: a value that was never given leaves no key, one that is there but
    // not finite is written as null.
    const auto optional = [&](const QString &key, const std::optional<double> &value) {
        if (value)
            top.insert(key, orNull(*value));
    };
    optional(QStringLiteral("frequency_mhz"), s.frequency);
    optional(QStringLiteral("power_w"), s.power);
    optional(QStringLiteral("swr"), s.swr);
    if (s.swrAt)
        top.insert(QStringLiteral("swr_at"), *s.swrAt == LineEnd::Antenna ? QStringLiteral("antenna") : QStringLiteral("transmitter"));
    optional(QStringLiteral("extra_loss_db"), s.extraLoss);
    if (s.feet)
        top.insert(QStringLiteral("length_unit"), *s.feet ? QStringLiteral("ft") : QStringLiteral("m"));
    QJsonObject antenna;
    if (s.antenna) {
        antenna.insert(QStringLiteral("r"), s.antenna->real());
        antenna.insert(QStringLiteral("x"), s.antenna->imag());
    }
    if (s.antennaModel)
        antenna.insert(QStringLiteral("model"), antennaModelObject(*s.antennaModel));
    // The object is empty when there is neither an impedance nor a model. It has to become null
    // then, since parseStation would demand "r" and "x" of an empty object.
    top.insert(QStringLiteral("antenna"), antenna.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(antenna));
    top.insert(QStringLiteral("sweep_file"), s.sweepFile.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(s.sweepFile));
    if (s.exposure) {
        const ExposureSettings &e = s.exposure->settings;
        QJsonObject o;
        // The file has room for one standard, so the first of the list is written; parseStation
        // builds a list of one from it.
        if (!e.standards.isEmpty())
            o.insert(QStringLiteral("standard"), exposureStandardKey(e.standards.first()));
        o.insert(QStringLiteral("ground_reflection"), e.groundReflection);
        o.insert(QStringLiteral("duty"), orNull(e.duty));
        o.insert(QStringLiteral("on_minutes"), orNull(e.onMinutes));
        o.insert(QStringLiteral("off_minutes"), orNull(e.offMinutes));
        o.insert(QStringLiteral("distance_m"), orNull(e.distance));
        QJsonArray bands;
        for (const ExposureBand &b : s.exposure->bands) {
            bands.append(QJsonObject { { QStringLiteral("frequency_mhz"), b.frequency }, { QStringLiteral("used"), b.used },
                                       { QStringLiteral("gain_dbi"), b.gainDbi }, { QStringLiteral("mode"), modeKey(b.mode) },
                                       { QStringLiteral("swr"), b.swr } });
        }
        o.insert(QStringLiteral("bands"), bands);
        top.insert(QStringLiteral("exposure"), o);
    }
    QJsonArray pieces;
    for (const StationPiece &sp : s.pieces) {
        // As at the top level, the piece's unknown keys come first and the known ones are inserted
        // over them.
        QJsonObject o = sp.unknown;
        const LinePiece &p = sp.piece;
        if (!p.isCable()) {
            o.insert(QStringLiteral("kind"), QStringLiteral("part"));
            o.insert(QStringLiteral("name"), p.name);
            o.insert(QStringLiteral("loss_db"), p.loss);
        } else {
            const Cable &c = p.cable;
            o.insert(QStringLiteral("kind"), QStringLiteral("cable"));
            o.insert(QStringLiteral("file"), fileNameOf(c));
            o.insert(QStringLiteral("name"), c.name);
            o.insert(QStringLiteral("length_m"), p.length);
            // Written only for a length typed in feet. parseStation compares it with length_m, so
            // both must come from the same piece unchanged.
            if (std::isfinite(p.lengthFeet))
                o.insert(QStringLiteral("length_ft"), p.lengthFeet);
            if (p.main)
                o.insert(QStringLiteral("main"), true);
            // Inserted even when null: parseStation refuses a cable in which one of these three
            // keys is missing.
            o.insert(QStringLiteral("k1"), orNull(c.k1));
            o.insert(QStringLiteral("k2"), orNull(c.k2));
            o.insert(QStringLiteral("k3"), orNull(c.k3));
            o.insert(QStringLiteral("impedance_ohm"), orNull(c.impedance));
            o.insert(QStringLiteral("velocity_factor"), orNull(c.velocityFactor));
            o.insert(QStringLiteral("capacitance_pf_per_m"), orNull(c.capacitance));
            QJsonArray points, ratings;
            for (int i = 0; i < 10; ++i) {
                // Unused places are skipped, because the reader's positivePair would refuse a pair
                // with a 0 in it. The pairs move together: places 0 and 2 in use come back as 0
                // and 1.
                if (c.f[i] > 0 && c.d[i] > 0)
                    points.append(QJsonArray { c.f[i], c.d[i] });
            }
            for (const PowerRatingPoint &r : c.powerRating)
                ratings.append(QJsonArray { r.frequency, r.watts });
            o.insert(QStringLiteral("points"), points);
            o.insert(QStringLiteral("power_ratings"), ratings);
            o.insert(QStringLiteral("power_ambient_c"), orNull(c.ambient));
            o.insert(QStringLiteral("voltage_rating_v"), orNull(c.voltageRating));
            // The kind says nothing without a rating, so it is null whenever the rating itself is.
            o.insert(QStringLiteral("voltage_rating_kind"), std::isfinite(c.voltageRating) ? QJsonValue(voltageKindKey(c.voltageKind))
                                                                                          : QJsonValue(QJsonValue::Null));
            o.insert(QStringLiteral("remarks"), c.remarks);
            if (std::isfinite(c.validFrom))
                o.insert(QStringLiteral("model_valid_from_mhz"), c.validFrom);
        }
        pieces.append(o);
    }
    top.insert(QStringLiteral("pieces"), pieces);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Builds all the bytes before the file is opened. QSaveFile writes to a temporary file and puts it
// in place of `path` only in commit(), so a failed or short write leaves an existing station as it
// was.
SaveResult writeStationFile(const QString &path, const Station &station)
{
    const QByteArray bytes = stationJson(station);
    QSaveFile file(path);
    // The order matters: commit() is reached only after the file was opened and every byte
    // accepted. On any failure the temporary file is discarded when `file` goes out of scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return SaveResult::failure({ file.errorString() });
    return path;
}
