// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "apppaths.h"
#include "bandpresets.h"
#include "cable.h"
#include "cablefigures.h"
#include "cablefolder.h"
#include "cablemeasure.h"
#include "feedline.h"
#include "figuretext.h"
#include "fit.h"
#include "help.h"
#include "lineimpedance.h"
#include "linevoltage.h"
#include "programlayout.h"
#include "report.h"
#include "sweep.h"
#include "sweepfile.h"
#include "sweepreport.h"
#include "units.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace {

const QStringList commands { QStringLiteral("list"), QStringLiteral("loss"), QStringLiteral("bands"),
                             QStringLiteral("compare"), QStringLiteral("impedance"), QStringLiteral("sweep"),
                             QStringLiteral("measure"), QStringLiteral("fit") };

// What a message echoes of the user's input: at most 40 characters, so a pasted file or a
// runaway argument cannot flood the terminal.
QString echo(const QString &text)
{
    constexpr int longest = 40;
    return text.size() <= longest ? text : text.left(longest - 1) + QChar(0x2026);
}

// A figure in plain text: the windows' decimals, "***" where undefined (the table's blanks
// stand around it).
QString plain(double value, int decimals)
{
    return fixed(value, decimals).trimmed();
}

// A return loss in plain text: a perfect match reflects nothing, its return loss is infinite.
QString returnLossText(double db)
{
    return std::isinf(db) && db > 0 ? QStringLiteral("inf") : plain(db, 2);
}

// Why a plain output shows "***": each reason once, printed after the table.
class Footnotes
{
public:
    void add(const QString &reason)
    {
        if (!m_reasons.contains(reason))
            m_reasons << reason;
    }
    // The reasons that a line without figures, or with some undefined, has.
    void addLine(const FeedlineResult &r, double frequency, double power, bool dbmShown = true)
    {
        if (r.emptyFile)
            add(QStringLiteral("the cable file is empty: %1").arg(emptyFileNote()));
        else if (r.modelNonPositive)
            add(modelNonPositiveNote(frequency));
        else if (r.impossible)
            add(QStringLiteral("an SWR this high at the transmitter is not possible with this line; the reading or the "
                               "cable data is wrong."));
        else if (!r.valid)
            add(QStringLiteral("the cable's coefficients give no number at %1 MHz.").arg(shortestNumber(frequency)));
        else if (!(power > 0) && dbmShown)
            add(QStringLiteral("no dBm figure for 0 W."));
    }
    void write(QTextStream &out) const
    {
        for (const QString &reason : m_reasons)
            out << "***: " << reason << '\n';
    }

private:
    QStringList m_reasons;
};

// A failure: the exit code and the one line that says why.
struct Failure
{
    int code;
    QString message;
};

// For people: a length in the unit the user gave it in.
QString lengthText(double metres, double feet)
{
    return std::isfinite(feet) ? QString::number(feet, 'f', 3) : QString::number(metres, 'f', 3);
}

// Columns of plain text for people: numbers right-aligned, text left-aligned.
QString alignedTable(const QStringList &header, const QList<QStringList> &rows, const QList<bool> &rightAligned)
{
    QList<qsizetype> width;
    for (const QString &h : header)
        width << h.size();
    for (const QStringList &row : rows)
        for (int c = 0; c < row.size(); ++c)
            width[c] = std::max(width[c], row[c].size());
    QString text;
    const auto line = [&](const QStringList &cells) {
        QStringList padded;
        for (int c = 0; c < cells.size(); ++c)
            padded << (rightAligned[c] ? cells[c].rightJustified(width[c]) : cells[c].leftJustified(width[c]));
        // Only the blanks at the end go: a right-aligned first column keeps its padding,
        // so the header stands over its figures.
        QString joined = padded.join(QLatin1String("  "));
        while (joined.endsWith(QLatin1Char(' ')))
            joined.chop(1);
        text += joined + QLatin1Char('\n');
    };
    line(header);
    for (const QStringList &row : rows)
        line(row);
    return text;
}

enum class Format { Plain, Csv, Json };

// The options every command shares, and the parse of one command's arguments.
class Command
{
public:
    Command(const QString &name, const QString &positional, bool tables, const ProgramLayout *layout,
            QTextStream *err = nullptr)
        : m_name(name)
        , m_layout(layout)
        , m_err(err)
    {
        m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        m_parser.addOption({ QStringLiteral("cable-folder"), QStringLiteral("The cable folder."), QStringLiteral("DIR") });
        m_parser.addOption({ QStringLiteral("json"), QStringLiteral("JSON output.") });
        if (tables)
            m_parser.addOption({ QStringLiteral("csv"), QStringLiteral("CSV output.") });
        // The arguments the command takes, in order: "CABLE", "FILE CABLE".
        m_positional = positional.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : std::as_const(m_positional))
            m_parser.addPositionalArgument(name, name);
    }

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    std::optional<Failure> parse(const QStringList &arguments)
    {
        if (!m_parser.parse(QStringList { QStringLiteral("velmora") } + arguments)) {
            const QStringList unknown = m_parser.unknownOptionNames();
            if (!unknown.isEmpty()) {
                // As typed, with its dashes: the parser gives the bare name.
                QString typed = (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first();
                for (const QString &argument : arguments) {
                    const QString option = argument.section(QLatin1Char('='), 0, 0);
                    if (option.startsWith(QLatin1Char('-')) && QString(option).remove(QRegularExpression(QStringLiteral("^--?"))) == unknown.first()) {
                        typed = option;
                        break;
                    }
                }
                return fail(QStringLiteral("unknown option '%1' (velmora %2 --help lists them)").arg(echo(typed), m_name));
            }
            return fail(m_parser.errorText());
        }
        const QStringList rest = m_parser.positionalArguments();
        if (rest.size() < m_positional.size())
            return fail(QStringLiteral("missing %1").arg(m_positional.at(rest.size())));
        if (rest.size() > m_positional.size())
            return fail(QStringLiteral("unexpected argument '%1'").arg(echo(rest.at(m_positional.size()))));
        if (m_parser.isSet(QStringLiteral("json")) && m_parser.optionNames().contains(QStringLiteral("csv"))
                && m_parser.isSet(QStringLiteral("csv")))
            return fail(QStringLiteral("--csv and --json exclude each other"));
        return std::nullopt;
    }

    // The command's argument `i` (0 the first).
    QString argument(int i = 0) const { return m_parser.positionalArguments().value(i); }

    Format format() const
    {
        if (m_parser.isSet(QStringLiteral("json")))
            return Format::Json;
        if (m_parser.optionNames().contains(QStringLiteral("csv")) && m_parser.isSet(QStringLiteral("csv")))
            return Format::Csv;
        return Format::Plain;
    }

    // A number option: absent gives `fallback`; present, it must parse and lie in the
    // window's range for that field.
    std::optional<Failure> number(const QString &option, double low, double high, double fallback, double *value) const
    {
        if (!m_parser.isSet(option)) {
            *value = fallback;
            return std::nullopt;
        }
        const QString text = m_parser.value(option);
        bool ok = false;
        const double v = text.toDouble(&ok); // the C locale's number, whatever the user's
        const QString dash = option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        if (!ok || !std::isfinite(v))
            return fail(QStringLiteral("%1%2: '%3' is not a number").arg(dash, option, echo(text)));
        if (v < low || v > high)
            return fail(QStringLiteral("%1%2: %3 lies outside %4 to %5")
                                .arg(dash, option, echo(text), shortestNumber(low), shortestNumber(high)));
        *value = v;
        return std::nullopt;
    }

    // The cable folder: --cable-folder, or the window's, made ready as the window makes it.
    std::optional<Failure> folder(QString *folder) const
    {
        if (!m_parser.isSet(QStringLiteral("cable-folder"))) {
            *folder = AppPaths::folder(CableFolder);
            if (m_layout) {
                const QString reason = prepareCableFolder(*m_layout);
                // The commands only read: a folder that exists serves them also where it
                // cannot be written (a portable copy on a read-only medium).
                if (!reason.isEmpty() && !QFileInfo(*folder).isDir())
                    return fail(QStringLiteral("cannot use the cable folder %1: %2")
                                        .arg(QDir::toNativeSeparators(*folder), reason),
                                1);
                if (!reason.isEmpty() && m_err)
                    *m_err << QStringLiteral("velmora %1: note: the cable folder %2 cannot be written (%3); reading it as it is\n")
                                      .arg(m_name, QDir::toNativeSeparators(*folder), reason);
            }
            return std::nullopt;
        }
        *folder = m_parser.value(QStringLiteral("cable-folder"));
        if (!QFileInfo(*folder).isDir())
            return fail(QStringLiteral("--cable-folder: no folder '%1'").arg(echo(*folder)));
        return std::nullopt;
    }

    Failure fail(const QString &why, int code = 2) const
    {
        return { code, QStringLiteral("velmora %1: %2").arg(m_name, why) };
    }

private:
    QString m_name;
    QStringList m_positional;
    const ProgramLayout *m_layout;
    QTextStream *m_err;
    QCommandLineParser m_parser;
};

