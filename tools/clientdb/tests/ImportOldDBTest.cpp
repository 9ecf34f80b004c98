// The import of an old-format client database, with the old file in memory.
#include "ClientDBUpdater.h"
#include "ClientDbTestEnvironment.h"
#include "FakeOldDatabase.h"
#include "OldClientImport.h"
#include "RecordingMessageService.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

namespace {
// Values are typed the way the fake old file hands them over: text as QString, IDs as qint64, and
// dates as UTC midnight QDateTime.
QVariant text(const char *value) { return QVariant(QString::fromUtf8(value)); }
QVariant id(qint64 value) { return QVariant(value); }
QVariant day(int y, int m, int d) { return QVariant(QDateTime(QDate(y, m, d), QTime(0, 0), QTimeZone::utc())); }
// A shared invalid QVariant, which stands for a NULL cell in both the old rows and the expected
// results.
const QVariant null;

OldTable table(const char *name, const QStringList &columns, const QList<QVariantList> &rows)
{
    OldTable t;
    t.name = QString::fromLatin1(name);
    t.columns = columns;
    t.rows = rows;
    return t;
}

// The old file as the practice left it: the demo client and patient (with a prescription of
// their own), and real clients with the blanks, entities and gaps old data has.
FakeOldDatabase oldPractice()
{
    FakeOldDatabase old;
    old.add(table("clients",
                  {"Client_Id", "Name", "Address1", "Address2", "City", "State", "ZIP", "Day_Phone", "Evening_Phone",
                   "Email"},
                  {{id(1), text("Demo Client"), text("1 Example Street"), text(""), text("Springfield"), text("IL"),
                    text("62701"), text(""), text(""), text("")},
                   {id(2), text("  O'Brien  "), text("12 &quot;The Elms&quot; "), null, text("Dover"), text("DE"),
                    text("0012"), text("555-0102"), text(""), null},
                   {id(3), null, text("3 Mill Lane"), null, text("Dover"), text("DE"), null, null, null, null}}));
    old.add(table("patients", {"Patient_Id", "Client_Id", "Patient_Name", "Patient_Type", "Patient_Size"},
                  {{id(1), id(1), text("Demo Patient"), text("Dog"), text("Small Animal")},
                   {id(2), id(2), text("Rex "), text("Dog"), text("Small Animal")},
                   {id(3), id(3), text("Tom"), text("Cat"), text("Small Animal")}}));
    old.add(table("patientHistory", {"HistoryId", "PatientId", "DrugId", "StartDate", "EndDate"},
                  {{id(1), id(1), id(5), day(2020, 1, 2), day(2020, 1, 12)},
                   {id(2), id(2), id(7), day(1899, 1, 1), null}}));
    return old;
}

class ImportOldDBTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.makeCurrentDatabase(QStringLiteral(
            "INSERT INTO DXOData VALUES (2);"
            "INSERT INTO clients VALUES (1, 'Demo Client', '1 Example Street', '', 'Springfield', 'IL', '62701',"
            " '555-0100', '555-0101', 'demo.client@example.com');"
            "INSERT INTO patients VALUES (1, 1, 'Demo Patient', 'Dog', 'Small Animal');"));
        // The file's content is never parsed, because updater() replaces the opener; only the
        // file's presence matters.
        placeOldFile(QStringLiteral("qelclients.mde"));
        old = oldPractice();
    }

    void placeOldFile(const QString &name, const QByteArray &content = "old") const
    {
        QFile file(env.programFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // An updater that reads `old` in place of the file.
    std::unique_ptr<ClientDBUpdater> updater()
    {
        auto u = std::make_unique<ClientDBUpdater>();
        // The opener ignores the path and copies `old` when the import opens it, so edits to `old`
        // made before ImportOldDB are seen.
        u->setOldDatabaseOpener([this](const QString &) { return std::make_unique<FakeOldDatabase>(old); });
        return u;
    }

    // Dumps every row of the three tables, marking NULLs as <null>, so a whole-database before and
    // after can be compared as one string.
    QString everything() const
    {
        QString all;
        for (const char *t : {"clients", "patients", "patientHistory"}) {
            for (const QVariantList &row : env.rows(QStringLiteral("SELECT * FROM ") + QString::fromLatin1(t))) {
                for (const QVariant &v : row)
                    all += (v.isNull() ? QStringLiteral("<null>") : v.toString()) + QLatin1Char('|');
                all += QLatin1Char('\n');
            }
        }
        return all;
    }

    bool exists(const char *name) const { return QFile::exists(env.programFile(QString::fromLatin1(name))); }

    ClientDbTestEnvironment env;
    RecordingMessageService boxes;
    FakeOldDatabase old;
};
}

