#include "DownloadFile.h"
#include "LoopbackHttpServer.h"
#include "RegistryComponent.h"
#include "UpdateFeedFixture.h"
#include "UpdateService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace UpdateFeedFixture;

namespace {

// Lets Qt events run until `done`; a safety bound only, never a measurement.
bool runUntil(const std::function<bool()> &done)
{
    QElapsedTimer bound;
    bound.start();
    while (!done()) {
        if (bound.elapsed() > 20000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QStringList downloadsIn(const QString &folder)
{
    QStringList names;
    for (const QString &name : filesIn(folder)) {
        if (DownloadFile::isDownloadName(name, QStringLiteral("QEL.mde")))
            names.append(name);
    }
    return names;
}

// A program folder with a drug database of version 1.0 build 1.
class DownloadFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        target = QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
        original = makeDrugDatabase(target, QStringLiteral("1.0"), QStringLiteral("1"));
    }

    QString inProgram(const QString &name) const { return QDir(env.programDir()).filePath(name); }

    bool check()
    {
        UpdateServiceOptions options;
        options.sourceAddress = server.url(QStringLiteral("/feed")).toString();
        UpdateService updates(options);
        const qint16 handle = updates.BeginCheckForDataUpdate(1.0, 1);
        EXPECT_TRUE(runUntil([&] { return updates.IsAsyncCallComplete(handle); }));
        return updates.EndCheckForDataUpdate(handle);
    }

    ScopedTestEnvironment env;
    QTemporaryDir work;
    LoopbackHttpServer server;
    QString target;
    QByteArray original;
};

}

TEST_F(DownloadFileTest, InstallKilledPartWayLeavesNothingForTheNextCheck)
{
    const Publication published = publication(work.path(), QStringLiteral("1.0"), 2);
    server.serve(QStringLiteral("/feed/manifest.json"), {200, published.manifest});
    LoopbackHttpServer::Response slow{200, published.database};
    slow.holdAfter = 2048; // the rest never comes: the install stays part-way
    server.serve(QStringLiteral("/feed/QEL-new.mde"), slow);

    QProcess child;
    child.start(QStringLiteral(DXO_UPDATE_INSTALL_CHILD), {server.url(QStringLiteral("/feed")).toString(), target});
    ASSERT_TRUE(child.waitForStarted());
    QString download;
    ASSERT_TRUE(runUntil([&] {
        const QStringList names = downloadsIn(env.programDir());
        download = names.isEmpty() ? QString() : inProgram(names.first());
        return !download.isEmpty() && QFileInfo(download).size() >= 2048;
    })) << "the child never wrote its download";

    // A check while the install runs leaves its download alone.
    EXPECT_TRUE(check());
    EXPECT_TRUE(QFileInfo::exists(download));

    child.kill();
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_TRUE(QFileInfo::exists(download)) << "the kill left nothing to clean up";

    EXPECT_TRUE(check());
    EXPECT_EQ(filesIn(env.programDir()), QStringList{QStringLiteral("QEL.mde")});
    EXPECT_EQ(readAll(target), original);
}

TEST_F(DownloadFileTest, OnlyDownloadsNoInstallHoldsAreStale)
{
    // Open and locked, as a running install's download is.
    DownloadFile live(target);
    ASSERT_TRUE(live.open());
    live.file().write("part of a database");
    ASSERT_TRUE(live.sync());
    const QString liveName = QFileInfo(live.path()).fileName();

    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-2 * DownloadFile::EmptyGraceSeconds);
    struct Case {
        const char *name;
        QByteArray content;
        bool old;
        bool stale;
    };
    const QList<Case> cases = {
        {".QEL.mde.k1Lled.download", "half a database", false, true},
        {".QEL.mde.olDemp.download", "", true, true},
        {".QEL.mde.newEmp.download", "", false, false}, // an install may be about to lock it
        {"QEL.mde.a1b2c3.download", "x", true, false},
        {".QEL.mde.download", "x", true, false},
        {".qel.mde.a1b2c3.download", "x", true, false},
        {".QEL.mde.a1b2c3.download.bak", "x", true, false},
        {".other.mde.a1b2c3.download", "x", true, false},
    };
    for (const Case &c : cases) {
        writeFile(inProgram(QLatin1String(c.name)), c.content);
        if (c.old) {
            QFile file(inProgram(QLatin1String(c.name)));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
        }
    }
    // Not files of ours: a folder and a link of the download form.
    QDir(env.programDir()).mkdir(QStringLiteral(".QEL.mde.folder.download"));
    const QString elsewhere = QDir(work.path()).filePath(QStringLiteral("precious"));
    writeFile(elsewhere, "keep me");
    ASSERT_TRUE(QFile::link(elsewhere, inProgram(QStringLiteral(".QEL.mde.symlnk.download"))));

    const QStringList removed = DownloadFile::removeStale(target);

    QStringList expected;
    for (const Case &c : cases) {
        EXPECT_EQ(QFileInfo::exists(inProgram(QLatin1String(c.name))), !c.stale) << c.name;
        if (c.stale)
            expected.append(QLatin1String(c.name));
    }
    QStringList sorted = removed;
    sorted.sort();
    expected.sort();
    EXPECT_EQ(sorted, expected);
    EXPECT_TRUE(QFileInfo::exists(live.path())) << liveName.toStdString();
    EXPECT_TRUE(QFileInfo(inProgram(QStringLiteral(".QEL.mde.folder.download"))).isDir());
    EXPECT_TRUE(QFileInfo(inProgram(QStringLiteral(".QEL.mde.symlnk.download"))).isSymLink());
    EXPECT_EQ(readAll(elsewhere), QByteArray("keep me"));
    EXPECT_EQ(readAll(target), original);
}