std::optional<Failure> readable(const Command &command, const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return command.fail(QStringLiteral("cannot read %1: %2")
                                    .arg(QDir::toNativeSeparators(path),
                                         QFileInfo(path).isDir() ? QStringLiteral("is a folder") : file.errorString()),
                            1);
    return std::nullopt;
}

// CABLE: a path to a .cbl file, a file name in the folder, or a cable's whole name.
std::optional<Failure> findCable(const Command &command, const QString &folder, const QString &which, Cable *cable)
{
    const auto load = [&](const QString &path) -> std::optional<Failure> {
        if (auto failure = readable(command, path))
            return failure;
        *cable = Cable(path);
        cable->load(path);
        if (cable->emptyFile)
            return command.fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), emptyFileNote()));
        return std::nullopt;
    };
    // Names such as "RG-213/U" hold a slash too: a path is one that exists.
    const bool pathLike = which.contains(QLatin1Char('/')) || which.contains(QDir::separator());
    if (pathLike && QFileInfo::exists(which)) {
        // Any file would read as a cable with the default coefficients: only a cable file
        // with its model counts.
        if (!which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive) && !QFileInfo(which).isDir())
            return command.fail(QStringLiteral("%1 is not a cable file (*.cbl)").arg(QDir::toNativeSeparators(which)));
        if (auto failure = readable(command, which))
            return failure;
        if (QFileInfo(which).size() == 0)
            return command.fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(which), emptyFileNote()));
        const QStringList absent = absentKeys(which, { QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3") });
        if (!absent.isEmpty())
            return command.fail(QStringLiteral("%1 holds no cable model: %2 missing")
                                        .arg(QDir::toNativeSeparators(which), absent.join(QLatin1String(", "))));
        return load(which);
    }
    const QDir dir(folder);
    for (const QString &file : { which, which + QLatin1String(".cbl") }) {
        if (!pathLike && !which.isEmpty() && QFileInfo::exists(dir.filePath(file)))
            return load(dir.filePath(file));
    }

    const QList<Cable> cables = readCableFolder(folder);
    QList<Cable> named, near;
    for (const Cable &c : cables) {
        if (c.name.compare(which, Qt::CaseInsensitive) == 0)
            named << c;
        else if (c.name.contains(which, Qt::CaseInsensitive))
            near << c;
    }
    const auto list = [](const QList<Cable> &candidates) {
        QStringList names;
        for (const Cable &c : candidates)
            names << QStringLiteral("%1 (%2)").arg(fileNameOf(c), c.name);
        return names.join(QLatin1String(", "));
    };
    if (named.size() == 1)
        return load(named.first().filePath);
    if (named.size() > 1)
        return command.fail(QStringLiteral("'%1' names %2 cables; give the file: %3").arg(echo(which)).arg(named.size()).arg(list(named)));
    if (!near.isEmpty())
        return command.fail(QStringLiteral("no cable '%1'; did you mean: %2").arg(echo(which), list(near.mid(0, 10))));
    if (pathLike && which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive))
        return command.fail(QStringLiteral("no cable file '%1'").arg(echo(which)));
    return command.fail(QStringLiteral("no cable '%1' in %2 (velmora list shows them)")
                                .arg(echo(which), QDir::toNativeSeparators(folder)));
}

// The command's CABLE (its argument `which`), found in its cable folder.
std::optional<Failure> theCable(const Command &command, Cable *cable, int which = 0)
{
    QString folder;
    if (auto f = command.folder(&folder))
        return f;
    return findCable(command, folder, command.argument(which), cable);
}

// One computed case of `loss` or `bands`.
struct Case
{
    QString band;
    FeedlineInput input;
    CableFigures figures;
};

// What "Rating/W" in a plain table stands for.
QString ratingNote(const Cable &cable)
{
    return QStringLiteral("Rating/W: the datasheet's average power rating (%1) divided by the SWR at the "
                          "antenna; peak power is not modelled.\n")
            .arg(validAmbient(cable.ambient) ? QStringLiteral("%1 °C ambient").arg(shortestNumber(cable.ambient))
                                            : QStringLiteral("ambient not stated"));
}

// A voltage's share of the rating for people: whole per cent, a star over it; empty where
// nothing is compared.
QString voltagePercentText(const VoltageCheck &check)
{
    return check.compares() ? plain(check.percent, 0) + (check.over ? QStringLiteral("*") : QString()) : QString();
}

// What "V peak~" and "V rating/%" in a plain table stand for, with the cable's rating.
QString voltageColumnsNote(const Cable &cable)
{
    QString text = QStringLiteral("V peak~: the highest peak voltage on the cable, a bound: sqrt(2 * P * R0 * SWR at "
                                  "the antenna), P behind the connectors.");
    const VoltageCheck check = checkVoltage(cable, 0);
    if (!check.rated)
        text += QStringLiteral(" The cable file gives no voltage rating.");
    else if (check.compares())
        text += QStringLiteral(" V rating/%: its share of the cable's rating of %1 V (%2)%3; * above it.")
                        .arg(shortestNumber(check.rating), voltageKindKey(check.kind),
                             check.kind == VoltageKind::RmsOperating ? QStringLiteral(", compared as rms")
                                                                     : QStringLiteral(", compared as a peak"));
    else
        text += QStringLiteral(" The cable's rating of %1 V (%2) is no RF operating limit: not compared.")
                        .arg(shortestNumber(check.rating), voltageKindKey(check.kind));
    return text + QLatin1Char('\n');
}

// A rating for people: whole watts, empty where the datasheet gives none.
QString wattsText(double watts)
{
    return std::isfinite(watts) ? QString::number(watts, 'f', 0) : QString();
}

