/*
 * Drives DrugDataUpdates::DataUpdate end to end in two ways. In one, a real update path reads a
 * manifest.json and a database of build 2 from a temporary folder or a loopback HTTP server. In
 * the other, FakeService scripts the service's answers behind a real PhoneHome. SetUp gives each
 * test a program folder holding a build-1 database, the matching AppGlobals version texts and a
 * user settings key. The tests then check the recorded message boxes, the database file's bytes,
 * the reread AppGlobals texts, the lifetime and modality of frmProgress, and IsRunning.
 * Forms::unloadAll and clearing the globals in TearDown keep tests from seeing one another's
 * state.
 */
#include "LoopbackHttpServer.h"

#include "AppGlobals.h"
#include "Connection.h"
#include "DrugDataUpdates.h"
#include "Forms.h"
#include "PhoneHome.h"
#include "RecordingMessageService.h"
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"
#include "TickClock.h"
#include "UpdateErrors.h"
#include "UpdateServiceOptions.h"
#include "frmProgress.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QString kTitle = QStringLiteral("Drug Database Update");
const QString kQuestion = QStringLiteral("An updated drug database is now available. Do you want to install it?");
const QString kNoUpdates = QStringLiteral("No drug database updates are available.");
const QString kSuccess = QStringLiteral("Your drug database was updated successfully.");
const QString kDownloadFailed = QStringLiteral("The new drug database could not be downloaded. Please try again later.");
const QString kCheckFailed = QStringLiteral("DXO could not check for drug database updates.");

// An unreadable or missing file reads as an empty array.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first. A failed open ends only this helper, through gtest's ASSERT,
// and marks the test failed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void setVersionRecord(const QString &path, const QString &version, const QString &build, const QString &copyright)
{
    Connection connection;
    connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path);
    connection.setMode(ConnectMode::ReadWrite);
    connection.open();
    connection.execute(QStringLiteral("DELETE FROM versionInfo"));
    connection.execute(QStringLiteral("INSERT INTO versionInfo (version, build, copyright) VALUES ('%1', '%2', '%3')")
                           .arg(version, build, copyright));
    connection.close();
}

// The checksum is taken over digestOf, not over database, so a test can spoil the sha256 while the
// size still matches. size goes in as a double because JSON numbers are doubles.
QByteArray manifest(const QByteArray &database, int build, const QByteArray &digestOf)
{
    QJsonObject object;
    object.insert(QStringLiteral("version"), QStringLiteral("1.0"));
    object.insert(QStringLiteral("build"), build);
    object.insert(QStringLiteral("file"), QStringLiteral("QEL-new.mde"));
    object.insert(QStringLiteral("size"), double(database.size()));
    object.insert(QStringLiteral("sha256"),
                  QString::fromLatin1(QCryptographicHash::hash(digestOf, QCryptographicHash::Sha256).toHex()));
    return QJsonDocument(object).toJson();
}

// A scripted update service behind a real PhoneHome.
struct FakeService : IUpdateService {
    // Shared between a test and every FakeService made from it. The test sets the answers; the
    // fake counts checks, updates, Dispose calls and reminder days.
    struct Script {
        bool available = true;
        bool notify = true;
        qint32 status = 0;
        int completeAtPoll = 0;
        std::optional<DxoError> updateError;
        std::function<void()> onUpdatePoll;
        std::function<void(qint16 handle)> onEveryPoll;
        int checks = 0;
        int updates = 0;
        QList<qint16> remindDays;
        int disposed = 0;
    };

    // Keeps a reference, so the Script must outlive every DataUpdate that uses it.
    explicit FakeService(Script &script) : script(script) {}

