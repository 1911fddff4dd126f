// SPDX-License-Identifier: GPL-3.0-or-later
#include "figuretext.h"
#include "report.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>
#include <limits>

// Figures for people and for programs: one text for an undefined figure, impedances with
// their sign, and an infinite return loss that CSV writes and JSON cannot.
class TestFigureText : public QObject
{
    Q_OBJECT

private slots:
    void forPeople_data();
    void forPeople();
    void infiniteForPrograms();
};

void TestFigureText::forPeople_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("two decimals") << fixed(1.005, 2) << "1.00";
    QTest::newRow("no decimals") << fixed(640.4, 0) << "640";
    QTest::newRow("undefined") << fixed(nan, 2) << " *** ";
    QTest::newRow("infinite") << fixed(inf, 2) << " *** ";
    QTest::newRow("impedance") << impedanceText(ComplexImpedance(54.96327, -19.65776)) << "54.96 - j19.66";
    QTest::newRow("a reactance that rounds to 0 has no sign") << impedanceText(ComplexImpedance(50, -0.001)) << "50.00 + j0.00";
    QTest::newRow("three decimals") << impedanceText(ComplexImpedance(50.0417, -1.9424), 3) << "50.042 - j1.942";
    QTest::newRow("undefined impedance") << impedanceText(ComplexImpedance(nan, 1)) << " *** ";
}

void TestFigureText::forPeople()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

void TestFigureText::infiniteForPrograms()
{
    const double inf = std::numeric_limits<double>::infinity();
    const ReportRow row { { QStringLiteral("return_loss_db"), reportUnbounded(inf) },
                          { QStringLiteral("swr"), reportNumber(inf) },
                          { QStringLiteral("gamma"), reportUnbounded(std::nan("")) },
                          { QStringLiteral("loss_db"), reportUnbounded(1.25) } };
    const QStringList keys { "return_loss_db", "swr", "gamma", "loss_db" };
    QCOMPARE(reportCsv(keys, { row }), QByteArray("return_loss_db,swr,gamma,loss_db\ninf,,,1.25\n"));
    const QJsonObject o = reportObject(row);
    QVERIFY(o.value(QLatin1String("return_loss_db")).isNull());
    QVERIFY(o.value(QLatin1String("swr")).isNull());
    QVERIFY(o.value(QLatin1String("gamma")).isNull());
    QCOMPARE(o.value(QLatin1String("loss_db")).toDouble(), 1.25);
    QVERIFY(QJsonDocument(o).toJson().contains("\"return_loss_db\": null"));
}

QTEST_GUILESS_MAIN(TestFigureText)
#include "tst_figuretext.moc"
