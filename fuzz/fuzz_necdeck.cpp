// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a user's NEC-2 deck. Reading must never crash or hang, a
// refusal names the file and its line; a deck it accepts has one voltage source, at most
// maxDeckSegments segments, and what goes to the engine holds only the structure's cards and
// the program's own frequency cards, every line of it short and printable, ending in EN.

#include "nec/necdeck.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString name = QStringLiteral("user.nec");
    const Result<UserDeck> deck = readUserDeck(bytes, name);
    if (!deck) {
        if (!deck.error().startsWith(name + QLatin1Char(':')))
            std::abort();
        return 0;
    }
    if (deck->segments < 1 || deck->segments > maxDeckSegments)
        std::abort();
    static const QSet<QByteArray> allowed { "CM", "CE", "GW", "GA", "GH", "GM", "GR", "GS", "GX", "GE", "GN", "GD", "LD", "EX",
        "TL", "NT", "EK", "KH", "FR", "XQ", "EN" };
    const QByteArray run = userDeck(deck.value(), { 7.1, 14.2 });
    if (!run.endsWith("EN\n"))
        std::abort();
    int sources = 0;
    for (const QByteArray &line : run.split('\n')) {
        if (line.isEmpty())
            continue;
        if (line.size() > maxDeckLine || !allowed.contains(line.left(2).toUpper()))
            std::abort();
        for (const char c : line) {
            if ((uchar(c) < 0x20 && c != '\t') || c == 0x7f)
                std::abort();
        }
        sources += line.left(2).toUpper() == "EX";
    }
    if (sources != 1)
        std::abort();
    return 0;
}
