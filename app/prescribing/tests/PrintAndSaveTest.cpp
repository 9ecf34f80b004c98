// Print and save (Command4) and print without saving (Command5), pressed as the user presses
// them, over a small drug database with interactions and washout periods and a client
// database whose history each test writes; the print is answered by the test.
#include "PrintAndSaveTestSupport.h"

#include "InteractionListEntry.h"
#include "InteractionListItems.h"
#include "MessageService.h"
#include "SettingsDefaults.h"
#include "frmInteractionWarning.h"
#include "frmInteractionWarningExt.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QDateEdit>
#include <QTest>

namespace {

using namespace PrintAndSaveTest;
using D = QDate;

// The run of 145 blanks that the expected entry texts put after each interaction sentence and
// after the washout sentence.
const QString Blanks(145, QLatin1Char(' '));

// Finds the window's list named "List" plus n; as the tests use them, 1 holds general notes, 2
// drug interactions and 3 category interactions. findChild gives null when no such list exists.
QListWidget *listOf(QWidget *window, int n)
{
    return window->findChild<QListWidget *>(QStringLiteral("List%1").arg(n));
}

// Collects the category ID of every row in row order, so position k of the result pairs with row k
// of the list.
QList<qint32> categoryIDs(const QListWidget *list)
{
    QList<qint32> ids;
    for (int i = 0; i < list->count(); ++i)
        ids << InteractionListItems::categoryID(list->item(i));
    return ids;
}

// The stored row of a prescription of drug `drug` to Tom, 4 March 2026 for ten days.
QStringList storedRow(qint16 drug, const QString &comments, const QString &sentence)
{
    // The end date is the start plus ten days: 2026-03-04 + 10 gives 2026-03-14. The fields follow
    // the column order that history() returns.
    return {QString::number(Tom), QString::number(drug), QStringLiteral("2026-03-04"), QStringLiteral("2026-03-14"),
            comments, sentence};
}

// With no earlier prescriptions the press goes straight to the print and then the store, and it
// opens no dialog and calls no engine.
TEST_F(PrintAndSave, WithoutOtherEarlierDrugsNothingIsCheckedAndTheRowIsStored)
{
    prescribe(QStringLiteral("Carprofen"), 3);
    edit("PGVetCommentsTextBox")->setText(QStringLiteral("  O'Brien said  "));
    press("Command4");

    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(engines.calls.isEmpty());
    ASSERT_EQ(print.requests.size(), 1);
    EXPECT_EQ(print.requests[0].drugID, 3);
    EXPECT_EQ(print.requests[0].genName, QStringLiteral("Carprofen"));
    // The sentence the print read is the sentence stored.
    EXPECT_EQ(print.requests[0].sentence, writer->prescriptionText());
    // The comment is trimmed at both ends and stored with one blank after it: "  O'Brien said  "
    // becomes "O'Brien said ".
    EXPECT_EQ(history(), QList<QStringList>{storedRow(3, QStringLiteral("O'Brien said "), print.requests[0].sentence)});
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(caption("lblProgress"), QString());

    // Only earlier prescriptions of the same drug: still nothing to check; each press stores
    // a row of its own, an empty comment as one blank.
    edit("PGVetCommentsTextBox")->clear();
    press("Command4");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(engines.calls.isEmpty());
    ASSERT_EQ(history().size(), 2);
    // The second row uses the second print request's sentence, so each press prints and stores
    // once.
    EXPECT_EQ(history()[1], storedRow(3, QStringLiteral(" "), print.requests[1].sentence));
}

TEST_F(PrintAndSave, ADrugPrescribedThreeTimesIsCheckedOnceAndItsBlockListsAllThree)
{
    // Prednisolone (5) appears three times with end dates 2/20/2026, 3/1/2026 and 12/10/2025. They
    // are given out of date order, which lets the block's row order be checked against the stored
    // order.
    giveTom({{5, D(2026, 2, 1), D(2026, 2, 20)}, {5, D(2026, 1, 1), D(2026, 3, 1)}, {5, D(2025, 12, 1), D(2025, 12, 10)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    QString progress;
    QStringList general, drugs, categories;
    QList<qint32> ids;
    QString entry;
    // The warning is modal, so everything read from it is captured inside the step, before
    // Continue closes it.
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
        progress = caption("lblProgress");
        general = rows(listOf(warning, 1));
        drugs = rows(listOf(warning, 2));
        categories = rows(listOf(warning, 3));
        ids = categoryIDs(listOf(warning, 3));
        entry = InteractionListItems::entryText(listOf(warning, 2)->item(0));
        click(warning, "cmdContinue");
    }));

    // The drug being prescribed first and without a date (never left out), Prednisolone once
    // with its latest end date.
    ASSERT_EQ(engines.calls.size(), 1);
    // Without Show All the single-drug checker is used.
    EXPECT_EQ(engines.calls[0].checker, QStringLiteral("KORIAX.OneDrugInterax"));
    EXPECT_EQ(engines.calls[0].drugID, (QList<qint16>{3, 5}));
    EXPECT_EQ(engines.calls[0].dates, (QList<QDate>{QDate(), D(2026, 3, 1)}));
    EXPECT_TRUE(engines.calls[0].tokenForFirstDrug);

    EXPECT_EQ(progress, QStringLiteral("Calculating "));
    EXPECT_EQ(general, QStringList{"Carprofen: Watch the kidneys."});
    EXPECT_EQ(drugs, (QStringList{"[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers.",
                                  "[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers, again."}));
    EXPECT_EQ(categories,
              (QStringList{"[Carprofen] has a known interaction with the category [Corticosteroids]: Steroids and NSAIDs.",
                           "[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids."}));
    // The IDs follow the rows as listed, 11 before 10, not sorted.
    EXPECT_EQ(ids, (QList<qint32>{11, 10}));
    // An entry holds the sentence, the blanks, CRLF, the washout sentence, the blanks again, then
    // one "Previous Prescriptions" block per drug. Carprofen's block is empty because it has no
    // history. Prednisolone's rows keep the stored order and show dates as M/D/YYYY without
    // leading zeros.
    EXPECT_EQ(entry, QStringLiteral("[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers.") + Blanks
                         + QStringLiteral("\r\n") + InteractionListEntry::WashoutSentence + Blanks
                         + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"
                                          "\r\nPrevious Prescriptions for Prednisolone:\r\n"
                                          "Start Date: 2/1/2026  End Date: 2/20/2026\r\n"
                                          "Start Date: 1/1/2026  End Date: 3/1/2026\r\n"
                                          "Start Date: 12/1/2025  End Date: 12/10/2025\r\n"));

