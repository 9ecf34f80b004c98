// Pooled connections keep their sessions open between queries; they must still see every
// change of the file as fresh connections would, and never hold a lock or a transaction.
#include "Connection.h"
#include "DxoError.h"
#include "Recordset.h"
#include "SessionCache.h"
#include "TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <sys/stat.h>

#include <functional>
#include <thread>

namespace {
class SessionCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SessionCache::clear();
        path = dir.filePath(QStringLiteral("QEL.mde"));
        runSqlScript(path, QStringLiteral("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('first');"));
    }
    void TearDown() override { SessionCache::clear(); }

    std::unique_ptr<Connection> open(ConnectMode mode = ConnectMode::Read) const
    {
        auto connection = std::make_unique<Connection>();
        connection->setConnectionString(jetConnectionString(path));
        connection->setMode(mode);
        connection->setPooled(true);
        connection->open();
        return connection;
    }

    // The value of t in a pooled read-only connection, closed again.
    QString readValue() const { return valueOn(*open()); }

    static QString valueOn(Connection &connection, const QString &sql = QStringLiteral("SELECT v FROM t"))
    {
        Recordset rs;
        rs.open(sql, connection);
        return rs.value(0).toString();
    }

    // Marks the session of a pooled read-write connection: a temporary table lives exactly as
    // long as its session.
    void markSession() const
    {
        const std::unique_ptr<Connection> connection = open(ConnectMode::ReadWrite);
        connection->execute(QStringLiteral("CREATE TEMP TABLE mark (x)"));
        connection->close();
    }
    bool nextSessionIsMarked() const
    {
        const std::unique_ptr<Connection> connection = open(ConnectMode::ReadWrite);
        return valueOn(*connection, QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE name = 'mark'"))
            == QStringLiteral("1");
    }

    // Replaces the file as the drug-data update does: a new file renamed over it.
    void replaceWith(const QString &value) const
    {
        const QString next = dir.filePath(QStringLiteral("next.mde"));
        runSqlScript(next, QStringLiteral("CREATE TABLE t (v TEXT); CREATE TABLE added (x);"
                                          "INSERT INTO t VALUES ('%1');").arg(value));
        ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()), 0);
    }

    QTemporaryDir dir;
    QString path;
};
}

TEST_F(SessionCacheTest, APooledConnectionTakesTheSessionTheLastOneGaveBack)
{
    markSession();
    EXPECT_TRUE(nextSessionIsMarked());
    EXPECT_TRUE(nextSessionIsMarked()); // given back again when it closed

    // Two open at once: the second opens a session of its own.
    {
        const std::unique_ptr<Connection> first = open(ConnectMode::ReadWrite);
        const std::unique_ptr<Connection> second = open(ConnectMode::ReadWrite);
        EXPECT_EQ(valueOn(*second, QStringLiteral("SELECT count(*) FROM temp.sqlite_master")), QStringLiteral("0"));
    }
    markSession();

    // Another thread keeps sessions of its own.
    bool markedThere = true;
    std::thread([&] { markedThere = nextSessionIsMarked(); }).join();
    EXPECT_FALSE(markedThere);

    // A connection that is not pooled never takes a kept session.
    Connection plain;
    plain.setConnectionString(jetConnectionString(path));
    plain.open();
    EXPECT_EQ(valueOn(plain, QStringLiteral("SELECT count(*) FROM temp.sqlite_master")), QStringLiteral("0"));
}

TEST_F(SessionCacheTest, ASessionIsOpenedAfreshAfterAFailureAnOpenTransactionOrNewPermissions)
{
    const auto failing = [this] {
        const std::unique_ptr<Connection> connection = open(ConnectMode::ReadWrite);
        EXPECT_THROW(connection->execute(QStringLiteral("SELECT * FROM nosuch")), DxoError);
    };
    const auto transactionLeftOpen = [this] {
        open(ConnectMode::ReadWrite)->execute(QStringLiteral("BEGIN"));
    };
    const auto madeReadOnly = [this] { ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0); };
    for (const auto &change : {std::function<void()>(failing), std::function<void()>(transactionLeftOpen),
                               std::function<void()>(madeReadOnly)}) {
        ::chmod(QFile::encodeName(path).constData(), 0644);
        markSession();
        change();
        EXPECT_FALSE(nextSessionIsMarked());
    }
}

TEST_F(SessionCacheTest, AnUnfinishedTransactionIsRolledBackAndHoldsNoLock)
{
    {
        const std::unique_ptr<Connection> connection = open(ConnectMode::ReadWrite);
        connection->execute(QStringLiteral("BEGIN IMMEDIATE"));
        connection->execute(QStringLiteral("UPDATE t SET v = 'never'"));
    }
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE t SET v = 'x'; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
}

TEST_F(SessionCacheTest, ReplacedFileIsReadAtOnce)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    replaceWith(QStringLiteral("second"));
    EXPECT_EQ(readValue(), QStringLiteral("second"));

    // A connection of the earlier file still open: new ones still read the new file, and the
    // open one keeps reading the file it opened.
    const std::unique_ptr<Connection> earlier = open();
    replaceWith(QStringLiteral("third"));
    const std::unique_ptr<Connection> later = open();
    EXPECT_EQ(valueOn(*later), QStringLiteral("third"));
    EXPECT_EQ(valueOn(*later, QStringLiteral("SELECT count(*) FROM added")), QStringLiteral("0"));
    EXPECT_EQ(valueOn(*earlier), QStringLiteral("second"));
    earlier->close();
    later->close();
    EXPECT_EQ(readValue(), QStringLiteral("third"));
}

// A backup copied over the file in place: the same inode and size, and SQLite's own change
// counter as it was, so only the file's times tell the kept session that it is stale.
TEST_F(SessionCacheTest, AFileCopiedOverInPlaceIsReadAtOnce)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    const QString backup = dir.filePath(QStringLiteral("backup.mde"));
    ASSERT_TRUE(QFile::copy(path, backup));
    runSqlScript(backup, QStringLiteral("UPDATE t SET v = 'FIRST';"));
    copyOverInPlace(backup, path);
    EXPECT_EQ(readValue(), QStringLiteral("FIRST"));
}

TEST_F(SessionCacheTest, WritesAndNewTablesAreSeenByTheNextReader)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    const std::unique_ptr<Connection> reader = open(); // open while the write happens
    {
        const std::unique_ptr<Connection> writer = open(ConnectMode::ReadWrite);
        writer->execute(QStringLiteral("UPDATE t SET v = 'changed'"));
        writer->execute(QStringLiteral("CREATE TABLE later (v TEXT)"));
        writer->execute(QStringLiteral("INSERT INTO later VALUES ('new table')"));
    }
    EXPECT_EQ(valueOn(*reader), QStringLiteral("changed"));
    EXPECT_EQ(readValue(), QStringLiteral("changed"));
    EXPECT_EQ(valueOn(*open(), QStringLiteral("SELECT v FROM later")), QStringLiteral("new table"));
}

TEST_F(SessionCacheTest, KeptSessionsHoldNoLock)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    open(ConnectMode::ReadWrite)->execute(QStringLiteral("UPDATE t SET v = 'mine'"));
    // Another program writing without waiting gets its exclusive lock at once.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE t SET v = 'x'; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(readValue(), QStringLiteral("x"));
}