void writeCases(QTextStream &out, Format format, const Cable &cable, const QList<Case> &cases, bool bands)
{
    if (format != Format::Plain) {
        QList<ReportRow> rows;
        for (const Case &c : cases) {
            ReportRow row = lineReport(cable, c.input, c.figures);
            if (bands)
                row.prepend({ QStringLiteral("band"), c.band });
            rows << row;
        }
        if (format == Format::Csv) {
            QStringList keys;
            for (const ReportField &field : rows.first())
                keys << field.first;
            out << QString::fromUtf8(reportCsv(keys, rows));
            return;
        }
        QJsonArray array;
        for (const ReportRow &row : rows)
            array.append(reportObject(row));
        out << (bands ? QJsonDocument(array) : QJsonDocument(array.first().toObject())).toJson(QJsonDocument::Indented);
        return;
    }

    // For people: the window's decimals, units in the header.
    const FrequencySpan span = cable.span();
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << ")";
    if (span.valid)
        out << ", datasheet points " << shortestNumber(span.low) << "–" << shortestNumber(span.high) << " MHz";
    out << '\n';
    QStringList header;
    QList<bool> right;
    if (bands) {
        header << QStringLiteral("Band");
        right << false;
    }
    const bool feet = !cases.isEmpty() && std::isfinite(cases.first().input.lengthFeet);
    header << QStringLiteral("f/MHz") << (feet ? QStringLiteral("Length/ft") : QStringLiteral("Length/m"))
           << QStringLiteral("Power/W")
           << QStringLiteral("Cable/dB") << QStringLiteral("Extra/dB") << QStringLiteral("Added by SWR/dB")
           << QStringLiteral("Total/dB") << QStringLiteral("SWR ant.") << QStringLiteral("SWR TX")
           << QStringLiteral("At antenna/W") << QStringLiteral("At antenna/dBm") << QStringLiteral("Rating/W")
           << QStringLiteral("Over rating") << QStringLiteral("V peak~") << QStringLiteral("V rating/%")
           << QStringLiteral("Estimate");
    right << true << true << true << true << true << true << true << true << true << true << true << true << false
          << true << true << false;
    QList<QStringList> rows;
    Footnotes notes;
    for (const Case &c : cases) {
        const FeedlineResult &r = c.figures.line;
        QStringList row;
        if (bands)
            row << c.band;
        row << plain(c.input.frequency, 3) << lengthText(c.input.length, c.input.lengthFeet) << shortestNumber(c.input.power)
            << plain(r.cableLoss, 2) << plain(r.extraLoss, 2) << plain(r.mismatchLoss, 2)
            << plain(r.totalLoss, 2) << plain(r.swrAntenna, 2) << plain(r.swrTransmitter, 2)
            << plain(r.powerAntenna, 1) << plain(r.powerAntennaDbm, 1) << wattsText(c.figures.deratedRating)
            << (c.figures.overRating ? QStringLiteral("yes") : QString())
            << (std::isfinite(c.figures.peakVoltageEstimate) ? plain(c.figures.peakVoltageEstimate, 0) : QString())
            << voltagePercentText(c.figures.voltageCheck)
            << (c.figures.outsideSpan ? QStringLiteral("yes") : QString());
        rows << row;
        notes.addLine(r, c.input.frequency, c.input.power);
    }
    out << alignedTable(header, rows, right);
    notes.write(out);
    if (!cable.powerRating.isEmpty())
        out << ratingNote(cable);
    out << voltageColumnsNote(cable);
}

// The ranges of the line window's fields: R from 0.01 to 100000 ohm, |X| up to 100000
// ohm, and a velocity factor from 0.01 to 1.
constexpr double lowestResistance = 0.01;
constexpr double highestReactance = 100000;
constexpr double lowestVelocityFactor = 0.01;

// --load Z or --input Z: an impedance in the window's ranges.
std::optional<Failure> impedanceOption(const Command &command, const QString &option, ComplexImpedance *z)
{
    const QString text = command.parser().value(option);
    if (!parseImpedance(text, z))
        return command.fail(QStringLiteral("--%1: '%2' is no impedance (R, R+jX, R-jX, R+Xj or R-Xj)").arg(option, echo(text)));
    if (!(z->real() >= lowestResistance && z->real() <= highestReactance))
        return command.fail(QStringLiteral("--%1: R in '%2' lies outside %3 to %4 ohm")
                                    .arg(option, echo(text), shortestNumber(lowestResistance), shortestNumber(highestReactance)));
    if (!(std::fabs(z->imag()) <= highestReactance))
        return command.fail(QStringLiteral("--%1: X in '%2' lies outside -%3 to %3 ohm")
                                    .arg(option, echo(text), shortestNumber(highestReactance)));
    return std::nullopt;
}

// -l in metres, or in feet with --feet (the window's range either way: up to 10 km).
std::optional<Failure> length(const Command &command, double *metres, double *feet)
{
    if (!command.parser().isSet(QStringLiteral("feet")))
        return command.number(QStringLiteral("l"), 0, longestLineMetres, 0, metres);
    if (auto f = command.number(QStringLiteral("l"), 0, longestLineFeet, 0, feet))
        return f;
    *metres = *feet * metresPerFoot;
    return std::nullopt;
}

std::optional<Failure> station(const Command &command, bool withFrequency, FeedlineInput *in)
{
    const QCommandLineParser &p = command.parser();
    if (withFrequency && !p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    if (auto f = length(command, &in->length, &in->lengthFeet))
        return f;
    if (p.isSet(QStringLiteral("swr-at-transmitter")) && !p.isSet(QStringLiteral("swr")))
        return command.fail(QStringLiteral("--swr-at-transmitter needs --swr"));
    // The ranges of the window's fields.
    if (withFrequency) {
        if (auto f = command.number(QStringLiteral("f"), 0, 100000, 0, &in->frequency))
            return f;
    }
    if (auto f = command.number(QStringLiteral("p"), 0, 100000, 100, &in->power))
        return f;
    if (auto f = command.number(QStringLiteral("swr"), 1, 99, 1, &in->swr))
        return f;
    if (auto f = command.number(QStringLiteral("extra-loss"), 0, 20, 0, &in->extraLoss))
        return f;
    in->swrAt = p.isSet(QStringLiteral("swr-at-transmitter")) ? SwrPlace::Transmitter : SwrPlace::Antenna;
    return std::nullopt;
}

void addStationOptions(QCommandLineParser &p, bool withFrequency)
{
    if (withFrequency)
        p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("swr"), QStringLiteral("SWR."), QStringLiteral("S") });
    p.addOption({ QStringLiteral("swr-at-transmitter"), QStringLiteral("The SWR was read at the transmitter.") });
    p.addOption({ QStringLiteral("extra-loss"), QStringLiteral("dB."), QStringLiteral("DB") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
}

std::optional<Failure> runFigures(const QStringList &arguments, bool bands, QTextStream &out, QTextStream &err,
                                  const ProgramLayout *layout)
{
    Command command(bands ? QStringLiteral("bands") : QStringLiteral("loss"), QStringLiteral("CABLE"), true, layout, &err);
    addStationOptions(command.parser(), !bands);
    if (auto f = command.parse(arguments))
        return f;
    FeedlineInput in;
    if (auto f = station(command, !bands, &in))
        return f;
    Cable cable;
    if (auto f = theCable(command, &cable))
        return f;

    QList<Case> cases;
    if (bands) {
        for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
            in.frequency = preset->frequency;
            cases.append({ preset->band, in, cableFigures(cable, in) });
        }
    } else {
        cases.append({ QString(), in, cableFigures(cable, in) });
    }
    writeCases(out, command.format(), cable, cases, bands);
    return std::nullopt;
}