    // Continue: printed, then stored.
    ASSERT_EQ(print.requests.size(), 1);
    // Four rows: the three given to Tom plus the one just stored.
    ASSERT_EQ(history().size(), 4);
    EXPECT_EQ(history()[3], storedRow(3, QStringLiteral(" "), print.requests[0].sentence));
    EXPECT_EQ(caption("lblProgress"), QString());
    EXPECT_FALSE(Forms::isLoaded<frmInteractionWarning>());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrintAndSave, TheDrugBeingPrescribedAlreadyInTheHistoryIsCheckedOnceInFirstPlace)
{
    // Carprofen is itself in the history twice, with a later end date (6/30/2026) than
    // Prednisolone's.
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}, {3, D(2026, 1, 1), D(2026, 6, 30)}, {3, D(2025, 6, 1), D(2025, 6, 8)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    QString entry;
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
        entry = InteractionListItems::entryText(listOf(warning, 1)->item(0));
        click(warning, "cmdContinue");
    }));
    ASSERT_EQ(engines.calls.size(), 1);
    // Drug 3 is still sent once, first and undated, even though its own history would give it a
    // date.
    EXPECT_EQ(engines.calls[0].drugID, (QList<qint16>{3, 5}));
    EXPECT_EQ(engines.calls[0].dates, (QList<QDate>{QDate(), D(2026, 3, 1)}));
    // Carprofen's own block lists both of its earlier prescriptions, in stored order.
    EXPECT_TRUE(entry.endsWith(QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"
                                              "Start Date: 1/1/2026  End Date: 6/30/2026\r\n"
                                              "Start Date: 6/1/2025  End Date: 6/8/2025\r\n")))
        << entry.toStdString();
    EXPECT_EQ(history().size(), 4);
}

