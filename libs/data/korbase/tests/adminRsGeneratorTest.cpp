/*
 * Runs the adminRsGenerator query object against a live PostgreSQL test server: each test sets SQL
 * with newStrSQL, opens it with createRS and a token built from that SQL's length, then reads rows
 * through qrs. The fixture points PGHOST and PGPORT at the server and puts the old values back
 * afterwards. It also drives a fake tick clock, so a rewritten deployment password is read again.
 * Failures are checked through the boxes a RecordingMessageService records, through thrown
 * DxoError numbers and, for the password, through captured stderr and Qt log output.
 */
#include "ClassCode.h"
#include "TestErrors.h"
#include "Connection.h"
#include "DbErrors.h"
#include "DeploymentSettings.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "TickClock.h"
#include "adminRsGenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

// Against the throwaway server of scripts/test-services. "(local)" reaches it through
// PGHOST and PGPORT, set here from PG_TEST_HOST and PG_TEST_PORT.
namespace {
// The token is MakeClassCode of the length of the same string just passed to newStrSQL. createRS
// refuses any other length, so both calls must use one string, in this order.
void runQuery(IadminRsGenerator &query, const QString &sql)
{
    query.newStrSQL(sql);
    query.createRS(MakeClassCode(sql.size()));
}

// Everything written to the process's stderr and through Qt's message handler while it lives.
class OutputCapture {
public:
    // Clears the shared list first, so messages from an earlier capture cannot show up in this
    // one.
    OutputCapture()
    {
        s_messages.clear();
        // A QtMessageHandler is a plain function pointer, so the lambda cannot capture anything
        // and writes to the static list instead.
        m_previousHandler = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
            s_messages.append(text);
        });
        m_file.open();
        // Flushing before the swap sends text already buffered to the real stderr, not into the
        // capture file.
        std::fflush(stderr);
        // Keeps a duplicate of the real stderr descriptor so restore can put it back.
        m_savedStderr = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~OutputCapture() { restore(); }

    QString text()
    {
        // Restoring first flushes what is still buffered into the file and sends later writes back
        // to the real stderr.
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll()) + s_messages.join(QLatin1Char('\n'));
    }

private:
    void restore()
    {
        // A negative descriptor means the capture is already undone, so the destructor does
        // nothing after text() has run.
        if (m_savedStderr < 0)
            return;
        std::fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
        m_savedStderr = -1;
        qInstallMessageHandler(m_previousHandler);
    }

    // Static because the capture-less handler lambda has no other place to write.
    static inline QStringList s_messages;
    QtMessageHandler m_previousHandler = nullptr;
    QTemporaryFile m_file;
    int m_savedStderr = -1;
};

class AdminRsGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QByteArray host = qgetenv("PG_TEST_HOST");
        const QByteArray port = qgetenv("PG_TEST_PORT");
        if (host.isEmpty() || port.isEmpty())
            GTEST_SKIP() << "No PostgreSQL server for the tests: PG_TEST_HOST and PG_TEST_PORT are not set "
                            "(source scripts/test-services to start one).";
        // The previous values are saved so that TearDown can give later tests the environment
        // unchanged.
        m_oldHost = qgetenv("PGHOST");
        m_oldPort = qgetenv("PGPORT");
        qputenv("PGHOST", host);
        qputenv("PGPORT", port);
        // Set only once the variables have been changed, so TearDown after a skipped test leaves
        // the environment alone.
        m_pointedAtServer = true;
    }

    void TearDown() override
    {
        if (!m_pointedAtServer)
            return;
        for (const auto &[name, old] : {std::pair{"PGHOST", m_oldHost}, std::pair{"PGPORT", m_oldPort}}) {
            // qgetenv gives an empty array for an unset variable, so an empty saved value is unset
            // rather than set to an empty string.
            if (old.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, old);
        }
    }

    // The program folder's deployment file with another server password, looked at again
    // once the clock has moved on past the recheck time.
    void setServerPassword(const QString &password)
    {
        QSettings file(env.programFile(DeploymentSettings::fileName()), QSettings::IniFormat);
        file.setValue(QStringLiteral("Database/ServerPassword"), password);
        // Syncing writes the file to disk before the clock moves, so the recheck finds the new
        // value.
        file.sync();
        m_ticks += DeploymentSettings::RecheckAfterMs;
    }

    // Runs `sql` on the server as the deployment's server user, outside the class under test.
    static void runOnServer(const QString &sql)
    {
        const DeploymentSettings settings = DeploymentSettings::current();
        Connection connection;
        // Uses the deployment's current user and password, so after setServerPassword this login
        // fails too and throws a DxoError.
        connection.setConnectionString(QStringLiteral("Provider=SQLOLEDB.1;User ID=") + settings.serverUser()
                                       + QStringLiteral(";Password=") + settings.serverPassword()
                                       + QStringLiteral(";Initial Catalog=QEL;Data Source=(local)"));
        connection.open();
        connection.execute(sql);
    }

    KorbaseTestEnvironment env;
    RecordingMessageService boxes;

