// Print and save, and print without saving, as steps answered by a script: which steps ran, in
// which order, how often the insert ran, and the outcome; no window and no database.
#include "PrintAndSaveWorkflow.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

using Answer = PrintAndSaveWorkflow::Answer;
using Found = PrintAndSaveWorkflow::Found;
using Outcome = PrintAndSaveWorkflow::Outcome;

// An answer that is neither Continue nor Cancel, as a dialog closed some other way might give.
const Answer Unknown = static_cast<Answer>(7);

// How the steps answer.
struct Script {
    bool fieldsFilled = true;
    bool endDate = true;
    Found found = Found::NotChecked;
    Answer warnings = Answer::Cancel;
    PrintResult print = PrintResult::Printed;
    QList<bool> stores{};    // the inserts in turn, then each succeeds
    QList<Answer> retries{}; // the Retry questions in turn, then Cancel
    Answer reminder = Answer::Cancel;
    QString throwsAt{};      // the step that throws instead of answering
};

// Steps that note their names in `ran` and answer from a script.
class ScriptedSteps {
public:
    // Takes the script by value because the steps consume its stores and retries lists with
    // takeFirst, so each ScriptedSteps serves one workflow run.
    explicit ScriptedSteps(Script script)
        : m_script(std::move(script))
    {
    }

    // Every lambda captures this, so the ScriptedSteps must outlive the workflow that calls them;
    // they share m_script, so inserts and Retry questions use up their lists in the order the
    // workflow calls them.
    PrintAndSaveWorkflow::Steps steps()
    {
        PrintAndSaveWorkflow::Steps s;
        s.fieldsFilled = [this] { return step("fields", m_script.fieldsFilled); };
        // The progress is not routed through step, so it can never be the step that throws; its
        // caption is recorded in brackets, giving the Busy and Idle entries below.
        s.progress = [this](const QString &caption) { ran << QStringLiteral("progress[%1]").arg(caption); };
        s.workOutEndDate = [this] { return step("endDate", m_script.endDate); };
        s.check = [this] { return step("check", m_script.found); };
        s.askAtWarnings = [this] { return step("warnings", m_script.warnings); };
        // The notice answers nothing; the 0 only gives step a type.
        s.nothingFound = [this] { step("notice", 0); };
        s.print = [this] { return step("print", m_script.print); };
        s.store = [this] {
            // An empty list means success: with stores {false}, the first insert fails and the one
            // after a Retry succeeds.
            const bool ok = step("store", m_script.stores.isEmpty() || m_script.stores.takeFirst());
            // Only successful inserts count, so a failed insert shows in ran as "store" but leaves
            // stored unchanged.
            stored += ok ? 1 : 0;
            return ok;
        };
        // When the retries run out, the answer is Cancel, so the retry loop ends even if the
        // stores list would keep failing.
        s.offerRetry = [this] { return step("retry", m_script.retries.isEmpty() ? Answer::Cancel : m_script.retries.takeFirst()); };
        s.askBeforePrintingWithoutSaving = [this] { return step("reminder", m_script.reminder); };
        return s;
    }

    QStringList ran;
    int stored = 0; // inserts that succeeded

private:
    // The name is recorded before the throw, so a step that throws still appears in ran, as the
    // error rows expect.
    template <typename T>
    T step(const char *name, T answer)
    {
        ran << QLatin1String(name);
        if (m_script.throwsAt == QLatin1String(name))
            throw std::runtime_error(name);
        return answer;
    }

    Script m_script;
};

// The trailing space belongs to the caption; the comparison with ran is exact.
const QString Busy = QStringLiteral("progress[Calculating Interactions ]");
const QString Idle = QStringLiteral("progress[]");

// The common start of every run that passes the fields and the end date: before({"notice"}) gives
// fields, Busy, endDate, check, notice, Idle. That Idle is the progress emptied before the print;
// rows that go on to print or store add a second Idle at the end.
QStringList before(const QStringList &dialogs)
{
    return QStringList{"fields", Busy, "endDate", "check"} + dialogs + QStringList{Idle};
}

// One scripted run with its expected step order, its number of successful inserts and its outcome.
struct Row {
    const char *name;
    Script script;
    QStringList ran;
    int stored;
    Outcome outcome;
};

