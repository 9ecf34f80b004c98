/*
 * Tests PhoneHome against a scripted FakeService; PhoneHome drives the service through begin, poll
 * and end calls. The fixture replaces the tick clock and the yield hook, and each yield of
 * PhoneHome's wait adds step milliseconds to ticks. The time waited, the dots on the progress
 * label and the time-outs therefore follow that clock alone. FakeService records every call in a
 * Log owned by the test, because the service is moved into PhoneHome and disposed when PhoneHome
 * ends. The tests cover the dot animation, clock wrap, version parsing, passing on the status and
 * errors, time-outs and the schedule calls.
 */
#include "PhoneHome.h"
#include "ProgressLabel.h"
#include "TickClock.h"
#include "UpdateErrors.h"

#include <QList>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A scripted update service: an operation is complete at the given poll; every poll records
// the progress caption as it stands then.
struct FakeService : IUpdateService {
    // Outlives the service that PhoneHome owns, so the test reads it after the calls.
    struct Log {
        QList<double> checkedVersions;
        QList<qint16> checkedBuilds;
        QStringList updatedPaths;
        int polls = 0;
        int disposed = 0;
        QList<qint16> remindDays;
        QList<bool> attempts;
        QString logPath;
        QStringList captions;
    };

    explicit FakeService(Log &log) : log(log) {}

    qint16 BeginCheckForDataUpdate(double version, qint16 build) override
    {
        log.checkedVersions.append(version);
        log.checkedBuilds.append(build);
        // A fixed handle; the matching End call checks that it comes back unchanged.
        return 11;
    }
    bool EndCheckForDataUpdate(qint16 handle) override
    {
        EXPECT_EQ(handle, 11);
        return available;
    }
    qint16 BeginDoDataUpdate(const QString &path) override
    {
        log.updatedPaths.append(path);
        return 12;
    }
    DataUpdateStatus EndDoDataUpdate(qint16 handle) override
    {
        EXPECT_EQ(handle, 12);
        if (endError)
            throw *endError;
        return status;
    }
    bool IsAsyncCallComplete(qint16) override
    {
        // The caption is recorded before the completion answer, so each entry shows the label as
        // it stood at that poll.
        log.captions.append(label ? label->Caption() : QString());
        // Poll n is complete once n >= completeAtPoll, so 12 means 13 polls; with -1 the && stops
        // before the increment, so polls stays 0 and every poll is incomplete.
        return completeAtPoll >= 0 && log.polls++ >= completeAtPoll;
    }
    bool ShouldNotifyUserOfDataUpdate() override { return notify; }
    void NotifyMeOfUpdateAgainInDays(qint16 days) override { log.remindDays.append(days); }
    void RecordDataUpdateAttempt(bool successful) override { log.attempts.append(successful); }
    void SetLogFilePath(const QString &path) override { log.logPath = path; }
    void Dispose() override { ++log.disposed; }

    Log &log;
    int completeAtPoll = 0; // -1: never
    bool available = true;
    bool notify = true;
    DataUpdateStatus status = DataUpdateStatus::Successful;
    std::optional<DxoError> endError;
    // Set by the fixture so each poll can read the caption; when null, an empty caption is
    // recorded.
    const ProgressLabel *label = nullptr;
};

// The clock moves on `step` milliseconds at every yield of the wait.
class PhoneHomeTest : public ::testing::Test {
protected:
    // The script changes the service before it is moved into PhoneHome, since the test keeps no
    // pointer to it afterwards.
    PhoneHome phoneHome(FakeService::Log &log, const std::function<void(FakeService &)> &script = {})
    {
        auto service = std::make_unique<FakeService>(log);
        service->label = &label;
        if (script)
            script(*service);
        return PhoneHome(std::move(service));
    }

    // Starting at 1000 ms with 250 ms per yield, each yield in the dot tests is worth one dot.
    quint32 ticks = 1000;
    quint32 step = 250;
    int yields = 0;
    MemoryProgressLabel label;
    // Both scopes last as long as the fixture and read ticks, step and yields, which are declared
    // above them.
    TickClock::TickSourceScope clock{[this] { return ticks; }};
    TickClock::YieldHookScope yieldHook{[this] { ticks += step; ++yields; }};
};

}

