// SPDX-License-Identifier: GPL-3.0-or-later
#include "programpaths/apppaths.h"
#include "comparewindow/comparewindow.h"
#include "mainwindow/widget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QLineSeries>
#include <QTest>

// The cable list: what the folder listing gives and how the selection survives a rebuild.
class TestCableLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listingOrderAndExclusions();
    void missingFolder();
    void emptyFileHoldsNoCable();
    void freshWindowSelectsNothing();
    void selection_data();
    void selection();
    void comparisonFollowsTheWindow();

private:
    // False (and the test fails) when the file could not be written.
    [[nodiscard]] bool writeCable(const QString &file, const QByteArray &name);
    static QStringList entries(const QComboBox *combo);
    // Tests that change the folder behind an open window call this to have it read again.
    static void rescan(Widget &w) { w.rescanCables(); }
    // A reference into the window, good for as long as w lives. Its order is that of the combo
    // box, so one index serves both.
    static const QList<Cable> &cablesOf(const Widget &w) { return w.cables; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCableLibrary::init()
{
    // Replacing the pointer deletes the previous test's directory with its files, so a listing
    // starts from an empty folder.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setAllFromFile(m_dir->filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(m_dir->filePath(QStringLiteral("cable")), CableFolder);
    ensureDir(AppPaths::folder(CableFolder));
}

// A null name writes a file without a name key, with k1=0.5 to recognise it by; otherwise the file
// holds the name alone. A short write counts as a failure just like a failed open. The result is
// returned because QVERIFY cannot be used in a function with a return value.
bool TestCableLibrary::writeCable(const QString &file, const QByteArray &name)
{
    QFile f(AppPaths::fileInFolder(file, CableFolder));
    const QByteArray content = name.isNull() ? QByteArray("k1=0.5\n") : "name=" + name + "\n";
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

QStringList TestCableLibrary::entries(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

void TestCableLibrary::listingOrderAndExclusions()
{
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "Bee"));
    QVERIFY(writeCable(QStringLiteral("A.cbl"), "Ay"));
    // The suffix in capitals must be accepted. The three entries that must not appear are d.txt
    // for its suffix, .x.cbl because it is hidden, and e.cbl because it is a folder.
    QVERIFY(writeCable(QStringLiteral("c.CBL"), "Cee"));
    QVERIFY(writeCable(QStringLiteral("d.txt"), "Dee"));
    QVERIFY(writeCable(QStringLiteral(".x.cbl"), "hidden"));
    QVERIFY(writeCable(QStringLiteral("f.cbl"), QByteArray()));       // no name
    QVERIFY(writeCable(QStringLiteral("g.cbl"), "Ay"));               // same name as A.cbl
    QVERIFY(QDir(AppPaths::folder(CableFolder)).mkdir(QStringLiteral("e.cbl")));

    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    // An entry is the name, a blank and the file in brackets, so a nameless cable begins with the
    // blank, and two cables called Ay are told apart by their files. The expected order is the
    // same whether or not the sorting minds upper and lower case.
    const QStringList expected { QStringLiteral("Ay (A.cbl)"), QStringLiteral("Bee (b.cbl)"),
                                 QStringLiteral("Cee (c.CBL)"), QStringLiteral(" (f.cbl)"),
                                 QStringLiteral("Ay (g.cbl)") };
    QCOMPARE(entries(combo), expected);
    QCOMPARE(cablesOf(w).size(), 5);
    // Place 3 is f.cbl, known by its k1, and place 2 is c.CBL: the cables stand in the same order
    // as the entries above.
    QCOMPARE(cablesOf(w).at(3).k1, 0.5);
    QCOMPARE(cablesOf(w).at(2).filePath, AppPaths::fileInFolder(QStringLiteral("c.CBL"), CableFolder));
}

void TestCableLibrary::missingFolder()
{
    // Undoes the folder that init() set up, before the window is built and reads it.
    AppPaths::setFolder(m_dir->filePath(QStringLiteral("no-such-folder")), CableFolder);
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(cablesOf(w).isEmpty());
}

// An empty file is listed (every *.cbl is) but holds no cable: no figures, and why. An old
// one of the user's stays; only an old reservation of a new cable's name goes.
void TestCableLibrary::emptyFileHoldsNoCable()
{
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-1);
    // Both files are empty and a day old, so the name alone decides: one has the form of a new
    // cable's time stamp, the other does not.
    for (const char *name : { "notes.cbl", "20260102_030405.cbl" }) {
        QFile f(AppPaths::fileInFolder(QLatin1String(name), CableFolder));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // setFileTime() needs the file open. Nothing is written to it, so closing it does not
        // bring the time up to date again.
        QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    QCOMPARE(entries(combo), QStringList { QStringLiteral(" (notes.cbl)") });
    // Building the window is enough to remove the old reservation; no cable has been chosen yet.
    QVERIFY(!QFileInfo::exists(AppPaths::fileInFolder(QStringLiteral("20260102_030405.cbl"), CableFolder)));
    combo->setCurrentIndex(0);
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("resultLabel"))->text(), QStringLiteral(" *** "));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("powerLabel"))->text(), QStringLiteral(" *** "));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("rangeNoteLabel"))->text(), QStringLiteral("Die Datei ist leer."));
}

void TestCableLibrary::freshWindowSelectsNothing()
{
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "A"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "B"));
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentIndex(), -1);
}

