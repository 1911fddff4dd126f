// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/necdeck.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

#include <charconv>
#include <cmath>

namespace {

// Builds the text decks that NEC-2 reads, either from computed wires and ground or from a user's
// own deck after checking it. readUserDeck drops the user's request cards, bounds the segment
// count and returns the remaining cards together with the source position. userDeck then appends
// the wanted frequencies to those cards, using the same tail that necDeck puts on a generated
// deck. The functions keep no state between calls beyond two constant sets of card names, and a
// refusal comes back as a failure naming file and line.
QByteArray figure(double value)
{
    // The shortest text that reads back to the same double, a point whatever the locale.
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

// Each frequency gets an FR card with a count of 1 and no step, so the list may be uneven: 7 and
// 14.1 give "FR 0 1 0 0 7 0", XQ, "FR 0 1 0 0 14.1 0", XQ, EN. An empty list leaves only EN.
QByteArray frequencyCards(const QList<double> &frequencies)
{
    QByteArray cards;
    for (const double f : frequencies)
        cards += "FR 0 1 0 0 " + figure(f) + " 0\nXQ\n";
    return cards + "EN\n";
}

class Text
{
    Q_DECLARE_TR_FUNCTIONS(NecDeck)
};

// The cards of a structure NEC-2 knows, and those the program writes itself.
const QSet<QByteArray> &structureCards()
{
    static const QSet<QByteArray> cards { "CM", "CE", "GW", "GA", "GH", "GM", "GR", "GS", "GX", "GE", "GN", "GD",
        "LD", "EX", "TL", "NT", "EK", "KH" };
    return cards;
}
const QSet<QByteArray> &requestCards()
{
    // readUserDeck skips these without checking their fields; a card in neither set is refused.
    static const QSet<QByteArray> cards { "FR", "XQ", "RP", "PQ", "PT", "NE", "NH", "EN" };
    return cards;
}

} // namespace

QByteArray necDeck(const AntennaWires &wires, const AntennaGround &ground, double conductivity, const QList<double> &frequencies,
                   const QString &comment)
{
    // A line feed inside the comment would make the rest of it a card of its own, so it becomes a
    // blank.
    QByteArray deck = "CM " + (comment.isEmpty() ? QByteArray("Velmora") : comment.toUtf8().replace('\n', ' ')) + "\nCE\n";
    for (const AntennaWire &w : wires.wires) {
        deck += "GW " + QByteArray::number(w.tag) + ' ' + QByteArray::number(w.segments);
        for (const double v : { w.x1, w.y1, w.z1, w.x2, w.y2, w.z2, w.radius })
            deck += ' ' + figure(v);
        deck += '\n';
    }
    // There is no default: a new kind of ground needs its own case, or the deck goes out without a
    // GE card.
    switch (ground.kind) {
    case AntennaGround::Kind::Free:
        deck += "GE 0\n";
        break;
    case AntennaGround::Kind::Perfect:
        deck += "GE 1\nGN 1\n";
        break;
    case AntennaGround::Kind::Real:
        deck += "GE 1\nGN 2 0 0 0 " + figure(ground.permittivity) + ' ' + figure(ground.conductivity) + '\n';
        break;
    }
    // Tag 0 with segment range 0 to 0 loads the whole structure, so one card covers all the wires.
    deck += "LD 5 0 0 0 " + figure(conductivity) + '\n';
    deck += "EX 0 " + QByteArray::number(wires.feedTag) + ' ' + QByteArray::number(wires.feedSegment) + " 0 1 0\n";
    return deck + frequencyCards(frequencies);
}

Result<UserDeck> readUserDeck(const QByteArray &bytes, const QString &fileName)
{
    int lineNumber = 0;
    const auto fail = [&](const QString &reason) {
        return Result<UserDeck>::failure(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNumber).arg(reason));
    };
    if (bytes.size() > maxDeckBytes)
        return fail(Text::tr("größer als %1 KiB").arg(maxDeckBytes / 1024));
    UserDeck deck;
    bool ended = false, geometryEnded = false;
    int sources = 0;
    // A double, so that a card asking for 1e12 segments reaches the comparison with the limit
    // instead of overflowing an int.
    double segments = 0;        // of the wires so far
    // Kept apart from the segments and multiplied in at each check, so wires after a GR or GX
    // count as copied too. GW with 10 segments, GR with 4, then GW with 5 count as 15 * 4 = 60,
    // though the last wire is not repeated: the count may be too high.
    double copies = 1;          // GR's and GX's
    qsizetype start = 0;
    while (start < bytes.size() && !ended) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.mid(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.size() > maxDeckLine)
            return fail(Text::tr("Zeile länger als %1 Zeichen").arg(maxDeckLine));
        if (line.endsWith('\r'))
            line.chop(1);
        // Bytes from 0x80 up pass, so comments may hold UTF-8. The cast to uchar matters: with a
        // signed char those bytes would be negative and count as control characters.
        for (const char c : std::as_const(line)) {
            if ((uchar(c) < 0x20 && c != '\t') || c == 0x7f)
                return fail(Text::tr("kein NEC-Deck: Binärdaten (Steuerzeichen %1)").arg(int(uchar(c))));
        }
        if (line.trimmed().isEmpty())
            continue;
        // The name must stand in the first two columns: an indented " GW" gives " G" and is
        // refused as unknown. Capitals are used for the comparison only; the line is kept as
        // typed.
        const QByteArray card = line.left(2).toUpper();
        // Comment text is free, so it is taken over before the fields are read as numbers.
        if (card == "CM" || card == "CE") {
            deck.structure += line + '\n';
            continue;
        }
        if (requestCards().contains(card)) {
            ended = card == "EN";
            continue;
        }
        if (!structureCards().contains(card))
            return fail(Text::tr("unbekannte Karte \"%1\"").arg(QString::fromLatin1(line.left(2))));
        // The fields: integers and numbers, separated by blanks or commas.
        QList<double> fields;
        QByteArray rest = line.mid(2);
        rest.replace(',', ' ').replace('\t', ' ');
        for (const QByteArray &field : rest.split(' ')) {
            if (field.isEmpty())
                continue;
            double v = 0;
            // from_chars ignores the locale and stops at the first character that does not fit,
            // hence the test that it reached the end: "10m" is refused. It also accepts "inf" and
            // "nan", which isfinite turns away.
            const auto [ptr, ec] = std::from_chars(field.constData(), field.constData() + field.size(), v);
            if (ec != std::errc() || ptr != field.constData() + field.size() || !std::isfinite(v))
                return fail(Text::tr("\"%1\" ist keine Zahl").arg(QString::fromLatin1(field.left(20))));
            if (fields.size() == 20)
                return fail(Text::tr("mehr als 20 Felder"));
            fields << v;
        }
        // A field left out counts as 0, so a GM with one field adds no copies.
        const auto field = [&](int i) { return i < fields.size() ? fields.at(i) : 0.0; };
        // An integer field (a tag, a segment, a flag): a whole number of sensible size.
        const auto integer = [&](int i, int *value) {
            const double v = field(i);
            // The range is tested before the conversion, because converting a double too large for
            // an int is undefined.
            if (v != std::floor(v) || std::fabs(v) > 1e6)
                return false;
            *value = int(v);
            return true;
        };
        // GN and GD describe the ground, not the wires, so they may follow GE.
        const bool geometry = card.startsWith('G') && card != "GN" && card != "GD" && card != "GE";
        if (geometry && geometryEnded)
            return fail(Text::tr("Geometrie nach GE"));
        if (card == "GW" || card == "GA" || card == "GH") {
            if (field(1) < 1 || field(1) != std::floor(field(1)))
                return fail(Text::tr("%1 ohne Segmente").arg(QString::fromLatin1(card)));
            segments += field(1);
        } else if (card == "GM") {
            // Copies of the structure (an upper bound: all of it).
            segments += segments * std::max(0.0, field(1));
        } else if (card == "GR") {
            // At least 1, so that a GR with 0 can't bring the count down to nothing and slip past
            // the limit.
            copies *= std::max(1.0, field(1));
        } else if (card == "GX") {
            // Reflections in up to three planes, each doubling.
            int planes = 0;
            if (!integer(1, &planes) || planes < 0)
                return fail(Text::tr("%1: ein Feld ist keine ganze Zahl").arg(QString::fromLatin1(card)));
            // Each of the last three decimal digits stands for one plane: 101 gives 2 * 1 * 2 = 4
            // copies, 111 gives 8.
            copies *= (planes / 100 % 10 ? 2 : 1) * (planes / 10 % 10 ? 2 : 1) * (planes % 10 ? 2 : 1);
        } else if (card == "GE") {
            if (geometryEnded)
                return fail(Text::tr("mehr als eine GE-Karte"));
            if (segments == 0)
                return fail(Text::tr("kein Draht (GW, GA, GH) vor GE"));
            geometryEnded = true;
        } else if (card == "EX") {
            if (++sources > 1)
                return fail(Text::tr("mehr als eine Quelle (EX): das Programm liest die Impedanz einer einzigen"));
            if (field(0) != 0 && field(0) != 5)
                return fail(Text::tr("die Quelle (EX) ist keine Spannungsquelle (Typ 0 oder 5)"));
            if (!integer(1, &deck.sourceTag) || !integer(2, &deck.sourceSegment))
                return fail(Text::tr("%1: ein Feld ist keine ganze Zahl").arg(QString::fromLatin1(card)));
        }
        // Tested after each structure card, so reading stops at the first one that goes over the
        // limit.
        if (segments * copies > maxDeckSegments)
            return fail(Text::tr("mehr als %1 Segmente").arg(maxDeckSegments));
        deck.structure += line + '\n';
    }
    // These two can only be judged once all cards are read.
    if (!geometryEnded)
        return fail(Text::tr("keine GE-Karte (Ende der Geometrie)"));
    if (sources == 0)
        return fail(Text::tr("keine Quelle (EX-Karte)"));
    // The product passed the limit after the last card, so it fits an int.
    deck.segments = int(segments * copies);
    return deck;
}

QByteArray userDeck(const UserDeck &deck, const QList<double> &frequencies)
{
    // Each line in structure ends with a line feed, so the first FR starts a line of its own.
    return deck.structure + frequencyCards(frequencies);
}
