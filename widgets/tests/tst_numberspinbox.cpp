// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/numberspinbox.h"

#include <QTest>

#include <cmath>

// A decimal comma or point is one and a half wherever it is typed: under a C locale "1,5"
// became 15 (the comma a group separator), under a German one "1.5" did.
class TestNumberSpinBox : public QObject
{
    Q_OBJECT

private slots:
    void typed_data();
    void typed();
    void wholeNumbers();
    void beyondTheRange_data();
    void beyondTheRange();
    void emptiedIsTheSpecialValue();
};

void TestNumberSpinBox::typed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // what the field holds after it
    QTest::addColumn<bool>("number");  // the whole text is a number
    for (const char *locale : { "C", "de_DE", "en_US" }) {
        // A text that is no number as a whole is refused: the field keeps what was last a
        // number as it was typed ("1.000" of "1.000,5": one, never a thousand).
        const struct { const char *name, *text; double value; bool number; } rows[] = {
            { "comma", "1,5", 1.5, true }, { "point", "1.5", 1.5, true }, { "comma, metres", "2,5", 2.5, true },
            { "point, metres", "30.5", 30.5, true }, { "whole", "12", 12, true },
            { "thousands with a point", "1.000,5", 1, false }, { "thousands with a comma", "1,000.5", 1, false },
            { "a word", "abc", 7, false },
        };
        for (const auto &r : rows)
            QTest::addRow("%s: %s", locale, r.name) << QString::fromLatin1(locale) << QString::fromLatin1(r.text) << r.value << r.number;
    }
}

void TestNumberSpinBox::typed()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, number);
    NumberSpinBox box;
    box.setLocale(QLocale(locale));
    box.setRange(0, 10000);
    box.setDecimals(3);
    box.setValue(7);
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.interpretText();
    QCOMPARE(box.value(), value);
    double parsed = 0;
    QCOMPARE(parseTypedNumber(text, &parsed), number);
    // Shown with a point as the figures beside it, without group separators, in any locale.
    box.setValue(1234.5);
    QCOMPARE(box.text(), QStringLiteral("1234.500"));
}

void TestNumberSpinBox::wholeNumbers()
{
    WholeNumberSpinBox box;
    box.setLocale(QLocale(QStringLiteral("de_DE")));
    box.setRange(0, 100000);
    box.setValue(100);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("1.000"));
    box.interpretText();
    QCOMPARE(box.value(), 1); // no number: refused, the field keeps the "1" typed before
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("2,5"));
    box.interpretText();
    QCOMPARE(box.value(), 2);
    box.selectAll();
    QTest::keyClicks(&box, QStringLiteral("750"));
    box.interpretText();
    QCOMPARE(box.value(), 750);
    box.setValue(1500);
    QCOMPARE(box.text(), QStringLiteral("1500"));
}

// A key that takes the number beyond the range is refused with the limit said: 150000 W into a
// field of 100000 W at most was 15000 W without a word.
void TestNumberSpinBox::beyondTheRange_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("said");
    QTest::newRow("above the maximum") << 0.0 << QStringLiteral("150000") << 15000.0 << QStringLiteral("Höchstens 100000.00");
    QTest::newRow("a minus where none is allowed") << 0.0 << QStringLiteral("-5") << 5.0 << QStringLiteral("Mindestens 0.00");
    QTest::newRow("below a negative minimum") << -100.0 << QStringLiteral("-150") << -15.0 << QStringLiteral("Mindestens -100.00");
    QTest::newRow("in range") << 0.0 << QStringLiteral("99999.5") << 99999.5 << QString();
}

void TestNumberSpinBox::beyondTheRange()
{
    QFETCH(double, low);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, said);
    NumberSpinBox box;
    box.setLocale(QLocale::c());
    box.setRange(low, 100000);
    box.setDecimals(2);
    box.setValue(7);
    box.selectAll();
    QTest::keyClicks(&box, text);
    box.interpretText();
    QCOMPARE(box.value(), value);
    QCOMPARE(box.refusal(), said);
}

// "kleinste Dämpfung" comes back when the C2 field is emptied, "unendlich" for a Q.
void TestNumberSpinBox::emptiedIsTheSpecialValue()
{
    NumberSpinBox box;
    box.setRange(0, 1000);
    box.setSpecialValueText(QStringLiteral("kleinste Dämpfung"));
    box.setValue(100);
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    box.interpretText();
    QCOMPARE(box.value(), 0.0);
    QCOMPARE(box.text(), QStringLiteral("kleinste Dämpfung"));
}

QTEST_MAIN(TestNumberSpinBox)
#include "tst_numberspinbox.moc"
