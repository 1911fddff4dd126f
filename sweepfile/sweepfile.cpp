// SPDX-License-Identifier: GPL-3.0-or-later
#include "sweepfile/sweepfile.h"

#include "rf/constants.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {


// A sweep of 100001 two-port rows with comments is some 20 MB: anything far larger is no
// sweep, and is not read to its end.
constexpr qint64 maxSweepBytes = 64 * 1024 * 1024;

// The lines of a file, one at a time, each checked to be text of a sensible length.
class Lines
{
public:
    // The device is borrowed, not owned: it must be open and outlive this object.
    explicit Lines(QIODevice *device)
        : m_device(device)
    {
    }

    // The next line without its end; false at the end of the file or on a fault (error()).
    bool next(QByteArray *line)
    {
        // A fault stays: after one, this returns false again on any further call. The end of the
        // file and a fault look the same to a caller's loop, so error() has to be asked once the
        // loop is over.
        if (!m_error.isEmpty() || m_device->atEnd())
            return false;
        *line = m_device->readLine(maxSweepLine + 2);
        // Counted before the checks below, so that a message about a faulty line carries that
        // line's own number.
        ++m_number;
        m_bytes += line->size();
        // For a limit of N, a line of N characters and its '\n' is N + 1 bytes and passes. N + 1
        // bytes without a '\n' mean that the line goes on, and N + 2 bytes are too many in either
        // case. A '\r' counts as one of the characters.
        if (line->size() > maxSweepLine + 1 || (line->size() == maxSweepLine + 1 && !line->endsWith('\n'))) {
            m_error = QCoreApplication::translate("SweepFile", "Zeile länger als %1 Zeichen").arg(maxSweepLine);
            return false;
        }
        // The sum is taken while reading and includes the line ends, so a huge file is given up at
        // the line that passes the limit, not after it has been read whole.
        if (m_bytes > maxSweepBytes) {
            m_error = QCoreApplication::translate("SweepFile", "größer als %1 MiB").arg(maxSweepBytes / (1024 * 1024));
            return false;
        }
        // A loop, not a single chop: "\r\n" loses both of its characters, and so does a line with
        // several '\r' at its end.
        while (line->endsWith('\n') || line->endsWith('\r'))
            line->chop(1);
        for (const char c : std::as_const(*line)) {
            // The cast matters where char is signed: a byte from 0x80 up would be negative and
            // count as below 0x20. With it, UTF-8 or Latin-1 text in a comment passes.
            if ((uchar(c) < 0x20 && c != '\t' && c != '\r') || c == 0x7f) {
                m_error = QCoreApplication::translate("SweepFile", "keine Messdatei: Binärdaten (Steuerzeichen %1)").arg(int(uchar(c)));
                return false;
            }
        }
        return true;
    }

    // The line read last, counted from 1; 0 before the first call of next().
    int number() const { return m_number; }
    const QString &error() const { return m_error; }

private:
    QIODevice *m_device;
    int m_number = 0;
    qint64 m_bytes = 0;
    QString m_error;
};

// A finite number, or nothing. The conversion does not follow the user's locale; "nan", "inf" and
// text with anything left over give nullopt. With decimalComma "7,1" is 7.1, while "1.234,5"
// becomes "1.234.5" and is refused rather than guessed at.
std::optional<double> number(QByteArrayView text, bool decimalComma = false)
{
    // Declared outside the branch because text may be made to view it: its bytes must live until
    // the conversion below.
    QByteArray copy;
    if (decimalComma && text.contains(',')) {
        copy = text.toByteArray();
        copy.replace(',', '.');
        text = copy;
    }
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The blank-separated fields of a data row, at most `max` of them; the count of all of
// them, or max + 1 where there are more.
int splitFields(QByteArrayView text, QByteArrayView *fields, int max)
{
    int count = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i == n)
            break;
        const qsizetype start = i;
        while (i < n && text[i] != ' ' && text[i] != '\t')
            ++i;
        // Tested once a further field has been found, so exactly max fields still return max, and
        // nothing is written past fields[max - 1]. The views point into the caller's text and are
        // good only as long as that is.
        if (count == max)
            return max + 1;
        fields[count++] = text.sliced(start, i - start);
    }
    return count;
}

// A frequency unit: how many MHz one of it is, as a power of ten (Hz: -6). 0 where the
// text is no unit.
struct FrequencyUnit
{
    int exponent = 3; // GHz
    bool valid = true;

    // Divided where the unit is smaller: 7100000 Hz is exactly the MHz that 7.1 is.
    double toMegahertz(double value) const
    {
        // A positive power of ten of this size is exact in a double, a negative one is not.
        // Dividing by 10^6 therefore rounds once, where multiplying by 10^-6 would start from a
        // factor already rounded.
        return exponent < 0 ? value / std::pow(10.0, -exponent) : value * std::pow(10.0, exponent);
    }
};

