// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/inilines.h"

#include <algorithm>

namespace {

// Splits INI bytes into lines and edits the top section without decoding the bytes it keeps.
// readLine does the scanning: iniLines calls it until the data ends and records offsets, and
// endsAfter uses it to test where a line would stop. iniRawValue and mergeIniEntries work from
// those offsets, so an IniLine is valid only for the data it was made from. selfContainedIniLine
// gives a line and break that can be written anywhere, as mergeIniEntries writes its entries
// verbatim.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Only these bytes can change readLine's state; it runs over all others without a decision.
bool isSpecial(char c)
{
    return c == '\n' || c == '\r' || c == '"' || c == ';' || c == '=' || c == '\\';
}

// One line from `pos` on, as the reader reads it; false at the end of the data.
bool readLine(QByteArrayView data, qsizetype &pos, qsizetype &start, qsizetype &length, qsizetype &equals)
{
    const qsizetype n = data.size();
    bool inQuotes = false;
    equals = -1;
    start = pos;
    while (start < n && isSpace(data[start]))
        ++start;
    qsizetype i = start;
    while (i < n) {
        char ch = data[i];
        while (!isSpecial(ch)) {
            if (++i == n)
                goto done;
            ch = data[i];
        }
        ++i;
        if (ch == '=') {
            if (!inQuotes && equals == -1)
                equals = i - 1;
        } else if (ch == '\n' || ch == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!inQuotes) {
                // The break stays outside the line. The next call starts on it and skips it as a
                // blank.
                --i;
                goto done;
            }
        } else if (ch == '\\') {
            if (i < n) {
                const char escaped = data[i++];
                if (i < n) {
                    const char next = data[i];
                    // "\r\n" or "\n\r" after a backslash is one continuation. Taking only its
                    // first byte would let the second end the line.
                    if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n'))
                        ++i;
                }
            }
        } else if (ch == '"') {
            inQuotes = !inQuotes;
        } else { // ';'
            if (i == start + 1) {
                // A comment at the line's start is skipped with the blanks after it, and the same
                // call goes on to the next line.
                while (i < n && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < n && isSpace(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                // Stops on the ';' so that the next call meets it first and skips it. In
                // "a=1;c\nb=2" the first line is bytes 0 to 2, pos is 3, and the second call
                // starts at 6.
                --i;
                goto done;
            }
        }
    }
done:
    pos = i;
    length = i - start;
    return length > 0;
}

// A key as the reader decodes it: '\' is '/', "%XX" and "%UXXXX" are characters.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = QString::fromUtf8(key);
    const qsizetype size = decoded.size();
    QString result;
    result.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        char16_t ch = decoded.at(i).unicode();
        if (ch == u'\\') {
            result += u'/';
            ++i;
            continue;
        }
        // A '%' as the last character stands for itself; this test also keeps the look at i + 1 in
        // range.
        if (ch != u'%' || i == size - 1) {
            result += QChar(ch);
            ++i;
            continue;
        }
        int digits = 2;
        qsizetype first = i + 1;
        if (decoded.at(i + 1) == u'U') {
            ++first;
            digits = 4;
        }
        if (first + digits > size) {
            result += u'%';
            ++i;
            continue;
        }
        bool ok = false;
        // For "a%20b", first is 2 and the two digits give 0x20, a blank; i then moves to 4, the
        // 'b'. Where the digits do not parse, only the '%' is taken and the rest is read as plain
        // text.
        ch = QStringView(decoded).sliced(first, digits).toUShort(&ok, 16);
        if (!ok) {
            result += u'%';
            ++i;
            continue;
        }
        result += QChar(ch);
        i = first + digits;
    }
    return result;
}

bool sameKey(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0; // the reader folds keys there
#else
    return a == b;
#endif
}

bool hasBom(QByteArrayView data)
{
    // The casts matter where char is signed: 0xef would otherwise compare as a negative number.
    return data.size() >= 3 && uchar(data[0]) == 0xef && uchar(data[1]) == 0xbb && uchar(data[2]) == 0xbf;
}

// The bytes of the line break right after `at`, if one follows.
qsizetype lineBreakAt(QByteArrayView data, qsizetype at)
{
    if (at < data.size() && data[at] == '\r')
        return at + 1 < data.size() && data[at + 1] == '\n' ? 2 : 1;
    return at < data.size() && data[at] == '\n' ? 1 : 0;
}

} // namespace

const QByteArray &iniLineBreak()
{
#ifdef Q_OS_WIN
    static const QByteArray eol = QByteArrayLiteral("\r\n");
#else
    static const QByteArray eol = QByteArrayLiteral("\n");
#endif
    return eol;
}

QList<IniLine> iniLines(QByteArrayView data)
{
    QList<IniLine> lines;
    qsizetype pos = hasBom(data) ? 3 : 0;
    // Lines before any header belong to the top section. The flag then holds until the next
    // header, so a later "[General]" opens it again.
    bool general = true;
    qsizetype start = 0, length = 0, equals = -1;
    while (readLine(data, pos, start, length, equals)) {
        IniLine line;
        line.start = start;
        line.end = start + length;
        line.equals = equals;
        const QByteArrayView text = data.sliced(start, length);
        if (text.startsWith('[')) {
            qsizetype close = text.indexOf(']');
            if (close < 0)
                close = length;
            general = text.first(close).sliced(1).trimmed().compare("general", Qt::CaseInsensitive) == 0;
            line.header = true;
            // An '=' inside a header must not make it look like a key line.
            line.equals = -1;
        } else if (equals >= 0) {
            line.key = unescapedKey(data.sliced(start, equals - start).trimmed());
        }
        line.general = general;
        lines.append(line);
    }
    return lines;
}

