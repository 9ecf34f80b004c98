/*
 * Exercises the KORBASE query and statement classes on built test databases: rsGenerator and
 * SQLGenie work on the drug database, rsGeneratorC and SQLGenieC on the client database. Each use
 * follows the same order: newStrSQL sets the text, createRS or ExecSQL runs it with a class code
 * made from the text's length, qrs() gives the rows, and cleanup closes what was opened. Failures
 * show up in one of two ways, and the tests check which. Either a message box is captured by
 * RecordingMessageService, or an error is thrown to the caller and read through errorNumberOf or a
 * caught DxoError. Two tests start helper programs with QProcess to cover a process without
 * windows and several writers saving at once.
 */
#include "ClassCode.h"
#include "TestErrors.h"
#include "ConnectionStrings.h"
#include "DbErrors.h"
#include "DeploymentSettings.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenie.h"
#include "SQLGenieC.h"
#include "rsGenerator.h"
#include "rsGeneratorC.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <cstdio>

namespace {
// Sets the SQL and opens its recordset in the order the query classes need. It leaves the object
// open, so the caller must call cleanup before the next query on the same object.
template <typename Query>
void runQuery(Query &query, const QString &sql)
{
    query.newStrSQL(sql);
    // The class code comes from the length of the same text just set. For example, "SELECT * FROM
    // nosuch" has 20 characters and gives MakeClassCode(20).
    query.createRS(MakeClassCode(sql.size()));
}

// Before each test, SetUp points the environment at the built databases. The tests read
// boxes.boxes() to count and inspect the message boxes shown since the fixture was made.
class QueryClassesTest : public ::testing::Test {
protected:
    void SetUp() override { env.useBuiltDatabases(); }

    KorbaseTestEnvironment env;
    RecordingMessageService boxes;
};
}