std::optional<Failure> runCompare(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                  const ProgramLayout *layout)
{
    Command command(QStringLiteral("compare"), QString(), true, layout, &err);
    addStationOptions(command.parser(), true);
    command.parser().addOption({ QStringLiteral("sort"), QStringLiteral("The key to sort by."), QStringLiteral("KEY") });
    if (auto f = command.parse(arguments))
        return f;
    FeedlineInput in;
    if (auto f = station(command, true, &in))
        return f;
    const QString key = command.parser().isSet(QStringLiteral("sort")) ? command.parser().value(QStringLiteral("sort"))
                                                                      : QStringLiteral("total_loss_db");
    if (!comparisonKeys().contains(key))
        return command.fail(QStringLiteral("--sort: no key '%1'; one of %2").arg(echo(key), comparisonKeys().join(QLatin1String(", "))));
    QString folder;
    if (auto f = command.folder(&folder))
        return f;

    const QList<Cable> cables = readCableFolder(folder);
    QList<CableFigures> figures;
    QList<ReportRow> reports;
    for (const Cable &cable : cables) {
        figures << cableFigures(cable, in);
        reports << comparisonReport(cable, in, figures.last());
    }
    // Lowest first, as the comparison window opens; equal ones in the folder's order.
    QList<int> order(cables.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QJsonValue x = reportValue(reports.at(a), key);
        const QJsonValue y = reportValue(reports.at(b), key);
        if (x.isString())
            return QString::compare(x.toString(), y.toString(), Qt::CaseInsensitive) < 0;
        const auto number = [](const QJsonValue &v) {
            return v.isBool() ? double(v.toBool()) : v.isDouble() ? v.toDouble() : undefinedFigure;
        };
        return rankByFigure(figures.at(a).hasFigures(), number(x), figures.at(b).hasFigures(), number(y), true) < 0;
    });

    QList<ReportRow> sorted;
    for (int i : std::as_const(order))
        sorted << reports.at(i);
    switch (command.format()) {
    case Format::Csv:
        out << QString::fromUtf8(reportCsv(comparisonKeys(), sorted));
        break;
    case Format::Json: {
        QJsonArray array;
        for (const ReportRow &row : std::as_const(sorted))
            array.append(reportObject(row));
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Plain: {
        const bool feet = std::isfinite(in.lengthFeet);
        out << "Station: " << shortestNumber(in.frequency) << " MHz, "
            << (feet ? shortestNumber(in.lengthFeet) + QStringLiteral(" ft, ") : shortestNumber(in.length) + QStringLiteral(" m, "))
            << shortestNumber(in.power) << " W, SWR " << shortestNumber(in.swr) << " at the "
            << (in.swrAt == SwrPlace::Transmitter ? "transmitter" : "antenna") << ", extra loss "
            << shortestNumber(in.extraLoss) << " dB\n";
        QList<QStringList> rows;
        Footnotes notes;
        for (int i : std::as_const(order)) {
            const CableFigures &f = figures.at(i);
            const FeedlineResult &r = f.line;
            rows << QStringList { fileNameOf(cables.at(i)), cables.at(i).name, plain(r.totalLoss, 2),
                                  plain(r.powerAntenna, 1), plain(f.lostPercent, 1), plain(r.mismatchLoss, 2),
                                  plain(feet ? f.per100m * metresPerFoot : f.per100m, 2),
                                  f.span.valid ? shortestNumber(f.span.low) + QStringLiteral("–") + shortestNumber(f.span.high)
                                               : QString(),
                                  f.outsideSpan ? QStringLiteral("yes") : QString(),
                                  std::isfinite(f.impedance) ? shortestNumber(f.impedance) : QString(),
                                  std::isfinite(f.velocityFactor) ? shortestNumber(f.velocityFactor) : QString(),
                                  wattsText(f.deratedRating), f.overRating ? QStringLiteral("yes") : QString(),
                                  voltagePercentText(f.voltageCheck) };
            notes.addLine(r, in.frequency, in.power, false);
        }
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Total/dB"),
                              QStringLiteral("At antenna/W"), QStringLiteral("Lost/%"), QStringLiteral("Added by SWR/dB"),
                              feet ? QStringLiteral("dB/100 ft") : QStringLiteral("dB/100 m"),
                              QStringLiteral("Points/MHz"), QStringLiteral("Estimate"),
                              QStringLiteral("Z/ohm"), QStringLiteral("VF"), QStringLiteral("Rating/W"),
                              QStringLiteral("Over rating"), QStringLiteral("V rating/%") },
                            rows, { false, false, true, true, true, true, true, false, false, true, true, true, false, true });
        notes.write(out);
        out << "Rating/W: the datasheet's average power rating divided by the SWR at the antenna.\n"
               "V rating/%: the highest peak voltage on the cable, a bound, sqrt(2 * P * R0 * SWR at the antenna), "
               "as a share of the cable's voltage rating where that is an RF limit (an RF peak or an rms operating "
               "voltage; of a rating of unknown kind the peak); * above it.\n";
        break;
    }
    }
    return std::nullopt;
}

std::optional<Failure> runImpedance(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                    const ProgramLayout *layout)
{
    Command command(QStringLiteral("impedance"), QStringLiteral("CABLE"), true, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("f"), QStringLiteral("frequency") }, QStringLiteral("MHz"), QStringLiteral("MHZ") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("M") });
    p.addOption({ { QStringLiteral("p"), QStringLiteral("power") }, QStringLiteral("Watts."), QStringLiteral("W") });
    p.addOption({ QStringLiteral("load"), QStringLiteral("Impedance at the antenna."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("input"), QStringLiteral("Impedance read at the transmitter."), QStringLiteral("Z") });
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    if (auto f = command.parse(arguments))
        return f;
    if (!p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    const bool atLoad = p.isSet(QStringLiteral("load"));
    if (atLoad == p.isSet(QStringLiteral("input")))
        return command.fail(QStringLiteral("give one of --load Z (at the antenna) and --input Z (read at the transmitter)"));
    LineImpedanceInput in;
    if (auto f = command.number(QStringLiteral("f"), 0, 100000, 0, &in.frequency))
        return f;
    if (in.frequency <= 0)
        return command.fail(QStringLiteral("-f: a line has no impedance at 0 MHz"));
    if (auto f = length(command, &in.length, &in.lengthFeet))
        return f;
    if (auto f = command.number(QStringLiteral("p"), 0, 100000, 100, &in.power))
        return f;
    const QString option = atLoad ? QStringLiteral("load") : QStringLiteral("input");
    if (auto f = impedanceOption(command, option, &in.impedance))
        return f;
    in.at = atLoad ? ImpedanceAt::Load : ImpedanceAt::Input;
    if (p.isSet(QStringLiteral("vf"))) {
        if (auto f = command.number(QStringLiteral("vf"), lowestVelocityFactor, 1, 0, &in.velocityFactor))
            return f;
    }
    Cable cable;
    if (auto f = theCable(command, &cable))
        return f;
    if (!p.isSet(QStringLiteral("vf")))
        in.velocityFactor = cable.velocityFactor;
    const LineImpedanceResult r = lineImpedance(cable, in);
    switch (r.problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoVelocityFactor:
        return command.fail(QStringLiteral("%1 gives no velocity factor; give one with --vf").arg(fileNameOf(cable)));
    default:
        return command.fail(lineProblemText(r.problem, in.frequency));
    }

    const ReportRow report = impedanceReport(cable, in, r);
    if (command.format() == Format::Json) {
        out << QJsonDocument(reportObject(report)).toJson(QJsonDocument::Indented);
        return std::nullopt;
    }
    if (command.format() == Format::Csv) {
        QStringList keys;
        for (const ReportField &field : report)
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, { report }));
        return std::nullopt;
    }
    // For people.
    const auto line = [&](const QString &label, const QString &value) {
        out << (label + QLatin1Char(':')).leftJustified(30) << value << '\n';
    };
    const auto end = [&](const ComplexImpedance &z, double swr, double gamma, double returnLoss) {
        return QStringLiteral("%1 ohm   SWR %2   |Gamma| %3   return loss %4 dB")
                .arg(impedanceText(z).trimmed(), plain(swr, 2), plain(gamma, 3), returnLossText(returnLoss));
    };
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << "), " << shortestNumber(r.r0) << " ohm nominal, VF "
        << shortestNumber(in.velocityFactor) << (p.isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    const bool feet = std::isfinite(in.lengthFeet);
    const QString unit = feet ? QStringLiteral("ft") : QStringLiteral("m");
    line(QStringLiteral("Line"), QStringLiteral("%1 %2 at %3 MHz: %4 degrees, %5 wavelengths")
                                         .arg(shortestNumber(feet ? in.lengthFeet : in.length), unit,
                                              shortestNumber(in.frequency), plain(r.length.degrees, 1),
                                              plain(r.length.wavelengths, 4)));
    line(QStringLiteral("Wavelength in the cable"),
         QStringLiteral("%1 %2").arg(plain(feet ? r.length.wavelength / metresPerFoot : r.length.wavelength, 3), unit));
    line(QStringLiteral("Zo"), impedanceText(r.zo, 3) + QStringLiteral(" ohm"));
    line(atLoad ? QStringLiteral("At the antenna (given)") : QStringLiteral("At the antenna"),
         end(r.load, r.swrLoad, r.gammaLoad, r.returnLossLoad));
    line(atLoad ? QStringLiteral("At the transmitter") : QStringLiteral("At the transmitter (read)"),
         end(r.input, r.swrInput, r.gammaInput, r.returnLossInput));
    line(QStringLiteral("Matched loss"), plain(r.matchedLoss, 2) + QStringLiteral(" dB"));
    line(QStringLiteral("Total loss"), plain(r.totalLoss, 2) + QStringLiteral(" dB"));
    line(QStringLiteral("Power at the antenna"), QStringLiteral("%1 W (%2 dBm) of %3 W")
                                                          .arg(plain(r.powerLoad, 1), plain(r.powerLoadDbm, 1),
                                                               shortestNumber(in.power)));
    // Voltage and current at the power into the line, against the cable's rating.
    const LineVoltage v = lineVoltage(in, r);
    if (v.valid) {
        const QString from = feet ? QStringLiteral("%1 ft from the antenna") : QStringLiteral("%1 m from the antenna");
        const double unitLength = feet ? metresPerFoot : 1.0;
        line(QStringLiteral("Voltage (rms)"), QStringLiteral("%1 V at the antenna, %2 V at the transmitter")
                                                      .arg(plain(v.loadVoltage, 1), plain(v.inputVoltage, 1)));
        line(QStringLiteral("Current (rms)"), QStringLiteral("%1 A at the antenna, %2 A at the transmitter")
                                                      .arg(plain(v.loadCurrent, 2), plain(v.inputCurrent, 2)));
        line(QStringLiteral("Highest voltage"), QStringLiteral("%1 V rms = %2 V peak, %3")
                                                        .arg(plain(v.maxVoltage, 1), plain(v.peakVoltage(), 0),
                                                             from.arg(plain(v.maxVoltageFromAntenna / unitLength, 2))));
        line(QStringLiteral("Highest current"), QStringLiteral("%1 A rms, %2")
                                                        .arg(plain(v.maxCurrent, 2),
                                                             from.arg(plain(v.maxCurrentFromAntenna / unitLength, 2))));
        const VoltageCheck check = checkVoltage(cable, v.maxVoltage);
        line(QStringLiteral("Voltage rating"), !check.rated ? QStringLiteral("none in the cable file")
                                               : check.compares()
                                               ? QStringLiteral("%1 V (%2): %3 %").arg(shortestNumber(check.rating),
                                                                                       voltageKindKey(check.kind),
                                                                                       plain(check.percent, 0))
                                               : QStringLiteral("%1 V (%2): not compared").arg(shortestNumber(check.rating),
                                                                                                voltageKindKey(check.kind)));
        if (!voltageNote(check).isEmpty())
            out << "Note: " << voltageNote(check) << '\n';
    }
    Footnotes notes;
    if (!atLoad) {
        // The inverse is sensitive: how far the load moves with the velocity factor.
        const LoadSpread spread = loadSpread(cable, in);
        const auto moved = [&](const QString &label, const ComplexImpedance &load, LineProblem problem) {
            if (problem != LineProblem::None)
                notes.add(problem == LineProblem::VelocityFactorOutOfRange
                                  ? QStringLiteral("a velocity factor cannot exceed 1.")
                                  : lineProblemText(problem, in.frequency));
            line(label, problem == LineProblem::None ? impedanceText(load) + QStringLiteral(" ohm") : QStringLiteral("***"));
        };
        moved(QStringLiteral("At the antenna, VF -1 %"), spread.lower, spread.lowerProblem);
        moved(QStringLiteral("At the antenna, VF +1 %"), spread.higher, spread.higherProblem);
    }
    if (!r.passive())
        notes.add(notPassiveText(r));
    else if (!(in.power > 0))
        notes.add(QStringLiteral("no dBm figure for 0 W."));
    notes.write(out);
    return std::nullopt;
}

