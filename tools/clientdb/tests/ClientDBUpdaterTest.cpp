// The data-model upgrade on SQLite client databases of each state the start-up meets.
#include "ClientDBUpdater.h"
#include "ClientDbTestEnvironment.h"
#include "IClientDBUpdater.h"
#include "RecordingMessageService.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {
// Each test gets a fresh client database environment and a RecordingMessageService; its boxes()
// list every message box shown during the test, so an empty list means no box was shown.
class ClientDBUpdaterTest : public ::testing::Test {
protected:
    // Returns every DXOData row, so a result of exactly {{1}} proves there is a single version row
    // as well as its value.
    QList<QVariantList> versionRows() const { return env.rows(QStringLiteral("SELECT DataModelVersion FROM DXOData")); }
    QStringList historyColumns() const
    {
        QStringList names;
        for (const QVariantList &row : env.rows(QStringLiteral("SELECT name FROM pragma_table_info('patientHistory')")))
            names.append(row.value(0).toString());
        return names;
    }
    QString schema() const
    {
        QString text;
        // The SQL of every schema object, joined in name order; the test compares it before and
        // after an upgrade that should do nothing.
        for (const QVariantList &row : env.rows(QStringLiteral("SELECT sql FROM sqlite_master ORDER BY name")))
            text += row.value(0).toString() + QLatin1Char('\n');
        return text;
    }
    // Streamed into failure messages, so an unexpected box shows its text in the output.
    QString boxText() const { return boxes.boxes().isEmpty() ? QString() : boxes.boxes().first().prompt; }

    ClientDbTestEnvironment env;
    RecordingMessageService boxes;
};
}

TEST_F(ClientDBUpdaterTest, AVersionOneDatabaseGetsItsVersionTableAndIsUpgradedToTwo)
{
    env.makeVersionOneDatabase(QStringLiteral("INSERT INTO patientHistory VALUES (1, 1, 2, '2024-03-01', '2024-03-11');"));
    // Created through ObjectFactory by its registered name, so the test also checks the interface
    // registration.
    const std::unique_ptr<IClientDBUpdater> updater =
        ObjectFactory::createAs<IClientDBUpdater>(QStringLiteral("KORUPDATE.ClientDBUpdater"));

    EXPECT_EQ(updater->GetDataModelVersion(), 1);
    // Reading the version of a database without DXOData adds the table with one row holding 1.
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(1))}}));
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxText().toStdString();

    updater->UpdateClientDB(1, 2);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxText().toStdString();
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(2))}}));
    EXPECT_EQ(historyColumns(), QStringList({"HistoryId", "PatientId", "DrugId", "StartDate", "EndDate", "VetComments",
                                             "PrescriptionText"}));
    // The new columns keep texts as written: a note "0012" is not the number 12.
    env.run(QStringLiteral("INSERT INTO vetComments (DrugID, Vet_Comment) VALUES ('7', '0012');"
                           "UPDATE patientHistory SET VetComments = '0012', PrescriptionText = '1e3';"));
    // INTEGER affinity turns the text '7' into the number 7, while the TEXT column keeps '0012'
    // with its leading zeros.
    EXPECT_EQ(env.rows(QStringLiteral("SELECT DrugID, Vet_Comment FROM vetComments")),
              (QList<QVariantList>{{QVariant(qint64(7)), QVariant(QStringLiteral("0012"))}}));
    // One note per drug, as in a new database.
    EXPECT_ANY_THROW(env.run(QStringLiteral("INSERT INTO vetComments (DrugID, Vet_Comment) VALUES (7, 'second');")));
    EXPECT_EQ(env.count(QStringLiteral("vetComments")), 1);
    // '1e3' stays text rather than becoming the number 1000.
    EXPECT_EQ(env.rows(QStringLiteral("SELECT VetComments, PrescriptionText FROM patientHistory")),
              (QList<QVariantList>{{QVariant(QStringLiteral("0012")), QVariant(QStringLiteral("1e3"))}}));

    ClientDBUpdater next;
    // A new updater reads 2 from the file, which shows the upgrade was stored and not only held in
    // memory.
    EXPECT_EQ(next.GetDataModelVersion(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(ClientDBUpdaterTest, AnEmptyVersionTableGetsItsRowSoTheUpgradeIsStored)
{
    // DXOData exists but has no row, unlike the fixture's usual state where the table is missing.
    env.makeVersionOneDatabase(QStringLiteral("CREATE TABLE DXOData (DataModelVersion int);"));
    ClientDBUpdater updater;
    EXPECT_EQ(updater.GetDataModelVersion(), 1);
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(1))}}));
    updater.UpdateClientDB(1, 2);
    // The upgrade writes into the row that reading the version added.
    EXPECT_EQ(ClientDBUpdater().GetDataModelVersion(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxText().toStdString();
}

TEST_F(ClientDBUpdaterTest, ACurrentDatabaseIsLeftAsItIs)
{
    env.makeCurrentDatabase(QStringLiteral("INSERT INTO DXOData VALUES (2);"));
    const QString before = schema();
    ClientDBUpdater updater;
    EXPECT_EQ(updater.GetDataModelVersion(), 2);
    updater.UpdateClientDB(2, 2);
    EXPECT_EQ(schema(), before);
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(2))}}));
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxText().toStdString();
}

