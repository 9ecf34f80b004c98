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
        EXPECT_EQ(ProgramFolder::path(), QDir::cleanPath(env.programDir()));
        EXPECT_EQ(ProgramFolder::filePath(QStringLiteral("QEL.mde")),
                  QDir(env.programDir()).filePath(QStringLiteral("QEL.mde")));
    }
    const QByteArray saved = qgetenv("DXO_HOME");
    qunsetenv("DXO_HOME");
    EXPECT_EQ(ProgramFolder::path(), QCoreApplication::applicationDirPath());
    if (!saved.isEmpty())
        qputenv("DXO_HOME", saved);
}

TEST(TickClock, ElapsedSurvivesWrapAroundAndSourceCanBeReplaced)
{
    EXPECT_EQ(TickClock::elapsed(0xFFFFFF00u, 0x100u), 0x200u);
    quint32 now = 1000;
    TickClock::setTickSource([&] { return now; });
    EXPECT_EQ(TickClock::tickCount(), 1000u);
    now = 1250;
    EXPECT_EQ(TickClock::tickCount(), 1250u);
    TickClock::setTickSource({});
    int yields = 0;
    TickClock::setYieldHook([&] { ++yields; });
    TickClock::yieldToEvents();
    EXPECT_EQ(yields, 1);
    TickClock::setYieldHook({});
}
