// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "apppaths.h"
#include "bandpresets.h"
#include "cable.h"
#include "cablefolder.h"
#include "csvfield.h"
#include "feedline.h"
#include "fit.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>
#include <optional>

namespace {

const QString usage = QStringLiteral(
        "Usage:\n"
        "  velmora                      the calculator window\n"
        "  velmora list [--csv|--json]\n"
        "  velmora loss CABLE -f MHZ -l M [-p W] [--swr S [--swr-at-transmitter]] [--extra-loss DB] [--csv|--json]\n"
        "  velmora bands CABLE -l M [-p W] [--swr S [--swr-at-transmitter]] [--extra-loss DB] [--csv|--json]\n"
        "  velmora fit FILE [--json]\n"
        "  velmora --help | --version\n"
        "\n"
        "Every command takes --cable-folder DIR (default: the window's cable folder).\n"
        "CABLE: a file name in the cable folder (with or without .cbl), a path to a .cbl file,\n"
        "or a cable's name (whole name, any case).\n"
        "Defaults: power 100 W, SWR 1 at the antenna, extra loss 0 dB.\n"
        "FILE: one support point per line, \"MHz dB-per-100m\" separated by a comma, semicolon,\n"
        "tab or blanks; # starts a comment; at most ten points.\n"
        "Exit codes: 0 done, 1 a file could not be read, 2 bad input.\n");

const QStringList commands { QStringLiteral("list"), QStringLiteral("loss"), QStringLiteral("bands"),
                             QStringLiteral("fit") };

// A failure: the exit code and the one line that says why.
struct Failure
{
    int code;
    QString message;
};

// The shortest text that reads back to the same double, without an exponent; locale-free.
QString shortest(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString fixed(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("***");
}

QJsonValue jsonNumber(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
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
        text += padded.join(QLatin1String("  ")).trimmed() + QLatin1Char('\n');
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
    Command(const QString &name, const QString &positional, bool tables)
        : m_name(name)
    {
        m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
        m_parser.addOption({ QStringLiteral("cable-folder"), QStringLiteral("The cable folder."), QStringLiteral("DIR") });
        m_parser.addOption({ QStringLiteral("json"), QStringLiteral("JSON output.") });
        if (tables)
            m_parser.addOption({ QStringLiteral("csv"), QStringLiteral("CSV output.") });
        if (!positional.isEmpty())
            m_parser.addPositionalArgument(positional, positional);
        m_positional = positional;
    }

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    std::optional<Failure> parse(const QStringList &arguments)
    {
        if (!m_parser.parse(QStringList { QStringLiteral("velmora") } + arguments))
            return fail(m_parser.errorText());
        const QStringList rest = m_parser.positionalArguments();
        if (m_positional.isEmpty() && !rest.isEmpty())
            return fail(QStringLiteral("unexpected argument '%1'").arg(rest.first()));
        if (!m_positional.isEmpty() && rest.isEmpty())
            return fail(QStringLiteral("missing %1").arg(m_positional));
        if (rest.size() > 1)
            return fail(QStringLiteral("unexpected argument '%1'").arg(rest.at(1)));
        if (m_parser.isSet(QStringLiteral("json")) && m_parser.optionNames().contains(QStringLiteral("csv"))
                && m_parser.isSet(QStringLiteral("csv")))
            return fail(QStringLiteral("--csv and --json exclude each other"));
        return std::nullopt;
    }

    QString argument() const { return m_parser.positionalArguments().value(0); }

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
            return fail(QStringLiteral("%1%2: '%3' is not a number").arg(dash, option, text));
        if (v < low || v > high)
            return fail(QStringLiteral("%1%2: %3 lies outside %4 to %5").arg(dash, option, text, shortest(low), shortest(high)));
        *value = v;
        return std::nullopt;
    }

    // The cable folder: --cable-folder, or the window's.
    std::optional<Failure> folder(QString *folder) const
    {
        if (!m_parser.isSet(QStringLiteral("cable-folder"))) {
            *folder = AppPaths::folder(CableFolder);
            return std::nullopt;
        }
        *folder = m_parser.value(QStringLiteral("cable-folder"));
        if (!QFileInfo(*folder).isDir())
            return fail(QStringLiteral("--cable-folder: no folder '%1'").arg(*folder));
        return std::nullopt;
    }

    Failure fail(const QString &why, int code = 2) const
    {
        return { code, QStringLiteral("velmora %1: %2").arg(m_name, why) };
    }

private:
    QString m_name;
    QString m_positional;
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
        return std::nullopt;
    };
    // Names such as "RG-213/U" hold a slash too: a path is one that exists.
    const bool pathLike = which.contains(QLatin1Char('/')) || which.contains(QDir::separator());
    if (pathLike && QFileInfo::exists(which))
        return load(which);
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
        return command.fail(QStringLiteral("'%1' names %2 cables; give the file: %3").arg(which).arg(named.size()).arg(list(named)));
    if (!near.isEmpty())
        return command.fail(QStringLiteral("no cable '%1'; did you mean: %2").arg(which, list(near.mid(0, 10))));
    if (pathLike && which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive))
        return command.fail(QStringLiteral("no cable file '%1'").arg(which));
    return command.fail(QStringLiteral("no cable '%1' in %2 (velmora list shows them)")
                                .arg(which, QDir::toNativeSeparators(folder)));
}

