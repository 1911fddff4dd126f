// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QTranslator;

// Selects a folder slot of the registry. Only the program folder and the cable folder
// have a role; kinds 2 and 4 to 8 hold the program folder and are read by nobody.
enum PathKind : unsigned {
    AppFolder = 1,
    CableFolder = 3
};

// Process-wide registry of the program's folders. Every stored folder ends in a
// separator, so file names are appended directly.
class AppPaths
{
public:
    // Stores the absolute folder of the file in all eight slots.
    static void setAllFromFile(const QString &file);
    // Stores one slot; a kind outside 1 to 8 changes nothing.
    static void setFolder(const QString &path, unsigned kind);
    // The slot's text; empty (not null) for a kind outside 1 to 8.
    static QString folder(unsigned kind);
    // The slot's text directly followed by the file name.
    static QString fileInFolder(const QString &name, unsigned kind);

private:
    static int slotOf(unsigned kind);
    static QString withSeparator(QString path);

    static QString m_folders[8];
};

// Creates the folder with all missing parents; the outcome is ignored.
void ensureDir(const QString &path);

// The one translation catalogue of the process (english.qm beside the program).
extern QTranslator translator;
// Qt's own German texts for the standard buttons and dialogs: in force while the user
// interface is German.
extern QTranslator toolkitGerman;
