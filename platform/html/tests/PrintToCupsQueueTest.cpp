// Prints through the system's printers to the test services' CUPS queues (scripts/test-services):
// one that takes jobs, one that refuses jobs, one that refuses this user's jobs.
#include "PageTestSupport.h"
#include "PrintSink.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QPrinter>
#include <QThread>

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <algorithm>
#include <string>

namespace {

// What the test does on the print's thread just before the print, or once the document went to
// CUPS: a CUPS request of its own that fails or succeeds (and so leaves the thread's last CUPS
// status failed or fine), or a wait until CUPS has printed every job of this user on the queue.
enum class Step { None, FailingRequest, FineRequest, AwaitPrinted };

void perform(Step step, const QString &queue)
{
    switch (step) {
    case Step::None:
        return;
    case Step::FailingRequest:
        cupsFreeDests(0, cupsGetNamedDest(CUPS_HTTP_DEFAULT, "DXO_No_Such_Queue", nullptr));
        ASSERT_GE(cupsLastError(), IPP_STATUS_ERROR_BAD_REQUEST);
        return;
    case Step::FineRequest:
        cupsFreeDests(1, cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.toUtf8().constData(), nullptr));
        ASSERT_LT(cupsLastError(), IPP_STATUS_ERROR_BAD_REQUEST) << cupsLastErrorString();
        return;
    case Step::AwaitPrinted:
        break;
    }
    const QDeadlineTimer deadline(120000);
    for (;;) {
        cups_job_t *jobs = nullptr;
        const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 1, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(std::max(active, 0), jobs);
        ASSERT_GE(active, 0) << cupsLastErrorString();
        if (active == 0)
            return;
        ASSERT_FALSE(deadline.hasExpired()) << "the queue did not print its jobs";
        QThread::msleep(100);
    }
}

std::string nameOf(PrintResult result)
{
    switch (result) {
    case PrintResult::Printed:
        return "Printed";
    case PrintResult::Cancelled:
        return "Cancelled";
    case PrintResult::Failed:
        break;
    }
    return "Failed";
}

// A print counts as Printed when CUPS holds the job it handed over, and as Failed with CUPS's
// reason when not, whatever the thread's last CUPS request said before or after the document
// went to CUPS; a paint job that handed nothing over is no print either.
TEST(PrintToCupsQueue, CountsTheJobCupsHoldsWhateverTheThreadsLastRequestSaid)
{
    PageTestSupport::TestPrintQueueScope printing;
    if (!printing.queues.started())
        GTEST_SKIP() << PageTestSupport::TestPrintQueues::NotStarted;
    const PageTestSupport::TestPrintQueues &queues = printing.queues;
    const QString user = QString::fromUtf8(cupsUser());

    const struct {
        const char *name;
        const QString &queue;
        Step before;
        bool paints;
        Step after;
        PrintResult result;
        QString description; // with the queue, the job's title and the user for {queue}, {title} and {user}
    } cases[] = {
        {"taken after a failed request", queues.accepting, Step::FailingRequest, true, Step::None,
         PrintResult::Printed, {}},
        {"taken, a failed request after", queues.accepting, Step::None, true, Step::FailingRequest,
         PrintResult::Printed, {}},
        {"taken and printed before it is looked for", queues.accepting, Step::None, true, Step::AwaitPrinted,
         PrintResult::Printed, {}},
        {"turned down, a fine request after", queues.denying, Step::None, true, Step::FineRequest, PrintResult::Failed,
         QStringLiteral("The printer \"{queue}\" did not take the job: Not allowed to print.")},
        {"turned down after a failed request", queues.denying, Step::FailingRequest, true, Step::None,
         PrintResult::Failed,
         QStringLiteral("The printer \"{queue}\" did not take the job: Not allowed to print.")},
        {"refused, after a fine request", queues.refusing, Step::FineRequest, true, Step::None, PrintResult::Failed,
         QStringLiteral("The printer \"{queue}\" is not accepting jobs: Closed for the test")},
        {"nothing handed over", queues.accepting, Step::None, false, Step::FineRequest, PrintResult::Failed,
         QStringLiteral("The printer \"{queue}\" did not take the job: CUPS holds no job \"{title}\" of the user "
                        "\"{user}\".")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        printing.defaultQueue = c.queue;
        QString jobTitle;
        perform(c.before, c.queue);
        const PrintOutcome outcome = PrintSink::print(
            [&](QPrinter &printer) {
                jobTitle = printer.docName();
                if (c.paints) {
                    QPainter painter;
                    if (!painter.begin(&printer))
                        return PrintOutcome::failed(QStringLiteral("The painter did not begin."));
                    painter.drawText(QPointF(200, 200), QStringLiteral("A page for the test queue"));
                    if (!painter.end())
                        return PrintOutcome::failed(QStringLiteral("The painter did not end."));
                }
                perform(c.after, c.queue);
                return PrintOutcome::done();
            },
            PrintSink::Dialog::Skip, nullptr, QStringLiteral("Queue Check"));
        EXPECT_EQ(nameOf(outcome.result), nameOf(c.result));
        EXPECT_EQ(outcome.description, QString(c.description)
                                           .replace(QStringLiteral("{queue}"), c.queue)
                                           .replace(QStringLiteral("{title}"), jobTitle)
                                           .replace(QStringLiteral("{user}"), user));
        if (c.queue != queues.refusing) {
            EXPECT_TRUE(jobTitle.startsWith(QStringLiteral("Queue Check ["))) << jobTitle.toStdString();
        }
    }
}

}