std::optional<Failure> runSweep(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                const ProgramLayout *layout)
{
    Command command(QStringLiteral("sweep"), QStringLiteral("FILE CABLE"), true, layout, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("LENGTH") });
    p.addOption({ QStringLiteral("measured-at"), QStringLiteral("Where the sweep was taken."), QStringLiteral("END") });
    p.addOption({ QStringLiteral("vf"), QStringLiteral("Velocity factor."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    p.addOption({ QStringLiteral("output"), QStringLiteral("The other end as Touchstone."), QStringLiteral("OUT") });
    p.addOption({ QStringLiteral("accuracy"), QStringLiteral("The analyser's error, dB."), QStringLiteral("DB") });
    if (auto f = command.parse(arguments))
        return f;
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    SweepLineInput in;
    if (auto f = command.number(QStringLiteral("accuracy"), -120, 0, -40, &in.analyserError))
        return f;
    if (auto f = length(command, &in.length, &in.lengthFeet))
        return f;
    const QString end = p.value(QStringLiteral("measured-at"));
    if (p.isSet(QStringLiteral("measured-at")) && end != QLatin1String("transmitter") && end != QLatin1String("antenna"))
        return command.fail(QStringLiteral("--measured-at: '%1' is neither transmitter nor antenna").arg(echo(end)));
    in.at = end == QLatin1String("antenna") ? MeasuredAt::Antenna : MeasuredAt::Transmitter;
    if (auto f = command.number(QStringLiteral("vf"), lowestVelocityFactor, 1, undefinedFigure, &in.velocityFactor))
        return f;
    const QString path = command.argument(0);
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("no file '%1'").arg(echo(path)));
    if (auto f = readable(command, path))
        return f;
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return command.fail(read.error);
    Cable cable;
    if (auto f = theCable(command, &cable, 1))
        return f;
    if (!p.isSet(QStringLiteral("vf")))
        in.velocityFactor = cable.velocityFactor;
    const SweepResult r = transformSweep(cable, read.sweep.points, in);
    switch (r.problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoVelocityFactor:
        return command.fail(QStringLiteral("%1 gives no velocity factor; give one with --vf").arg(fileNameOf(cable)));
    default:
        return command.fail(lineProblemText(r.problem));
    }

    // The other end, as Touchstone, besides what is written to the output.
    if (p.isSet(QStringLiteral("output"))) {
        const MeasuredAt other = in.at == MeasuredAt::Transmitter ? MeasuredAt::Antenna : MeasuredAt::Transmitter;
        const QString target = p.value(QStringLiteral("output"));
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly)
                || file.write(touchstoneText(sweepEnd(r.rows, other), r.r0, sweepComments(read.sweep, cable, in, r, other))) < 0
                || !file.commit())
            return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), file.errorString()), 1);
    }

    if (command.format() == Format::Json) {
        out << QJsonDocument(sweepObject(read.sweep, cable, in, r)).toJson(QJsonDocument::Indented);
        return std::nullopt;
    }
    if (command.format() == Format::Csv) {
        if (!read.sweep.note.isEmpty())
            err << "velmora sweep: note: " << read.sweep.fileName << ": " << read.sweep.note << '\n';
        out << QString::fromUtf8(sweepCsv(r.rows));
        return std::nullopt;
    }
    // For people.
    const bool feet = std::isfinite(in.lengthFeet);
    out << "Sweep: " << read.sweep.fileName << ", " << read.sweep.points.size() << " points, measured at the "
        << measuredAtName(in.at) << (read.sweep.note.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(read.sweep.note))
        << '\n';
    out << "Cable: " << cable.name << " (" << fileNameOf(cable) << "), "
        << (feet ? shortestNumber(in.lengthFeet) + QStringLiteral(" ft") : shortestNumber(in.length) + QStringLiteral(" m"))
        << ", " << shortestNumber(r.r0) << " ohm nominal, VF " << shortestNumber(in.velocityFactor)
        << (p.isSet(QStringLiteral("vf")) ? " (given)" : "") << '\n';
    QList<QStringList> rows;
    Footnotes notes;
    for (const SweepRow &row : r.rows) {
        rows << QStringList { plain(row.frequency, 6), plain(row.antenna.real(), 2), plain(row.antenna.imag(), 2),
                              plain(row.swrAntenna, 2), returnLossText(row.returnLossAntenna),
                              plain(row.transmitter.real(), 2), plain(row.transmitter.imag(), 2),
                              plain(row.swrTransmitter, 2), returnLossText(row.returnLossTransmitter),
                              plain(row.matchedLoss, 2), plain(row.totalLoss, 2), plain(row.antennaUncertainty, 3),
                              row.uncertain ? QStringLiteral("yes") : QString() };
        if (row.notPassive)
            notes.add(QStringLiteral("a point that no passive antenna and line give (R below 0 at one end): an "
                                     "active or faulty reading, or the length, the velocity factor or the cable "
                                     "data are wrong."));
        else if (row.problem != LineProblem::None)
            notes.add(lineProblemText(row.problem, row.frequency));
    }
    out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Ant. R/ohm"), QStringLiteral("Ant. X/ohm"),
                          QStringLiteral("SWR ant."), QStringLiteral("RL ant./dB"), QStringLiteral("TX R/ohm"),
                          QStringLiteral("TX X/ohm"), QStringLiteral("SWR TX"), QStringLiteral("RL TX/dB"),
                          QStringLiteral("Matched/dB"), QStringLiteral("Total/dB"), QStringLiteral("+-|Gamma| ant."),
                          QStringLiteral("Uncertain") },
                        rows, QList<bool>(12, true) << false);
    notes.write(out);
    if (const QString hidden = hiddenAntennaNote(r, in.analyserError); !hidden.isEmpty())
        out << "Note: " << hidden << " Uncertain points (+-|Gamma| at the antenna above 0.2) count in no figure below.\n";
    const SweepSummary &s = r.summary;
    QStringList resonances;
    for (double f : s.resonances)
        resonances << plain(f, 4);
    out << "Lowest SWR at the antenna: "
        << (std::isfinite(s.minSwrAntenna) ? QStringLiteral("%1 at %2 MHz").arg(plain(s.minSwrAntenna, 2), plain(s.minSwrFrequency, 4))
                                           : std::isfinite(r.hiddenAbove) ? QStringLiteral("none (the line hides the antenna)")
                                                                          : QStringLiteral("none (no point has figures)"))
        << '\n'
        << "Resonances at the antenna (X = 0): "
        << (resonances.isEmpty() ? QStringLiteral("none in the sweep") : resonances.join(QLatin1String(", ")) + QStringLiteral(" MHz"))
        << '\n'
        << "2:1 bandwidth at the antenna: "
        << (s.hasBandwidth() ? QStringLiteral("%1 to %2 MHz (%3 kHz)")
                                       .arg(plain(s.bandwidthLow, 4), plain(s.bandwidthHigh, 4),
                                            plain((s.bandwidthHigh - s.bandwidthLow) * 1000, 0))
                             : std::isfinite(s.minSwrAntenna) && s.minSwrAntenna >= 2
                             ? QStringLiteral("none (the lowest SWR is 2 or more)")
                             : QStringLiteral("not inside the sweep"))
        << '\n';
    return std::nullopt;
}

