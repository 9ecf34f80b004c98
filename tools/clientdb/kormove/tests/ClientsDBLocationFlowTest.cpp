// KORMOVE's flow with a scripted file dialog and message boxes.
#include "ClientsDBLocationFlow.h"
#include "DatabaseFileCheck.h"
#include "KormoveTestFolder.h"
#include "MessageService.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
const QString kInvalid = QStringLiteral("Invalid database file. Please try again, or contact technical support.");
const QString kNoChanges = QStringLiteral("No changes to the database location were made.");

// Each test gets its own folder, message recorder and list of names the dialog was opened with.
class ClientsDBLocationFlowTest : public ::testing::Test {
protected:
    // A flow whose dialog answers from `answers` in turn (nothing = Cancel) and notes the
    // name it was opened with.
    int run(QList<std::optional<QString>> answers, ConnectMode mode = ConnectMode::ReadWrite)
    {
        ClientsDBLocationFlow flow(
            [this, answers](const QString &last) mutable -> std::optional<QString> {
                openedWith.append(last);
                // Once the script runs out the dialog answers Cancel, so a flow that asks more
                // often than scripted ends instead of looping.
                return answers.isEmpty() ? std::nullopt : answers.takeFirst();
            },
            [mode](const QString &path) { return DatabaseFileCheck::CheckDatabaseFile(path, mode); });
        return flow.run();
    }

    QStringList titles() const
    {
        QStringList list;
        for (const RecordingMessageService::Box &box : boxes.boxes())
            list.append(box.title);
        return list;
    }

    KormoveTestFolder folder;
    RecordingMessageService boxes;
    QStringList openedWith;
};
}

TEST_F(ClientsDBLocationFlowTest, CancellingChangesNothing)
{
    EXPECT_EQ(run({std::nullopt}), ClientsDBLocationFlow::ExitDone);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt, kNoChanges);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("Note"));
    EXPECT_EQ(boxes.boxes().first().style, MsgStyle::Information);
    // Cancel writes nothing, so the recorded location still equals an empty QString.
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(QString()));
}

TEST_F(ClientsDBLocationFlowTest, AWritableClientDatabaseIsRecordedByItsFullPath)
{
    const QString path = folder.makeClientDatabase(QStringLiteral("practice.mdb"));
    EXPECT_EQ(run({path}), ClientsDBLocationFlow::ExitDone);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt, QStringLiteral("Your new database location has been recorded."));
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("Success!"));
    EXPECT_EQ(boxes.boxes().first().style, MsgStyle::Information);
    // The flow stores QFileInfo::absoluteFilePath, so this holds only because the folder hands out
    // absolute paths.
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(path));
}

TEST_F(ClientsDBLocationFlowTest, AReadOnlyClientDatabaseIsRecordedWithTheLongerWarning)
{
    const QString path = folder.makeClientDatabase(QStringLiteral("server.mdb"));
    // The file itself is writable; opening it in Read mode is what makes the check report
    // ReadOnly.
    EXPECT_EQ(run({path}, ConnectMode::Read), ClientsDBLocationFlow::ExitDone);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("New Location Saved"));
    EXPECT_EQ(boxes.boxes().first().style, MsgStyle::Information);
    EXPECT_EQ(boxes.boxes().first().prompt,
              QStringLiteral("Your new database location has been recorded.\r\n\r\n**The database file you selected is "
                             "a valid Client/Patient database, but the network utility has detected that the file is "
                             "either read-only, or that you do not have permission to write to it. DXO will not be "
                             "able to save any client or patient records until this problem is resolved.\r\nContact "
                             "your network administrator or QEL Technical Support if you need help resolving this issue"));
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(path));
}

TEST_F(ClientsDBLocationFlowTest, AnInvalidFileAsksAgainWithItsNameFilledIn)
{
    // A text file with the .mdb suffix fails to open as a database, so the check reports
    // NotClientDatabase.
    const QString text = folder.makeTextFile(QStringLiteral("notes.mdb"));
    const QString valid = folder.makeClientDatabase(QStringLiteral("practice.mdb"));
    EXPECT_EQ(run({text, valid}), ClientsDBLocationFlow::ExitDone);
    EXPECT_EQ(titles(), QStringList({"Error", "Success!"}));
    EXPECT_EQ(boxes.boxes().first().prompt, kInvalid);
    EXPECT_EQ(boxes.boxes().first().style, MsgStyle::Exclamation);
    // The first dialog opens with no name; the second is filled with the rejected file.
    EXPECT_EQ(openedWith, QStringList({QString(), text}));
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(valid));

    // Cancelling after an invalid file records nothing.
    boxes.clear();
    openedWith.clear();
    // The same fixture runs again, so the location recorded by the first run must survive the
    // cancelled second run.
    EXPECT_EQ(run({text, std::nullopt}), ClientsDBLocationFlow::ExitDone);
    EXPECT_EQ(titles(), QStringList({"Error", "Note"}));
    EXPECT_EQ(boxes.boxes().last().prompt, kNoChanges);
    EXPECT_EQ(KormoveTestFolder::recordedLocation(), QVariant(valid));
}

TEST_F(ClientsDBLocationFlowTest, ALocationThatCannotBeWrittenIsReportedAsNotRecorded)
{
    const QString path = folder.makeClientDatabase(QStringLiteral("practice.mdb"));
    // Each case damages the store in its own way, along with a word the failure message must
    // contain.
    const struct {
        const char *name;
        std::function<void()> breakStore;
        const char *reason;
    } cases[] = {
        {"value missing",
         [] {
             // The key stays and only its value goes.
             RegistryComponent::shared()
                 .KeyFromPath(ClientsDBLocationFlow::machineKeyPath())
                 .Values()
                 .Remove(QStringLiteral("ClientsDBLocation"));
         },
         "ClientsDBLocation"},
        {"key missing",
         [] {
             // Deleting the machine hive's file removes the key path as well; the expected reason
             // is the text QEL.
             QFile::remove(RegistryComponent::hiveFilePath(QStringLiteral("HKEY_LOCAL_MACHINE")));
         },
         "QEL"},
    };
    // Both cases share one fixture in this order, so the key removal runs after the value is
    // already gone.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        c.breakStore();
        // The file is a valid, writable database, so only record() can fail here.
        EXPECT_EQ(run({path}), ClientsDBLocationFlow::ExitNotRecorded);
        ASSERT_EQ(boxes.boxes().size(), 1);
        const RecordingMessageService::Box box = boxes.boxes().first();
        EXPECT_EQ(box.title, QStringLiteral("Error"));
        EXPECT_EQ(box.style, MsgStyle::Critical);
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Your new database location could not be recorded.")));
        EXPECT_FALSE(box.prompt.contains(QStringLiteral("has been recorded")));
        // The store's own reason is appended to the message.
        EXPECT_TRUE(box.prompt.contains(QString::fromLatin1(c.reason))) << box.prompt.toStdString();
        // Neither break leaves a location behind, so the recorded location reads as an invalid
        // QVariant.
        EXPECT_FALSE(KormoveTestFolder::recordedLocation().isValid());
    }
}