// Upper and lower case are the same here. A caller with unchecked text must ask valid, not the
// exponent: MHz has the exponent 0 too.
FrequencyUnit unitOf(const QByteArray &unit)
{
    const QByteArray u = unit.toLower();
    if (u == "hz")
        return { -6 };
    if (u == "khz")
        return { -3 };
    if (u == "mhz")
        return { 0 };
    if (u == "ghz")
        return { 3 };
    return { 0, false };
}

// Reads a file by its lines; fills points or says why not.
class Reader
{
public:
    // One Reader is for one file and one call of a reading method: the line count, the lines at 0
    // Hz and the noise flag are not reset.
    Reader(QIODevice *device, const QString &fileName)
        : m_lines(device)
        , m_fileName(fileName)
    {
    }

    SweepReadResult touchstone(int ports, bool mustBeVersion2);
    SweepReadResult csv();
    SweepReadResult nec();

private:
    SweepReadResult fail(const QString &why, int line = -1) const
    {
        // Without a line of its own, a fault is placed at the line read last, as "name:line: why".
        return SweepReadResult::failure(QStringLiteral("%1:%2: %3").arg(m_fileName).arg(line < 0 ? m_lines.number() : line).arg(why));
    }
    SweepReadResult finish(QList<SweepPoint> points, const QString &note) const;
    std::optional<SweepReadResult> add(QList<SweepPoint> &points, double mhz, const ComplexImpedance &z);

    Lines m_lines;
    QString m_fileName;
    QList<int> m_zeroLines; // points at 0 Hz, left out
    bool m_noise = false;   // a two-port file's noise parameters, ignored
};

// Takes one row's figures into points. An empty result means go on, whether the point was added or
// left out; a result with a value is the failure the caller has to return at once.
std::optional<SweepReadResult> Reader::add(QList<SweepPoint> &points, double mhz, const ComplexImpedance &z)
{
    // A simulator's first point at DC: a line has no figure there, so it is left out.
    if (mhz == 0) {
        // The line is kept for the note that finish() adds; the reading itself goes on and
        // succeeds if other points follow.
        m_zeroLines << m_lines.number();
        return std::nullopt;
    }
    // The order of the tests decides the message: a negative frequency too large for a double ends
    // here as below 0, a positive one passes and is caught by the next test.
    if (!(mhz > 0))
        return fail(QCoreApplication::translate("SweepFile", "eine Frequenz unter 0"));
    // 1e308 GHz is a number in the file and none in MHz.
    if (!std::isfinite(mhz))
        return fail(QCoreApplication::translate("SweepFile", "eine Frequenz, zu groß zum Rechnen"));
    // An open circuit is let through before the test for finite parts, since it stands for an
    // impedance that has no finite value.
    if (!isOpenCircuit(z) && (!std::isfinite(z.real()) || !std::isfinite(z.imag())))
        return fail(QCoreApplication::translate("SweepFile", "die Impedanz ist keine endliche Zahl"));
    if (points.size() == maxSweepPoints)
        return fail(QCoreApplication::translate("SweepFile", "mehr als %1 Punkte").arg(maxSweepPoints));
    // The line goes with the point because finish() sorts by frequency, and a duplicate found
    // after that must still be reported by its place in the file.
    points.append({ mhz, z, m_lines.number() });
    return std::nullopt;
}

SweepReadResult Reader::finish(QList<SweepPoint> points, const QString &note) const
{
    // Asked first: a fault ends the callers' loops just as the end of the file does, and the
    // points read up to it must not pass for the whole sweep.
    if (!m_lines.error().isEmpty())
        return fail(m_lines.error());
    if (points.isEmpty())
        return fail(QCoreApplication::translate("SweepFile", "kein Punkt in der Datei"));
    // Rows may come in any order in the file; the sweep has them by rising frequency. Sorting also
    // puts equal frequencies side by side, which the search for duplicates below relies on.
    std::stable_sort(points.begin(), points.end(), [](const SweepPoint &a, const SweepPoint &b) {
        return a.frequency < b.frequency;
    });
    for (qsizetype i = 1; i < points.size(); ++i) {
        if (points.at(i).frequency == points.at(i - 1).frequency) {
            const SweepPoint &later = points.at(i).line > points.at(i - 1).line ? points.at(i) : points.at(i - 1);
            const SweepPoint &earlier = points.at(i).line > points.at(i - 1).line ? points.at(i - 1) : points.at(i);
            return fail(QCoreApplication::translate("SweepFile", "die Frequenz %1 MHz noch einmal (zuerst in Zeile %2)")
                                .arg(QString::number(later.frequency, 'g', 12))
                                .arg(earlier.line),
                        later.line);
        }
    }
    // What was ignored or left out does not fail the reading; it goes with the sweep as one text,
    // its parts joined by "; ".
    QStringList notes;
    if (!note.isEmpty())
        notes << note;
    if (m_noise)
        notes << QCoreApplication::translate("SweepFile", "Rauschparameter ignoriert");
    if (!m_zeroLines.isEmpty())
        notes << QCoreApplication::translate("SweepFile", "den Punkt bei 0 Hz (Zeile %1) ausgelassen: eine Leitung hat bei Gleichstrom keinen Wert").arg(m_zeroLines.first());
    Sweep sweep;
    sweep.fileName = m_fileName;
    sweep.points = std::move(points);
    sweep.note = notes.join(QLatin1String("; "));
    return sweep;
}

