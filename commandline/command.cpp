// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/command.h"

#include "programpaths/apppaths.h"
#include "cabletypes/cablefolder.h"
#include "reports/figuretext.h"
#include "reports/linetext.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "station/stationfile.h"
#include "rf/constants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace cli {

Command::Command(const QString &name, const QString &positional, int takes, const ProgramLayout *layout, QTextStream *err)
    : m_name(name)
    , m_layout(layout)
    , m_err(err)
{
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    if (takes & Cables)
        m_parser.addOption({ QStringLiteral("cable-folder"), QStringLiteral("The cable folder."), QStringLiteral("DIR") });
    m_parser.addOption({ QStringLiteral("json"), QStringLiteral("JSON output.") });
    if (takes & Tables)
        m_parser.addOption({ QStringLiteral("csv"), QStringLiteral("CSV output.") });
    // The arguments the command takes, in order: "CABLE", "FILE CABLE".
    m_positional = positional.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &name : std::as_const(m_positional))
        m_parser.addPositionalArgument(name, name);
}

QString Command::written(const QString &option) const
{
    for (const QString &argument : m_arguments) {
        const QString name = argument.section(QLatin1Char('='), 0, 0);
        if (name == QLatin1Char('-') + option || name == QLatin1String("--") + option)
            return name;
    }
    return (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
}

namespace {

QStringList &declaredOptions()
{
    static QStringList options;
    return options;
}

} // namespace

QStringList Command::lastDeclaredOptions()
{
    return declaredOptions();
}

CommandResult Command::parse(const QStringList &arguments)
{
    m_arguments = arguments;
    // Qt's own help of this parser names every option it was given.
    QStringList &declared = declaredOptions();
    declared.clear();
    static const QRegularExpression option(QStringLiteral("(?:^|, )(--?[A-Za-z][A-Za-z0-9-]*)"));
    for (const QString &line : m_parser.helpText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('-')))
            continue;
        for (auto it = option.globalMatch(line.trimmed().section(QStringLiteral("  "), 0, 0)); it.hasNext();)
            declared << it.next().captured(1);
    }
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
    // An option given twice is refused: which one was meant? Only --piece is a list.
    const QStringList names = m_parser.optionNames();
    for (const QString &name : names) {
        if (name == QLatin1String("piece"))
            continue;
        if (names.count(name) > 1 || m_parser.values(name).size() > 1)
            return fail(QStringLiteral("%1 given twice").arg(written(name)));
    }
    const QStringList rest = m_parser.positionalArguments();
    // The line as pieces, or no line at all, takes the place of CABLE.
    QStringList expected = m_positional;
    const QStringList found = m_parser.optionNames();
    const QString instead = found.contains(QStringLiteral("station")) ? QStringLiteral("--station")
            : found.contains(QStringLiteral("piece"))                 ? QStringLiteral("--piece")
            : found.contains(QStringLiteral("no-line"))               ? QStringLiteral("--no-line")
                                                                      : QString();
    if (!instead.isEmpty())
        expected.removeAll(QStringLiteral("CABLE"));
    if (rest.size() < expected.size())
        return fail(QStringLiteral("missing %1").arg(expected.at(rest.size())));
    if (rest.size() > expected.size() && !instead.isEmpty() && m_positional.value(rest.size() - 1) == QLatin1String("CABLE"))
        return fail(QStringLiteral("CABLE '%1' and %2 exclude each other").arg(echo(rest.at(expected.size())), instead));
    if (rest.size() > expected.size())
        return fail(QStringLiteral("unexpected argument '%1'").arg(echo(rest.at(expected.size()))));
    if (m_parser.isSet(QStringLiteral("json")) && m_parser.optionNames().contains(QStringLiteral("csv"))
            && m_parser.isSet(QStringLiteral("csv")))
        return fail(QStringLiteral("--csv and --json exclude each other"));
    return {};
}

