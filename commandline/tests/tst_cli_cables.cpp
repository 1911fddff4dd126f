// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/tests/commandfixture.h"
#include "cabletypes/atomicfile.h"
#include "programpaths/apppaths.h"
#include "station/bandpresets.h"
#include "station/stationfile.h"
#include "cabletypes/cable.h"
#include "commandline/commandline.h"
#include "physics/geometry.h"
#include "physics/feedline.h"
#include "physics/cablefigures.h"
#include "cabletypes/fit.h"
#include "commandline/help.h"
#include "physics/lineimpedance.h"
#include "programpaths/programlayout.h"
#include "reports/report.h"
#include "sweepfile/sweepfile.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <cerrno>

// CABLE and the cable folder: a cable found by its file, path or name, or refused; a folder that cannot serve.
class TestCliCables : public CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpFolder(); }
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row made there.
    void findingTheCable_data();
    void findingTheCable();
    void cableGivenAsAPath_data();
    void cableGivenAsAPath();
    void unusableCableFolder();
    void readOnlyCableFolder();
    void emptyCableFile();
};

void TestCliCables::findingTheCable_data()
{
    // Columns are fetched by name and type, so a name or type changed here must change in the
    // QFETCH lines of the test too.
    QTest::addColumn<QString>("cable");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("said"); // what stderr names

    QTest::newRow("name, any case") << "ALPHA" << 0 << QStringList();
    QTest::newRow("file name") << "a.cbl" << 0 << QStringList();
    QTest::newRow("file name without .cbl") << "a" << 0 << QStringList();
    QTest::newRow("path") << "PATH/a.cbl" << 0 << QStringList();
    // Letter case does not count, so Twin and twin are one name; the refusal has to give both
    // files, as only a file name tells them apart.
    QTest::newRow("a name two cables share") << "TWIN" << 2 << QStringList { "b.cbl (Twin)", "c.cbl (twin)" };
    // A part of a name is not taken for the cable, even where it fits just one; that cable is
    // offered in the message instead.
    QTest::newRow("part of a name") << "alp" << 2 << QStringList { "a.cbl (Alpha)" };
    QTest::newRow("no such cable") << "Zulu" << 2 << QStringList { "no cable 'Zulu'" };
    QTest::newRow("no such file") << "PATH/none.cbl" << 2 << QStringList { "no cable file" };
    // Code 1 here against 2 in the rows above: the argument names a file that is there, and it is
    // the reading that fails.
    QTest::newRow("a cable file that cannot be read") << "broken.cbl" << 1 << QStringList { "cannot read", "broken.cbl" };
}

void TestCliCables::findingTheCable()
{
    QFETCH(QString, cable);
    QFETCH(int, code);
    QFETCH(QStringList, said);
    // The folder's path is known only at run time, so the rows write PATH for it: PATH/a.cbl
    // becomes a.cbl below m_folder. Rows without PATH pass unchanged.
    cable.replace(QLatin1String("PATH"), m_folder);

    const Run r = run({ "loss", cable, "-f", "145", "-l", "10", "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    if (code == 0) {
        QVERIFY(r.out.startsWith(QLatin1String("Cable: Alpha (a.cbl)")));
        QVERIFY(r.err.isEmpty());
        // The rows that succeed end here; what follows holds for a refusal alone: nothing on
        // stdout, so a script piping it gets no half answer.
        return;
    }
    QVERIFY(r.out.isEmpty());
    QCOMPARE(r.err.count(QLatin1Char('\n')), 1); // one line
    for (const QString &part : said)
        QVERIFY2(r.err.contains(part), qPrintable(r.err));
}

void TestCliCables::cableGivenAsAPath_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");
    // Any file would read as a cable with k1 = k2 = 1: 1460 dB on 2 m.
    QTest::newRow("notes") << "notes.txt" << QByteArray("k1=0.01\nk2=0\nk3=0.05\n") << 2 << "is not a cable file (*.cbl)";
    // The message has to list each missing coefficient, here all three; the next row has k1 and k2
    // and so names only k3.
    QTest::newRow("no model") << "nomodel.cbl" << QByteArray("name=Mine\n") << 2 << "holds no cable model: k1, k2, k3 missing";
    QTest::newRow("no k3") << "part.cbl" << QByteArray("k1=0.01\nk2=0\n") << 2 << "k3 missing";
    // The ending counts in capitals too, and a file with all three coefficients is taken although
    // its path is given instead of a name.
    QTest::newRow("a cable file") << "whole.CBL" << QByteArray("name=Whole\nk1=0.01\nk2=0\nk3=0.05\n") << 0 << "";
}

