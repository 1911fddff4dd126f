#include "apppaths.h"
#include "widget.h"

#include <QComboBox>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The cable list: what the folder listing gives and how the selection survives a rebuild.
class TestCableLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void listingOrderAndExclusions();
    void missingFolder();
    void freshWindowSelectsNothing();
    void selection_data();
    void selection();

private:
    // False (and the test fails) when the file could not be written.
    [[nodiscard]] bool writeCable(const QString &file, const QByteArray &name);
    static QStringList entries(const QComboBox *combo);
    static void rescan(Widget &w) { w.rescanCables(); }
    static const QList<Cable> &cablesOf(const Widget &w) { return w.cables; }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCableLibrary::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    AppPaths::setAllFromFile(m_dir->filePath(QStringLiteral("velmora")));
    AppPaths::setFolder(m_dir->filePath(QStringLiteral("cable")), CableFolder);
    ensureDir(AppPaths::folder(CableFolder));
}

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
    QVERIFY(writeCable(QStringLiteral("c.CBL"), "Cee"));
    QVERIFY(writeCable(QStringLiteral("d.txt"), "Dee"));
    QVERIFY(writeCable(QStringLiteral(".x.cbl"), "hidden"));
    QVERIFY(writeCable(QStringLiteral("f.cbl"), QByteArray()));       // no name
    QVERIFY(writeCable(QStringLiteral("g.cbl"), "Ay"));               // same name as A.cbl
    QVERIFY(QDir(AppPaths::folder(CableFolder)).mkdir(QStringLiteral("e.cbl")));

    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    const QStringList expected { QStringLiteral("Ay (A.cbl)"), QStringLiteral("Bee (b.cbl)"),
                                 QStringLiteral("Cee (c.CBL)"), QStringLiteral(" (f.cbl)"),
                                 QStringLiteral("Ay (g.cbl)") };
    QCOMPARE(entries(combo), expected);
    QCOMPARE(cablesOf(w).size(), 5);
    QCOMPARE(cablesOf(w).at(3).k1, 0.5);
    QCOMPARE(cablesOf(w).at(2).filePath, AppPaths::fileInFolder(QStringLiteral("c.CBL"), CableFolder));
}

void TestCableLibrary::missingFolder()
{
    AppPaths::setFolder(m_dir->filePath(QStringLiteral("no-such-folder")), CableFolder);
    Widget w;
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("comboBoxCable"));
    QCOMPARE(combo->count(), 0);
    QCOMPARE(combo->currentIndex(), -1);
    QVERIFY(cablesOf(w).isEmpty());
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
    QTest::newRow("new file sorting first shifts the cables")
            << 3 << QStringList { QStringLiteral("20110302_090503.cbl") } << QStringList() << 3
            << QList<int> { -1, 0, 3 } << "C (c.cbl)";
    QTest::newRow("first entry stays first")
            << 0 << QStringList() << QStringList() << 0 << QList<int> { -1, 0 } << "A (a.cbl)";
    QTest::newRow("list got shorter")
            << 3 << QStringList() << QStringList { QStringLiteral("c.cbl"), QStringLiteral("d.cbl") } << -1
            << QList<int> { -1, 0, -1 } << "";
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

QTEST_MAIN(TestCableLibrary)
#include "tst_cablelibrary.moc"
