// Every SQL text the system writes, with sample keys, run through the KORBASE classes on
// databases made from the schema sources: a Jet-only form or a column a reader cannot find
// by name shows up here, in one place.
#include "ClassCode.h"
#include "KorbaseTestEnvironment.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "SQLGenieC.h"
#include "VariantConvert.h"
#include "rsGenerator.h"
#include "rsGeneratorC.h"

#include <gtest/gtest.h>

namespace {
// Chooses the class run uses: rsGenerator for DrugQuery, rsGeneratorC for ClientQuery, and
// SQLGenieC for ClientWrite.
enum class Target { DrugQuery, ClientQuery, ClientWrite };

struct Statement {
    Target target;
    QString sql;
    // Writes leave this empty. For a query, a name that the first row cannot give fails that
    // statement.
    QStringList fields; // read by name from the first row (queries)
};

// Joins UTF-8 pieces into one text, so long statements can be written in parts. For example,
// {"Select * From ", "Dogs", "_Parasite_Chart"} gives Select * From Dogs_Parasite_Chart.
QString cat(std::initializer_list<const char *> pieces)
{
    QString text;
    for (const char *piece : pieces)
        text += QString::fromUtf8(piece);
    return text;
}

// Runs after the drug schema. DrugID 2 has a row in every per-drug table, so each catalogue query
// on 2 has a first row to read. clientInfo holds three rows for drug 2, one per Animal_Size: Small
// Animal, General and Large Animal. The ALTER gives Dogs_Parasite_Chart a second column,
// Ivermectin, filled by the insert after it.
const char *const kDrugRows =
    "INSERT INTO drugs VALUES (1, 'Amoxicillin', 'p', 'i', ''), (2, 'Carprofen', 'p', 'i', ''),"
    " (3, 'Prednisolone', 'p', 'i', '');"
    "INSERT INTO brandNames VALUES (2, 'Rimadyl');"
    "INSERT INTO categories VALUES (4, 'NSAIDs'), (5, 'Corticosteroids');"
    "INSERT INTO drugsToCategories VALUES (2, 4), (3, 5);"
    "INSERT INTO bodySystems VALUES (3, 'Musculoskeletal');"
    "INSERT INTO drugsToBodySystems VALUES (2, 3);"
    "INSERT INTO animalSizes VALUES ('Small Animal', 1), ('Large Animal', 2);"
    "INSERT INTO animalTypes VALUES ('General', 'Small Animal', 0), ('Dog', 'Small Animal', 1),"
    " ('Horse', 'Large Animal', 2);"
    "INSERT INTO dosages VALUES (2, 'Dog', 'Small Animal', '4.4 mg/kg');"
    "INSERT INTO adverseEffects VALUES (2, 'Dog', 'Small Animal', 'vomiting');"
    "INSERT INTO contraindications VALUES (2, 'Dog', 'Small Animal', 'bleeding disorders');"
    "INSERT INTO clientInfo VALUES (2, 'Dog', 'Small Animal', 'a'), (2, 'General', 'General', 'b'),"
    " (2, 'General', 'Large Animal', 'c');"
    "INSERT INTO drugForms VALUES (2, 'Veterinary', 'Tablets');"
    "INSERT INTO interactionsDrugToDrug VALUES (2, 3, 'ulcers');"
    "INSERT INTO interactionsDrugToCategory VALUES (2, 5, 'ulcers');"
    "INSERT INTO generalInteractionMsgs VALUES (2, 'protein bound');"
    "INSERT INTO washout_Periods VALUES (2, 7, 'NSAID washout');"
    "INSERT INTO versionInfo VALUES ('1.0', '1', 'demo');"
    "ALTER TABLE Dogs_Parasite_Chart ADD COLUMN \"Ivermectin\" INTEGER;"
    "INSERT INTO Dogs_Parasite_Chart VALUES ('Heartworm', 2);"
    "INSERT INTO Cats_Parasite_Chart VALUES ('Heartworm'); INSERT INTO Cattle_Parasite_Chart VALUES ('Lungworms');"
    "INSERT INTO Horses_Parasite_Chart VALUES ('Bots'); INSERT INTO Poultry_Parasite_Chart VALUES ('Roundworms');"
    "INSERT INTO Sheep_Parasite_Chart VALUES ('Roundworms'); INSERT INTO Swine_Parasite_Chart VALUES ('Mange');";

// Runs after the client schema: one client, one patient and one history row for patient 1 and drug
// 2. Client queries therefore have a row before any catalogue write.
const char *const kClientRows =
    "INSERT INTO DXOData VALUES (2);"
    "INSERT INTO clients VALUES (1, 'Demo Client', '1 Example Street', '', 'Springfield', 'IL', '62701', '', '', '');"
    "INSERT INTO patients VALUES (1, 1, 'Demo Patient', 'Dog', 'Small Animal');"
    "INSERT INTO patientHistory VALUES (1, 1, 2, '2024-03-01', '2024-03-11', NULL, NULL);";

QList<Statement> drugStatements()
{
    // The columns of drugs in schema order. Any SELECT * on drugs must give each of them by name.
    const QStringList drugColumns{"DrugID", "Generic_Name", "Pharmacology", "Indications", "Comments"};
    const QStringList perAnimal{"DrugID", "Animal_Type", "Animal_Size"};
    // The shared part of the bracketed drug-to-drug join. Two catalogue entries add their own
    // filter and ORDER BY after it.
    const QString drugToDrug = cat({"SELECT idd.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, ",
                                    "d2.DrugID AS intrID, d2.Generic_Name AS intrGName ", "FROM drugs AS d ",
                                    "INNER JOIN (interactionsDrugToDrug AS idd ", "INNER JOIN drugs AS d2 ON ",
                                    "idd.Interacting_DrugID = d2.DrugID) ", "ON (idd.DrugID = d.DrugID) ",
                                    "WHERE idd.DrugID = 2"});
    const QString drugToCategory = cat({"SELECT idc.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, ",
                                        "c.CategoryID, c.Category ", "FROM drugs AS d ",
                                        "INNER JOIN (interactionsDrugToCategory AS idc ", "INNER JOIN categories AS c ON ",
                                        "idc.Interacting_CategoryID = c.CategoryID) ", "ON idc.DrugID = d.DrugID ",
                                        "WHERE idc.DrugID = 2"});
    // The aliased columns srcID, srcGName, intrID and intrGName must be readable by name, as well
    // as the interaction table's own columns.
    const QStringList drugToDrugFields{"DrugID", "Interacting_DrugID", "Interaction_Info", "srcID", "srcGName", "intrID", "intrGName"};
    const QStringList drugToCategoryFields{"DrugID", "Interacting_CategoryID", "Interaction_Info", "srcID", "srcGName",
                                           "CategoryID", "Category"};
    // Some entries mix the case of table names and literals, such as BrandNames, 'carprofen',
    // 'RIMADYL' and 'nsaids'. They only get a first row if names and text compare without case.
    QList<Statement> list{
        // drugs and the name look-ups of the query classes
        {Target::DrugQuery, "SELECT * FROM drugs WHERE DrugID = 2", drugColumns},
        {Target::DrugQuery, "SELECT * FROM drugs WHERE Generic_Name = 'carprofen'", drugColumns},
        {Target::DrugQuery, "SELECT * FROM drugs WHERE Generic_Name = 'carprofen' ORDER BY rowid", drugColumns},
        {Target::DrugQuery, "Select DrugID, Generic_Name From drugs Order By Generic_Name", {"DrugID", "Generic_Name"}},
        {Target::DrugQuery, "SELECT Generic_Name FROM drugs WHERE DrugID = 2", {"Generic_Name"}},
        {Target::DrugQuery, "SELECT Animal_Type FROM animalTypes WHERE Animal_Type = 'Dog'", {"Animal_Type"}},
        {Target::DrugQuery, "SELECT Generic_Name FROM drugs WHERE drugID IN (2,3)", {"Generic_Name"}},
        // brand names
        {Target::DrugQuery, "SELECT * FROM brandNames WHERE DrugID = 2 ORDER BY rowid", {"DrugID", "Brand_Name"}},
        {Target::DrugQuery, "SELECT * FROM BrandNames WHERE Brand_Name = 'RIMADYL' ORDER BY rowid",
         {"DrugID", "Brand_Name"}},
        {Target::DrugQuery, "Select DrugID, Brand_Name From brandNames where DrugID = 2 Order By Brand_Name",
         {"DrugID", "Brand_Name"}},
        {Target::DrugQuery, "Select DrugID, Brand_Name From brandNames Order By Brand_Name", {"DrugID", "Brand_Name"}},
        // categories
        {Target::DrugQuery, "SELECT * FROM categories WHERE CategoryID = 4", {"CategoryID", "Category"}},
        {Target::DrugQuery, "SELECT * FROM Categories WHERE Category = 'nsaids'", {"CategoryID", "Category"}},
        {Target::DrugQuery, "SELECT * FROM Categories WHERE Category = 'nsaids' ORDER BY rowid",
         {"CategoryID", "Category"}},
        {Target::DrugQuery, "Select CategoryID, Category From categories Order By Category", {"CategoryID", "Category"}},
        {Target::DrugQuery,
         cat({"SELECT d.DrugID, d.Generic_Name, dtc.* FROM drugs AS d ", "INNER JOIN drugsToCategories AS dtc ",
              "ON d.DrugID = dtc.DrugID ", "Where dtc.CategoryID = 4", " ORDER BY d.Generic_Name"}),
         {"DrugID", "Generic_Name", "CategoryID"}},
        {Target::DrugQuery,
         cat({"SELECT dtc.*, c.* FROM drugsToCategories AS dtc ", "INNER JOIN categories AS c ",
              "ON dtc.CategoryID = c.CategoryID ", "Where dtc.DrugID = 2"}),
         {"DrugID", "CategoryID", "Category"}},
        {Target::DrugQuery,
         cat({"SELECT dtc.*, c.* FROM drugsToCategories AS dtc ", "INNER JOIN categories AS c ",
              "ON dtc.CategoryID = c.CategoryID ", "Where dtc.DrugID IN (2,3)"}),
         {"DrugID", "CategoryID", "Category"}},
        // body systems
        {Target::DrugQuery, "SELECT * FROM bodySystems WHERE Body_System = 'musculoskeletal'",
         {"Body_SystemID", "Body_System"}},
        {Target::DrugQuery, "Select Body_SystemID, Body_System From bodySystems Order By Body_System",
         {"Body_SystemID", "Body_System"}},
        {Target::DrugQuery,
         cat({"SELECT d.DrugID, d.Generic_Name, dtbs.* FROM drugs AS d ", "INNER JOIN drugsToBodySystems AS dtbs ",
              "ON d.DrugID = dtbs.DrugID ", "Where dtbs.Body_SystemID = 3", " ORDER BY d.Generic_Name"}),
         {"DrugID", "Generic_Name", "Body_SystemID"}},
        // the monograph topics, with their bracketed joins
        {Target::DrugQuery,
         cat({"SELECT d.*, asz.Sequencer, aty.Sequencer ", "FROM animalSizes AS asz ", "INNER JOIN (dosages AS d ",
              "INNER JOIN animalTypes AS aty ON ", "d.Animal_Type = aty.Animal_Type) ",
              "ON d.Animal_Size = asz.Animal_Size ", "WHERE DrugID = 2", " ORDER BY asz.Sequencer, aty.Sequencer"}),
         perAnimal + QStringList{"Dosage_Info", "Sequencer"}},
        {Target::DrugQuery,
         cat({"SELECT ae.*, asz.Sequencer, aty.Sequencer ", "FROM animalSizes AS asz ",
              "INNER JOIN (adverseEffects AS ae ", "INNER JOIN animalTypes AS aty ON ",
              "ae.Animal_Type = aty.Animal_Type) ", "ON (ae.Animal_Size = asz.Animal_Size) ", "WHERE DrugID = 2",
              " ORDER BY asz.Sequencer, aty.Sequencer"}),
         perAnimal + QStringList{"Adverse_Effects", "Sequencer"}},
        {Target::DrugQuery,
         cat({"SELECT c.* FROM animalTypes as aty ", "INNER JOIN (animalSizes as asz ",
              "INNER JOIN contraindications as c ", "ON asz.Animal_Size = c.Animal_Size) ",
              "ON (aty.Animal_Type = c.Animal_Type) ", "WHERE c.DrugID=2", " Order By asz.Sequencer, aty.Sequencer"}),
         perAnimal + QStringList{"ContraIndications"}},
        {Target::DrugQuery, drugToDrug + " ORDER BY d2.Generic_Name", drugToDrugFields},
        {Target::DrugQuery, drugToDrug + " AND Interacting_DrugID = 3 ORDER BY d2.Generic_Name", drugToDrugFields},
        {Target::DrugQuery, drugToCategory + " ORDER BY c.Category", drugToCategoryFields},
        {Target::DrugQuery, drugToCategory + " AND Interacting_CategoryID = 5 ORDER BY c.Category", drugToCategoryFields},
        {Target::DrugQuery, "Select * From animalTypes Order By Sequencer", {"Animal_Type", "Animal_Size", "Sequencer"}},
        {Target::DrugQuery, "Select * From animalTypes Order By Sequencer DESC",
         {"Animal_Type", "Animal_Size", "Sequencer"}},
        {Target::DrugQuery, "SELECT * FROM clientInfo WHERE DrugID = 2 ORDER BY rowid",
         perAnimal + QStringList{"Client_Info"}},
        {Target::DrugQuery, "SELECT * FROM clientInfo WHERE Animal_Size <> 'Large Animal' AND DrugID = 2 ORDER BY rowid",
         perAnimal + QStringList{"Client_Info"}},
        {Target::DrugQuery, "SELECT * FROM clientInfo WHERE Animal_Size <> 'Small Animal' AND DrugID = 2 ORDER BY rowid",
         perAnimal + QStringList{"Client_Info"}},
        {Target::DrugQuery,
         cat({"SELECT * FROM clientInfo WHERE (Animal_Type = '", "Dog",
              "' OR (Animal_Type = 'General' AND Animal_Size = '", "Small Animal",
              "') OR Animal_Size = 'General') AND DrugID = 2", " ORDER BY rowid"}),
         perAnimal + QStringList{"Client_Info"}},
        {Target::DrugQuery, "SELECT * FROM drugForms WHERE DrugID = 2 ORDER BY rowid", {"DrugID", "Target", "Forms"}},
        {Target::DrugQuery, "SELECT * FROM generalInteractionMsgs WHERE DrugID = 2 ORDER BY rowid",
         {"DrugID", "DrugInteractions"}},
        {Target::DrugQuery, "SELECT * FROM washout_Periods WHERE DrugID = 2 ORDER BY rowid",
         {"DrugID", "Washout_Period", "Comments"}},
        {Target::DrugQuery, "SELECT Washout_Period FROM washout_Periods WHERE DrugID = 2 ORDER BY rowid",
         {"Washout_Period"}},
        {Target::DrugQuery, "SELECT Comments FROM washout_Periods WHERE DrugID = 2 ORDER BY rowid", {"Comments"}},
        {Target::DrugQuery, "SELECT * FROM versionInfo", {"version", "build", "copyright"}},
    };
    // One query per species chart. kDrugRows puts a row in every chart, so each one can give
    // Parasite from its first row.
    for (const char *species : {"Cats", "Cattle", "Dogs", "Horses", "Poultry", "Sheep", "Swine"})
        list.append({Target::DrugQuery, cat({"Select * From ", species, "_Parasite_Chart"}), {"Parasite"}});
    return list;
}

// Runs in order, and later entries rely on earlier ones. The clients INSERT makes the Client_ID 2
// row that the UPDATE changes. The history INSERT with DrugID 2 gives patient 1 a second row for
// drug 2. The vetComments INSERT comes before its query. "Delete * from tempTbl" follows the
// TempTbl insert.
QList<Statement> clientStatements()
{
    // historyColumns spells DrugId and PatientId differently from the statements' DrugID and
    // PatientID. Reading them by name depends on lookup ignoring case.
    const QStringList clientColumns{"Client_ID", "Name", "Address1", "Address2", "City", "State", "ZIP",
                                    "Day_Phone", "Evening_Phone", "Email"};
    const QStringList patientColumns{"Patient_ID", "Client_ID", "Patient_Name", "Patient_Type", "Patient_Size"};
    const QStringList historyColumns{"HistoryId", "PatientId", "DrugId", "StartDate", "EndDate", "VetComments",
                                     "PrescriptionText"};
    return {
        {Target::ClientQuery, "SELECT * FROM clients ORDER BY Name", clientColumns},
        {Target::ClientQuery, "SELECT * FROM clients WHERE Client_ID = 1", clientColumns},
        {Target::ClientQuery, "SELECT * FROM clients WHERE Name = 'demo client'", clientColumns},
        {Target::ClientQuery, "SELECT * FROM clients WHERE Name = 'Demo Client' AND Address1 = '1 EXAMPLE STREET'",
         clientColumns},
        {Target::ClientQuery, "SELECT Client_ID FROM clients WHERE Name = 'Demo Client'", {"Client_ID"}},
        {Target::ClientWrite,
         cat({"INSERT INTO clients ", "(Name,Address1,Address2,City,State,ZIP,Day_Phone,Evening_Phone,Email) ",
              "Values ('O''Brien', '2 High St', '', 'Lincoln', 'NE', '68508', '555-0102', '', 'ob@example.com')"}),
         {}},
        {Target::ClientWrite,
         cat({"UPDATE clients SET ", "Name = 'O''Brien', Address1 = '3 High St', Address2 = '', City = 'Lincoln', ",
              "State = 'NE', ZIP = '68508', Day_Phone = '', Evening_Phone = '', Email = ''", " WHERE Client_ID = 2"}),
         {}},
        {Target::ClientQuery, "SELECT * FROM patients WHERE Client_ID = 1 ORDER BY Patient_Name", patientColumns},
        {Target::ClientQuery, "SELECT * FROM patients WHERE Patient_ID = 1", patientColumns},
        {Target::ClientQuery, "SELECT * FROM patients WHERE Patient_Name = 'DEMO PATIENT'", patientColumns},
        {Target::ClientQuery,
         "SELECT c.*, p.* FROM clients AS c INNER JOIN patients AS p ON c.Client_ID = p.Client_ID ORDER BY c.Name;",
         {"Name", "Patient_Name", "Patient_ID"}},
        {Target::ClientWrite,
         cat({"INSERT INTO patients ", "(Client_ID, Patient_Name, Patient_Type, Patient_Size) ",
              "VALUES(2, 'Rex', 'Dog', 'Small Animal')"}),
         {}},
        {Target::ClientWrite,
         cat({"UPDATE patients SET ", "Patient_Name = 'Rex', Patient_Type = 'Horse', Patient_Size = 'Large Animal'",
              " WHERE Patient_ID = 2"}),
         {}},
        // The client and patient editors' statements, as they write them.
        {Target::ClientWrite,
         cat({"UPDATE clients SET Name = 'O''Brien',Address1 = '3 High St',Address2 = '',City = 'Lincoln',",
              "State = 'NE',ZIP = '68508',Day_Phone = '',Evening_Phone = '',Email = '' WHERE Client_ID = 2"}),
         {}},
        {Target::ClientWrite,
         cat({"INSERT INTO patients (Client_ID, Patient_Name, Patient_Type, Patient_Size) ",
              "VALUES(99,'Rex','Dog','Small Animal')"}),
         {}},
        {Target::ClientWrite,
         cat({"UPDATE patients SET Patient_Name = 'D''Artagnan',Patient_Type = 'Horse',",
              "Patient_Size = 'Large Animal' WHERE Patient_ID = 2"}),
         {}},
        {Target::ClientQuery, "SELECT * FROM PatientHistory WHERE PatientID = 1", historyColumns},
        {Target::ClientQuery, "SELECT * FROM PatientHistory WHERE PatientID = 1 AND DrugID = 2", historyColumns},
        // the prescription check and the warning dialogs, in the order the rows were saved
        {Target::ClientQuery, "SELECT * FROM PatientHistory WHERE PatientID = 1 ORDER BY HistoryId", historyColumns},
        {Target::ClientQuery, "SELECT * FROM PatientHistory WHERE PatientId = 1 AND DrugID = 2 ORDER BY HistoryId",
         historyColumns},
        {Target::ClientWrite,
         cat({"INSERT INTO patientHistory (PatientID,DrugID,StartDate,EndDate,VetComments,PrescriptionText) ",
              "VALUES (1,3,'2024-03-15','2024-03-25','Give with food ','It''s <i>Prednisolone</i>.')"}),
         {}},
        {Target::ClientWrite,
         cat({"INSERT INTO patientHistory (PatientID,DrugID,StartDate,EndDate,VetComments,PrescriptionText) ",
              "VALUES (", "1, 2, '2024-03-15', '2024-03-25', 'Give with food', ",
              "'<b>Carprofen</b> 25 mg tablets: give 1 tablet every 12 hours for 10 days.'", ")"}),
         {}},
        {Target::ClientWrite, "INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (2, '007')", {}},
        {Target::ClientQuery, "SELECT * FROM vetComments WHERE DrugID = 2", {"DrugID", "Vet_Comment"}},
        {Target::ClientWrite, "UPDATE vetComments SET Vet_Comment = 'Weigh before refills.' WHERE DrugID = 2", {}},
        {Target::ClientQuery, "SELECT * FROM DXOData", {"DataModelVersion"}},
        {Target::ClientQuery, "Select * From clients", clientColumns},
        {Target::ClientWrite, "INSERT INTO TempTbl (tempFld) VALUES ('test')", {}},
        {Target::ClientWrite, "Delete * from tempTbl", {}},
    };
}

class StatementCatalogueTest : public ::testing::Test {
protected:
    // Builds both databases under the file names the connection strings use, from their schema
    // sources plus the sample rows. Every test starts from the same rows.
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QString::fromUtf8(kDrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QString::fromUtf8(kClientRows));
    }

