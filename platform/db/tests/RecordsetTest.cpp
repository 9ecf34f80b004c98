/*
 * Tests Recordset over a SQLite file that each test builds from a script and opens through a
 * read-only Connection. The tests cover walking rows, reading fields by position and by name in
 * any case, rewinding, the errors raised at the end, for unknown fields and when closed, and
 * opening on a closed connection or an unknown table.
 */
#include "Connection.h"
#include "TestErrors.h"
#include "DbErrors.h"
#include "Recordset.h"
#include "TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {
class RecordsetTest : public ::testing::Test {
protected:
    // Each test gets its own file in its own temporary directory. The members are destroyed in
    // reverse order, so the connection closes before the directory and its file are removed.
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("db.mde"));
        // The rows hold a null, a CR LF inside text, an escaped quote with non-ASCII letters, and
        // a text value with leading zeros. The NOCASE collation on Generic_Name makes comparisons
        // on it ignore case.
        runSqlScript(path, QStringLiteral(
            "CREATE TABLE drugs (DrugID INTEGER PRIMARY KEY, Generic_Name TEXT COLLATE NOCASE, Comments TEXT);"
            "INSERT INTO drugs VALUES (1, 'Amoxicillin', NULL), (2, 'carprofen', 'Line one' || char(13,10) || 'Line two'),"
            " (3, 'Büffel''s remedy', '007');"));
        connection.setConnectionString(jetConnectionString(path));
        connection.setMode(ConnectMode::Read);
        connection.open();
    }

    QTemporaryDir dir;
    Connection connection;
};
}

TEST_F(RecordsetTest, WalksTheRowsWithFieldsByPositionAndByNameInAnyCase)
{
    Recordset rs;
    rs.open(QStringLiteral("SELECT * FROM drugs ORDER BY Generic_Name"), connection);
    EXPECT_EQ(rs.state(), Recordset::StateOpen);
    EXPECT_EQ(rs.fieldCount(), 3);
    EXPECT_EQ(rs.fieldName(1), QStringLiteral("Generic_Name"));
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs.value(QStringLiteral("generic_name")).toString();
    EXPECT_EQ(names, QStringList({QStringLiteral("Amoxicillin"), QStringLiteral("Büffel's remedy"),
                                  QStringLiteral("carprofen")}));
    // moveFirst rewinds after the walk, so the same recordset can be read again from its first
    // row.
    rs.moveFirst();
    EXPECT_EQ(rs.value(0).toLongLong(), 1);
    EXPECT_TRUE(rs.value(QStringLiteral("COMMENTS")).isNull());
    rs.moveNext();
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("007")); // a text column keeps its leading zeros
    rs.moveNext();
    EXPECT_EQ(rs.value(2).toString(), QStringLiteral("Line one\r\nLine two"));
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(RecordsetTest, ErrorsAtTheEndForUnknownFieldsAndWhenClosed)
{
    Recordset rs;
    // A recordset that was never opened counts as closed, so both eof and close raise
    // ClosedObject.
    EXPECT_EQ(errorNumberOf([&] { rs.eof(); }), ErrorNumber::ClosedObject);
    EXPECT_EQ(errorNumberOf([&] { rs.close(); }), ErrorNumber::ClosedObject);
    // An empty result still opens, and it is at eof at once.
    rs.open(QStringLiteral("SELECT * FROM drugs WHERE DrugID = 99"), connection);
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("DrugID")); // names stay readable at the end
    EXPECT_EQ(errorNumberOf([&] { rs.value(QStringLiteral("DrugID")); }), ErrorNumber::NoCurrentRow);
    EXPECT_EQ(errorNumberOf([&] { rs.moveNext(); }), ErrorNumber::NoCurrentRow);
    // At eof an unknown name or an out-of-range position raises FieldNotFound, not NoCurrentRow,
    // so the field check comes before the row check. Position 3 is past the fields 0 to 2.
    EXPECT_EQ(errorNumberOf([&] { rs.value(QStringLiteral("Brand_Name")); }), ErrorNumber::FieldNotFound);
    EXPECT_EQ(errorNumberOf([&] { rs.value(3); }), ErrorNumber::FieldNotFound);
    // Opening a recordset that is already open is refused with AlreadyOpen, and it stays open for
    // the close below.
    EXPECT_EQ(errorNumberOf([&] { rs.open(QStringLiteral("SELECT * FROM drugs"), connection); }),
              ErrorNumber::AlreadyOpen);
    rs.close();
    EXPECT_EQ(errorNumberOf([&] { rs.value(0); }), ErrorNumber::ClosedObject);
    EXPECT_EQ(errorNumberOf([&] { rs.close(); }), ErrorNumber::ClosedObject);
}

TEST_F(RecordsetTest, OpensOnlyOnAnOpenConnection)
{
    Recordset rs;
    Connection closed;
    EXPECT_EQ(errorNumberOf([&] { rs.open(QStringLiteral("SELECT * FROM drugs"), closed); }),
              DbErrorNumber::ConnectionNotUsable);
    EXPECT_FALSE(rs.isOpen());
    // A failed open leaves the recordset closed, so it can be opened again afterwards.
    EXPECT_EQ(errorNumberOf([&] { rs.open(QStringLiteral("SELECT * FROM nosuch"), connection); }),
              ErrorNumber::TableNotFound);
    EXPECT_FALSE(rs.isOpen());
    // Text compares without case, as Jet compared it.
    rs.open(QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = 'AMOXICILLIN'"), connection);
    // The match holds because Generic_Name is declared with NOCASE, so 'AMOXICILLIN' equals
    // 'Amoxicillin'.
    EXPECT_EQ(rs.value(QStringLiteral("DrugID")).toLongLong(), 1);
}
