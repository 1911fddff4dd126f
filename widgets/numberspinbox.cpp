// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/numberspinbox.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

#include <cmath>

namespace {

// Digits with one separator at most, partly typed: "", "-", "1,", ",5".
const QRegularExpression &partialNumber()
{
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d*([.,]\\d*)?$"));
    return re;
}

QLocale withoutGroups(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

bool parseTypedNumber(QStringView text, double *value)
{
    QString t = text.trimmed().toString();
    if (!partialNumber().match(t).hasMatch())
        return false;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

NumberSpinBox::NumberSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    setLocale(withoutGroups(locale()));
}

QString NumberSpinBox::stripped(const QString &text) const
{
    QString t = text;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    return t.trimmed();
}

void NumberSpinBox::refuse(bool aboveMaximum) const
{
    m_refusal = aboveMaximum ? tr("Höchstens %1").arg(textFromValue(maximum())) : tr("Mindestens %1").arg(textFromValue(minimum()));
    // Shown once the refused key is done with: the validator runs inside the key's handling.
    auto *self = const_cast<NumberSpinBox *>(this);
    QTimer::singleShot(0, self, [self] { QToolTip::showText(self->mapToGlobal(QPoint(0, self->height())), self->m_refusal, self); });
}

QValidator::State NumberSpinBox::validate(QString &input, int &) const
{
    if (!specialValueText().isEmpty() && (input == specialValueText() || stripped(input).isEmpty()))
        return QValidator::Acceptable;
    const QString t = stripped(input);
    // Digits, signs and separators are kept as typed, so that a text that is no number
    // ("1.000,5") is refused as a whole rather than read without the keystroke that made it so.
    static const QRegularExpression numberish(QStringLiteral("^[+\\-\\d.,]*$"));
    if (!numberish.match(t).hasMatch())
        return QValidator::Invalid;
    if (!partialNumber().match(t).hasMatch())
        return QValidator::Intermediate;
    const qsizetype separator = std::max(t.indexOf(QLatin1Char(',')), t.indexOf(QLatin1Char('.')));
    if (separator >= 0 && t.size() - separator - 1 > decimals())
        return QValidator::Invalid;
    if (t.startsWith(QLatin1Char('-')) && minimum() >= 0) {
        refuse(false);
        return QValidator::Invalid;
    }
    double v = 0;
    if (!parseTypedNumber(t, &v))
        return QValidator::Intermediate;
    // Beyond the range on the side away from 0, no further key brings it back: refused.
    if ((v > maximum() && v > 0) || (v < minimum() && v < 0)) {
        refuse(v > maximum());
        return QValidator::Invalid;
    }
    return v < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void NumberSpinBox::fixup(QString &) const
{
}

double NumberSpinBox::valueFromText(const QString &text) const
{
    if (!specialValueText().isEmpty() && (text == specialValueText() || stripped(text).isEmpty()))
        return minimum();
    double v = 0;
    return parseTypedNumber(stripped(text), &v) ? v : value();
}

QString NumberSpinBox::textFromValue(double value) const
{
    // A point, as every figure of every window has it, whatever the language or the locale:
    // one convention per window.
    return QString::number(value, 'f', decimals());
}

WholeNumberSpinBox::WholeNumberSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setLocale(withoutGroups(locale()));
}

QValidator::State WholeNumberSpinBox::validate(QString &input, int &) const
{
    QString t = input;
    if (!prefix().isEmpty() && t.startsWith(prefix()))
        t.remove(0, prefix().size());
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    t = t.trimmed();
    // A separator is kept as typed and makes the text no whole number: "1.5" and "1.000" are
    // refused, never read as 15 or 1000.
    static const QRegularExpression numberish(QStringLiteral("^[+\\-\\d.,]*$"));
    if (!numberish.match(t).hasMatch())
        return QValidator::Invalid;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok)
        return QValidator::Intermediate;
    return v < minimum() || v > maximum() ? QValidator::Intermediate : QValidator::Acceptable;
}

void WholeNumberSpinBox::fixup(QString &) const
{
}

int WholeNumberSpinBox::valueFromText(const QString &text) const
{
    QString t = text;
    if (!suffix().isEmpty() && t.endsWith(suffix()))
        t.chop(suffix().size());
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : value();
}

QString WholeNumberSpinBox::textFromValue(int value) const
{
    return QString::number(value);
}

void applyParameter(QDoubleSpinBox *field, const Parameter &parameter)
{
    field->setDecimals(parameter.decimals);
    field->setRange(parameter.fieldLow(), parameter.high);
}

NumberSpinBox *numberField(QWidget *parent, const char *name, const Parameter &parameter, double value)
{
    return numberField(parent, name, parameter.fieldLow(), parameter.high, parameter.decimals, value);
}

NumberSpinBox *numberField(QWidget *parent, const char *name, double low, double high, int decimals, double value)
{
    auto *box = new NumberSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(low, high);
    box->setDecimals(decimals);
    box->setValue(value);
    return box;
}
