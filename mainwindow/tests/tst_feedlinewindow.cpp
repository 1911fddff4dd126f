// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "testsupport/childwidget.h"
#include "reports/figuretext.h"
#include "comparewindow/comparemodel.h"
#include "comparewindow/comparewindow.h"
#include "linewindow/linewindow.h"
#include "testsupport/textfit.h"
#include "mainwindow/widget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

// The main window with a feed line in pieces: one piece leaves every figure as it was; more
// pieces show the whole line and say how many; pieces of different impedance give ranges; a
// station file brings back every input and the line, keeps what it does not know, and a
// refused one changes nothing; the comparison keeps the other pieces.
class TestFeedLineWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test. init and cleanup run around every test
    // function, and around each data row of one, so a test never sees the files or translator of
    // the one before.
    void initTestCase();
    void init();
    void cleanup();
    void onePieceChangesNothing();
    void wholeLineAndPiecesLine_data();
    void wholeLineAndPiecesLine();
    void differentImpedanceGivesRanges();
    void stationSavedAndOpened();
    void refusedStationChangesNothing();
    void comparisonKeepsTheOtherPieces();
    void swrCaptionNamesItsImpedance();
    void lineWindowPicksTheMainRun();

private:
    // Returns false when the file can't be opened or the write falls short. QVERIFY can't stand
    // inside a function that returns a bool, so the callers wrap the call in it.
    [[nodiscard]] bool writeFile(const QString &name, const QByteArray &content);
    Cable cable(const QString &file) const;
    // Replaced in init. Dropping the old QTemporaryDir deletes its folder with the cable and
    // station files in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Loaded once and installed by the tests that need English. Without it the window shows its
    // German source texts.
    QTranslator m_english;
};

void TestFeedLineWindow::initTestCase()
{
    // A failure here keeps Qt Test from running any of the tests, so none of them can install an
    // empty translator.
    QVERIFY(m_english.load(QStringLiteral(VELMORA_QM_FILE)));
}

void TestFeedLineWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The paths are set before a test makes its Widget, so that the window works with this test's
    // folder and the three cables written below.
    AppPaths::setAllFromFile(m_dir->filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(m_dir->path(), CableFolder);
    // The tests count on the list order a, b, c75 as indexes 0, 1 and 2. A further cable here that
    // is listed ahead of these would shift them. a.cbl and b.cbl name no impedance and are
    // expected to count as 50 ohm; c75.cbl is the odd one out.
    QVERIFY(writeFile(QStringLiteral("a.cbl"), "name=A\nk1=0.001\nk2=0.0001\nk3=0.015\nvelocityfactor=0.8\n"));
    QVERIFY(writeFile(QStringLiteral("b.cbl"), "name=B\nk1=0\nk2=0.0002\nk3=0.04\nvelocityfactor=0.66\n"));
    QVERIFY(writeFile(QStringLiteral("c75.cbl"), "name=C75\nk1=0\nk2=0.0001\nk3=0.03\nimpedance=75\nvelocityfactor=0.82\n"));
}

void TestFeedLineWindow::cleanup()
{
    // removeTranslator returns false once the translator is not installed, so the loop also ends
    // at once for tests that never installed it. Removal belongs here because a failed QCOMPARE
    // leaves its test early, and a translator left behind would turn the German texts expected by
    // later tests into English.
    while (QCoreApplication::removeTranslator(&m_english)) {
    }
}

