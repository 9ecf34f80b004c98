/*
 * Tests how JetSqlDialect rewrites Jet SQL for SQLite: which forms are rewritten and into what,
 * which are left alone, and, against a small real database, that the flattened joins return the
 * rows, order and column names the query classes expect. Each Rewrite pairs a Jet statement with
 * the exact text expected back.
 */
#include "Connection.h"
#include "JetSqlDialect.h"
#include "Recordset.h"
#include "TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct Rewrite {
    const char *jet;
    const char *sqlite;
};

// The monograph's bracketed joins, as the query classes write them.
const char *const kDosages = "SELECT d.*, asz.Sequencer, aty.Sequencer FROM animalSizes AS asz "
                             "INNER JOIN (dosages AS d INNER JOIN animalTypes AS aty ON "
                             "d.Animal_Type = aty.Animal_Type) ON d.Animal_Size = asz.Animal_Size "
                             "WHERE DrugID = 7 ORDER BY asz.Sequencer, aty.Sequencer";
// Its outer ON is already in parentheses, which the rewrite keeps, so the combined condition ends
// in ((aty.Animal_Type = c.Animal_Type)).
const char *const kContraindications = "SELECT c.* FROM animalTypes as aty INNER JOIN (animalSizes as asz "
                                       "INNER JOIN contraindications as c ON asz.Animal_Size = c.Animal_Size) "
                                       "ON (aty.Animal_Type = c.Animal_Type) WHERE c.DrugID=7 "
                                       "Order By asz.Sequencer, aty.Sequencer";
// Not among the rewrite cases; the last test runs it against data, where its aliased columns must
// come back under their aliases.
const char *const kDrugInteractions = "SELECT idd.*, d.DrugID AS srcID, d.Generic_Name AS srcGName, "
                                      "d2.DrugID AS intrID, d2.Generic_Name AS intrGName FROM drugs AS d "
                                      "INNER JOIN (interactionsDrugToDrug AS idd INNER JOIN drugs AS d2 ON "
                                      "idd.Interacting_DrugID = d2.DrugID) ON (idd.DrugID = d.DrugID) "
                                      "WHERE idd.DrugID = 7 AND Interacting_DrugID = 8 ORDER BY d2.Generic_Name";
}