TEST_F(QueryClassesTest, ConnectionStringsNameTheProgramFolderAndTheDeploymentCredentials)
{
    const DeploymentSettings settings = DeploymentSettings::current();
    // programFile with an empty name gives the program folder. cleanPath drops any trailing
    // separator, so joining it with "/QEL.mde" yields exactly one slash.
    const QString dir = QDir::cleanPath(env.programFile(QString()));
    EXPECT_EQ(ConnectionStrings::drugDatabase(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + dir + QStringLiteral("/QEL.mde;User ID=")
                  + settings.workgroupUser() + QStringLiteral(";Password=") + settings.workgroupPassword()
                  + QStringLiteral(";Jet OLEDB:System database=") + dir + QStringLiteral("/QEL.mdw;"));
    // With no location set, the client connection string points into the program folder and
    // carries no credentials.
    EXPECT_EQ(ConnectionStrings::clientDatabase(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + dir + QStringLiteral("/qelclients.mdb"));
    // Once a location is set, the client connection string uses that path as given, with no
    // program folder in front of it.
    env.setClientsDBLocation(QStringLiteral("/srv/practice/clients.mdb"));
    EXPECT_EQ(ConnectionStrings::clientDatabase(),
              QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/srv/practice/clients.mdb"));
    // The credentials themselves are only checked for the user name and the password lengths.
    EXPECT_EQ(settings.workgroupUser(), QStringLiteral("QEL-Admin"));
    EXPECT_EQ(settings.workgroupPassword().size(), 12);
    EXPECT_EQ(settings.serverPassword().size(), 9);
}

TEST_F(QueryClassesTest, QueriesReadBothDatabasesAndStatementsWriteTheClientDatabase)
{
    // The factory builds the object from its registered name and hands it back through the
    // interface, as outside callers would get it.
    auto drugs = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    runQuery(*drugs, QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = 'amoxicillin'"));
    std::shared_ptr<Recordset> rs = drugs->qrs();
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("Generic_Name")).toString(), QStringLiteral("Amoxicillin"));
    // cleanup closes the recordset the object handed out, not a copy, so the next line checks the
    // reference taken earlier.
    drugs->cleanup();
    EXPECT_FALSE(rs->isOpen()); // the caller's reference sees the close
    // The object serves again after cleanup.
    runQuery(*drugs, QStringLiteral("SELECT * FROM versionInfo"));
    EXPECT_FALSE(drugs->qrs()->eof());
    drugs->cleanup();

    auto writer = ObjectFactory::createAs<ISQLGenieC>(QStringLiteral("KORBASE.SQLGenieC"));
    const QString insert = QStringLiteral("INSERT INTO patients (Client_ID, Patient_Name, Patient_Type, Patient_Size) "
                                          "VALUES(1, 'Rex', 'Dog', 'Small Animal')");
    writer->newStrSQL(insert);
    // ExecSQL reports success as a bool, and lastError stays empty on success. An INSERT of a
    // single row makes recordsAffected equal 1.
    EXPECT_TRUE(writer->ExecSQL(MakeClassCode(insert.size())));
    EXPECT_FALSE(writer->lastError().has_value());
    EXPECT_EQ(writer->recordsAffected(), 1);
    // The new row's id is read here and then looked up below through the other client class. This
    // checks that the write landed in the file the queries read.
    const qint64 newId = writer->lastInsertId();
    EXPECT_GT(newId, 1);
    writer->cleanup();

    auto clients = ObjectFactory::createAs<IrsGeneratorC>(QStringLiteral("KORBASE.rsGeneratorC"));
    runQuery(*clients, QStringLiteral("SELECT * FROM patients WHERE Patient_ID = ") + QString::number(newId));
    // The field is named in lower case although the column is Patient_Name, so lookup by name must
    // ignore case.
    EXPECT_EQ(clients->qrs()->value(QStringLiteral("patient_name")).toString(), QStringLiteral("Rex"));
    clients->cleanup();
    // None of the successful steps above may have shown a box.
    EXPECT_TRUE(boxes.boxes().isEmpty());

    // Drug database queries are read-only; its statement class may write.
    const QString update = QStringLiteral("UPDATE drugs SET Comments = 'checked' WHERE DrugID = 1");
    // The query class is built directly here rather than through the factory. The read-only rule
    // must hold either way.
    rsGenerator readOnly;
    // Running an UPDATE through the drug query class does not throw. It shows one box whose prompt
    // mentions readonly.
    runQuery(readOnly, update);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("readonly")));
    auto drugWriter = ObjectFactory::createAs<ISQLGenie>(QStringLiteral("KORBASE.SQLGenie"));
    drugWriter->newStrSQL(update);
    // The same UPDATE through the drug statement class succeeds and changes one row, DrugID 1.
    EXPECT_TRUE(drugWriter->ExecSQL(MakeClassCode(update.size())));
    EXPECT_EQ(drugWriter->recordsAffected(), 1);
    drugWriter->cleanup();
}

TEST_F(QueryClassesTest, AMissingTableShowsOneBoxAndLeavesTheRecordsetClosed)
{
    rsGenerator query;
    runQuery(query, QStringLiteral("SELECT * FROM nosuch"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    const RecordingMessageService::Box box = boxes.boxes().first();
    // A prompt has three lines joined by CR-LF: the error number, the database's own message, and
    // the statement quoted in full.
    EXPECT_EQ(box.prompt, QStringLiteral("Database Error: -2147217865\r\nno such table: nosuch\r\n"
                                         "Current Statement = \"SELECT * FROM nosuch\""));
    EXPECT_EQ(box.style, 0);
    EXPECT_EQ(box.title, QStringLiteral("KOR"));
    // After the failed createRS, qrs() still gives a recordset, but it is closed. Both eof and
    // value therefore raise ClosedObject, which errorNumberOf catches and returns as a number.
    EXPECT_EQ(errorNumberOf([&] { query.qrs()->eof(); }), ErrorNumber::ClosedObject);
    EXPECT_EQ(errorNumberOf([&] { query.qrs()->value(0); }), ErrorNumber::ClosedObject);
}

TEST_F(QueryClassesTest, AProgramWithoutWindowsGetsTheErrorOnItsErrorStreamAndGoesOn)
{
    // The same query in a program of its own that makes no QApplication: no box can be
    // shown there, so the box's title and text go to the error stream.
    QProcess program;
    // KORBASE_WITHOUT_WINDOWS names the helper program. It runs the missing-table query with no
    // arguments.
    program.start(QStringLiteral(KORBASE_WITHOUT_WINDOWS), {});
    // The wait is limited to 60 seconds. On timeout, QProcess's error string explains why.
    ASSERT_TRUE(program.waitForFinished(60000)) << program.errorString().toStdString();
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << errors.toStdString();
    // Without windows, the title and prompt are joined by ": " and end with a single newline on
    // standard error.
    EXPECT_TRUE(errors.contains(QStringLiteral("KOR: Database Error: -2147217865\r\nno such table: nosuch\r\n"
                                               "Current Statement = \"SELECT * FROM nosuch\"\n")))
        << errors.toStdString();
    // Standard output shows that the helper carried on after the error and ran without Qt Widgets.
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()), QStringLiteral("went on\nno Qt Widgets\n"));
}