// Prednisolone's washout period is ten days. Meloxicam meets it only through its category.
TEST_F(PrintAndSave, AnEarlierDrugWhoseWashoutHasPassedIsLeftOut)
{
    // Each case names the washout state, Prednisolone's last end date, and whether Prednisolone
    // stays in the check.
    const struct {
        const char *name;
        QDate lastEnd;
        bool kept;
    } cases[] = {
        {"washout not over yet (it ends today)", D(2026, 2, 22), true},
        {"washout over since yesterday", D(2026, 2, 21), false},
    };
    // Traced from the washout of ten days: 2/22 + 10 = 3/4, which ends today, so it is kept; 2/21
    // + 10 = 3/3, which ended yesterday, so it is left out.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The history and the recorded calls are reset for each case, so the counts below start
        // from zero.
        runScript(clientDatabase(), QStringLiteral("DELETE FROM patientHistory;"));
        engines.calls.clear();
        giveTom({{5, D(2026, 2, 1), c.lastEnd}});
        prescribe(QStringLiteral("Meloxicam"), 4);
        QStringList categories;
        ModalSteps steps;
        // A kept Prednisolone brings up the warning. A left-out one leaves nothing found, so the
        // no-interactions notice opens instead.
        if (c.kept) {
            steps.then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
                categories = rows(listOf(warning, 3));
                click(warning, "cmdContinue");
            });
        } else {
            steps.then(QStringLiteral("frmNoInteractions"), [&](QWidget *notice) { click(notice, "cmdOK"); });
        }
        press("Command4", steps);
        ASSERT_EQ(engines.calls.size(), 1);
        // The engine gets the last end date in both cases; which dialog opens is the only thing
        // that shows whether Prednisolone was left out.
        EXPECT_EQ(engines.calls[0].dates, (QList<QDate>{QDate(), c.lastEnd}));
        if (c.kept) {
            EXPECT_EQ(categories,
                      QStringList{"[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids."});
        }
        // Two rows in both cases: the given one plus the new one. OK on the notice goes on to
        // print and store just as Continue does.
        EXPECT_EQ(history().size(), 2);
    }
}