    // Handle 1 is the check and handle 2 the update; IsAsyncCallComplete tells them apart by that
    // number.
    qint16 BeginCheckForDataUpdate(double, qint16) override
    {
        ++script.checks;
        return 1;
    }
    bool EndCheckForDataUpdate(qint16) override { return script.available; }
    qint16 BeginDoDataUpdate(const QString &) override
    {
        ++script.updates;
        // Resets the poll count, so completeAtPoll counts the update's polls from zero whatever
        // the check used.
        polls = 0;
        return 2;
    }
    DataUpdateStatus EndDoDataUpdate(qint16) override
    {
        // Throws a copy of the scripted error in place of returning a status.
        if (script.updateError)
            throw *script.updateError;
        // Any number is cast to a status, including numbers with no named value, as the
        // unknown-error cases need.
        return static_cast<DataUpdateStatus>(script.status);
    }
    bool IsAsyncCallComplete(qint16 handle) override
    {
        if (handle == 2 && script.onUpdatePoll)
            script.onUpdatePoll();
        if (script.onEveryPoll)
            script.onEveryPoll(handle);
        // The call completes on poll number completeAtPoll. With completeAtPoll 1, poll 0 answers
        // false and poll 1 true, so each call takes two polls. A negative completeAtPoll never
        // completes.
        return script.completeAtPoll >= 0 && polls++ >= script.completeAtPoll;
    }
    bool ShouldNotifyUserOfDataUpdate() override { return script.notify; }
    void NotifyMeOfUpdateAgainInDays(qint16 days) override { script.remindDays.append(days); }
    void RecordDataUpdateAttempt(bool) override {}
    void SetLogFilePath(const QString &) override {}
    void Dispose() override { ++script.disposed; }

    Script &script;
    int polls = 0;
};

// A program folder with a drug database of version 1.0 build 1 and its version texts read;
// a user settings key; every message box recorded.
class DrugDataUpdatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // No proxy, so requests to the loopback server go straight to it.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        env.copyFromBuiltProgram(QStringLiteral("dxo-deployment.ini"));
        env.copyFromBuiltProgram(QStringLiteral("QEL.mde"));
        drugDatabase = QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
        setVersionRecord(drugDatabase, QStringLiteral("1.0"), QStringLiteral("1"), QStringLiteral("Old data"));
        original = readAll(drugDatabase);
        // Creates the QEL\DXO key that useSource writes into.
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
        AppGlobals::DrugDBVersion = QStringLiteral("1.0");
        AppGlobals::DrugDBBuild = QStringLiteral("1");
        AppGlobals::DrugDBCopyright = QStringLiteral("Old data");
    }

    void TearDown() override
    {
        Forms::unloadAll();
        AppGlobals::DrugDBVersion.clear();
        AppGlobals::DrugDBBuild.clear();
        AppGlobals::DrugDBCopyright.clear();
    }

    void useSource(const QString &address)
    {
        // The update path reads its source, a folder path or a URL, from this value under the user
        // key.
        RegistryComponent::shared()
            .KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"))
            .Values()
            .Add(UpdateServiceOptions::sourceValueName(), address);
    }

    // A drug database of build 2 and its manifest; `digestOf` spoils the checksum.
    std::pair<QByteArray, QByteArray> newer(std::optional<QByteArray> digestOf = std::nullopt)
    {
        const QString path = QDir(work.path()).filePath(QStringLiteral("new.mde"));
        // A copy with another version record gives different bytes that read back as build 2.
        QFile::copy(drugDatabase, path);
        setVersionRecord(path, QStringLiteral("1.0"), QStringLiteral("2"), QStringLiteral("New data"));
        const QByteArray database = readAll(path);
        // Without digestOf, the checksum is taken over the database itself and matches.
        return {database, manifest(database, 2, digestOf.value_or(database))};
    }

    void publishToFolder(const std::pair<QByteArray, QByteArray> &publication)
    {
        writeFile(QDir(feed.path()).filePath(QStringLiteral("manifest.json")), publication.second);
        writeFile(QDir(feed.path()).filePath(QStringLiteral("QEL-new.mde")), publication.first);
        useSource(feed.path());
    }

    void publishOverHttp(const std::pair<QByteArray, QByteArray> &publication)
    {
        server.serve(QStringLiteral("/dxo/manifest.json"), {200, publication.second});
        server.serve(QStringLiteral("/dxo/QEL-new.mde"), {200, publication.first});
        useSource(server.url(QStringLiteral("/dxo/")).toString());
    }

    DrugDataUpdates withFake(FakeService::Script &script)
    {
        // Each PhoneHome made by the factory gets a fresh FakeService, and all of them share the
        // test's Script by reference.
        return DrugDataUpdates([&script] { return std::make_unique<PhoneHome>(std::make_unique<FakeService>(script)); });
    }

    QStringList prompts() const
    {
        QStringList result;
        for (const RecordingMessageService::Box &box : messages.boxes())
            result.append(box.prompt);
        return result;
    }

    void expectNothingChanged()
    {
        EXPECT_EQ(readAll(drugDatabase), original);
        // Hidden files count too, so any leftover download or temporary file with QEL in its name
        // fails the check.
        EXPECT_EQ(QDir(env.programDir()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("QEL")),
                  QStringList{QStringLiteral("QEL.mde")});
        EXPECT_EQ(AppGlobals::DrugDBBuild, QStringLiteral("1"));
        EXPECT_EQ(AppGlobals::DrugDBCopyright, QStringLiteral("Old data"));
    }

    ScopedTestEnvironment env;
    RecordingMessageService messages;
    QTemporaryDir feed;
    QTemporaryDir work;
    LoopbackHttpServer server;
    QString drugDatabase;
    QByteArray original;
};

}