// An analyser's sweep named by an option, read; exit 1 where it cannot be read, 2 where it
// is refused.
std::optional<Failure> sweepOption(const Command &command, const QString &option, Sweep *sweep)
{
    const QString path = command.parser().value(option);
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("--%1: no file '%2'").arg(option, echo(path)));
    if (auto f = readable(command, path))
        return f;
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return command.fail(read.error);
    *sweep = read.sweep;
    return std::nullopt;
}

std::optional<Failure> runMeasure(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    Command command(QStringLiteral("measure"), QString(), true, nullptr, &err);
    QCommandLineParser &p = command.parser();
    p.addOption({ QStringLiteral("open"), QStringLiteral("The sweep with the far end open."), QStringLiteral("OPEN") });
    p.addOption({ QStringLiteral("short"), QStringLiteral("The sweep with the far end shorted."), QStringLiteral("SHORT") });
    p.addOption({ { QStringLiteral("l"), QStringLiteral("length") }, QStringLiteral("Metres."), QStringLiteral("LENGTH") });
    p.addOption({ QStringLiteral("feet"), QStringLiteral("Lengths in feet.") });
    p.addOption({ QStringLiteral("vf-guess"), QStringLiteral("The velocity factor, roughly."), QStringLiteral("V") });
    p.addOption({ QStringLiteral("impedance"), QStringLiteral("R0 of the open-end method."), QStringLiteral("R0") });
    p.addOption({ QStringLiteral("accuracy"), QStringLiteral("The analyser's error, dB."), QStringLiteral("DB") });
    p.addOption({ QStringLiteral("save"), QStringLiteral("The cable file to write."), QStringLiteral("FILE") });
    p.addOption({ QStringLiteral("name"), QStringLiteral("The cable's name."), QStringLiteral("NAME") });
    if (auto f = command.parse(arguments))
        return f;
    if (!p.isSet(QStringLiteral("open")))
        return command.fail(QStringLiteral("missing --open OPEN"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l LENGTH"));
    CableMeasurementInput in;
    if (auto f = length(command, &in.length, &in.lengthFeet))
        return f;
    if (!(in.length > 0))
        return command.fail(QStringLiteral("-l: the length must be above 0"));
    if (auto f = command.number(QStringLiteral("vf-guess"), lowestVelocityFactor, 1, undefinedFigure, &in.velocityFactorGuess))
        return f;
    if (auto f = command.number(QStringLiteral("impedance"), 1, 1000, 50, &in.nominalImpedance))
        return f;
    if (auto f = command.number(QStringLiteral("accuracy"), -120, 0, -40, &in.analyserError))
        return f;
    const bool saving = p.isSet(QStringLiteral("save"));
    const QString target = p.value(QStringLiteral("save"));
    if (saving && !target.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive))
        return command.fail(QStringLiteral("--save: '%1' is no cable file name (*.cbl)").arg(echo(target)));
    if (saving && !p.isSet(QStringLiteral("name")))
        return command.fail(QStringLiteral("--save needs --name NAME"));
    if (p.isSet(QStringLiteral("name")) && !saving)
        return command.fail(QStringLiteral("--name needs --save FILE.cbl"));
    Sweep open, shorted;
    if (auto f = sweepOption(command, QStringLiteral("open"), &open))
        return f;
    if (p.isSet(QStringLiteral("short"))) {
        if (auto f = sweepOption(command, QStringLiteral("short"), &shorted))
            return f;
    }
    const CableMeasurement m = measureCable(open.points, shorted.points, in);
    if (m.problem == MeasureProblem::StartsAboveQuarterWave)
        return command.fail(measureProblemText(m) + QStringLiteral(" (--vf-guess V)"));
    if (!m.valid())
        return command.fail(measureProblemText(m));

    if (saving) {
        if (!m.hasFit)
            return command.fail(QStringLiteral("--save: no fit to save (fewer than three points with a loss)"));
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            return command.fail(QStringLiteral("--save: %1 exists; a measured cable never replaces a file")
                                        .arg(QDir::toNativeSeparators(target)),
                                1);
        Cable cable = measuredCable(m, p.value(QStringLiteral("open")), p.value(QStringLiteral("short")), in,
                                    QDate::currentDate());
        cable.name = p.value(QStringLiteral("name"));
        cable.filePath = target;
        const SaveResult saved = cable.saveAsNew();
        if (saved && saved.path != target) {
            QFile::remove(saved.path); // the name was taken meanwhile
            return command.fail(QStringLiteral("--save: %1 exists; a measured cable never replaces a file")
                                        .arg(QDir::toNativeSeparators(target)),
                                1);
        }
        if (!saved)
            return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.reason), 1);
    }

    const bool feet = std::isfinite(in.lengthFeet);
    const double per100 = feet ? 100 * metresPerFoot : 100; // metres per 100 of the unit in force
    const auto pointRow = [](const MeasuredLinePoint &pt) {
        return ReportRow { { QStringLiteral("frequency_mhz"), pt.frequency },
                           { QStringLiteral("zo_re"), reportNumber(pt.zo.real()) },
                           { QStringLiteral("zo_im"), reportNumber(pt.zo.imag()) },
                           { QStringLiteral("velocity_factor"), reportNumber(pt.velocityFactor) },
                           { QStringLiteral("loss_db_per_100m"), reportNumber(pt.loss * 100) },
                           { QStringLiteral("loss_uncertainty_db_per_100m"), reportNumber(pt.lossUncertainty * 100) } };
    };
    const auto resonanceRow = [](const MeasuredResonance &r) {
        return ReportRow { { QStringLiteral("frequency_mhz"), r.frequency },
                           { QStringLiteral("order"), r.order },
                           { QStringLiteral("velocity_factor"), reportNumber(r.velocityFactor) },
                           { QStringLiteral("loss_db_per_100m"), reportNumber(r.loss * 100) },
                           { QStringLiteral("loss_uncertainty_db_per_100m"), reportNumber(r.lossUncertainty * 100) },
                           { QStringLiteral("loss_problem"), r.lossFrom == ResonanceLoss::NotPassive ? QStringLiteral("not_passive")
                                                             : r.lossFrom == ResonanceLoss::NotBelowR0 ? QStringLiteral("not_below_r0")
                                                                                                       : QString() } };
    };
    QList<ReportRow> rows;
    for (const MeasuredLinePoint &pt : m.points)
        rows << pointRow(pt);
    for (const MeasuredResonance &r : m.resonances)
        rows << resonanceRow(r);
    if (command.format() == Format::Json) {
        QJsonArray points, resonances;
        for (const MeasuredLinePoint &pt : m.points)
            points.append(reportObject(pointRow(pt)));
        for (const MeasuredResonance &r : m.resonances)
            resonances.append(reportObject(resonanceRow(r)));
        const QJsonValue fit = m.hasFit ? QJsonValue(QJsonObject {
                                                  { QStringLiteral("k1"), m.fit.k1 },
                                                  { QStringLiteral("k2"), m.fit.k2 },
                                                  { QStringLiteral("k3"), m.fit.k3 },
                                                  { QStringLiteral("error"), m.fit.error },
                                                  { QStringLiteral("rms_db_per_100m"), reportNumber(m.rms) },
                                                  { QStringLiteral("implausible"), coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3) } })
                                        : QJsonValue(QJsonValue::Null);
        QJsonArray uncommon;
        for (double f : m.uncommon)
            uncommon.append(f);
        out << QJsonDocument(QJsonObject { { QStringLiteral("open_file"), open.fileName },
                                           { QStringLiteral("short_file"), shorted.fileName.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                                                      : QJsonValue(shorted.fileName) },
                                           { QStringLiteral("length_m"), in.length },
                                           { QStringLiteral("length_ft"), lengthInFeet(in.length, in.lengthFeet) },
                                           { QStringLiteral("points"), points },
                                           { QStringLiteral("resonances"), resonances },
                                           { QStringLiteral("uncommon_mhz"), uncommon },
                                           { QStringLiteral("fit"), fit },
                                           { QStringLiteral("velocity_factor"), reportNumber(roundedVelocityFactor(m.velocityFactor)) },
                                           { QStringLiteral("impedance_ohm"), m.openOnly ? QJsonValue(QJsonValue::Null)
                                                                                         : reportNumber(m.impedance) },
                                           { QStringLiteral("impedance_assumed_ohm"), m.openOnly ? reportNumber(m.impedance)
                                                                                                 : QJsonValue(QJsonValue::Null) },
                                           { QStringLiteral("analyser_error_db"), in.analyserError },
                                           { QStringLiteral("too_short_below_mhz"),
                                             std::isinf(m.tooShortBelow) ? QJsonValue(m.openOnly ? m.resonances.last().frequency
                                                                                                 : m.points.last().frequency)
                                                                         : reportNumber(m.tooShortBelow) },
                                           { QStringLiteral("too_short_everywhere"), std::isinf(m.tooShortBelow) } })
                        .toJson(QJsonDocument::Indented);
        return std::nullopt;
    }
    if (command.format() == Format::Csv) {
        QStringList keys;
        for (const ReportField &field : (m.openOnly ? resonanceRow({}) : pointRow({})))
            keys << field.first;
        out << QString::fromUtf8(reportCsv(keys, rows));
        return std::nullopt;
    }
    // For people.
    const QString unit = feet ? QStringLiteral("dB/100 ft") : QStringLiteral("dB/100 m");
    out << "Open end: " << open.fileName;
    if (!shorted.fileName.isEmpty())
        out << ", shorted end: " << shorted.fileName;
    out << ", " << (feet ? shortestNumber(in.lengthFeet) + QStringLiteral(" ft") : shortestNumber(in.length) + QStringLiteral(" m"))
        << '\n';
    QList<QStringList> table;
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            table << QStringList { plain(r.frequency, 4), QString::number(r.order), plain(r.velocityFactor, 4),
                                   plain(r.loss * per100, 2) };
        out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Quarter waves"), QStringLiteral("VF"), unit }, table,
                            { true, true, true, true });
    } else {
        for (const MeasuredLinePoint &pt : m.points)
            table << QStringList { plain(pt.frequency, 4), impedanceText(pt.zo, 2).trimmed(), plain(pt.velocityFactor, 4),
                                   plain(pt.loss * per100, 3) };
        out << alignedTable({ QStringLiteral("f/MHz"), QStringLiteral("Zo/ohm"), QStringLiteral("VF"), unit }, table,
                            { true, true, true, true });
    }
    Footnotes notes;
    if (m.openOnly) {
        for (const MeasuredResonance &r : m.resonances)
            if (r.lossFrom != ResonanceLoss::Measured)
                notes.add(resonanceLossText(r.lossFrom));
    } else if (std::any_of(m.points.cbegin(), m.points.cend(), [](const MeasuredLinePoint &pt) { return !pt.valid(); })) {
        notes.add(QStringLiteral("an ideal open or short at this frequency: no phase to read."));
    }
    notes.write(out);
    if (const QString tooShort = tooShortText(m.tooShortBelow); !tooShort.isEmpty())
        out << "Note: " << tooShort << '\n';
    if (!m.uncommon.isEmpty()) {
        QStringList list;
        for (double f : m.uncommon.mid(0, 10))
            list << shortestNumber(f);
        out << "Left out, in one sweep only: " << list.join(QLatin1String(", "))
            << (m.uncommon.size() > 10 ? QStringLiteral(" and %1 more").arg(m.uncommon.size() - 10) : QString()) << " MHz\n";
    }
    const auto g = [](double v) { return QString::number(v, 'g', 6); };
    if (m.hasFit) {
        out << "k1:       " << g(m.fit.k1) << " dB/m\n"
            << "k2:       " << g(m.fit.k2) << " dB/m per MHz\n"
            << "k3:       " << g(m.fit.k3) << " dB/m per sqrt(MHz)\n"
            << "RMS:      " << g(m.rms * per100 / 100) << ' ' << unit << ", largest " << g(m.worstDeviation * per100 / 100)
            << ' ' << unit << " at " << g(m.worstFrequency) << " MHz\n";
        if (coefficientsImplausible(m.fit.k1, m.fit.k2, m.fit.k3))
            out << "Warning: the fit gives physically implausible coefficients (k1 or k2 at or below -0.001, "
                   "or k3 not above 0).\n";
    } else {
        out << "No fit: fewer than three points with a loss."
            << (m.openOnly ? " For a loss, sweep up to the third resonance or add a shorted sweep.\n" : "\n");
    }
    out << "VF:       " << plain(roundedVelocityFactor(m.velocityFactor), 3) << '\n'
        << "Zo:       "
        << (m.openOnly ? QStringLiteral("not measured (%1 ohm assumed)").arg(plain(m.impedance, 1)) : plain(m.impedance, 1) + QStringLiteral(" ohm"))
        << '\n';
    if (saving)
        out << "Saved:    " << QDir::toNativeSeparators(target) << '\n';
    return std::nullopt;
}