    // Runs one statement; for a query, gives its first row's fields read by name.
    void run(const Statement &s)
    {
        SCOPED_TRACE(s.sql.toStdString());
        // The class code is made once from the statement's length and used by whichever class runs
        // it.
        const QString token = MakeClassCode(s.sql.size());
        std::shared_ptr<Recordset> rs;
        if (s.target == Target::ClientWrite) {
            SQLGenieC statement;
            statement.newStrSQL(s.sql);
            EXPECT_TRUE(statement.ExecSQL(token));
            // Each write is cleaned up at once, so the next statement opens its own connection.
            statement.cleanup();
        } else if (s.target == Target::DrugQuery) {
            rsGenerator query;
            query.newStrSQL(s.sql);
            query.createRS(token);
            // The recordset is checked before cleanup because cleanup closes it.
            rs = query.qrs();
            checkFields(*rs, s.fields);
            query.cleanup();
        } else {
            rsGeneratorC query;
            query.newStrSQL(s.sql);
            query.createRS(token);
            rs = query.qrs();
            checkFields(*rs, s.fields);
            query.cleanup();
        }
        // A box after any statement fails that statement and prints the first prompt. Clearing the
        // boxes keeps one failure from showing on every later statement.
        EXPECT_TRUE(boxes.boxes().isEmpty()) << (boxes.boxes().isEmpty() ? "" : boxes.boxes().first().prompt.toStdString());
        boxes.clear();
    }

