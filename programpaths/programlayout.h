// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Where the program finds its files.
//
// Portable: english.qm beside the program, and cable/ beside it is the cable folder.
// Installed (<program folder>/../share/velmora/ exists, as for /usr/bin/velmora): the
// cable folder is the user's data folder + "cable/", the shipped cable types come from
// <prefix>/share/velmora/cable/ and english.qm from <prefix>/share/velmora/translations/.
// Nothing is ever written into the program folder of an installed program.
struct ProgramLayout
{
    bool installed = false;
    QString cableFolder;   // ends in '/'
    QString catalogue;     // english.qm
    QString shippedCables; // installed: the shipped types, ends in '/'; portable: empty

    // `programFolder` ends in a separator (AppPaths' form); `userDataFolder` gives where the
    // user's data go (QStandardPaths' AppDataLocation), asked only for an installed program.
    static ProgramLayout of(const QString &programFolder, const std::function<QString()> &userDataFolder);
};

// Copies every shipped cable file (*.cbl) of `from` that `to` lacks; a file the user
// already has, changed or not, is never replaced. Returns how many were copied.
int copyMissingCables(const QString &from, const QString &to);

// Start-up for the window and the command line alike: fills the path registry from the
// program file, creates the cable folder when missing, adds the shipped cable types an
// installed program's user lacks, and loads (does not install) the English catalogue into
// `translator`. Returns the layout in force.
ProgramLayout setUpProgramPaths(const QString &programFile);

// Loads Qt's own German texts ("Abbrechen", "Ja", "Nein") into `toolkitGerman`; false
// when the catalogue is not installed.
bool loadToolkitGerman();
