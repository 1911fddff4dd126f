// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cablefolder.h"
#include "commandline/tests/commandfixture.h"
#include "exposurecompare.h"
#include "reportprinter/reportprinter.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cmath>

// The station report as a user gets it: written by `velmora report`, read back with Debian's
// poppler-utils as another program reads it. Its figures are those of `bands` and `exposure`
// to the digit shown; the station attached opens again as the same station.
class TestReport : public CommandFixture {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other slots. A slot ending in _data fills the rows for
    // the slot of the same name, which then runs once per row with QFETCH reading the columns.
    void initTestCase();
    void figuresAreTheCommands_data();
    void figuresAreTheCommands();
    void attachedStationOpensAgain();
    void bandsStayOnOnePage_data();
    void bandsStayOnOnePage();
    void schematicFromTransmitterToAntenna();
    void noFigureSaysWhy();
    void refusedWithNothingLeft_data();
    void refusedWithNothingLeft();
    void attachmentNameIsPlain_data();
    void attachmentNameIsPlain();

private:
    // Written once by initTestCase and shared by the tests, so a test that wants a damaged or
    // refused station works on files in a folder of its own.
    QString station() const { return m_dir.filePath(QStringLiteral("home.station")); }
    // A new report of `arguments`; its path.
    QString report(const QStringList &arguments, const QString &name) const;
    // Standard output of `tool` as text. A failing tool only gives a warning here; the caller's
    // checks on the text are what fail the test.
    static QString poppler(const QString &tool, const QStringList &arguments);
    Station m_station;
};

namespace {

// In the order the report prints them: heading t opens a table and heading t + 1 closes it.
// bandRows looks for them as whole lines, so they must match the report's wording to the letter.
const QStringList germanHeadings { QStringLiteral("Die Bänder"), QStringLiteral("Sicherheitsabstand"), QStringLiteral("Annahmen und Formeln") };
const QStringList englishHeadings { QStringLiteral("The bands"), QStringLiteral("RF exposure"), QStringLiteral("Assumptions and formulas") };

QString digits(double value, int decimals)
{
    // QString::number takes no notice of the locale: 14.2 with 3 decimals is "14.200" in the
    // German report's check too.
    return QString::number(value, 'f', decimals);
}

// A figure of `bands` as the report shows it: its range where the line gives one.
QString shown(const QJsonObject &o, const QString &key, int decimals)
{
    // A range is an array of two under the key with "_range" added. [1.5, 1.62] at 2 decimals
    // becomes "1.50–1.62", without blanks, so it stays one word when bandRows splits the line.
    const QJsonArray range = o.value(key + QStringLiteral("_range")).toArray();
    if (range.size() == 2)
        return digits(range.at(0).toDouble(), decimals) + QStringLiteral("–") + digits(range.at(1).toDouble(), decimals);
    return digits(o.value(key).toDouble(), decimals);
}

// The rows of the table under `heading` (up to `next`) of a page's text set out by
// pdftotext -layout, each split at its blanks: those that start with a band's name.
QList<QStringList> bandRows(QString text, const QString &heading, const QString &next)
{
    // pdftotext puts a form feed between pages. Without this a heading at the top of a page would
    // follow '\f' instead of a line break and not be found.
    text.replace(QLatin1Char('\f'), QLatin1Char('\n')); // a new page
    // The line breaks on both sides keep the same words inside a sentence from passing for the
    // heading.
    const qsizetype from = text.indexOf(QLatin1Char('\n') + heading + QLatin1Char('\n'));
    const qsizetype to = text.indexOf(QLatin1Char('\n') + next + QLatin1Char('\n'), from + 1);
    QList<QStringList> rows;
    if (from < 0)
        return rows;
    // The preset list ends at the first entry whose frequency is not above 0.
    QStringList names;
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset)
        names << preset->band;
    // Without a next heading the length is -1, which mid() takes as everything to the end of the
    // text.
    for (const QString &line : text.mid(from, to < 0 ? -1 : to - from).split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The whole first word must be a band's name. This drops column titles and wrapped lines,
        // and also a reason such as "40m: The cable model ...", as "40m:" with its colon is no
        // name.
        if (!words.isEmpty() && names.contains(words.first()))
            rows << words;
    }
    return rows;
}

} // namespace

