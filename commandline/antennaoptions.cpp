// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/antennaoptions.h"

#include "reports/report.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "sweepfile/sweepfile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

#include <cmath>

namespace cli {

// Only declares the names and that each takes a value. Ranges, defaults and which shape accepts
// which option are settled in antennaModel, and --antenna-model is also read by loadModel.
void addAntennaOptions(QCommandLineParser &p)
{
    // An option added here that describes the antenna also belongs in the sizes list of
    // antennaModel; otherwise a model file, deck or sweep file would ignore it without a message.
    p.addOption({ QStringLiteral("length"), QStringLiteral("The antenna's length."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("height"), QStringLiteral("A dipole's height."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("apex"), QStringLiteral("An inverted V's apex."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("angle"), QStringLiteral("An inverted V's angle."), QStringLiteral("DEG") });
    p.addOption({ QStringLiteral("radials"), QStringLiteral("A vertical's radials."), QStringLiteral("N") });
    p.addOption({ QStringLiteral("radial-length"), QStringLiteral("The radials' length."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("base"), QStringLiteral("A vertical's base."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("wire-mm"), QStringLiteral("The wire's diameter."), QStringLiteral("D") });
    p.addOption({ QStringLiteral("material"), QStringLiteral("The wire's material."), QStringLiteral("MAT") });
    p.addOption({ QStringLiteral("ground"), QStringLiteral("The ground."), QStringLiteral("GROUND") });
    p.addOption({ QStringLiteral("ground-er"), QStringLiteral("The ground's permittivity."), QStringLiteral("E") });
    p.addOption({ QStringLiteral("ground-sigma"), QStringLiteral("The ground's conductivity."), QStringLiteral("S") });
    p.addOption({ QStringLiteral("antenna-model"), QStringLiteral("A model's file."), QStringLiteral("FILE.json") });
}

// Fills the model from one of four sources: a model file when shape is empty, a sweep file, a
// deck, or the options for a dipole, inverted V or vertical. The model is written step by step, so
// after a failure it may be partly filled and should not be used.
CommandResult antennaModel(const Command &command, const QString &shape, const QString &deckFile, AntennaModel *m)
{
    const QCommandLineParser &p = command.parser();
    // Every option that describes the antenna by hand. The three file sources refuse all of them,
    // so a typed size is never silently overruled by a file.
    static const char *const sizes[] = { "length", "height", "apex", "angle", "radials", "radial-length", "base", "wire-mm",
                                         "material", "ground", "ground-er", "ground-sigma" };
    if (shape.isEmpty()) {
        for (const char *option : sizes) {
            if (p.isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("--antenna-model: the file gives the antenna, not %1").arg(command.written(QLatin1String(option))));
        }
        const Result<AntennaModel> read = readAntennaModelFile(p.value(QStringLiteral("antenna-model")));
        // Files that cannot be read pass 1 as the second argument of fail; mistakes in the options
        // leave that argument at its default.
        if (!read)
            return command.fail(read.error(), 1);
        *m = read.value();
        return {};
    }
    if (p.isSet(QStringLiteral("antenna-model")))
        return command.fail(QStringLiteral("--antenna-model and SHAPE exclude each other"));
    // Which sizes a shape takes.
    QStringList takes;
    // takes holds the sizes that belong to the shape and drives two checks below: foreign options
    // are refused, and lengths without a default are demanded. Deck and file leave it empty
    // because they return before it is used.
    if (shape == QLatin1String("dipole")) {
        m->shape = AntennaShape::Dipole;
        takes = { QStringLiteral("length"), QStringLiteral("height") };
    } else if (shape == QLatin1String("invv")) {
        m->shape = AntennaShape::InvertedV;
        takes = { QStringLiteral("length"), QStringLiteral("apex"), QStringLiteral("angle") };
    } else if (shape == QLatin1String("vertical")) {
        m->shape = AntennaShape::Vertical;
        takes = { QStringLiteral("length"), QStringLiteral("radials"), QStringLiteral("radial-length"), QStringLiteral("base") };
    } else if (shape == QLatin1String("deck")) {
        m->shape = AntennaShape::Deck;
    } else if (shape == QLatin1String("file")) {
        m->shape = AntennaShape::File;
    } else {
        return command.fail(QStringLiteral("SHAPE: '%1' is none of dipole, invv, vertical, deck, file").arg(echo(shape)));
    }
    if (m->shape == AntennaShape::File) {
        // An antenna computed elsewhere or measured: the sweep reader's points, as read.
        for (const char *option : sizes) {
            if (p.isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("file: the file gives the antenna, not %1").arg(command.written(QLatin1String(option))));
        }
        const SweepReadResult read = readSweepFile(deckFile);
        if (!read)
            return command.fail(read.error(), 1);
        m->deckFile = read->fileName;
        // The two lists grow together, so an index means the same point in both. The span shown in
        // messages is the first and last frequency, which relies on the points being in ascending
        // order.
        for (const SweepPoint &point : read->points) {
            m->fileFrequencies << point.frequency;
            m->fileImpedances << point.impedance;
        }
        return {};
    }
    if (m->shape == AntennaShape::Deck) {
        for (const char *option : sizes) {
            if (p.isSet(QLatin1String(option)))
                return command.fail(QStringLiteral("deck: the deck gives its wires and ground, not %1").arg(command.written(QLatin1String(option))));
        }
        QFile file(deckFile);
        // The folder test comes first and is repeated for the message, so a folder is named as
        // such instead of getting the system's error text.
        if (QFileInfo(deckFile).isDir() || !file.open(QIODevice::ReadOnly))
            return command.fail(QStringLiteral("%1: %2").arg(echo(deckFile), QFileInfo(deckFile).isDir() ? QStringLiteral("is a folder") : file.errorString()), 1);
        m->deckFile = QFileInfo(deckFile).fileName();
        // Reads at most 262145 bytes, one more than 256 KiB: a deck of exactly that length is
        // known to be over the limit, while memory use stays bounded.
        m->deck = file.read(256 * 1024 + 1);
        return {};
    }
    for (const char *option : sizes) {
        const QString name = QLatin1String(option);
        // Wire and ground options suit every shape that gets this far; the prefix covers ground,
        // ground-er and ground-sigma. A dipole with --ground passes, a dipole with --apex is
        // refused.
        const bool wire = name == QLatin1String("wire-mm") || name == QLatin1String("material") || name.startsWith(QLatin1String("ground"));
        if (!wire && !takes.contains(name) && p.isSet(name))
            return command.fail(QStringLiteral("%1: a %2 has none").arg(command.written(name), shape));
    }
    const double high = maximumAntennaLength;
    // Demands what has no sensible default: length and height for a dipole, length and apex for an
    // inverted V, length and base for a vertical. The three names skipped here get defaults below.
    for (const QString &name : takes) {
        if (name == QLatin1String("angle") || name == QLatin1String("radial-length") || name == QLatin1String("radials"))
            continue;
        if (!p.isSet(name))
            return command.fail(QStringLiteral("missing --%1 M").arg(name));
    }
    // All sizes are read for every shape. Those foreign to the shape were refused above, so they
    // cannot be set here and only their default is in play. Length has to come before
    // radial-length, which uses it as default.
    if (auto f = command.number(QStringLiteral("length"), minimumAntennaLength, high, 0, &m->length); !f)
        return f;
    if (auto f = command.number(QStringLiteral("height"), 0, high, 0, &m->height); !f)
        return f;
    if (auto f = command.number(QStringLiteral("apex"), 0, high, 0, &m->apex); !f)
        return f;
    if (auto f = command.number(QStringLiteral("angle"), 10, 180, 120, &m->angle); !f)
        return f;
    double radials = 0;
    // Four radials is the default for a vertical only. The value is read as a double so that 2.5
    // can be refused by the floor test below instead of being cut to 2.
    if (auto f = command.number(QStringLiteral("radials"), 0, maximumRadials, m->shape == AntennaShape::Vertical ? 4 : 0, &radials); !f)
        return f;
    if (radials != std::floor(radials))
        return command.fail(QStringLiteral("--radials: a whole number"));
    m->radials = int(radials);
    // Radials are as long as the vertical itself unless given, hence m->length as the default.
    if (auto f = command.number(QStringLiteral("radial-length"), minimumAntennaLength, high, m->length, &m->radialLength); !f)
        return f;
    if (auto f = command.number(QStringLiteral("base"), 0, high, 0, &m->base); !f)
        return f;
    double wire = 2.053;
    // The option is in millimetres, the model and its limits in metres: the limits are multiplied
    // by 1000 for the check and the result divided by 1000, so 2.053 is stored as 0.002053.
    if (auto f = command.number(QStringLiteral("wire-mm"), minimumWireDiameter * 1000, maximumWireDiameter * 1000, 2.053, &wire); !f)
        return f;
    m->wireDiameter = wire / 1000;
    if (p.isSet(QStringLiteral("material"))) {
        const QString material = p.value(QStringLiteral("material"));
        // Copper-clad aluminium has a key of its own but is not accepted for an antenna wire, so
        // it is turned away with the unknown names.
        if (!materialOfKey(material, &m->material) || m->material == ConductorMaterial::CopperCladAluminium)
            return command.fail(QStringLiteral("--material: '%1' is none of copper, aluminium, ccs").arg(echo(material)));
    }
    // The ground comes either by name or as two typed figures. One typed figure is enough to
    // choose the second way, and then both are required.
    const bool typed = p.isSet(QStringLiteral("ground-er")) || p.isSet(QStringLiteral("ground-sigma"));
    if (typed && p.isSet(QStringLiteral("ground")))
        return command.fail(QStringLiteral("--ground and --ground-er/--ground-sigma exclude each other"));
    if (typed) {
        if (!p.isSet(QStringLiteral("ground-er")) || !p.isSet(QStringLiteral("ground-sigma")))
            return command.fail(QStringLiteral("--ground-er and --ground-sigma go together"));
        m->ground.kind = AntennaGround::Kind::Real;
        // Both options are known to be set by now, so the defaults 13 and 0.005 do not come into
        // play.
        if (auto f = command.number(QStringLiteral("ground-er"), 1, 100, 13, &m->ground.permittivity); !f)
            return f;
        if (auto f = command.number(QStringLiteral("ground-sigma"), 0, 100, 0.005, &m->ground.conductivity); !f)
            return f;
    } else {
        // With no ground option at all the named ground "average" is used, through the same lookup
        // as a typed name.
        const QString key = p.isSet(QStringLiteral("ground")) ? p.value(QStringLiteral("ground")) : QStringLiteral("average");
        const std::optional<AntennaGround> g = groundOfKey(key);
        if (!g)
            return command.fail(QStringLiteral("--ground: '%1' is none of average, poor, good, sea, perfect, free").arg(echo(key)));
        m->ground = *g;
    }
    return {};
}

// Declares the three ways to choose frequencies; antennaFrequencies enforces that exactly one is
// used. The short and long spelling of the first are one option, so asking for "f" covers both.
void addAntennaFrequencyOptions(QCommandLineParser &p)
{
    p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ QStringLiteral("bands"), QStringLiteral("Every band.") });
    p.addOption({ QStringLiteral("from"), QStringLiteral("From MHz."), QStringLiteral("F1") });
    p.addOption({ QStringLiteral("to"), QStringLiteral("To MHz."), QStringLiteral("F2") });
    p.addOption({ QStringLiteral("step"), QStringLiteral("Step MHz."), QStringLiteral("S") });
}

// Turns one of three choices into a list: a single frequency, the band presets the model can be
// computed for, or an even sweep. Only the bands fill the names and skipped lists. A refused sweep
// may already have filled the frequencies, so out counts only on success.
CommandResult antennaFrequencies(const Command &command, const AntennaModel &model, AntennaFrequencies *out)
{
    const QCommandLineParser &p = command.parser();
    // Any one of the three sweep options counts as choosing a sweep; an incomplete set gets its
    // own message further down.
    const bool sweep = p.isSet(QStringLiteral("from")) || p.isSet(QStringLiteral("to")) || p.isSet(QStringLiteral("step"));
    // Counts the ways chosen: -f with --to makes 2, no option makes 0, and both are refused.
    const int ways = int(p.isSet(QStringLiteral("f"))) + int(p.isSet(QStringLiteral("bands"))) + int(sweep);
    if (ways != 1)
        return command.fail(QStringLiteral("give one of -f MHZ, --bands, --from F1 --to F2 --step S"));
    // A frequency the model can be segmented for (a deck has its own segments).
    // Why a frequency cannot be had: a file does not reach it, a shape needs too many segments.
    const auto outside = [&](double f, const QString &option) {
        // value(0) gives 0 for an empty list, but last() must not be called on one, hence the test
        // before it.
        if (model.shape == AntennaShape::File)
            return QStringLiteral("%1: %2 spans %3 to %4 MHz, not %5")
                .arg(option, model.deckFile, shortestNumber(model.fileFrequencies.value(0)),
                    shortestNumber(model.fileFrequencies.isEmpty() ? 0 : model.fileFrequencies.last()), shortestNumber(f));
        return QStringLiteral("%1: more than %2 segments at %3 MHz: too fine for NEC-2 on this antenna")
            .arg(option).arg(maxAntennaSegments).arg(shortestNumber(f));
    };
    const auto fits = [&](double f) { return antennaComputableAt(model, f); };
    if (p.isSet(QStringLiteral("f"))) {
        double f = 0;
        if (auto r = command.number(QStringLiteral("f"), 0, 3000, 0, &f, Command::Bound::Excluded); !r)
            return r;
        if (!fits(f))
            return command.fail(outside(f, QStringLiteral("-f")));
        out->frequencies << f;
        return {};
    }
    if (p.isSet(QStringLiteral("bands"))) {
        *out = antennaBands(model);
        // Having some bands skipped is no error; only a model that fits none of them is.
        if (out->frequencies.isEmpty())
            return command.fail(QStringLiteral("--bands: no band with at most %1 segments on this antenna").arg(maxAntennaSegments));
        return {};
    }
    if (!p.isSet(QStringLiteral("from")) || !p.isSet(QStringLiteral("to")) || !p.isSet(QStringLiteral("step")))
        return command.fail(QStringLiteral("--from, --to and --step go together"));
    double from = 0, to = 0, step = 0;
    if (auto r = command.number(QStringLiteral("from"), 0, 3000, 0, &from, Command::Bound::Excluded); !r)
        return r;
    // from is the lower limit of to, so a sweep cannot run backwards; equal ends are allowed and
    // give one frequency.
    if (auto r = command.number(QStringLiteral("to"), from, 3000, 0, &to); !r)
        return r;
    // Zero has to be kept out: the step is a divisor just below, and the loop would not advance.
    if (auto r = command.number(QStringLiteral("step"), 0, 3000, 0, &step, Command::Bound::Excluded); !r)
        return r;
    constexpr int mostPoints = 2001;
    // Checked before the loop so that its length is bounded. From 1 to 3 MHz in steps of 0.001 the
    // quotient is 2000, which gives 2001 points and passes; a quotient of 2001 would give 2002 and
    // is refused.
    if ((to - from) / step >= mostPoints)
        return command.fail(QStringLiteral("--step: more than %1 frequencies").arg(mostPoints));
    for (int i = 0;; ++i) {
        // Each frequency is computed from the start, not by adding the step to the last one, so
        // rounding errors do not pile up.
        const double f = from + i * step;
        // The tiny margin keeps a last point that rounding puts just above the end, about 1.4e-11
        // MHz at 14.35. If the step does not land on the end, the end is left out: 7 to 7.2 by
        // 0.15 gives 7 and 7.15.
        if (f > to * (1 + 1e-12))
            break;
        out->frequencies << f;
    }
    // Only the two ends are tested, on the grounds that a file's span or a segment limit that
    // holds at both holds between them. The upper end is tested even when it is not itself a point
    // of the sweep.
    if (!fits(from))
        return command.fail(outside(from, QStringLiteral("--from")));
    if (!fits(to))
        return command.fail(outside(to, QStringLiteral("--to")));
    return {};
}

// Sorts the presets into those the model can be computed at and those it cannot. Names and
// frequencies are added in pairs, so they share an index; skipped bands keep only their name.
AntennaFrequencies antennaBands(const AntennaModel &model)
{
    AntennaFrequencies out;
    // The table has no length: an entry whose frequency is not above zero ends it, and must stay
    // last.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
        if (antennaComputableAt(model, preset->frequency)) {
            out.frequencies << preset->frequency;
            out.names << preset->band;
        } else {
            out.skipped << preset->band;
        }
    }
    return out;
}

// Computes the impedances for the whole list in one call and converts them to points. The output
// list is replaced only on success.
CommandResult modelImpedances(const Command &command, const AntennaModel &model, const QList<double> &frequencies,
                              QList<AntennaPoint> *points)
{
    const Result<NecImpedances> z = antennaImpedances(model, frequencies);
    if (!z)
        return command.fail(z.error(), 1);
    *points = antennaPoints(z->points);
    return {};
}

// The model named on the command line takes precedence over the one in the station file. Without
// that option the station must hold a model, which the caller has to make sure of, as it is
// dereferenced here directly.
CommandResult loadModel(const Command &command, const Station &file, AntennaModel *model)
{
    const QCommandLineParser &p = command.parser();
    // optionNames(): those given, of commands that declare them or not.
    for (const char *option : { "swr", "swr-at-transmitter" }) {
        if (p.optionNames().contains(QLatin1String(option)))
            return command.fail(QStringLiteral("%1: the antenna model gives the load").arg(command.written(QLatin1String(option))));
    }
    if (!p.isSet(QStringLiteral("antenna-model"))) {
        *model = *file.antennaModel;
        return {};
    }
    const Result<AntennaModel> read = readAntennaModelFile(p.value(QStringLiteral("antenna-model")));
    if (!read)
        return command.fail(read.error(), 1);
    *model = read.value();
    return {};
}

// Writes JSON or CSV and returns true; for other formats it writes nothing and returns false,
// which tells the caller to print its own text.
bool writeRowsForPrograms(QTextStream &out, Format format, const QList<ReportRow> &rows)
{
    if (format == Format::Json) {
        // No rows still give a valid document, an empty array.
        QJsonArray array;
        for (const ReportRow &row : rows)
            array.append(reportObject(row));
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        return true;
    }
    if (format == Format::Csv) {
        QStringList keys;
        // The columns are those of the first row, in its order. value(0) yields an empty row when
        // there are none, so the key list is then empty too.
        for (const ReportField &field : rows.value(0))
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, rows));
        return true;
    }
    return false;
}

// Builds one line in the order shape, wire, ground, such as "dipole 20 m at 10 m, 2 mm copper,
// free space".
QString antennaModelText(const AntennaModel &m)
{
    QString shape;
    switch (m.shape) {
    case AntennaShape::Dipole:
        shape = QStringLiteral("dipole %1 m at %2 m").arg(shortestNumber(m.length), shortestNumber(m.height));
        break;
    case AntennaShape::InvertedV:
        shape = QStringLiteral("inverted V %1 m, apex %2 m, %3° between the legs")
                    .arg(shortestNumber(m.length), shortestNumber(m.apex), shortestNumber(m.angle));
        break;
    case AntennaShape::Vertical:
        shape = QStringLiteral("vertical %1 m at %2 m, %3 radials of %4 m")
                    .arg(shortestNumber(m.length), shortestNumber(m.base))
                    .arg(m.radials)
                    .arg(shortestNumber(m.radialLength));
        break;
    // Deck and file return at once, because the wire and ground options do not apply to them and
    // the model's values for these would mislead.
    case AntennaShape::Deck:
        return QStringLiteral("the deck %1").arg(m.deckFile);
    case AntennaShape::File:
        return QStringLiteral("the file %1 (%2 points, %3 to %4 MHz)")
            .arg(m.deckFile)
            .arg(m.fileFrequencies.size())
            .arg(shortestNumber(m.fileFrequencies.value(0)), shortestNumber(m.fileFrequencies.isEmpty() ? 0 : m.fileFrequencies.last()));
    }
    // Copper is the fallback for every material other than the two named here.
    const QString material = m.material == ConductorMaterial::Aluminium ? QStringLiteral("aluminium")
        : m.material == ConductorMaterial::CopperCladSteel               ? QStringLiteral("copper-clad steel")
                                                                          : QStringLiteral("copper");
    // A ground typed as figures may match no key; the text then starts with "a", as in "a ground
    // (εr 20, σ 0.01 S/m)". The figures are shown for a real ground only, since perfect ground and
    // free space have none to show.
    QString ground = groundKey(m.ground);
    if (m.ground.kind == AntennaGround::Kind::Real)
        ground = (ground.isEmpty() ? QStringLiteral("a") : ground) + QStringLiteral(" ground (εr %1, σ %2 S/m)")
                     .arg(shortestNumber(m.ground.permittivity), shortestNumber(m.ground.conductivity));
    else
        ground = m.ground.kind == AntennaGround::Kind::Perfect ? QStringLiteral("perfect ground") : QStringLiteral("free space");
    return QStringLiteral("%1, %2 mm %3, %4").arg(shape, shortestNumber(m.wireDiameter * 1000), material, ground);
}

} // namespace cli
