/*
 * Tests Connection and Recordset against a live PostgreSQL server. They cover reading typed values
 * and nulls, counting changed rows and turning server errors into DxoError numbers. They also
 * check that read-only mode refuses changes, that "(local)" or an empty data source resolves
 * through PGHOST and PGPORT, and that connection values and passwords stay out of connection
 * syntax and error texts. The fixture takes the host and port from the environment and the
 * credentials from the deployment settings, and skips the test when no server is named. Tests
 * build their connection text with connectionString and open it through open. errorOf turns a
 * thrown DxoError into a value to compare, and ScopedVariable changes environment variables for a
 * block.
 */
#include "Connection.h"
#include "DbErrors.h"
#include "Recordset.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <functional>

// Against the throwaway server of scripts/test-services: its address comes from PG_TEST_HOST
// and PG_TEST_PORT, its user and password from the built deployment settings.
namespace {
// Returns the DxoError that the action throws. When nothing is thrown it returns an error numbered
// 0 with empty texts, so a check against an expected number fails instead of the test stopping.
// Exceptions of other types pass through unchanged.
DxoError errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DxoError &e) {
        return e;
    }
    return {0, QString(), QString()};
}

class PgProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = qEnvironmentVariable("PG_TEST_HOST");
        port = qEnvironmentVariable("PG_TEST_PORT");
        // GTEST_SKIP in SetUp ends SetUp and marks the test as skipped, so no test body runs
        // without a configured server.
        if (host.isEmpty() || port.isEmpty())
            GTEST_SKIP() << "No PostgreSQL server for the tests: PG_TEST_HOST and PG_TEST_PORT are not set "
                            "(source scripts/test-services to start one).";
        // When DXO_PROGRAM_DIR is unset, QDir of an empty path is the current directory, so the
        // settings file is looked up there.
        const QSettings deployment(QDir(qEnvironmentVariable("DXO_PROGRAM_DIR")).filePath("dxo-deployment.ini"),
                                   QSettings::IniFormat);
        user = deployment.value("Database/ServerUser").toString();
        password = deployment.value("Database/ServerPassword").toString();
        // A failed ASSERT in SetUp stops the test before its body runs, so no test tries to
        // connect with empty credentials.
        ASSERT_FALSE(user.isEmpty());
        ASSERT_FALSE(password.isEmpty());
    }

    // Builds the semicolon-separated key=value text the provider parses. The catalog defaults to
    // QEL, the database that current_database() is expected to report, and tests that need an odd
    // catalog pass their own.
    QString connectionString(const QString &dataSource, const QString &catalog = QStringLiteral("QEL")) const
    {
        return QStringLiteral("Provider=SQLOLEDB.1;Persist Security Info=True;Password=") + password
               + QStringLiteral(";User ID=") + user + QStringLiteral(";Initial Catalog=") + catalog
               + QStringLiteral(";Data Source=") + dataSource;
    }

    // Joins host and port with a comma, the form the data source takes here: host "h" and port
    // "5433" give "h,5433".
    QString serverAddress() const { return host + QLatin1Char(',') + port; }

    // Returns a connection that is already open. open() throws DxoError when it fails, so the test
    // stops there with the server's message.
    std::unique_ptr<Connection> open(const QString &connectionString, ConnectMode mode = ConnectMode::ReadWrite)
    {
        auto connection = std::make_unique<Connection>();
        connection->setConnectionString(connectionString);
        connection->setMode(mode);
        connection->open();
        return connection;
    }

    QString host;
    QString port;
    QString user;
    QString password;
};

// Sets an environment variable for the life of the object (unset when empty).
class ScopedVariable {
public:
    // Records the old value and, separately, whether the variable was set at all, so that an unset
    // variable is unset again rather than restored as empty.
    ScopedVariable(const char *name, const QString &value)
        : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Points at the caller's name string, which must outlive the object. Every caller here passes
    // a string literal.
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};
}