// One computed case of `loss` or `bands`.
struct Case
{
    QString band;
    FeedlineInput input;
    FeedlineResult line;
};

void writeCases(QTextStream &out, Format format, const Cable &cable, const QList<Case> &cases, bool bands)
{
    const FrequencySpan span = cable.span();
    const QString file = fileNameOf(cable);
    if (format == Format::Json) {
        QJsonArray array;
        for (const Case &c : cases) {
            QJsonObject o;
            if (bands)
                o.insert(QStringLiteral("band"), c.band);
            o.insert(QStringLiteral("file"), file);
            o.insert(QStringLiteral("name"), cable.name);
            o.insert(QStringLiteral("frequency_mhz"), c.input.frequency);
            o.insert(QStringLiteral("length_m"), c.input.length);
            o.insert(QStringLiteral("power_w"), c.input.power);
            o.insert(QStringLiteral("matched_loss_db"), jsonNumber(c.line.cableLoss));
            o.insert(QStringLiteral("extra_loss_db"), jsonNumber(c.line.extraLoss));
            o.insert(QStringLiteral("mismatch_loss_db"), jsonNumber(c.line.mismatchLoss));
            o.insert(QStringLiteral("total_loss_db"), jsonNumber(c.line.totalLoss));
            o.insert(QStringLiteral("swr_antenna"), jsonNumber(c.line.swrAntenna));
            o.insert(QStringLiteral("swr_transmitter"), jsonNumber(c.line.swrTransmitter));
            o.insert(QStringLiteral("power_antenna_w"), jsonNumber(c.line.powerAntenna));
            o.insert(QStringLiteral("power_antenna_dbm"), jsonNumber(c.line.powerAntennaDbm));
            o.insert(QStringLiteral("outside_span"), span.excludes(c.input.frequency));
            o.insert(QStringLiteral("span_mhz"), span.valid ? QJsonValue(QJsonArray { span.low, span.high })
                                                            : QJsonValue(QJsonValue::Null));
            o.insert(QStringLiteral("impossible"), c.line.impossible);
            o.insert(QStringLiteral("model_nonpositive"), c.line.modelNonPositive);
            array.append(o);
        }
        out << (bands ? QJsonDocument(array) : QJsonDocument(array.first().toObject())).toJson(QJsonDocument::Indented);
        return;
    }
    if (format == Format::Csv) {
        QStringList header;
        if (bands)
            header << QStringLiteral("band");
        header << QStringLiteral("file") << QStringLiteral("name") << QStringLiteral("frequency_mhz")
               << QStringLiteral("length_m") << QStringLiteral("power_w") << QStringLiteral("matched_loss_db")
               << QStringLiteral("extra_loss_db") << QStringLiteral("mismatch_loss_db") << QStringLiteral("total_loss_db")
               << QStringLiteral("swr_antenna") << QStringLiteral("swr_transmitter") << QStringLiteral("power_antenna_w")
               << QStringLiteral("power_antenna_dbm") << QStringLiteral("outside_span") << QStringLiteral("span_low_mhz")
               << QStringLiteral("span_high_mhz") << QStringLiteral("impossible") << QStringLiteral("model_nonpositive");
        out << header.join(QLatin1Char(',')) << '\n';
        const auto number = [](double v) { return std::isfinite(v) ? shortest(v) : QString(); };
        for (const Case &c : cases) {
            QStringList row;
            if (bands)
                row << c.band;
            row << csvField(file) << csvField(cable.name) << shortest(c.input.frequency) << shortest(c.input.length)
                << shortest(c.input.power) << number(c.line.cableLoss) << number(c.line.extraLoss)
                << number(c.line.mismatchLoss) << number(c.line.totalLoss) << number(c.line.swrAntenna)
                << number(c.line.swrTransmitter) << number(c.line.powerAntenna) << number(c.line.powerAntennaDbm)
                << (span.excludes(c.input.frequency) ? QStringLiteral("true") : QStringLiteral("false"))
                << (span.valid ? shortest(span.low) : QString()) << (span.valid ? shortest(span.high) : QString())
                << (c.line.impossible ? QStringLiteral("true") : QStringLiteral("false"))
                << (c.line.modelNonPositive ? QStringLiteral("true") : QStringLiteral("false"));
            out << row.join(QLatin1Char(',')) << '\n';
        }
        return;
    }

    // For people: the window's decimals, units in the header.
    out << "Cable: " << cable.name << " (" << file << ")";
    if (span.valid)
        out << ", datasheet points " << shortest(span.low) << "–" << shortest(span.high) << " MHz";
    out << '\n';
    QStringList header;
    QList<bool> right;
    if (bands) {
        header << QStringLiteral("Band");
        right << false;
    }
    header << QStringLiteral("f/MHz") << QStringLiteral("Length/m") << QStringLiteral("Power/W")
           << QStringLiteral("Cable/dB") << QStringLiteral("Extra/dB") << QStringLiteral("Added by SWR/dB")
           << QStringLiteral("Total/dB") << QStringLiteral("SWR ant.") << QStringLiteral("SWR TX")
           << QStringLiteral("At antenna/W") << QStringLiteral("At antenna/dBm") << QStringLiteral("Estimate");
    right << true << true << true << true << true << true << true << true << true << true << true << false;
    QList<QStringList> rows;
    bool impossible = false;
    QStringList noLoss;
    for (const Case &c : cases) {
        QStringList row;
        if (bands)
            row << c.band;
        row << fixed(c.input.frequency, 3) << fixed(c.input.length, 3) << shortest(c.input.power)
            << fixed(c.line.cableLoss, 2) << fixed(c.line.extraLoss, 2) << fixed(c.line.mismatchLoss, 2)
            << fixed(c.line.totalLoss, 2) << fixed(c.line.swrAntenna, 2) << fixed(c.line.swrTransmitter, 2)
            << fixed(c.line.powerAntenna, 1) << fixed(c.line.powerAntennaDbm, 1)
            << (span.excludes(c.input.frequency) ? QStringLiteral("yes") : QString());
        rows << row;
        impossible = impossible || c.line.impossible;
        if (c.line.modelNonPositive)
            noLoss << shortest(c.input.frequency);
    }
    out << alignedTable(header, rows, right);
    if (!noLoss.isEmpty())
        out << "***: the cable model gives no loss at " << noLoss.join(QLatin1String(", "))
            << " MHz; no figure possible.\n";
    if (impossible)
        out << "***: an SWR this high at the transmitter is not possible with this line; "
               "the reading or the cable data is wrong.\n";
}

