// The lock of a hive file: dead writers' locks are taken over, live holders are waited for.
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"
#include "SettingsChildRoles.h"
#include "SettingsFileLock.h"
#include "TestChild.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kDxoKey = QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO");

// An empty file made `ageSeconds` ago: what a writer killed between creating its lock file
// and writing its process ID into it leaves behind.
void makeEmptyFile(const QString &path, int ageSeconds)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (ageSeconds > 0) {
        ASSERT_TRUE(
            file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
}

// A lock that its writer can no longer release: the next change takes it over instead of
// failing after the ten-second limit, and leaves no lock file behind.
TEST(SettingsFileLock, ALockLeftByADeadWriterIsTakenOver)
{
    const struct {
        const char *what;
        std::function<void(const QString &lockPath)> leave;
    } cases[] = {
        {"an empty lock file, just made", [](const QString &lock) { makeEmptyFile(lock, 0); }},
        {"an empty lock file, a minute old", [](const QString &lock) { makeEmptyFile(lock, 60); }},
        // A writer killed while it removed a dead lock leaves the removal's own lock file.
        {"an empty lock file and an empty removal lock",
         [](const QString &lock) {
             makeEmptyFile(lock, 60);
             makeEmptyFile(lock + QStringLiteral(".rmlock"), 2);
         }},
        {"the lock file of a holder that was killed",
         [](const QString &lock) {
             TestChild holder(SettingsChildRole::Holder, {{SettingsChildRole::HolderLock, lock}});
             ASSERT_TRUE(holder.start());
             ASSERT_TRUE(holder.waitForLine(QStringLiteral("held"))) << holder.output();
             holder.kill();
             ASSERT_TRUE(QFile::exists(lock));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScopedTestEnvironment env;
        RegistryComponent root;
        root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
        const QString hive = RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER"));
        c.leave(hive + QStringLiteral(".lock"));

        EXPECT_NO_THROW(root.KeyFromPath(kDxoKey).Values().Add(QStringLiteral("After"), QStringLiteral("1")));
        EXPECT_EQ(root.KeyFromPath(kDxoKey).Values().Item(QStringLiteral("After")).Value(), QStringLiteral("1"));
        EXPECT_EQ(QDir(env.settingsDir()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("HKEY_CURRENT_USER.json")});
    }
}

// A holder that is alive keeps its lock past the grace: a waiter waits until it lets go, and
// only then writes.
TEST(SettingsFileLock, AChangeWaitsForALiveHolderToLetGo)
{
    ScopedTestEnvironment env;
    RegistryComponent root;
    root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    QTemporaryDir marks;
    const QString released = marks.filePath(QStringLiteral("released"));
    TestChild holder(SettingsChildRole::Holder,
                     {{SettingsChildRole::HolderLock,
                       RegistryComponent::hiveFilePath(QStringLiteral("HKEY_CURRENT_USER")) + QStringLiteral(".lock")},
                      {SettingsChildRole::HolderMilliseconds, QString::number(4 * SettingsFileLock::GraceMs)},
                      {SettingsChildRole::HolderReleasedMark, released}});
    ASSERT_TRUE(holder.start());
    ASSERT_TRUE(holder.waitForLine(QStringLiteral("held"))) << holder.output();

    EXPECT_NO_THROW(root.KeyFromPath(kDxoKey).Values().Add(QStringLiteral("Waited"), QStringLiteral("1")));
    EXPECT_TRUE(QFile::exists(released)); // the holder had let go before the write
    EXPECT_TRUE(holder.finishedCleanly()) << holder.output();
}

// A live holder past the limit is reported as holding; once it is killed, the lock is free at
// once.
TEST(SettingsFileLock, ALiveHolderPastTheLimitIsReportedAsHolding)
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath(QStringLiteral("hive.json.lock"));
    TestChild holder(SettingsChildRole::Holder, {{SettingsChildRole::HolderLock, lockPath}});
    ASSERT_TRUE(holder.start());
    ASSERT_TRUE(holder.waitForLine(QStringLiteral("held"))) << holder.output();

    SettingsFileLock lock(lockPath);
    EXPECT_EQ(lock.acquire(2 * SettingsFileLock::GraceMs), SettingsFileLock::Result::HeldByAnother);
    holder.kill();
    EXPECT_EQ(lock.acquire(), SettingsFileLock::Result::Locked);
    lock.release();
    EXPECT_FALSE(QFile::exists(lockPath));
}

}