Format Command::format() const
{
    if (m_parser.isSet(QStringLiteral("json")))
        return Format::Json;
    if (m_parser.optionNames().contains(QStringLiteral("csv")) && m_parser.isSet(QStringLiteral("csv")))
        return Format::Csv;
    return Format::Plain;
}

CommandResult Command::number(const QString &option, double low, double high, double fallback, double *value,
                                       Bound lowBound) const
{
    if (!m_parser.isSet(option)) {
        *value = fallback;
        return {};
    }
    const QString text = m_parser.value(option);
    bool ok = false;
    const double v = text.toDouble(&ok); // the C locale's number, whatever the user's
    const QString name = written(option);
    if (!ok || !std::isfinite(v)) {
        // A number beyond a double's reach is one all the same: say so.
        static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)[eE]([+-]?)\\d+$"));
        if (const QRegularExpressionMatch m = decimal.match(text.trimmed()); m.hasMatch())
            return fail(QStringLiteral("%1: '%2' is too %3 a number").arg(name, echo(text),
                                                                          m.captured(2) == QLatin1String("-") ? QStringLiteral("small")
                                                                                                              : QStringLiteral("large")));
        return fail(QStringLiteral("%1: '%2' is not a number").arg(name, echo(text)));
    }
    if (lowBound == Bound::Excluded && (!(v > low) || v > high))
        return fail(QStringLiteral("%1: %2 lies outside %3 (excluded) to %4").arg(name, echo(text), shortestNumber(low), shortestNumber(high)));
    if (v < low || v > high)
        return fail(QStringLiteral("%1: %2 lies outside %3 to %4").arg(name, echo(text), shortestNumber(low), shortestNumber(high)));
    *value = v;
    return {};
}

CommandResult Command::number(const QString &option, const Parameter &parameter, double fallback, double *value) const
{
    return number(option, parameter.low, parameter.high, fallback, value,
                  parameter.lowExcluded ? Bound::Excluded : Bound::Included);
}

CommandResult Command::folder(QString *folder) const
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
        return {};
    }
    *folder = m_parser.value(QStringLiteral("cable-folder"));
    if (!QFileInfo(*folder).isDir())
        return fail(QStringLiteral("--cable-folder: no folder '%1'").arg(echo(*folder)));
    return {};
}

Failure Command::fail(const QString &why, int code) const
{
    return { code, QStringLiteral("velmora %1: %2").arg(m_name, why) };
}

QString echo(const QString &text)
{
    constexpr int longest = 40;
    return text.size() <= longest ? text : text.left(longest - 1) + QChar(0x2026);
}

QString plain(double value, int decimals)
{
    return fixed(value, decimals).trimmed();
}

QString returnLossText(double db)
{
    return std::isinf(db) && db > 0 ? QStringLiteral("inf") : plain(db, 2);
}

QString lengthText(double metres, double feet)
{
    return std::isfinite(feet) ? QString::number(feet, 'f', 3) : QString::number(metres, 'f', 3);
}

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

void Footnotes::add(const QString &reason)
{
    if (!m_reasons.contains(reason))
        m_reasons << reason;
}

void Footnotes::addLine(const FeedlineResult &r, double frequency, double power, bool dbmShown)
{
    if (r.problem == LineProblem::EmptyFile)
        add(QStringLiteral("the cable file is empty: %1").arg(emptyFileNote()));
    else if (r.problem == LineProblem::ModelNonPositive)
        add(modelNonPositiveNote(frequency));
    else if (r.impossible)
        add(QStringLiteral("an SWR this high at the transmitter is not possible with this line; the reading or the "
                           "cable data is wrong."));
    else if (!r.valid())
        add(QStringLiteral("the cable's coefficients give no number at %1 MHz.").arg(shortestNumber(frequency)));
    else if (!(power > 0) && dbmShown)
        add(QStringLiteral("no dBm figure for 0 W."));
}

void Footnotes::write(QTextStream &out) const
{
    for (const QString &reason : m_reasons)
        out << "***: " << reason << '\n';
}

