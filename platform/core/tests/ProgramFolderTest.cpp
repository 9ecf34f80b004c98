/*
 * Tests that the program folder comes from the test environment or else from the executable's
 * folder. Also tests that the tick clock's elapsed time survives wrap-around, and that nested
 * scopes replace and restore its tick source and yield hook.
 */
#include "ProgramFolder.h"
#include "ScopedTestEnvironment.h"
#include "TickClock.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

TEST(ProgramFolder, FollowsDxoHomeElseTheExecutableFolder)
{
    {
        ScopedTestEnvironment env;
        // Inside the environment, path() is that environment's program directory, cleaned.
        EXPECT_EQ(ProgramFolder::path(), QDir::cleanPath(env.programDir()));
        EXPECT_EQ(ProgramFolder::filePath(QStringLiteral("QEL.mde")),
                  QDir(env.programDir()).filePath(QStringLiteral("QEL.mde")));
    }
    // DXO_HOME is saved and cleared so the fallback to the executable's folder shows, and it is
    // put back only if it had a value.
    const QByteArray saved = qgetenv("DXO_HOME");
    qunsetenv("DXO_HOME");
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
    if (!saved.isEmpty())
        qputenv("DXO_HOME", saved);
}

TEST(TickClock, ElapsedSurvivesWrapAroundAndSourceAndHookCanBeReplacedForAScope)
{
    // From 0xFFFFFF00 to 0x100 is 0x100 ticks up to the wrap plus 0x100 after it, which makes
    // 0x200.
    EXPECT_EQ(TickClock::elapsed(0xFFFFFF00u, 0x100u), 0x200u);
    quint32 now = 1000;
    int yields = 0;
    {
        TickClock::TickSourceScope clock([&] { return now; });
        TickClock::YieldHookScope hook([&] { ++yields; });
        EXPECT_EQ(TickClock::tickCount(), 1000u);
        {
            TickClock::TickSourceScope frozen([] { return 7u; });
            TickClock::YieldHookScope silent([] {});
            EXPECT_EQ(TickClock::tickCount(), 7u);
            // This yield goes to the silent inner hook, so yields stays at zero.
            TickClock::yieldToEvents();
        }
        // The outer scope's source and hook are back.
        now = 1250;
        EXPECT_EQ(TickClock::tickCount(), 1250u);
        TickClock::yieldToEvents();
        // Only the yield made under the outer hook has been counted.
        EXPECT_EQ(yields, 1);
    }
    // No hook any more: a yield processes pending events and calls nothing of the test's.
    TickClock::yieldToEvents();
    EXPECT_EQ(yields, 1);
}
