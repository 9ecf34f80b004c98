/*
 * Checks that DatabaseFileCheck::CheckDatabaseFile tells apart a writable client database, one
 * checked with ConnectMode::Read, and anything that is not a client database. Each test builds its
 * candidate files in a fresh KormoveTestFolder. After the check, the test reads the files back
 * through the folder's static tablesOf and rowCount helpers, so the assertions see what the check
 * actually left in each SQLite file.
 */
#include "DatabaseFileCheck.h"
#include "KormoveTestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(DatabaseFileCheck, AWritableClientDatabaseKeepsAnEmptyProbeTable)
{
    KormoveTestFolder folder;
    const QString fresh = folder.makeClientDatabase(QStringLiteral("fresh.mdb"));
    const QString probed = folder.makeClientDatabase(QStringLiteral("probed.mdb"));
    folder.makeDatabase(QStringLiteral("probed.mdb"),
                        QStringLiteral("CREATE TABLE TempTbl (tempFld TEXT); INSERT INTO TempTbl VALUES ('a'), ('b');"));

    EXPECT_EQ(DatabaseFileCheck::CheckDatabaseFile(fresh), DatabaseFileCheck::Writable);
    // The list is sorted by name, so TempTbl comes before clients: in SQLite's binary order 'T'
    // (0x54) sorts below 'c' (0x63).
    EXPECT_EQ(KormoveTestFolder::tablesOf(fresh), QStringList({"TempTbl", "clients"}));
    // The probe table is left in the file, but it holds no rows.
    EXPECT_EQ(KormoveTestFolder::rowCount(fresh, QStringLiteral("TempTbl")), 0);

    EXPECT_EQ(DatabaseFileCheck::CheckDatabaseFile(probed), DatabaseFileCheck::Writable);
    // A TempTbl that already held two rows is emptied, and the client row beside it is kept.
    EXPECT_EQ(KormoveTestFolder::rowCount(probed, QStringLiteral("TempTbl")), 0);
    EXPECT_EQ(KormoveTestFolder::rowCount(probed, QStringLiteral("clients")), 1);
}

TEST(DatabaseFileCheck, AClientDatabaseOpenedReadOnlyIsReportedAndLeftUntouched)
{
    KormoveTestFolder folder;
    const QString path = folder.makeClientDatabase(QStringLiteral("shared.mdb"));
    EXPECT_EQ(DatabaseFileCheck::CheckDatabaseFile(path, ConnectMode::Read), DatabaseFileCheck::ReadOnly);
    // Only clients is listed, which shows that a read-only check creates no probe table.
    EXPECT_EQ(KormoveTestFolder::tablesOf(path), QStringList{QStringLiteral("clients")});
}

TEST(DatabaseFileCheck, AnythingButAClientDatabaseIsRefusedAndNothingIsCreated)
{
    KormoveTestFolder folder;
    // Each case carries a label for SCOPED_TRACE, so a failing path is named in the test output.
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        {"text file", folder.makeTextFile(QStringLiteral("notes.mdb"))},
        {"database without clients", folder.makeDatabase(QStringLiteral("drugs.mdb"), QStringLiteral("CREATE TABLE drugs (DrugID INTEGER);"))},
        {"missing file", folder.file(QStringLiteral("missing.mdb"))},
        {"folder", folder.file(QString())},
        {"empty path", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DatabaseFileCheck::CheckDatabaseFile(c.path), DatabaseFileCheck::NotClientDatabase);
    }
    // Checking a path that does not exist must not create a file there.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("missing.mdb"))));
    // The non-client database gains no TempTbl from being checked.
    EXPECT_EQ(KormoveTestFolder::tablesOf(folder.file(QStringLiteral("drugs.mdb"))), QStringList{QStringLiteral("drugs")});
}
