// The roles that the multi-process tests start this test program in (SettingsChildRoles.h).
#include "DxoError.h"
#include "RegistryComponent.h"
#include "SettingsChildRoles.h"
#include "SettingsFileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <grp.h>
#include <unistd.h>

namespace {

// A child whose parent test has gone ends by itself after this long.
constexpr int kLongestLifeMs = 60000;

// Prints one line and flushes at once, so a parent reading the pipe sees each report as it
// happens, not only when the buffer fills or the child ends.
void report(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Permission bits do not stop the superuser, so a child running as root becomes the
// unprivileged user "nobody" before it tries the store.
bool becomeOrdinaryUser()
{
    // Not root: nothing to give up, and permission bits already apply.
    if (geteuid() != 0)
        return true;
    constexpr uid_t kNobody = 65534;
    // Supplementary groups and the group are dropped before the user, because once setuid gives up
    // root the process can no longer change its groups. The last geteuid check confirms that root
    // is really gone.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() != 0;
}

TEST(SettingsChild, DISABLED_WritesValues)
{
    const QString prefix = qEnvironmentVariable(SettingsChildRole::WriterPrefix);
    if (prefix.isEmpty())
        GTEST_SKIP() << "runs only as a child of a settings test";
    // An unset or non-numeric count reads as 0, which means writing until killed.
    const int count = qEnvironmentVariableIntValue(SettingsChildRole::WriterCount);
    const QDeadlineTimer life(kLongestLifeMs);
    ValueCollection values =
        RegistryComponent().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO")).Values();
    // A positive count writes exactly that many values, named prefix0 to prefix(count-1). A count
    // of 0 loops until the child is killed or its life deadline passes.
    for (int i = 0; count > 0 ? i < count : !life.hasExpired(); ++i) {
        const QString name = prefix + QString::number(i);
        // Each value's data is its own index, so "<prefix>3" holds "3".
        values.Add(name, QString::number(i)); // an error fails the child
        report(QStringLiteral("wrote ") + name);
    }
}

TEST(SettingsChild, DISABLED_HoldsTheLock)
{
    const QString lockPath = qEnvironmentVariable(SettingsChildRole::HolderLock);
    if (lockPath.isEmpty())
        GTEST_SKIP() << "runs only as a child of a settings test";
    SettingsFileLock lock(lockPath);
    ASSERT_EQ(lock.acquire(), SettingsFileLock::Result::Locked);
    report(QStringLiteral("held"));
    const int holdMs = qEnvironmentVariableIntValue(SettingsChildRole::HolderMilliseconds);
    // A hold of 0 or less sleeps for the longest life, so the parent is expected to kill the
    // holder.
    QThread::msleep(holdMs > 0 ? holdMs : kLongestLifeMs);
    const QString mark = qEnvironmentVariable(SettingsChildRole::HolderReleasedMark);
    // The mark is made after the hold and before release. A parent that finds it after its own
    // write knows the lock was let go first.
    if (!mark.isEmpty()) {
        QFile file(mark);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    lock.release();
}

TEST(SettingsChild, DISABLED_TriesAnUnwritableStore)
{
    if (qEnvironmentVariableIsEmpty(SettingsChildRole::UnprivilegedOn))
        GTEST_SKIP() << "runs only as a child of a settings test";
    const QString folder = qEnvironmentVariable("DXO_SETTINGS_DIR");
    if (!becomeOrdinaryUser()) {
        report(SettingsChildRole::Answer + SettingsChildRole::NoOrdinaryUser + QStringLiteral("running as root, and cannot become \"nobody\""));
        return;
    }
    // Checked after giving up root, so the answer tells a folder "nobody" cannot see apart from
    // one it sees but cannot write.
    if (!QFileInfo::exists(folder)) {
        report(SettingsChildRole::Answer + SettingsChildRole::NoOrdinaryUser + QStringLiteral("\"nobody\" cannot reach ") + folder);
        return;
    }
    try {
        // A DxoError from the add becomes an answer line carrying its description, so the parent
        // reads the reason instead of seeing a failed child.
        RegistryComponent()
            .KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE"))
            .SubKeys()
            .Add(QStringLiteral("QEL\\DXO\\Added"));
        report(SettingsChildRole::Answer + QStringLiteral("written"));
    } catch (const DxoError &error) {
        report(SettingsChildRole::Answer + QStringLiteral("refused: ") + error.description());
    }
}

}