CommandResult readable(const Command &command, const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return command.fail(QStringLiteral("cannot read %1: %2")
                                    .arg(QDir::toNativeSeparators(path),
                                         QFileInfo(path).isDir() ? QStringLiteral("is a folder") : file.errorString()),
                            1);
    return {};
}

CommandResult saveOptions(const Command &command, bool *saving)
{
    const QCommandLineParser &p = command.parser();
    *saving = p.isSet(QStringLiteral("save"));
    const QString target = p.value(QStringLiteral("save"));
    if (*saving && !target.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive))
        return command.fail(QStringLiteral("--save: '%1' is no cable file name (*.cbl)").arg(echo(target)));
    if (*saving && !p.isSet(QStringLiteral("name")))
        return command.fail(QStringLiteral("--save needs --name NAME"));
    if (p.isSet(QStringLiteral("name")) && !*saving)
        return command.fail(QStringLiteral("--name needs --save FILE.cbl"));
    return {};
}

CommandResult saveNewCable(const Command &command, Cable cable, const QString &what)
{
    const QString target = command.parser().value(QStringLiteral("save"));
    const auto taken = [&] {
        return command.fail(QStringLiteral("--save: %1 exists; %2 never replaces a file").arg(QDir::toNativeSeparators(target), what),
                            1);
    };
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
        return taken();
    cable.name = command.parser().value(QStringLiteral("name"));
    cable.filePath = target;
    const SaveResult saved = cable.saveAsNew();
    if (saved && saved.value() != target) {
        QFile::remove(saved.value()); // the name was taken meanwhile
        return taken();
    }
    if (!saved)
        return command.fail(QStringLiteral("cannot write %1: %2").arg(QDir::toNativeSeparators(target), saved.error().reason), 1);
    return {};
}

