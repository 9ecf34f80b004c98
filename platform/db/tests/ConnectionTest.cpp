/*
 * Tests Connection against a fresh SQLite file for each test: opening missing or non-database
 * files, what each mode allows, the error numbers for object states and statements, and that an
 * open recordset does not block another connection's write. The fixture's temporary folder and
 * everything in it go when the fixture is destroyed.
 */
#include "Connection.h"
#include "TestErrors.h"
#include "DbErrors.h"
#include "Recordset.h"
#include "TestDatabase.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("db.mdb"));
        // Each test starts with one row, 'first', whose AUTOINCREMENT ID is 1; Note compares
        // without regard to case.
        runSqlScript(path, QStringLiteral("CREATE TABLE notes (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                                                " Note TEXT COLLATE NOCASE);"
                                                "INSERT INTO notes (Note) VALUES ('first');"));
    }

    // Opens on the fixture's file unless another is given; a failed open throws out of here.
    std::unique_ptr<Connection> openConnection(ConnectMode mode, const QString &file = {})
    {
        auto connection = std::make_unique<Connection>();
        connection->setConnectionString(jetConnectionString(file.isEmpty() ? path : file));
        connection->setMode(mode);
        connection->open();
        return connection;
    }

    QTemporaryDir dir;
    QString path;
};
}

TEST_F(ConnectionTest, MissingFileFailsAtOpenAndIsNeverCreated)
{
    // One path sits under a folder that does not exist, the other in the existing temporary
    // folder; both modes must fail on both without creating the file or the folder.
    const QString missing = dir.filePath(QStringLiteral("nowhere/qelclients.mdb"));
    const QString missingHere = dir.filePath(QStringLiteral("qelclients.mdb"));
    for (const QString &file : {missing, missingHere}) {
        for (ConnectMode mode : {ConnectMode::Read, ConnectMode::ReadWrite}) {
            Connection connection;
            connection.setConnectionString(jetConnectionString(file));
            connection.setMode(mode);
            try {
                connection.open();
                ADD_FAILURE() << "opened " << file.toStdString();
            } catch (const DxoError &e) {
                EXPECT_EQ(e.number(), ErrorNumber::DatabaseError);
                EXPECT_TRUE(e.description().contains(file));
            }
            EXPECT_FALSE(connection.isOpen());
            EXPECT_FALSE(QFileInfo::exists(file));
        }
    }
    // Neither mode may create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
    // A folder is not a database either.
    EXPECT_NE(errorNumberOf([&] { openConnection(ConnectMode::Read, dir.path()); }), 0);
}

TEST_F(ConnectionTest, AFileThatIsNoDatabaseFailsAtOpen)
{
    const QString text = dir.filePath(QStringLiteral("readme.mdb"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Writes 4096 bytes of 'x', which is not a SQLite database, so the open itself must fail in
    // both modes rather than the first query.
    file.write(QByteArray(4096, 'x'));
    file.close();
    for (ConnectMode mode : {ConnectMode::Read, ConnectMode::ReadWrite})
        EXPECT_EQ(errorNumberOf([&] { openConnection(mode, text); }), ErrorNumber::DatabaseError);
}

TEST_F(ConnectionTest, ReadModeRefusesWritesAndReadWriteWrites)
{
    auto reader = openConnection(ConnectMode::Read);
    EXPECT_EQ(errorNumberOf([&] { reader->execute(QStringLiteral("INSERT INTO notes (Note) VALUES ('x')")); }),
              ErrorNumber::DatabaseError);

    auto writer = openConnection(ConnectMode::ReadWrite);
    const StatementResult inserted = writer->execute(QStringLiteral("INSERT INTO notes (Note) VALUES ('second')"));
    EXPECT_EQ(inserted.recordsAffected, 1);
    // The seeded row took ID 1, so the new row's ID is 2.
    EXPECT_EQ(inserted.lastInsertId, 2);
    // The test expects the rollback journal, which SQLite reports in lower case.
    const StatementResult journal = writer->execute(QStringLiteral("PRAGMA journal_mode"));
    EXPECT_EQ(journal.rows.value(0).value(0).toString(), QStringLiteral("delete"));
}

TEST_F(ConnectionTest, StateErrorsFollowTheObjectModel)
{
    Connection connection;
    // Closing or running a statement on a connection never opened fails with distinct numbers; a
    // second open, or a new connection string on an open connection, fails as AlreadyOpen.
    EXPECT_EQ(errorNumberOf([&] { connection.close(); }), ErrorNumber::ClosedObject);
    EXPECT_EQ(errorNumberOf([&] { connection.execute(QStringLiteral("SELECT 1")); }),
              DbErrorNumber::ConnectionNotUsable);
    connection.setConnectionString(jetConnectionString(path));
    connection.open();
    EXPECT_EQ(connection.state(), Connection::StateOpen);
    EXPECT_EQ(errorNumberOf([&] { connection.open(); }), ErrorNumber::AlreadyOpen);
    EXPECT_EQ(errorNumberOf([&] { connection.setConnectionString(jetConnectionString(path)); }),
              ErrorNumber::AlreadyOpen);
    connection.close();
    EXPECT_EQ(errorNumberOf([&] { connection.close(); }), ErrorNumber::ClosedObject);

    Connection unknown;
    // A provider name that is not recognised fails at open even though the file exists.
    unknown.setConnectionString(QStringLiteral("Provider=Nobody.1;Data Source=") + path);
    EXPECT_EQ(errorNumberOf([&] { unknown.open(); }), DbErrorNumber::ProviderNotFound);
}

TEST_F(ConnectionTest, StatementErrorsAreNumberedByKind)
{
    auto connection = openConnection(ConnectMode::ReadWrite);
    EXPECT_EQ(errorNumberOf([&] { connection->execute(QStringLiteral("SELECT * FROM nosuch")); }),
              ErrorNumber::TableNotFound);
    EXPECT_EQ(errorNumberOf([&] { connection->execute(QStringLiteral("SELEC * FROM notes")); }),
              DbErrorNumber::SyntaxError);
    // An empty text is numbered CommandTextNotSet, not as a syntax error.
    EXPECT_EQ(errorNumberOf([&] { connection->execute(QString()); }), DbErrorNumber::CommandTextNotSet);
    // One statement per call: a second one is refused, not run.
    EXPECT_EQ(errorNumberOf([&] {
                  connection->execute(QStringLiteral("SELECT * FROM notes; DELETE FROM notes"));
              }),
              DbErrorNumber::SyntaxError);
    // A single trailing semicolon is accepted, and the count of 1 shows the refused DELETE above
    // never ran.
    EXPECT_EQ(connection->execute(QStringLiteral("SELECT COUNT(*) FROM notes;")).rows.value(0).value(0).toInt(), 1);
}

TEST_F(ConnectionTest, AnOpenRecordsetHoldsNoLockAgainstAnotherConnectionsWrite)
{
    auto reader = openConnection(ConnectMode::ReadWrite);
    Recordset rows;
    // The recordset is opened before the other connection writes; the test expects the update to
    // succeed without waiting on a lock and the recordset to keep showing 'first' afterwards.
    rows.open(QStringLiteral("SELECT * FROM notes"), *reader);
    auto writer = openConnection(ConnectMode::ReadWrite);
    EXPECT_EQ(writer->execute(QStringLiteral("UPDATE notes SET Note = 'changed'")).recordsAffected, 1);
    EXPECT_EQ(rows.value(QStringLiteral("Note")).toString(), QStringLiteral("first"));
}