TEST_F(ImportOldDBTest, CopiesTheOldRowsCleanedAndMovesTheFileAside)
{
    auto u = updater();
    ASSERT_TRUE(u->FindOldDB());
    u->ImportOldDB();

    EXPECT_EQ(env.rows(QStringLiteral("SELECT * FROM clients ORDER BY Client_ID")),
              (QList<QVariantList>{
                  {id(1), text("Demo Client"), text("1 Example Street"), text(""), text("Springfield"), text("IL"),
                   text("62701"), text("555-0100"), text("555-0101"), text("demo.client@example.com")},
                  {id(2), text("O'Brien"), text("12 \"The Elms\""), null, text("Dover"), text("DE"), text("0012"),
                   text("555-0102"), text(""), null},
                  // A client without a name is a client all the same: its patient needs it.
                  {id(3), null, text("3 Mill Lane"), null, text("Dover"), text("DE"), null, null, null, null}}));
    EXPECT_EQ(env.rows(QStringLiteral("SELECT Patient_ID, Client_ID, Patient_Name FROM patients ORDER BY Patient_ID")),
              (QList<QVariantList>{{id(1), id(1), text("Demo Patient")}, {id(2), id(2), text("Rex")}, {id(3), id(3), text("Tom")}}));
    // The demo patient's prescription is copied, onto the current demo patient.
    EXPECT_EQ(env.rows(QStringLiteral("SELECT * FROM patientHistory ORDER BY HistoryId")),
              (QList<QVariantList>{{id(1), id(1), id(5), text("2020-01-02"), text("2020-01-12"), null, null},
                                   {id(2), id(2), id(7), text("1899-01-01"), null, null, null}}));

    EXPECT_FALSE(u->FindOldDB());
    EXPECT_TRUE(exists("qelclients.bak"));
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ImportOldDBTest, ASecondImportReportsTheRowsAlreadyThereAndTakesTheNextFreeBackupName)
{
    updater()->ImportOldDB();
    const QString afterFirst = everything();
    // The first import moved the file to qelclients.bak, so this puts an old file back in place.
    placeOldFile(QStringLiteral("qelclients.mde")); // the backup given its old name again
    // With .bak and .bak.1 both taken, the next free backup name is qelclients.bak.2.
    placeOldFile(QStringLiteral("qelclients.bak.1"), "someone else's");

    updater()->ImportOldDB();
    // Every old row is already present, so nothing changes and a single box reports this.
    EXPECT_EQ(everything(), afterFirst);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("KORUPDATE"));
    EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("already in the current")));
    EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("qelclients.bak.2")));
    EXPECT_FALSE(exists("qelclients.mde"));
    EXPECT_TRUE(exists("qelclients.bak.2"));
    QFile taken(env.programFile(QStringLiteral("qelclients.bak.1")));
    ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
    // The unrelated .bak.1 keeps its own bytes and is not overwritten.
    EXPECT_EQ(taken.readAll(), QByteArray("someone else's"));
}

TEST_F(ImportOldDBTest, AnythingThatWouldCopyWronglyStopsTheImportWithNothingWritten)
{
    struct Case {
        const char *name;
        const char *currentRows;                   // added to the current database first
        std::function<void(FakeOldDatabase &)> edit; // of the old file
        // The DxoError number the import is expected to throw; `says` is a fragment its
        // description must contain.
        qint32 number;
        const char *says;
    };
    const QList<Case> cases{
        {"client ID held by another client", "INSERT INTO clients (Client_ID, Name) VALUES (2, 'Smith');",
         [](FakeOldDatabase &) {}, OldClientImport::ConflictError, "client ID 2 in qelclients.mde is a different client"},
        {"owner missing from the old file but held by a current client",
         "INSERT INTO clients (Client_ID, Name) VALUES (9, 'Jones');",
         [](FakeOldDatabase &o) {
             // Patient 4's owner, client 9, is absent from the old clients but is held by Jones in
             // the current database.
             o.table(QStringLiteral("patients")).rows.append({id(4), id(9), text("Stray"), text("Cat"), text("Small Animal")});
         },
         OldClientImport::ConflictError, "patient ID 4 in qelclients.mde belongs to client ID 9"},
        {"demo prescription onto a patient that is not the demo",
         "UPDATE patients SET Patient_Name = 'Bella' WHERE Patient_ID = 1;", [](FakeOldDatabase &) {},
         OldClientImport::ConflictError, "prescription history entry ID 1 in qelclients.mde belongs to patient ID 1"},
        {"same ID twice in the old file", "",
         [](FakeOldDatabase &o) {
             // Patient ID 3 already exists in the old patients table, so adding it again
             // duplicates the ID.
             o.table(QStringLiteral("patients")).rows.append({id(3), id(2), text("Tom II"), text("Cat"), text("Small Animal")});
         },
         OldClientImport::ConflictError, "holds patient ID 3 twice"},
        // Refused only at the last table: the clients and patients written before go too.
        {"a row the current database refuses", "",
         [](FakeOldDatabase &o) { o.table(QStringLiteral("patientHistory")).rows[1][3] = text("31/02/2020"); },
         ErrorNumber::DatabaseError, "refused prescription history entry ID 2"},
        {"a table missing from the old file", "",
         [](FakeOldDatabase &o) { o = FakeOldDatabase(); o.add(oldPractice().table(QStringLiteral("clients"))); },
         ErrorNumber::DatabaseError, "has no table \"patients\""},
        {"a column missing from the old file", "",
         [](FakeOldDatabase &o) { o.table(QStringLiteral("clients")).columns[9] = QStringLiteral("E_Mail"); },
         ErrorNumber::DatabaseError, "\"clients\" has no column \"Email\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the current database, the old file and `old` for each case, so one case's edits
        // do not reach the next; makeCurrentDatabase deletes the previous file first.
        SetUp();
        // An empty currentRows string starts with '\0', so no SQL is run for it.
        if (*c.currentRows)
            env.run(QString::fromUtf8(c.currentRows));
        c.edit(old);
        const QString before = everything();
        try {
            updater()->ImportOldDB();
            // Reached only if the import did not throw.
            ADD_FAILURE() << "imported";
        } catch (const DxoError &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.source(), QStringLiteral("KORUPDATE"));
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << e.description().toStdString();
            // Every refusal states that nothing was copied, whichever table caused it.
            EXPECT_TRUE(e.description().contains(QStringLiteral("Nothing was copied"))) << e.description().toStdString();
        }
        EXPECT_EQ(everything(), before);
        EXPECT_TRUE(exists("qelclients.mde"));
        // The old file stays in place and no backup is made, so the import can be run again once
        // the data is put right.
        EXPECT_FALSE(exists("qelclients.bak"));
    }
}