TEST_F(PrintAndSave, NothingFoundShowsTheNoticeWhileItIsOnAndThenPrints)
{
    // Drug 1 is still in use on the day of the test, yet nothing interacts with Xylazine, so the
    // notice opens.
    giveTom({{1, D(2026, 2, 1), D(2026, 3, 10)}}); // still in use
    prescribe(QStringLiteral("Xylazine"), 6);
    press("Command4", ModalSteps().then(QStringLiteral("frmNoInteractions"), [&](QWidget *notice) {
        // The progress caption stays "Calculating " while the notice is open.
        EXPECT_EQ(caption("lblProgress"), QStringLiteral("Calculating "));
        click(notice, "cmdOK");
    }));
    // The writer records the button that ended the notice.
    EXPECT_EQ(writer->OKCancel, QStringLiteral("OK"));
    EXPECT_EQ(print.requests.size(), 1);
    EXPECT_EQ(history().size(), 2);

    // With the notice setting off, the check still runs (a second engine call), but nothing opens
    // before the print.
    Settings::WriteSettingFlag(SettingsDefaults::NoInteractionsNotice, false);
    press("Command4");
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(engines.calls.size(), 2);
    EXPECT_EQ(print.requests.size(), 2);
    EXPECT_EQ(history().size(), 3);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// One earlier Prednisolone prescription is enough to bring up the warning for Carprofen.
TEST_F(PrintAndSave, ACancelledWarningOrPrintStoresNothing)
{
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);

    // Cancel, or the warning closed without Continue: nothing printed, nothing stored.
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"),
                                        [&](QWidget *warning) { click(warning, "cmdCancel"); }));
    // Closing the window and pressing Escape count as not continuing, the same as Cancel.
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"),
                                        [&](QWidget *warning) { warning->close(); }));
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
        QTest::keyClick(warning, Qt::Key_Escape);
    }));
    EXPECT_TRUE(print.requests.isEmpty());
    // The cancel flag is cleared again after each cancelled press, so it does not carry over to
    // the next press.
    EXPECT_FALSE(writer->CancelSave);
    EXPECT_EQ(history().size(), 1);

    // The print cancelled (its option dialog or its print dialog) or failed: nothing stored.
    print.answers = {false};
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"),
                                        [&](QWidget *warning) { click(warning, "cmdContinue"); }));
    // The print was asked for once, yet the single row still in the history shows that nothing was
    // stored.
    EXPECT_EQ(print.requests.size(), 1);
    EXPECT_EQ(history().size(), 1);
    EXPECT_EQ(caption("lblProgress"), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Only the warning dialog's own Continue lets the prescription go on: a dialog ended another
// way stores nothing even when nothing raised the cancel flag, and a cancel raised while it was
// open outweighs a Continue.
TEST_F(PrintAndSave, OnlyAnExplicitContinueAtTheWarningsPrintsAndStores)
{
    // The history row makes the warning open in each case.
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    const struct {
        const char *name;
        ModalSteps::Action answer;
    } cases[] = {
        {"ended as rejected", [](QWidget *warning) { qobject_cast<QDialog *>(warning)->done(QDialog::Rejected); }},
        {"ended with another result", [](QWidget *warning) { qobject_cast<QDialog *>(warning)->done(2); }},
        {"Continue after a cancel",
         [this](QWidget *warning) {
             // The cancel flag is raised while the warning is open, so the Continue that follows
             // must lose to it.
             writer->setCancelSave(true);
             click(warning, "cmdContinue");
         }},
    };
    // Each case must leave nothing printed and nothing stored, the flag cleared, the caption empty
    // and the warning unloaded.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), c.answer));
        EXPECT_TRUE(print.requests.isEmpty());
        EXPECT_EQ(history().size(), 1);
        EXPECT_FALSE(writer->CancelSave);
        EXPECT_EQ(caption("lblProgress"), QString());
        EXPECT_FALSE(Forms::isLoaded<frmInteractionWarning>());
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Both buttons are clicked while the first print is running.
TEST_F(PrintAndSave, ASecondPressWhilePrintingStartsNothing)
{
    prescribe(QStringLiteral("Carprofen"), 3);
    // print.during runs inside the print request.
    print.during = [this] {
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        QTest::mouseClick(button("Command5"), Qt::LeftButton);
    };
    press("Command4");
    // One request and one row show that the clicks made during the print started no second print
    // and no second save.
    EXPECT_EQ(print.requests.size(), 1);
    EXPECT_EQ(history().size(), 1);
}

// The database refuses the insert (as a read-only file would; tests run as root, so a
// trigger refuses it): the user hears that the printout has no row and may try again.
TEST_F(PrintAndSave, AFailedInsertSaysSoAndRetryStoresOneRow)
{
    // A SQLite trigger makes every insert into patientHistory fail, with the message a read-only
    // database gives.
    const QString refuse = QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON patientHistory BEGIN SELECT RAISE(ABORT, 'attempt to write a readonly database'); END;");
    const struct {
        const char *name;
        QList<int> answers; // to the "NOT saved" boxes, in turn
        int liftAtBox;      // the trigger goes while this "NOT saved" box shows (0: never)
        int rows;
    } cases[] = {
        {"retry after the cause is gone", {MsgResult::Retry}, 1, 1},
        {"cancel", {MsgResult::Cancel}, 0, 0},
        {"retry in vain, then cancel", {MsgResult::Retry, MsgResult::Cancel}, 0, 0},
        {"retry in vain, then retry once it works", {MsgResult::Retry, MsgResult::Retry}, 2, 1},
    };
    // The prescription is entered once; each case only presses again.
    prescribe(QStringLiteral("Carprofen"), 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty history and a fresh trigger. The trigger is dropped first
        // so that creating it again cannot fail.
        runScript(clientDatabase(), QStringLiteral("DELETE FROM patientHistory; DROP TRIGGER IF EXISTS refuse;") + refuse);
        int notSaved = 0;
        // Every box except "NOT saved" is answered OK, including the database-error box that comes
        // first.
        AnsweringBoxes boxes([&](const QString &prompt) {
            if (prompt != NotSaved)
                return MsgResult::OK;
            ++notSaved;
            // Dropping the trigger while this box is open lets the Retry it answers succeed.
            if (notSaved == c.liftAtBox)
                runScript(clientDatabase(), QStringLiteral("DROP TRIGGER refuse;"));
            // Past the scripted answers the box gets Cancel, which ends the retry loop.
            return c.answers.value(notSaved - 1, MsgResult::Cancel);
        });
        const qsizetype printed = print.requests.size();
        press("Command4");
        // The print happens once before the save, and retrying repeats only the insert.
        EXPECT_EQ(print.requests.size(), printed + 1); // printed once, whatever the retries
        EXPECT_EQ(notSaved, c.answers.size());
        ASSERT_FALSE(boxes.prompts.isEmpty());
        EXPECT_TRUE(boxes.prompts.first().startsWith(QStringLiteral("Database Error: "))) << boxes.prompts.first().toStdString();
        // The "NOT saved" box offers Retry and Cancel with the exclamation icon.
        EXPECT_EQ(boxes.styles.at(boxes.prompts.indexOf(NotSaved)), MsgStyle::RetryCancel + MsgStyle::Exclamation);
        EXPECT_EQ(history().size(), c.rows);
    }
}

TEST_F(PrintAndSave, DurationsThatAreNoNumberAndEmptyFieldsStopBeforeAnyCheck)
{
    // The history row would bring up a check, so an engine call or a dialog would show that the
    // field validation let the press through.
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    const QString unit = QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                                        "It is most likely because of an invalid unit to calculate against.\r\n"
                                        "Please select one of the valid values from the drop down box.");
    const QString amount = QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                                          "The time period is not a number.\r\n"
                                          "Please enter a whole number, a decimal or a fraction, such as 10, 1.5 or 1/2.");
    const QString tooLate = QStringLiteral("Prescription 'end date' can not be calculated.\r\n"
                                           "The end date would fall after 12/31/9999.\r\n"
                                           "Please enter a shorter time period.");
    // The fields are the give amount, the times amount, the time period and the unit typed into
    // the combo box, followed by the single message expected.
    const struct {
        const char *give, *times, *period, *unit;
        QString message;
    } cases[] = {
        {"", "1", "10", "Days", QStringLiteral("The dosage amount field is empty. Please be sure to fill out all fields.")},
        {"1", "", "10", "Days", QStringLiteral("The frequency field is empty. Please be sure to fill out all fields.")},
        {"1", "1", "", "Days", QStringLiteral("The time period field is empty. Please be sure to fill out all fields.")},
        {"1", "1", "10", "days", unit},
        {"1", "1", "10", "Day", unit},
        {"1", "1", "1/", "Days", amount},
        {"1", "1", "/2", "Days", amount},
        {"1", "1", "1/0", "Days", amount},
        {"1", "1", ".", "Days", amount},
        {"1", "1", "ten days", "Days", amount},
        {"1", "1", "-3", "Days", amount},
        {"1", "1", "8000", "Years", tooLate},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.give) + "|" + c.times + "|" + c.period + "|" + c.unit);
        // Each case must show exactly one box, so the boxes of the cases before are cleared.
        messages.clear();
        edit("txtGiveAmount")->setText(QLatin1String(c.give));
        edit("txtTimesAmount")->setText(QLatin1String(c.times));
        edit("txtForAmount")->setText(QLatin1String(c.period));
        box("cmbForUnits")->setEditText(QLatin1String(c.unit));
        press("Command4");
        EXPECT_EQ(prompts(), QStringList{c.message});
        // Each box is a plain message with style 0 and the title "DXO".
        EXPECT_EQ(messages.boxes().value(0).style, 0);
        EXPECT_EQ(messages.boxes().value(0).title, QStringLiteral("DXO"));
        EXPECT_EQ(caption("lblProgress"), QString());
    }
    // None of the cases reaches the engine, the print or the store.
    EXPECT_TRUE(engines.calls.isEmpty());
    EXPECT_TRUE(print.requests.isEmpty());
    EXPECT_EQ(history().size(), 1);
}

