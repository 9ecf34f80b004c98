#pragma once

#include <QLockFile>
#include <QString>

// The lock that lets one process at a time change a hive file: a lock file beside it.
//
// A waiter looks again every few milliseconds, evenly, up to the limit, so a change fails only
// when one holder keeps the lock that long (no growing pauses in which others slip past).
// A lock left by a writer that died is taken over at once: one naming a process that is gone,
// or one left empty (a writer killed between creating it and writing its process ID) once it
// is older than a short grace, which only a live writer in the middle of creating it is younger
// than. A live holder is never robbed: it keeps a system lock on the lock file for as long as it
// holds it, and a lock file is removed only while nobody has that.
class SettingsFileLock {
public:
    enum class Result {
        Locked,
        HeldByAnother,  // a live holder kept the lock past the limit
        CannotBeCreated // the lock file cannot be made: the folder cannot be written
    };

    static constexpr int DefaultLimitMs = 10000;
    static constexpr int StepMs = 5;
    static constexpr int GraceMs = 500;

    explicit SettingsFileLock(const QString &lockFilePath);
    ~SettingsFileLock();
    SettingsFileLock(const SettingsFileLock &) = delete;
    SettingsFileLock &operator=(const SettingsFileLock &) = delete;

    Result acquire(int limitMs = DefaultLimitMs);
    // Also done when the object goes.
    void release();

private:
    void clearDeadRemovalLock();

    QString m_path;
    QLockFile m_lock;
};