    static void checkFields(Recordset &rs, const QStringList &fields)
    {
        // An ASSERT here returns only from checkFields, so run still reaches cleanup after a
        // missing row.
        ASSERT_TRUE(rs.isOpen());
        ASSERT_FALSE(rs.eof()) << "no rows";
        for (const QString &field : fields)
            EXPECT_NO_THROW(rs.value(field)) << field.toStdString();
    }

    // Unlike run, this leaves the query open. The object is kept in m_open so the returned
    // recordset can still be read, until the fixture is destroyed.
    template <typename Query>
    std::shared_ptr<Recordset> query(const QString &sql)
    {
        auto q = std::make_shared<Query>();
        q->newStrSQL(sql);
        q->createRS(MakeClassCode(sql.size()));
        std::shared_ptr<Recordset> rs = q->qrs();
        m_open.push_back(q);
        return rs;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService boxes;
    // A shared_ptr<void> keeps the deleter of the class it was made from, so query objects of
    // either class can be held here and destroyed properly.
    std::vector<std::shared_ptr<void>> m_open;
};
}

TEST_F(StatementCatalogueTest, EveryDrugDatabaseQueryRunsAndGivesItsNamedColumns)
{
    for (const Statement &s : drugStatements())
        run(s);
}

TEST_F(StatementCatalogueTest, EveryClientDatabaseStatementRunsAndGivesItsNamedColumns)
{
    for (const Statement &s : clientStatements())
        run(s);
}

