// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/shippedlibrary.h"
#include "testsupport/testfiles.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

// The user's copies of the shipped types across an update: unchanged copies follow the
// shipped files, changed ones and deletions are the user's, and an unusable manifest
// leaves everything alone.
class TestShippedLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStartCopiesEverything();
    void updateWithAManifest();
    void updateFromAVersionWithoutManifest();
    void unusableManifestTouchesNothing_data();
    void unusableManifestTouchesNothing();
    void historyAndManifestFiles();

private:
    QString shipped(const QString &name) const { return m_dir.filePath(QStringLiteral("share/library/") + name); }
    QString user(const QString &name) const { return m_dir.filePath(QStringLiteral("data/cable/") + name); }
    QString manifest() const { return m_dir.filePath(QStringLiteral("data/library.manifest")); }
    LibraryUpdate update(const ShippedHistory &history = {}) const
    {
        return updateShippedCables(m_dir.filePath(QStringLiteral("share/library")), m_dir.filePath(QStringLiteral("data/cable")),
                                   manifest(), history);
    }

    QTemporaryDir m_dir;
};

static QByteArray sha(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

void TestShippedLibrary::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("data/cable"))));
    QVERIFY(put(shipped(QStringLiteral("a.cbl")), "name=A\nk1=1\n"));
    QVERIFY(put(shipped(QStringLiteral("b.cbl")), "name=B\nk1=1\n"));
    QVERIFY(put(shipped(QStringLiteral("readme.txt")), "not a cable\n"));
}

void TestShippedLibrary::firstStartCopiesEverything()
{
    const LibraryUpdate u = update();
    QCOMPARE(u.copied, 2);
    QCOMPARE(tree(m_dir.filePath(QStringLiteral("data/cable"))), QStringList({ "a.cbl", "b.cbl" }));
    const LibraryManifest m = readLibraryManifest(manifest());
    QCOMPARE(m.state, LibraryManifest::State::Read);
    QCOMPARE(m.copied.value(QStringLiteral("a.cbl")), sha("name=A\nk1=1\n"));
    // Nothing new: nothing copied, the manifest stays.
    const QByteArray before = contentOf(manifest());
    QCOMPARE(update().copied, 0);
    QCOMPARE(contentOf(manifest()), before);
}

void TestShippedLibrary::updateWithAManifest()
{
    QVERIFY(put(shipped(QStringLiteral("c.cbl")), "name=C\n"));
    update();
    QVERIFY(put(user(QStringLiteral("b.cbl")), "name=B (mine)\n")); // changed by the user
    QVERIFY(QFile::remove(user(QStringLiteral("c.cbl"))));           // deleted by the user

    // The next release changes every shipped file and brings a new one.
    for (const char *name : { "a.cbl", "b.cbl", "c.cbl" })
        QVERIFY(put(shipped(QLatin1String(name)), QByteArray("name=new ") + name + '\n'));
    QVERIFY(put(shipped(QStringLiteral("d.cbl")), "name=D\n"));
    const LibraryUpdate u = update();
    QCOMPARE(u.replaced, 1);
    QCOMPARE(u.copied, 1);
    QCOMPARE(contentOf(user(QStringLiteral("a.cbl"))), QByteArray("name=new a.cbl\n"));
    QCOMPARE(contentOf(user(QStringLiteral("b.cbl"))), QByteArray("name=B (mine)\n"));
    QVERIFY(!QFileInfo::exists(user(QStringLiteral("c.cbl"))));
    QCOMPARE(contentOf(user(QStringLiteral("d.cbl"))), QByteArray("name=D\n"));
    // The user's copy of a stays theirs to change.
    QVERIFY(QFile::permissions(user(QStringLiteral("a.cbl"))) & QFile::WriteOwner);

    // And again: the replaced copy is the manifest's now, the changed and the deleted stay so.
    QVERIFY(put(shipped(QStringLiteral("a.cbl")), "name=newer\n"));
    QCOMPARE(update().replaced, 1);
    QCOMPARE(contentOf(user(QStringLiteral("a.cbl"))), QByteArray("name=newer\n"));
    QCOMPARE(contentOf(user(QStringLiteral("b.cbl"))), QByteArray("name=B (mine)\n"));
    QVERIFY(!QFileInfo::exists(user(QStringLiteral("c.cbl"))));
}