void TestCliCables::cableGivenAsAPath()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, said);
    // The cable argument is the path that writePoints returns, so the file is written before the
    // command looks for it.
    const Run r = run({ "loss", writePoints(file, content), "-f", "145", "-l", "10", "--cable-folder", m_folder });
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    if (code == 0)
        QVERIFY(r.out.contains(QLatin1String("Cable: Whole")));
}

void TestCliCables::unusableCableFolder()
{
    // The window's cable folder below a regular file: it cannot be made.
    const QString plain = writePoints(QStringLiteral("plainfile"), "not a folder");
    ProgramLayout layout;
    // With a regular file in the middle of the path, mkdir fails with ENOTDIR for any user, root
    // included, which permission bits would not ensure.
    layout.cableFolder = plain + QLatin1String("/velmora/cable/");
    // AppPaths holds the folder for the whole process, so the old value is kept here and put back
    // below for the tests that follow.
    const QString before = AppPaths::folder(CableFolder);
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    QString out, err;
    // All three runs write to the same two strings, so the text checked below is what they said
    // together; only the exit codes are kept apart.
    QTextStream o(&out), e(&err);
    // Called directly and not through run(), because this test has to hand in a layout of its own.
    const int code = runCommandLine({ "list" }, o, e, &layout);
    const int withFolder = runCommandLine({ "list", "--cable-folder", m_folder }, o, e, &layout);
    const int help = runCommandLine({ "--help" }, o, e, &layout);
    // Put back before the first check: a failed QCOMPARE returns from the function at once and
    // would leave the unusable folder set.
    AppPaths::setFolder(before, CableFolder);
    QCOMPARE(code, 1);
    // The reason is compared with the system's own text for ENOTDIR instead of fixed words, which
    // differ between platforms.
    QVERIFY2(err.contains(QLatin1String("cannot use the cable folder ")) && err.contains(systemErrorText(ENOTDIR)),
             qPrintable(err));
    QCOMPARE(withFolder, 0); // a folder of one's own needs no other
    // Help asks for no cable, so it must work even where the cable folder cannot be used.
    QCOMPARE(help, 0);
}

