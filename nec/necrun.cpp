// SPDX-License-Identifier: GPL-3.0-or-later
#include "nec/necrun.h"

#include "nec/necdeck.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Gets the impedance of an antenna at given frequencies by running the external program nec2c, or
// by reading between the points of a file. antennaImpedances first looks for a kept result, then
// makes the deck that suits the model's shape and hands it to runNec. That writes the deck to a
// temporary folder, runs the engine against a time limit and picks the wanted frequencies out of
// its output. Results of successful runs are shared by all callers under a mutex until the program
// ends; failures come back as text for the user and are not kept, so the next call tries again.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(NecRun)
};

// Engine starts so far, atomic because runNec raises it without holding a lock. An answer from the
// kept results leaves it unchanged.
std::atomic<int> runs { 0 };

// How near a frequency the engine prints is to the one asked for: five digits, half a unit
// of the last.
constexpr double printedPrecision = 6e-5;

// The engine's complaint: the last line of its error output that says anything.
QString complaint(const QByteArray &err, const QByteArray &out)
{
    // Standard error comes first; the output is searched only if that holds nothing but blanks.
    for (const QByteArray &text : { err, out }) {
        // The last line that says anything.
        const QList<QByteArray> lines = text.trimmed().split('\n');
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const QByteArray line = it->trimmed();
            if (!line.isEmpty())
                return QString::fromLocal8Bit(line.left(200));
        }
    }
    return Text::tr("ohne Angabe");
}

// Whatever changes the engine's result must go into the key, or a changed model gets the old
// answer. Seventeen digits tell any two different doubles apart, and the semicolon keeps 1 and 23
// from reading like 12 and 3. The order of the frequencies counts too, since the kept points
// follow it.
QByteArray modelKey(const AntennaModel &m, const QList<double> &frequencies)
{
    QByteArray key;
    const auto add = [&](double v) { key += QByteArray::number(v, 'g', 17) + ';'; };
    add(double(m.shape));
    for (const double v : { m.length, m.height, m.apex, m.angle, double(m.radials), m.radialLength, m.base, m.wireDiameter,
                            double(m.material), double(m.ground.kind), m.ground.permittivity, m.ground.conductivity })
        add(v);
    // A hash keeps the key short however long the deck is.
    key += QCryptographicHash::hash(m.deck, QCryptographicHash::Sha256).toHex() + ';';
    for (const double f : frequencies)
        add(f);
    return key;
}

} // namespace

QString necProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("nec2c"));
}

Result<NecImpedances> runNec(const QByteArray &deck, const QList<double> &frequencies, int seconds)
{
    using Failure = Result<NecImpedances>;
    // Looked up on each run, so an engine installed meanwhile is found without a restart.
    const QString program = necProgram();
    if (program.isEmpty())
        return Failure::failure(Text::tr("Das Rechenprogramm nec2c ist nicht installiert: unter Debian \"apt-get install nec2c\", "
                                    "dann noch einmal."));
    // The engine prints each frequency to five digits (1.4990E+01 MHz): two that print alike
    // could not be told apart in its output.
    QList<double> printed;
    // Rounded just as the engine prints: 14.99001 and 14.99004 both become 14.990 and are refused.
    // So is a frequency listed twice. Sorting brings equal values next to each other for
    // adjacent_find.
    for (const double f : frequencies)
        printed << QString::number(f, 'e', 4).toDouble();
    std::sort(printed.begin(), printed.end());
    if (std::adjacent_find(printed.begin(), printed.end()) != printed.end())
        return Failure::failure(Text::tr("Zwei Frequenzen liegen näher beieinander, als nec2c sie ausgibt (fünf Stellen): "
                                         "ein größerer Schritt, dann noch einmal."));
    // Each run has a folder of its own, so runs at the same time don't overwrite each other's
    // files. It is deleted with its contents on every return.
    QTemporaryDir folder;
    if (!folder.isValid())
        return Failure::failure(Text::tr("Kein temporärer Ordner für nec2c: %1").arg(folder.errorString()));
    const QString input = folder.filePath(QStringLiteral("antenna.nec"));
    const QString output = folder.filePath(QStringLiteral("antenna.out"));
    {
        // The block closes the file, and so flushes it, before the engine opens it.
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly) || file.write(deck) != deck.size())
            return Failure::failure(Text::tr("Das Deck für nec2c wurde nicht geschrieben: %1").arg(file.errorString()));
    }
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(program, { QStringLiteral("-i"), input, QStringLiteral("-o"), output });
    // Counted before the wait, so a start that fails counts as well.
    ++runs;
    if (!process.waitForStarted(10000))
        return Failure::failure(Text::tr("nec2c startet nicht: %1").arg(process.errorString()));
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        // Waits for the killed process to end before the QProcess and the folder it works in are
        // destroyed.
        process.waitForFinished(5000);
        return Failure::failure(Text::tr("nec2c rechnete länger als %1 s und wurde beendet: weniger Segmente oder "
                                    "Frequenzen, dann noch einmal.").arg(seconds));
    }
    const QByteArray err = process.readAllStandardError();
    const QByteArray out = process.readAllStandardOutput();
    QFile file(output);
    // A missing output file gives an empty text, which is treated below as a refusal even if the
    // exit code was 0.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(64 * 1024 * 1024) : QByteArray();
    // The engine says what it refuses on its standard error or at the end of its output.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || text.isEmpty())
        return Failure::failure(Text::tr("nec2c lehnt das Deck ab: %1").arg(complaint(err, out + '\n' + text.right(4096))));
    const SweepReadResult read = parseSweep(text, QStringLiteral("antenna.out"));
    if (!read)
        return Failure::failure(Text::tr("nec2c gab keine Impedanz: %1").arg(read.error()));
    NecImpedances result;
    static const QRegularExpression total(QStringLiteral("TOTAL SEGMENTS USED:\\s*(\\d+)"));
    // Without a match captured(1) is empty and the count becomes 0. Only the first MiB is
    // searched, as the output can be long.
    result.segments = total.match(QString::fromLatin1(text.left(1024 * 1024))).captured(1).toInt();
    // In the order asked for; every frequency must be there, as the engine prints it.
    for (const double f : frequencies) {
        // The tolerance is relative and just above the worst rounding: 10.0005 MHz may be printed
        // 0.0005 away, and 6e-5 * 10.0005 allows 0.0006.
        const auto it = std::find_if(read->points.begin(), read->points.end(), [&](const SweepPoint &p) {
            return std::fabs(p.frequency - f) <= printedPrecision * f;
        });
        // One missing frequency fails the whole run, so a result has exactly one point for each
        // frequency asked for.
        if (it == read->points.end())
            return Failure::failure(Text::tr("nec2c gab keine Impedanz bei %1 MHz").arg(f));
        // Stores the frequency asked for, not the rounded one printed.
        result.points << SweepPoint { f, it->impedance, it->line };
    }
    return result;
}