TEST_F(QueryClassesTest, FourWorkstationsSavingAtOnceLoseNothing)
{
    // Four writers each save 75 records, so each table is expected to hold 75 rows per writer tag.
    constexpr int Writers = 4;
    constexpr int Each = 75;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int w = 0; w < Writers; ++w) {
        writers.push_back(std::make_unique<QProcess>());
        // All writers are started before any is awaited, so their saves overlap. Each gets its
        // tag, ws0 to ws3, and the count.
        writers.back()->start(QStringLiteral(KORBASE_CLIENT_WRITER),
                              {QStringLiteral("ws%1").arg(w), QString::number(Each)});
    }
    for (const auto &writer : writers) {
        // Each writer gets up to 120 seconds. A non-zero exit code prints both of its output
        // streams.
        ASSERT_TRUE(writer->waitForFinished(120000)) << writer->errorString().toStdString();
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardOutput().toStdString()
                                         << writer->readAllStandardError().toStdString();
    }
    for (int w = 0; w < Writers; ++w) {
        // arg(w) fills only %1, so for w = 2 the patterns become 'ws2-%'. Each writer's rows must
        // carry its tag and a dash at the start of Name and of VetComments.
        for (const QString &count : {QStringLiteral("SELECT count(*) AS n FROM clients WHERE Name LIKE 'ws%1-%'"),
                                     QStringLiteral("SELECT count(*) AS n FROM patientHistory WHERE VetComments LIKE 'ws%1-%'")}) {
            rsGeneratorC query;
            runQuery(query, count.arg(w));
            // Each count must equal Each exactly. A lost or doubled save under contention changes
            // it.
            EXPECT_EQ(query.qrs()->value(QStringLiteral("n")).toInt(), Each) << count.arg(w).toStdString();
            query.cleanup();
        }
    }
}

TEST_F(QueryClassesTest, AQueryAfterTheDrugDatabaseWasReplacedReadsTheNewFile)
{
    // Each call builds a fresh query object and cleans it up. Every reading therefore opens the
    // drug file anew rather than reusing an earlier connection.
    const auto firstGenericName = [] {
        rsGenerator drugs;
        // Ordering by DrugID makes the first row the same drug on every reading, so the before and
        // after names can be compared.
        runQuery(drugs, QStringLiteral("SELECT Generic_Name FROM drugs ORDER BY DrugID"));
        const QString name = drugs.qrs()->value(0).toString();
        drugs.cleanup();
        return name;
    };
    const QString drugFile = env.programFile(QStringLiteral("QEL.mde"));
    const QString before = firstGenericName();
    ASSERT_FALSE(before.isEmpty());

    // An update lays the new file beside the old one and renames it over it.
    const QString next = env.programFile(QStringLiteral("QEL.new"));
    ASSERT_TRUE(QFile::copy(drugFile, next));
    runScript(next, QStringLiteral("UPDATE drugs SET Generic_Name = 'Replaced ' || Generic_Name;"));
    // POSIX rename returns 0 on success and replaces the old file at its path in one step. Queries
    // made afterwards must see the new file.
    ASSERT_EQ(::rename(QFile::encodeName(next).constData(), QFile::encodeName(drugFile).constData()), 0);
    EXPECT_EQ(firstGenericName(), QStringLiteral("Replaced ") + before);

    // A backup copied over it in place: the same file and size, and SQLite's change counter
    // as it was.
    const QString backup = env.programFile(QStringLiteral("QEL.bak"));
    ASSERT_TRUE(QFile::copy(drugFile, backup));
    runScript(backup, QStringLiteral("UPDATE drugs SET Generic_Name = upper(Generic_Name);"));
    // copyOverInPlace writes the backup's bytes into the existing file rather than replacing it.
    // The query must still read the changed contents.
    copyOverInPlace(backup, drugFile);
    // The whole expected name is upper-cased because the script upper-cased the already prefixed
    // value.
    EXPECT_EQ(firstGenericName(), (QStringLiteral("Replaced ") + before).toUpper());

    // So does a client database at a new location.
    const QString elsewhere = env.programFile(QStringLiteral("elsewhere.mdb"));
    ASSERT_TRUE(QFile::copy(env.programFile(QStringLiteral("qelclients.mdb")), elsewhere));
    runScript(elsewhere, QStringLiteral("UPDATE clients SET Name = 'Moved ' || Name;"));
    // The location is set before the query object is made, because the location is read at
    // construction.
    env.setClientsDBLocation(elsewhere);
    rsGeneratorC clients;
    runQuery(clients, QStringLiteral("SELECT Name FROM clients"));
    EXPECT_EQ(clients.qrs()->value(0).toString(), QStringLiteral("Moved Demo Client"));
    clients.cleanup();
}

