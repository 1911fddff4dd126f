// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/storedvariants.h"

#include <string_view>
#include <vector>

namespace {

// One character as the INI reader produces it, and the file offset where its bytes start.
struct Produced
{
    char16_t ch;
    qsizetype origin;
};

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

char16_t simpleEscape(char c)
{
    switch (c) {
    case 'a': return u'\a';
    case 'b': return u'\b';
    case 'f': return u'\f';
    case 'n': return u'\n';
    case 'r': return u'\r';
    case 't': return u'\t';
    case 'v': return u'\v';
    case '"': return u'"';
    case '?': return u'?';
    case '\'': return u'\'';
    case '\\': return u'\\';
    default: return 0;
    }
}

// The characters of the whole file with the reader's escapes resolved (hex and octal
// escapes wrap at 16 bits as the reader's do). Quotes only group text and produce
// nothing; bytes of non-ASCII characters are left out, since the reader's UTF-8 decoder
// may hold them back until after the next escape, or drop them at the end of a value.
// So every value the reader produces appears here with its ASCII characters contiguous.
std::vector<Produced> decode(const QByteArray &ini)
{
    std::vector<Produced> out;
    out.reserve(size_t(ini.size()));
    const qsizetype n = ini.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype start = i;
        const char c = ini.at(i++);
        if (c == '"' || uchar(c) >= 0x80)
            continue;
        if (c != '\\') {
            out.push_back({ char16_t(uchar(c)), start });
            continue;
        }
        if (i >= n)
            break;
        const char e = ini.at(i++);
        if (const char16_t simple = simpleEscape(e)) {
            out.push_back({ simple, start });
        } else if (e == 'x') {
            if (i < n && hexDigit(ini.at(i)) >= 0) {
                char16_t v = 0;
                for (int d; i < n && (d = hexDigit(ini.at(i))) >= 0; ++i)
                    v = char16_t((v << 4) + d);
                out.push_back({ v, start });
            }
        } else if (e >= '0' && e <= '7') {
            char16_t v = char16_t(e - '0');
            for (; i < n && ini.at(i) >= '0' && ini.at(i) <= '7'; ++i)
                v = char16_t((v << 3) + (ini.at(i) - '0'));
            out.push_back({ v, start });
        } else if (e == '\n' || e == '\r') {
            // A line continuation; "\r\n" and "\n\r" count as one line end.
            if (i < n && (ini.at(i) == '\n' || ini.at(i) == '\r') && ini.at(i) != e)
                ++i;
        }
        // Any other escaped character is dropped by the reader.
    }
    return out;
}

bool startsWith(const std::vector<Produced> &text, size_t at, std::string_view word)
{
    if (text.size() - at < word.size())
        return false;
    for (size_t k = 0; k < word.size(); ++k) {
        if (text[at + k].ch != char16_t(uchar(word[k])))
            return false;
    }
    return true;
}

// Whether a value or list element may start at `at`: only blanks lie between it and
// the '=' or ',' before it (or a line end, which a quoted value may hold).
bool mayStartValue(const std::vector<Produced> &text, size_t at)
{
    while (at > 0 && (text[at - 1].ch == u' ' || text[at - 1].ch == u'\t'))
        --at;
    if (at == 0)
        return true;
    const char16_t before = text[at - 1].ch;
    return before == u'=' || before == u',' || before == u'\n' || before == u'\r';
}

// Whether any byte or escape of `ini` can give an '@': a plain one, or a hex or octal
// escape. Most files have none, and are passed on without being decoded.
bool mayHoldAt(const QByteArray &ini)
{
    if (ini.contains('@'))
        return true;
    for (qsizetype i = ini.indexOf('\\'); i >= 0 && i + 1 < ini.size(); i = ini.indexOf('\\', i + 2)) {
        const char e = ini.at(i + 1);
        if (e == 'x' || (e >= '0' && e <= '7'))
            return true;
    }
    return false;
}

} // namespace

QByteArray disarmStoredVariants(const QByteArray &ini)
{
    if (!mayHoldAt(ini))
        return ini;
    const std::vector<Produced> text = decode(ini);
    std::vector<qsizetype> insertAt;
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k].ch == u'@'
            && (startsWith(text, k + 1, "Variant(")
                || startsWith(text, k + 1, "DateTime("))
            && mayStartValue(text, k))
            insertAt.push_back(text[k].origin);
    }
    if (insertAt.empty())
        return ini;

    QByteArray out;
    out.reserve(ini.size() + 4 * qsizetype(insertAt.size()));
    qsizetype from = 0;
    for (qsizetype at : insertAt) {
        out.append(ini.constData() + from, at - from);
        // As an escape, so that it does not flush bytes the UTF-8 decoder holds back.
        out.append("\\x40");
        from = at;
    }
    out.append(ini.constData() + from, ini.size() - from);
    return out;
}
