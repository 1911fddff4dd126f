// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tuneroptions.h"

#include "station/parameters.h"

namespace cli {

namespace {

// Q: a number above 0, or "inf" for a loss-free part.
CommandResult quality(const Command &command, const QString &option, const Parameter &parameter, double *q)
{
    const QString text = command.parser().value(option);
    if (!command.parser().isSet(option)) {
        *q = parameter.fallback;
        return {};
    }
    // The word is caught, in upper or lower case, before number() sees the text, so `INF` gives
    // infiniteQ without being parsed as a number.
    if (text.compare(QLatin1String("inf"), Qt::CaseInsensitive) == 0) {
        *q = infiniteQ;
        return {};
    }
    // The error code is passed on unchanged; only the message grows, to name the one value here
    // that is not a number.
    if (auto f = command.number(option, parameter, parameter.fallback, q); !f)
        return Failure { f.error().code, f.error().message + QStringLiteral("; a loss-free part is inf") };
    return {};
}

// The lookup in tunerSettings() compares these keys exactly, case included. Its error message
// lists the same keys by hand, so a new row needs a change there too.
const struct
{
    const char *key;
    TunerNetwork network;
} networks[] = {
    { "auto", TunerNetwork::Auto },
    { "l-lowpass-load", TunerNetwork::LowPassLoad },
    { "l-lowpass-source", TunerNetwork::LowPassSource },
    { "l-highpass-load", TunerNetwork::HighPassLoad },
    { "l-highpass-source", TunerNetwork::HighPassSource },
    { "t", TunerNetwork::T },
};

} // namespace

// The option names must stay spelt as tunerSettings() asks for them.
void addTunerOptions(QCommandLineParser &p)
{
    p.addOption({ QStringLiteral("network"), QStringLiteral("The network."), QStringLiteral("NET") });
    p.addOption({ QStringLiteral("q-coil"), QStringLiteral("The coil's Q."), QStringLiteral("Q") });
    p.addOption({ QStringLiteral("q-cap"), QStringLiteral("The capacitors' Q."), QStringLiteral("Q") });
    p.addOption({ QStringLiteral("c-max"), QStringLiteral("The largest capacitor of a T, pF."), QStringLiteral("PF") });
    p.addOption({ QStringLiteral("c-max-l"), QStringLiteral("The largest capacitor of an L network, pF."), QStringLiteral("PF") });
    p.addOption({ QStringLiteral("c2"), QStringLiteral("A T's C2, pF."), QStringLiteral("PF") });
}

// Stops at the first failure, with the earlier results already written: use the outputs only on
// success. Without `--network` or `--c2` the matching setting keeps the value the caller put in.
CommandResult tunerSettings(const Command &command, TunerSettings *s, double *cMax, double *cMaxL)
{
    const QCommandLineParser &p = command.parser();
    const QString network = p.value(QStringLiteral("network"));
    bool known = !p.isSet(QStringLiteral("network"));
    for (const auto &n : networks) {
        if (network == QLatin1String(n.key)) {
            s->network = n.network;
            known = true;
        }
    }
    if (!known)
        return command.fail(QStringLiteral("--network: no network '%1' (auto, l-lowpass-load, l-lowpass-source, "
                                           "l-highpass-load, l-highpass-source, t)").arg(echo(network)));
    if (auto f = quality(command, QStringLiteral("q-coil"), parameters::qCoil, &s->qCoil); !f)
        return f;
    if (auto f = quality(command, QStringLiteral("q-cap"), parameters::qCapacitor, &s->qCapacitor); !f)
        return f;
    // The tuner controls' ranges, in pF.
    if (auto f = command.number(QStringLiteral("c-max"), parameters::cMaxT, parameters::cMaxT.fallback, cMax); !f)
        return f;
    // The setting is in farads while *cMax stays in pF: 250 becomes 2.5e-10 here and is still 250
    // for the caller.
    s->cMax = *cMax * 1e-12;
    if (auto f = command.number(QStringLiteral("c-max-l"), parameters::cMaxL, parameters::cMaxL.fallback, cMaxL); !f)
        return f;
    s->cMaxL = *cMaxL * 1e-12;
    if (p.isSet(QStringLiteral("c2"))) {
        // Needs the network settled by the lookup above. `auto` is refused too, even if a T might
        // come out of it.
        if (s->network != TunerNetwork::T)
            return command.fail(QStringLiteral("--c2: only a T network (--network t) has a C2"));
        double c2 = 0;
        if (auto f = command.number(QStringLiteral("c2"), parameters::c2, 0, &c2); !f)
            return f;
        s->c2 = c2 * 1e-12;
    }
    return {};
}

} // namespace cli