TEST_F(PgProviderTest, ARecordsetReadsTypedValuesNullAndFieldsByAnyCase)
{
    auto connection = open(connectionString(serverAddress()));
    Recordset rs;
    // The first row fills every typed column, and the second leaves every column but the id, the
    // text and the boolean null. Quoted aliases keep their case while unquoted ones are folded to
    // lower case, which the case-insensitive lookups below must bridge. ORDER BY 1 fixes the row
    // order by DrugID.
    rs.open(QStringLiteral("SELECT * FROM (VALUES "
                           "(1, 'Amoxicillin', NULL::text, 12.5::float8, 9000000000::int8, true, 12.50::numeric, "
                           " DATE '2024-03-15', '\\x00ff'::bytea),"
                           "(2, 'Cefalexin ÄÖ – µg', 'oral', NULL, NULL, false, NULL, NULL, NULL)) "
                           "AS t(\"DrugID\", generic_name, \"Comments\", dose, big, active, price, \"StartDate\", raw) "
                           "ORDER BY 1"),
            *connection);
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fieldName(0), QStringLiteral("DrugID"));
    EXPECT_EQ(rs.value(QStringLiteral("drugid")), QVariant(qlonglong(1)));
    EXPECT_EQ(rs.value(QStringLiteral("GENERIC_NAME")), QVariant(QStringLiteral("Amoxicillin")));
    EXPECT_TRUE(rs.value(QStringLiteral("comments")).isNull());
    EXPECT_EQ(rs.value(QStringLiteral("Dose")), QVariant(12.5));
    // 9000000000 is larger than 32 bits, so the int8 must come back as a 64-bit integer.
    EXPECT_EQ(rs.value(QStringLiteral("big")), QVariant(qlonglong(9000000000LL)));
    EXPECT_EQ(rs.value(QStringLiteral("active")), QVariant(true));
    // A numeric is returned as its text, so the scale written in the query survives as "12.50".
    EXPECT_EQ(rs.value(QStringLiteral("price")), QVariant(QStringLiteral("12.50"))); // exact, not rounded
    EXPECT_EQ(rs.value(QStringLiteral("startdate")), QVariant(QStringLiteral("2024-03-15")));
    // The explicit length of 2 is needed because the expected bytes begin with a zero byte, which
    // would otherwise end the literal.
    EXPECT_EQ(rs.value(QStringLiteral("raw")), QVariant(QByteArray("\x00\xff", 2)));
    rs.moveNext();
    // Non-ASCII text and symbols must survive the round trip through the server unchanged.
    EXPECT_EQ(rs.value(QStringLiteral("Generic_Name")).toString(), QStringLiteral("Cefalexin ÄÖ – µg"));
    for (const char *field : {"dose", "big", "price", "StartDate", "raw"})
        EXPECT_TRUE(rs.value(QString::fromLatin1(field)).isNull()) << field;
    EXPECT_EQ(rs.value(QStringLiteral("active")), QVariant(false));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row, reading by position raises NoCurrentRow, not a field error.
    EXPECT_EQ(errorOf([&] { rs.value(0); }).number(), ErrorNumber::NoCurrentRow);
    EXPECT_EQ(errorOf([&] { rs.value(QStringLiteral("nosuch")); }).number(), ErrorNumber::FieldNotFound);
    rs.close();
    // After close, even eof raises ClosedObject instead of reporting a position.
    EXPECT_EQ(errorOf([&] { rs.eof(); }).number(), ErrorNumber::ClosedObject);
}

TEST_F(PgProviderTest, ChangesCountTheirRowsAndFailuresKeepTheConnectionUsable)
{
    auto connection = open(connectionString(serverAddress()));
    connection->execute(QStringLiteral("CREATE TEMP TABLE notes (id serial PRIMARY KEY, note text)"));
    EXPECT_EQ(connection->execute(QStringLiteral("INSERT INTO notes (note) VALUES ('a'), ('b')")).recordsAffected, 2);
    // RETURNING gives both a row count and rows. The serial column numbers 'a' as 1 and 'b' as 2,
    // so only one row changes and the result is [[2]].
    const StatementResult returning =
        connection->execute(QStringLiteral("UPDATE notes SET note = 'c' WHERE id = 2 RETURNING id"));
    EXPECT_EQ(returning.recordsAffected, 1);
    EXPECT_EQ(returning.rows, QList<QVariantList>({{QVariant(qlonglong(2))}}));
    Recordset change; // a change gives no columns and leaves the recordset closed
    change.open(QStringLiteral("DELETE FROM notes WHERE id = 1"), *connection);
    EXPECT_FALSE(change.isOpen());

    struct Case {
        const char *sql;
        qint32 number;
        const char *description;
    };
    // Each statement pairs the expected DxoError number with the server's own message, which is
    // kept as the description. A text holding two statements is refused whole, so its DELETE never
    // runs.
    const Case cases[] = {
        {"SELECT * FROM nosuch", ErrorNumber::TableNotFound, "relation \"nosuch\" does not exist"},
        {"SELEC 1", DbErrorNumber::SyntaxError, "syntax error at or near \"SELEC\""},
        {"SELECT 1; DELETE FROM notes", DbErrorNumber::SyntaxError,
         "cannot insert multiple commands into a prepared statement"},
        {"", DbErrorNumber::CommandTextNotSet, "Command text was not set for the command object."},
    };
    for (const Case &c : cases) {
        // Every case runs on the same connection, so a failure that left it unusable would make
        // the later cases and the final SELECT fail.
        const DxoError error = errorOf([&] { connection->execute(QString::fromUtf8(c.sql)); });
        EXPECT_EQ(error.number(), c.number) << c.sql;
        EXPECT_EQ(error.description(), QString::fromUtf8(c.description)) << c.sql;
    }
    // Nothing was deleted by the refused pair, and the connection still answers.
    EXPECT_EQ(connection->execute(QStringLiteral("SELECT note FROM notes")).rows,
              QList<QVariantList>({{QVariant(QStringLiteral("c"))}}));
}