// The option line's and the data's meaning.
struct Options
{
    // These defaults hold for whatever the option line leaves out, and for a version 1 file
    // without any option line: GHz, S, magnitude and angle, 50 ohms.
    FrequencyUnit unit; // GHz
    char parameter = 'S';
    QByteArray format = "MA";
    double reference = 50;
};

// Goes through the file once, and the order of the tests in the loop matters: a comment is cut off
// first, then an information block or an awaited reference takes the line, then come keywords, the
// option line and at last data. What earlier lines set decides how a data row is read, and add()
// gets its impedance in ohms.
SweepReadResult Reader::touchstone(int ports, bool mustBeVersion2)
{
    Options o;
    bool optionsSeen = false;
    bool version2 = false;
    // For a file that must be version 2 this starts as false, and only [Network Data] opens it,
    // which in turn is refused before [Version]. Plain version 1 rows in such a file therefore
    // fail at the first of them.
    bool inData = !mustBeVersion2; // version 1: data follow the option line anywhere
    bool ended = false;
    bool information = false;
    // NaN stands for no [Reference] so far, as -1 does for the number of frequencies below.
    double reference = std::nan("");
    bool referenceNext = false;
    qsizetype frequencies = -1;
    QList<SweepPoint> points;
    // The frequency and two figures for each matrix element: 3 values for one port, 9 for two.
    const int values = 1 + 2 * ports * ports;
    QByteArray line;
    while (!ended && m_lines.next(&line)) {
        // A comment runs to the end of the line, anywhere.
        if (const qsizetype bang = line.indexOf('!'); bang >= 0)
            line.truncate(bang);
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        // Free text may hold anything, even lines that look like keywords or data, so nothing but
        // the end mark is looked for until the block is over.
        if (information) {
            if (text.toLower().startsWith("[end information]"))
                information = false;
            continue;
        }
        // The value of [Reference] may stand on the line after the keyword. Blank lines and
        // comments between the two have been passed over by now.
        if (referenceNext) {
            const auto r = number(text);
            if (!r || !(*r > 0))
                return fail(QCoreApplication::translate("SweepFile", "[Reference] braucht eine Impedanz über 0"));
            reference = *r;
            referenceNext = false;
            continue;
        }
        if (text.startsWith('[')) {
            const qsizetype close = text.indexOf(']');
            if (close < 0)
                return fail(QCoreApplication::translate("SweepFile", "ein Schlüsselwort ohne ']'"));
            // Case and spacing inside the brackets do not matter: "[Number  of Ports]" is compared
            // as "number of ports".
            const QByteArray keyword = text.mid(1, close - 1).simplified().toLower();
            const QByteArray rest = text.mid(close + 1).trimmed();
            if (keyword == "version") {
                if (!(rest == "2.0" || rest == "2.1"))
                    return fail(QCoreApplication::translate("SweepFile", "Touchstone-Version '%1' ist nicht 2.0").arg(QString::fromLatin1(rest.left(20))));
                // From here keywords are accepted and rows are refused again until [Network Data].
                version2 = true;
                inData = false;
            } else if (!version2) {
                return fail(QCoreApplication::translate("SweepFile", "ein Schlüsselwort in einer Datei der Version 1 (oder [Version] fehlt): [%1]")
                                    .arg(QString::fromLatin1(keyword.left(40))));
            } else if (keyword == "number of ports") {
                const auto n = number(rest);
                if (!n || *n != 1)
                    return fail(QCoreApplication::translate("SweepFile", "[Number of Ports] %1: in Version 2 nur Eintor-Dateien")
                                        .arg(QString::fromLatin1(rest.left(20))));
            } else if (keyword == "number of frequencies") {
                const auto n = number(rest);
                // All of this is tested on the double, before the conversion: a fraction such as
                // 10.5 is refused, and a huge figure cannot overflow the integer.
                if (!n || *n < 1 || *n != std::floor(*n) || *n > maxSweepPoints)
                    return fail(QCoreApplication::translate("SweepFile", "[Number of Frequencies] muss eine ganze Zahl von 1 bis %1 sein").arg(maxSweepPoints));
                frequencies = qsizetype(*n);
            } else if (keyword == "reference") {
                if (rest.isEmpty()) {
                    referenceNext = true;
                } else {
                    const auto r = number(rest);
                    if (!r || !(*r > 0))
                        return fail(QCoreApplication::translate("SweepFile", "[Reference] braucht eine Impedanz über 0"));
                    reference = *r;
                }
            } else if (keyword == "matrix format" || keyword == "two-port data order"
                       || keyword == "number of noise frequencies") {
                // Nothing to a single port.
            } else if (keyword == "begin information") {
                information = true;
            } else if (keyword == "network data") {
                if (!optionsSeen)
                    return fail(QCoreApplication::translate("SweepFile", "[Network Data] vor der Optionszeile"));
                if (frequencies < 0)
                    return fail(QCoreApplication::translate("SweepFile", "[Network Data] vor [Number of Frequencies]"));
                inData = true;
            } else if (keyword == "noise data" || keyword == "end") {
                // Ends the loop before another line is read, so what follows the network data is
                // neither checked nor counted.
                ended = true;
            } else {
                return fail(QCoreApplication::translate("SweepFile", "unbekanntes Schlüsselwort [%1]").arg(QString::fromLatin1(keyword.left(40))));
            }
            continue;
        }
        if (text.startsWith('#')) {
            if (optionsSeen)
                continue; // only the first option line counts
            optionsSeen = true;
            const QList<QByteArray> tokens = text.mid(1).simplified().split(' ');
            // The options may come in any order, as each is known by its own text: "# MHz Z RI R
            // 75" sets the exponent 0, 'Z', "RI" and 75 ohms. A bare "#" gives one empty token and
            // leaves the defaults.
            for (qsizetype i = 0; i < tokens.size(); ++i) {
                const QByteArray t = tokens.at(i).toUpper();
                if (t.isEmpty())
                    continue;
                if (const FrequencyUnit unit = unitOf(t); unit.valid) {
                    o.unit = unit;
                } else if (t == "S" || t == "Z" || t == "Y") {
                    o.parameter = t.at(0);
                } else if (t == "RI" || t == "MA" || t == "DB") {
                    o.format = t;
                } else if (t == "R" && i + 1 < tokens.size()) {
                    // Moves on to the token after R, so that the loop does not meet the figure
                    // again as an option. An R at the very end has no figure and falls to the
                    // unknown options.
                    const auto r = number(tokens.at(++i));
                    if (!r || !(*r > 0))
                        return fail(QCoreApplication::translate("SweepFile", "die Option R braucht eine Impedanz über 0"));
                    o.reference = *r;
                } else {
                    return fail(QCoreApplication::translate("SweepFile", "unbekannte Option '%1'").arg(QString::fromLatin1(tokens.at(i).left(40))));
                }
            }
            continue;
        }
        if (!inData)
            return fail(QCoreApplication::translate("SweepFile", "Daten vor [Network Data]"));
        // Nine is the longest row, that of a two-port file. A longer one comes back as 10, which
        // the min() below keeps from being used as an index.
        QByteArrayView fields[9];
        const int count = splitFields(text, fields, 9);
        // Every value present must be a number: a line of another kind (a merge's conflict
        // marker, a word) is no row, whatever its count.
        double v[9];
        for (int i = 0; i < std::min(count, 9); ++i) {
            const auto x = number(fields[i]);
            if (!x)
                return fail(QCoreApplication::translate("SweepFile", "'%1' ist keine endliche Zahl").arg(QString::fromLatin1(fields[i].first(std::min<qsizetype>(40, fields[i].size())))));
            v[i] = *x;
        }
        // A two-port file of version 1 may end with its noise parameters: five values a row,
        // the frequency starting again at or below the last one of the network data.
        if (ports == 2 && !version2 && (m_noise || (count == 5 && !points.isEmpty()
                                                     && o.unit.toMegahertz(v[0]) <= points.last().frequency))) {
            // Once set, all later rows are skipped whatever their count, though they still have to
            // be numbers. The comparison with the last point relies on points being in file order
            // here; they are sorted in finish().
            m_noise = true;
            continue;
        }
        if (count != values)
            return fail(QCoreApplication::translate("SweepFile", "%1 Werte, wo eine Zeile %2 hat (die Frequenz und %3)")
                                .arg(count > 9 ? QCoreApplication::translate("SweepFile", "mehr als 9") : QString::number(count))
                                .arg(values)
                                .arg(ports == 1 ? QCoreApplication::translate("SweepFile", "ein Paar") : QCoreApplication::translate("SweepFile", "vier Paare")));
        // Only the first pair is used, which is S11 in a two-port row. Angles are in degrees, and
        // decibels are those of a magnitude: -20 dB is 10^(-20/20) = 0.1.
        const ComplexImpedance value = o.format == "RI" ? ComplexImpedance(v[1], v[2])
                : o.format == "MA"                    ? std::polar(v[1], v[2] * pi / 180)
                                                      : std::polar(std::pow(10.0, v[1] / 20), v[2] * pi / 180);
        // [Reference] goes before the option line's R, but in version 2 alone.
        const double r0 = version2 && std::isfinite(reference) ? reference : o.reference;
        ComplexImpedance z;
        switch (o.parameter) {
        case 'S':
            // An ideal open (S = 1) has no finite impedance: it is kept as the open it is.
            z = impedanceOfReflection(value, r0);
            break;
        case 'Z':
            // Version 1 has it normalised: 1 + 0.5j with R 50 is 50 + 25j ohms. Version 2 has it
            // in ohms already.
            z = version2 ? value : value * o.reference;
            break;
        default: // Y, in siemens in version 2 and normalised to R in version 1
            // An admittance of zero is an open circuit and must not reach the division. Otherwise,
            // 0.5 with R 50 in version 1 is 0.01 siemens, so 100 ohms.
            z = value == 0.0 ? openCircuit() : 1.0 / (version2 ? value : value / o.reference);
            break;
        }
        if (auto failure = add(points, o.unit.toMegahertz(v[0]), z))
            return *failure;
    }
    // Before the checks of completeness: a reading broken off by a fault would otherwise be
    // reported as a missing option line or a wrong count.
    if (!m_lines.error().isEmpty())
        return fail(m_lines.error());
    if (version2 && !optionsSeen)
        return fail(QCoreApplication::translate("SweepFile", "keine Optionszeile"));
    if (version2 && frequencies >= 0 && points.size() != frequencies && !points.isEmpty())
        return fail(QCoreApplication::translate("SweepFile", "%1 Frequenzen, wo [Number of Frequencies] %2 sagt").arg(points.size()).arg(frequencies));
    return finish(points, ports == 2 ? QCoreApplication::translate("SweepFile", "S11 einer Zweitor-Datei") : QString());
}

