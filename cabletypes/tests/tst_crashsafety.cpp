// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cable.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Cable files survive a program killed in the middle of a save, and two programs saving
// new cables into one folder at the same moment.
class TestCrashSafety : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesOldOrNewRecord();
    void twoProgramsSavingNewCables();

private:
    // Which record the file holds completely: 'A', 'B', or '?' for anything else.
    static char recordIn(const QString &path);
};

char TestCrashSafety::recordIn(const QString &path)
{
    Cable c(path);
    c.load(path);
    for (const char tag : { 'A', 'B' }) {
        const bool b = tag == 'B';
        const QString t = QString(QLatin1Char(tag));
        bool whole = c.name == QStringLiteral("record ") + t && c.manufacturer == t
                && c.dealer == t.repeated(200) && c.remarks == (t + QLatin1Char('\n')).repeated(500)
                && c.k1 == (b ? 0.002 : 0.001) && c.k2 == (b ? 2e-05 : 1e-05)
                && c.k3 == (b ? 0.02 : 0.01) && c.error == (b ? 0.2 : 0.1);
        for (int i = 0; i < 10; ++i)
            whole = whole && c.f[i] == (b ? 100 : 10) * (i + 1) && c.d[i] == (b ? 20 : 2) * (i + 1);
        if (whole)
            return tag;
    }
    return '?';
}

void TestCrashSafety::killedSaveLeavesOldOrNewRecord()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cable.cbl"));
    QRandomGenerator random(20261214);
    const int rounds = 300;
    QString seen;
    for (int round = 0; round < rounds; ++round) {
        QProcess saver;
        // Under Wine a process start now and then fails while the killed one is torn down;
        // the start is not what is tested, so it gets a second and third try.
        for (int attempt = 0; attempt < 3; ++attempt) {
            saver.start(QStringLiteral(CABLESAVER_EXE), { QStringLiteral("loop"), path });
            if (saver.waitForStarted())
                break;
            QThread::msleep(200);
        }
        QVERIFY2(saver.state() == QProcess::Running, qPrintable(saver.errorString()));
        QVERIFY(saver.waitForReadyRead(10000)); // "ready": saving from now on
        QThread::usleep(random.bounded(1000, 40000));
        saver.kill(); // SIGKILL, or TerminateProcess on Windows: no chance to tidy up
        QVERIFY(saver.waitForFinished());

        if (!QFile::exists(path))
            continue; // killed before its first save was complete
        const char record = recordIn(path);
        QVERIFY2(record != '?', qPrintable(QStringLiteral("round %1: a mixed or empty file").arg(round)));
        seen += QLatin1Char(record);
        // A killed save leaves at most its unfinished temporary file, which is no cable file.
        QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.cbl") }, QDir::Files | QDir::Hidden),
                 QStringList { QStringLiteral("cable.cbl") });
    }
    QVERIFY2(seen.contains(QLatin1Char('A')) && seen.contains(QLatin1Char('B')), qPrintable(seen));
    qInfo("%d rounds, %d with a complete file, %d leftover temporary files",
          rounds, int(seen.size()), int(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1));
}

void TestCrashSafety::twoProgramsSavingNewCables()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString wanted = dir.filePath(QStringLiteral("20110302_090503.cbl"));
    const int each = 40;
    QProcess first, second;
    first.start(QStringLiteral(CABLESAVER_EXE), { QStringLiteral("new"), wanted, QStringLiteral("first"), QString::number(each) });
    second.start(QStringLiteral(CABLESAVER_EXE), { QStringLiteral("new"), wanted, QStringLiteral("second"), QString::number(each) });
    QVERIFY(first.waitForFinished(60000) && second.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);

    const QStringList files = QDir(dir.path()).entryList({ QStringLiteral("*.cbl") }, QDir::Files);
    QCOMPARE(files.size(), 2 * each);
    QSet<QString> names;
    for (const QString &file : files) {
        Cable c(dir.filePath(file));
        c.load(dir.filePath(file));
        QCOMPARE(c.manufacturer, QStringLiteral("A"));
        QCOMPARE(c.d[9], 20.0);
        names.insert(c.name);
    }
    QCOMPARE(names.size(), 2 * each); // every cable of both programs, none overwritten
}

QTEST_GUILESS_MAIN(TestCrashSafety)
#include "tst_crashsafety.moc"
