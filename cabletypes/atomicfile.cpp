// SPDX-License-Identifier: GPL-3.0-or-later
#include "cabletypes/atomicfile.h"

#include "cabletypes/publishlink.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
int (*publishLink)(const char *from, const char *to) = nullptr; // MoveFileEx never replaces a file there
#else
int (*publishLink)(const char *from, const char *to) = ::link;
#endif

TemporaryName::TemporaryName(const QString &path)
{
    QTemporaryFile file(path + QLatin1String(".XXXXXX"));
    if (!file.open()) {
        m_error = file.errorString();
        return;
    }
    file.setAutoRemove(false);
    m_name = file.fileName();
    // The object goes here and takes its handle with it: Windows keeps a closed
    // QTemporaryFile's handle open, and refuses to move a file that a handle holds.
}

TemporaryName::~TemporaryName()
{
    if (!m_name.isEmpty())
        QFile::remove(m_name);
}

std::filesystem::path nativePath(const QString &path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString systemErrorText(int errorNumber)
{
    return QString::fromStdString(std::generic_category().message(errorNumber));
}

QString systemErrorText(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message().c_str());
}

Moved moveNoReplace(const QString &from, const QString &to, QString *reason)
{
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(from.utf16()),
                    reinterpret_cast<const wchar_t *>(to.utf16()), MOVEFILE_WRITE_THROUGH))
        return Moved::Yes;
    const DWORD err = GetLastError();
    if (err == ERROR_ALREADY_EXISTS || err == ERROR_FILE_EXISTS)
        return Moved::TargetExists;
    *reason = systemErrorText(std::error_code(int(err), std::system_category()));
    return Moved::Failed;
#else
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (publishLink(src.constData(), dst.constData()) == 0) {
        ::unlink(src.constData());
        return Moved::Yes;
    }
    if (errno == EEXIST)
        return Moved::TargetExists;
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS) {
        *reason = systemErrorText(errno);
        return Moved::Failed;
    }
    // No hard links here. The exclusive create takes the name or finds it taken, as the
    // link would; the rename then puts the whole file over the empty reservation, so a
    // reader never sees part of it. A kill in between leaves an empty reservation, which
    // the next read of the folder removes with the stale temporaries.
    const int fd = ::open(dst.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST)
            return Moved::TargetExists;
        *reason = systemErrorText(errno);
        return Moved::Failed;
    }
    ::close(fd);
    if (::rename(src.constData(), dst.constData()) != 0) {
        *reason = systemErrorText(errno);
        ::unlink(dst.constData());
        return Moved::Failed;
    }
    return Moved::Yes;
#endif
}

bool moveReplace(const QString &from, const QString &to, QString *reason)
{
    std::error_code ec;
    std::filesystem::rename(nativePath(from), nativePath(to), ec);
    if (ec)
        *reason = systemErrorText(ec);
    return !ec;
}

SaveResult writeNewFile(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return SaveResult::failure({ QString(), true });
    TemporaryName tmp(path);
    if (!tmp.valid())
        return SaveResult::failure({ tmp.error() });
    QFile file(tmp.fileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return SaveResult::failure({ file.errorString() });
    file.close();
    QString reason;
    switch (moveNoReplace(tmp.fileName(), path, &reason)) {
    case Moved::Yes:
        tmp.release();
        return path;
    case Moved::TargetExists:
        return SaveResult::failure({ QString(), true });
    case Moved::Failed:
        break;
    }
    return SaveResult::failure({ reason });
}