Result<NecImpedances> antennaImpedances(const AntennaModel &model, const QList<double> &frequencies, int seconds)
{
    using Failure = Result<NecImpedances>;
    // Must come before the search for the highest frequency, which would dereference the end of an
    // empty list.
    if (frequencies.isEmpty())
        return NecImpedances();
    static QMutex mutex;
    static QHash<QByteArray, NecImpedances> kept;
    const QByteArray key = modelKey(model, frequencies);
    {
        // Held for the lookup only, so a long run doesn't block other callers. Two threads asking
        // for the same new model may both run the engine; the later result replaces the earlier.
        const QMutexLocker lock(&mutex);
        if (const auto it = kept.constFind(key); it != kept.constEnd())
            return *it;
    }
    if (model.shape == AntennaShape::File) {
        // Read, not computed: each frequency between the file's points.
        NecImpedances read;
        for (const double f : frequencies) {
            // One frequency without an impedance fails the whole request. Results of this branch
            // are not kept, which is why modelKey can leave out the file's points.
            const std::optional<ComplexImpedance> z = fileImpedance(model, f);
            if (!z)
                return Failure::failure(Text::tr("%1 reicht von %2 bis %3 MHz: keine Impedanz bei %4 MHz")
                                            .arg(model.deckFile)
                                            .arg(model.fileFrequencies.value(0))
                                            .arg(model.fileFrequencies.isEmpty() ? 0.0 : model.fileFrequencies.last())
                                            .arg(f));
            read.points << SweepPoint { f, *z, 0 };
        }
        return read;
    }
    QByteArray deck;
    if (model.shape == AntennaShape::Deck) {
        const Result<UserDeck> user = readUserDeck(model.deck, model.deckFile);
        // The reason already names file and line, so it is passed on unchanged.
        if (!user)
            return Failure::failure(user.error());
        deck = userDeck(user.value(), frequencies);
    } else {
        // One set of wires serves all frequencies, so it is made for the highest, where the
        // wavelength is shortest.
        const double highest = *std::max_element(frequencies.begin(), frequencies.end());
        const Result<AntennaWires, AntennaProblem> wires = antennaWires(model, highest);
        if (!wires)
            return Failure::failure(antennaProblemText(wires.error()));
        deck = necDeck(wires.value(), model.ground, surfaceConductivity(model.material), frequencies);
    }
    Result<NecImpedances> result = runNec(deck, frequencies, seconds);
    // Only successes are kept: after a failure such as a missing nec2c, the same request runs
    // again.
    if (result) {
        const QMutexLocker lock(&mutex);
        kept.insert(key, result.value());
    }
    return result;
}

int necRuns()
{
    return runs;
}

QString antennaProblemText(AntennaProblem problem)
{
    // The limits come from the constants, turned from metres into the unit of the text: a
    // clearance of 0.05 would read as 5 cm. IsDeck leaves the switch for the text at the end,
    // which also serves a value without a case.
    switch (problem) {
    case AntennaProblem::SizeOutOfRange:
        return Text::tr("Ein Maß der Antenne liegt außerhalb seines Bereichs (Längen %1 bis %2 m, Winkel 10° bis 180°).")
            .arg(minimumAntennaLength)
            .arg(maximumAntennaLength);
    case AntennaProblem::WireOutOfRange:
        return Text::tr("Der Drahtdurchmesser liegt außerhalb von %1 bis %2 mm.").arg(minimumWireDiameter * 1000).arg(maximumWireDiameter * 1000);
    case AntennaProblem::RadialsOutOfRange:
        return Text::tr("Die Zahl der Radials liegt außerhalb von 0 bis %1.").arg(maximumRadials);
    case AntennaProblem::BelowGround:
        return Text::tr("Ein Draht liegt tiefer als %1 cm über dem Boden: NEC-2 rechnet keine Drähte im oder am Boden. "
                   "Höher legen, oder ohne Boden (Freiraum).").arg(minimumClearance * 100);
    case AntennaProblem::TooShortSegments:
        return Text::tr("Der Draht ist für seine Länge zu dick: die Segmente wären kürzer als vier Radien.");
    case AntennaProblem::IsDeck:
        break;
    }
    return Text::tr("Ein eigenes Deck hat seine eigenen Drähte.");
}