// The nominal impedance `list` names: none for an empty file, which holds no cable.
double listedImpedance(const Cable &c)
{
    return c.emptyFile ? undefinedFigure : c.nominalImpedance();
}

std::optional<Failure> runList(const QStringList &arguments, QTextStream &out, QTextStream &err,
                               const ProgramLayout *layout)
{
    Command command(QStringLiteral("list"), QString(), true, layout, &err);
    if (auto f = command.parse(arguments))
        return f;
    QString folder;
    if (auto f = command.folder(&folder))
        return f;
    const QList<Cable> cables = readCableFolder(folder);
    switch (command.format()) {
    case Format::Json: {
        QJsonArray array;
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            array.append(QJsonObject { { QStringLiteral("file"), fileNameOf(c) },
                                       { QStringLiteral("name"), c.name },
                                       { QStringLiteral("span_mhz"), span.valid ? QJsonValue(QJsonArray { span.low, span.high })
                                                                                : QJsonValue(QJsonValue::Null) },
                                       { QStringLiteral("impedance_ohm"), reportNumber(listedImpedance(c)) },
                                       { QStringLiteral("velocity_factor"), reportNumber(c.velocityFactor) } });
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Csv:
        out << "file,name,span_low_mhz,span_high_mhz,impedance_ohm,velocity_factor\n";
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            out << csvField(fileNameOf(c)) << ',' << csvField(c.name) << ','
                << (span.valid ? shortestNumber(span.low) : QString()) << ','
                << (span.valid ? shortestNumber(span.high) : QString()) << ',' << (c.emptyFile ? QString() : shortestNumber(listedImpedance(c)))
                << ',' << (validVelocityFactor(c.velocityFactor) ? shortestNumber(c.velocityFactor) : QString()) << '\n';
        }
        break;
    case Format::Plain: {
        QList<QStringList> rows;
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            rows << QStringList { fileNameOf(c), c.name,
                                  span.valid ? shortestNumber(span.low) + QStringLiteral("–") + shortestNumber(span.high)
                                             : QString(),
                                  c.emptyFile ? QString() : shortestNumber(listedImpedance(c)),
                                  validVelocityFactor(c.velocityFactor) ? shortestNumber(c.velocityFactor) : QString() };
        }
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Points/MHz"),
                              QStringLiteral("Z/ohm"), QStringLiteral("VF") },
                            rows, { false, false, false, true, true });
        break;
    }
    }
    return std::nullopt;
}

