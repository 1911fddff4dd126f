// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command line's help, written once: `velmora --help` and the manual page velmora(1)
// are both made from it, so they cannot drift apart.
struct HelpEntry
{
    QString term;
    QString text;
    // The commands the entry belongs to (empty: every one). A command's own help shows the
    // text as it is; the whole help puts their names in front ("sweep: ...").
    QStringList commands = {};

    // The text as the whole help and the manual page show it.
    QString fullText() const;
};

struct HelpSection
{
    QString title;
    QList<HelpEntry> entries;
};

struct Help
{
    QString summary;          // one line: what the program is
    QStringList synopsis;     // one command per line, each after "velmora"
    QList<HelpSection> sections;
};

const Help &commandLineHelp();

// What `velmora --help` prints: plain text, 80 columns.
QString helpText();

// What `velmora COMMAND --help` and `velmora help COMMAND` print: that command's usage, what it
// does, and only the options and arguments its usage names. Empty for no such command.
QString commandHelpText(const QString &command);

// The manual page velmora(1) in roff (man) format, for `version`.
QString manPage(const QString &version);