TEST(JetSqlDialect, RewritesTheJetOnlyForms)
{
    // Nested bracketed joins flatten into one chain whose ON conditions are joined with AND,
    // innermost first: for a, b, c and d the result is ((c.k = d.k) AND (b.k = c.k)) AND (a.k =
    // b.k). A bracketed join on the left only loses its brackets. Jet column types map to SQLite
    // ones: Long and int to INTEGER, Memo, CHAR and Text(50) to TEXT COLLATE NOCASE, DateTime to
    // TEXT, and the size in Text(50) is dropped.
    const Rewrite cases[] = {
        {"Delete * from tempTbl", "Delete from tempTbl"},
        {"DELETE  *  FROM TempTbl WHERE tempFld = 'x'", "DELETE  FROM TempTbl WHERE tempFld = 'x'"},
        {kDosages,
         "SELECT d.*, asz.Sequencer, aty.Sequencer FROM animalSizes AS asz "
         "INNER JOIN dosages AS d INNER JOIN animalTypes AS aty ON (d.Animal_Type = aty.Animal_Type) "
         "AND (d.Animal_Size = asz.Animal_Size) WHERE DrugID = 7 ORDER BY asz.Sequencer, aty.Sequencer"},
        {kContraindications,
         "SELECT c.* FROM animalTypes as aty INNER JOIN animalSizes as asz INNER JOIN contraindications as c "
         "ON (asz.Animal_Size = c.Animal_Size) AND ((aty.Animal_Type = c.Animal_Type)) WHERE c.DrugID=7 "
         "Order By asz.Sequencer, aty.Sequencer"},
        {"SELECT * FROM a INNER JOIN (b INNER JOIN (c INNER JOIN d ON c.k = d.k) ON b.k = c.k) ON a.k = b.k",
         "SELECT * FROM a INNER JOIN b INNER JOIN c INNER JOIN d ON ((c.k = d.k) AND (b.k = c.k)) AND (a.k = b.k)"},
        {"SELECT * FROM (a INNER JOIN b ON a.k = b.k) INNER JOIN c ON b.k = c.k",
         "SELECT * FROM a INNER JOIN b ON a.k = b.k INNER JOIN c ON b.k = c.k"},
        {"CREATE TABLE vetComments (DrugID Long, Vet_Comment Memo)",
         "CREATE TABLE vetComments (DrugID INTEGER, Vet_Comment TEXT COLLATE NOCASE)"},
        {"CREATE TABLE TempTbl (tempFld CHAR)", "CREATE TABLE TempTbl (tempFld TEXT COLLATE NOCASE)"},
        {"CREATE TABLE DXOData (DataModelVersion int)", "CREATE TABLE DXOData (DataModelVersion INTEGER)"},
        {"CREATE TABLE t (ID Long PRIMARY KEY, Name Text(50) NOT NULL, Born DateTime, CONSTRAINT u UNIQUE (Name))",
         "CREATE TABLE t (ID INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE NOT NULL, Born TEXT, "
         "CONSTRAINT u UNIQUE (Name))"},
        {"ALTER TABLE patientHistory ADD VetComments Memo Null",
         "ALTER TABLE patientHistory ADD VetComments TEXT COLLATE NOCASE Null"},
        {"ALTER TABLE patientHistory ADD COLUMN PrescriptionText Memo",
         "ALTER TABLE patientHistory ADD COLUMN PrescriptionText TEXT COLLATE NOCASE"},
    };
    // toSqlite gives the QString form; the loop below checks the UTF-8 form from toSqliteUtf8,
    // which SqliteSession::run prepares.
    for (const Rewrite &c : cases)
        EXPECT_EQ(JetSqlDialect::toSqlite(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite)) << c.jet;
    // The kept translations: made at the first round, found at the second.
    for (int round = 0; round < 2; ++round) {
        for (const Rewrite &c : cases)
            EXPECT_EQ(JetSqlDialect::toSqliteUtf8(QString::fromUtf8(c.jet)), QByteArray(c.sqlite)) << c.jet;
    }
}

TEST(JetSqlDialect, LeavesEverythingElseAsWritten)
{
    // Jet words inside quoted strings, a bracketed join under LEFT JOIN, a bracketed subquery and
    // plain statements with no Jet-only forms must all come back unchanged, character for
    // character.
    const char *const unchanged[] = {
        "SELECT * FROM drugs WHERE Generic_Name = 'Delete * from x'",
        "INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (3, 'Memo (Long) INNER JOIN (x) ON y')",
        "SELECT c.*, p.* FROM clients AS c INNER JOIN patients AS p ON c.Client_ID = p.Client_ID ORDER BY c.Name;",
        "SELECT * FROM a LEFT JOIN (b INNER JOIN c ON b.k = c.k) ON a.k = b.k",
        "SELECT * FROM a INNER JOIN (SELECT k FROM b) AS s ON a.k = s.k",
        "SELECT Generic_Name FROM drugs WHERE drugID IN (1,2,3)",
        "UPDATE DXOData SET DataModelVersion = 2",
        "CREATE INDEX ix ON drugs (Generic_Name)",
    };
    for (const char *sql : unchanged)
        EXPECT_EQ(JetSqlDialect::toSqlite(QString::fromUtf8(sql)), QString::fromUtf8(sql)) << sql;
}

