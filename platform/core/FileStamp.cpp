/*
 * Reads a file's identity and version with one stat() call, which follows symbolic links, into a
 * FileStamp that callers compare to notice a changed file.
 */
#include "FileStamp.h"

#include <QFile>

#include <sys/stat.h>

bool FileStamp::isRegularFile() const
{
    return S_ISREG(mode);
}

std::optional<FileStamp> FileStamp::of(const QByteArray &nativePath)
{
    struct stat info;
    // Any stat failure gives no stamp, not only a missing file; a denied permission does too.
    if (::stat(nativePath.constData(), &info) != 0)
        return std::nullopt;
    // Seconds and nanoseconds become one count, for example 2 s and 5 ns give 2000000005.
    const auto ns = [](const timespec &t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; };
    return FileStamp{quint64(info.st_dev), quint64(info.st_ino), quint32(info.st_mode), qint64(info.st_size),
                     ns(info.st_mtim), ns(info.st_ctim)};
}

std::optional<FileStamp> FileStamp::of(const QString &path)
{
    // QFile::encodeName gives the path in the local file-system encoding that stat() takes.
    return of(QFile::encodeName(path));
}
