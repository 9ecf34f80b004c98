// Several processes writing one hive, and writers killed in the middle of a write.
#include "RegistryComponent.h"
#include "ScopedTestEnvironment.h"
#include "SettingsChildRoles.h"
#include "TestChild.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

const QString kDxoKey = QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO");

class ConcurrentWritersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root.KeyFromPath(QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE")).SubKeys().Add(QStringLiteral("QEL\\DXO"));
    }
    ValueCollection values() { return root.KeyFromPath(kDxoKey).Values(); }

    ScopedTestEnvironment env;
    RegistryComponent root;
};

// Each process holds the lock for milliseconds at a time: a waiter must get its turn, never
// be refused as "locked", and no process may lose another's values.
TEST_F(ConcurrentWritersTest, FourWritersOfThreeHundredValuesEachLoseNothing)
{
    constexpr int kWriters = 4;
    constexpr int kEach = 300;
    std::vector<std::unique_ptr<TestChild>> writers;
    QStringList expected;
    for (int w = 0; w < kWriters; ++w) {
        const QString prefix = QStringLiteral("w%1_").arg(w);
        writers.push_back(std::make_unique<TestChild>(
            SettingsChildRole::Writer, QMap<QString, QString>{{SettingsChildRole::WriterPrefix, prefix},
                                                              {SettingsChildRole::WriterCount, QString::number(kEach)}}));
        ASSERT_TRUE(writers.back()->start());
        for (int i = 0; i < kEach; ++i)
            expected << prefix + QString::number(i);
    }
    for (const auto &writer : writers)
        EXPECT_TRUE(writer->finishedCleanly(240000)) << writer->output();

    QStringList names = values().Names();
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}

// A writer killed at any moment of a write, twenty times over: the hive always reads whole,
// keeps every write the writer had finished, and the next write gets the lock at once.
TEST_F(ConcurrentWritersTest, AWriterKilledMidWriteLeavesTheHiveWholeAndFree)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        TestChild writer(SettingsChildRole::Writer,
                         {{SettingsChildRole::WriterPrefix, QStringLiteral("k%1_").arg(round)},
                          {SettingsChildRole::WriterCount, QStringLiteral("0")}});
        ASSERT_TRUE(writer.start());
        // A different number of finished writes each round, so the kill meets the next write
        // at different points.
        std::optional<QString> finished;
        for (int n = 0; n <= round % 5; ++n)
            finished = writer.waitForLine(QStringLiteral("wrote "));
        ASSERT_TRUE(finished) << writer.output();
        writer.kill();

        EXPECT_TRUE(values().Contains(finished->mid(6))); // reads the whole file again

        QElapsedTimer elapsed;
        elapsed.start();
        EXPECT_NO_THROW(values().Add(QStringLiteral("after%1").arg(round), QString::number(round)));
        // Far below the lock's ten-second limit (a dead writer's lock is never waited out; a
        // takeover takes at most the half-second grace), with room for a loaded machine.
        EXPECT_LT(elapsed.elapsed(), 5000);
    }
    EXPECT_TRUE(values().Contains(QStringLiteral("after19")));
}

}