QByteArray iniRawValue(QByteArrayView data, const QString &key)
{
    const QList<IniLine> lines = iniLines(data);
    // Searches from the end, because the last of several equal keys wins.
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        if (it->general && it->equals >= 0 && sameKey(it->key, key)) {
            const QByteArrayView value = it->value(data);
            // An existing but empty value is returned as non-null, to keep "key=" apart from a
            // missing key.
            return value.isEmpty() ? QByteArray("") : value.toByteArray();
        }
    }
    return QByteArray();
}

namespace {

// Where the reader ends `line` followed by `lineBreak`: exactly after it, or further.
bool endsAfter(const QByteArray &line, QByteArrayView lineBreak)
{
    // The "x=" shows whether the line runs on: if the break is swallowed, length grows past
    // line.size().
    QByteArray probe = line + lineBreak.toByteArray() + "x=";
    qsizetype pos = 0, start = 0, length = 0, equals = -1;
    return readLine(probe, pos, start, length, equals) && start == 0 && length == line.size();
}

} // namespace

IniLineText selfContainedIniLine(const QByteArray &line)
{
    IniLineText text { line, QByteArray() };
    // Each round tries every break, then repairs the end once. "a=1\" fails with all of them and
    // gets "\r"; now "\n" would still be swallowed as a pair, but "\r\n" ends it. A dangling
    // backslash within open quotes needs two repairs.
    for (int round = 0; round < 4; ++round) {
        for (const QByteArrayView lineBreak : { QByteArrayView(iniLineBreak()), QByteArrayView("\n"), QByteArrayView("\r\n"),
                                                QByteArrayView("\r") }) {
            if (endsAfter(text.line, lineBreak)) {
                text.lineBreak = lineBreak.toByteArray();
                return text;
            }
        }
        // Runs on whatever follows: a dangling backslash takes a line continuation, which
        // adds nothing; open quotes close at the end, which changes nothing either.
        qsizetype backslashes = 0;
        // Backslashes pair up from the left, so only an odd run at the end leaves one dangling.
        while (backslashes < text.line.size() && text.line.at(text.line.size() - 1 - backslashes) == '\\')
            ++backslashes;
        text.line += backslashes % 2 ? QByteArray("\r") : QByteArray("\"");
    }
    text.lineBreak = iniLineBreak();
    return text;
}

QByteArray mergeIniEntries(const QByteArray &existing, const QSet<QString> &owned, QList<IniEntry> entries)
{
    const QByteArray &eol = iniLineBreak();
    // Stable, so entries with equal keys keep the caller's order, and with it which one is read
    // last.
    std::stable_sort(entries.begin(), entries.end(), [](const IniEntry &a, const IniEntry &b) { return a.key < b.key; });
    QByteArray block;
    for (const IniEntry &e : std::as_const(entries))
        block += e.line + e.lineBreak;
#ifdef Q_OS_WIN
    QSet<QString> folded;
    for (const QString &key : owned)
        folded.insert(key.toLower());
    const auto isOwned = [&](const QString &key) { return folded.contains(key.toLower()); };
#else
    const auto isOwned = [&](const QString &key) { return owned.contains(key); };
#endif

    // The entries go right after a first line that opens the top section, or in a top
    // section of their own before everything else.
    const QList<IniLine> lines = iniLines(existing);
    const qsizetype bom = hasBom(existing) ? 3 : 0;
    const bool opened = !lines.isEmpty() && lines.first().header && lines.first().general;
    // For "[General]\nk=1" the header ends at 9 and its break is one byte, so the entries go in at
    // 10. Without such a header they go after the byte order mark, which has to stay first.
    const qsizetype insertAt = opened ? lines.first().end + lineBreakAt(existing, lines.first().end) : bom;
    QByteArray out;
    out.reserve(existing.size() + block.size() + 16);
    qsizetype from = 0;
    bool inserted = false;
    // Copies from `from` up to `to`, adding the block on reaching insertAt. Owned lines start at
    // or after insertAt, so the first call inserts before anything is skipped.
    const auto copyUpTo = [&](qsizetype to) {
        if (!inserted && insertAt <= to) {
            out += existing.sliced(from, insertAt - from);
            if (opened && insertAt == lines.first().end)
                out += eol; // the header ends in a comment or the file
            if (!opened)
                out += QByteArrayLiteral("[General]") + eol;
            out += block;
            from = insertAt;
            inserted = true;
        }
        out += existing.sliced(from, to - from);
        from = to;
    };
    for (const IniLine &line : lines) {
        // Every duplicate of an owned key goes, also in a reopened top section; an old one left
        // behind would come after the new entry and win.
        if (line.general && !line.header && line.equals >= 0 && isOwned(line.key)) {
            copyUpTo(line.start);
            // Skips the line with its break. Where a comment follows, lineBreakAt gives 0 and the
            // comment is kept.
            from = line.end + lineBreakAt(existing, line.end);
        }
    }
    // Copies the rest, and inserts the block here if no owned line was found, as with empty
    // `existing`.
    copyUpTo(existing.size());
    return out;
}
