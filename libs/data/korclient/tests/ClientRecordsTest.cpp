/*
 * Tests the client and patient objects against a client database built fresh for each test from
 * its schema and seed rows. The tests run the editors' inserts and updates, check each row read
 * back by ID and by name, and check the ordering of the lists. They also check what happens on
 * failure: the error number raised, the key left unchanged, and whether a database error box was
 * shown.
 */
#include "ClassCode.h"
#include "TestErrors.h"
#include "GetClient.h"
#include "GetClients.h"
#include "GetPatient.h"
#include "GetPatients.h"
#include "KorbaseTestEnvironment.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenieC.h"
#include "SQLTidy.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// Client IDs beyond the 16-bit range, as a practice's database reaches them.
const char *const kClientRows =
    "INSERT INTO clients (Client_ID, Name, Address1, City) VALUES (70000, 'Smith', '1 Elm St', 'Lincoln'),"
    " (70001, 'O''Hara', '9 Bay Rd', 'Omaha'), (70002, 'Smith', '2 Oak Ave', 'Salem'), (70003, 'Brown', '', '');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (90000, 70000, 'Tom', 'Cat', 'Small Animal'), (90001, 70002, 'Bella', 'Dog', 'Small Animal'),"
    " (90002, 70000, 'rex', 'Dog', 'Small Animal'), (90003, 70001, 'Dobbin', 'Horse', 'Large Animal');";

// Reads from the current row to the end, so it consumes the recordset; pass one that is still on
// its first row.
QStringList columnByName(Recordset &rs, const QString &name)
{
    QStringList values;
    for (; !rs.eof(); rs.moveNext())
        values << rs.value(name).toString();
    return values;
}

// The client and patient editors' statements, through SQLGenieC as they run them.
void execute(const QString &sql)
{
    SQLGenieC statement;
    statement.newStrSQL(sql);
    // On failure, ASSERT_TRUE returns from this helper only, skipping cleanup; the calling test
    // goes on.
    ASSERT_TRUE(statement.ExecSQL(MakeClassCode(sql.size())));
    statement.cleanup();
}

class ClientRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rebuilt for every test, so inserts in one test never reach another.
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString::fromUtf8(kClientRows));
    }

    KorbaseTestEnvironment env;
    // Collects the database error boxes, so tests can expect none, or exactly one with the message
    // they look for.
    RecordingMessageService boxes;
};
}

TEST_F(ClientRecordsTest, AClientRoundTripsThroughInsertLookUpAndUpdate)
{
    auto client = ObjectFactory::createAs<IGetClient>(QStringLiteral("KORCLIENT.GetClient"));
    ClientRecord added{QStringLiteral("  Mc'Kay "), QStringLiteral("4 \"The Mews\""), QStringLiteral(""),
                       QStringLiteral("York"), QStringLiteral("NE"), QStringLiteral("007"), QStringLiteral("555-0100"),
                       QStringLiteral("555-0101"), QStringLiteral("k@example.com")};
    const std::optional<qint32> id = client->AddClient(added);
    // The seed's highest Client_ID is 70003, so the new row is expected to get the next one.
    ASSERT_EQ(id, 70004);
    EXPECT_EQ(client->ClientID(), 70004);

    // By ID, every text as typed less the blanks around it.
    auto byId = ObjectFactory::createAs<IGetClient>(QStringLiteral("KORCLIENT.GetClient"));
    byId->setClientID(*id);
    byId->createRS();
    std::shared_ptr<Recordset> rs = byId->qrs();
    // "  Mc'Kay " comes back trimmed with its apostrophe kept, the double quotes stay, and "007"
    // keeps its leading zeros as text.
    const QStringList expected{"Mc'Kay", "4 \"The Mews\"", "", "York", "NE", "007", "555-0100", "555-0101",
                               "k@example.com"};
    const QStringList fields{"Name", "Address1", "Address2", "City", "State", "ZIP", "Day_Phone", "Evening_Phone",
                             "Email"};
    for (qsizetype i = 0; i < fields.size(); ++i)
        EXPECT_EQ(rs->value(fields[i]), QVariant(expected[i])) << fields[i].toStdString();
    byId->cleanup();

    // By name, letter case and blanks ignored.
    auto byName = ObjectFactory::createAs<IGetClient>(QStringLiteral("KORCLIENT.GetClient"));
    // " MC'KAY " still finds "Mc'Kay".
    EXPECT_EQ(byName->getClientIDFromName(QStringLiteral(" MC'KAY ")), *id);
    EXPECT_EQ(byName->ClientID(), *id);

    // The client editor's update.
    execute(QStringLiteral("UPDATE clients SET Name = '") + SQLTidy(QStringLiteral("McKay-Jones"))
            + QStringLiteral("',Address1 = '5 Mews',Address2 = '',City = 'York',State = 'NE',ZIP = '68467',")
            + QStringLiteral("Day_Phone = '',Evening_Phone = '',Email = '' WHERE Client_ID = ") + QString::number(*id));
    // byName's ClientID came from the look-up, so createRS reads the row just updated.
    byName->createRS();
    EXPECT_EQ(byName->qrs()->value(QStringLiteral("Name")).toString(), QStringLiteral("McKay-Jones"));
    EXPECT_EQ(byName->qrs()->value(QStringLiteral("Address1")).toString(), QStringLiteral("5 Mews"));
    byName->cleanup();

    auto all = ObjectFactory::createAs<IGetClients>(QStringLiteral("KORCLIENT.GetClients"));
    all->createRS();
    // The column order of clients is part of what the list callers get.
    EXPECT_EQ(all->qrs()->fieldName(0), QStringLiteral("Client_ID"));
    QStringList names = columnByName(*all->qrs(), QStringLiteral("Name"));
    // Both seeded Smiths are listed, and the renamed client sorts under its new name.
    EXPECT_EQ(names, (QStringList{"Brown", "McKay-Jones", "O'Hara", "Smith", "Smith"}));
    all->cleanup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ClientRecordsTest, ANewClientGetsTheIdOfItsOwnRowNotOfAnOlderTwin)
{
    GetClient client;
    const std::optional<qint32> id =
        client.AddClient({QStringLiteral("Smith"), QStringLiteral("1 Elm St"), {}, {}, {}, {}, {}, {}, {}});
    ASSERT_TRUE(id.has_value());
    // 70000 is the seeded Smith at 1 Elm St, which has the same name and address as the new row.
    EXPECT_NE(*id, 70000);
    GetPatients patients;
    patients.createRS(*id);
    // The older Smith owns Tom and rex, so an empty list shows the ID is the new row's.
    EXPECT_TRUE(patients.qrs()->eof()); // not the older Smith's animals
    patients.cleanup();
}

