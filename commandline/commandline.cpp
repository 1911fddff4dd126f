// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/commandline.h"

#include "commandline/commands.h"
#include "commandline/help.h"

#include <QTextStream>

using namespace cli;

// Routes a command line to the function that carries it out and turns the outcome into an exit
// code. The static table here pairs each command name with its run function, and find() searches
// it both for the choice between window and command line and for the dispatch. Help, version,
// unknown names and real commands all end in one CommandResult, whose failure, if there is one, is
// printed to `err` at the end of runCommandLine.
const QList<CommandEntry> &cli::commandTable()
{
    static const QList<CommandEntry> table {
        { "list", runList },           { "loss", runLoss },       { "bands", runBands }, { "compare", runCompare },
        { "impedance", runImpedance }, { "sweep", runSweep },     { "tuner", runTuner },     { "exposure", runExposure },     { "report", runReport },     { "antenna", runAntenna },
        { "measure", runMeasure },
        { "geometry", runGeometry }, { "fit", runFit },
    };
    return table;
}

namespace {

// The pointer stays good for the program's whole run, since it points into the static table. Names
// match exactly, case included.
const CommandEntry *find(const QString &name)
{
    for (const CommandEntry &entry : commandTable()) {
        if (name == QLatin1String(entry.name))
            return &entry;
    }
    return nullptr;
}

bool isCommand(const QString &name)
{
    return find(name) != nullptr;
}

} // namespace

// An empty string counts as a command line too, as it does not start with '-'. An option not named
// here, such as -x, gives false.
bool wantsCommandLine(const QString &firstArgument)
{
    return isCommand(firstArgument) || firstArgument == QLatin1String("help") || firstArgument == QLatin1String("--help")
            || firstArgument == QLatin1String("-h") || firstArgument == QLatin1String("--version")
            || !firstArgument.startsWith(QLatin1Char('-'));
}

int runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err, const ProgramLayout *layout)
{
    const QString command = arguments.value(0);
    const QStringList rest = arguments.mid(1);
    CommandResult failure;
    // Help wins wherever it stands among a command's arguments: `compare --sort KEY --help` prints
    // the help and runs nothing.
    const bool asksHelp = rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"));
    if (command == QLatin1String("--help") || command == QLatin1String("-h")
            || (command == QLatin1String("help") && rest.isEmpty())) {
        out << helpText();
    } else if (command == QLatin1String("help") || (isCommand(command) && asksHelp)) {
        // One command's usage and options: "velmora loss --help" and "velmora help loss".
        const QString which = command == QLatin1String("help") ? rest.first() : command;
        const QString text = commandHelpText(which);
        if (text.isEmpty() || (command == QLatin1String("help") && rest.size() > 1))
            failure = Failure { 2, QStringLiteral("velmora help: no command '%1' (velmora --help lists them)").arg(echo(which)) };
        else
            out << text;
    } else if (command == QLatin1String("--version")) {
        out << "velmora " << VELMORA_VERSION << '\n';
    } else if (const CommandEntry *entry = find(command)) {
        failure = entry->run(rest, out, err, layout);
    } else {
        failure = Failure { 2, QStringLiteral("velmora: unknown command '%1' (velmora --help lists them)").arg(echo(command)) };
    }
    // Results go out before the message, so they come first where both streams share a terminal.
    out.flush();
    if (!failure) {
        err << failure.error().message << '\n';
        err.flush();
        return failure.error().code;
    }
    return 0;
}
