// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "programpaths/programlayout.h"
#include "testsupport/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTranslator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

// Checks the folder registry, the choice between a portable and an installed layout, the start-up
// of an installed program and the user's data folder. Where a slot has a partner ending in _data,
// that one supplies the rows and the slot runs once for each. The registry and the translator are
// global and keep their state from one slot to the next, so the registry tests fill all slots
// before they look at one. The file tests work in temporary folders, and changed environment
// variables are put back.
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
    void portableOrInstalled();
    void installedStartUp();
    void userDataFolderFollowsXdg_data();
    void userDataFolderFollowsXdg();
    void cableFolderThatCannotBeUsed();

};

// An absolute path below the root of the current drive: "/" here, "C:/" on Windows (Wine's
// Unix folders are on "Z:/").
static QString atRoot(const QString &rest)
{
    // The absolute path of "/x" is the root itself and already ends in a slash, so `rest` comes
    // without a leading one: "prog/" gives "/prog/".
    return QFileInfo(QStringLiteral("/x")).absolutePath() + rest;
}

void TestAppPaths::setAllFromFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");

    QTest::newRow("folder") << "/opt/tools/calc/velmora" << atRoot("opt/tools/calc/");
    // The root is the one folder whose absolute path already ends in a slash; a second one must
    // not be added.
    QTest::newRow("root") << "/velmora" << atRoot("");
    // A name without a folder is resolved against the current folder, as QFileInfo does for
    // relative paths.
    QTest::newRow("bare name") << "velmora" << QDir::currentPath() + QLatin1Char('/');
    QTest::newRow("relative") << "sub/velmora" << QDir::currentPath() + QLatin1String("/sub/");
    QTest::newRow("umlaut") << QString::fromUtf8("/home/jörg/calc/velmora")
                            << atRoot(QString::fromUtf8("home/jörg/calc/"));
}

void TestAppPaths::setAllFromFile()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);

    AppPaths::setAllFromFile(file);
    // One call must fill all eight slots, so every kind is read back, not only the two that have a
    // name.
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
    // A backslash counts as a separator on every platform, so the path is stored as it came and no
    // slash follows it.
    QTest::newRow("backslash") << "C:\\Tools\\cable\\" << "C:\\Tools\\cable\\";
    // An empty path does not end in a separator, so one is appended and the slot holds "/".
    QTest::newRow("empty") << "" << "/";
}

void TestAppPaths::setFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, stored);

    // Gives the other slots a known folder; without it they would hold what the test before this
    // one left.
    AppPaths::setAllFromFile(QStringLiteral("/prog/velmora"));
    AppPaths::setFolder(path, CableFolder);
    QCOMPARE(AppPaths::folder(CableFolder), stored);
    QCOMPARE(AppPaths::fileInFolder(QStringLiteral("x.cbl"), CableFolder),
             stored + QLatin1String("x.cbl"));
    // Every other slot keeps the program folder, kind 6 (stored last) included.
    for (unsigned kind : { 1u, 2u, 4u, 5u, 6u, 7u, 8u })
        QCOMPARE(AppPaths::folder(kind), atRoot("prog/"));
}

void TestAppPaths::kindsOutsideRange()
{
    AppPaths::setAllFromFile(QStringLiteral("/prog/velmora"));
    // 0 and 9 are the nearest kinds outside the range on either side. slotOf() answers -1 for
    // both, and setFolder() then leaves all slots alone.
    AppPaths::setFolder(QStringLiteral("/elsewhere/"), 0);
    AppPaths::setFolder(QStringLiteral("/elsewhere/"), 9);
    for (unsigned kind = 1; kind <= 8; ++kind)
        QCOMPARE(AppPaths::folder(kind), atRoot("prog/"));

    for (unsigned kind : { 0u, 9u }) {
        // A null QString counts as empty too, so the next check is needed to tell the two apart.
        QVERIFY(AppPaths::folder(kind).isEmpty());
        QVERIFY(!AppPaths::folder(kind).isNull());
    }
}