namespace {
// Whether this process holds `path` open (a descriptor of it).
bool openHere(const QString &path)
{
    // canonicalFilePath resolves links, so the path can be compared with the targets of the
    // descriptor links.
    const QString file = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // Each entry of /proc/self/fd is a link to something this process has open. System also lists
    // links to pipes and sockets, whose targets never equal a file path.
    for (const QFileInfo &fd : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        if (fd.symLinkTarget() == file)
            return true;
    }
    return false;
}
}

// Other workstations, restores and damage reach the client database from outside: every
// query and statement opens it for itself and closes it at cleanup.
TEST_F(QueryClassesTest, TheClientDatabaseIsOpenOnlyFromAQueryOrStatementToItsCleanup)
{
    const QString clients = env.programFile(QStringLiteral("qelclients.mdb"));
    ASSERT_FALSE(openHere(clients));
    // Two rounds check that the file can be opened again after a cleanup has closed it.
    for (int round = 0; round < 2; ++round) {
        rsGeneratorC query;
        runQuery(query, QStringLiteral("SELECT * FROM clients"));
        EXPECT_TRUE(openHere(clients));
        query.cleanup();
        EXPECT_FALSE(openHere(clients));

        SQLGenieC statement;
        const QString sql = QStringLiteral("UPDATE DXOData SET DataModelVersion = 2");
        statement.newStrSQL(sql);
        EXPECT_TRUE(statement.ExecSQL(MakeClassCode(sql.size())));
        // A statement keeps the client file open after ExecSQL returns, until its cleanup.
        EXPECT_TRUE(openHere(clients));
        statement.cleanup();
        EXPECT_FALSE(openHere(clients));
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(QueryClassesTest, AMissingDrugDatabaseShowsItsOpenErrorOnceAndCreatesNothing)
{
    const QString drugFile = env.programFile(QStringLiteral("QEL.mde"));
    // The drug file is removed first, so the query's connection has nothing to open.
    ASSERT_TRUE(QFile::remove(drugFile));
    rsGenerator query;
    runQuery(query, QStringLiteral("SELECT * FROM drugs"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The box names the cause: the connection's open, not the recordset that could not run on it.
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")
                                                        + QString::number(ErrorNumber::DatabaseError)
                                                        + QStringLiteral("\r\nCould not find file '") + drugFile))
        << boxes.boxes().first().prompt.toStdString();
    // The recordset from the failed query is closed, and the failed open has not created an empty
    // file at that path.
    EXPECT_FALSE(query.qrs()->isOpen());
    EXPECT_FALSE(QFileInfo::exists(drugFile));
}

TEST_F(QueryClassesTest, AMissingClientDatabaseFailsToTheCallerWithoutABoxOrANewFile)
{
    // The first path lies in a folder that does not exist. The second is a missing file in the
    // existing program folder.
    const QString missing = env.programFile(QStringLiteral("elsewhere/qelclients.mdb"));
    const QString missingHere = env.programFile(QStringLiteral("other.mdb"));
    for (const QString &path : {missing, missingHere}) {
        env.setClientsDBLocation(path);
        rsGeneratorC query;
        try {
            // For the client database the query class throws a DxoError with DatabaseError and the
            // path in its description. It shows no box.
            runQuery(query, QStringLiteral("SELECT * FROM clients"));
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const DxoError &e) {
            EXPECT_EQ(e.number(), ErrorNumber::DatabaseError);
            EXPECT_TRUE(e.description().contains(path));
        }
        EXPECT_TRUE(boxes.boxes().isEmpty());

        // The statement class reports it in its box, and now also to a caller that asks.
        SQLGenieC statement;
        const QString sql = QStringLiteral("INSERT INTO TempTbl (tempFld) VALUES ('test')");
        statement.newStrSQL(sql);
        // The statement class returns false, keeps the error for lastError, and shows one box for
        // the same failure.
        EXPECT_FALSE(statement.ExecSQL(MakeClassCode(sql.size())));
        ASSERT_TRUE(statement.lastError().has_value());
        EXPECT_EQ(boxes.boxes().size(), 1);
        // Clearing the boxes lets the next path's count start from zero.
        boxes.clear();
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    // The failed opens made neither the missing file nor its missing folder.
    EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("elsewhere"))));

    // With no location setting at all, building either client class throws SettingsError from its
    // constructor.
    env.removeClientsDBLocation();
    EXPECT_EQ(errorNumberOf([] { rsGeneratorC query; }), ErrorNumber::SettingsError);
    EXPECT_EQ(errorNumberOf([] { SQLGenieC statement; }), ErrorNumber::SettingsError);
}

