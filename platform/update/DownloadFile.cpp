/*
 * Creates a randomly named, exclusively locked file beside a target path, lets it be synced and
 * renamed over the target, and removes unlocked left-overs of the same name form. open() must
 * succeed before file(), sync() or replaceTarget() are used. m_replaced is set only by a
 * successful rename, and it tells the destructor not to delete the path. removeStale() works from
 * names, file status and locks alone, so it needs no instance and can run in any process.
 */
#include "DownloadFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSuffix = QStringLiteral(".download");

// For a target "drugs.db" the prefix is ".drugs.db.", so a full name reads
// ".drugs.db.Ab3xQ9.download".
QString prefixOf(const QString &targetName)
{
    return QLatin1Char('.') + targetName + QLatin1Char('.');
}

// Six characters, each drawn from the 62 letters and digits; sizeof also counts the terminating
// NUL, hence the minus one in the bound.
QString randomPart()
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return part;
}

// Closes the descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

}

DownloadFile::DownloadFile(const QString &targetPath) : m_targetPath(QDir::cleanPath(targetPath)) {}

DownloadFile::~DownloadFile()
{
    if (!m_file.isOpen())
        return;
    // Removed while still locked, so no other process takes it for a left-over meanwhile.
    if (!m_replaced)
        QFile::remove(m_path);
    m_file.close();
}

bool DownloadFile::open()
{
    const QFileInfo target(m_targetPath);
    const QDir folder = target.absoluteDir();
    // O_EXCL makes creation fail on an existing name. A clash (EEXIST) draws a new random part,
    // for up to 100 tries; any other error returns false at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString path = folder.filePath(prefixOf(target.fileName()) + randomPart() + kSuffix);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Locked before the first byte: an empty file is the only unlocked form a live
        // download can have, and removeStale() spares young empty files.
        ::flock(fd, LOCK_EX);
        m_path = path;
        // Unbuffered: what arrived is on the file, and a failed write shows at once.
        if (!m_file.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            ::unlink(QFile::encodeName(path).constData());
            ::close(fd);
            return false;
        }
        return true;
    }
    return false;
}

bool DownloadFile::sync()
{
    // flush() only passes data to the kernel; fsync() is what waits for it to reach the disk.
    return m_file.flush() && ::fsync(m_file.handle()) == 0;
}

bool DownloadFile::replaceTarget()
{
    const QFileInfo target(m_targetPath);
    // The old database's permission bits carry over; with no database yet, the file gets owner
    // read/write and read for group and others.
    QFile::setPermissions(m_path, target.exists() ? target.permissions()
                                                  : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                        | QFile::ReadOther);
    // On failure the file stays open and locked, and the destructor later removes it.
    if (std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_targetPath).constData()) != 0)
        return false;
    m_replaced = true;
    m_file.close();
    return true;
}

bool DownloadFile::isDownloadName(const QString &fileName, const QString &targetName)
{
    const QString prefix = prefixOf(targetName);
    // The strict size test needs at least one character between prefix and suffix, so
    // ".drugs.db..download" does not match.
    return fileName.size() > prefix.size() + kSuffix.size() && fileName.startsWith(prefix, Qt::CaseSensitive)
           && fileName.endsWith(kSuffix, Qt::CaseSensitive);
}

QStringList DownloadFile::removeStale(const QString &targetPath)
{
    const QFileInfo target(QDir::cleanPath(targetPath));
    const QDir folder = target.absoluteDir();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QStringList removed;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isDownloadName(name, target.fileName()))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        // O_NOFOLLOW refuses a symbolic link and O_NONBLOCK keeps the open from waiting on a FIFO.
        // fstat then runs on this same descriptor, so the file whose type is checked is the one
        // that gets locked.
        const Descriptor file(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // A running install holds the lock; a killed one's lock went with its process.
        if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0)
            continue;
        if (status.st_size == 0 && now - qint64(status.st_mtime) < EmptyGraceSeconds)
            continue;
        if (::unlink(path.constData()) == 0)
            removed.append(name);
    }
    return removed;
}
