// A patient's saved prescriptions as the warning dialogs read them: in the order they were
// saved, whatever index the database walks.
#include "ExtendedCheck.h"
#include "FullSizeClientDatabase.h"
#include "KorbaseTestEnvironment.h"
#include "PatientHistory.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "SettingsSetup.h"
#include "SqliteWriter.h"

#include <gtest/gtest.h>

namespace {

using Row = PatientHistory::Row;
using InteractionListEntry::Prescription;

// Patient 1 got drug 9, then 3, then 9 again, then a row without a drug; patient 2 drug 3.
// The index on (PatientId, DrugId) would give drug 3 first without an order.
const char *const Rows =
    "INSERT INTO patientHistory (HistoryId, PatientId, DrugId, StartDate, EndDate) VALUES"
    " (1, 1, 9, '2024-01-01', '2024-01-11'), (2, 2, 3, '2024-01-05', '2024-01-06'),"
    " (3, 1, 3, '2024-02-01', '2024-02-08'), (4, 1, 9, '2024-03-01 08:30:00', NULL),"
    " (5, 1, NULL, '2024-04-01', '2024-04-02');";

class PatientHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(Rows));
        SettingsSetup().PrepareSettingsKey();
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
};

TEST_F(PatientHistoryTest, RowsComeInTheOrderTheyWereSaved)
{
    PatientHistory history(1);
    EXPECT_EQ(history.all(), (QList<Row>{{9, QDate(2024, 1, 1), QDate(2024, 1, 11)},
                                         {3, QDate(2024, 2, 1), QDate(2024, 2, 8)},
                                         {9, QDate(2024, 3, 1), QDate()},
                                         {std::nullopt, QDate(2024, 4, 1), QDate(2024, 4, 2)}}));
    EXPECT_EQ(history.ofDrug(9), (QList<Prescription>{{QDate(2024, 1, 1), QDate(2024, 1, 11)}, {QDate(2024, 3, 1), QDate()}}));
    EXPECT_EQ(history.ofDrug(4), QList<Prescription>());
    EXPECT_EQ(PatientHistory(2).all(), (QList<Row>{{3, QDate(2024, 1, 5), QDate(2024, 1, 6)}}));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PatientHistoryTest, TheQueriesNameTheirKeysAsNumbers)
{
    EXPECT_EQ(PatientHistory::allSql(12), QStringLiteral("SELECT * FROM PatientHistory WHERE PatientID = 12 ORDER BY HistoryId"));
    EXPECT_EQ(PatientHistory::ofDrugSql(12, 5),
              QStringLiteral("SELECT * FROM PatientHistory WHERE PatientId = 12 AND DrugID = 5 ORDER BY HistoryId"));
}

TEST_F(PatientHistoryTest, TheWholeHistoryCheckTakesEachDrugOnceAfterTheOneBeingPrescribed)
{
    const QList<Row> rows = PatientHistory(1).all();
    EXPECT_EQ(ExtendedCheck::drugList(7, rows), (QList<qint16>{7, 9, 3}));
    EXPECT_EQ(ExtendedCheck::drugList(3, rows), (QList<qint16>{3, 9}));
    EXPECT_EQ(ExtendedCheck::drugList(3, {}), QList<qint16>{3});
}

// The history is read once and each drug's rows taken from it: they must be exactly the rows
// the query of that drug alone reads, in the same order, over a busy practice's database and
// a patient with a long, interleaved history.
TEST(PatientHistoryDifferentialTest, EachDrugGetsTheRowsItsOwnQueryReads)
{
    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    const QString clients = env.programFile(QStringLiteral("qelclients.mdb"));
    FullSizeClientDatabase::write(clients,
                                  ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/sql/clientdb/00-schema.sql"));
    constexpr qint32 LongHistory = 900060;
    {
        SqliteWriter db(clients);
        db.exec(QStringLiteral("BEGIN"));
        db.exec(QStringLiteral("INSERT INTO patients VALUES (%1, 1, 'Long', 'Dog', 'Small Animal')").arg(LongHistory));
        SqliteWriter::Insert row(db, "INSERT INTO patientHistory VALUES (NULL, ?, ?, ?, ?, '', '')");
        for (int time = 0; time < 3; ++time) {
            for (int drug = 1; drug <= 60; ++drug) {
                const QDate start = QDate(2020, 1, 1).addDays(time * 200 + drug);
                row.bind(LongHistory).bind((drug * 37) % 1500 + 1).bind(start.toString(Qt::ISODate))
                    .bind(start.addDays(drug % 9).toString(Qt::ISODate)).run();
            }
        }
        db.exec(QStringLiteral("INSERT INTO patientHistory (PatientId, DrugId, StartDate) VALUES (%1, NULL, '2021-01-01')")
                    .arg(LongHistory));
        db.exec(QStringLiteral("COMMIT"));
    }
    SettingsSetup().PrepareSettingsKey();

    QList<qint32> patients{LongHistory};
    for (qint32 id = 1; id <= 300; ++id)
        patients.append(id);
    int compared = 0;
    for (const qint32 patient : patients) {
        PatientHistory history(patient);
        QList<qint16> drugs{1499}; // one the patient never had, most likely
        for (const Row &row : history.all()) {
            if (row.drugId && !drugs.contains(*row.drugId))
                drugs.append(*row.drugId);
        }
        for (const qint16 drug : drugs) {
            QList<Prescription> own;
            for (const Row &row : PatientHistory::read(PatientHistory::ofDrugSql(patient, drug)))
                own.append({row.start, row.end});
            ASSERT_EQ(history.ofDrug(drug), own) << "patient " << patient << ", drug " << drug;
            compared += own.size();
        }
    }
    EXPECT_GT(compared, 180 + 300); // the long history and most of the others had rows to compare
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}

