// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/result.h"

#include <QByteArray>
#include <QString>

#include <filesystem>

// Files written whole or not at all: the bytes go to a temporary name beside the target, which
// is closed before it is moved (Windows refuses to move or replace a file that a handle keeps
// open, a closed QTemporaryFile's among them), then moved over the target or only where no file
// has the target's name.

// The outcome of writing a file: the path written, or why nothing was written.
struct SaveError
{
    QString reason;      // the system's words for the failed open, write or rename
    bool exists = false; // a file of the name exists and was never to be replaced
};
// The file written (its path), or why not.
using SaveResult = Result<QString, SaveError>;

// A unique, empty, closed file beside `path` ("path.XXXXXX"), removed when the object goes
// unless it was moved away. No handle stays open on it.
class TemporaryName
{
public:
    explicit TemporaryName(const QString &path);
    ~TemporaryName();
    TemporaryName(const TemporaryName &) = delete;
    TemporaryName &operator=(const TemporaryName &) = delete;

    bool valid() const { return !m_name.isEmpty(); }
    QString fileName() const { return m_name; }
    QString error() const { return m_error; }
    // The file is gone (moved to its final name): nothing to remove.
    void release() { m_name.clear(); }

private:
    QString m_name;
    QString m_error;
};

// A path as the system's file functions take it.
std::filesystem::path nativePath(const QString &path);

// The system's words for a C error number, the same on every system (Windows' message table
// reads error numbers of its own).
QString systemErrorText(int errorNumber);
// The same for a std::error_code.
QString systemErrorText(const std::error_code &error);

enum class Moved { Yes, TargetExists, Failed };
// Moves `from` to `to` unless `to` exists, atomically: of two processes that race for one
// name, exactly one gets it. A failure's reason goes to `reason`.
Moved moveNoReplace(const QString &from, const QString &to, QString *reason);
// Moves `from` over `to`: readers see the old or the new file, never a mix.
bool moveReplace(const QString &from, const QString &to, QString *reason);

// Writes `bytes` as a new file `path`, never over a file of that name, also when another
// process takes the name meanwhile (`exists` then, nothing written).
SaveResult writeNewFile(const QString &path, const QByteArray &bytes);