std::optional<Failure> station(const Command &command, bool withFrequency, FeedlineInput *in)
{
    const QCommandLineParser &p = command.parser();
    if (withFrequency && !p.isSet(QStringLiteral("f")))
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (!p.isSet(QStringLiteral("l")))
        return command.fail(QStringLiteral("missing -l M"));
    if (p.isSet(QStringLiteral("swr-at-transmitter")) && !p.isSet(QStringLiteral("swr")))
        return command.fail(QStringLiteral("--swr-at-transmitter needs --swr"));
    // The ranges of the window's fields.
    if (withFrequency) {
        if (auto f = command.number(QStringLiteral("f"), 0, 100000, 0, &in->frequency))
            return f;
    }
    if (auto f = command.number(QStringLiteral("l"), 0, 10000, 0, &in->length))
        return f;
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
}

std::optional<Failure> runFigures(const QStringList &arguments, bool bands, QTextStream &out)
{
    Command command(bands ? QStringLiteral("bands") : QStringLiteral("loss"), QStringLiteral("CABLE"), true);
    addStationOptions(command.parser(), !bands);
    if (auto f = command.parse(arguments))
        return f;
    FeedlineInput in;
    if (auto f = station(command, !bands, &in))
        return f;
    QString folder;
    if (auto f = command.folder(&folder))
        return f;
    Cable cable(QString{});
    if (auto f = findCable(command, folder, command.argument(), &cable))
        return f;

    QList<Case> cases;
    if (bands) {
        for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset) {
            in.frequency = preset->frequency;
            cases.append({ preset->band, in, feedline(&cable, in) });
        }
    } else {
        cases.append({ QString(), in, feedline(&cable, in) });
    }
    writeCases(out, command.format(), cable, cases, bands);
    return std::nullopt;
}

