/*
 * Checks the cable record by itself: its default values, the file name it takes from the clock,
 * the loss model and the independence of copies. The folders are set once before the tests run,
 * because a new record builds its path from the cable folder. Each test then makes its own
 * records, so they share no other state.
 */
#include "apppaths.h"
#include "cable.h"

#include <QDateTime>
#include <QTest>

class TestCable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void defaultFileNameFromClock();
    void model_data();
    void model();
    void attenuationOfLength();
    void copiesAreIndependent();
};

// Must run before a Cable is made: defaultFileNameFromClock() expects the path to start with
// /prog/cable/. Qt Test calls this slot first by its name.
void TestCable::initTestCase()
{
    AppPaths::setAllFromFile(QStringLiteral("/prog/velmora"));
    AppPaths::setFolder(QStringLiteral("/prog/cable"), CableFolder);
}

void TestCable::defaults()
{
    const Cable c;
    QVERIFY(c.name.isEmpty() && c.remarks.isEmpty() && c.dealer.isEmpty()
            && c.manufacturer.isEmpty());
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

void TestCable::defaultFileNameFromClock()
{
    // The name is taken from the clock when the record is made; either side of a
    // second boundary is right.
    const QDateTime before = QDateTime::currentDateTime();
    const Cable c;
    const QDateTime after = QDateTime::currentDateTime();
    const QStringList expected {
        QStringLiteral("/prog/cable/") + before.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QLatin1String(".cbl"),
        QStringLiteral("/prog/cable/") + after.toString(QStringLiteral("yyyyMMdd_hhmmss")) + QLatin1String(".cbl"),
    };
    QVERIFY2(expected.contains(c.filePath), qPrintable(c.filePath));
}

void TestCable::model_data()
{
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("k2");
    QTest::addColumn<double>("k3");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("per100m");

    // The model is k1 + k2*f + k3*sqrt(f), times 100. At f = 0 the other two coefficients drop
    // out, whatever their values.
    QTest::newRow("f=0 gives 100*k1") << 0.03 << 0.5 << 0.7 << 0.0 << 3.0;
    QTest::newRow("sqrt term") << 0.0 << 0.0 << 0.1 << 100.0 << 100.0;
    // 0.01 + 0.01*4 + 0.1*2 = 0.25 dB/m, so 25 dB per 100 m.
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
    // 0.05 + 0.01*10 = 0.15 dB/m over 20 m gives 3 dB. A negative frequency gives NaN instead of a
    // figure.
    QCOMPARE(c.attenuation(10.0, 20.0), 3.0);
    QVERIFY(std::isnan(c.attenuation(-1.0, 20.0)));
}

void TestCable::copiesAreIndependent()
{
    Cable a;
    a.name = QStringLiteral("RG-213");
    a.f[2] = 144.0;
    // The string and the array are both changed in the copy, as a shared buffer would show up in
    // `a`.
    Cable b = a;
    b.name = QStringLiteral("H-155");
    b.f[2] = 430.0;
    b.k1 = 7.0;
    QCOMPARE(a.name, QStringLiteral("RG-213"));
    QCOMPARE(a.f[2], 144.0);
    QCOMPARE(a.k1, 1.0);
}

QTEST_GUILESS_MAIN(TestCable)
#include "tst_cable.moc"