void TestReport::initTestCase()
{
    setUpFolder();
    // As the program does: the catalogue in the process's translator, which --language de
    // takes away while the report is written.
    QCoreApplication::removeTranslator(&m_english);
    QVERIFY(translator.load(QStringLiteral(VELMORA_QM_FILE)));
    QCoreApplication::installTranslator(&translator);
    QVERIFY(addLineCables());
    // Has `report` make its PDF with this library. localeReportPdf takes the page size from the
    // default QLocale, which bandsStayOnOnePage relies on to switch the paper.
    setReportPdfMaker(localeReportPdf);
#ifndef Q_OS_WIN
    // Checked before any test, since a failure in initTestCase stops the whole run with this hint
    // instead of many comparisons against empty text.
    for (const char *tool : { "pdftotext", "pdfdetach", "pdfinfo" })
        QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(),
                 "poppler-utils reads the report back: apt-get install poppler-utils (./test.sh does)");
#endif
    // Three pieces and the connectors, every band evaluated with one gain, mode and SWR (as
    // `bands` and `exposure` take them for all bands).
    Cable s50(m_folder + QStringLiteral("/s50.cbl"));
    s50.load(s50.filePath);
    m_station.frequency = 14.2;
    m_station.power = 400;
    m_station.swr = 1.5;
    m_station.swrAt = LineEnd::Antenna;
    m_station.extraLoss = 0.3;
    m_station.feet = false;
    // The schematic test expects its boxes in this order and the attachment test compares piece by
    // piece, so a change here needs the word list in schematicFromTransmitterToAntenna changed
    // too.
    m_station.pieces = { { LinePiece::cablePiece(s50, 8), {} }, { LinePiece::part(QStringLiteral("Switch"), 0.2), {} },
        { LinePiece::cablePiece(s50, 25, true), {} } };
    StationExposure exposure;
    exposure.settings.standards = { ExposureStandard::Bemfv };
    // The gain of 5, SSB and the SWR of 1.5 are repeated in figuresAreTheCommands, as arguments to
    // `exposure` and as the cells "5.00" and "1.50". They have to change together.
    for (const BandPreset *preset = bandPresets; preset->frequency > 0; ++preset)
        exposure.bands << ExposureBand { preset->frequency, true, 5, Mode::Ssb, 1.5 };
    m_station.exposure = exposure;
    QVERIFY(writeStationFile(station(), m_station));
}

// Debian's poppler-utils are Linux programs: under Wine the report is read back by
// scripts/windows.sh on Linux instead.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_POPPLER() QSKIP("poppler-utils read the report on Linux (scripts/windows.sh reads this build's there)")
#else
// A macro rather than a function because QSKIP returns from the function it stands in, which must
// be the test itself.
#define SKIP_WITHOUT_POPPLER()
#endif

QString TestReport::report(const QStringList &arguments, const QString &name) const
{
    const QString path = m_dir.filePath(name);
    // `report` refuses a path that exists, so a file of this name from an earlier call has to go
    // first.
    QFile::remove(path);
    const Run r = run(withFolder(QStringList { QStringLiteral("report") } + arguments + QStringList { QStringLiteral("-o"), path }));
    if (r.code != 0)
        qWarning("%s", qPrintable(r.err));
    // A null string stands for a failed run; the tests check for it before they hand the path to
    // poppler.
    return r.code == 0 ? path : QString();
}

QString TestReport::poppler(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    // False after 60 seconds and also where the tool could not be started; the exit code is looked
    // at only once it has finished.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        qWarning("%s: %s", qPrintable(tool), p.readAllStandardError().constData());
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestReport::figuresAreTheCommands_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("nearField");
    QTest::newRow("de") << "de" << germanHeadings << "Nahfeld";
    QTest::newRow("en") << "en" << englishHeadings << "near field";
}