TEST_F(DrugDataUpdatesTest, NewerDatabaseFromAFolderOrOverHttpIsInstalledAndItsVersionReadAgain)
{
    // The first pass installs build 2, so each pass restores build 1 in the file and in
    // AppGlobals.
    for (const bool overHttp : {false, true}) {
        SCOPED_TRACE(overHttp ? "http" : "folder");
        setVersionRecord(drugDatabase, QStringLiteral("1.0"), QStringLiteral("1"), QStringLiteral("Old data"));
        AppGlobals::DrugDBBuild = QStringLiteral("1");
        messages.clear();
        const auto publication = newer();
        overHttp ? publishOverHttp(publication) : publishToFolder(publication);

        messages.answerNext(MsgResult::Yes);
        // false is the start-up path. A newer build still brings the question, answered Yes.
        DrugDataUpdates().DataUpdate(false);

        ASSERT_EQ(messages.boxes().size(), 2);
        EXPECT_EQ(messages.boxes().at(0).prompt, kQuestion);
        EXPECT_EQ(messages.boxes().at(0).style, MsgStyle::YesNo);
        EXPECT_EQ(messages.boxes().at(1).prompt, kSuccess);
        EXPECT_EQ(messages.boxes().at(1).style, MsgStyle::OKOnly);
        EXPECT_EQ(messages.boxes().at(1).title, kTitle);
        EXPECT_EQ(readAll(drugDatabase), publication.first);
        EXPECT_EQ(AppGlobals::DrugDBVersion, QStringLiteral("1.0"));
        EXPECT_EQ(AppGlobals::DrugDBBuild, QStringLiteral("2"));
        EXPECT_EQ(AppGlobals::DrugDBCopyright, QStringLiteral("New data"));
        EXPECT_FALSE(Forms::isLoaded<frmProgress>());
        EXPECT_FALSE(DrugDataUpdates::IsRunning());
    }
    // The HTTP pass really fetched the database file from the server.
    EXPECT_TRUE(server.requestedPaths().contains(QStringLiteral("/dxo/QEL-new.mde")));
}

