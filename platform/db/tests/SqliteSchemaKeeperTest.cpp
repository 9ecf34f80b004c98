// Read-only connections share the file's cache between them; they must still see every
// change of the file as fresh connections would.
#include "Connection.h"
#include "Recordset.h"
#include "TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {
class SqliteSchemaKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("QEL.mde"));
        runSqlScript(path, QStringLiteral("CREATE TABLE t (v TEXT); INSERT INTO t VALUES ('first');"));
    }

    std::unique_ptr<Connection> open(ConnectMode mode = ConnectMode::Read) const
    {
        auto connection = std::make_unique<Connection>();
        connection->setConnectionString(jetConnectionString(path));
        connection->setMode(mode);
        connection->open();
        return connection;
    }

    // The value of t in a new read-only connection, closed again.
    QString readValue() const { return valueOn(*open()); }

    static QString valueOn(Connection &connection, const QString &sql = QStringLiteral("SELECT v FROM t"))
    {
        Recordset rs;
        rs.open(sql, connection);
        return rs.value(0).toString();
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

TEST_F(SqliteSchemaKeeperTest, ReplacedFileIsReadAtOnce)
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

TEST_F(SqliteSchemaKeeperTest, WritesAndNewTablesAreSeenByTheNextReader)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    const std::unique_ptr<Connection> reader = open(); // shares the cache while the write happens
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

TEST_F(SqliteSchemaKeeperTest, ClosedReadersHoldNoLock)
{
    EXPECT_EQ(readValue(), QStringLiteral("first"));
    // Another program writing without waiting gets its exclusive lock at once.
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE t SET v = 'x'; COMMIT;", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(readValue(), QStringLiteral("x"));
}