TEST(PrintAndSaveWorkflow, PrintAndSaveStoresOnlyAfterAContinueAndAPrint)
{
    // The rows run in groups: refusals before any check, runs that store, give-ups at the
    // warnings, prints that did not happen, and the insert's retry loop.
    const Row rows[] = {
        {"an empty field", {.fieldsFilled = false}, {"fields"}, 0, Outcome::Refused},
        {"no end date", {.endDate = false}, {"fields", Busy, "endDate", Idle}, 0, Outcome::Refused},

        {"no other drug: printed and stored", {}, before({}) + QStringList{"print", "store", Idle}, 1, Outcome::Stored},
        {"nothing found: the notice, printed and stored", {.found = Found::Nothing},
         before({"notice"}) + QStringList{"print", "store", Idle}, 1, Outcome::Stored},
        {"warnings, Continue: printed and stored", {.found = Found::Warnings, .warnings = Answer::Continue},
         before({"warnings"}) + QStringList{"print", "store", Idle}, 1, Outcome::Stored},

        {"warnings, Cancel", {.found = Found::Warnings, .warnings = Answer::Cancel},
         {"fields", Busy, "endDate", "check", "warnings", Idle}, 0, Outcome::GivenUp},
        {"warnings closed without Continue", {.found = Found::Warnings, .warnings = Unknown},
         {"fields", Busy, "endDate", "check", "warnings", Idle}, 0, Outcome::GivenUp},

        {"warnings, Continue, print cancelled",
         {.found = Found::Warnings, .warnings = Answer::Continue, .print = PrintResult::Cancelled},
         before({"warnings"}) + QStringList{"print", Idle}, 0, Outcome::NotPrinted},
        {"warnings, Continue, print failed",
         {.found = Found::Warnings, .warnings = Answer::Continue, .print = PrintResult::Failed},
         before({"warnings"}) + QStringList{"print", Idle}, 0, Outcome::NotPrinted},
        {"nothing found, print cancelled", {.found = Found::Nothing, .print = PrintResult::Cancelled},
         before({"notice"}) + QStringList{"print", Idle}, 0, Outcome::NotPrinted},
        {"no other drug, print failed", {.print = PrintResult::Failed}, before({}) + QStringList{"print", Idle}, 0,
         Outcome::NotPrinted},

        {"insert fails, Retry stores it", {.stores = {false}, .retries = {Answer::Continue}},
         before({}) + QStringList{"print", "store", "retry", "store", Idle}, 1, Outcome::Stored},
        {"insert fails, Cancel", {.stores = {false}, .retries = {Answer::Cancel}},
         before({}) + QStringList{"print", "store", "retry", Idle}, 0, Outcome::PrintedNotStored},
        {"insert fails, Retry in vain, then Cancel", {.stores = {false, false}, .retries = {Answer::Continue, Answer::Cancel}},
         before({}) + QStringList{"print", "store", "retry", "store", "retry", Idle}, 0, Outcome::PrintedNotStored},
        {"insert fails, Retry question closed without Retry", {.stores = {false}, .retries = {Unknown}},
         before({}) + QStringList{"print", "store", "retry", Idle}, 0, Outcome::PrintedNotStored},
        {"after warnings, insert fails twice, then stored",
         {.found = Found::Warnings, .warnings = Answer::Continue, .stores = {false, false}, .retries = {Answer::Continue, Answer::Continue}},
         before({"warnings"}) + QStringList{"print", "store", "retry", "store", "retry", "store", Idle}, 1, Outcome::Stored},
    };
    // A fresh ScriptedSteps for each row, because the previous row's lists were consumed.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedSteps steps(row.script);
        EXPECT_EQ(PrintAndSaveWorkflow(steps.steps()).printAndSave(), row.outcome);
        EXPECT_EQ(steps.ran, row.ran);
        EXPECT_EQ(steps.stored, row.stored);
    }
}

