// SPDX-License-Identifier: GPL-3.0-or-later
#include "apppaths.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Checks how AppPaths stores one folder per kind and how ensureDir creates a folder. The path
// tests share the static folders in AppPaths, so each starts with setAllFromFile and doesn't
// depend on what an earlier test left there. A method ending in _data supplies rows to the test of
// the same name, which Qt Test runs once per row. The folder test works in a temporary directory
// that is removed when the test returns.
class TestAppPaths : public QObject
{
    Q_OBJECT

private slots:
    void setAllFromFile_data();
    void setAllFromFile();
    void setFolder_data();
    void setFolder();
    void kindsOutsideRange();
    void ensureDirCreatesParentsAndKeepsContent();
};

void TestAppPaths::setAllFromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");

    QTest::newRow("folder") << "/opt/tools/calc/velmora" << "/opt/tools/calc/";
    QTest::newRow("root") << "/velmora" << "/";
    // A name without a slash counts from the working directory, so the expected folder is worked
    // out at run time.
    QTest::newRow("bare name") << "velmora" << QDir::currentPath() + QLatin1Char('/');
    QTest::newRow("relative") << "sub/velmora" << QDir::currentPath() + QLatin1String("/sub/");
    QTest::newRow("umlaut") << QString::fromUtf8("/home/jörg/calc/velmora")
                            << QString::fromUtf8("/home/jörg/calc/");
}

void TestAppPaths::setAllFromFile()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);

    AppPaths::setAllFromFile(file);
    for (unsigned kind = 1; kind <= 8; ++kind)
        QCOMPARE(AppPaths::folder(kind), folder);
    QCOMPARE(AppPaths::fileInFolder(QStringLiteral("english.qm"), AppFolder),
             folder + QLatin1String("english.qm"));
}

void TestAppPaths::setFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("stored");

    QTest::newRow("no separator") << "/opt/calc/cable" << "/opt/calc/cable/";
    QTest::newRow("slash") << "/opt/calc/cable/" << "/opt/calc/cable/";
    // A closing backslash already counts as a separator, on Linux too: no slash may be added after
    // it.
    QTest::newRow("backslash") << "C:\\Tools\\cable\\" << "C:\\Tools\\cable\\";
    // The separator is added even to an empty path, which turns it into the root folder.
    QTest::newRow("empty") << "" << "/";
}

void TestAppPaths::setFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);

    // Gives every slot a known folder first, so that a write to the wrong slot shows up below.
    AppPaths::setAllFromFile(QStringLiteral("/prog/velmora"));
    AppPaths::setFolder(path, CableFolder);
    QCOMPARE(AppPaths::folder(CableFolder), stored);
    QCOMPARE(AppPaths::fileInFolder(QStringLiteral("x.cbl"), CableFolder),
             stored + QLatin1String("x.cbl"));
    // Every other slot keeps the program folder, kind 6 (stored last) included.
    for (unsigned kind : { 1u, 2u, 4u, 5u, 6u, 7u, 8u })
        QCOMPARE(AppPaths::folder(kind), QStringLiteral("/prog/"));
}

void TestAppPaths::kindsOutsideRange()
{
    AppPaths::setAllFromFile(QStringLiteral("/prog/velmora"));
    AppPaths::setFolder(QStringLiteral("/elsewhere/"), 0);
    // 0 and 9 are the nearest values outside the valid range 1 to 8; neither call may change a
    // slot.
    AppPaths::setFolder(QStringLiteral("/elsewhere/"), 9);
    for (unsigned kind = 1; kind <= 8; ++kind)
        QCOMPARE(AppPaths::folder(kind), QStringLiteral("/prog/"));

    for (unsigned kind : { 0u, 9u }) {
        QVERIFY(AppPaths::folder(kind).isEmpty());
        // isEmpty() is also true for a null string, so this second check is what demands an empty
        // but non-null one.
        QVERIFY(!AppPaths::folder(kind).isNull());
    }
}

void TestAppPaths::ensureDirCreatesParentsAndKeepsContent()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Neither a nor b exists yet, so a call that made only the last level would fail here.
    const QString nested = tmp.path() + QLatin1String("/a/b/cable/");
    ensureDir(nested);
    QVERIFY(QFileInfo(nested).isDir());

    QFile file(nested + QLatin1String("x.cbl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("name=X\n");
    file.close();
    // The folder now exists and holds a file; a repeated call must leave both alone.
    ensureDir(nested);
    QCOMPARE(QDir(nested).entryList(QDir::Files), QStringList { QStringLiteral("x.cbl") });
}

QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