// Every figure of the two per-band tables is the JSON of `bands` and `exposure` rounded as
// the report shows it.
void TestReport::figuresAreTheCommands()
{
    SKIP_WITHOUT_POPPLER();
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    QFETCH(QString, nearField);
    const QString pdf = report({ "--station", station(), "--bands", "--language", language }, "figures-" + language + ".pdf");
    QVERIFY(!pdf.isEmpty());
    // -layout keeps a table row on one line of text, which bandRows needs; the "-" sends the text
    // to standard output.
    const QString text = poppler("pdftotext", { "-layout", pdf, "-" });
    const QJsonArray bands = json({ "bands", "--station", station() }).array();
    const QJsonArray exposure
        = json({ "exposure", "--station", station(), "--bands", "--gain-dbi", "5", "--mode", "ssb", "--standard", "bemfv" }).array();
    // The size checks come first because the loops below read fourteen entries by index.
    QCOMPARE(bands.size(), 14);
    QCOMPARE(exposure.size(), 14);

    const QList<QStringList> lineRows = bandRows(text, headings.at(0), headings.at(1));
    QCOMPARE(lineRows.size(), 14);
    for (int i = 0; i < 14; ++i) {
        const QJsonObject b = bands.at(i).toObject();
        // The complete row is compared, so an additional cell, or a blank inside one, fails as
        // well as a wrong figure.
        const QStringList expected { b.value("band").toString(), digits(b.value("frequency_mhz").toDouble(), 3),
            shown(b, "swr_antenna", 2), shown(b, "swr_transmitter", 2), digits(b.value("matched_loss_db").toDouble(), 2),
            digits(b.value("extra_loss_db").toDouble(), 2), shown(b, "total_loss_db", 2), shown(b, "power_antenna_w", 1), digits(b.value("voltage_peak_estimate_v").toDouble(), 0) };
        QCOMPARE(lineRows.at(i), expected);
    }

    const QList<QStringList> exposureRows = bandRows(text, headings.at(1), headings.at(2));
    QCOMPARE(exposureRows.size(), 14);
    for (int i = 0; i < 14; ++i) {
        const QJsonObject e = exposure.at(i).toObject();
        const QJsonObject a = e.value("assessments").toArray().first().toObject();
        // Words 0 to 12 have fixed places, the unit being word 12. What follows from word 13 on is
        // the distance or the near field's wording.
        const QStringList &row = exposureRows.at(i);
        // Band, f, gain, mode, duty factor, time share, SWR, loss, at the antenna, average,
        // EIRP, the limit and its unit, the distance (or the near field's word).
        QCOMPARE(row.mid(0, 3), QStringList({ e.value("band").toString(), digits(e.value("frequency_mhz").toDouble(), 3), "5.00" }));
        // The default format drops trailing zeros, so a factor of 0.5 is expected as "0.5", unlike
        // the columns with fixed decimals.
        QCOMPARE(row.at(4), QString::number(a.value("duty_factor").toDouble()));
        QCOMPARE(row.at(5), digits(a.value("time_factor").toDouble(), 3));
        QCOMPARE(row.mid(6, 7), QStringList({ "1.50", digits(e.value("total_loss_db").toDouble(), 2),
                                                digits(e.value("power_antenna_w").toDouble(), 1),
                                                digits(a.value("average_power_w").toDouble(), 1), digits(a.value("eirp_w").toDouble(), 1),
                                                QString::number(a.value("limit").toDouble(), 'g', 4), "V/m" }));
        // Joined again because "near field" is two words in the English report, while "Nahfeld"
        // and a number are one.
        const QString distance = row.mid(13).join(QLatin1Char(' '));
        if (a.value("far_field_valid").toBool())
            QCOMPARE(distance, digits(a.value("safe_distance_m").toDouble(), 2));
        else
            QCOMPARE(distance, nearField);
    }
    // The site's distance on a line of its own, and the operator's responsibility.
    const QString words = text.simplified();
    // The text was simplified first, so a sentence broken over two lines by the page's width still
    // matches.
    QVERIFY(words.contains(language == "de" ? "Sicherheitsabstand des Standorts" : "The site's safety distance"));
    QVERIFY(words.contains(language == "de" ? "Verantwortlich für die Bewertung" : "The operator is responsible"));
}

void TestReport::attachedStationOpensAgain()
{
    SKIP_WITHOUT_POPPLER();
    const QString pdf = report({ "--station", station(), "--bands" }, "attached.pdf");
    QVERIFY(!pdf.isEmpty());
    QVERIFY(poppler("pdfdetach", { "-list", pdf }).contains("home.station"));
    const QString out = m_dir.filePath("detached");
    QVERIFY(QDir().mkpath(out));
    poppler("pdfdetach", { "-saveall", "-o", out, pdf });
    // The cables are looked up in the folder the station was built from.
    const StationReadResult read = readStationFile(out + "/home.station", readCableFolder(m_folder));
    // The error is asked for only where the read failed; a successful result has none to give.
    QVERIFY2(read, qPrintable(read ? QString() : read.error()));
    const Station &s = read->station;
    QCOMPARE(s.power, m_station.power);
    QCOMPARE(s.swr, m_station.swr);
    QCOMPARE(s.extraLoss, m_station.extraLoss);
    // Equal sizes are needed before the loop indexes both lists with the same i.
    QCOMPARE(s.pieces.size(), m_station.pieces.size());
    for (qsizetype i = 0; i < s.pieces.size(); ++i) {
        const LinePiece &a = s.pieces.at(i).piece, &b = m_station.pieces.at(i).piece;
        QCOMPARE(a.kind, b.kind);
        QCOMPARE(a.length, b.length);
        QCOMPARE(a.loss, b.loss);
        QCOMPARE(a.cable.name, b.cable.name);
    }
    QVERIFY(s.exposure);
    // Both difference helpers give an empty string for equal values, so on a mismatch the text
    // they return appears in the test's output.
    QCOMPARE(exposureDifference(s.exposure->settings, m_station.exposure->settings), QString());
    QCOMPARE(s.exposure->bands.size(), m_station.exposure->bands.size());
    for (qsizetype i = 0; i < s.exposure->bands.size(); ++i)
        QCOMPARE(bandDifference(s.exposure->bands.at(i), m_station.exposure->bands.at(i)), QString());

    // PDF/A-1b's marks: the XMP metadata and the sRGB output intent; text, not pictures.
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // These are looked for in the raw bytes of the file, so they are found only where they stand
    // uncompressed.
    QVERIFY(bytes.contains("pdfaid:part"));
    QVERIFY(bytes.contains("GTS_PDFA1"));
    QVERIFY(!bytes.contains("/Subtype /Image"));
}

