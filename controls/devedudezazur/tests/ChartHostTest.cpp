// chart-host, the program that hosts the chart control from outside the program folder.
#include <QProcess>

#include <gtest/gtest.h>

namespace {

TEST(ChartHost, AnswersHelpWithItsUsage)
{
    for (const char *help : {"--help", "-h"}) {
        SCOPED_TRACE(help);
        QProcess host;
        host.start(QStringLiteral(CHART_HOST), {QLatin1String(help)});
        ASSERT_TRUE(host.waitForFinished(60000));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0);
        const QString usage = QString::fromUtf8(host.readAllStandardOutput());
        EXPECT_TRUE(usage.startsWith(QStringLiteral("usage: chart-host KIND [ROWS]\n"))) << usage.toStdString();
    }
}

}
