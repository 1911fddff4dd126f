// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cabletypes/cable.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Every cable file (*.cbl, files only, hidden ones left out) of `folder`, read with
// Cable::load, sorted by file name regardless of case. A missing folder gives none.
// `emptyFiles`, when given, gets the paths of the files that hold no byte.
QList<Cable> readCableFolder(const QString &folder, QStringList *emptyFiles = nullptr);

// The window's read of its cable folder: first the stale temporaries go, then the folder is
// read, and the empty files older than ten minutes with a new cable's name
// ("yyyyMMdd_hhmmss.cbl", "yyyyMMdd_hhmmss_N.cbl": names reserved by a save that was killed on
// a file system without hard links) go as well, from the folder and the list. Any other file
// stays; an empty one is listed and holds no cable.
QList<Cable> tidyAndReadCableFolder(const QString &folder, const QDateTime &now = QDateTime::currentDateTimeUtc());

// The name of a cable's file without its folder ("rg-58.cbl").
QString fileNameOf(const Cable &cable);

// The file name of a new cable accepted at `now` (local time): "20110302_090503.cbl".
// Cable::saveAsNew takes the next free name when two cables are accepted within a second.
QString newCableFileName(const QDateTime &now);

// Removes the temporary files ("name.cbl.XXXXXX") that a save killed half-way left in
// `folder`, once they are older than ten minutes: a save takes milliseconds, so none of
// them is still being written. Nothing else is touched. Returns how many were removed.
int removeStaleTemporaries(const QString &folder,
                           const QDateTime &now = QDateTime::currentDateTimeUtc());