// Every combination of what the check found, the answer at the warnings, the print and the
// inserts: an insert only after a Printed print and, with warnings, an explicit Continue; at
// most one insert that succeeds; the progress empty at the end.
TEST(PrintAndSaveWorkflow, EveryCombinationFailsClosed)
{
    // The last insert script fails twice: the first Retry answers Continue, and the second closes
    // the question without Retry. That leaves no successful insert.
    const struct {
        QList<bool> stores;
        QList<Answer> retries;
    } inserts[] = {
        {{}, {}},
        {{false}, {Answer::Continue}},
        {{false}, {Answer::Cancel}},
        {{false, false}, {Answer::Continue, Unknown}},
    };
    // 3 findings × 3 answers × 3 print results × 4 insert scripts give 108 runs. The fields and
    // the end date keep their defaults, so no run is refused.
    for (Found found : {Found::NotChecked, Found::Nothing, Found::Warnings}) {
        for (Answer warnings : {Answer::Continue, Answer::Cancel, Unknown}) {
            for (PrintResult print : {PrintResult::Printed, PrintResult::Cancelled, PrintResult::Failed}) {
                for (const auto &insert : inserts) {
                    SCOPED_TRACE(testing::Message() << "found " << int(found) << ", warnings " << int(warnings)
                                                    << ", print " << int(print) << ", inserts " << insert.stores.size());
                    ScriptedSteps steps({.found = found, .warnings = warnings, .print = print,
                                         .stores = insert.stores, .retries = insert.retries});
                    const Outcome outcome = PrintAndSaveWorkflow(steps.steps()).printAndSave();

                    // Unknown is not Continue, so with warnings it counts as a give-up. The print
                    // runs only without warnings or after Continue, and the store runs only when
                    // that print came back Printed.
                    const bool mayStore = (found != Found::Warnings || warnings == Answer::Continue)
                                          && print == PrintResult::Printed;
                    EXPECT_EQ(steps.ran.contains(QStringLiteral("store")), mayStore);
                    EXPECT_EQ(steps.ran.contains(QStringLiteral("print")), found != Found::Warnings || warnings == Answer::Continue);
                    // Even when the script's inserts all fail and are retried, at most one insert
                    // succeeds, because a success ends the loop.
                    EXPECT_LE(steps.stored, 1);
                    // Stored is the outcome exactly when one insert succeeded. A failed insert
                    // given up ends in another outcome.
                    EXPECT_EQ(outcome == Outcome::Stored, steps.stored == 1);
                    // Every run, stored or not, ends with the progress emptied.
                    EXPECT_EQ(steps.ran.last(), Idle);
                }
            }
        }
    }
}

// An error in any step after the progress was shown (it reaches the window's error boundary)
// leaves the progress empty and stores nothing after it.
TEST(PrintAndSaveWorkflow, AnErrorInAStepEmptiesTheProgressAndStoresNothingAfterIt)
{
    // "fields" is not among the throwing steps because it runs before the progress is shown.
    const struct {
        const char *step;
        Found found;
        QStringList ran;
    } rows[] = {
        {"endDate", Found::NotChecked, {"fields", Busy, "endDate", Idle}},
        {"check", Found::NotChecked, {"fields", Busy, "endDate", "check", Idle}},
        {"warnings", Found::Warnings, {"fields", Busy, "endDate", "check", "warnings", Idle}},
        {"notice", Found::Nothing, {"fields", Busy, "endDate", "check", "notice", Idle}},
        {"print", Found::NotChecked, before({}) + QStringList{"print", Idle}},
        {"store", Found::NotChecked, before({}) + QStringList{"print", "store", Idle}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.step);
        // Continue at the warnings means that no row stops at the warnings before reaching the
        // step that throws.
        ScriptedSteps steps({.found = row.found, .warnings = Answer::Continue, .throwsAt = QLatin1String(row.step)});
        // The error passes out of printAndSave to the caller, yet ran still ends with Idle. The
        // workflow therefore empties the progress on the way out.
        EXPECT_THROW(PrintAndSaveWorkflow(steps.steps()).printAndSave(), std::runtime_error);
        EXPECT_EQ(steps.ran, row.ran);
        // Even the row that throws at "store" counts nothing, because the throw comes before the
        // insert's result is tallied.
        EXPECT_EQ(steps.stored, 0);
    }
}

TEST(PrintAndSaveWorkflow, PrintWithoutSavingPrintsOnlyAfterContinueAndNeverChecksOrStores)
{
    // Printing without saving asks only the reminder and then prints. There are no fields,
    // progress, check, store or retry, so ran holds one or two entries.
    const struct {
        const char *name;
        Answer reminder;
        PrintResult print;
        QStringList ran;
        Outcome outcome;
    } rows[] = {
        {"OK, printed", Answer::Continue, PrintResult::Printed, {"reminder", "print"}, Outcome::Printed},
        {"OK, print cancelled", Answer::Continue, PrintResult::Cancelled, {"reminder", "print"}, Outcome::NotPrinted},
        {"OK, print failed", Answer::Continue, PrintResult::Failed, {"reminder", "print"}, Outcome::NotPrinted},
        {"Cancel", Answer::Cancel, PrintResult::Printed, {"reminder"}, Outcome::GivenUp},
        {"closed", Unknown, PrintResult::Printed, {"reminder"}, Outcome::GivenUp},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Only the reminder and the print come from the row; the other script fields keep their
        // defaults and are never asked.
        ScriptedSteps steps({.print = row.print, .reminder = row.reminder});
        EXPECT_EQ(PrintAndSaveWorkflow(steps.steps()).printWithoutSaving(), row.outcome);
        EXPECT_EQ(steps.ran, row.ran);
    }
}

}
