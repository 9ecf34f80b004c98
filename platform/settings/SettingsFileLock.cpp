#include "SettingsFileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {
// Qt guards the removal of a dead lock file with a second lock file of this suffix.
const QString kRemovalSuffix = QStringLiteral(".rmlock");
}

SettingsFileLock::SettingsFileLock(const QString &lockFilePath) : m_path(lockFilePath), m_lock(lockFilePath)
{
    m_lock.setStaleLockTime(GraceMs);
}

SettingsFileLock::~SettingsFileLock() { release(); }

SettingsFileLock::Result SettingsFileLock::acquire(int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    for (;;) {
        // One attempt, without Qt's own waiting: it doubles its pauses up to seconds.
        if (m_lock.tryLock(0))
            return Result::Locked;
        if (m_lock.error() != QLockFile::LockFailedError)
            return Result::CannotBeCreated;
        clearDeadRemovalLock();
        if (deadline.hasExpired())
            return Result::HeldByAnother;
        QThread::msleep(StepMs);
    }
}

void SettingsFileLock::release() { m_lock.unlock(); }

// A writer killed while it removed a dead lock leaves the removal's own lock file behind, and
// Qt would wait its default half minute before looking past it; judge it by the same grace.
void SettingsFileLock::clearDeadRemovalLock()
{
    const QString removalPath = m_path + kRemovalSuffix;
    if (!QFile::exists(removalPath))
        return;
    QLockFile removal(removalPath);
    removal.setStaleLockTime(GraceMs);
    if (removal.tryLock(0))
        removal.unlock();
}
