// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/figuretext.h"
#include "reports/report.h"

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
    void sharesAddUp_data();
    void sharesAddUp();
};

// Each row calls the formatter itself, so the text is made while the table is built and one short
// test function serves fixed(), rangeText() and impedanceText().
void TestFigureText::forPeople_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The double nearest to 1.005 lies just below it, so two decimals give 1.00 and not 1.01.
    QTest::newRow("two decimals") << fixed(1.005, 2) << "1.00";
    QTest::newRow("no decimals") << fixed(640.4, 0) << "640";
    QTest::newRow("undefined") << fixed(nan, 2) << " *** ";
    QTest::newRow("infinite") << fixed(inf, 2) << " *** ";
    // The minus goes only where the rounded digits are all 0: -2.22e-16 shows as 0.00, while
    // -0.006 rounds to -0.01 and keeps it.
    QTest::newRow("a rounding's minus zero has no sign") << fixed(-2.22e-16, 2) << "0.00";
    QTest::newRow("a small negative keeps its sign") << fixed(-0.006, 2) << "-0.01";
    QTest::newRow("minus ten") << fixed(-10, 0) << "-10";
    QTest::newRow("a range") << rangeText(FigureRange { 1.439, 5.644 }, 2) << "1.44–5.64";
    // Without decimals both ends read 75, so the range shrinks to a single number with no dash.
    QTest::newRow("a range of ends alike") << rangeText(FigureRange { 75.2, 75.4 }, 0) << "75";
    QTest::newRow("an unbounded end") << rangeText(FigureRange { 14.0, inf, true }, 2, QStringLiteral("..")) << "14.00..unbegrenzt";
    QTest::newRow("impedance") << impedanceText(ComplexImpedance(54.96327, -19.65776)) << "54.96 - j19.66";
    // The sign follows the rounded reactance, not the stored one: -0.001 becomes 0.00 and is
    // written with a plus.
    QTest::newRow("a reactance that rounds to 0 has no sign") << impedanceText(ComplexImpedance(50, -0.001)) << "50.00 + j0.00";
    QTest::newRow("three decimals") << impedanceText(ComplexImpedance(50.0417, -1.9424), 3) << "50.042 - j1.942";
    // One undefined part is enough to make the whole impedance undefined, although X is 1 here.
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
    // The same infinity goes in both ways: through reportUnbounded it reaches the CSV as "inf",
    // through reportNumber it leaves an empty field. NaN stays empty even through reportUnbounded.
    const ReportRow row { { QStringLiteral("return_loss_db"), reportUnbounded(inf) },
                          { QStringLiteral("swr"), reportNumber(inf) },
                          { QStringLiteral("gamma"), reportUnbounded(std::nan("")) },
                          { QStringLiteral("loss_db"), reportUnbounded(1.25) } };
    const QStringList keys { "return_loss_db", "swr", "gamma", "loss_db" };
    QCOMPARE(reportCsv(keys, { row }), QByteArray("return_loss_db,swr,gamma,loss_db\ninf,,,1.25\n"));
    const QJsonObject o = reportObject(row);
    // QJsonObject::value() gives Undefined for a missing key, and isNull() is false for that, so
    // these checks also prove that the keys are present.
    QVERIFY(o.value(QLatin1String("return_loss_db")).isNull());
    QVERIFY(o.value(QLatin1String("swr")).isNull());
    QVERIFY(o.value(QLatin1String("gamma")).isNull());
    QCOMPARE(o.value(QLatin1String("loss_db")).toDouble(), 1.25);
    QVERIFY(QJsonDocument(o).toJson().contains("\"return_loss_db\": null"));
}

void TestFigureText::sharesAddUp_data()
{
    QTest::addColumn<QList<double>>("parts");
    QTest::addColumn<double>("total");
    QTest::addColumn<QList<double>>("shown");
    // Rounded each on its own, three thirds make 99.9 and these make 100.1.
    QTest::newRow("thirds") << QList<double> { 33.33333, 33.33333, 33.33334 } << 100.0 << QList<double> { 33.3, 33.3, 33.4 };
    // Cut to tenths the parts make 3.1 + 3.1 + 93.7 = 99.9. The missing tenth goes to 3.14, whose
    // cut-off 0.04 is the largest.
    QTest::newRow("largest remainder up") << QList<double> { 3.14, 3.13, 93.73 } << 100.0 << QList<double> { 3.2, 3.1, 93.7 };
    QTest::newRow("exact") << QList<double> { 12.5, 87.5 } << 100.0 << QList<double> { 12.5, 87.5 };
    // Cut to tenths these make 99.8, so two tenths are handed out: to 1.67 (0.07 cut off) and to
    // 3.16 (0.06).
    QTest::newRow("five pieces") << QList<double> { 3.16, 5.12, 11.14, 1.67, 78.91 } << 100.0
                                 << QList<double> { 3.2, 5.1, 11.1, 1.7, 78.9 };
}

void TestFigureText::sharesAddUp()
{
    QFETCH(QList<double>, parts);
    QFETCH(double, total);
    QFETCH(QList<double>, shown);
    const QList<double> rounded = roundedToTotal(parts, total, 1);
    // The sizes must agree before the loop, which indexes all three lists with the same i.
    QCOMPARE(rounded.size(), shown.size());
    double sum = 0;
    for (int i = 0; i < rounded.size(); ++i) {
        QVERIFY2(std::fabs(rounded.at(i) - shown.at(i)) < 1e-9, qPrintable(QString::number(rounded.at(i))));
        // A share may move by up to a whole step of 0.1, not just half a step: 3.14 shown as 3.2
        // has moved by 0.06.
        QVERIFY(std::fabs(rounded.at(i) - parts.at(i)) <= 0.1 + 1e-9);
        sum += rounded.at(i);
    }
    // Compared as text, because tenths have no exact binary form and their sum can miss the total
    // in its last digits.
    QCOMPARE(fixed(sum, 1), fixed(total, 1));
}

QTEST_GUILESS_MAIN(TestFigureText)
#include "tst_figuretext.moc"
