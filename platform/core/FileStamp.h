#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>

// What tells one version of a file from the next, as stat() gives it: which file the path
// names (device and inode), its permissions, its size and its times to the nanosecond. A
// file renamed over the path, copied over it in place, written or given other permissions
// moves at least one of them. Read without a time zone, so it costs one stat().
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    quint32 mode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp &) const = default;

    bool isRegularFile() const;

    // The stamp of the file `path` names now, or none when there is no such file.
    static std::optional<FileStamp> of(const QByteArray &nativePath);
    static std::optional<FileStamp> of(const QString &path);
};