std::optional<Failure> runList(const QStringList &arguments, QTextStream &out)
{
    Command command(QStringLiteral("list"), QString(), true);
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
                                                                                : QJsonValue(QJsonValue::Null) } });
        }
        out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        break;
    }
    case Format::Csv:
        out << "file,name,span_low_mhz,span_high_mhz\n";
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            out << csvField(fileNameOf(c)) << ',' << csvField(c.name) << ',' << (span.valid ? shortest(span.low) : QString())
                << ',' << (span.valid ? shortest(span.high) : QString()) << '\n';
        }
        break;
    case Format::Plain: {
        QList<QStringList> rows;
        for (const Cable &c : cables) {
            const FrequencySpan span = c.span();
            rows << QStringList { fileNameOf(c), c.name,
                                  span.valid ? shortest(span.low) + QStringLiteral("–") + shortest(span.high) : QString() };
        }
        out << alignedTable({ QStringLiteral("File"), QStringLiteral("Name"), QStringLiteral("Points/MHz") }, rows,
                            { false, false, false });
        break;
    }
    }
    return std::nullopt;
}

std::optional<Failure> runFit(const QStringList &arguments, QTextStream &out)
{
    Command command(QStringLiteral("fit"), QStringLiteral("FILE"), false);
    if (auto f = command.parse(arguments))
        return f;
    const QString path = command.argument();
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("no file '%1'").arg(path));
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
        QString line = QString::fromUtf8(file.readLine());
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList parts = line.split(separators, Qt::SkipEmptyParts);
        bool okF = false, okD = false;
        const double mhz = parts.value(0).toDouble(&okF);
        const double db = parts.value(1).toDouble(&okD);
        const QString where = QStringLiteral("%1:%2").arg(path).arg(lineNumber);
        if (parts.size() != 2 || !okF || !okD || !std::isfinite(mhz) || !std::isfinite(db))
            return command.fail(QStringLiteral("%1: not a point \"MHz dB-per-100m\": %2").arg(where, line));
        if (mhz <= 0 || db <= 0)
            return command.fail(QStringLiteral("%1: a point needs a frequency and a loss above 0: %2").arg(where, line));
        if (n == 10)
            return command.fail(QStringLiteral("%1: more than ten points").arg(where));
        f[n] = mhz;
        d[n] = db;
        ++n;
    }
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
    return commands.contains(firstArgument) || firstArgument == QLatin1String("--help")
            || firstArgument == QLatin1String("-h") || firstArgument == QLatin1String("--version")
            || !firstArgument.startsWith(QLatin1Char('-'));
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    std::optional<Failure> failure;
    if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
        out << usage;
    } else if (command == QLatin1String("--version")) {
        out << "velmora " << VELMORA_VERSION << '\n';
    } else if (command == QLatin1String("list")) {
        failure = runList(rest, out);
    } else if (command == QLatin1String("loss") || command == QLatin1String("bands")) {
        failure = runFigures(rest, command == QLatin1String("bands"), out);
    } else if (command == QLatin1String("fit")) {
        failure = runFit(rest, out);
    } else {
        failure = Failure { 2, QStringLiteral("velmora: unknown command '%1' (velmora --help lists them)").arg(command) };
    }
    out.flush();
    if (failure) {
        err << failure->message << '\n';
        err.flush();
        return failure->code;
    }
    return 0;
}