void TestReport::bandsStayOnOnePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("paper");
    // The last column is the paper's name as pdfinfo prints it, in brackets after the page size.
    QTest::newRow("de, A4") << "de" << germanHeadings << "de_DE" << "(A4)";
    QTest::newRow("en, Letter") << "en" << englishHeadings << "en_US" << "(letter)";
}

// A table of fourteen bands is never broken over two pages; the paper is the locale's.
void TestReport::bandsStayOnOnePage()
{
    SKIP_WITHOUT_POPPLER();
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    QFETCH(QString, locale);
    QFETCH(QString, paper);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString pdf = report({ "--station", station(), "--bands", "--language", language }, "pages-" + language + ".pdf");
    // Put back before the first check: a failing QVERIFY returns at once and would leave the row's
    // locale set for the tests after it.
    QLocale::setDefault(before);
    QVERIFY(!pdf.isEmpty());
    const QString info = poppler("pdfinfo", { pdf });
    QVERIFY2(info.contains(paper), qPrintable(info));
    // Without a match the captured text is empty and toInt() gives 0, which the next check
    // catches.
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY(pages >= 1);
    for (int t = 0; t < 2; ++t) {
        int found = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = poppler("pdftotext", { "-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-" });
            // A table's rows end at its page's foot; the next heading may be on another page.
            const QString ended = QLatin1Char('\n') + text + QLatin1Char('\n') + headings.at(t + 1) + QLatin1Char('\n');
            // A page counts rows only if the heading is on it too. A table split into 9 and 5 rows
            // gives 9 on its first page and fails there.
            const int rows = int(bandRows(ended, headings.at(t), headings.at(t + 1)).size());
            QVERIFY2(rows == 0 || rows == 14, qPrintable(QStringLiteral("%1 rows of %2 on page %3").arg(rows).arg(headings.at(t)).arg(page)));
            found += rows;
        }
        // Zero on every page would pass the check above; the sum shows that the table is there,
        // and only once.
        QCOMPARE(found, 14);
    }
}

// The schematic's boxes in a row from the transmitter, through every piece, to the antenna.
void TestReport::schematicFromTransmitterToAntenna()
{
    SKIP_WITHOUT_POPPLER();
    const QString pdf = report({ "--station", station(), "-f", "7.1", "--language", "en" }, "schematic.pdf");
    QVERIFY(!pdf.isEmpty());
    // -bbox lists every word with its position on the page instead of plain text.
    const QString html = poppler("pdftotext", { "-bbox", "-f", "1", "-l", "1", pdf, "-" });
    // Captures the left edge, the top edge and the word. The delimiter `re` is needed because the
    // pattern itself contains `)"`.
    static const QRegularExpression word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>([^<]*)</word>)re");
    QList<std::pair<double, double>> at; // the first of each box's words, in the line's order
    // Words are split at blanks, hence the comma kept in "Connectors,".
    const QStringList order { "Transmitter", "Connectors,", "s50", "Switch", "s50", "Antenna" };
    // One pass that looks for the next expected word only after the previous one was found,
    // skipping others. The second "s50" is therefore one that comes after "Switch". A missing word
    // leaves the list short, and the size check fails.
    for (auto it = word.globalMatch(html); it.hasNext() && at.size() < order.size();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(3) == order.at(at.size()))
            at << std::pair { m.captured(1).toDouble(), m.captured(2).toDouble() };
    }
    QCOMPARE(at.size(), order.size());
    for (qsizetype i = 1; i < at.size(); ++i) {
        QVERIFY2(at.at(i).first > at.at(i - 1).first, qPrintable(order.at(i)));
        // Each word may lie up to 40 units of the page's coordinates above or below "Transmitter",
        // so boxes of differing text height still count as one row.
        QVERIFY2(std::fabs(at.at(i).second - at.first().second) < 40, qPrintable(order.at(i)));
    }
}

