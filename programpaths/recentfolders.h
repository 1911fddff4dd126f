// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The kinds of file the windows ask for, each with the folder it was last taken from.
enum class FileKind { Measurement, Export, Picture, Table, Station, Report };

// Where a file dialog for `kind` opens: the folder of the last such file in this run, the
// user's home folder before the first; with `name`, a path to that name there.
QString dialogFolder(FileKind kind, const QString &name = QString());
// Remembers the folder of a file the user chose for `kind` (nothing for an empty path).
void rememberFolder(FileKind kind, const QString &chosenFile);