TEST_F(PrintAndSave, ResultNamesHoldingColonsAndBracketsFindTheirDrugs)
{
    // Drug 9 is Factor [VIII], a name with brackets. Together with a prescribed name holding a
    // colon, these test how the result text is split up to find the drugs.
    giveTom({{9, D(2026, 2, 1), D(2026, 3, 10)}});
    prescribe(QStringLiteral("Vitamin B: complex"), 8);
    QStringList general, entries;
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
        general = rows(listOf(warning, 1));
        for (int i = 0; i < listOf(warning, 2)->count(); ++i)
            entries << InteractionListItems::entryText(listOf(warning, 2)->item(i));
        click(warning, "cmdContinue");
    }));
    // The general note keeps the colon inside the name: "Vitamin B: complex: Give with food."
    EXPECT_EQ(general, QStringList{"Vitamin B: complex: Give with food."});
    ASSERT_EQ(entries.size(), 2);
    for (const QString &entry : entries) {
        EXPECT_TRUE(entry.contains(QStringLiteral("\r\nPrevious Prescriptions for Vitamin B: complex:\r\n")));
        // Each entry has a history block for both drugs, so each bracketed name was matched to its
        // own drug.
        EXPECT_TRUE(entry.contains(QStringLiteral("\r\nPrevious Prescriptions for Factor [VIII]:\r\n"
                                                  "Start Date: 2/1/2026  End Date: 3/10/2026\r\n")));
    }
    EXPECT_EQ(history().size(), 2);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrintAndSave, ShowAllChecksEveryDrugEverPrescribedAndKeepsEachCategory)
{
    // Amoxicillin (2) is prescribed twice, Prednisolone (5) ended long ago, and Meloxicam (4) is
    // recent.
    giveTom({{2, D(2026, 1, 2), D(2026, 1, 12)}, {5, D(2025, 1, 1), D(2025, 1, 5)}, {2, D(2026, 2, 2), D(2026, 2, 12)},
             {4, D(2026, 2, 20), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    QStringList categories, general;
    QList<qint32> ids;
    QString amoxicillinEntry, progressWhileShown, progressAfter;
    // Show All opens the extended window as a modal from inside the warning, so its step runs
    // before the warning's step continues.
    press("Command4",
          ModalSteps()
              .then(QStringLiteral("frmInteractionWarning"),
                    [&](QWidget *warning) {
                        click(warning, "cmdShowAll");
                        // Read after the extended window has closed, the warning's progress label
                        // is empty again.
                        progressAfter = warning->findChild<QLabel *>(QStringLiteral("lblProgress"))->text();
                        click(warning, "cmdContinue");
                    })
              .then(QStringLiteral("frmInteractionWarningExt"), [&](QWidget *extended) {
                  EXPECT_EQ(extended->windowTitle(), QStringLiteral("All Interaction Warnings (EXTENDED)"));
                  // While the extended window is shown, its parent's progress label still reads
                  // "Calculating ".
                  progressWhileShown = extended->parentWidget()->findChild<QLabel *>(QStringLiteral("lblProgress"))->text();
                  general = rows(listOf(extended, 1));
                  categories = rows(listOf(extended, 3));
                  ids = categoryIDs(listOf(extended, 3));
                  for (int i = 0; i < listOf(extended, 3)->count(); ++i) {
                      const QString entry = InteractionListItems::entryText(listOf(extended, 3)->item(i));
                      if (entry.contains(QStringLiteral("[Antibiotics]")))
                          amoxicillinEntry = entry;
                  }
                  click(extended, "cmdClose");
              }));

    // Washout left out (Prednisolone's ran out long ago, yet it is checked): no dates.
    ASSERT_EQ(engines.calls.size(), 2);
    EXPECT_EQ(engines.calls[1].checker, QStringLiteral("KORIAX.Interaxiom"));
    // Show All switches to the Interaxiom checker. The prescribed drug comes first, then each
    // history drug once, in the order of first appearance: 2, 5, 4.
    EXPECT_EQ(engines.calls[1].drugID, (QList<qint16>{3, 2, 5, 4}));
    // No dates are passed, so no drug is left out for its washout.
    EXPECT_TRUE(engines.calls[1].dates.isEmpty());
    EXPECT_TRUE(engines.calls[1].tokenForFirstDrug);

    // Row k of List3 carries category k of the engine's results.
    Interaxiom reference;
    QList<qint16> drugs{3, 2, 5, 4};
    qint16 n = 3;
    MemoryProgressLabel quiet;
    reference.Interax(drugs, n, &quiet, MakeClassCode(qint16(3)));
    QList<qint32> expectedIds;
    for (qint16 id : reference.InteraxCategoryIDRslt())
        expectedIds << id;
    EXPECT_EQ(categories, reference.InteraxCategoryRslt());
    EXPECT_EQ(ids, expectedIds);
    // At least three distinct category IDs, so keeping each category in its own row is actually
    // exercised.
    EXPECT_GE(QSet<qint32>(ids.begin(), ids.end()).size(), 3);
    EXPECT_EQ(general, (QStringList{"Carprofen: Watch the kidneys.", "Prednisolone: Raises blood glucose."}));

    // The extended entries carry the history but no washout sentence.
    EXPECT_EQ(amoxicillinEntry, QStringLiteral("[Carprofen] has a known interaction with the category [Antibiotics]: "
                                               "Antibiotics and NSAIDs.")
                                    + Blanks
                                    + QStringLiteral("\r\nPrevious Prescriptions for Carprofen:\r\n"));
    EXPECT_EQ(progressWhileShown, QStringLiteral("Calculating "));
    EXPECT_EQ(progressAfter, QString());
    EXPECT_EQ(print.requests.size(), 1);
    EXPECT_EQ(history().size(), 5);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrintAndSave, TheWarningsHelpSaysWhatShowAllDoes)
{
    // The history row makes the warning open, so its Help button can be pressed.
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    press("Command4", ModalSteps().then(QStringLiteral("frmInteractionWarning"), [&](QWidget *warning) {
        EXPECT_EQ(warning->windowTitle(), QStringLiteral("Interaction Warnings"));
        click(warning, "cmdHelp");
        click(warning, "cmdContinue");
    }));
    ASSERT_EQ(messages.boxes().size(), 1);
    // Help shows one plain box, style 0, that explains Show All.
    EXPECT_EQ(messages.boxes()[0].prompt,
              QStringLiteral("The 'Show All Interactions' button shows the interactions of all drugs ever prescribed\r\n"
                             "to the patient, whether or not they are related to the drug currently being prescribed."));
    EXPECT_EQ(messages.boxes()[0].style, 0);
}

// --- Print without saving ------------------------------------------------------------------

TEST_F(PrintAndSave, PrintWithoutSavingAsksWhileTheReminderIsOnAndStoresNothing)
{
    // Print without saving never checks the prescription, so the history and the invalid fields
    // below change nothing.
    giveTom({{5, D(2026, 2, 1), D(2026, 3, 1)}});
    prescribe(QStringLiteral("Carprofen"), 3);
    // Nothing of the prescription is checked.
    edit("txtGiveAmount")->clear();
    edit("txtForAmount")->setText(QStringLiteral("1/"));

    press("Command5", ModalSteps().then(QStringLiteral("frmPrintNoSave"),
                                        [&](QWidget *reminder) { click(reminder, "cmdCancel"); }));
    EXPECT_TRUE(print.requests.isEmpty());
    // Cancel on the reminder prints nothing and is recorded as "Cancel".
    EXPECT_EQ(writer->OKCancel, QStringLiteral("Cancel"));

    press("Command5", ModalSteps().then(QStringLiteral("frmPrintNoSave"),
                                        [&](QWidget *reminder) { click(reminder, "cmdOK"); }));
    ASSERT_EQ(print.requests.size(), 1);
    EXPECT_EQ(print.requests[0].drugID, 3);
    EXPECT_EQ(print.requests[0].genName, QStringLiteral("Carprofen"));

    // Closing the reminder never prints on the "OK" left from before.
    ASSERT_EQ(writer->OKCancel, QStringLiteral("OK"));
    // Closing the reminder without a button must not reuse the "OK" recorded by the press before.
    press("Command5", ModalSteps().then(QStringLiteral("frmPrintNoSave"), [&](QWidget *reminder) { reminder->close(); }));
    EXPECT_EQ(print.requests.size(), 1);

    // Switched off: prints at once.
    Settings::WriteSettingFlag(SettingsDefaults::ShowPrintNoSaveReminder, false);
    // With the reminder off, each press prints at once; a print that answers false stores nothing
    // either, since Command5 never stores.
    print.answers = {false}; // a cancelled print changes nothing either
    press("Command5");
    press("Command5");
    EXPECT_TRUE(opened.isEmpty());
    // Three requests: one from the reminder's OK and one from each of the two presses.
    EXPECT_EQ(print.requests.size(), 3);

    // Across all the presses, Command5 never calls the engine and never adds a row.
    EXPECT_TRUE(engines.calls.isEmpty());
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(messages.boxes().isEmpty());
}


}

namespace {

// Long texts and control characters must pass unchanged through the print and into the stored row.
TEST_F(PrintAndSave, PastedControlCharactersAndHundredThousandCharacterTextsPrintAndStoreWhole)
{
    // A patient name of 100,000 characters, as another program may have stored it.
    runScript(clientDatabase(), QStringLiteral("UPDATE patients SET Patient_Name = replace(hex(zeroblob(50000)), '0', "
                                               "'T') WHERE Patient_ID = %1;")
                                    .arg(Tom));
    // In SQLite, hex(zeroblob(50000)) gives 100,000 zeros, which the replace turns into 100,000
    // "T"s.
    const QString patient(100000, QLatin1Char('T'));
    prescribe(QStringLiteral("Carprofen"), 3);
    EXPECT_EQ(writer->patientText(), patient);

    // Pastes from another program, a NUL and other control characters among the letters.
    const QString controls = QString(QChar(0)) + QChar(0x07) + QChar(0x1B);
    // Selects the whole text first, so the paste replaces what the box held.
    const auto pasteInto = [](QLineEdit *box, const QString &text) {
        box->selectAll();
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    };
    const QString comment = QString(99990, QLatin1Char('c')) + QStringLiteral(" O'Brien.");
    // The three control characters are put 500 characters into the 99,999-character comment.
    pasteInto(edit("PGVetCommentsTextBox"), comment.left(500) + controls + comment.mid(500));
    pasteInto(edit("txtGiveAmount"), QStringLiteral("1") + controls + QStringLiteral(" 1/2"));
    pasteInto(box("cmbGiveUnits")->lineEdit(), QStringLiteral("Cap") + controls + QStringLiteral("sules"));
    press("Command4");

    ASSERT_EQ(print.requests.size(), 1);
    // The printed sentence shows "1 1/2" and "capsules" with the control characters gone.
    EXPECT_TRUE(print.requests[0].sentence.contains(QStringLiteral("give 1 1/2 capsules every")))
        << print.requests[0].sentence.toStdString();
    // The comments are stored followed by one blank.
    EXPECT_EQ(history(), QList<QStringList>{storedRow(3, comment + QLatin1Char(' '), print.requests[0].sentence)});
    // On failure only the first 300 characters of the prompts are printed, so the output stays
    // readable despite the huge texts.
    EXPECT_TRUE(messages.boxes().isEmpty()) << prompts().join(QLatin1Char('\n')).left(300).toStdString();
}

// The comments box holds one line: a tab and a line break pasted from elsewhere are blanks there,
// and the row stores the comment as the box showed it.
TEST_F(PrintAndSave, ATabAndALineBreakPastedIntoTheCommentsAreStoredAsTheBoxShowedThem)
{
    prescribe(QStringLiteral("Carprofen"), 3);
    QLineEdit *comments = edit("PGVetCommentsTextBox");
    // The focus lets the Ctrl+V key click below go to the comments box.
    comments->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("With food\tmorning\r\nand evening"));
    QTest::keyClick(comments, Qt::Key_V, Qt::ControlModifier);
    // The tab and the CRLF each become a single blank in the one-line box.
    EXPECT_EQ(comments->text(), QStringLiteral("With food morning and evening"));
    press("Command4");

    ASSERT_EQ(print.requests.size(), 1);
    // The stored comment matches the box's text plus the one blank that every stored comment gets.
    EXPECT_EQ(history(),
              QList<QStringList>{storedRow(3, QStringLiteral("With food morning and evening "), print.requests[0].sentence)});
}

}