// A band without figures shows "***" and the window's reason beneath.
void TestReport::noFigureSaysWhy()
{
    SKIP_WITHOUT_POPPLER();
    Cable none(m_folder + QStringLiteral("/none.cbl"));
    none.name = QStringLiteral("None");
    // The negative coefficient leaves the model without a loss at 7.1 MHz, the case whose reason
    // is expected at the end.
    none.k1 = -0.5;
    none.k2 = 0;
    none.k3 = 0.0001;
    QVERIFY(none.save());
    const QString pdf = report({ "none", "-l", "10", "-f", "7.1", "--language", "en" }, "none.pdf");
    // Removed before any check can return, so that the cable does not stay in the folder the other
    // tests read.
    QFile::remove(none.filePath);
    QVERIFY(!pdf.isEmpty());
    const QString text = poppler("pdftotext", { "-layout", pdf, "-" });
    // With one frequency the first heading is in the singular: "The bands" less 5 characters is
    // "The ", which gives "The frequency".
    const QList<QStringList> rows = bandRows(text, englishHeadings.at(0).chopped(5) + "frequency", englishHeadings.at(1));
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows.first().contains("***"), qPrintable(rows.first().join(' ')));
    QVERIFY(text.simplified().contains("40m: The cable model gives no loss at 7.1 MHz"));
}

void TestReport::refusedWithNothingLeft_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("stationFile");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("file exists") << "taken.pdf" << "home.station" << 1 << "exists; the report never replaces a file";
    // plain.txt is a regular file, so no file can be created beneath it.
    QTest::newRow("folder cannot be written") << "plain.txt/report.pdf" << "home.station" << 1 << "cannot write";
    // The JSON breaks off in its first line, and the message has to name the file and that line.
    // An unreadable input exits with 2, a target that cannot be written with 1.
    QTest::newRow("station unreadable") << "broken.pdf" << "broken.station" << 2 << "broken.station:1:";
}

void TestReport::refusedWithNothingLeft()
{
    QFETCH(QString, target);
    QFETCH(QString, stationFile);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString folder = m_dir.filePath("refused");
    QVERIFY(QDir().mkpath(folder));
    const auto put = [&](const QString &name, const QByteArray &bytes) {
        QFile f(QDir(folder).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Written anew for each row, as the rows share the folder.
    put("taken.pdf", "mine");
    put("plain.txt", "a file, no folder");
    put("broken.station", "{\"format\": \"velmora-station\", \"version\": 1, \"pieces\": [");
    // QFile::copy never overwrites, so from the second row on it returns false and the copy
    // already there is accepted.
    QVERIFY(QFile::copy(station(), QDir(folder).filePath("home.station")) || QFileInfo::exists(QDir(folder).filePath("home.station")));
    // Taken after the inputs are in place and before the command runs, so that the comparison
    // below shows up a file the refused run left behind.
    const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    const Run r = run(withFolder({ "report", "--station", QDir(folder).filePath(stationFile), "--bands", "-o", QDir(folder).filePath(target) }));
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
    QFile taken(QDir(folder).filePath("taken.pdf"));
    QVERIFY(taken.open(QIODevice::ReadOnly));
    // The listing compares names only; the content shows that the existing file was not written
    // over.
    QCOMPARE(taken.readAll(), QByteArray("mine"));
}

void TestReport::attachmentNameIsPlain_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "home-2.station" << "home-2.station";
    // The blank, both brackets and the backslash each become one '_', so "my (home)\x" gives two
    // before "home" and two after it.
    QTest::newRow("brackets and a backslash") << "my (home)\\x.station" << "my__home__x.station";
    // Only ASCII letters are kept, and the replacement goes by character, not by UTF-8 byte: "ö"
    // and "ß" give two underscores, not four.
    QTest::newRow("umlauts") << "Größe.station" << "Gr__e.station";
    QTest::newRow("empty") << "" << "station.station";
}

// The PDF keeps the attachment's name unquoted: nothing in it may end the name.
void TestReport::attachmentNameIsPlain()
{
    QFETCH(QString, given);
    QFETCH(QString, name);
    QCOMPARE(attachmentName(given), name);
}

// Setting text on pages needs the fonts of a GUI application, which QTEST_MAIN creates where the
// test links Qt Gui or Widgets.
QTEST_MAIN(TestReport)
#include "tst_report.moc"
