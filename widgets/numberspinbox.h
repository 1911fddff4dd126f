// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "station/parameters.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

// Reads typed text as a number: an optional sign, digits, and at most one decimal
// separator, a comma or a point alike; blanks around it allowed. No group separator, no
// exponent: "1,5" and "1.5" are one and a half, "1.000,5" is no number. False for anything
// else (also for an empty text).
bool parseTypedNumber(QStringView text, double *value);

// A field for a decimal number that takes "1,5" and "1.5" alike, in any language and
// locale; it shows its value with a point, as the windows' figures are shown, without group
// separators. A key that
// would take the number beyond the field's range is refused, and the field says its limit
// (more digits could only take it further); an emptied field with a special value (Q
// "unendlich", C2 "kleinste Dämpfung") is that value.
class NumberSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit NumberSpinBox(QWidget *parent = nullptr);
    // What the field last said when it refused a key ("Höchstens 100000"), empty before.
    QString refusal() const { return m_refusal; }

    QValidator::State validate(QString &input, int &pos) const override;
    // Nothing to mend: the toolkit's own fixup drops group separators, which made "1,000.5"
    // a thousand and more.
    void fixup(QString &input) const override;
    double valueFromText(const QString &text) const override;
    QString textFromValue(double value) const override;

private:
    QString stripped(const QString &text) const;
    void refuse(bool aboveMaximum) const;

    mutable QString m_refusal;
};

// A field for a whole number: a decimal or group separator makes the text no number, and it
// is refused ("1.5" is not 15, "1.000" not a thousand).
class WholeNumberSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit WholeNumberSpinBox(QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    int valueFromText(const QString &text) const override;
    QString textFromValue(int value) const override;
};

// A number field named `name` (for tests and pictures) with its range, decimals and value.
NumberSpinBox *numberField(QWidget *parent, const char *name, double low, double high, int decimals, double value);
// A field of one of the program's inputs: its range and decimals from the table, its value.
NumberSpinBox *numberField(QWidget *parent, const char *name, const Parameter &parameter, double value);
// The range and decimals of an input for a field that exists (a form's).
void applyParameter(QDoubleSpinBox *field, const Parameter &parameter);
