// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

// The user's copies of the shipped cable types, kept up to date without touching the user's
// own work. A manifest outside the cable folder names each shipped file the folder has had
// and the SHA-256 of the bytes that were copied, so that at every start of an installed
// program:
//  - a copy the user never changed is replaced when the shipped file changes;
//  - a file the user changed is never touched;
//  - a shipped type the user deleted stays deleted;
//  - a shipped type new to the user is copied.
// Copies made before there was a manifest are recognised by the SHA-256 of every cable file
// an earlier version shipped (the history); such a version put back every shipped file that
// was missing at each start, so where its copies are, a missing file of a name it shipped
// is one the user deleted. A manifest that cannot be read, or that a newer version wrote,
// leaves everything as it is.

// The manifest: file name -> SHA-256 (hex) of the bytes copied.
struct LibraryManifest
{
    enum class State { Missing, Read, Unusable };
    State state = State::Missing;
    QString problem; // why it is unusable
    QMap<QString, QByteArray> copied;
};

// The manifest's format version: a manifest of a higher one is a newer program's.
constexpr int libraryManifestVersion = 1;

LibraryManifest readLibraryManifest(const QString &path);
// Writes the manifest whole (a temporary file renamed over the old one); false when it
// could not be written.
bool writeLibraryManifest(const QString &path, const LibraryManifest &manifest);

// Every cable file that any version shipped: one "<sha256>  <name>" per line, followed by
// "no-manifest" where a version that kept no manifest shipped it ('#' starts a comment).
// Empty when the file cannot be read.
struct ShippedHistory
{
    QSet<QByteArray> hashes;
    QSet<QString> namesWithoutManifest;
};
ShippedHistory readShippedHistory(const QString &path);

// SHA-256 (lower-case hex) of a file's bytes; empty when it cannot be read.
QByteArray fileSha256(const QString &path);

struct LibraryUpdate
{
    int copied = 0;   // shipped types the folder lacked
    int replaced = 0; // unchanged copies of an older shipped file
    bool manifestUnusable = false;
};

// Brings the cable folder `userFolder` up to the shipped types in `shippedFolder` by the
// rules above, and writes the manifest at `manifestPath`.
LibraryUpdate updateShippedCables(const QString &shippedFolder, const QString &userFolder, const QString &manifestPath,
                                  const ShippedHistory &history);
