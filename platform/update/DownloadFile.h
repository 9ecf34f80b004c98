#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

// The file a new drug database downloads into. It lies beside the database it is to replace,
// so that the final rename stays on one file system, and is named ".<database>.XXXXXX.download".
// While it is open it holds an exclusive lock (flock), which the kernel drops when the process
// ends however it ends: another install or check can tell a live download from one a killed
// install left behind. It is removed when it goes, unless it has replaced the database.
class DownloadFile {
public:
    // An empty download younger than this is left alone by removeStale(): its install may
    // have created it a moment ago and not locked it yet.
    static constexpr qint64 EmptyGraceSeconds = 10 * 60;

    explicit DownloadFile(const QString &targetPath);
    ~DownloadFile();
    DownloadFile(const DownloadFile &) = delete;
    DownloadFile &operator=(const DownloadFile &) = delete;

    // Creates and locks the file; false when no file can be made beside the target.
    bool open();
    QFile &file() { return m_file; }
    QString path() const { return m_path; }
    // Flushes the file to disk; the lock stays.
    bool sync();
    // Renames the file over the target, giving it the target's permissions, and closes it.
    bool replaceTarget();

    // Whether `fileName` has the form of a download file of the database named `targetName`.
    static bool isDownloadName(const QString &fileName, const QString &targetName);
    // Removes the download files beside `targetPath` that no running install holds, and gives
    // their names. Only regular files of the download form are touched.
    static QStringList removeStale(const QString &targetPath);

private:
    QString m_targetPath;
    QString m_path;
    QFile m_file;
    bool m_replaced = false;
};
