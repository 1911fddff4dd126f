// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QImage>
#include <QString>

// A picture of a chart with a caption above it (the file, the cable, the length, the
// frequency: what the picture shows, for whoever sees it later), as PNG at `path`. Empty when
// written, otherwise why not.
Outcome saveCaptionedPicture(const QImage &chart, const QString &caption, const QString &path);

// The picture with its caption, as saved.
QImage captionedPicture(const QImage &chart, const QString &caption);
