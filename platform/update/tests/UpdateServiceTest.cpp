#include "LoopbackHttpServer.h"
#include "RegistryComponent.h"
#include "UpdateErrors.h"
#include "UpdateFeedFixture.h"
#include "UpdateService.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace UpdateFeedFixture;

namespace {

// Lets Qt events run until the call is complete; a safety bound only, never a measurement.
bool waitFor(IUpdateService &service, qint16 handle)
{
    QElapsedTimer bound;
    bound.start();
    while (!service.IsAsyncCallComplete(handle)) {
        if (bound.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

bool check(IUpdateService &service, double version, qint16 build)
{
    const qint16 handle = service.BeginCheckForDataUpdate(version, build);
    EXPECT_TRUE(waitFor(service, handle));
    return service.EndCheckForDataUpdate(handle);
}

DataUpdateStatus install(IUpdateService &service, const QString &path)
{
    const qint16 handle = service.BeginDoDataUpdate(path);
    EXPECT_TRUE(waitFor(service, handle));
    return service.EndDoDataUpdate(handle);
}

// The error a check ends with, or number 0 when it ends without one.
DxoError checkError(IUpdateService &service)
{
    try {
        check(service, 1.0, 1);
    } catch (const DxoError &error) {
        return error;
    }
    return DxoError(0, QString(), QString());
}

enum class Feed { Folder, Http };

// A program folder with a drug database of version 1.0 build 1, and a feed serving either
// from a folder or from a loopback HTTP server.
class UpdateServiceTest : public ::testing::TestWithParam<Feed> {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
        target = QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
        original = makeDrugDatabase(target, QStringLiteral("1.0"), QStringLiteral("1"));
        ASSERT_TRUE(server.isListening());
    }

    void publish(const Publication &publication, const QString &fileName = QStringLiteral("QEL-new.mde"))
    {
        if (GetParam() == Feed::Folder) {
            publishToFolder(feedFolder.path(), publication, fileName);
        } else {
            server.serve(QStringLiteral("/feed/manifest.json"), {200, publication.manifest});
            server.serve(QStringLiteral("/feed/") + fileName, {200, publication.database});
        }
    }

    QString address() const
    {
        return GetParam() == Feed::Folder ? feedFolder.path() : server.url(QStringLiteral("/feed")).toString();
    }

    std::unique_ptr<UpdateService> service()
    {
        UpdateServiceOptions options;
        options.sourceAddress = address();
        return std::make_unique<UpdateService>(options);
    }

    Publication newer() { return publication(work.path(), QStringLiteral("1.0"), 2); }

    void expectUnchanged()
    {
        EXPECT_EQ(readAll(target), original) << "the drug database changed";
        EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")}) << "a download was left behind";
    }

    ScopedTestEnvironment env;
    QTemporaryDir feedFolder;
    QTemporaryDir work;
    LoopbackHttpServer server;
    QString target;
    QByteArray original;
};

}

TEST_P(UpdateServiceTest, NewerBuildIsFoundDownloadedAndInstalled)
{
    const Publication published = newer();
    publish(published);
    auto updates = service();
    EXPECT_TRUE(check(*updates, 1.0, 1));
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::Successful);
    EXPECT_EQ(readAll(target), published.database);
    EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")});
}

TEST_P(UpdateServiceTest, SameOrOlderDatabaseIsNoUpdate)
{
    publish(newer()); // version 1.0 build 2
    auto updates = service();
    EXPECT_FALSE(check(*updates, 1.0, 2));
    EXPECT_FALSE(check(*updates, 1.5, 1));
}

TEST_P(UpdateServiceTest, InstallWithoutAnEarlierCheckReadsTheManifestItself)
{
    const Publication published = newer();
    publish(published);
    auto updates = service();
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::Successful);
    EXPECT_EQ(readAll(target), published.database);
}

