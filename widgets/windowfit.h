// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A window no larger than its screen's room (a 1366 x 768 laptop's, say), so that its bottom
// edge and its resize grip stay in view; never below the window's own smallest size.
void fitOnScreen(QWidget *window);