TEST_F(ClientDBUpdaterTest, AnUpgradeStoppedHalfWayIsFinishedWithoutErrorBoxes)
{
    // An earlier start made the table and the first column, then failed.
    env.makeVersionOneDatabase(QStringLiteral("CREATE TABLE DXOData (DataModelVersion int);"
                                              "INSERT INTO DXOData VALUES (1);"
                                              "CREATE TABLE vetComments (DrugID INTEGER, Vet_Comment TEXT);"
                                              "ALTER TABLE patientHistory ADD COLUMN VetComments TEXT;"));
    ClientDBUpdater updater;
    // Passes whatever version the half-done file reports, as start-up would.
    updater.UpdateClientDB(updater.GetDataModelVersion(), 2);
    EXPECT_TRUE(boxes.boxes().isEmpty()) << boxText().toStdString();
    // The step that failed earlier (adding PrescriptionText) is completed, even though the table
    // and first column already exist.
    EXPECT_TRUE(historyColumns().contains(QStringLiteral("PrescriptionText")));
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(2))}}));
}

TEST_F(ClientDBUpdaterTest, AFailingStepLeavesTheVersionAtOneAndTheOtherStepsRun)
{
    // A history that cannot take new columns.
    env.makeVersionOneDatabase(QStringLiteral("ALTER TABLE patientHistory RENAME TO oldHistory;"
                                              "CREATE VIEW patientHistory AS SELECT * FROM oldHistory;"));
    // patientHistory is a view here, so both ALTER TABLE steps fail while the vetComments step
    // still succeeds.
    ClientDBUpdater updater;
    EXPECT_EQ(updater.GetDataModelVersion(), 1);
    updater.UpdateClientDB(1, 2);

    ASSERT_EQ(boxes.boxes().size(), 2); // one database error box per refused column
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("KOR"));
    EXPECT_TRUE(boxes.boxes().first().prompt.contains(QStringLiteral("ALTER TABLE patientHistory ADD VetComments")));
    EXPECT_EQ(env.count(QStringLiteral("vetComments")), 0); // made all the same
    // With a step refused, the stored version stays 1, so a later start tries the upgrade again.
    EXPECT_EQ(versionRows(), (QList<QVariantList>{{QVariant(qint64(1))}}));
}

TEST_F(ClientDBUpdaterTest, AnUnreadableDatabaseShowsTheLibrarysBoxAndCountsAsVersionOne)
{
    QFile file(env.clientDatabase());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The text fills the header, so SQLite finds content it cannot read rather than an empty file.
    file.write("This is not a database, only some text that is long enough to fill a header page.");
    file.close();

    // An unreadable file is treated as version 1, after one box titled KORUPDATE with style 0.
    EXPECT_EQ(ClientDBUpdater().GetDataModelVersion(), 1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().first().title, QStringLiteral("KORUPDATE"));
    EXPECT_EQ(boxes.boxes().first().style, 0);
    // The number in decimal, ": " and the description.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?[0-9]+: \\S")).match(boxText()).hasMatch()) << boxText().toStdString();
}