TEST_P(UpdateServiceTest, DownloadThatIsNotTheAnnouncedFileLeavesTheDatabaseAlone)
{
    struct Case {
        const char *what;
        std::function<void(Publication &)> spoil;
        DataUpdateStatus status;
    };
    const QList<Case> cases = {
        {"wrong SHA-256",
         [](Publication &p) {
             p.manifest = manifestJson(QStringLiteral("1.0"), 2, QStringLiteral("QEL-new.mde"), p.database.size(),
                                       sha256Hex("something else"));
         },
         DataUpdateStatus::DownloadFailed},
        {"bytes changed on the way", [](Publication &p) { p.database[100] = char(p.database[100] ^ 0x5a); },
         DataUpdateStatus::DownloadFailed},
        {"shorter than announced", [](Publication &p) { p.database.chop(1024); }, DataUpdateStatus::DownloadFailed},
        {"longer than announced", [](Publication &p) { p.database.append(4096, '\0'); },
         DataUpdateStatus::DownloadFailed},
        {"intact but not a database",
         [](Publication &p) {
             p.database = QByteArray(5000, 'x');
             p.manifest = manifestJson(QStringLiteral("1.0"), 2, QStringLiteral("QEL-new.mde"), p.database.size(),
                                       sha256Hex(p.database));
         },
         DataUpdateStatus::CopyFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Publication published = newer();
        c.spoil(published);
        publish(published);
        auto updates = service();
        EXPECT_TRUE(check(*updates, 1.0, 1));
        EXPECT_EQ(install(*updates, target), c.status);
        expectUnchanged();
    }
}

TEST_P(UpdateServiceTest, DatabaseWithoutAUsableVersionRecordIsNotInstalled)
{
    const QString path = QDir(work.path()).filePath(QStringLiteral("bad.mde"));
    const QList<QString> scripts = {
        QStringLiteral("CREATE TABLE Drugs (DrugID INTEGER);"),
        QStringLiteral("CREATE TABLE versionInfo (version TEXT, build TEXT, copyright TEXT);"),
        QStringLiteral("CREATE TABLE versionInfo (version TEXT, build TEXT, copyright TEXT);"
                       "INSERT INTO versionInfo VALUES ('1.0', NULL, 'x');"),
        QStringLiteral("CREATE TABLE versionInfo (version TEXT, build TEXT, copyright TEXT);"
                       "INSERT INTO versionInfo VALUES ('new', '2', 'x');"),
    };
    for (const QString &script : scripts) {
        SCOPED_TRACE(script.toStdString());
        QFile::remove(path);
        runSql(path, script);
        Publication published;
        published.database = readAll(path);
        published.manifest = manifestJson(QStringLiteral("1.0"), 2, QStringLiteral("QEL-new.mde"),
                                          published.database.size(), sha256Hex(published.database));
        publish(published);
        auto updates = service();
        EXPECT_EQ(install(*updates, target), DataUpdateStatus::CopyFailed);
        expectUnchanged();
    }
}

TEST_P(UpdateServiceTest, MislabelledDatabaseIsRefusedAndOfferedAgainOnlyWhileTrulyNewer)
{
    auto labelled = [](const Publication &publication, const QString &version, int build) {
        Publication result = publication;
        result.manifest = manifestJson(version, build, QStringLiteral("QEL-new.mde"), publication.database.size(),
                                       sha256Hex(publication.database));
        return result;
    };
    // Truly version 1.0 build 2, announced as something else.
    const Publication truly = newer();
    const QList<std::pair<QString, int>> labels = {
        {QStringLiteral("1e308"), 2}, {QStringLiteral("1.1"), 2}, {QStringLiteral("1.0"), 3}, {QStringLiteral("1"), 7}};
    for (const auto &[version, build] : labels) {
        SCOPED_TRACE((version + QLatin1Char('/') + QString::number(build)).toStdString());
        publish(labelled(truly, version, build));
        auto updates = service();
        EXPECT_TRUE(check(*updates, 1.0, 1));
        EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
        expectUnchanged();
        // From now on that file is judged by what it truly is, whatever its label says.
        EXPECT_TRUE(check(*service(), 1.0, 1));
        EXPECT_FALSE(check(*service(), 1.0, 2));
    }

    // Truly the installed version: refused, then no longer offered at all.
    const QString samePath = QDir(work.path()).filePath(QStringLiteral("same.mde"));
    Publication same;
    same.database = makeDrugDatabase(samePath, QStringLiteral("1.0"), QStringLiteral("1"), QStringLiteral("Reissue"));
    publish(labelled(same, QStringLiteral("1.0"), 5));
    {
        auto updates = service();
        EXPECT_TRUE(check(*updates, 1.0, 1));
        EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
        expectUnchanged();
        EXPECT_FALSE(check(*service(), 1.0, 1));
    }

    // Labelled truly (the version as a number, as the program compares it): installed once.
    publish(labelled(truly, QStringLiteral("1.00"), 2));
    auto updates = service();
    EXPECT_TRUE(check(*updates, 1.0, 1));
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::Successful);
    EXPECT_EQ(readAll(target), truly.database);
    EXPECT_FALSE(check(*service(), 1.0, 2));
}