TEST_F(PgProviderTest, AReadOnlyConnectionRefusesChanges)
{
    // The server itself refuses a change in this mode. Its message, mapped to DatabaseError, must
    // contain "read-only".
    auto connection = open(connectionString(serverAddress()), ConnectMode::Read);
    EXPECT_EQ(connection->execute(QStringLiteral("SELECT 1")).rows.size(), 1);
    const DxoError error = errorOf([&] { connection->execute(QStringLiteral("CREATE TEMP TABLE t (a int)")); });
    EXPECT_EQ(error.number(), ErrorNumber::DatabaseError);
    EXPECT_TRUE(error.description().contains(QStringLiteral("read-only"))) << error.description().toStdString();
}

TEST_F(PgProviderTest, LocalMeansTheServerOfPgHostAndPgPort)
{
    {
        // The inner block restores PGHOST and PGPORT before the second part sets them again with
        // port 1.
        const ScopedVariable pgHost("PGHOST", host);
        const ScopedVariable pgPort("PGPORT", port);
        // "(local)" in either case, and an empty data source, all mean the server named by PGHOST
        // and PGPORT. Each is checked by the database and user the session reports.
        for (const QString &local : {QStringLiteral("(local)"), QStringLiteral("(LOCAL)"), QString()}) {
            auto connection = open(connectionString(local));
            EXPECT_EQ(connection->execute(QStringLiteral("SELECT current_database(), current_user")).rows,
                      QList<QVariantList>({{QVariant(QStringLiteral("QEL")), QVariant(user)}}));
        }
    }
    // Port 1 has no server: the local server of that setting refuses the connection.
    const ScopedVariable pgHost("PGHOST", host);
    const ScopedVariable pgPort("PGPORT", QStringLiteral("1"));
    Connection connection;
    connection.setConnectionString(connectionString(QStringLiteral("(local)")));
    // The connection to port 1 fails, so open raises DatabaseError and leaves the connection
    // closed.
    const DxoError error = errorOf([&] { connection.open(); });
    EXPECT_EQ(error.number(), ErrorNumber::DatabaseError);
    EXPECT_TRUE(error.description().contains(QStringLiteral("port 1 failed"))) << error.description().toStdString();
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(PgProviderTest, ConnectionValuesAreNeverReadAsConnectionSyntax)
{
    // Pasted into a libpq connection text, this catalog would connect to QEL.
    Connection connection;
    // The catalog is passed as a plain database name. If it were pasted into connection text, its
    // "dbname=QEL" would select QEL; the server must instead report a database of that literal
    // name missing.
    connection.setConnectionString(connectionString(serverAddress(), QStringLiteral("\"dbname=QEL\"")));
    const DxoError error = errorOf([&] { connection.open(); });
    EXPECT_TRUE(error.description().contains(QStringLiteral("database \"dbname=QEL\" does not exist")))
        << error.description().toStdString();
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(PgProviderTest, AWrongPasswordIsRefusedWithoutShowingEitherPassword)
{
    // The wrong password holds a semicolon and a space, so the test quotes it in the connection
    // text. It must still be read as one value.
    const QString wrong = QStringLiteral("Wr0ng;Pass word");
    QString text = connectionString(serverAddress());
    text.replace(QStringLiteral("Password=") + password + QLatin1Char(';'),
                 QStringLiteral("Password=\"") + wrong + QStringLiteral("\";"));
    Connection connection;
    connection.setConnectionString(text);
    const DxoError error = errorOf([&] { connection.open(); });
    EXPECT_EQ(error.number(), ErrorNumber::DatabaseError);
    EXPECT_TRUE(error.description().contains(QStringLiteral("password authentication failed for user \"") + user))
        << error.description().toStdString();
    // The error description and what() must contain neither the wrong password nor the real one.
    for (const QString &secret : {wrong, password}) {
        EXPECT_FALSE(error.description().contains(secret));
        EXPECT_FALSE(QString::fromUtf8(error.what()).contains(secret));
    }
    EXPECT_FALSE(connection.isOpen());
}
