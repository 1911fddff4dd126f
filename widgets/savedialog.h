// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include "programpaths/recentfolders.h"

#include <QList>
#include <QString>

#include <utility>

class QWidget;

// What the user chose in a save dialog: the path (empty: cancelled) and which filter.
struct SaveChoice
{
    QString path;
    int filter = 0;
    bool chosen() const { return !path.isEmpty(); }
};

// One kind of file a save dialog offers: "Tabelle (*.csv)" and its suffix "csv".
using SaveFilter = std::pair<QString, QString>;

// Asks where to save: the dialog opens in the folder last used for `kind`, `name` proposed,
// and remembers the folder chosen. A name typed without the chosen filter's suffix gets it, and
// a file of the name that results is asked about ("... already exists. Do you want to replace
// it?", No the default) before it is taken, whatever dialog the platform shows: the dialog's own
// check saw the name without its suffix.
SaveChoice askSaveFile(QWidget *parent, const QString &title, FileKind kind, const QString &name,
                       const QList<SaveFilter> &filters);

// The warning that `path` could not be written, with why; nothing where `reason` is empty.
void warnNotWritten(QWidget *parent, const QString &path, const Outcome &written);