void TestAppPaths::ensureDirCreatesParentsAndKeepsContent()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    // Neither "a" nor "b" exists yet, so this needs the parents made along with the last folder.
    const QString nested = tmp.path() + QLatin1String("/a/b/cable/");
    ensureDir(nested);
    QVERIFY(QFileInfo(nested).isDir());

    QFile file(nested + QLatin1String("x.cbl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("name=X\n");
    file.close();
    // The second call finds the folder there and has nothing to make; the file written in between
    // must survive it.
    ensureDir(nested);
    QCOMPARE(QDir(nested).entryList(QDir::Files), QStringList { QStringLiteral("x.cbl") });
}

void TestAppPaths::portableOrInstalled()
{
    QTemporaryDir dir;
    // The slash at the end matters: ProgramLayout::of() appends "cable/" and "../share/velmora" to
    // this text directly.
    const QString bin = dir.filePath(QStringLiteral("prefix/bin/"));
    QVERIFY(QDir().mkpath(bin));
    // Stands in for the user's data folder. It need not exist, as of() only builds paths from it,
    // and a portable layout does not ask for it at all.
    const auto home = [] { return QStringLiteral("/home/op/.local/share/velmora"); };
    ProgramLayout layout = ProgramLayout::of(bin, home);
    QVERIFY(!layout.installed);
    QCOMPARE(layout.cableFolder, bin + QLatin1String("cable/"));
    QCOMPARE(layout.catalogue, bin + QLatin1String("english.qm"));
    QVERIFY(layout.shippedCables.isEmpty());

    // A portable build copied into ~/.local/bin: share/velmora beside it is only the
    // user's data folder, and the build stays portable.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("prefix/share/velmora/cable"))));
    layout = ProgramLayout::of(bin, home);
    QVERIFY(!layout.installed);
    QCOMPARE(layout.cableFolder, bin + QLatin1String("cable/"));

    // The library folder is the only thing that changes here, and it alone turns the same program
    // folder into an installation.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("prefix/share/velmora/library"))));
    layout = ProgramLayout::of(bin, home);
    QVERIFY(layout.installed);
    QCOMPARE(layout.cableFolder, QStringLiteral("/home/op/.local/share/velmora/cable/"));
    // The expected path holds no "bin/..", because of() cleans "prefix/bin/../share/velmora" to
    // "prefix/share/velmora" before it appends anything.
    QCOMPARE(layout.catalogue, dir.filePath(QStringLiteral("prefix/share/velmora/translations/english.qm")));
    QCOMPARE(layout.shippedCables, dir.filePath(QStringLiteral("prefix/share/velmora/library/")));

    // Installed into the home folder itself: the shipped types and the user's cables are
    // two folders, so a reinstall cannot overwrite a cable the user changed.
    const QString local = dir.filePath(QStringLiteral("home/.local"));
    QVERIFY(QDir().mkpath(local + QLatin1String("/bin")));
    QVERIFY(QDir().mkpath(local + QLatin1String("/share/velmora/library")));
    // The data folder and the shipped share folder are the same here, so only the last parts,
    // "cable/" and "library/", keep the two apart.
    layout = ProgramLayout::of(local + QLatin1String("/bin/"), [&] { return local + QLatin1String("/share/velmora"); });
    QVERIFY(layout.installed);
    QCOMPARE(layout.cableFolder, local + QLatin1String("/share/velmora/cable/"));
    QCOMPARE(layout.shippedCables, local + QLatin1String("/share/velmora/library/"));
}

void TestAppPaths::installedStartUp()
{
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("usr"));
    QVERIFY(put(prefix + QLatin1String("/bin/velmora"), "program"));
    QVERIFY(put(prefix + QLatin1String("/share/velmora/library/lmr-400.cbl"), "name=LMR-400\n"));
    // A real catalogue is needed, since QTranslator refuses a file in another format and the check
    // for a filled translator below would fail.
    QFile qm(QStringLiteral(VELMORA_QM_FILE));
    QVERIFY(qm.open(QIODevice::ReadOnly));
    QVERIFY(put(prefix + QLatin1String("/share/velmora/translations/english.qm"), qm.readAll()));
    // The state of the prefix before start-up, compared at the end to show that neither step
    // changed it.
    const QStringList installed = tree(prefix);
    // Qt builds AppDataLocation from the application's name, so it is set before that location is
    // asked for.
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
#ifdef Q_OS_WIN
    // The user's data live in %APPDATA%; Qt's test mode points that at a folder of its own.
    QStandardPaths::setTestModeEnabled(true);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString user = data + QLatin1String("/cable/");
    QDir(data).removeRecursively(); // the cables and the manifest of an earlier run
    // A guard rather than lines at the end, because a failing QVERIFY or QCOMPARE returns from the
    // function at once.
    const auto tidy = qScopeGuard([&] {
        QDir(data).removeRecursively();
        QStandardPaths::setTestModeEnabled(false);
    });
#else
    // Points the data folder into the temporary folder, so that the run leaves the real cables of
    // whoever starts it untouched.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home/.local/share")).toUtf8());
    const QString user = dir.filePath(QStringLiteral("home/.local/share/velmora/cable/"));
    const auto tidy = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
#endif

    const ProgramLayout layout = setUpProgramPaths(prefix + QLatin1String("/bin/velmora"));
    QVERIFY(layout.installed);
    QCOMPARE(AppPaths::folder(CableFolder), user);
    QCOMPARE(AppPaths::folder(AppFolder), prefix + QLatin1String("/bin/"));
    // setUpProgramPaths() only works out paths and loads the catalogue; the folder appears with
    // prepareCableFolder() on the next line.
    QVERIFY(!QFileInfo::exists(user)); // nothing written yet
    QCOMPARE(prepareCableFolder(layout), QString());
    // The manifest lies beside the cable folder and not in it, so the shipped cable is the only
    // entry.
    QCOMPARE(tree(user), QStringList { QStringLiteral("lmr-400.cbl") });
    QVERIFY(!translator.isEmpty()); // english.qm found in share/velmora/translations
    QCOMPARE(tree(prefix), installed); // nothing written below the prefix
}