// The first word of a CSV header cell: "R (Ohm)" is "r", "Freq_Hz" is "freq".
QString firstWord(const QString &cell)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z0-9]+"));
    return word.match(cell).captured().toLower();
}

// The first line that is not blank settles the separator and whether there is a header; a header
// then settles the columns and the unit. Without one, rows are frequency in MHz, R and X. Each
// later row must have the same number of cells.
SweepReadResult Reader::csv()
{
    QList<SweepPoint> points;
    QByteArray line;
    char separator = 0;
    int frequencyColumn = 0, rColumn = 1, xColumn = 2, columns = 3;
    FrequencyUnit unit { 0 }; // MHz where the header names none
    bool first = true;
    bool header = false;
    const auto cells = [&](const QByteArray &text) {
        // The separator is captured by reference and is 0 until the first line has been looked at:
        // it must be set before this is called.
        QList<QByteArray> list = text.split(separator);
        for (QByteArray &cell : list) {
            cell = cell.trimmed();
            // The length is tested so that a lone quote is not taken for both the opening and the
            // closing one.
            if (cell.size() >= 2 && cell.startsWith('"') && cell.endsWith('"'))
                cell = cell.mid(1, cell.size() - 2).trimmed();
        }
        return list;
    };
    while (m_lines.next(&line)) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty())
            continue;
        if (first) {
            first = false;
            // The semicolon is looked for first, because such a file may have decimal commas:
            // "7,1;50,2;-3" has three cells, not five. The comma is left for lines with neither a
            // semicolon nor a tab.
            separator = text.contains(';') ? ';' : text.contains('\t') ? '\t' : ',';
            const QList<QByteArray> head = cells(text);
            bool numeric = true;
            // A comma can be a decimal one only where it does not separate the cells. A single
            // cell that is no number, an empty one too, makes the line a header.
            for (const QByteArray &cell : head)
                numeric = numeric && number(cell, separator != ',').has_value();
            if (!numeric) {
                header = true;
                // The places for a file without a header no longer hold; -1 marks a column not
                // found yet. Other columns may stand between or after the three, and where two
                // cells fit, the first is taken.
                frequencyColumn = rColumn = xColumn = -1;
                columns = int(head.size());
                for (int c = 0; c < head.size(); ++c) {
                    const QString cell = QString::fromUtf8(head.at(c));
                    const QString word = firstWord(cell);
                    if (frequencyColumn < 0 && (word.startsWith(QLatin1String("freq")) || word == QLatin1String("f"))) {
                        frequencyColumn = c;
                        // The unit may stand anywhere in the cell but not inside a longer word:
                        // "Freq_kHz" gives "kHz", as the underscore is no letter. What matches is
                        // one of the four units unitOf() knows, so its valid need not be asked.
                        static const QRegularExpression unitWord(QStringLiteral("(?<![A-Za-z])([kKmMgG]?)[hH][zZ](?![A-Za-z])"));
                        const QRegularExpressionMatch m = unitWord.match(cell);
                        unit = m.hasMatch() ? unitOf(m.captured(0).toLatin1()) : FrequencyUnit { 0 };
                    } else if (rColumn < 0 && (word == QLatin1String("r") || word == QLatin1String("rs"))) {
                        rColumn = c;
                    } else if (xColumn < 0 && (word == QLatin1String("x") || word == QLatin1String("xs"))) {
                        xColumn = c;
                    }
                }
                if (frequencyColumn < 0 || rColumn < 0 || xColumn < 0)
                    return fail(frequencyColumn < 0 ? QCoreApplication::translate("SweepFile", "die Kopfzeile nennt keine Spalte der Frequenz")
                                        : rColumn < 0   ? QCoreApplication::translate("SweepFile", "die Kopfzeile nennt keine Spalte R (oder Rs)")
                                                        : QCoreApplication::translate("SweepFile", "die Kopfzeile nennt keine Spalte X (oder Xs)"));
                // A header has no data. A first line that is all numbers does not come here: it
                // goes on and is read as a row.
                continue;
            }
        }
        const QList<QByteArray> fields = cells(text);
        if (fields.size() != columns)
            return fail(header ? QCoreApplication::translate("SweepFile", "%1 Werte, wo die Kopfzeile %2 Spalten nennt").arg(fields.size()).arg(columns)
                               : QCoreApplication::translate("SweepFile", "%1 Werte, wo eine Zeile ohne Kopfzeile 3 hat (MHz, R, X)").arg(fields.size()));
        double v[3];
        const int wanted[3] = { frequencyColumn, rColumn, xColumn };
        for (int i = 0; i < 3; ++i) {
            const auto x = number(fields.at(wanted[i]), separator != ',');
            if (!x)
                return fail(QCoreApplication::translate("SweepFile", "'%1' ist keine endliche Zahl").arg(QString::fromUtf8(fields.at(wanted[i]).left(40))));
            v[i] = *x;
        }
        if (auto failure = add(points, unit.toMegahertz(v[0]), { v[1], v[2] }))
            return *failure;
    }
    return finish(points, QString());
}

