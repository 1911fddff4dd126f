// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cable.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Every cable file (*.cbl, files only, hidden ones left out) of `folder`, read with
// Cable::load, sorted by file name regardless of case. A missing folder gives none.
QList<Cable> readCableFolder(const QString &folder);

// The name of a cable's file without its folder ("rg-58.cbl").
QString fileNameOf(const Cable &cable);

// The file name of a new cable accepted at `now` (local time): "20110302_090503.cbl".
// Cable::saveAsNew takes the next free name when two cables are accepted within a second.
QString newCableFileName(const QDateTime &now);

// Removes the temporary files ("name.cbl.XXXXXX") that a save killed half-way left in
// `folder`, and the empty reservations ("name.cbl" of 0 bytes) that a save of a new cable
// on a file system without hard links can leave, once they are older than ten minutes: a
// save takes milliseconds, so none of them is still being written. An empty file holds no
// cable. Nothing else is touched. Returns how many were removed.
int removeStaleTemporaries(const QString &folder,
                           const QDateTime &now = QDateTime::currentDateTimeUtc());
