// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A CSV field: quoted, with quotes doubled, when it holds a comma, a quote or a line break.
QString csvField(const QString &text);