// NEC-2's output: each frequency's "FREQUENCY : 14.2 MHz" (nec2c) or "FREQUENCY= 1.42E+01 MHZ"
// (the Fortran engine), then its "ANTENNA INPUT PARAMETERS": two lines of header and a row
// per source, TAG SEG, the voltage, the current, the impedance, the admittance (real and
// imaginary each) and the power. One source only: which one the line is fed at is not the
// reader's guess.
SweepReadResult Reader::nec()
{
    static const QRegularExpression frequencyLine(QStringLiteral("FREQUENCY\\s*[:=]\\s*(\\S+)\\s*MHZ"),
                                                  QRegularExpression::CaseInsensitiveOption);
    // The figures are searched for, not split at blanks, because columns of fixed width can run
    // together: "1.00E+00-2.50E-01" is two figures, the second beginning at its sign.
    static const QRegularExpression figure(QStringLiteral("[-+]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[Ee][-+]?\\d+)?"));
    QList<SweepPoint> points;
    double frequency = undefinedFigure; // the block's; NaN before its line
    int frequencyLineNumber = 0;
    // Outside looks for a frequency or the title of a block, Header passes over its two heading
    // lines, and Rows takes its one source up to a blank line, which leads back to Outside.
    enum class State { Outside, Header, Rows } state = State::Outside;
    int header = 0;
    int rows = 0;
    QByteArray line;
    while (m_lines.next(&line)) {
        const QString text = QString::fromLatin1(line);
        if (state == State::Outside) {
            const QRegularExpressionMatch m = frequencyLine.match(text);
            if (m.hasMatch()) {
                const std::optional<double> f = number(m.captured(1).toLatin1());
                if (!f)
                    return fail(QCoreApplication::translate("SweepFile", "keine Frequenz: %1").arg(m.captured(1).left(20)));
                // The last frequency before a block is the one that counts. Its line is kept
                // because the point is to be reported there, not at the row of its impedance.
                frequency = *f;
                frequencyLineNumber = m_lines.number();
            } else if (text.contains(QLatin1String("ANTENNA INPUT PARAMETERS"))) {
                if (std::isnan(frequency))
                    return fail(QCoreApplication::translate("SweepFile", "Eingangswerte der Antenne vor einer Frequenz"));
                state = State::Header;
                header = 0;
                rows = 0;
            }
            continue;
        }
        if (state == State::Header) {
            // "TAG SEG ..." and "No: No: REAL IMAGINARY ...".
            if (++header == 2)
                state = State::Rows;
            continue;
        }
        if (line.trimmed().isEmpty()) {
            if (rows == 0)
                return fail(QCoreApplication::translate("SweepFile", "Eingangswerte der Antenne ohne Zeile"));
            state = State::Outside;
            // Forgotten with the end of the block, so that a block without a frequency of its own
            // is refused instead of taking the one before it.
            frequency = undefinedFigure;
            continue;
        }
        if (++rows > 1)
            return fail(QCoreApplication::translate("SweepFile", "mehr als eine Quelle: das Modell braucht genau eine"));
        QList<double> values;
        // Stops at 12 figures: enough to tell a row that is too long from one of 11, without
        // gathering everything in it.
        for (auto it = figure.globalMatch(text); it.hasNext() && values.size() < 12;) {
            const std::optional<double> v = number(it.next().captured().toLatin1());
            if (!v)
                return fail(QCoreApplication::translate("SweepFile", "keine endliche Zahl"));
            values << *v;
        }
        // TAG and SEG, four pairs and the power: 2 + 8 + 1 = 11.
        if (values.size() != 11)
            return fail(QCoreApplication::translate("SweepFile", "%1 Werte statt 11 (TAG, SEG, Spannung, Strom, Impedanz, "
                                                                 "Admittanz, Leistung)").arg(values.size()));
        const qsizetype before = points.size();
        // Counted from 0, TAG and SEG are 0 and 1, the voltage 2 and 3, the current 4 and 5, so
        // the impedance is 6 and 7.
        if (auto failed = add(points, frequency, ComplexImpedance(values.at(6), values.at(7))))
            return *failed;
        // A point at 0 Hz is left out (add() says so): only a point added gets its line.
        if (points.size() > before)
            points.last().line = frequencyLineNumber;
    }
    // The file ended after a block's title but before its row. A fault of the lines is left to
    // finish(), which names the real cause. Ending right after the row, without a blank line, is
    // fine.
    if (state != State::Outside && rows == 0 && m_lines.error().isEmpty())
        return fail(QCoreApplication::translate("SweepFile", "Eingangswerte der Antenne ohne Zeile"));
    return finish(std::move(points), QString());
}