TEST_P(UpdateServiceTest, ManifestNamingAFileOutsideTheFeedIsRefused)
{
    // A file beside the feed that a path trick would reach.
    writeFile(QDir(work.path()).filePath(QStringLiteral("outside.mde")), newer().database);
    Publication published = newer();
    published.manifest = manifestJson(QStringLiteral("1.0"), 2, QStringLiteral("../outside.mde"),
                                      published.database.size(), sha256Hex(published.database));
    publish(published);
    auto updates = service();
    EXPECT_EQ(checkError(*updates).number(), UpdateErrors::BadManifest);
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
    expectUnchanged();
    if (GetParam() == Feed::Http) {
        EXPECT_FALSE(server.requestedPaths().join(QLatin1Char(' ')).contains(QStringLiteral("outside")));
    }
}

TEST_P(UpdateServiceTest, FeedWithoutManifestIsReported)
{
    auto updates = service();
    const DxoError error = checkError(*updates);
    EXPECT_EQ(error.number(), UpdateErrors::SourceUnreachable);
    EXPECT_TRUE(UpdateErrors::isSourceProblem(error));
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
    expectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Feeds, UpdateServiceTest, ::testing::Values(Feed::Folder, Feed::Http),
                         [](const ::testing::TestParamInfo<Feed> &info) {
                             return info.param == Feed::Folder ? "Folder" : "Http";
                         });

class UpdateServiceSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        target = QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
        original = makeDrugDatabase(target, QStringLiteral("1.0"), QStringLiteral("1"));
    }

    std::unique_ptr<UpdateService> service(const QString &address, int transferTimeoutMs = 30000)
    {
        UpdateServiceOptions options;
        options.sourceAddress = address;
        options.transferTimeoutMs = transferTimeoutMs;
        return std::make_unique<UpdateService>(options);
    }

    ScopedTestEnvironment env;
    QTemporaryDir work;
    QString target;
    QByteArray original;
};

TEST_F(UpdateServiceSourceTest, UnreachableSourcesAreReportedAndChangeNothing)
{
    struct Case {
        const char *what;
        QString address;
        QString mentions;
    };
    LoopbackHttpServer silent;
    silent.serve(QStringLiteral("/feed/manifest.json"), {200, {}, -1, true});
    const quint16 closed = LoopbackHttpServer::closedPort();
    const QList<Case> cases = {
        {"missing folder", QDir(work.path()).filePath(QStringLiteral("no-such-feed")), QStringLiteral("does not exist")},
        {"nothing listening", QStringLiteral("http://127.0.0.1:%1/feed").arg(closed), QStringLiteral("refused")},
        {"server never answers", silent.url(QStringLiteral("/feed")).toString(), QStringLiteral("no answer in time")},
        {"not an address", QStringLiteral("http://"), QStringLiteral("not a valid")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto updates = service(c.address, 300);
        const DxoError error = checkError(*updates);
        EXPECT_EQ(error.number(), UpdateErrors::SourceUnreachable);
        EXPECT_TRUE(error.description().contains(c.mentions)) << error.description().toStdString();
        EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
        EXPECT_EQ(readAll(target), original);
        EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")});
    }
}

TEST_F(UpdateServiceSourceTest, DefaultFolderMeansNoUpdateUntilSomethingIsPublishedThere)
{
    auto updates = service(QString());
    EXPECT_FALSE(check(*updates, 1.0, 1)); // no "updates" folder at all
    QDir(env.programDir()).mkdir(QStringLiteral("updates"));
    EXPECT_FALSE(check(*updates, 1.0, 1)); // a folder with no manifest yet

    const Publication published = publication(work.path(), QStringLiteral("1.0"), 2);
    publishToFolder(QDir(env.programDir()).filePath(QStringLiteral("updates")), published);
    EXPECT_TRUE(check(*updates, 1.0, 1));
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::Successful);
    EXPECT_EQ(readAll(target), published.database);
}