void TestShippedLibrary::updateFromAVersionWithoutManifest()
{
    // An earlier version's copies: a and b as it shipped them, b changed since, c deleted
    // since its last start (it put back every missing file then), and the user's own e.
    ShippedHistory history;
    for (const QByteArray &old : { QByteArray("name=A old\n"), QByteArray("name=B old\n"), QByteArray("name=C old\n") })
        history.hashes.insert(sha(old));
    history.namesWithoutManifest = { QStringLiteral("a.cbl"), QStringLiteral("b.cbl"), QStringLiteral("c.cbl") };
    QVERIFY(put(user(QStringLiteral("a.cbl")), "name=A old\n"));
    QVERIFY(put(user(QStringLiteral("b.cbl")), "name=B old, changed\n"));
    QVERIFY(put(user(QStringLiteral("e.cbl")), "name=E\n"));
    QVERIFY(put(shipped(QStringLiteral("c.cbl")), "name=C\n"));
    QVERIFY(put(shipped(QStringLiteral("e.cbl")), "name=E shipped\n")); // a new type, a name the user had
    QVERIFY(put(shipped(QStringLiteral("f.cbl")), "name=F\n"));         // a new type

    const LibraryUpdate u = update(history);
    QCOMPARE(u.replaced, 1);
    QCOMPARE(u.copied, 1);
    QCOMPARE(contentOf(user(QStringLiteral("a.cbl"))), QByteArray("name=A\nk1=1\n"));
    QCOMPARE(contentOf(user(QStringLiteral("b.cbl"))), QByteArray("name=B old, changed\n"));
    QVERIFY(!QFileInfo::exists(user(QStringLiteral("c.cbl"))));
    QCOMPARE(contentOf(user(QStringLiteral("e.cbl"))), QByteArray("name=E\n"));
    QCOMPARE(contentOf(user(QStringLiteral("f.cbl"))), QByteArray("name=F\n"));
    // From now on the manifest decides: c stays deleted, b and e stay the user's.
    QCOMPARE(readLibraryManifest(manifest()).copied.size(), 5);
    QVERIFY(put(shipped(QStringLiteral("b.cbl")), "name=B newer\n"));
    QVERIFY(put(shipped(QStringLiteral("e.cbl")), "name=E newer\n"));
    const LibraryUpdate again = update();
    QCOMPARE(again.copied + again.replaced, 0);
    QCOMPARE(contentOf(user(QStringLiteral("e.cbl"))), QByteArray("name=E\n"));
}

void TestShippedLibrary::unusableManifestTouchesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a newer version's") << QByteArray("velmora library manifest 2\n");
    QTest::newRow("no heading") << QByteArray("some other file\n");
    QTest::newRow("a broken entry") << QByteArray("velmora library manifest 1\nzz  a.cbl\n");
    QTest::newRow("a path for a name") << QByteArray("velmora library manifest 1\n" + sha("x") + "  ../a.cbl\n");
    QTest::newRow("unreadable") << QByteArray(); // a folder where the file should be
}

void TestShippedLibrary::unusableManifestTouchesNothing()
{
    QFETCH(QByteArray, content);
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(manifest()));
    else
        QVERIFY(put(manifest(), content));
    // An unchanged old copy that a usable manifest would have replaced, and a missing type.
    ShippedHistory history;
    history.hashes.insert(sha("name=A old\n"));
    QVERIFY(put(user(QStringLiteral("a.cbl")), "name=A old\n"));
    const LibraryUpdate u = update(history);
    QVERIFY(u.manifestUnusable);
    QCOMPARE(tree(m_dir.filePath(QStringLiteral("data/cable"))), QStringList { "a.cbl" });
    QCOMPARE(contentOf(user(QStringLiteral("a.cbl"))), QByteArray("name=A old\n"));
    if (!content.isEmpty())
        QCOMPARE(contentOf(manifest()), content);
}

void TestShippedLibrary::historyAndManifestFiles()
{
    const QString path = m_dir.filePath(QStringLiteral("history"));
    QVERIFY(put(path, "# comment\n" + sha("a") + "  a.cbl  no-manifest\n" + sha("b") + "  b.cbl\nnonsense\n\n"));
    const ShippedHistory h = readShippedHistory(path);
    QCOMPARE(h.hashes, (QSet<QByteArray> { sha("a"), sha("b") }));
    QCOMPARE(h.namesWithoutManifest, QSet<QString> { QStringLiteral("a.cbl") });
    QVERIFY(readShippedHistory(m_dir.filePath(QStringLiteral("missing"))).hashes.isEmpty());

    LibraryManifest m;
    m.copied.insert(QStringLiteral("x y.cbl"), sha("x"));
    QVERIFY(writeLibraryManifest(manifest(), m));
    const LibraryManifest back = readLibraryManifest(manifest());
    QCOMPARE(back.state, LibraryManifest::State::Read);
    QCOMPARE(back.copied, m.copied);
    QCOMPARE(readLibraryManifest(m_dir.filePath(QStringLiteral("none"))).state, LibraryManifest::State::Missing);
}

QTEST_GUILESS_MAIN(TestShippedLibrary)
#include "tst_shippedlibrary.moc"
