// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A command's options: the parse with the checks of the program's ranges, the cable folder,
// and the one line a failure says. Each command is a file of its own (list.cpp, loss.cpp, ...)
// over this and its neighbours: options.h (typed options), cablelookup.h (the cable named),
// pieces.h (the station's line), plaintext.h (tables for people).

#include "base/result.h"
#include "station/parameters.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QTextStream;
struct ProgramLayout;

namespace cli {

// What a message echoes of the user's input: at most 40 characters, so a pasted file or a
// runaway argument cannot flood the terminal.
QString echo(const QString &text);

// A failure: the exit code and the one line that says why.
struct Failure
{
    int code = 0;
    QString message;
};
// A command's run, or one step of it: done, or the failure that ends it.
using CommandResult = Result<void, Failure>;

enum class Format { Plain, Csv, Json };

// The options every command shares, and the parse of one command's arguments.
class Command
{
public:
    // What a command takes beyond --json: --csv where it writes tables, --cable-folder where it
    // reads cables (and only there: an option that would change nothing is refused).
    enum Takes { JsonOnly = 0, Tables = 1, Cables = 2 };

    // `positional`: the arguments the command takes, in order ("CABLE", "FILE CABLE").
    Command(const QString &name, const QString &positional, int takes, const ProgramLayout *layout,
            QTextStream *err = nullptr);

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }

    CommandResult parse(const QStringList &arguments);

    // The command's argument `i` (0 the first).
    QString argument(int i = 0) const { return m_parser.positionalArguments().value(i); }

    Format format() const;

    // A number option: absent gives `fallback`; present, it must parse and lie in the
    // window's range for that field (above `low`, where that is excluded).
    enum class Bound { Included, Excluded };
    CommandResult number(const QString &option, double low, double high, double fallback, double *value,
                         Bound lowBound = Bound::Included) const;
    // The same in the range of an input of the program (above its low end where that is a
    // field's special value).
    CommandResult number(const QString &option, const Parameter &parameter, double fallback, double *value) const;
    // The option as the user wrote it, "--r" or "-r", for messages.
    QString written(const QString &option) const;

    // The cable folder: --cable-folder, or the window's, made ready as the window makes it.
    CommandResult folder(QString *folder) const;

    Failure fail(const QString &why, int code = 2) const;

    // The options the last command parsed had declared, "-f" and "--frequency" alike: what its
    // help must name, and a test checks that it does.
    static QStringList lastDeclaredOptions();

private:
    QString m_name;
    QStringList m_positional;
    const ProgramLayout *m_layout;
    QTextStream *m_err;
    QCommandLineParser m_parser;
    QStringList m_arguments;
};

// Exit 1 where the file cannot be read: a folder, no permission.
CommandResult readable(const Command &command, const QString &path);

} // namespace cli