enum class Format { Touchstone1Port, Touchstone2Port, Touchstone2, Csv, Nec, Sniff };

// The last suffix decides, in upper or lower case; a name with any other suffix, or none, leaves
// it to the content.
Format formatOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("s1p"))
        return Format::Touchstone1Port;
    if (suffix == QLatin1String("s2p"))
        return Format::Touchstone2Port;
    if (suffix == QLatin1String("ts"))
        return Format::Touchstone2;
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("out"))
        return Format::Nec;
    return Format::Sniff;
}

// A control character in the first bytes: a picture, an archive, anything but text. Said at
// once, before a CSV header or an option line could be looked for in it.
qsizetype binaryAt(const QByteArray &head)
{
    // The rule of Lines::next(), with '\n' allowed as well because this is a stretch of several
    // lines. Returns the place of the first such byte, or -1.
    for (qsizetype i = 0; i < head.size(); ++i) {
        const uchar c = uchar(head.at(i));
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f)
            return i;
    }
    return -1;
}

SweepReadResult read(QIODevice *device, const QString &fileName)
{
    // peek() leaves the position alone, so the reader still starts at the first line. Control
    // characters beyond this stretch are found by Lines as it gets to them.
    const QByteArray head = device->peek(64 * 1024);
    if (const qsizetype at = binaryAt(head); at >= 0) {
        return SweepReadResult::failure(QStringLiteral("%1:%2: %3")
                                                .arg(fileName)
                                                .arg(head.first(at).count('\n') + 1)
                                                .arg(QCoreApplication::translate("SweepFile", "keine Messdatei: Binärdaten (Steuerzeichen %1)")
                                                             .arg(int(uchar(head.at(at))))));
    }
    Format format = formatOf(fileName);
    if (format == Format::Sniff) {
        // The first line that is no comment tells: an option line or a keyword is
        // Touchstone, anything else CSV.
        format = Format::Csv;
        const qint64 start = device->pos();
        // Blank lines and comments are passed over, up to 1000 lines in all; if nothing else has
        // come by then, the format stays CSV.
        for (int i = 0; i < 1000 && !device->atEnd(); ++i) {
            const QByteArray text = device->readLine(maxSweepLine + 2).trimmed();
            if (text.isEmpty() || text.startsWith('!'))
                continue;
            // Reading as one port covers version 2 as well, since touchstone() turns to it when it
            // meets [Version].
            if (text.startsWith('#') || text.startsWith('['))
                format = Format::Touchstone1Port;
            // NEC-2's banner: a box of underscores around its name.
            const QByteArray name = "NUMERICAL ELECTROMAGNETICS CODE";
            if (text.contains(name))
                format = Format::Nec;
            // The name stands a few lines below the top of the box, so up to four more lines are
            // read for it. Other text is judged by its first line alone.
            for (int j = 0; j < 4 && text.startsWith("__") && format != Format::Nec && !device->atEnd(); ++j) {
                if (device->readLine(maxSweepLine + 2).contains(name))
                    format = Format::Nec;
            }
            break;
        }
        // The search has used up lines: without going back, the reader would miss them and count
        // its line numbers from the wrong place.
        device->seek(start);
    }
    Reader reader(device, fileName);
    switch (format) {
    case Format::Touchstone2Port:
        return reader.touchstone(2, false);
    case Format::Touchstone2:
        return reader.touchstone(1, true);
    case Format::Csv:
        return reader.csv();
    case Format::Nec:
        return reader.nec();
    default:
        return reader.touchstone(1, false);
    }
}

} // namespace