TEST_F(DrugDataUpdatesTest, SameBuildIsNothingToDoAndOnlyTheMenuSaysSo)
{
    const auto publication = newer();
    // The manifest announces build 1, the build already installed.
    publishToFolder({publication.first, manifest(publication.first, 1, publication.first)});
    DrugDataUpdates().DataUpdate(false);
    EXPECT_TRUE(messages.boxes().isEmpty());
    DrugDataUpdates().DataUpdate(true);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes().at(0).prompt, kNoUpdates);
    EXPECT_EQ(messages.boxes().at(0).style, MsgStyle::OKOnly);
    EXPECT_EQ(messages.boxes().at(0).title, kTitle);
    expectNothingChanged();
}

TEST_F(DrugDataUpdatesTest, CorruptOrMislabelledDownloadLeavesTheOldDatabaseAndReportsTheFailure)
{
    for (const bool overHttp : {false, true}) {
        for (const bool mislabelled : {false, true}) {
            SCOPED_TRACE(std::string(overHttp ? "http" : "folder") + (mislabelled ? " mislabelled" : " corrupt"));
            messages.clear();
            // The database is build 2; mislabelled, its manifest announces build 3.
            auto publication = newer(mislabelled ? std::nullopt : std::optional(QByteArrayLiteral("not the published bytes")));
            if (mislabelled)
                publication.second = manifest(publication.first, 3, publication.first);
            overHttp ? publishOverHttp(publication) : publishToFolder(publication);
            messages.answerNext(MsgResult::Yes);
            DrugDataUpdates().DataUpdate(true);
            EXPECT_EQ(prompts(), (QStringList{kQuestion, kDownloadFailed}));
            expectNothingChanged();
            EXPECT_FALSE(Forms::isLoaded<frmProgress>());
        }
    }
}

TEST_F(DrugDataUpdatesTest, ProgressWindowBlocksTheOtherWindowsWhileTheServiceWaits)
{
    QWidget mainWindow; // stands in for the window whose menu asks
    mainWindow.show();
    for (const bool userRequested : {true, false}) {
        SCOPED_TRACE(userRequested ? "menu" : "start-up");
        messages.clear();
        FakeService::Script script;
        script.completeAtPoll = 1;
        QStringList seen; // per poll: the handle, and the caption of the window that blocks input
        script.onEveryPoll = [&seen](qint16 handle) {
            // Records whichever window currently blocks input, and its caption if it is the
            // progress window.
            auto *progress = qobject_cast<frmProgress *>(QApplication::activeModalWidget());
            seen.append(QStringLiteral("%1 %2").arg(handle).arg(progress ? progress->lblProgress()->text().trimmed() : QStringLiteral("none")));
        };
        messages.answerNext(MsgResult::Yes);
        withFake(script).DataUpdate(userRequested);
        // At start-up no progress window blocks during the check; from the menu it shows the
        // checking caption.
        const QString check = userRequested ? QStringLiteral("1 Checking for Drug Database Updates") : QStringLiteral("1 none");
        const QString install = QStringLiteral("2 Downloading Drug Database Update");
        // completeAtPoll 1 gives two polls per call, as traced at IsAsyncCallComplete: two for the
        // check (handle 1) and two for the update (handle 2).
        EXPECT_EQ(seen, (QStringList{check, check, install, install}));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(Forms::isLoaded<frmProgress>());
    }
}

TEST_F(DrugDataUpdatesTest, UnreachableSourceIsReportedAndTheProgramGoesOn)
{
    // A folder that does not exist, and a loopback URL on a port with no listener.
    const QList<QString> sources = {
        QDir(work.path()).filePath(QStringLiteral("share-not-mounted")),
        QStringLiteral("http://127.0.0.1:%1/dxo/").arg(LoopbackHttpServer::closedPort()),
    };
    for (const QString &source : sources) {
        for (const bool userRequested : {false, true}) {
            SCOPED_TRACE(source.toStdString() + (userRequested ? " menu" : " start-up"));
            messages.clear();
            useSource(source);
            EXPECT_NO_THROW(DrugDataUpdates().DataUpdate(userRequested));
            ASSERT_EQ(messages.boxes().size(), 1);
            // startsWith, so detail about the failure may follow the fixed text.
            EXPECT_TRUE(messages.boxes().at(0).prompt.startsWith(kCheckFailed)) << messages.boxes().at(0).prompt.toStdString();
            EXPECT_EQ(messages.boxes().at(0).style, MsgStyle::Exclamation);
            EXPECT_EQ(messages.boxes().at(0).title, kTitle);
            expectNothingChanged();
        }
    }
}

