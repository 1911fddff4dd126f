// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/options.h"

#include "reports/figuretext.h"

#include <QFileInfo>

namespace cli {

// Checks the options whose value needs more than its text (an impedance, a length, a sweep file,
// the pair --save and --name) and hands the value back through an out parameter. The functions
// read the parser that the Command already holds, so the options must be registered and parsed
// before. A false CommandResult carries the refusal and {} means success; callers use the out
// values only after success.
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

CommandResult impedanceOption(const Command &command, const QString &option, ComplexImpedance *z)
{
    const QString text = command.parser().value(option);
    if (!parseImpedance(text, z))
        return command.fail(QStringLiteral("--%1: '%2' is no impedance (R, R+jX, R-jX, R+Xj or R-Xj)").arg(option, echo(text)));
    // parseImpedance has filled *z by now, so a value refused for its range still stands there.
    if (!parameters::resistance.accepts(z->real()))
        return command.fail(QStringLiteral("--%1: R in '%2' lies outside %3 ohm").arg(option, echo(text), rangeText(parameters::resistance)));
    if (!parameters::reactance.accepts(z->imag()))
        return command.fail(QStringLiteral("--%1: X in '%2' lies outside %3 ohm").arg(option, echo(text), rangeText(parameters::reactance)));
    return {};
}

CommandResult length(const Command &command, double *metres, double *feet)
{
    // Without --feet, *feet keeps the caller's start value, and an undefined one then tells that
    // metres were typed. With it both are filled: 100 ft gives 30.48 m.
    if (!command.parser().isSet(QStringLiteral("feet")))
        return command.number(QStringLiteral("l"), parameters::length, 0, metres);
    if (auto f = command.number(QStringLiteral("l"), parameters::lengthFeet, 0, feet); !f)
        return f;
    *metres = *feet * metresPerFoot;
    return {};
}

CommandResult sweepOption(const Command &command, const QString &option, Sweep *sweep)
{
    const QString path = command.parser().value(option);
    // Checked first so that a mistyped path is reported with the option's name.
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
