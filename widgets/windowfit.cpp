// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowfit.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

// Clamps a window's size between its smallest size and the available screen area; without a screen
// it stays unchanged.
void fitOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    // Room for the title bar and a panel.
    const QRect room = screen->availableGeometry().adjusted(0, 0, -40, -60);
    const QSize smallest = window->minimumSizeHint().expandedTo(window->minimumSize());
    // The outer max wins: with 708 pixels of room, 800 becomes 708, but 750 if that is the
    // minimum.
    window->resize(std::max(smallest.width(), std::min(window->width(), room.width())),
                   std::max(smallest.height(), std::min(window->height(), room.height())));
}