TEST_F(QueryClassesTest, ClientsDBLocationIsReadWhenTheObjectIsMade)
{
    // The location is read when the object is made, so setting a missing path afterwards does not
    // affect this query.
    rsGeneratorC query; // the program folder's database
    env.setClientsDBLocation(env.programFile(QStringLiteral("missing.mdb")));
    runQuery(query, QStringLiteral("SELECT * FROM clients"));
    EXPECT_EQ(query.qrs()->value(QStringLiteral("Name")).toString(), QStringLiteral("Demo Client"));
    query.cleanup();
}

TEST_F(QueryClassesTest, AFailingStatementShowsItsBoxAndTellsTheCallerThatAsks)
{
    SQLGenieC statement;
    const QString sql = QStringLiteral("INSERT INTO nosuch (a) VALUES (1)");
    statement.newStrSQL(sql);
    EXPECT_FALSE(statement.ExecSQL(MakeClassCode(sql.size())));
    ASSERT_TRUE(statement.lastError().has_value());
    // The error kept for the caller carries TableNotFound. The box shows the database's number and
    // message for the same failure.
    EXPECT_EQ(statement.lastError()->number(), ErrorNumber::TableNotFound);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().prompt,
              QStringLiteral("Database Error: -2147217865\r\nno such table: nosuch\r\nCurrent Statement = \"") + sql
                  + QLatin1Char('"'));
    statement.cleanup(); // the connection itself had opened

    // A date that is not an ISO text is refused, not stored for later comparisons to trip on.
    const QString badDate = QStringLiteral("INSERT INTO patientHistory (PatientID,DrugID,StartDate,EndDate,"
                                           "VetComments,PrescriptionText) VALUES (1, 2, '3/15/2024', '3/25/2024', '', '')");
    // The statement object is used again after cleanup. The date in US form must make ExecSQL
    // return false.
    statement.newStrSQL(badDate);
    EXPECT_FALSE(statement.ExecSQL(MakeClassCode(badDate.size())));
    statement.cleanup();
}

TEST_F(QueryClassesTest, AStatementOnADatabaseThatCannotBeOpenedShowsWhyItCouldNot)
{
    const QString clients = env.programFile(QStringLiteral("qelclients.mdb"));
    const struct {
        const char *damage;
        QString cause;
    } cases[] = {{"missing", QStringLiteral("Could not find file '") + clients + QStringLiteral("'.")},
                 {"no database", QStringLiteral("file is not a database")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.damage);
        // The file is removed on every case. In the first case that is all the damage, and a
        // missing file makes QFile::remove simply fail.
        QFile::remove(clients);
        if (QByteArray(c.damage) == "no database") {
            QFile file(clients);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // 4096 bytes of 'x' make a file that exists but is not a database.
            file.write(QByteArray(4096, 'x'));
        }
        // The statement is made after the damage, so its open meets the damaged file.
        SQLGenieC statement;
        const QString sql = QStringLiteral("UPDATE DXOData SET DataModelVersion = 2");
        statement.newStrSQL(sql);
        EXPECT_FALSE(statement.ExecSQL(MakeClassCode(sql.size())));
        ASSERT_EQ(boxes.boxes().size(), 1);
        // The cause must stand as its own line between CR-LF pairs, right after the error number
        // line.
        EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("\r\n") + c.cause + QStringLiteral("\r\n")))
            << boxes.boxes().first().prompt.toStdString();
        boxes.clear();
    }
}

