// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers modal windows while a test waits in exec(): every few milliseconds it hands the
// active modal window to a handler, which fills it and closes it.

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>

class ModalWatcher : public QObject
{
public:
    explicit ModalWatcher(std::function<void(QWidget *)> handler)
        : m_handler(std::move(handler))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != m_last && modal->isVisible()) {
                m_last = modal;
                m_handler(modal);
            }
        });
        m_timer.start(5);
    }

private:
    std::function<void(QWidget *)> m_handler;
    QTimer m_timer;
    // A guarded pointer: the next window may be made at the address of a deleted one.
    QPointer<QWidget> m_last;
};

// Records the title and text of every message box shown and closes it with OK; also
// whether an override cursor was still set when the box came up.
struct MessageBoxLog
{
    QStringList titles;
    QStringList texts;
    bool cursorOverridden = false;

    // Handles a message box and returns true; anything else is left alone.
    bool take(QWidget *modal)
    {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        titles << box->windowTitle();
        texts << box->text();
        cursorOverridden = cursorOverridden || QApplication::overrideCursor();
        box->button(QMessageBox::Ok)->click();
        return true;
    }
};