std::optional<Failure> runFit(const QStringList &arguments, QTextStream &out)
{
    Command command(QStringLiteral("fit"), QStringLiteral("FILE"), false, nullptr);
    if (auto f = command.parse(arguments))
        return f;
    const QString path = command.argument();
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("no file '%1'").arg(echo(path)));
    if (auto f = readable(command, path))
        return f;
    QFile file(path);
    (void)file.open(QIODevice::ReadOnly);

    // The editor's table: ten rows, the points from the top.
    double f[10] = {}, d[10] = {};
    int n = 0;
    int lineNumber = 0;
    static const QRegularExpression separators(QStringLiteral("[,;\\s]+"));
    while (!file.atEnd()) {
        ++lineNumber;
        // A line is a point and a comment: a longer one is no points file, and the rest
        // of such a file is never read.
        const QByteArray bytes = file.readLine(1024);
        if (bytes.size() >= 1023 && !bytes.endsWith('\n'))
            return command.fail(QStringLiteral("%1:%2: line longer than 1000 characters").arg(path).arg(lineNumber));
        QString line = QString::fromUtf8(bytes);
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
        bool okF = false, okD = false;
        const double mhz = parts.value(0).toDouble(&okF);
        const double db = parts.value(1).toDouble(&okD);
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNumber);
        if (parts.size() != 2 || !okF || !okD || !std::isfinite(mhz) || !std::isfinite(db))
            return command.fail(QStringLiteral("%1: not a point \"MHz dB-per-100m\": %2").arg(where, echo(line)));
        if (mhz <= 0 || db <= 0)
            return command.fail(QStringLiteral("%1: a point needs a frequency and a loss above 0: %2").arg(where, line));
        if (n == 10)
            return command.fail(QStringLiteral("%1: more than ten points").arg(where));
        f[n] = mhz;
        d[n] = db;
        ++n;
    }
    // Fewer points than coefficients fit nothing: the solver would hand back its start values.
    if (n < 3)
        return command.fail(QStringLiteral("%1: %2 point%3; three coefficients need at least three")
                                    .arg(path).arg(n).arg(n == 1 ? QString() : QStringLiteral("s")));
    const FitResult fit = fitCoefficients(f, d);
    const bool implausible = coefficientsImplausible(fit.k1, fit.k2, fit.k3);
    const bool large = residualTooLarge(fit.error);
    if (command.format() == Format::Json) {
        out << QJsonDocument(QJsonObject { { QStringLiteral("k1"), fit.k1 },
                                           { QStringLiteral("k2"), fit.k2 },
                                           { QStringLiteral("k3"), fit.k3 },
                                           { QStringLiteral("error"), fit.error },
                                           { QStringLiteral("implausible"), implausible },
                                           { QStringLiteral("residual_too_large"), large } })
                        .toJson(QJsonDocument::Indented);
        return std::nullopt;
    }
    // As the editor shows them: six significant digits.
    const auto g = [](double v) { return QString::number(v, 'g', 6); };
    out << "Points:   " << n << '\n'
        << "k1:       " << g(fit.k1) << " dB/m\n"
        << "k2:       " << g(fit.k2) << " dB/m per MHz\n"
        << "k3:       " << g(fit.k3) << " dB/m per sqrt(MHz)\n"
        << "Residual: " << g(fit.error) << " (mean squared, (dB/100 m)^2; typically below 1)\n";
    if (implausible)
        out << "Warning: the fit gives physically implausible coefficients (k1 or k2 at or below -0.001, "
               "or k3 not above 0).\n";
    if (large)
        out << "Warning: the remaining error is relatively large.\n";
    return std::nullopt;
}

} // namespace

bool wantsCommandLine(const QString &firstArgument)
{
    return commands.contains(firstArgument) || firstArgument == QLatin1String("help") || firstArgument == QLatin1String("--help")
            || firstArgument == QLatin1String("-h") || firstArgument == QLatin1String("--version")
            || !firstArgument.startsWith(QLatin1Char('-'));
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    std::optional<Failure> failure;
    const bool asksHelp = rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"));
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
            || (command == QLatin1String("help") && rest.isEmpty())) {
        out << helpText();
    } else if (command == QLatin1String("help") || (commands.contains(command) && asksHelp)) {
        // One command's usage and options: "velmora loss --help" and "velmora help loss".
        const QString which = command == QLatin1String("help") ? rest.first() : command;
        const QString text = commandHelpText(which);
        if (text.isEmpty() || (command == QLatin1String("help") && rest.size() > 1))
            failure = Failure { 2, QStringLiteral("velmora help: no command '%1' (velmora --help lists them)").arg(echo(which)) };
        else
            out << text;
    } else if (command == QLatin1String("--version")) {
        out << "velmora " << VELMORA_VERSION << '\n';
    } else if (command == QLatin1String("list")) {
        failure = runList(rest, out, err, layout);
    } else if (command == QLatin1String("loss") || command == QLatin1String("bands")) {
        failure = runFigures(rest, command == QLatin1String("bands"), out, err, layout);
    } else if (command == QLatin1String("compare")) {
        failure = runCompare(rest, out, err, layout);
    } else if (command == QLatin1String("impedance")) {
        failure = runImpedance(rest, out, err, layout);
    } else if (command == QLatin1String("sweep")) {
        failure = runSweep(rest, out, err, layout);
    } else if (command == QLatin1String("measure")) {
        failure = runMeasure(rest, out, err);
    } else if (command == QLatin1String("fit")) {
        failure = runFit(rest, out);
    } else {
        failure = Failure { 2, QStringLiteral("velmora: unknown command '%1' (velmora --help lists them)").arg(echo(command)) };
    }
    out.flush();
    if (failure) {
        err << failure->message << '\n';
        err.flush();
        return failure->code;
    }
    return 0;
}