// A portable copy on a read-only medium: the commands only read, so they work.
void TestCliCables::readOnlyCableFolder()
{
    QTemporaryDir dir;
    ProgramLayout layout;
    layout.cableFolder = dir.filePath(QStringLiteral("cable/"));
    Cable a = alpha();
    a.filePath = layout.cableFolder + QLatin1String("a.cbl");
    // The folder and the cable in it have to be there before the flag is set, since afterwards
    // nothing can be created in the folder.
    QVERIFY(QDir().mkpath(layout.cableFolder));
    QVERIFY(a.save());
    // The immutable flag stops even root from creating or removing entries, where permission bits
    // would not. Setting it takes privileges and a file system that knows it. QProcess::execute
    // returns a negative value if chattr cannot be started, so a system without it skips the test
    // as well.
    if (QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("+i"), layout.cableFolder }) != 0)
        QSKIP("chattr +i is not possible here");
    const QString before = AppPaths::folder(CableFolder);
    AppPaths::setFolder(layout.cableFolder, CableFolder);
    // Results are gathered first and checked after the loop: a check failing inside it would
    // return with the folder still immutable, and QTemporaryDir could not delete it.
    QList<std::pair<int, QString>> runs;
    for (const QStringList &args : { QStringList { "list" }, QStringList { "loss", "a", "-f", "14", "-l", "10" },
                                     QStringList { "bands", "a", "-l", "10" }, QStringList { "compare", "-f", "14", "-l", "10" },
                                     QStringList { "impedance", "a", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50" } }) {
        QString out, err;
        QTextStream o(&out), e(&err);
        // No --cable-folder is given in these runs, so each command goes to the read-only folder
        // of the layout.
        runs.append({ runCommandLine(args, o, e, &layout), err });
    }
    // The flag has to go before any check can return, and before dir is destroyed at the end of
    // the function.
    QProcess::execute(QStringLiteral("chattr"), { QStringLiteral("-i"), layout.cableFolder });
    AppPaths::setFolder(before, CableFolder);
    for (const auto &[code, err] : std::as_const(runs)) {
        QCOMPARE(code, 0);
        // One line on stderr is let pass, such as a notice; a command that complains more than
        // once fails.
        QVERIFY2(err.count(QLatin1Char('\n')) <= 1, qPrintable(err));
    }
}

// An empty file is listed but holds no cable: no figures, and the reason.
void TestCliCables::emptyCableFile()
{
    // A folder of its own keeps the empty file out of the shared one, so that the number of cables
    // there stays as other tests expect it.
    QTemporaryDir dir;
    Cable a = alpha();
    a.filePath = dir.filePath(QStringLiteral("a.cbl"));
    QVERIFY(a.save());
    // Opening for writing creates the file, and closing it at once leaves it with no bytes.
    QFile empty(dir.filePath(QStringLiteral("empty.cbl")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    const QStringList folder { "--cable-folder", dir.path() };
    // This hides the fixture's json() within the test, because the commands have to read dir and
    // not the shared folder.
    const auto json = [&](const QStringList &args) {
        return QJsonDocument::fromJson(run(args + folder + QStringList { "--json" }).out.toUtf8());
    };

    const QJsonArray list = json(QStringList { "list" }).array();
    QCOMPARE(list.size(), 2);
    // isNull() is false for a key that is absent, as QJsonObject returns Undefined for it, so this
    // asks for the key to be there with a null value.
    QVERIFY(list.at(1).toObject().value(QLatin1String("impedance_ohm")).isNull());
    // Sorted by a figure the empty cable does not have: the row without a figure has to come last,
    // not first as a zero would.
    const QJsonArray compared = json(QStringList { "compare", "-f", "145", "-l", "10", "--sort", "lost_percent" }).array();
    QCOMPARE(compared.last().toObject().value(QLatin1String("file")).toString(), QStringLiteral("empty.cbl"));
    QVERIFY(compared.last().toObject().value(QLatin1String("total_loss_db")).isNull());
    QVERIFY(compared.last().toObject().value(QLatin1String("impedance_ohm")).isNull());
    const Run plain = run(QStringList { "compare", "-f", "145", "-l", "10" } + folder);
    QVERIFY2(plain.out.contains(QLatin1String("The file is empty.")), qPrintable(plain.out));
    // The file is named in the three ways a cable can be: without its ending, by path, and by file
    // name. Each must reach the same reason.
    for (const QStringList &args : { QStringList { "loss", "empty", "-f", "145", "-l", "10" },
                                     QStringList { "bands", dir.filePath(QStringLiteral("empty.cbl")), "-l", "10" },
                                     QStringList { "impedance", "empty.cbl", "-f", "14", "-l", "10", "--vf", "0.66", "--load", "50" } }) {
        const Run r = run(args + folder);
        // The file can be read but gives no cable to compute with, so the code is the 2 of a bad
        // argument, not the 1 of a file that cannot be read.
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QLatin1String("The file is empty.")), qPrintable(r.err));
    }
    // The command line deletes nothing, however old the file.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("empty.cbl"))));
}

QTEST_GUILESS_MAIN(TestCliCables)
#include "tst_cli_cables.moc"