CommandResult findCable(const Command &command, const QString &folder, const QString &which, Cable *cable)
{
    const auto load = [&](const QString &path) -> CommandResult {
        if (auto failure = readable(command, path); !failure)
            return failure;
        *cable = Cable(path);
        cable->load(path);
        if (cable->emptyFile)
            return command.fail(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), emptyFileNote()));
        return {};
    };
    // Names such as "RG-213/U" hold a slash too: a path is one that exists.
    const bool pathLike = which.contains(QLatin1Char('/')) || which.contains(QDir::separator());
    if (pathLike && QFileInfo::exists(which)) {
        // Any file would read as a cable with the default coefficients: only a cable file
        // with its model counts.
        if (!which.endsWith(QLatin1String(".cbl"), Qt::CaseInsensitive) && !QFileInfo(which).isDir())
            return command.fail(QStringLiteral("%1 is not a cable file (*.cbl)").arg(QDir::toNativeSeparators(which)));
        if (auto failure = readable(command, which); !failure)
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

CommandResult theCable(const Command &command, Cable *cable, int which)
{
    QString folder;
    if (auto f = command.folder(&folder); !f)
        return f;
    return findCable(command, folder, command.argument(which), cable);
}

CommandResult impedanceOption(const Command &command, const QString &option, ComplexImpedance *z)
{
    const QString text = command.parser().value(option);
    if (!parseImpedance(text, z))
        return command.fail(QStringLiteral("--%1: '%2' is no impedance (R, R+jX, R-jX, R+Xj or R-Xj)").arg(option, echo(text)));
    if (!parameters::resistance.accepts(z->real()))
        return command.fail(QStringLiteral("--%1: R in '%2' lies outside %3 ohm").arg(option, echo(text), rangeText(parameters::resistance)));
    if (!parameters::reactance.accepts(z->imag()))
        return command.fail(QStringLiteral("--%1: X in '%2' lies outside %3 ohm").arg(option, echo(text), rangeText(parameters::reactance)));
    return {};
}

CommandResult length(const Command &command, double *metres, double *feet)
{
    if (!command.parser().isSet(QStringLiteral("feet")))
        return command.number(QStringLiteral("l"), parameters::length, 0, metres);
    if (auto f = command.number(QStringLiteral("l"), parameters::lengthFeet, 0, feet); !f)
        return f;
    *metres = *feet * metresPerFoot;
    return {};
}

LineInput StationInputs::line(const LinePieces &pieces) const
{
    LineInput in;
    in.pieces = stationLine(pieces, connectors);
    in.frequency = frequency;
    in.power = power;
    in.swr = swr;
    in.at = at;
    return in;
}

LineInput StationInputs::line(const Cable &cable) const
{
    LinePiece piece = LinePiece::cablePiece(cable, length, true);
    piece.lengthFeet = lengthFeet;
    return line(LinePieces { piece });
}

CommandResult station(const Command &command, bool withFrequency, StationInputs *in, const Station *file)
{
    const QCommandLineParser &p = command.parser();
    const Station none;
    const Station &given = file ? *file : none;
    if (withFrequency && !p.isSet(QStringLiteral("f")) && !given.frequency)
        return command.fail(QStringLiteral("missing -f MHZ"));
    if (piecesGiven(command)) {
        if (p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("-l: the pieces give the line's length"));
    } else {
        if (!p.isSet(QStringLiteral("l")))
            return command.fail(QStringLiteral("missing -l LENGTH"));
        if (auto f = length(command, &in->length, &in->lengthFeet); !f)
            return f;
    }
    if (p.isSet(QStringLiteral("swr-at-transmitter")) && !p.isSet(QStringLiteral("swr")))
        return command.fail(QStringLiteral("--swr-at-transmitter needs --swr"));
    // The ranges of the window's fields; the station file's figures where no option is given.
    if (withFrequency) {
        // As `impedance` and `tuner`: an RF line has no figures at 0 MHz.
        if (auto f = command.number(QStringLiteral("f"), parameters::frequency, given.frequency.value_or(0), &in->frequency); !f)
            return f;
        if (!(in->frequency > 0))
            return command.fail(QStringLiteral("%1: a line has no figures at 0 MHz").arg(command.written(QStringLiteral("f"))));
    }
    if (auto f = command.number(QStringLiteral("p"), parameters::power, given.power.value_or(parameters::power.fallback), &in->power); !f)
        return f;
    if (auto f = command.number(QStringLiteral("swr"), parameters::swr, given.swr.value_or(parameters::swr.fallback), &in->swr); !f)
        return f;
    if (auto f = command.number(QStringLiteral("extra-loss"), parameters::connectors, given.extraLoss.value_or(0), &in->connectors); !f)
        return f;
    in->at = p.isSet(QStringLiteral("swr-at-transmitter")) ? LineEnd::Transmitter
            : p.isSet(QStringLiteral("swr"))                    ? LineEnd::Antenna
                                                                : given.swrAt.value_or(LineEnd::Antenna);
    return {};
}

bool piecesGiven(const Command &command)
{
    const QStringList found = command.parser().optionNames();
    return found.contains(QStringLiteral("piece")) || found.contains(QStringLiteral("station"));
}

void addPieceOptions(QCommandLineParser &p)
{
    p.addOption({ QStringLiteral("piece"), QStringLiteral("A piece of the line."), QStringLiteral("PIECE") });
    p.addOption({ QStringLiteral("station"), QStringLiteral("A station file."), QStringLiteral("FILE") });
}

CommandResult linePieces(const Command &command, LinePieces *pieces, Station *file)
{
    const QCommandLineParser &p = command.parser();
    if (!piecesGiven(command))
        return {};
    const QStringList given = p.values(QStringLiteral("piece"));
    if (p.isSet(QStringLiteral("station"))) {
        if (!given.isEmpty())
            return command.fail(QStringLiteral("--station and --piece exclude each other"));
        const QString path = p.value(QStringLiteral("station"));
        if (!QFileInfo::exists(path))
            return command.fail(QStringLiteral("--station: no file '%1'").arg(echo(path)));
        if (auto f = readable(command, path); !f)
            return f;
        QString folder;
        if (auto f = command.folder(&folder); !f)
            return f;
        const StationReadResult read = readStationFile(path, readCableFolder(folder));
        if (!read)
            return command.fail(read.error());
        *file = read->station;
        // A station kept in feet (or --feet) shows its lengths in feet, as the window does.
        const bool inFeet = read->station.feet.value_or(false) || p.isSet(QStringLiteral("feet"));
        for (const StationPiece &piece : read->station.pieces) {
            *pieces << piece.piece;
            if (inFeet && pieces->last().isCable() && std::isnan(pieces->last().lengthFeet))
                pieces->last().lengthFeet = pieces->last().length / metresPerFoot;
        }
        return {};
    }
    const bool feet = p.isSet(QStringLiteral("feet"));
    QString folder;
    for (const QString &text : given) {
        const auto wrong = [&](const QString &why) {
            return command.fail(QStringLiteral("--piece '%1': %2").arg(echo(text), why));
        };
        const auto number = [](const QString &t, double *v) {
            bool ok = false;
            *v = t.toDouble(&ok); // the C locale's number, whatever the user's
            return ok && std::isfinite(*v);
        };
        if (text.startsWith(QLatin1String("part:"))) {
            // part:LOSS or part:LOSS:NAME (the name may hold colons).
            const QString loss = text.section(QLatin1Char(':'), 1, 1);
            const QString name = text.section(QLatin1Char(':'), 2);
            double db = 0;
            if (!number(loss, &db) || !parameters::partLoss.accepts(db))
                return wrong(QStringLiteral("a part is part:LOSS[:NAME], LOSS in dB from %1").arg(rangeText(parameters::partLoss)));
            *pieces << LinePiece::part(name.isEmpty() ? QStringLiteral("part") : name, db);
            continue;
        }
        // CABLE:LENGTH, the length after the last colon (a path may hold one).
        const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
        double length = 0;
        if (colon <= 0 || !number(text.mid(colon + 1), &length))
            return wrong(QStringLiteral("a piece is CABLE:LENGTH or part:LOSS[:NAME]"));
        const double longest = (feet ? parameters::lengthFeet : parameters::length).high;
        if (!(length > 0))
            return wrong(QStringLiteral("a length at or below 0"));
        if (length > longest)
            return wrong(QStringLiteral("%1 lies outside 0 to %2").arg(echo(text.mid(colon + 1)), shortestNumber(longest)));
        if (folder.isEmpty()) {
            if (auto f = command.folder(&folder); !f)
                return f;
        }
        Cable cable;
        if (auto f = findCable(command, folder, text.left(colon), &cable); !f)
            return command.fail(QStringLiteral("--piece '%1': %2").arg(echo(text), f.error().message.section(QStringLiteral(": "), 1)), f.error().code);
        LinePiece piece = LinePiece::cablePiece(cable, feet ? length * metresPerFoot : length);
        if (feet)
            piece.lengthFeet = length;
        *pieces << piece;
    }
    if (mainRunIndex(*pieces) < 0)
        return command.fail(QStringLiteral("--piece: a line needs at least one cable"));
    *pieces = withMainRun(*pieces);
    return {};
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

QString wattsText(double watts)
{
    return std::isfinite(watts) ? QString::number(watts, 'f', 0) : QString();
}

QString voltagePercentText(const VoltageCheck &check)
{
    return check.compares() ? plain(check.percent, 0) + (check.over ? QStringLiteral("*") : QString()) : QString();
}

CommandResult sweepOption(const Command &command, const QString &option, Sweep *sweep)
{
    const QString path = command.parser().value(option);
    if (!QFileInfo::exists(path))
        return command.fail(QStringLiteral("--%1: no file '%2'").arg(option, echo(path)));
    if (auto f = readable(command, path); !f)
        return f;
    const SweepReadResult read = readSweepFile(path);
    if (!read)
        return command.fail(read.error());
    *sweep = read.value();
    return {};
}

} // namespace cli