SweepReadResult readSweepFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    // A folder is asked for first, to be named as one instead of by the system's message for a
    // failed open. This failure has no line number, as nothing was read.
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        return SweepReadResult::failure(QStringLiteral("%1: %2").arg(name, QFileInfo(path).isDir() ? QCoreApplication::translate("SweepFile", "ist ein Ordner") : file.errorString()));
    }
    return read(&file, name);
}

// The same reading as for a file on disk, for bytes in memory. fileName need not exist, but its
// suffix chooses the format and it heads the messages.
SweepReadResult parseSweep(const QByteArray &bytes, const QString &fileName)
{
    // QBuffer wants an array that is not const. The copy shares its data with bytes, so a large
    // sweep is not duplicated by this.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return read(&buffer, fileName);
}

// Writes a version 1 file of one port that parseSweep() can read again. The points keep the order
// they are given in, and r0 must be above 0, or the reader refuses the option line.
QByteArray touchstoneText(const QList<SweepPoint> &points, double r0, const QStringList &comments)
{
    // The fewest digits that read back as the very same double, with a decimal point in any
    // locale.
    const auto exact = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest).toLatin1(); };
    QByteArray text;
    for (const QString &comment : comments) {
        // A cable's name may hold a line break or a control character: every line of a
        // comment is marked as one, and the file stays text that reads back.
        QString line;
        // Goes one step past the end, where a line break is made up: it writes out the last line,
        // which has none of its own. An empty comment becomes an empty comment line.
        for (qsizetype i = 0; i <= comment.size(); ++i) {
            const QChar c = i < comment.size() ? comment.at(i) : QChar(u'\n');
            if (c == u'\n' || c == u'\r') {
                text += "! " + line.toUtf8() + '\n';
                line.clear();
                // "\r\n" is one break: without this step it would add an empty comment line.
                if (c == u'\r' && i + 1 < comment.size() && comment.at(i + 1) == u'\n')
                    ++i;
            } else {
                // The reader refuses a file with control characters, so they become blanks; a tab
                // may stay.
                line += (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7f ? QChar(u' ') : c;
            }
        }
    }
    text += "# Hz S RI R " + exact(r0) + '\n';
    for (const SweepPoint &p : points) {
        const ComplexImpedance s = reflectionOf(p.impedance, r0);
        // MHz times 10^6 misses a whole number of hertz by a rounding (6.801 MHz gives
        // 6800999.999999999 Hz); the whole number reads back as the same MHz.
        const double hz = p.frequency * 1e6;
        const double whole = std::round(hz);
        // Both conditions are needed: the nearness (for 7.1 MHz within 0.0071 Hz) leaves real
        // fractions of a hertz alone, and the division, the same one the reader makes, proves that
        // the whole number gives this frequency back. Otherwise the product is written as it is.
        text += exact(std::fabs(hz - whole) <= 1e-9 * hz && whole / 1e6 == p.frequency ? whole : hz) + ' ' + exact(s.real())
                + ' ' + exact(s.imag()) + '\n';
    }
    return text;
}
