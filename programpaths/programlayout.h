// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Where the program finds its files.
//
// Portable: english.qm beside the program, and cable/ beside it is the cable folder.
// Installed (<program folder>/../share/velmora/library/ exists, as for /usr/bin/velmora):
// the cable folder is the user's data folder + "cable/", the shipped cable types come from
// <prefix>/share/velmora/library/ and english.qm from <prefix>/share/velmora/translations/.
// The program never writes into the library: installed into ~/.local, the shipped types
// and the user's cable folder are two folders, so a reinstall cannot overwrite a cable the
// user changed. A portable build copied into ~/.local/bin stays portable.
struct ProgramLayout
{
    bool installed = false;
    QString cableFolder;   // ends in '/'
    QString catalogue;     // english.qm
    QString shippedCables; // installed: the shipped types, ends in '/'; portable: empty
    QString shippedHistory; // installed: the SHA-256 of every cable file any version shipped
    QString manifest;      // installed: what was copied into the cable folder, beside it

    // `programFolder` ends in a separator (AppPaths' form); `userDataFolder` gives where the
    // user's data go, asked only for an installed program.
    static ProgramLayout of(const QString &programFolder, const std::function<QString()> &userDataFolder);
};

// The user's data folder of the program: $XDG_DATA_HOME/velmora, where XDG_DATA_HOME is an
// absolute path (a relative one is invalid and ignored), otherwise ~/.local/share/velmora;
// the system's application data folder where there are no XDG rules.
QString userDataFolder();

// Start-up for the window and the command line alike: fills the path registry from the
// program file and loads (does not install) the English catalogue into `translator`.
// Writes nothing. Returns the layout in force.
ProgramLayout setUpProgramPaths(const QString &programFile);

// Makes the layout's cable folder ready for use: creates it when missing, checks that it
// can be written, and brings an installed program's user up to the shipped cable types
// (updateShippedCables). Empty when it is ready; otherwise the system's reason why it
// cannot be created or written.
QString prepareCableFolder(const ProgramLayout &layout);

// Loads Qt's own German texts ("Abbrechen", "Ja", "Nein") into `toolkitGerman`; false
// when the catalogue is not installed.
bool loadToolkitGerman();