TEST_F(StatementCatalogueTest, TheRowsAreTheOnesTheReadersExpect)
{
    // The client writes run first, so the rows read below include the ones the catalogue inserted.
    for (const Statement &s : clientStatements())
        run(s);
    // Text compares without case, and the history keeps DrugId third and EndDate fifth.
    auto amoxicillin = query<rsGenerator>(QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = 'amoxicillin'"));
    EXPECT_EQ(amoxicillin->value(QStringLiteral("Generic_Name")).toString(), QStringLiteral("Amoxicillin"));
    auto history = query<rsGeneratorC>(QStringLiteral("SELECT * FROM PatientHistory WHERE PatientID = 1 AND DrugID = 2"));
    // The seed row and the catalogue's drug 2 insert give two rows. The drug 3 insert is not
    // counted.
    ASSERT_EQ(history->recordCount(), 2);
    // Column 2 is DrugId and column 4 is EndDate, read by position. This checks that the history
    // columns keep their order.
    EXPECT_EQ(VariantConvert::toInt16(history->value(2)), 2);
    EXPECT_EQ(VariantConvert::toDate(history->value(4)), QDate(2024, 3, 11));
    history->moveNext();
    // The second row is the one the catalogue inserted for drug 2.
    EXPECT_EQ(VariantConvert::toDate(history->value(4)), QDate(2024, 3, 25));
    // The HTML in the prescription text is stored as written.
    EXPECT_EQ(history->value(QStringLiteral("PrescriptionText")).toString().left(3), QStringLiteral("<b>"));
    // "Large" keeps the general-size rows and drops the other size.
    auto large = query<rsGenerator>(
        QStringLiteral("SELECT * FROM clientInfo WHERE Animal_Size <> 'Small Animal' AND DrugID = 2 ORDER BY rowid"));
    // Of the three clientInfo rows for drug 2, only the Small Animal one fails <> 'Small Animal',
    // which leaves two.
    EXPECT_EQ(large->recordCount(), 2);
    // A client without animals is not in the client-and-animal list.
    auto pairs = query<rsGeneratorC>(QStringLiteral(
        "SELECT c.*, p.* FROM clients AS c INNER JOIN patients AS p ON c.Client_ID = p.Client_ID ORDER BY c.Name;"));
    // The inner join keeps only patients whose Client_ID matches a client. The patient written for
    // Client_ID 99 matches none.
    EXPECT_EQ(pairs->recordCount(), 2);
    auto note = query<rsGeneratorC>(QStringLiteral("SELECT * FROM vetComments WHERE DrugID = 2"));
    EXPECT_EQ(note->value(QStringLiteral("Vet_Comment")).toString(), QStringLiteral("Weigh before refills."));
    auto chart = query<rsGenerator>(QStringLiteral("Select * From Dogs_Parasite_Chart"));
    // The column added by ALTER TABLE comes after Parasite, at index 1.
    EXPECT_EQ(chart->fieldName(1), QStringLiteral("Ivermectin"));
}

TEST_F(StatementCatalogueTest, TheUpgradeAndLocationStatementsRunOnAVersionOneDatabase)
{
    const QString path = env.programFile(QStringLiteral("qelclients.mdb"));
    QFile::remove(path);
    // Replaces the client file with one built from the version-one fixture, which has no DXOData
    // or vetComments table.
    runSqlSourceFile(path, QStringLiteral("resources/sql/fixtures/clientdb-model1.sql"));

    // Without DXOData the version query fails to its caller with the table-not-found error.
    {
        rsGeneratorC version;
        const QString sql = QStringLiteral("SELECT * FROM DXOData");
        version.newStrSQL(sql);
        try {
            // With true as its second argument, createRS lets the failure reach the caller as a
            // DxoError. The catch below relies on that.
            version.createRS(MakeClassCode(sql.size()), true);
            ADD_FAILURE() << "DXOData found";
        } catch (const DxoError &e) {
            // The cast wraps the unsigned constant into the signed range of number(). It gives
            // -2147217865, the number the missing-table prompts in the query tests show.
            EXPECT_EQ(e.number(), static_cast<qint32>(0x80040E37u));
        }
    }
    // Runs in order: tables are created before they are written, and DataModelVersion is inserted
    // as the text '1' before being set to 2. The column types Long, Memo, CHAR and int and the
    // "Delete * from" form must all run on the version-one file.
    const QList<Statement> upgrade{
        {Target::ClientWrite, "CREATE TABLE DXOData (DataModelVersion int)", {}},
        {Target::ClientWrite, "INSERT INTO DXOData (DataModelVersion) VALUES ('1')", {}},
        {Target::ClientWrite, "CREATE TABLE vetComments (DrugID Long, Vet_Comment Memo)", {}},
        {Target::ClientWrite, "ALTER TABLE patientHistory ADD VetComments Memo Null", {}},
        {Target::ClientWrite, "ALTER TABLE patientHistory ADD PrescriptionText Memo Null", {}},
        {Target::ClientWrite, "UPDATE DXOData SET DataModelVersion = 2", {}},
        {Target::ClientQuery, "SELECT * FROM DXOData", {"DataModelVersion"}},
        {Target::ClientWrite, "CREATE TABLE TempTbl (tempFld CHAR)", {}},
        {Target::ClientWrite, "INSERT INTO TempTbl (tempFld) VALUES ('test')", {}},
        {Target::ClientWrite, "Delete * from tempTbl", {}},
        {Target::ClientWrite, "INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (2, '007')", {}},
    };
    for (const Statement &s : upgrade)
        run(s);

    // The upgraded tables store what the shipped ones store: a note "007" stays text.
    auto note = query<rsGeneratorC>(QStringLiteral("SELECT * FROM vetComments WHERE DrugID = 2"));
    // The comparison is with a string QVariant, so "007" must come back as text and not as the
    // number 7.
    EXPECT_EQ(note->value(QStringLiteral("Vet_Comment")), QVariant(QStringLiteral("007")));
    auto version = query<rsGeneratorC>(QStringLiteral("SELECT * FROM DXOData"));
    // The version written as text and then updated to 2 must convert to the integer 2.
    EXPECT_EQ(VariantConvert::toInt16(version->value(0)), 2);
    auto history = query<rsGeneratorC>(QStringLiteral("SELECT * FROM patientHistory"));
    // The two columns added by ALTER TABLE come last, after the five the version-one table had.
    EXPECT_EQ(history->fieldNames(), QStringList({"HistoryId", "PatientId", "DrugId", "StartDate", "EndDate",
                                                  "VetComments", "PrescriptionText"}));
}