void TestAppPaths::userDataFolderFollowsXdg_data()
{
    QTest::addColumn<QByteArray>("xdg");
    QTest::addColumn<QString>("folder");
#ifdef Q_OS_WIN
    // Windows has no XDG folders: the user's data are in %APPDATA%, whatever the variable says.
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    const QString home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTest::newRow("absolute") << QByteArray("/srv/data/") << home;
#else
    const QString home = QDir::homePath() + QLatin1String("/.local/share/velmora");
    // The slash at the end is cleaned away before "/velmora" is appended, so none is doubled.
    QTest::newRow("absolute") << QByteArray("/srv/data/") << "/srv/data/velmora";
#endif
    // A null array, unlike an empty one, tells the test to remove the variable altogether.
    QTest::newRow("unset") << QByteArray() << home;
    // Invalid by the XDG rules: ignored, not taken relative to the current folder.
    QTest::newRow("relative") << QByteArray("data/here") << home;
    // The shortest relative path; it has to be ignored like any other and not taken as the current
    // folder.
    QTest::newRow("dot") << QByteArray(".") << home;
}

void TestAppPaths::userDataFolderFollowsXdg()
{
    QFETCH(QByteArray, xdg);
    QFETCH(QString, folder);
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    if (xdg.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", xdg);
    const QString got = userDataFolder();
    // Put back before the comparison, since a failing QCOMPARE would leave the function and the
    // changed variable would reach later tests.
    qputenv("XDG_DATA_HOME", before);
    QCOMPARE(got, folder);
}

void TestAppPaths::cableFolderThatCannotBeUsed()
{
    QTemporaryDir dir;
    // A folder below a regular file cannot be made, whoever asks.
    QVERIFY(put(dir.filePath(QStringLiteral("plain")), "a file"));
    // `installed` stays false, so prepareCableFolder() only creates and checks the folder and
    // copies no shipped cables.
    ProgramLayout layout;
    layout.cableFolder = dir.filePath(QStringLiteral("plain/velmora/cable/"));
    // "plain" is a regular file in the middle of the path, so creating the folders fails with
    // ENOTDIR before the check for writing is reached.
    const QString reason = prepareCableFolder(layout);
    QVERIFY2(reason == systemErrorText(ENOTDIR), qPrintable(reason));

    // A folder that exists but takes no file (immutable: root ignores permission bits).
    layout.cableFolder = dir.filePath(QStringLiteral("cable/"));
    // The folder has to exist already: creating it then succeeds without doing anything, and the
    // refusal can only come from the check for writing.
    QVERIFY(QDir().mkpath(layout.cableFolder));
    // The result is also not 0 where the program cannot be started at all, so systems without it
    // skip the rest.
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), layout.cableFolder }) != 0)
        QSKIP("chattr +i is not possible here");
    const QString notWritable = prepareCableFolder(layout);
    // Taken off before the comparison, as the temporary folder could not be removed with the flag
    // still set if the check failed.
    QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), layout.cableFolder });
    QCOMPARE(notWritable, systemErrorText(EPERM));
}

// Runs with a QCoreApplication only, so no display is needed.
QTEST_GUILESS_MAIN(TestAppPaths)
#include "tst_apppaths.moc"