// No source is written, so the default source is used, with nothing published there.
TEST_F(DrugDataUpdatesTest, NothingPublishedAtTheDefaultFolderIsSilentAtStartUp)
{
    DrugDataUpdates().DataUpdate(false);
    EXPECT_TRUE(messages.boxes().isEmpty());
    DrugDataUpdates().DataUpdate(true);
    EXPECT_EQ(prompts(), QStringList{kNoUpdates});
    expectNothingChanged();
}

TEST_F(DrugDataUpdatesTest, EveryStatusHasItsMessageAndTheVersionIsReadAgainWhatever)
{
    // Status and expected second message. 4 and 7 both give the unknown-error text.
    const QList<std::pair<qint32, QString>> cases = {
        {0, kSuccess},
        {1, kDownloadFailed},
        {2, QStringLiteral("The new drug information was downloaded, but it could not be installed in the DXO database. "
                           "Please restart DXO and try again.")},
        {4, QStringLiteral("Your drug database could not be updated because of an unknown error.")},
        {7, QStringLiteral("Your drug database could not be updated because of an unknown error.")},
    };
    for (const auto &[status, text] : cases) {
        SCOPED_TRACE(status);
        messages.clear();
        AppGlobals::DrugDBCopyright = QStringLiteral("stale");
        FakeService::Script script;
        script.status = status;
        // Three polls for the update, the last of them completing.
        script.completeAtPoll = 2;
        bool progressShown = false;
        script.onUpdatePoll = [&] {
            progressShown = progressShown
                            || (Forms::isLoaded<frmProgress>() && Forms::get<frmProgress>()->isVisible());
        };
        messages.answerNext(MsgResult::Yes);
        withFake(script).DataUpdate(true);
        EXPECT_EQ(prompts(), (QStringList{kQuestion, text}));
        EXPECT_TRUE(progressShown);
        EXPECT_FALSE(Forms::isLoaded<frmProgress>());
        EXPECT_EQ(AppGlobals::DrugDBCopyright, QStringLiteral("Old data"));
        // The service is disposed of exactly once per run.
        EXPECT_EQ(script.disposed, 1);
    }
}

TEST_F(DrugDataUpdatesTest, AnswerNoPutsTheReminderOffThirtyDays)
{
    FakeService::Script script;
    messages.answerNext(MsgResult::No);
    withFake(script).DataUpdate(false);
    EXPECT_EQ(prompts(), QStringList{kQuestion});
    // Answering No asks the service to remind again in 30 days and starts no update.
    EXPECT_EQ(script.remindDays, QList<qint16>{30});
    EXPECT_EQ(script.updates, 0);
}

TEST_F(DrugDataUpdatesTest, ReminderNotDueSilencesOnlyTheStartUp)
{
    FakeService::Script script;
    // The service says the user need not be told yet: the start-up stays silent, while the menu
    // still asks.
    script.notify = false;
    withFake(script).DataUpdate(false);
    EXPECT_TRUE(messages.boxes().isEmpty());
    messages.answerNext(MsgResult::No);
    withFake(script).DataUpdate(true);
    EXPECT_EQ(prompts(), QStringList{kQuestion});
    EXPECT_EQ(script.updates, 0);
}

