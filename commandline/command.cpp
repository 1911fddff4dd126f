// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/command.h"

#include "programpaths/apppaths.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cmath>

namespace cli {

// `takes` is a set of flags that decides which shared options exist; the command adds its own
// through parser() before it calls parse(). The layout and the error stream are kept as pointers
// and must outlive the command; folder() does without either if it is null.
Command::Command(const QString &name, const QString &positional, int takes, const ProgramLayout *layout, QTextStream *err)
    : m_name(name)
    , m_layout(layout)
    , m_err(err)
{
    // Options may follow the arguments: in "CABLE --json" the second word is still an option.
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    if (takes & Cables)
        m_parser.addOption({ QStringLiteral("cable-folder"), QStringLiteral("The cable folder."), QStringLiteral("DIR") });
    m_parser.addOption({ QStringLiteral("json"), QStringLiteral("JSON output.") });
    if (takes & Tables)
        m_parser.addOption({ QStringLiteral("csv"), QStringLiteral("CSV output.") });
    // The arguments the command takes, in order: "CABLE", "FILE CABLE".
    m_positional = positional.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &argument : std::as_const(m_positional))
        m_parser.addPositionalArgument(argument, argument);
}

// Gives the option as the user typed it, without its value: "--save=x.cbl" gives "--save". Where
// no word matches, as with a value joined to a short option ("-f14"), the dashes follow the length
// of the name.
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

// One list for the whole process, made at its first use and refilled by each parse(); it tells of
// the latest command only.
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

// Checks in a fixed order and reports the first fault: unknown options, options given twice, the
// number of arguments, then --csv with --json. The duplicates and the arguments can be read only
// after the parser has accepted the line.
CommandResult Command::parse(const QStringList &arguments)
{
    m_arguments = arguments;
    // Qt's own help of this parser names every option it was given.
    QStringList &declared = declaredOptions();
    declared.clear();
    // Takes the names from the part of a help line before its first double space: "-a, --bc <N>
    // Text" gives "-a" and "--bc". The names must stand at the start or after a comma, so a dash
    // within a value's name is not taken for an option.
    static const QRegularExpression optionWord(QStringLiteral("(?:^|, )(--?[A-Za-z][A-Za-z0-9-]*)"));
    for (const QString &line : m_parser.helpText().split(QLatin1Char('\n'))) {
        if (!line.trimmed().startsWith(QLatin1Char('-')))
            continue;
        for (auto it = optionWord.globalMatch(line.trimmed().section(QStringLiteral("  "), 0, 0)); it.hasNext();)
            declared << it.next().captured(1);
    }
    // Qt's parser skips the first word as the program's name; without it the first real argument
    // would be lost.
    if (!m_parser.parse(QStringList { QStringLiteral("velmora") } + arguments)) {
        const QStringList unknown = m_parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            // As typed, with its dashes: the parser gives the bare name.
            QString typed = (unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown.first();
            for (const QString &argument : arguments) {
                const QString option = argument.section(QLatin1Char('='), 0, 0);
                // Compares without the dashes: "--foo=3" is cut to "--foo" and found as "foo". If
                // nothing matches, the form built above stays.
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
        // count() finds a name repeated as typed, also for an option without a value; values()
        // finds two values given under different names of one option.
        if (names.count(name) > 1 || m_parser.values(name).size() > 1)
            return fail(QStringLiteral("%1 given twice").arg(written(name)));
    }
    const QStringList rest = m_parser.positionalArguments();
    // The line as pieces, or no line at all, takes the place of CABLE.
    QStringList expected = m_positional;
    const QStringList found = m_parser.optionNames();
    // If several of these are given, the first in this order is named in the message; CABLE is
    // dropped from the expected arguments in either case.
    const QString instead = found.contains(QStringLiteral("station")) ? QStringLiteral("--station")
            : found.contains(QStringLiteral("piece"))                 ? QStringLiteral("--piece")
            : found.contains(QStringLiteral("no-line"))               ? QStringLiteral("--no-line")
                                                                      : QString();
    if (!instead.isEmpty())
        expected.removeAll(QStringLiteral("CABLE"));
    // The number of arguments given is also the index of the first one missing: with "FILE CABLE"
    // and one argument, index 1 names CABLE.
    if (rest.size() < expected.size())
        return fail(QStringLiteral("missing %1").arg(expected.at(rest.size())));
    // Tells a needless CABLE from any other surplus word. With "FILE CABLE", --piece and two
    // arguments, index 1 is CABLE; with three, value(2) is empty and the general message below
    // follows.
    if (rest.size() > expected.size() && !instead.isEmpty() && m_positional.value(rest.size() - 1) == QLatin1String("CABLE"))
        return fail(QStringLiteral("CABLE '%1' and %2 exclude each other").arg(echo(rest.at(expected.size())), instead));
    if (rest.size() > expected.size())
        return fail(QStringLiteral("unexpected argument '%1'").arg(echo(rest.at(expected.size()))));
    // --csv exists only for commands with tables; looking in the names given first avoids Qt's
    // warning about an undeclared option.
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

// `*value` is set to the fallback, which is not checked against the limits, or to a number that
// passed every test. After a failure it is unchanged.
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
    // With a lower limit of 0, the value 0 is refused here but passes if the limit is included;
    // the upper limit is allowed either way.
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
    // The default folder is prepared first, if there is a layout; an empty reason means that it
    // worked. A folder given by option is only tested for existence, never created.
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
            // Goes to the error stream, so the note does not mix with JSON or CSV on the output.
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

// Only builds the result with the command's name in front; nothing is printed here, and the caller
// has to return it.
Failure Command::fail(const QString &why, int code) const
{
    return { code, QStringLiteral("velmora %1: %2").arg(m_name, why) };
}

QString echo(const QString &text)
{
    // The limit includes the ellipsis: 41 characters become the first 39 and the ellipsis, 40 in
    // all.
    constexpr int longest = 40;
    return text.size() <= longest ? text : text.left(longest - 1) + QChar(0x2026);
}

CommandResult readable(const Command &command, const QString &path)
{
    QFile file(path);
    // Opens the file for reading as the test itself; it is closed again when `file` goes out of
    // scope. A folder is caught before that, to be named as such.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return command.fail(QStringLiteral("cannot read %1: %2")
                                    .arg(QDir::toNativeSeparators(path),
                                         QFileInfo(path).isDir() ? QStringLiteral("is a folder") : file.errorString()),
                            1);
    return {};
}

} // namespace cli