private:
    quint32 m_ticks = 0;
    // Declared after m_ticks so it is built after it; each read of the tick source returns m_ticks
    // as it is then, so raising m_ticks moves time forward for any code that reads TickClock.
    const TickClock::TickSourceScope m_clock{[this] { return m_ticks; }};
    QByteArray m_oldHost;
    QByteArray m_oldPort;
    bool m_pointedAtServer = false;
};
}

TEST_F(AdminRsGeneratorTest, AQueryReturnsItsRowsAndTheObjectServesAgain)
{
    // Test cases run in parallel processes: each has a table of its own.
    const QString table = QStringLiteral("admin_doses_%1").arg(QCoreApplication::applicationPid());
    runOnServer(QStringLiteral("CREATE TABLE %1 (\"DoseID\" integer, \"Drug_Name\" text, \"Comments\" text)").arg(table));
    // Its destructor drops the table when the scope ends, also when a failed ASSERT leaves the
    // test early.
    struct DropTable {
        QString name;
        ~DropTable() { runOnServer(QStringLiteral("DROP TABLE ") + name); }
    } dropTable{table};
    runOnServer(QStringLiteral("INSERT INTO %1 VALUES (1, 'Amoxicillin', NULL), (2, 'Cefalexin', 'oral')").arg(table));

    auto query = ObjectFactory::createAs<IadminRsGenerator>(QStringLiteral("KORBASE.adminRsGenerator"));
    EXPECT_EQ(query->currentStrSQL(), QStringLiteral("No SQL Statement has been set"));
    runQuery(*query, QStringLiteral("SELECT * FROM %1 ORDER BY \"DoseID\"").arg(table));
    std::shared_ptr<Recordset> rs = query->qrs();
    ASSERT_TRUE(rs->isOpen());
    // The lookups use lower, upper and mixed case for the same columns, so field names are matched
    // without regard to case.
    EXPECT_EQ(rs->value(QStringLiteral("doseid")).toInt(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("DRUG_NAME")).toString(), QStringLiteral("Amoxicillin"));
    EXPECT_TRUE(rs->value(QStringLiteral("comments")).isNull());
    rs->moveNext();
    EXPECT_EQ(rs->value(QStringLiteral("Comments")).toString(), QStringLiteral("oral"));
    rs->moveNext();
    EXPECT_TRUE(rs->eof());
    query->cleanup();
    EXPECT_FALSE(rs->isOpen()); // the caller's reference sees the close
    EXPECT_FALSE(query->qrs()->isOpen());

    // After cleanup the object runs another query, on the catalog and as the user of the deployment.
    runQuery(*query, QStringLiteral("SELECT current_database() AS Catalog, current_user AS UserName"));
    // QEL is the Initial Catalog of the deployment connection, which is why the query runs on that
    // catalog.
    EXPECT_EQ(query->qrs()->value(QStringLiteral("catalog")).toString(), QStringLiteral("QEL"));
    EXPECT_EQ(query->qrs()->value(QStringLiteral("username")).toString(), DeploymentSettings::current().serverUser());
    query->cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(AdminRsGeneratorTest, AFailureShowsOneBoxForTheLastErrorAndNoneReachesTheCaller)
{
    struct Case {
        const char *name;
        QString sql;
        QString wrongPassword; // empty: the deployment's own
        QString expectedError;
    };
    // The wrong-password case must stay last: setServerPassword holds for the rest of the test, so
    // any case after it would fail at login as well.
    const Case cases[] = {
        {"missing table", QStringLiteral("SELECT * FROM nosuch"), QString(),
         QString::number(ErrorNumber::TableNotFound) + QStringLiteral("\r\nrelation \"nosuch\" does not exist")},
        // The connection refuses the login: the box names that, not the recordset that could not open.
        {"wrong password", QStringLiteral("SELECT 1"), QStringLiteral("NotThePassword"),
         QString::number(ErrorNumber::DatabaseError) + QStringLiteral("\r\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        if (!c.wrongPassword.isEmpty())
            setServerPassword(c.wrongPassword);
        // A fresh object for each case, so no recordset left open by one case can meet the next.
        adminRsGenerator query;
        runQuery(query, c.sql); // raises nothing
        ASSERT_EQ(boxes.boxes().size(), 1);
        const RecordingMessageService::Box box = boxes.boxes().first();
        EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Database Error: ") + c.expectedError)) << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.endsWith(QStringLiteral("\r\nCurrent Statement = \"") + c.sql + QLatin1Char('"')))
            << box.prompt.toStdString();
        if (!c.wrongPassword.isEmpty()) {
            EXPECT_TRUE(box.prompt.contains(QStringLiteral("password authentication failed")));
            // The server's message is shown, but the password that was tried must not be.
            EXPECT_FALSE(box.prompt.contains(c.wrongPassword));
        }
        EXPECT_EQ(box.style, 0);
        EXPECT_EQ(box.title, QStringLiteral("KOR"));
        EXPECT_FALSE(query.qrs()->isOpen());
        // Reading the recordset a failed query left behind raises ClosedObject rather than giving
        // a value.
        EXPECT_EQ(errorNumberOf([&] { query.qrs()->eof(); }), ErrorNumber::ClosedObject);
    }
}