// The window starts with a.cbl to d.cbl at places 0 to 3. signalled lists the index changes of one
// rescan in order: clearing the box gives -1, the first entry put into an empty box makes itself
// current and gives 0, and then the old place is set again.
void TestCableLibrary::selection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<int>("after");
    QTest::addColumn<QList<int>>("signalled");
    QTest::addColumn<QString>("shown");

    QTest::newRow("same list keeps position")
            << 2 << QStringList() << QStringList() << 2 << QList<int> { -1, 0, 2 } << "C (c.cbl)";
    // The place is kept, not the cable: the new file takes place 0 and moves C from 2 to 3, so
    // place 3 shows C where it showed D.
    QTest::newRow("new file sorting first shifts the cables")
            << 3 << QStringList { QStringLiteral("20110302_090503.cbl") } << QStringList() << 3
            << QList<int> { -1, 0, 3 } << "C (c.cbl)";
    // Setting place 0 again changes nothing after the first insertion, so no third signal follows.
    QTest::newRow("first entry stays first")
            << 0 << QStringList() << QStringList() << 0 << QList<int> { -1, 0 } << "A (a.cbl)";
    // Two entries are left, at 0 and 1. Place 3 no longer exists and the selection ends at -1 with
    // an empty text.
    QTest::newRow("list got shorter")
            << 3 << QStringList() << QStringList { QStringLiteral("c.cbl"), QStringLiteral("d.cbl") } << -1
            << QList<int> { -1, 0, -1 } << "";
    // Clearing emits nothing here, as the index is -1 already. The first insertion still gives 0
    // and has to be taken back.
    QTest::newRow("nothing selected")
            << -1 << QStringList() << QStringList() << -1 << QList<int> { 0, -1 } << "";
}

void TestCableLibrary::selection()
{
    QFETCH(int, selected);
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(int, after);
    QFETCH(QList<int>, signalled);
    QFETCH(QString, shown);

    for (const char *n : { "a", "b", "c", "d" })
        QVERIFY(writeCable(QString::fromLatin1(n) + QLatin1String(".cbl"), QByteArray(n).toUpper()));
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    combo->setCurrentIndex(selected);

    for (const QString &file : added)
        QVERIFY(writeCable(file, "New"));
    for (const QString &file : removed)
        QVERIFY(QFile::remove(AppPaths::fileInFolder(file, CableFolder)));

    // The spy starts after the first filling and the selection, so it records the signals of the
    // rescan alone.
    QSignalSpy spy(combo, &QComboBox::currentIndexChanged);
    rescan(w);
    QList<int> seen;
    for (const QList<QVariant> &args : spy)
        seen << args.at(0).toInt();
    QCOMPARE(seen, signalled);
    QCOMPARE(combo->currentIndex(), after);
    QCOMPARE(combo->currentText(), shown);
    QCOMPARE(combo->count(), cablesOf(w).size());
}

void TestCableLibrary::comparisonFollowsTheWindow()
{
    QVERIFY(writeCable(QStringLiteral("a.cbl"), "A"));
    QVERIFY(writeCable(QStringLiteral("b.cbl"), "B"));
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    combo->setCurrentIndex(1);
    QVERIFY(w.findChildren<CompareWindow *>().isEmpty()); // built when asked for, not before
    auto *button = w.findChild<QPushButton *>(QStringLiteral("compareButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click must find the window that the first one made; a second CompareWindow would
    // show in the count below.
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<CompareWindow *> windows = w.findChildren<CompareWindow *>();
    QCOMPARE(windows.size(), 1);
    CompareWindow *compare = windows.first();
    QVERIFY(compare->isVisible());
    // Were it modal, the main window's fields could not be used while the comparison is open, and
    // following them live would be pointless.
    QVERIFY(!compare->isModal());
    // The main window's cable is checked.
    QCOMPARE(compare->model()->checkedFiles(), QStringList { AppPaths::fileInFolder(QStringLiteral("b.cbl"), CableFolder) });

    // Live: frequency, length, SWR and extra loss.
    w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxF"))->setValue(145);
    w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxL"))->setValue(30);
    w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxSwr"))->setValue(2);
    w.findChild<QDoubleSpinBox *>(QStringLiteral("spinBoxExtraLoss"))->setValue(0.5);
    QCOMPARE(compare->model()->input().frequency, 145.0);
    QCOMPARE(lineLength(compare->model()->input().pieces), 30.0);
    QCOMPARE(compare->chart()->frequencyLine()->at(0).x(), 145.0);
    // Row 1 is b.cbl, the main window's cable. Its loss has to read the same in both windows,
    // digit for digit, so value and rounding must agree.
    QCOMPARE(compare->model()->index(1, CompareModel::Loss).data().toString(),
             w.findChild<QLabel *>(QStringLiteral("resultLabel"))->text());

    // Read again with the folder.
    QVERIFY(writeCable(QStringLiteral("c.cbl"), "C"));
    rescan(w);
    QCOMPARE(compare->model()->rowCount(), 3);

    // A double click on a row makes that cable the window's.
    emit compare->cableActivated(AppPaths::fileInFolder(QStringLiteral("c.cbl"), CableFolder));
    // c.cbl was added after the window was built, so the selection has to work with the list as
    // the rescan left it.
    QCOMPARE(combo->currentText(), QStringLiteral("C (c.cbl)"));
}

QTEST_MAIN(TestCableLibrary)
#include "tst_cablelibrary.moc"