TEST_F(PhoneHomeTest, CaptionGainsADotEvery250MsAndStartsAgainAfterNine)
{
    FakeService::Log log;
    PhoneHome home = phoneHome(log, [](FakeService &s) { s.completeAtPoll = 12; });
    label.setCaption(QStringLiteral("Checking"));
    home.setTheProgressLabel(&label);
    home.CheckForDataUpdate(QStringLiteral("1.0"), 1);
    // Poll n sees the caption after n steps of 250 ms.
    ASSERT_EQ(log.captions.size(), 13);
    // Poll n sees n yields of 250 ms, so n % 10 dots: poll 9 has nine, poll 10 none again.
    for (int n = 0; n < log.captions.size(); ++n)
        EXPECT_EQ(log.captions.at(n), QStringLiteral("Checking") + QString(n % 10, QLatin1Char('.'))) << "step " << n;
    EXPECT_EQ(log.captions.at(10), QStringLiteral("Checking"));
}

TEST_F(PhoneHomeTest, DotsFollowTheClockNotThePolls)
{
    FakeService::Log log;
    step = 100; // a dot every third yield
    PhoneHome home = phoneHome(log, [](FakeService &s) { s.completeAtPoll = 7; });
    label.setCaption(QStringLiteral("Wait"));
    home.setTheProgressLabel(&label);
    home.DoDataUpdate(QStringLiteral("/x/QEL.mde"));
    // Complete at poll 7 means 7 yields of 100 ms, 700 ms in all, which holds two full 250 ms
    // periods, hence two dots.
    EXPECT_EQ(label.Caption(), QStringLiteral("Wait.."));
    EXPECT_EQ(label.refreshCount(), 0); // the caption only; the yields repaint
}

TEST_F(PhoneHomeTest, ClockWrapNeitherFailsNorStopsTheDots)
{
    // 0xFFFFFF00 + 266 wraps to 10 and 0x7FFFFF00 + 266 passes 0x80000000; complete at poll 1
    // means one yield, which must still add one dot.
    for (const quint32 start : {0xFFFFFF00u, 0x7FFFFF00u}) {
        FakeService::Log log;
        ticks = start;
        step = 266; // crosses the wrap or the sign boundary at the first yield
        // The label is a fixture member, so its caption is reset for each start.
        label.setCaption(QStringLiteral("Checking"));
        PhoneHome home = phoneHome(log, [](FakeService &s) { s.completeAtPoll = 1; });
        home.setTheProgressLabel(&label);
        EXPECT_NO_THROW(home.CheckForDataUpdate(2.6, 7));
        EXPECT_EQ(label.Caption(), QStringLiteral("Checking.")) << std::hex << start;
    }
}

TEST_F(PhoneHomeTest, WaitWithoutLabelCompletes)
{
    FakeService::Log log;
    PhoneHome home = phoneHome(log, [](FakeService &s) { s.completeAtPoll = 5; });
    // Complete at poll 5 gives six polls with a yield between each, so five yields.
    EXPECT_TRUE(home.CheckForDataUpdate(QStringLiteral("1.0"), 1));
    EXPECT_EQ(log.polls, 6);
    EXPECT_EQ(yields, 5);
}

TEST_F(PhoneHomeTest, CheckPassesTheVersionAsANumberAndGivesTheServiceAnswer)
{
    for (const bool available : {true, false}) {
        FakeService::Log log;
        PhoneHome home = phoneHome(log, [available](FakeService &s) {
            s.available = available;
            s.completeAtPoll = 3;
        });
        EXPECT_EQ(home.CheckForDataUpdate(QStringLiteral("2.6"), 7), available);
        // The text "2.6" reaches the service as the double 2.6; complete at poll 3 gives four
        // polls.
        EXPECT_EQ(log.checkedVersions, QList<double>{2.6});
        EXPECT_EQ(log.checkedBuilds, QList<qint16>{7});
        EXPECT_EQ(log.polls, 4);
    }
}