TEST_F(ClientRecordsTest, AFailedInsertShowsTheBoxAndGivesNoId)
{
    // The trigger aborts every insert into clients, so the statement fails inside the database.
    runScript(env.programFile(QStringLiteral("qelclients.mdb")),
              QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON clients BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    GetClient client;
    // A key set beforehand must survive the failed insert.
    client.setClientID(70003);
    EXPECT_EQ(client.AddClient({QStringLiteral("Green"), {}, {}, {}, {}, {}, {}, {}, {}}), std::nullopt);
    EXPECT_EQ(client.ClientID(), 70003);
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The box carries the trigger's own message.
    EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("refused")));
}

TEST_F(ClientRecordsTest, TwoClientsOfOneNameKeepTheirOwnPatients)
{
    GetClient client;
    // Letter case and surrounding blanks are ignored on both the name and the address.
    const qint32 elm = client.getClientIDFromNameAndAddr1(QStringLiteral("smith"), QStringLiteral("1 ELM ST"));
    const qint32 oak = client.getClientIDFromNameAndAddr1(QStringLiteral(" Smith "), QStringLiteral("2 Oak Ave"));
    EXPECT_EQ(elm, 70000);
    EXPECT_EQ(oak, 70002);
    // ClientID holds the last look-up's result.
    EXPECT_EQ(client.ClientID(), 70002);

    auto patients = ObjectFactory::createAs<IGetPatients>(QStringLiteral("KORCLIENT.GetPatients"));
    patients->createRS(elm);
    // Ordered by name, letter case ignored.
    EXPECT_EQ(columnByName(*patients->qrs(), QStringLiteral("Patient_Name")), (QStringList{"rex", "Tom"}));
    patients->cleanup();
    patients->createRS(oak);
    EXPECT_EQ(columnByName(*patients->qrs(), QStringLiteral("Patient_ID")), (QStringList{"90001"}));
    patients->cleanup();
    // Brown (70003) has no patients, so the list is empty rather than an error.
    patients->createRS(70003);
    EXPECT_TRUE(patients->qrs()->eof());
    patients->cleanup();

    // The prescription writer's path: a name, then its patients on the same object.
    const qint32 ohara = patients->getClientIDFromName(QStringLiteral(" o'hara "));
    EXPECT_EQ(ohara, 70001);
    patients->createRS(ohara);
    EXPECT_EQ(columnByName(*patients->qrs(), QStringLiteral("Patient_Name")), (QStringList{"Dobbin"}));
    patients->cleanup();
}