TEST_F(DrugDataUpdatesTest, VersionTextThatIsNoNumberFailsBeforeTheServiceIsAsked)
{
    // An empty version and a non-numeric one both throw before any check reaches the service.
    for (const QString &version : {QString(), QStringLiteral("abc")}) {
        AppGlobals::DrugDBVersion = version;
        FakeService::Script script;
        EXPECT_THROW(withFake(script).DataUpdate(true), DxoError);
        EXPECT_EQ(script.checks, 0);
        EXPECT_FALSE(DrugDataUpdates::IsRunning());
    }
}

TEST_F(DrugDataUpdatesTest, SecondRequestWhileOneRunsIsRefused)
{
    FakeService::Script script;
    // The update needs four polls; the nested request runs only on the first of them.
    script.completeAtPoll = 3;
    bool asked = false;
    script.onUpdatePoll = [&] {
        if (asked)
            return;
        asked = true;
        EXPECT_TRUE(DrugDataUpdates::IsRunning());
        DrugDataUpdates().DataUpdate(true); // the File menu, during the wait
    };
    messages.answerNext(MsgResult::Yes);
    withFake(script).DataUpdate(false);
    // Three boxes: the question, the refusal of the nested request, and the success of the first
    // run.
    ASSERT_EQ(messages.boxes().size(), 3);
    EXPECT_EQ(messages.boxes().at(1).prompt,
              QStringLiteral("A drug database update is already in progress. Please wait until it has finished."));
    EXPECT_EQ(messages.boxes().at(2).prompt, kSuccess);
    // One check only, so the refused request never reached the service.
    EXPECT_EQ(script.checks, 1);
    EXPECT_FALSE(DrugDataUpdates::IsRunning());
}

TEST_F(DrugDataUpdatesTest, ProgressWindowClosesWhenTheUpdateFails)
{
    // An error of the service reaches the caller; the service not answering in time is a
    // failed download.
    FakeService::Script broken;
    // An error that is not a no-answer error escapes DataUpdate. The progress window is still
    // unloaded and IsRunning is cleared.
    broken.updateError = DxoError(-7, QStringLiteral("svc"), QStringLiteral("broken"));
    messages.answerNext(MsgResult::Yes);
    EXPECT_THROW(withFake(broken).DataUpdate(true), DxoError);
    EXPECT_FALSE(Forms::isLoaded<frmProgress>());
    EXPECT_FALSE(DrugDataUpdates::IsRunning());

    messages.clear();
    FakeService::Script silent;
    // A no-answer error is caught and reported as a failed download.
    silent.updateError = UpdateErrors::noAnswer(QStringLiteral("no answer"));
    messages.answerNext(MsgResult::Yes);
    withFake(silent).DataUpdate(true);
    EXPECT_EQ(prompts(), (QStringList{kQuestion, kDownloadFailed}));
    EXPECT_FALSE(Forms::isLoaded<frmProgress>());
}

TEST_F(DrugDataUpdatesTest, ProgressCaptionCyclesNineDotsWithTheClock)
{
    // The clock starts at 5000 ticks, and every yield of the update loop moves it on by 250.
    quint32 ticks = 5000;
    const TickClock::TickSourceScope clock([&ticks] { return ticks; });
    const TickClock::YieldHookScope yieldHook([&ticks] { ticks += 250; });
    FakeService::Script script;
    // Thirteen polls (0 to 12), each recording the caption.
    script.completeAtPoll = 12;
    QStringList captions;
    script.onUpdatePoll = [&captions] { captions.append(Forms::get<frmProgress>()->lblProgress()->text()); };
    messages.answerNext(MsgResult::Yes);
    withFake(script).DataUpdate(true);
    ASSERT_EQ(captions.size(), 13);
    for (int n = 0; n < captions.size(); ++n) {
        // One more dot per poll, wrapping after nine: poll 9 shows nine dots, poll 10 none and
        // poll 12 two.
        EXPECT_EQ(captions.at(n), QStringLiteral("Downloading Drug Database Update ") + QString(n % 10, QLatin1Char('.')))
            << "after " << n << " steps";
    }
}