TEST(JetSqlDialect, FlatJoinsNameTheColumnsAsJetDoes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("joins.db"));
    // The data is chosen to test the joins: Cat sorts before Dog by Sequencer, Ferret has no
    // animalTypes row, one dosage row is in lower case, and another names a size that animalSizes
    // lacks.
    runSqlScript(path, QStringLiteral(
        "CREATE TABLE animalSizes (Animal_Size TEXT COLLATE NOCASE, Sequencer INTEGER);"
        "CREATE TABLE animalTypes (Animal_Type TEXT COLLATE NOCASE, Animal_Size TEXT COLLATE NOCASE, Sequencer INTEGER);"
        "CREATE TABLE contraindications (DrugID INTEGER, Animal_Type TEXT COLLATE NOCASE,"
        " Animal_Size TEXT COLLATE NOCASE, ContraIndications TEXT);"
        "CREATE TABLE dosages (DrugID INTEGER, Animal_Type TEXT COLLATE NOCASE, Animal_Size TEXT COLLATE NOCASE,"
        " Dosage_Info TEXT);"
        "CREATE TABLE drugs (DrugID INTEGER PRIMARY KEY, Generic_Name TEXT COLLATE NOCASE);"
        "CREATE TABLE interactionsDrugToDrug (DrugID INTEGER, Interacting_DrugID INTEGER, Interaction_Info TEXT);"
        "INSERT INTO animalSizes VALUES ('Small Animal', 1), ('Large Animal', 2);"
        "INSERT INTO animalTypes VALUES ('Dog', 'Small Animal', 2), ('Cat', 'Small Animal', 1),"
        " ('Horse', 'Large Animal', 1);"
        "INSERT INTO contraindications VALUES (7, 'Horse', 'Large Animal', 'h'), (7, 'Dog', 'Small Animal', 'd'),"
        " (7, 'Cat', 'Small Animal', 'c'), (7, 'Ferret', 'Small Animal', 'f');"
        "INSERT INTO dosages VALUES (7, 'dog', 'small animal', 'd'), (7, 'Cat', 'Tiny', 't');"
        "INSERT INTO drugs VALUES (7, 'Carprofen'), (8, 'Prednisolone');"
        "INSERT INTO interactionsDrugToDrug VALUES (7, 8, 'ulcers');"));
    Connection connection;
    connection.setConnectionString(jetConnectionString(path));
    connection.setMode(ConnectMode::Read);
    connection.open();

    Recordset contra;
    // c.* must yield only the four columns of contraindications, whatever the joined tables add.
    contra.open(QString::fromUtf8(kContraindications), connection);
    EXPECT_EQ(contra.fieldNames(),
              QStringList({QStringLiteral("DrugID"), QStringLiteral("Animal_Type"), QStringLiteral("Animal_Size"),
                           QStringLiteral("ContraIndications")}));
    // Each entry is the text plus the first letter of its size: Small comes first (Sequencer 1),
    // within it Cat (1) before Dog (2), then Horse under Large; the Ferret row has no animal type
    // and drops out, giving cS, dS, hL. The lower-case 'animal_size' lookup must still find
    // Animal_Size.
    QStringList order;
    for (; !contra.eof(); contra.moveNext())
        order << contra.value(QStringLiteral("ContraIndications")).toString() + contra.value(QStringLiteral("animal_size")).toString().left(1);
    EXPECT_EQ(order, QStringList({QStringLiteral("cS"), QStringLiteral("dS"), QStringLiteral("hL")}));

    Recordset dosages;
    dosages.open(QString::fromUtf8(kDosages), connection);
    // Six fields: the four of d.* plus the two Sequencer columns.
    EXPECT_EQ(dosages.fieldCount(), 6);
    EXPECT_EQ(dosages.recordCount(), 1); // the "Tiny" size is not in animalSizes
    // The remaining row is the lower-case 'dog', 'small animal' one, which matches through COLLATE
    // NOCASE.
    EXPECT_EQ(dosages.value(QStringLiteral("Dosage_Info")).toString(), QStringLiteral("d"));

    Recordset interactions;
    interactions.open(QString::fromUtf8(kDrugInteractions), connection);
    // Each drug's name must be found under the alias the query gives it, not under Generic_Name.
    EXPECT_EQ(interactions.value(QStringLiteral("srcGName")).toString(), QStringLiteral("Carprofen"));
    EXPECT_EQ(interactions.value(QStringLiteral("intrGName")).toString(), QStringLiteral("Prednisolone"));
    EXPECT_EQ(interactions.value(QStringLiteral("Interaction_Info")).toString(), QStringLiteral("ulcers"));
}
