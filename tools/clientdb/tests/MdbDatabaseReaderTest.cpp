// The Jet reader on a real Jet 4 file, and the import through it.
#include "ClientDBUpdater.h"
#include "ClientDbTestEnvironment.h"
#include "DxoError.h"
#include "MdbDatabaseReader.h"
#include "RecordingMessageService.h"

#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Shared test data lies beside the repository (CI clones it there too).
QString jetFixture()
{
    return QDir::cleanPath(ScopedTestEnvironment::sourceDir() + QStringLiteral("/../shared/fixtures/jet4-datetest.mdb"));
}

QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), QTimeZone::utc());
}

QVariantList rowWithId(const OldTable &table, qint64 id)
{
    for (const QVariantList &row : table.rows) {
        if (row.value(0).toLongLong() == id)
            return row;
    }
    return {};
}
}

TEST(MdbDatabaseReader, ReadsTablesColumnsTextsAndDatesOfAJetFile)
{
    if (!QFile::exists(jetFixture()))
        GTEST_SKIP() << "Jet test file not found: " << jetFixture().toStdString()
                     << " (the shared fixtures folder lies beside the repository)";
    const MdbDatabaseReader reader(jetFixture());
    EXPECT_EQ(reader.tableNames(), QStringList{QStringLiteral("DateTest")});

    const OldTable table = reader.readTable(QStringLiteral("datetest"));
    EXPECT_EQ(table.name, QStringLiteral("DateTest"));
    EXPECT_EQ(table.columns,
              QStringList({"IDCol", "DateTimeCol", "DateCol", "TimeCol", "LongTextCol", "ShortTextCol"}));
    ASSERT_EQ(table.rows.size(), 6);
    EXPECT_EQ(table.rows.first().value(0).typeId(), QMetaType::LongLong);

    EXPECT_EQ(rowWithId(table, 1), (QVariantList{qint64(1), at(2021, 12, 2), at(2021, 12, 2), at(2021, 12, 2),
                                                 QStringLiteral("Hello"), QStringLiteral("Hello")}));
    EXPECT_EQ(rowWithId(table, 2).value(1), QVariant(at(9999, 1, 1)));
    // Before 1900, and before 1000, where libmdb's own date texts go wrong.
    EXPECT_EQ(rowWithId(table, 3).mid(1, 3), (QVariantList{at(1898, 1, 1), at(1899, 1, 1), at(1900, 1, 1)}));
    EXPECT_EQ(rowWithId(table, 4).mid(1, 3), (QVariantList{at(632, 1, 1), at(633, 1, 1), at(634, 1, 1)}));
    // A memo keeps its line break as stored (CR LF); the short text beside it is its own value.
    EXPECT_EQ(rowWithId(table, 6).mid(4), (QVariantList{QStringLiteral("New line\r\nin field"), QStringLiteral("No new line")}));

    try {
        reader.readTable(QStringLiteral("clients"));
        ADD_FAILURE() << "a table that is not there";
    } catch (const DxoError &e) {
        EXPECT_EQ(e.number(), ErrorNumber::TableNotFound);
    }
}

TEST(MdbDatabaseReader, TurnsJetDayCountsIntoDatesAndTimes)
{
    const struct {
        double days;
        QDateTime expected;
    } cases[] = {
        {0.0, at(1899, 12, 30)},
        {1.5, at(1899, 12, 31, 12)},
        {44532.75, at(2021, 12, 2, 18)},
        // Before the epoch the day counts down but the time of day still runs forward.
        {-1.25, at(1899, 12, 29, 6)},
        {-0.5, at(1899, 12, 30, 12)},
        {-463126.0, at(632, 1, 1)},
        {2.999999999, at(1900, 1, 2)}, // rounds to the next midnight
        {std::nan(""), QDateTime()},
        {std::numeric_limits<double>::infinity(), QDateTime()},
        {1.0e9, QDateTime()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MdbDatabaseReader::fromJetDays(c.days), c.expected) << c.days;
}

TEST(MdbDatabaseReader, AnOldFileThatCannotBeImportedStopsTheImportAndKeepsItsName)
{
    ClientDbTestEnvironment env;
    RecordingMessageService boxes;
    env.makeCurrentDatabase();
    const QString oldFile = env.programFile(ClientDBUpdater::oldFileName());
    const struct {
        const char *name;
        QString source; // copied in as the old file; empty: a text file
        const char *says;
    } cases[] = {
        {"not a Jet file", QString(), "not a Jet database file"},
        {"a Jet file without the client tables", jetFixture(), "has no table \"clients\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(oldFile);
        if (c.source.isEmpty()) {
            QFile text(oldFile);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("Name,Address\nSmith,1 Main Street\n");
        } else if (!QFile::copy(c.source, oldFile)) {
            continue; // the shared fixture is absent; the reader test above says so
        }
        ClientDBUpdater updater;
        ASSERT_TRUE(updater.FindOldDB());
        try {
            updater.ImportOldDB();
            ADD_FAILURE() << "imported";
        } catch (const DxoError &e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.says))) << e.description().toStdString();
        }
        EXPECT_TRUE(updater.FindOldDB());
        EXPECT_EQ(env.count(QStringLiteral("clients")), 0);
    }
}
