// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/exposureoptions.h"

#include "rf/constants.h"
#include "station/parameters.h"

#include <QLocale>

namespace cli {

namespace {

// Declares the options of an exposure evaluation, tells whether one of them was given, and turns
// them into ExposureSettings. This list and addExposureOptions name the same ten options and must
// stay in step: exposureOptionsGiven asks the parser for each name here, and Qt warns and answers
// false for an option that was never declared. A command therefore declares the options first,
// parses, and only then calls the other two functions.
const char *const exposureOptionNames[] = { "gain-dbi", "gain-dbd", "mode", "duty", "on-minutes", "off-minutes",
    "standard", "no-ground-reflection", "pattern-db", "distance" };

} // namespace

// An option with a third string takes a value, which that string names; no-ground-reflection has
// none and is a plain switch.
void addExposureOptions(QCommandLineParser &p)
{
    p.addOption({ QStringLiteral("gain-dbi"), QStringLiteral("dBi."), QStringLiteral("G") });
    p.addOption({ QStringLiteral("gain-dbd"), QStringLiteral("dBd."), QStringLiteral("G") });
    p.addOption({ QStringLiteral("mode"), QStringLiteral("Mode."), QStringLiteral("MODE") });
    p.addOption({ QStringLiteral("duty"), QStringLiteral("Duty factor."), QStringLiteral("D") });
    p.addOption({ QStringLiteral("on-minutes"), QStringLiteral("Minutes on."), QStringLiteral("M") });
    p.addOption({ QStringLiteral("off-minutes"), QStringLiteral("Minutes off."), QStringLiteral("N") });
    p.addOption({ QStringLiteral("standard"), QStringLiteral("Standard."), QStringLiteral("STD") });
    p.addOption({ QStringLiteral("no-ground-reflection"), QStringLiteral("No ground reflection.") });
    p.addOption({ QStringLiteral("pattern-db"), QStringLiteral("Pattern attenuation."), QStringLiteral("A") });
    p.addOption({ QStringLiteral("distance"), QStringLiteral("Distance."), QStringLiteral("M") });
}

bool exposureOptionsGiven(const Command &command)
{
    for (const char *name : exposureOptionNames) {
        if (command.parser().isSet(QLatin1String(name)))
            return true;
    }
    return false;
}

// Fills `s` step by step, so after a failure some fields may already be set and the caller should
// drop it. Mode, duty, minutes and distance keep the values `s` came with when their options are
// absent.
CommandResult exposureSettings(const Command &command, ExposureSettings *s)
{
    const QCommandLineParser &p = command.parser();
    // Equal answers mean both or neither was given; exactly one gain is required, as there is no
    // default for it.
    if (p.isSet(QStringLiteral("gain-dbi")) == p.isSet(QStringLiteral("gain-dbd")))
        return command.fail(QStringLiteral("give the antenna's gain: --gain-dbi G or --gain-dbd G"));
    if (p.isSet(QStringLiteral("gain-dbi"))) {
        if (auto f = command.number(QStringLiteral("gain-dbi"), parameters::gainDbi, 0, &s->gainDbi); !f)
            return f;
    } else {
        // The limits for dBd are those for dBi shifted down by the dipole's gain. Whatever passes
        // here lands within the dBi range again once that gain is added back below.
        const Parameter dbd { parameters::gainDbi.low - dipoleGainDbi, parameters::gainDbi.high - dipoleGainDbi, false, 0, 2 };
        double g = 0;
        if (auto f = command.number(QStringLiteral("gain-dbd"), dbd, 0, &g); !f)
            return f;
        s->gainDbi = g + dipoleGainDbi;
    }
    if (p.isSet(QStringLiteral("mode")) && p.isSet(QStringLiteral("duty")))
        return command.fail(QStringLiteral("--mode and --duty exclude each other"));
    if (p.isSet(QStringLiteral("mode"))) {
        const QString given = p.value(QStringLiteral("mode"));
        const std::optional<Mode> mode = modeOfKey(given);
        if (mode)
            s->mode = *mode;
        else
            return command.fail(
                QStringLiteral("--mode: '%1' is none of ssb, ssb-processed, cw, fm, rtty, digital, carrier").arg(echo(given)));
    }
    if (p.isSet(QStringLiteral("duty"))) {
        if (auto f = command.number(QStringLiteral("duty"), parameters::dutyFactor, 1, &s->duty); !f)
            return f;
    }
    // Unequal answers mean that only one of the pair was given. After this check, testing
    // on-minutes alone is enough for both.
    if (p.isSet(QStringLiteral("on-minutes")) != p.isSet(QStringLiteral("off-minutes")))
        return command.fail(QStringLiteral("--on-minutes and --off-minutes go together"));
    if (p.isSet(QStringLiteral("on-minutes"))) {
        if (auto f = command.number(QStringLiteral("on-minutes"), parameters::onMinutes, 0, &s->onMinutes); !f)
            return f;
        if (auto f = command.number(QStringLiteral("off-minutes"), parameters::offMinutes, 0, &s->offMinutes); !f)
            return f;
    }
    // Needs no isSet test: absent, it gives 0 dB, which is no attenuation.
    if (auto f = command.number(QStringLiteral("pattern-db"), parameters::patternAttenuation, 0, &s->patternDb); !f)
        return f;
    if (p.isSet(QStringLiteral("distance"))) {
        if (auto f = command.number(QStringLiteral("distance"), parameters::distance, 0, &s->distance); !f)
            return f;
        // The settings hold metres, so 10 with --feet becomes 3.048. The --feet option is not
        // declared here; the command must have added it to the same parser.
        if (p.isSet(QStringLiteral("feet")))
            s->distance *= metresPerFoot;
    }
    s->groundReflection = !p.isSet(QStringLiteral("no-ground-reflection"));
    // The standard of the user's country where none is named.
    const QString standard = p.isSet(QStringLiteral("standard")) ? p.value(QStringLiteral("standard"))
        : QLocale().language() == QLocale::German                ? QStringLiteral("bemfv")
                                                                 : QStringLiteral("fcc");
    // One run evaluates one standard: the list is replaced by the one named, not added to.
    if (const std::optional<ExposureStandard> named = exposureStandardOfKey(standard))
        s->standards = { *named };
    else
        return command.fail(QStringLiteral("--standard: '%1' is none of fcc, bemfv, icnirp").arg(echo(standard)));
    return {};
}

} // namespace cli
