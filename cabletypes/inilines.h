// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSet>
#include <QString>

// A cable file as lines of bytes, split exactly where the settings class's INI reader
// splits it: a value in quotes may span line breaks, a backslash takes the next byte with
// it (a line break too), ';' outside quotes starts a comment, blanks before a line are no
// part of it. Saving works on these lines, so that what the program does not own, or keeps
// because it cannot use it, goes back into the file as the bytes it had, never through the
// settings class's decoding and encoding, whose escapes are no bijection.

struct IniLine
{
    qsizetype start = 0;   // the first byte of the line
    qsizetype end = 0;     // one past its last byte: before its line break or comment
    qsizetype equals = -1; // the first '=' outside quotes, or -1
    bool header = false;   // "[section]"
    bool general = false;  // in the top section (for a header: it opens the top section)
    QString key;           // a key line's key as the reader decodes it (empty for other lines)

    QByteArrayView value(QByteArrayView data) const { return data.sliced(equals + 1, end - equals - 1); }
};

// The lines of `data`, in order.
QList<IniLine> iniLines(QByteArrayView data);

// The raw value of the last line of the top section with `key`, which is the one the
// reader takes; null where there is none.
QByteArray iniRawValue(QByteArrayView data, const QString &key);

// A line as it can stand anywhere in a file: `line` with the line break after which the
// reader ends it there. A line that runs on (after a backslash that takes the break with it,
// or in open quotes) gets the break that ends it ("\r" where a backslash takes "\n" along),
// and where no break does, what the reader makes of as nothing: a line continuation after a
// dangling backslash, a closing quote at the very end. The value reads the same either way.
struct IniLineText
{
    QByteArray line;
    QByteArray lineBreak;
};
IniLineText selfContainedIniLine(const QByteArray &line);

// One line the program writes into the top section: its key, its bytes and the line break
// that ends it.
struct IniEntry
{
    QString key;
    QByteArray line;
    QByteArray lineBreak;
};

// `existing` with every line of the top section whose key is in `owned` left out and
// `entries` put into the top section (ordered by key); every other byte of `existing`
// stays as it was. Without `existing` the content is "[General]" and the entries, as the
// settings class writes a new file.
QByteArray mergeIniEntries(const QByteArray &existing, const QSet<QString> &owned, QList<IniEntry> entries);

// The line break the settings class writes on this system.
const QByteArray &iniLineBreak();