TEST_F(ClientRecordsTest, APatientRoundTripsThroughInsertLookUpAndUpdate)
{
    // The patient editor's insert.
    execute(QStringLiteral("INSERT INTO patients (Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES(")
            + SQLTidy(QStringLiteral("70003")) + QStringLiteral(",'") + SQLTidy(QStringLiteral(" Sir Fluff'n ")) + QStringLiteral("','")
            + SQLTidy(QStringLiteral("Cat")) + QStringLiteral("','") + SQLTidy(QStringLiteral("Small Animal"))
            + QStringLiteral("')"));
    auto patient = ObjectFactory::createAs<IGetPatient>(QStringLiteral("KORCLIENT.GetPatient"));
    const qint32 id = patient->getPatientIDFromName(QStringLiteral("sir fluff'N"));
    // The seed's highest Patient_ID is 90003.
    EXPECT_GT(id, 90003);
    EXPECT_EQ(patient->PatientID(), id);
    patient->createRS();
    std::shared_ptr<Recordset> rs = patient->qrs();
    // The ID comes back as a 64-bit integer.
    EXPECT_EQ(rs->value(QStringLiteral("Client_ID")), QVariant(qint64(70003)));
    EXPECT_EQ(rs->value(QStringLiteral("Patient_Name")).toString(), QStringLiteral("Sir Fluff'n"));
    EXPECT_EQ(rs->value(QStringLiteral("Patient_Type")).toString(), QStringLiteral("Cat"));
    EXPECT_EQ(rs->value(QStringLiteral("Patient_Size")).toString(), QStringLiteral("Small Animal"));
    patient->cleanup();

    execute(QStringLiteral("UPDATE patients SET Patient_Name = 'Fluff',Patient_Type = 'Horse',")
            + QStringLiteral("Patient_Size = 'Large Animal' WHERE Patient_ID = ") + QString::number(id));
    patient->createRS();
    EXPECT_EQ(patient->qrs()->value(QStringLiteral("Patient_Name")).toString(), QStringLiteral("Fluff"));
    EXPECT_EQ(patient->qrs()->value(QStringLiteral("Patient_Size")).toString(), QStringLiteral("Large Animal"));
    patient->cleanup();
}

TEST_F(ClientRecordsTest, LookUpsTakeTheArgumentBeforeTheProperty)
{
    GetClient client;
    client.setClientName(QStringLiteral("Brown"));
    // An argument wins over the ClientName property.
    EXPECT_EQ(client.getClientIDFromName(QStringLiteral("O'Hara")), 70001);
    // No argument: the property "Brown" is used, giving 70003.
    EXPECT_EQ(client.getClientIDFromName(), 70003);

    GetPatient patient;
    patient.setPatientName(QStringLiteral("Bella"));
    EXPECT_EQ(patient.getPatientIDFromName(QStringLiteral("Dobbin")), 90003);
    EXPECT_EQ(patient.getPatientIDFromName(), 90001);
}

TEST_F(ClientRecordsTest, AnUnknownNameRaisesNoCurrentRowAndKeepsTheKey)
{
    GetClient client;
    client.setClientID(70001);
    // The failed look-up leaves the earlier key 70001 in place.
    EXPECT_EQ(errorNumberOf([&] { client.getClientIDFromName(QStringLiteral("Nobody")); }), ErrorNumber::NoCurrentRow);
    EXPECT_EQ(client.ClientID(), 70001);
    client.cleanup(); // the failed look-up's connection is still open
    EXPECT_EQ(errorNumberOf([&] { client.getClientIDFromNameAndAddr1(QStringLiteral("Smith"), QStringLiteral("3 Elm St")); }),
              ErrorNumber::NoCurrentRow);
    client.cleanup();

    GetPatients patients;
    EXPECT_EQ(errorNumberOf([&] { patients.getClientIDFromName(QStringLiteral("Nobody")); }), ErrorNumber::NoCurrentRow);
    patients.cleanup();
    GetPatient patient;
    EXPECT_EQ(errorNumberOf([&] { patient.getPatientIDFromName(QStringLiteral("Nobody")); }), ErrorNumber::NoCurrentRow);
    patient.cleanup();
    // A second cleanup with nothing open raises the closed-object error.
    EXPECT_EQ(errorNumberOf([&] { patient.cleanup(); }), ErrorNumber::ClosedObject);
}

TEST_F(ClientRecordsTest, AMissingClientDatabaseReachesTheCallerWithoutABox)
{
    // Points the client database at a file that was never built.
    env.setClientsDBLocation(env.programFile(QStringLiteral("elsewhere.mdb")));
    GetClients clients;
    // Only that some error number is raised; no particular one is required.
    EXPECT_NE(errorNumberOf([&] { clients.createRS(); }), 0);
    // The recordset stays the unopened one from construction.
    EXPECT_FALSE(clients.qrs()->isOpen());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