bool TestFeedLineWindow::writeFile(const QString &name, const QByteArray &content)
{
    // WriteOnly truncates, so writing a name again replaces the old content; stationSavedAndOpened
    // uses this to swap the station file. An error in write gives -1, which differs from the size
    // as well.
    QFile f(m_dir->filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

Cable TestFeedLineWindow::cable(const QString &file) const
{
    Cable c(m_dir->filePath(file));
    c.load(c.filePath);
    return c;
}

// Enters the inputs through the window's own fields, found by object name. wholeLineAndPiecesLine
// repeats 14.2, 750, 2 and 0.3 for its own calculation, and the expected 35.0 m contains the 30
// set here, so changes must be made in both places.
static void setStation(Widget &w)
{
    child<QComboBox>(w, "comboBoxCable")->setCurrentIndex(0); // a.cbl
    child<QDoubleSpinBox>(w, "spinBoxF")->setValue(14.2);
    child<QDoubleSpinBox>(w, "spinBoxL")->setValue(30);
    child<QSpinBox>(w, "spinBoxPower")->setValue(750);
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(2);
    child<QDoubleSpinBox>(w, "spinBoxExtraLoss")->setValue(0.3);
}

// Takes the figures as displayed texts, so two snapshots are equal when the user would see no
// difference. piecesLabel is not among them; the tests check it separately.
static QStringList figures(const Widget &w)
{
    QStringList texts;
    for (const char *name : { "resultLabel", "powerLabel", "mismatchLossLabel", "otherSwrLabel", "dbmLabel", "ratingLabel",
                              "voltageLabel", "impossibleLabel", "rangeNoteLabel" })
        texts << child<QLabel>(w, name)->text();
    return texts;
}

void TestFeedLineWindow::onePieceChangesNothing()
{
    Widget w;
    setStation(w);
    const QStringList before = figures(w);
    // The piece flagged true is the main run. Its empty cable and zero length are placeholders:
    // the cable and length come from the window's fields, which is why the figures must stay as
    // they were.
    w.setFeedLine({ LinePiece::cablePiece(Cable(), 0, true) });
    QCOMPARE(figures(w), before);
    QVERIFY(child<QLabel>(w, "piecesLabel")->text().isEmpty());
    QCOMPARE(w.feedLine().size(), 1);
}

void TestFeedLineWindow::wholeLineAndPiecesLine_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("pieces");
    // The part counts as a piece but adds no length: 5 m of b.cbl plus the main run's 30 m gives 3
    // pieces and 35.0 m.
    QTest::newRow("German") << false << QStringLiteral("3 Stücke, 35.0 m");
    QTest::newRow("English") << true << QStringLiteral("3 pieces, 35.0 m");
}

void TestFeedLineWindow::wholeLineAndPiecesLine()
{
    QFETCH(bool, english);
    QFETCH(QString, pieces);
    // Installed before the Widget is made, so the window is built with English texts from the
    // start.
    if (english)
        QCoreApplication::installTranslator(&m_english);
    Widget w;
    setStation(w);
    // Pieces run from the transmitter to the antenna, so the 5 m jumper and the switch come ahead
    // of the main run.
    w.setFeedLine({ LinePiece::cablePiece(cable(QStringLiteral("b.cbl")), 5), LinePiece::part(QStringLiteral("switch"), 0.2),
                    LinePiece::cablePiece(Cable(), 0, true) });
    QCOMPARE(child<QLabel>(w, "piecesLabel")->text(), pieces);
    // The figures are the whole line's.
    const FeedLineAnalysis line = analyseFeedLine([&] {
        LineInput in;
        in.pieces = stationLine(w.feedLine(), 0.3);
        in.frequency = 14.2;
        in.power = 750;
        in.swr = 2;
        return in;
    }());
    // Ranges over the load's phase at this SWR, from the cables' complex Zo.
    QVERIFY(line.line.ranged);
    QCOMPARE(child<QLabel>(w, "resultLabel")->text(), rangeText(line.line.totalLoss, 2));
    QCOMPARE(child<QLabel>(w, "powerLabel")->text(), rangeText(line.line.powerAntenna, 1));
    // Checked in each data row, as the German and the English texts differ in length.
    const QStringList clipped = clippedTexts(&w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFeedLineWindow::differentImpedanceGivesRanges()
{
    Widget w;
    setStation(w);
    // 75 ohm cable behind a 50 ohm run reflects at the joint. An SWR gives the size of the load's
    // reflection but not its phase, so how the two reflections add is open and the figures can
    // only be given as ranges.
    w.setFeedLine({ LinePiece::cablePiece(Cable(), 0, true), LinePiece::cablePiece(cable(QStringLiteral("c75.cbl")), 3.5) });
    const QString total = child<QLabel>(w, "resultLabel")->text();
    // U+2013 is the en dash between the two ends of a range; a single figure has none.
    QVERIFY2(total.contains(QChar(0x2013)), qPrintable(total));
    QVERIFY(child<QLabel>(w, "otherSwrLabel")->text().contains(QChar(0x2013)));
    QVERIFY(!child<QLabel>(w, "rangeNoteLabel")->text().isEmpty());
    const QStringList clipped = clippedTexts(&w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFeedLineWindow::stationSavedAndOpened()
{
    const QString path = m_dir->filePath(QStringLiteral("dl1abc.station"));
    // Declared outside the block so that it outlives the first window. The second window gets no
    // setStation call, so its values are compared with what went into the file.
    LinePieces saved;
    {
        Widget w;
        setStation(w);
        w.setFeedLine({ LinePiece::cablePiece(cable(QStringLiteral("b.cbl")), 5), LinePiece::part(QStringLiteral("switch"), 0.2),
                        LinePiece::cablePiece(Cable(), 0, true) });
        // Switches the display to feet. The label further down must then read 114.8 ft, which is
        // 35.0 m / 0.3048.
        child<QComboBox>(w, "comboBoxLengthUnit")->setCurrentIndex(1);
        saved = w.feedLine();
        QVERIFY(w.saveStation(path));
    }
    // A key of a later release, at the top and in a piece.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QJsonObject top = QJsonDocument::fromJson(f.readAll()).object();
    // Closed before writeFile opens the same path, and so that f can be opened again at the end of
    // the test.
    f.close();
    top.insert(QStringLiteral("tuner"), QStringLiteral("T network"));
    QVERIFY(writeFile(QStringLiteral("dl1abc.station"), QJsonDocument(top).toJson()));

    Widget w;
    const StationReadResult read = w.openStation(path);
    // Must come before read->notes: a failed result holds an error and no value, and QVERIFY
    // leaves the test in that case.
    QVERIFY2(read, qPrintable(read.error()));
    QVERIFY(read->notes.isEmpty()); // every cable is the folder's
    QCOMPARE(child<QDoubleSpinBox>(w, "spinBoxF")->value(), 14.2);
    QCOMPARE(child<QSpinBox>(w, "spinBoxPower")->value(), 750);
    QCOMPARE(child<QDoubleSpinBox>(w, "spinBoxSwr")->value(), 2.0);
    QCOMPARE(child<QDoubleSpinBox>(w, "spinBoxExtraLoss")->value(), 0.3);
    QCOMPARE(child<QComboBox>(w, "comboBoxLengthUnit")->currentIndex(), 1);
    const LinePieces back = w.feedLine();
    // Comparing the sizes first keeps back.at(i) in range in the loop.
    QCOMPARE(back.size(), saved.size());
    for (int i = 0; i < saved.size(); ++i) {
        QCOMPARE(back.at(i).kind, saved.at(i).kind);
        QCOMPARE(back.at(i).main, saved.at(i).main);
        QCOMPARE(back.at(i).length, saved.at(i).length);
        QCOMPARE(back.at(i).loss, saved.at(i).loss);
        QCOMPARE(back.at(i).cable.filePath, saved.at(i).cable.filePath);
    }
    QCOMPARE(child<QLabel>(w, "piecesLabel")->text(), QStringLiteral("3 Stücke, 114.8 ft"));
    // Its report: named after the file, the window's one frequency (no exposure evaluation),
    // the window's line drawn.
    const StationReportDocument doc = w.report();
    QCOMPARE(doc.title, QStringLiteral("dl1abc.station"));
    // Returns a copy of the block of this kind after passing over skip earlier ones. skip is
    // counted down only on blocks of the right kind, since && stops before it otherwise. When
    // there is no such block, an empty one comes back and the size checks below fail cleanly
    // instead of reading past the end.
    const auto block = [&](ReportBlock::Kind kind, int skip = 0) {
        for (const ReportBlock &b : doc.blocks) {
            if (b.kind == kind && skip-- == 0)
                return b;
        }
        return ReportBlock();
    };
    // The transmitter, the connectors, three pieces, the antenna.
    QCOMPARE(block(ReportBlock::Kind::Schematic).boxes.size(), 6);
    // Skip 1 picks the second table of the report.
    const ReportTable bands = block(ReportBlock::Kind::Table, 1).table;
    QCOMPARE(bands.rows.size(), 1);
    QCOMPARE(bands.rows.first().value(1), QStringLiteral("14.200"));
    QVERIFY(w.reportPdf().startsWith("%PDF-"));
    // Saved again, the key of the later release is still there.
    QVERIFY(w.saveStation(path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("tuner")).toString(), QStringLiteral("T network"));
}

void TestFeedLineWindow::refusedStationChangesNothing()
{
    // power_w is valid and stands before the faulty piece, whose length of 0 is refused. A reader
    // that applied values as it went would leave 500 in the power field; the test expects 750.
    QVERIFY(writeFile(QStringLiteral("bad.station"), R"({"format": "velmora-station", "version": 1, "power_w": 500,
        "pieces": [{"kind": "cable", "file": "a.cbl", "name": "A", "length_m": 0, "k1": 0, "k2": 0, "k3": 0}]})"));
    Widget w;
    setStation(w);
    const QStringList before = figures(w);
    const StationReadResult read = w.openStation(m_dir->filePath(QStringLiteral("bad.station")));
    QVERIFY(!read);
    // The message names the file and then the place in it, with pieces counted from 0.
    QVERIFY2(read.error().startsWith(QStringLiteral("bad.station: pieces[0].length_m")), qPrintable(read.error()));
    QCOMPARE(child<QSpinBox>(w, "spinBoxPower")->value(), 750);
    QCOMPARE(figures(w), before);
    QCOMPARE(w.feedLine().size(), 1);
}

void TestFeedLineWindow::comparisonKeepsTheOtherPieces()
{
    Widget w;
    setStation(w);
    // With a 5 m jumper in the line, a comparison that worked out the main run alone would show a
    // different loss from the main window.
    w.setFeedLine({ LinePiece::cablePiece(cable(QStringLiteral("b.cbl")), 5), LinePiece::cablePiece(Cable(), 0, true) });
    QTest::mouseClick(child<QPushButton>(w, "compareButton"), Qt::LeftButton);
    auto *compare = w.findChild<CompareWindow *>();
    QVERIFY(compare);
    // Row of cable a: the main window's line, figure for figure.
    CompareModel *model = compare->model();
    int found = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        // The slash makes the whole file name match, not just the end of a longer one.
        if (model->cable(row).filePath.endsWith(QLatin1String("/a.cbl"))) {
            QCOMPARE(model->data(model->index(row, CompareModel::Loss)).toString(), child<QLabel>(w, "resultLabel")->text());
            ++found;
        }
    }
    // Without this count the test would pass even if no row held cable a and nothing had been
    // compared.
    QCOMPARE(found, 1);
    compare->close();
}

// The SWR field refers to the nominal impedance of the cable at the end where it is read:
// the caption says which where it is not 50 ohm.
void TestFeedLineWindow::swrCaptionNamesItsImpedance()
{
    // Written before the Widget is made, so that the cable can be in its list.
    QVERIFY(writeFile(QStringLiteral("ladder.cbl"), "name=Ladder\nk1=0\nk2=0\nk3=0.001\nimpedance=400\nvelocityfactor=0.9\n"));
    Widget w;
    QComboBox *cables = child<QComboBox>(w, "comboBoxCable");
    // Selects by the start of the item's text, so the test doesn't depend on where the added cable
    // lands in the list. If nothing matches, the selection stays as it was.
    const auto select = [&](const char *name) {
        for (int i = 0; i < cables->count(); ++i)
            if (cables->itemText(i).startsWith(QLatin1String(name)))
                cables->setCurrentIndex(i);
    };
    select("Ladder");
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR (400 Ω):"));
    // The figures take it: SWR 1 on the ladder line is its matched loss.
    child<QDoubleSpinBox>(w, "spinBoxSwr")->setValue(1);
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR (400 Ω):"));
    // A 50 ohm jumper at the transmitter: read there, the SWR is against 50 ohm.
    w.setFeedLine({ LinePiece::cablePiece(cable(QStringLiteral("b.cbl")), 2), LinePiece::cablePiece(Cable(), 0, true) });
    // Index 1 reads the SWR at the transmitter, where the jumper is; index 0 reads it at the
    // antenna, where the 400 ohm main run ends.
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(1);
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR:"));
    child<QComboBox>(w, "comboBoxSwrAt")->setCurrentIndex(0);
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR (400 Ω):"));
    // Here the window already exists when the language changes, and the impedance must stay in the
    // caption.
    QCoreApplication::installTranslator(&m_english);
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR (400 Ω):"));
    const QStringList clipped = clippedTexts(&w);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    // The bracket ends the name, so that other names starting with A don't match.
    select("A (");
    QCOMPARE(child<QLabel>(w, "labelSwr")->text(), QStringLiteral("SWR:"));
}

// The line window's list picks the main run: the main window follows, and the line window
// computes the new cable; the main window's choice shows there too.
void TestFeedLineWindow::lineWindowPicksTheMainRun()
{
    Widget w;
    setStation(w);
    QTest::mouseClick(child<QPushButton>(w, "impedanceButton"), Qt::LeftButton);
    auto *line = w.findChild<LineWindow *>();
    QVERIFY(line);
    QComboBox *mainRun = child<QComboBox>(*line, "comboBoxMainRun");
    QComboBox *cables = child<QComboBox>(w, "comboBoxCable");
    QCOMPARE(mainRun->count(), cables->count());
    QCOMPARE(mainRun->currentIndex(), 0);
    mainRun->setCurrentIndex(1);
    // setCurrentIndex doesn't emit activated, which Qt keeps for a choice made by the user. The
    // test emits it by hand to stand for that choice.
    emit mainRun->activated(1);
    QCOMPARE(cables->currentIndex(), 1);
    QCOMPARE(line->cable()->name, QStringLiteral("B"));
    // The other direction: a change of the main window's list has to reach the line window without
    // an activated signal.
    cables->setCurrentIndex(2);
    QCOMPARE(mainRun->currentIndex(), 2);
    QCOMPARE(line->cable()->name, QStringLiteral("C75"));
    line->close();
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestFeedLineWindow)
#include "tst_feedlinewindow.moc"