TEST_F(QueryClassesTest, CleanupOfWhatIsNotOpenFailsWithTheClosedObjectError)
{
    rsGenerator drugs;
    // A cleanup with nothing open raises ClosedObject, both before any query and after a cleanup
    // that already closed it.
    EXPECT_EQ(errorNumberOf([&] { drugs.cleanup(); }), ErrorNumber::ClosedObject);
    runQuery(drugs, QStringLiteral("SELECT * FROM drugs"));
    drugs.cleanup();
    EXPECT_EQ(errorNumberOf([&] { drugs.cleanup(); }), ErrorNumber::ClosedObject);

    rsGeneratorC clients;
    EXPECT_EQ(errorNumberOf([&] { clients.cleanup(); }), ErrorNumber::ClosedObject);
    runQuery(clients, QStringLiteral("SELECT * FROM clients"));
    clients.cleanup();
    EXPECT_EQ(errorNumberOf([&] { clients.cleanup(); }), ErrorNumber::ClosedObject);

    SQLGenie drugStatement;
    // The drug statement class has never executed anything, so its first cleanup already finds
    // nothing open.
    EXPECT_EQ(errorNumberOf([&] { drugStatement.cleanup(); }), ErrorNumber::ClosedObject);
    SQLGenieC clientStatement;
    const QString sql = QStringLiteral("UPDATE DXOData SET DataModelVersion = 2");
    clientStatement.newStrSQL(sql);
    EXPECT_TRUE(clientStatement.ExecSQL(MakeClassCode(sql.size())));
    clientStatement.cleanup();
    EXPECT_EQ(errorNumberOf([&] { clientStatement.cleanup(); }), ErrorNumber::ClosedObject);
    // These errors are only thrown to the caller: none of them showed a box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(QueryClassesTest, ASecondQueryWithoutCleanupMeetsTheAlreadyOpenError)
{
    rsGenerator drugs;
    runQuery(drugs, QStringLiteral("SELECT * FROM drugs WHERE DrugID = 1"));
    // The second createRS on the drug query class shows an AlreadyOpen box instead of throwing. It
    // leaves the first query's rows in place.
    runQuery(drugs, QStringLiteral("SELECT * FROM drugs WHERE DrugID = 2"));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")
                                                        + QString::number(ErrorNumber::AlreadyOpen)));
    EXPECT_EQ(drugs.qrs()->value(QStringLiteral("DrugID")).toInt(), 1); // the first query's rows stay
    drugs.cleanup();
    boxes.clear();

    rsGeneratorC clients;
    runQuery(clients, QStringLiteral("SELECT * FROM clients"));
    // The client query class throws AlreadyOpen to the caller instead.
    EXPECT_EQ(errorNumberOf([&] { runQuery(clients, QStringLiteral("SELECT * FROM patients")); }),
              ErrorNumber::AlreadyOpen);
    clients.cleanup();

    // A second statement still runs on the open connection, and the box still shows.
    SQLGenieC statement;
    const QString sql = QStringLiteral("UPDATE DXOData SET DataModelVersion = 2");
    statement.newStrSQL(sql);
    EXPECT_TRUE(statement.ExecSQL(MakeClassCode(sql.size())));
    EXPECT_TRUE(boxes.boxes().isEmpty());
    // The second ExecSQL still returns true, yet it shows a box and records AlreadyOpen for
    // lastError.
    EXPECT_TRUE(statement.ExecSQL(MakeClassCode(sql.size())));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(statement.lastError()->number(), ErrorNumber::AlreadyOpen);
    statement.cleanup();
}
