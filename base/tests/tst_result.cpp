// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/result.h"

#include <QTest>

// A result holds its value or its reason, never both, and says which.
class TestResult : public QObject
{
    Q_OBJECT

private slots:
    void valueOrReason();
    void outcome();
};

void TestResult::valueOrReason()
{
    const Result<int> seven(7);
    QVERIFY(bool(seven));
    QCOMPARE(seven.value(), 7);
    QVERIFY(seven.error().isEmpty());
    const Result<int> none = Result<int>::failure(QStringLiteral("no number"));
    QVERIFY(!none);
    QCOMPARE(none.error(), QStringLiteral("no number"));
    struct Why
    {
        QString text;
        int code = 0;
    };
    const auto refused = Result<QString, Why>::failure({ QStringLiteral("exists"), 1 });
    QVERIFY(!refused);
    QCOMPARE(refused.error().code, 1);
    Result<QString, Why> path(QStringLiteral("/tmp/x"));
    QCOMPARE(path->size(), 6);
}

void TestResult::outcome()
{
    const Outcome done;
    QVERIFY(bool(done));
    const Outcome failed(QStringLiteral("cannot write"));
    QVERIFY(!failed);
    QCOMPARE(failed.error(), QStringLiteral("cannot write"));
    // A reason of no words is a failure all the same: nothing is taken for done unsaid.
    QVERIFY(!Outcome(QString()));
}

QTEST_APPLESS_MAIN(TestResult)
#include "tst_result.moc"
