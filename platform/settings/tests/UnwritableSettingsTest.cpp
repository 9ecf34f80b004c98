// A settings folder or hive file that cannot be written: the error says so (not that another
// program holds the lock), and nothing changes. The attempt runs in a child process that is an
// ordinary user even when the tests run as root, for whom permission bits stop nothing.
#include "DamagedHives.h"
#include "ScopedTestEnvironment.h"
#include "SettingsChildRoles.h"
#include "TestChild.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr QFile::Permissions kReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kOpenFolder = kReadOnlyFolder | QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
constexpr QFile::Permissions kReadOnlyFile = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

TEST(UnwritableSettings, TheErrorSaysWhatCannotBeWritten)
{
    ScopedTestEnvironment env;
    // The unprivileged child must be able to reach the case folders.
    ASSERT_TRUE(QFile::setPermissions(env.settingsDir(), kReadOnlyFolder | QFile::WriteOwner));

    const struct {
        const char *what;
        bool withHive;
        bool folderWritable;
        const char *expected; // how the error begins; %1 the folder, %2 the hive file
    } cases[] = {
        {"a read-only folder without a hive", false, false, "The settings folder %1 cannot be written."},
        {"a read-only folder with its hive", true, false, "The settings folder %1 cannot be written."},
        {"a read-only hive in a folder open to all", true, true, "The settings file %2 cannot be written: "},
    };
    int index = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = QDir(env.settingsDir()).filePath(QString::number(index++));
        const QString hive = QDir(folder).filePath(QStringLiteral("HKEY_CURRENT_USER.json"));
        ASSERT_TRUE(QDir().mkpath(folder));
        if (c.withHive) {
            QFile file(hive);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(soundHive());
            file.close();
            ASSERT_TRUE(file.setPermissions(c.folderWritable ? kReadOnlyFile : kReadOnlyFile | QFile::WriteOwner));
        }
        ASSERT_TRUE(QFile::setPermissions(folder, c.folderWritable ? kOpenFolder : kReadOnlyFolder));
        const QStringList before = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        TestChild child(SettingsChildRole::Unprivileged,
                        {{QStringLiteral("DXO_SETTINGS_DIR"), folder}, {SettingsChildRole::UnprivilegedOn, QStringLiteral("1")}});
        ASSERT_TRUE(child.start());
        std::optional<QString> answer = child.waitForLine(SettingsChildRole::Answer);
        EXPECT_TRUE(child.finishedCleanly()) << child.output();
        QFile::setPermissions(folder, kOpenFolder); // so that the folder can be removed afterwards
        ASSERT_TRUE(answer) << child.output();
        answer->remove(0, SettingsChildRole::Answer.size());
        if (answer->startsWith(SettingsChildRole::NoOrdinaryUser))
            GTEST_SKIP() << "Permission bits cannot be shown to stop a write here: "
                         << answer->mid(SettingsChildRole::NoOrdinaryUser.size()).toStdString();

        QString expected = QStringLiteral("refused: ") + QString::fromLatin1(c.expected);
        expected.replace(QStringLiteral("%1"), folder).replace(QStringLiteral("%2"), hive);
        EXPECT_TRUE(answer->startsWith(expected)) << answer->toStdString() << "\nexpected: " << expected.toStdString();
        if (c.withHive) {
            EXPECT_EQ(readFile(hive), soundHive());
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), before);
    }
}

}
