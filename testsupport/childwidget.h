// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The child widget of a window by object name; a test without it cannot go on.

#include <QWidget>

#include <cstdlib>

template<class T>
T *child(const QWidget &window, const char *name)
{
    T *widget = window.findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}
