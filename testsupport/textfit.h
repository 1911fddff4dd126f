// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Finds texts that do not fit their widgets at the current font: captions, buttons,
// group box titles and combo box items. Widgets that are not shown (on another tab) are left
// out: they are laid out when they show. Returns one line per clipped text.

#include <QComboBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QWidget>

// Whether text measured here is measured as a system draws it. Qt's offscreen platform on
// Windows has no Windows font engine: FreeType with its own hinting draws a few pixels wider
// than GDI (and than Linux), so its widths say nothing about either. The text checks run on
// Wine's windows platform instead (scripts/windows.sh).
inline bool textIsMeasuredAsDrawn()
{
#ifdef Q_OS_WIN
    return QGuiApplication::platformName() != QLatin1String("offscreen");
#else
    return true;
#endif
}

// For a test of nothing but the fit of texts.
#define SKIP_UNLESS_TEXT_IS_MEASURED_AS_DRAWN() \
    do { \
        if (!textIsMeasuredAsDrawn()) \
            QSKIP("Qt's offscreen platform on Windows measures text with FreeType, not as Windows draws it"); \
    } while (false)

inline QStringList clippedTexts(const QWidget *window)
{
    QStringList clipped;
    if (!textIsMeasuredAsDrawn())
        return clipped;
    auto report = [&](const QWidget *w, const QString &text, int need, int have) {
        if (need > have)
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px")
                           .arg(w->objectName(), text).arg(need).arg(have);
    };

    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->objectName().startsWith(QLatin1String("qt_")) || !label->isVisibleTo(window))
            continue;
        const QFontMetrics fm = label->fontMetrics(); // as the widget lays itself out
        // The height the label's own layout of its text takes (a line's height rounds
        // differently in the font's metrics where they are fractional, as with GDI's fonts).
        if (label->wordWrap()) {
            // Wrapped text only has to fit in height.
            const QRect room = label->contentsRect();
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                               int(label->alignment()) | Qt::TextWordWrap, label->text());
            report(label, label->text(), label->heightForWidth(label->width()), label->height());
            report(label, label->text(), need.width(), room.width());
            continue;
        }
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        for (const QString &line : lines)
            report(label, line, fm.horizontalAdvance(line), label->contentsRect().width());
        report(label, label->text(), label->minimumSizeHint().height(), label->height());
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        const QStyle *style = button->style();
        const int margins = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QString text = QString(button->text()).remove(QLatin1Char('&'));
        report(button, text, button->fontMetrics().horizontalAdvance(text) + margins,
               button->width());
    }
    for (const QGroupBox *box : window->findChildren<QGroupBox *>()) {
        if (!box->isVisibleTo(window))
            continue;
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = box->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.lineWidth = 1;
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                         QStyle::SC_GroupBoxLabel, box);
        report(box, box->title(), label.right() + 1, box->width());
    }
    for (const QComboBox *combo : window->findChildren<QComboBox *>()) {
        if (!combo->isVisibleTo(window))
            continue;
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        const int have = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                        QStyle::SC_ComboBoxEditField, combo).width();
        const QFontMetrics fm = combo->fontMetrics();
        for (int i = 0; i < combo->count(); ++i)
            report(combo, combo->itemText(i), fm.horizontalAdvance(combo->itemText(i)), have);
    }
    return clipped;
}

// The cells of a table whose text does not fit, wrapped where the table wraps: one line each.
inline QStringList clippedCells(const QTableWidget *table)
{
    QStringList clipped;
    if (!textIsMeasuredAsDrawn())
        return clipped;
    const QFontMetrics fm = table->fontMetrics();
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item || item->text().isEmpty() || table->isRowHidden(r))
                continue;
            // The cell's room less the view's margin of a few pixels on either side.
            const QRect room = table->visualItemRect(item).adjusted(3, 1, -3, -1);
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 10000),
                                               (table->wordWrap() ? int(Qt::TextWordWrap) : 0) | int(item->textAlignment()),
                                               item->text());
            if (need.width() > room.width() || need.height() > room.height())
                clipped << QStringLiteral("%1 (%2, %3): \"%4\" needs %5 x %6 px, has %7 x %8 px")
                               .arg(table->objectName()).arg(r).arg(c).arg(item->text())
                               .arg(need.width()).arg(need.height()).arg(room.width()).arg(room.height());
        }
    }
    return clipped;
}