TEST_F(AdminRsGeneratorTest, ARefusedTokenOpensNothing)
{
    const QString sql = QStringLiteral("SELECT 1 AS One");
    struct Case {
        const char *name;
        QString sql;
        QString token;
    };
    const Case cases[] = {
        // Before any newStrSQL the callee counts 0, not the 29 characters of currentStrSQL.
        {"token from currentStrSQL", QString(), MakeClassCode(qint32(29))},
        {"token for another length", sql, MakeClassCode(sql.size() + 1)},
        {"no token", sql, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        adminRsGenerator query;
        // With no SQL set, no newStrSQL is called, and the token is checked against a count of 0.
        if (!c.sql.isEmpty())
            query.newStrSQL(c.sql);
        try {
            query.createRS(c.token);
            ADD_FAILURE() << "token accepted";
        } catch (const DxoError &e) {
            // The refused token is the one failure that reaches the caller, as a DxoError and not
            // as a box.
            EXPECT_EQ(e.number(), ErrorNumber::TokenError);
            EXPECT_EQ(e.source(), QStringLiteral("DXO"));
        }
        EXPECT_FALSE(query.qrs()->isOpen());
        // Had the connection opened, a valid call would now meet the already-open error.
        runQuery(query, sql);
        EXPECT_EQ(query.qrs()->value(QStringLiteral("one")).toInt(), 1);
        query.cleanup();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(AdminRsGeneratorTest, CleanupOfWhatIsNotOpenFailsAndASecondQueryKeepsTheFirstRows)
{
    adminRsGenerator query;
    // Cleanup before any query, and again after a cleanup, throws ClosedObject instead of doing
    // nothing.
    EXPECT_EQ(errorNumberOf([&] { query.cleanup(); }), ErrorNumber::ClosedObject);
    runQuery(query, QStringLiteral("SELECT 1 AS n"));
    query.cleanup();
    EXPECT_EQ(errorNumberOf([&] { query.cleanup(); }), ErrorNumber::ClosedObject);
    EXPECT_TRUE(boxes.boxes().isEmpty());

    runQuery(query, QStringLiteral("SELECT 1 AS n"));
    // The first recordset is still open, so this call shows an AlreadyOpen box and does not throw.
    runQuery(query, QStringLiteral("SELECT 2 AS n"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")
                                                        + QString::number(ErrorNumber::AlreadyOpen)));
    // The rows of the first query are still there, because the refused second query replaced
    // nothing.
    EXPECT_EQ(query.qrs()->value(QStringLiteral("N")).toInt(), 1);
    query.cleanup();
}

TEST_F(AdminRsGeneratorTest, ThePasswordNeverShowsInABoxALogLineOrAnError)
{
    // Read before setServerPassword changes the file, so this is the real password.
    const QString password = DeploymentSettings::current().serverPassword();
    const QString wrong = QStringLiteral("NotThePassword");
    // Capture starts before any query, so every stderr write and Qt log line from both failures is
    // caught.
    OutputCapture output;
    QStringList errors;

    adminRsGenerator missingTable;
    runQuery(missingTable, QStringLiteral("SELECT * FROM nosuch"));

    setServerPassword(wrong);
    adminRsGenerator refused;
    runQuery(refused, QStringLiteral("SELECT 1"));
    // The login error itself, which the box does not show (the last error is the recordset's).
    try {
        runOnServer(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "the wrong password was accepted";
    } catch (const DxoError &e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("password authentication failed")));
        // what() is checked as well as description(), since either one may be printed by code that
        // catches the error.
        errors << e.description() << QString::fromUtf8(e.what());
    }

    // One box each for the missing table and for the refused login.
    ASSERT_EQ(boxes.boxes().size(), 2);
    QStringList shown = errors;
    for (const RecordingMessageService::Box &box : boxes.boxes())
        shown << box.prompt << box.title;
    // text() also undoes the capture, so any failure output from the checks below reaches the real
    // stderr.
    shown << output.text();
    for (const QString &text : shown) {
        EXPECT_FALSE(text.contains(password)) << text.toStdString();
        EXPECT_FALSE(text.contains(wrong)) << text.toStdString();
    }
}