TEST_F(PhoneHomeTest, VersionThatIsNoNumberFailsBeforeTheServiceIsAsked)
{
    // An empty text, letters and a comma as decimal mark are each refused as a type mismatch.
    for (const QVariant &version : {QVariant(QString()), QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("2,6"))}) {
        FakeService::Log log;
        PhoneHome home = phoneHome(log);
        try {
            home.CheckForDataUpdate(version, 7);
            ADD_FAILURE() << "no error for " << version.toString().toStdString();
        } catch (const DxoError &error) {
            EXPECT_EQ(error.number(), ErrorNumber::TypeMismatch);
        }
        // A refused version never reaches the service.
        EXPECT_TRUE(log.checkedVersions.isEmpty());
    }
}

TEST_F(PhoneHomeTest, UpdateGivesTheServiceStatusAndErrorsUnchanged)
{
    // Each integer cast to DataUpdateStatus must come back from DoDataUpdate as the same integer.
    for (const qint32 status : {0, 1, 2, 4, 7}) {
        FakeService::Log log;
        PhoneHome home = phoneHome(log, [status](FakeService &s) { s.status = static_cast<DataUpdateStatus>(status); });
        EXPECT_EQ(static_cast<qint32>(home.DoDataUpdate(QStringLiteral("/p/QEL.mde"))), status);
        EXPECT_EQ(log.updatedPaths, QStringList{QStringLiteral("/p/QEL.mde")});
    }
    FakeService::Log log;
    // The service's own DxoError must reach the caller with its number, source and description
    // unchanged.
    PhoneHome home = phoneHome(log, [](FakeService &s) { s.endError = DxoError(-5, QStringLiteral("svc"), QStringLiteral("broken")); });
    try {
        home.DoDataUpdate(QStringLiteral("/p/QEL.mde"));
        ADD_FAILURE() << "no error";
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), -5);
        EXPECT_EQ(error.source(), QStringLiteral("svc"));
        EXPECT_EQ(error.description(), QStringLiteral("broken"));
    }
}

TEST_F(PhoneHomeTest, AWaitThatNeverEndsTimesOut)
{
    FakeService::Log log;
    step = 1000;
    PhoneHome home = phoneHome(log, [](FakeService &s) { s.completeAtPoll = -1; });
    home.setWaitTimeouts(5000, 8000);
    label.setCaption(QStringLiteral("Downloading "));
    home.setTheProgressLabel(&label);
    try {
        home.DoDataUpdate(QStringLiteral("/p/QEL.mde"));
        ADD_FAILURE() << "no time-out";
    } catch (const DxoError &error) {
        EXPECT_EQ(error.number(), UpdateErrors::NoAnswer);
        EXPECT_TRUE(UpdateErrors::isSourceProblem(error));
    }
    // At 1000 ms per yield the update wait gives up after 8 yields and adds only one dot per
    // yield: eight dots, not one per 250 ms.
    EXPECT_EQ(yields, 8);
    EXPECT_EQ(label.Caption(), QStringLiteral("Downloading ........"));
    // Reset so only the check's own yields are counted; it gives up after 5, the first time-out.
    yields = 0;
    EXPECT_THROW(home.CheckForDataUpdate(1.0, 1), DxoError);
    EXPECT_EQ(yields, 5);
}

TEST_F(PhoneHomeTest, ScheduleAndLogCallsReachTheServiceAndDisposeComesOnceAtTheEnd)
{
    FakeService::Log log;
    {
        PhoneHome home = phoneHome(log, [](FakeService &s) { s.notify = false; });
        EXPECT_FALSE(home.ShouldNotifyUserOfDataUpdate());
        home.NotifyMeOfUpdateAgainInDays(30);
        home.RecordDataUpdateAttempt(true);
        home.SetLogFilePath(QStringLiteral("/tmp/update.log"));
        // Dispose has not run while PhoneHome is alive.
        EXPECT_EQ(log.disposed, 0);
    }
    EXPECT_EQ(log.remindDays, QList<qint16>{30});
    EXPECT_EQ(log.attempts, QList<bool>{true});
    EXPECT_EQ(log.logPath, QStringLiteral("/tmp/update.log"));
    // Leaving the scope destroys PhoneHome, which disposes the service exactly once.
    EXPECT_EQ(log.disposed, 1);
}
