/*
 * Tests CupsJobs' pure helpers against fixed lists. One test checks how verdict picks a print's
 * own job out of a CUPS job list, and how highestId and jobTitle supply the id threshold and title
 * that search uses. Another checks how userShutOut reads a queue's allowed and denied user lists.
 */
#include "CupsJobs.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

namespace {

using State = CupsJob::State;
using Verdict = CupsJobs::Verdict;

// Finds the print's own job: this user's, of this print's title, newer than the jobs listed
// before the print; a job of another print (an earlier one, one of another user, or the same
// document printed at the same moment under its own mark) is never taken for it.
TEST(CupsJobs, FindsThePrintsOwnJobAmongTheUsersJobs)
{
    // The bracketed part is the print's mark; only a title with this exact mark counts as this
    // print.
    const QString title = QStringLiteral("Client Sheet [0000abcd]");
    // Jobs with an id at or below 10 existed before the print, so id 10 in the "an earlier job"
    // case is rejected and 11 is taken.
    const int highestBefore = 10;
    // Each job is id, title, owner and state. Pending, Processing, Held, Stopped and Completed all
    // give Held, while Canceled and Aborted give their own verdicts. A job that misses on id,
    // title or owner gives Missing, and the owner matches regardless of case, as "VET" shows.
    const struct {
        const char *name;
        QList<CupsJob> jobs;
        Verdict verdict;
    } cases[] = {
        {"no jobs", {}, Verdict::Missing},
        {"queued", {{11, title, QStringLiteral("vet"), State::Pending}}, Verdict::Held},
        {"printing", {{11, title, QStringLiteral("vet"), State::Processing}}, Verdict::Held},
        {"held to print later", {{11, title, QStringLiteral("vet"), State::Held}}, Verdict::Held},
        {"printer stopped", {{11, title, QStringLiteral("vet"), State::Stopped}}, Verdict::Held},
        {"already printed, owner in other case", {{11, title, QStringLiteral("VET"), State::Completed}}, Verdict::Held},
        {"canceled", {{11, title, QStringLiteral("vet"), State::Canceled}}, Verdict::Canceled},
        {"aborted", {{11, title, QStringLiteral("vet"), State::Aborted}}, Verdict::Aborted},
        {"an earlier job of the title", {{10, title, QStringLiteral("vet"), State::Completed}}, Verdict::Missing},
        {"another user's job of the title", {{11, title, QStringLiteral("nurse"), State::Pending}}, Verdict::Missing},
        {"the same document, another print",
         {{11, QStringLiteral("Client Sheet [0000ffff]"), QStringLiteral("vet"), State::Pending}},
         Verdict::Missing},
        {"the document's name alone", {{11, QStringLiteral("Client Sheet"), QStringLiteral("vet"), State::Pending}},
         Verdict::Missing},
        {"among others",
         {{9, title, QStringLiteral("vet"), State::Canceled},
          {11, QStringLiteral("Label"), QStringLiteral("vet"), State::Canceled},
          {12, title, QStringLiteral("vet"), State::Completed},
          {13, title, QStringLiteral("nurse"), State::Aborted}},
         Verdict::Held},
    };
    // In "among others", job 9 is too old, job 11 has another title and job 13 another owner, so
    // job 12, Completed, decides Held.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CupsJobs::verdict(c.jobs, highestBefore, title, QStringLiteral("vet")), c.verdict);
    }
    // highestId is 0 for an empty list and 13 for the "among others" list: the largest id,
    // whatever the owner or state.
    EXPECT_EQ(CupsJobs::highestId({}), 0);
    EXPECT_EQ(CupsJobs::highestId(cases[std::size(cases) - 1].jobs), 13);
}

TEST(CupsJobs, AJobTitleNamesTheDocumentAndMarksEachPrint)
{
    // Two calls with the same document name must give different marks.
    const QString first = CupsJobs::jobTitle(QStringLiteral("Client Sheet"));
    const QString second = CupsJobs::jobTitle(QStringLiteral("Client Sheet"));
    EXPECT_NE(first, second);
    for (const QString &title : {first, second})
        EXPECT_TRUE(title.startsWith(QStringLiteral("Client Sheet ["))) << title.toStdString();
    // With no document name the title begins with the mark itself.
    const QString unnamed = CupsJobs::jobTitle(QString());
    EXPECT_TRUE(unnamed.startsWith(QLatin1Char('['))) << unnamed.toStdString();
}

// The queue's user lists shut a user out as CUPS decides it; where a group or id might hold
// the user, only the server can tell.
TEST(CupsJobs, TellsFromTheQueuesUserListsWhetherTheyShutTheUserOut)
{
    const struct {
        QStringList allowed;
        QStringList denied;
        const char *user;
        std::optional<bool> shutOut;
    } cases[] = {
        {{}, {}, "vet", false},
        {{QStringLiteral("nobody")}, {}, "vet", true},
        {{QStringLiteral("nobody"), QStringLiteral("VET")}, {}, "vet", false},
        {{QStringLiteral("vet")}, {}, "vet@CLINIC.LAN", false},
        {{QStringLiteral("nobody"), QStringLiteral("@staff")}, {}, "vet", std::nullopt},
        {{QStringLiteral("#2ce9a7e2-0000-4000-8000-000000000000")}, {}, "vet", std::nullopt},
        {{QStringLiteral("vet"), QStringLiteral("@staff")}, {}, "vet", false},
        {{}, {QStringLiteral("vet")}, "vet", true},
        {{}, {QStringLiteral("nurse")}, "vet", false},
        {{}, {QStringLiteral("@staff")}, "vet", std::nullopt},
        {{}, {QStringLiteral("Vet"), QStringLiteral("@staff")}, "vet@CLINIC.LAN", true},
    };
    // The trace joins both lists and the user, so a failure names its case.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.allowed.join(QLatin1Char(',')).toStdString() + " / " +
                     c.denied.join(QLatin1Char(',')).toStdString() + " / " + c.user);
        EXPECT_EQ(CupsJobs::userShutOut(c.allowed, c.denied, QString::fromLatin1(c.user)), c.shutOut);
    }
}

}
