// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/cable.h"
#include "cabletypes/cablefolder.h"

#include <QDateTime>
#include <QTest>

// Checks the cable record in memory: default values, file names made from a time, the attenuation
// formula, copying and the frequency span of the measured points. Qt Test calls each private slot
// by itself, and a slot with a `_data` partner once per row, fetching the columns by the names
// declared there. The slots share no state; each builds the records it needs.
class TestCable : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void newCableFileName();
    void model_data();
    void model();
    void attenuationOfLength();
    void copiesAreIndependent();
    void span_data();
    void span();
};

void TestCable::defaults()
{
    const Cable c;
    QVERIFY(c.name.isEmpty() && c.remarks.isEmpty() && c.dealer.isEmpty()
            && c.manufacturer.isEmpty());
    QVERIFY(c.filePath.isEmpty()); // a plain record: a new cable is named where it is saved
    QCOMPARE(c.k1, 1.0);
    QCOMPARE(c.k2, 1.0);
    QCOMPARE(c.k3, 0.0);
    QCOMPARE(c.error, 0.0);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(c.f[i], 0.0);
        QCOMPARE(c.d[i], 0.0);
        QVERIFY(!c.used[i]);
    }
}

void TestCable::newCableFileName()
{
    // The leading `::` is needed: inside the class the plain name finds this slot, which hides the
    // free function. One-digit parts are padded with zeros, so 9:05:03 becomes 090503.
    QCOMPARE(::newCableFileName(QDateTime(QDate(2011, 3, 2), QTime(9, 5, 3))), QStringLiteral("20110302_090503.cbl"));
    QCOMPARE(::newCableFileName(QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59))), QStringLiteral("19991231_235959.cbl"));
}

void TestCable::model_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<double>("k3");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("per100m");

    QTest::newRow("f=0 gives 100*k1") << 0.03 << 0.5 << 0.7 << 0.0 << 3.0;
    QTest::newRow("sqrt term") << 0.0 << 0.0 << 0.1 << 100.0 << 100.0;
    // The terms are k1, k2*f and k3*sqrt(f): at f=4 they give 0.01 + 0.04 + 0.2 = 0.25, so 25 per
    // 100 m.
    QTest::newRow("all terms") << 0.01 << 0.01 << 0.1 << 4.0 << 100.0 * (0.01 + 0.04 + 0.2);
}

void TestCable::model()
{
    QFETCH(double, k1);
    QFETCH(double, k2);
    QFETCH(double, k3);
    QFETCH(double, f);
    QFETCH(double, per100m);

    const double par[3] = { k1, k2, k3 };
    QCOMPARE(attenuationModel(f, par), per100m);
}

void TestCable::attenuationOfLength()
{
    Cable c;
    c.k1 = 0.05;
    c.k2 = 0.01;
    c.k3 = 0.0;
    // 100 * (0.05 + 0.01 * 10) is 15 per 100 m, and 20 m take a fifth of it.
    QCOMPARE(c.attenuation(10.0, 20.0), 3.0);
    QVERIFY(std::isnan(c.attenuation(-1.0, 20.0)));
}

void TestCable::copiesAreIndependent()
{
    Cable a;
    a.name = QStringLiteral("RG-213");
    a.f[2] = 144.0;
    Cable b = a;
    b.name = QStringLiteral("H-155");
    b.f[2] = 430.0;
    b.k1 = 7.0;
    QCOMPARE(a.name, QStringLiteral("RG-213"));
    QCOMPARE(a.f[2], 144.0);
    QCOMPARE(a.k1, 1.0);
}

void TestCable::span_data()
{
    QTest::addColumn<QList<double>>("f");
    QTest::addColumn<QList<double>>("d");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");

    QTest::newRow("rows in any order, with gaps")
            << QList<double> { 0, 145, 0, 2400, 50, 0, 0, 0, 0, 0 }
            << QList<double> { 0, 9.5, 0, 60, 5.1, 0, 0, 0, 0, 0 } << true << 50.0 << 2400.0;
    // A point needs both numbers above zero: 1.8 has loss 0, 3000 has loss -1, and the last loss
    // has no frequency. Only 145 is left, so both ends of the span coincide.
    QTest::newRow("a frequency without a loss is no point")
            << QList<double> { 1.8, 145, 3000, 0, 0, 0, 0, 0, 0, 0 }
            << QList<double> { 0, 9.5, -1, 0, 0, 0, 0, 0, 0, 7 } << true << 145.0 << 145.0;
    QTest::newRow("no points") << QList<double>(10, 0.0) << QList<double>(10, 0.0) << false << 0.0 << 0.0;
}

void TestCable::span()
{
    QFETCH(QList<double>, f);
    QFETCH(QList<double>, d);
    QFETCH(bool, valid);
    QFETCH(double, low);
    QFETCH(double, high);

    Cable c(QStringLiteral("x.cbl"));
    // Every data row must supply ten entries per list, as the loop indexes them unchecked.
    for (int i = 0; i < 10; ++i) {
        c.f[i] = f[i];
        c.d[i] = d[i];
    }
    const FrequencySpan s = c.span();
    QCOMPARE(s.valid(), valid);
    if (!valid) {
        QVERIFY(!s.excludes(1.8) && !s.excludes(1e6)); // nothing to be outside of
        return;
    }
    QCOMPARE(s.low, low);
    QCOMPARE(s.high, high);
    // Both ends belong to the span, while 1% beyond either end is already outside: for 145 alone,
    // 143.55 and 146.45.
    QVERIFY(!s.excludes(low) && !s.excludes(high));
    QVERIFY(s.excludes(low * 0.99) && s.excludes(high * 1.01));
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCable)
#include "tst_cable.moc"