TEST_F(UpdateServiceSourceTest, BrokenOffDownloadLeavesTheDatabaseAlone)
{
    LoopbackHttpServer server;
    Publication published = publication(work.path(), QStringLiteral("1.0"), 2);
    server.serve(QStringLiteral("/feed/manifest.json"), {200, published.manifest});
    server.serve(QStringLiteral("/feed/QEL-new.mde"), {200, published.database.left(2048), published.database.size()});
    auto updates = service(server.url(QStringLiteral("/feed")).toString());
    EXPECT_TRUE(check(*updates, 1.0, 1));
    EXPECT_EQ(install(*updates, target), DataUpdateStatus::DownloadFailed);
    EXPECT_EQ(readAll(target), original);
    EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")});
}

TEST_F(UpdateServiceSourceTest, DisposeStopsADownloadAndRemovesIt)
{
    LoopbackHttpServer server;
    Publication published = publication(work.path(), QStringLiteral("1.0"), 2);
    server.serve(QStringLiteral("/feed/manifest.json"), {200, published.manifest});
    server.serve(QStringLiteral("/feed/QEL-new.mde"), {200, {}, -1, true});
    auto updates = service(server.url(QStringLiteral("/feed")).toString());
    EXPECT_TRUE(check(*updates, 1.0, 1));
    const qint16 handle = updates->BeginDoDataUpdate(target);
    QElapsedTimer bound;
    bound.start();
    while (!server.requestedPaths().contains(QStringLiteral("/feed/QEL-new.mde")) && bound.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(updates->IsAsyncCallComplete(handle));
    updates->Dispose();
    EXPECT_EQ(readAll(target), original);
    EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")});
}

TEST_F(UpdateServiceSourceTest, LogAndMessagesKeepCredentialsOut)
{
    const QString log = QDir(work.path()).filePath(QStringLiteral("update.log"));
    auto updates = service(QStringLiteral("http://dxo:s3cret@127.0.0.1:%1/feed?key=t0ken").arg(LoopbackHttpServer::closedPort()));
    updates->SetLogFilePath(log);
    const DxoError error = checkError(*updates);
    updates->RecordDataUpdateAttempt(false);
    const QString written = QString::fromUtf8(readAll(log));
    for (const QString &text : {written, error.description()}) {
        EXPECT_TRUE(text.contains(QStringLiteral("http://127.0.0.1:"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("s3cret"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("t0ken"))) << text.toStdString();
    }
    EXPECT_TRUE(written.contains(QStringLiteral("Update attempt recorded: failed.")));
}

TEST_F(UpdateServiceSourceTest, UnknownHandlesAreErrors)
{
    auto updates = service(work.path());
    for (const auto &call : std::initializer_list<std::function<void()>>{
             [&] { updates->IsAsyncCallComplete(42); }, [&] { updates->EndCheckForDataUpdate(42); },
             [&] { updates->EndDoDataUpdate(42); }}) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), UpdateErrors::BadHandle);
        }
    }
    // A check's handle does not end an install.
    const qint16 handle = updates->BeginCheckForDataUpdate(1.0, 1);
    ASSERT_TRUE(waitFor(*updates, handle));
    EXPECT_THROW(updates->EndDoDataUpdate(handle), DxoError);
}

TEST(ReminderSchedule, AsksAgainOnlyWhenTheDaysHavePassed)
{
    ScopedTestEnvironment env;
    RegistryComponent::shared().KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    QDateTime now = QDateTime(QDate(2024, 3, 1), QTime(9, 0), Qt::UTC);
    UpdateServiceOptions options;
    options.now = [&now] { return now; };
    UpdateService updates(options);

    EXPECT_TRUE(updates.ShouldNotifyUserOfDataUpdate()); // never put off
    updates.NotifyMeOfUpdateAgainInDays(30);
    EXPECT_FALSE(updates.ShouldNotifyUserOfDataUpdate());
    now = now.addDays(30).addSecs(-1);
    EXPECT_FALSE(updates.ShouldNotifyUserOfDataUpdate());
    now = now.addSecs(1);
    EXPECT_TRUE(updates.ShouldNotifyUserOfDataUpdate());
    // Kept in the settings: a new service sees the same schedule.
    updates.NotifyMeOfUpdateAgainInDays(7);
    EXPECT_FALSE(UpdateService(options).ShouldNotifyUserOfDataUpdate());
    updates.NotifyMeOfUpdateAgainInDays(0);
    EXPECT_TRUE(updates.ShouldNotifyUserOfDataUpdate());
}
