/*
 * Tests the chain of modal windows opened from the interaction matrix's result lists: the
 * interaction viewer, the category viewer over it, and the question asked before a drug is shown.
 * FakeMainWindow and FakeWriter stand in for the main window and the prescription writer and
 * record what they were asked. Each test queues ModalScript steps that act inside each window's
 * exec() in the order the windows open. Afterwards it checks what the main window showed, the
 * writer's CancelSave, the reminder setting, the message boxes, and that every window of the chain
 * is gone. ViewerChain's SetUp runs a check of three drugs first, so the matrix lists hold known
 * rows before any test starts.
 */
#include "MatrixTestSupport.h"
#include "ModalChain.h"
#include "ModalScript.h"

#include "IMainWindow.h"
#include "IPrescriptionWriterAnswers.h"
#include "InteractionListItems.h"
#include "InteractionViewer.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "UpDownButtons.h"
#include "ViewerLists.h"
#include "frmCancelShowDrug.h"
#include "frmCatViewer.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace MatrixTest;

// The main window as the category viewer sees it: what it was asked to show, and what was
// still on the screen and still loaded at that moment.
class FakeMainWindow : public QWidget, public IMainWindow {
public:
    // A drug counts as current once anything was shown; currentDrugId always answers 0, so only
    // the names in `shown` carry meaning.
    bool hasCurrentDrug() const override { return !shown.isEmpty(); }
    qint16 currentDrugId() const override { return 0; }
    QString currentDrugName() const override { return shown.isEmpty() ? QString() : shown.last(); }
    // Besides the name, records the moment of the call: which modal window was active and whether
    // the viewer was still loaded. Tests use this to check that the chain left the screen before
    // the drug was shown but was deleted only afterwards.
    void ShowDrugByGeneric_Name(const QString &name, bool fromHistory) override
    {
        shown << name + (fromHistory ? QStringLiteral(" (history)") : QString());
        // An empty name here means no modal window was active at the moment of the show.
        modalOnShow = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->objectName() : QString();
        viewerLoadedOnShow = Forms::isLoaded<InteractionViewer>();
    }
    void refreshClientPatientSearchBy() override {}

    QStringList shown;
    QString modalOnShow;
    bool viewerLoadedOnShow = false;
};

// The prescription writer as the interaction windows answer it.
class FakeWriter : public QWidget, public IPrescriptionWriterAnswers {
public:
    // Only stores the answer. Tests reset CancelSave to false themselves when they need to see
    // whether a later run sets it again.
    void setCancelSave(bool cancel) override { CancelSave = cancel; }
    void setOKCancel(const QString &answer) override { OKCancel = answer; }
    bool CancelSave = false;
    QString OKCancel;
};

// A warning dialog of the prescription check, as far as the viewer is concerned: three result
// lists opening the viewer, modal over the writer.
class WarningDialog : public QDialog {
public:
    WarningDialog()
    {
        setObjectName(QStringLiteral("frmInteractionWarning"));
        auto *layout = new QVBoxLayout(this);
        // Lists are named List1 to List3 and handed to ViewerLists in that order, so lists[2] is
        // the category list that opens the category viewer.
        for (int n = 1; n <= 3; ++n) {
            lists[n - 1] = new QListWidget(this);
            lists[n - 1]->setObjectName(QStringLiteral("List%1").arg(n));
            layout->addWidget(lists[n - 1]);
        }
        viewerLists = std::make_unique<ViewerLists>(lists[0], lists[1], lists[2]);
    }
    QListWidget *lists[3] = {};
    std::unique_ptr<ViewerLists> viewerLists;
};

// Looks up a child by objectName. A missing child records a non-fatal failure carrying its name
// and returns null.
template <typename T = QWidget>
T *in(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString viewerText(QWidget *viewer)
{
    return in<QPlainTextEdit>(viewer, "Text1")->toPlainText();
}

void clickRow(QListWidget *list, int row)
{
    // Scrolls first so the item's rect lies inside the viewport; a row out of view would be
    // clicked at a point outside the list.
    list->scrollToItem(list->item(row));
    // Clicks through the viewport at the item's centre, so the list's own mouse handling runs, as
    // it does for the user.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void clickDrug(QWidget *categoryViewer, const QString &name)
{
    auto *drugs = in<QListWidget>(categoryViewer, "List1");
    const QList<QListWidgetItem *> found = drugs->findItems(name, Qt::MatchExactly);
    // An ASSERT in a void helper returns only from the helper; the calling step goes on.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    clickRow(drugs, drugs->row(found.first()));
}

// Chooses the drug as the keyboard does: the entry made current, then Enter.
void enterDrug(QWidget *categoryViewer, const QString &name)
{
    auto *drugs = in<QListWidget>(categoryViewer, "List1");
    const QList<QListWidgetItem *> found = drugs->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    // The list needs focus so that the Return key reaches it.
    drugs->setFocus();
    drugs->setCurrentItem(found.first());
    QTest::keyClick(drugs, Qt::Key_Return);
}

QStringList drugsOf(QWidget *categoryViewer)
{
    QStringList names;
    auto *drugs = in<QListWidget>(categoryViewer, "List1");
    for (int i = 0; i < drugs->count(); ++i)
        names << drugs->item(i)->text();
    return names;
}

const QString CarprofenGeneral = QStringLiteral("Carprofen: Watch the kidneys.");
const QString PrednisoloneGeneral = QStringLiteral("Prednisolone: Raises blood glucose.");

// The matrix after a check of Carprofen, Prednisolone and Amoxicillin: two general rows,
// two drug rows, and category rows for Corticosteroids (11), Antibiotics (12) and NSAIDs (10).
class ViewerChain : public MatrixWindowTest {
protected:
    void SetUp() override
    {
        MatrixWindowTest::SetUp();
        // The main window is shown so that, once the chain closes, mainBecomesActive can see it
        // come to the front.
        main = Forms::get<FakeMainWindow>();
        main->show();
        writer = Forms::get<FakeWriter>();
        // "carp", "pred" and "amo" complete to Carprofen, Prednisolone and Amoxicillin in boxes 0
        // to 2; Update then runs the check.
        type(0, QStringLiteral("carp"));
        type(1, QStringLiteral("pred"));
        type(2, QStringLiteral("amo"));
        button("cmdUpdate")->click();
        // List 3's rows, as the tests step through them, are Corticosteroids (row 0), Antibiotics
        // (row 1) and NSAIDs (row 2).
        ASSERT_EQ(list(3)->count(), 3);
        // Drops the check's completion prompt, so each test sees only the message boxes of its own
        // steps.
        messages.clear();
    }

    // When the flag is on, the frmCancelShowDrug question is asked before a drug is shown.
    void setAskFirst(bool on) const { Settings::WriteSettingFlag(SettingsDefaults::ShowCancelShowDrug, on); }

    // Every window of the chain gone, deleted once the event loop has run.
    void expectChainGone()
    {
        // Closed windows are deleted only when DeferredDelete events are processed; flushing them
        // lets isLoaded report the deletion now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(Forms::isLoaded<InteractionViewer>());
        EXPECT_FALSE(Forms::isLoaded<frmCatViewer>());
        EXPECT_FALSE(Forms::isLoaded<frmCancelShowDrug>());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(matrix->ViewerOpen());
    }

    // The viewer over the NSAIDs row of List3, its category viewer, and a click on Meloxicam
    // there (or Enter on it); `answer` acts on the question when one comes ("" when none is
    // expected).
    void showMeloxicamFromTheMatrix(const std::function<void(QWidget *)> &answer, bool categoryViewerStays,
                                    bool byEnter = false)
    {
        ModalScript script;
        script.then(QStringLiteral("InteractionViewer"), [](QWidget *viewer) {
            // This click returns only after the category viewer's exec() has ended.
            in<QPushButton>(viewer, "shDrugsInCat")->click();
            // Back here only when the category viewer has closed; a closed chain has closed this
            // window too.
            if (viewer->isVisible())
                in<QPushButton>(viewer, "Command1")->click();
        });
        script.then(QStringLiteral("frmCatViewer"), [categoryViewerStays, byEnter](QWidget *categoryViewer) {
            (byEnter ? enterDrug : clickDrug)(categoryViewer, QStringLiteral("Meloxicam"));
            // After OK, or with no question, the chain closes the category viewer itself; after a
            // dismissal it stays and the step closes it.
            EXPECT_EQ(categoryViewer->isVisible(), categoryViewerStays);
            if (categoryViewer->isVisible())
                in<QPushButton>(categoryViewer, "closeViewer")->click();
        });
        // With no answer, no step waits for the question; if it opened anyway, ModalScript's
        // watchdog would fail the test and reject it.
        if (answer)
            script.then(QStringLiteral("frmCancelShowDrug"), answer);
        // Row 2 of list 3 is the NSAIDs category row, whose category viewer lists Meloxicam.
        script.run([&] { clickRow(list(3), 2); });
    }

    bool mainBecomesActive() const
    {
        // Window activation can arrive late from the window system, so this polls for up to five
        // seconds.
        return QTest::qWaitFor([this] { return QApplication::activeWindow() == main; }, 5000);
    }

    FakeMainWindow *main = nullptr;
    FakeWriter *writer = nullptr;
};

TEST_F(ViewerChain, AListClickOpensTheViewerThatStepsWithinItsBoundsAndOnlyOneAtATime)
{
    int viewersOpened = 0;
    // Counts every InteractionViewer that is loaded, to prove that later clicks open no second
    // one.
    Forms::ObserverScope observer([&](QWidget *window, bool loaded) {
        if (loaded && qobject_cast<InteractionViewer *>(window))
            ++viewersOpened;
    });
    ModalScript script;
    script.then(QStringLiteral("InteractionViewer"), [this](QWidget *viewer) {
        EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Interaction Viewer"));
        EXPECT_EQ(viewer->parentWidget(), matrix);
        EXPECT_TRUE(matrix->ViewerOpen());
        EXPECT_EQ(viewerText(viewer), CarprofenGeneral);
        EXPECT_TRUE(in<QPushButton>(viewer, "shDrugsInCat")->isHidden());
        auto *updown = in<UpDownButtons>(viewer, "UpDown1");

        // The up arrow on the first entry changes nothing.
        updown->upButton()->click();
        // The index stays at the first entry, 0.
        EXPECT_EQ(static_cast<InteractionViewer *>(viewer)->CurrentIndex(), 0);
        EXPECT_EQ(viewerText(viewer), CarprofenGeneral);
        // Down moves the list's selection along.
        updown->downButton()->click();
        EXPECT_EQ(viewerText(viewer), PrednisoloneGeneral);
        EXPECT_EQ(list(1)->currentRow(), 1);
        // The down arrow on the last entry changes nothing.
        updown->downButton()->click();
        EXPECT_EQ(static_cast<InteractionViewer *>(viewer)->CurrentIndex(), 1);
        EXPECT_EQ(viewerText(viewer), PrednisoloneGeneral);

        // A click on a list of the window under it opens no second viewer.
        clickRow(list(2), 0);
        // A double click on list 1 under the viewer must open nothing either; the viewer stays the
        // active modal window.
        QTest::mouseDClick(list(1)->viewport(), Qt::LeftButton, {}, list(1)->visualItemRect(list(1)->item(0)).center());
        EXPECT_EQ(QApplication::activeModalWidget(), viewer);
        in<QPushButton>(viewer, "Command1")->click();
    });
    // Row 0 of list 1 is the Carprofen general row the viewer shows first.
    script.run([&] { clickRow(list(1), 0); });
    EXPECT_EQ(viewersOpened, 1);
    expectChainGone();

    // Closed by its close box, it lets the next click open a viewer again.
    script.then(QStringLiteral("InteractionViewer"), [](QWidget *viewer) {
        EXPECT_EQ(viewerText(viewer), QStringLiteral("[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers, again."));
        EXPECT_TRUE(in<QPushButton>(viewer, "shDrugsInCat")->isHidden());
        viewer->close();
    });
    // Row 1 of list 2 is the Prednisolone–Carprofen drug row.
    script.run([&] { clickRow(list(2), 1); });
    EXPECT_EQ(viewersOpened, 2);
    expectChainGone();
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ViewerChain, TheCategoryButtonListsTheDrugsOfTheEntryOnShowAlsoAfterStepping)
{
    ModalScript script;
    QStringList categories;
    QList<QStringList> drugLists;
    script.then(QStringLiteral("InteractionViewer"), [&](QWidget *viewer) {
        auto *categoryButton = in<QPushButton>(viewer, "shDrugsInCat");
        EXPECT_FALSE(categoryButton->isHidden());
        EXPECT_EQ(categoryButton->text(), QStringLiteral("List Drugs in     Category"));
        EXPECT_EQ(viewerText(viewer), QStringLiteral("[Carprofen] has a known interaction with the category [Antibiotics]: Antibiotics and NSAIDs."));
        // Each click returns only after its category viewer closes, so three frmCatViewer steps
        // are queued below, one per opening.
        categoryButton->click(); // Antibiotics
        in<UpDownButtons>(viewer, "UpDown1")->upButton()->click();
        categoryButton->click(); // Corticosteroids
        in<UpDownButtons>(viewer, "UpDown1")->downButton()->click();
        in<UpDownButtons>(viewer, "UpDown1")->downButton()->click();
        // Two downs from row 0 land on row 2, NSAIDs, and the list's selection follows the viewer.
        EXPECT_EQ(list(3)->currentRow(), 2);
        categoryButton->click(); // NSAIDs
        in<QPushButton>(viewer, "Command1")->click();
    });
    for (int opening = 0; opening < 3; ++opening) {
        script.then(QStringLiteral("frmCatViewer"), [&](QWidget *categoryViewer) {
            EXPECT_EQ(categoryViewer->windowTitle(), QStringLiteral("Category Viewer"));
            EXPECT_EQ(in<QLabel>(categoryViewer, "Label1")->text(), QStringLiteral("Drugs in Category:"));
            // The category viewer is modal over the interaction viewer, not over the matrix.
            EXPECT_EQ(categoryViewer->parentWidget(), Forms::loaded<InteractionViewer>());
            categories << in<QLabel>(categoryViewer, "Label2")->text();
            drugLists << drugsOf(categoryViewer);
            in<QPushButton>(categoryViewer, "closeViewer")->click();
        });
    }
    script.run([&] { clickRow(list(3), 1); });
    EXPECT_EQ(categories, (QStringList{"Antibiotics", "Corticosteroids", "NSAIDs"}));
    EXPECT_EQ(drugLists, (QList<QStringList>{{"Abcdef", "Amoxicillin"}, {"Prednisolone"}, {"Carprofen", "Meloxicam"}}));
    expectChainGone();
    // Closing the category viewer without picking a drug shows nothing.
    EXPECT_TRUE(main->shown.isEmpty());
}

TEST_F(ViewerChain, OKShowsTheDrugAfterClosingTheViewersAndAbandonsTheSave)
{
    setAskFirst(true);
    QString question;
    showMeloxicamFromTheMatrix(
        [&](QWidget *dialog) {
            question = in<QLabel>(dialog, "Label1")->text();
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Show Drug Information"));
            // The question is modal over the category viewer that asked it.
            EXPECT_EQ(dialog->parentWidget(), Forms::loaded<frmCatViewer>());
            in<QPushButton>(dialog, "cmdOK")->click();
        },
        false);
    EXPECT_EQ(question, QStringLiteral("If you continue, your interaction windows will be closed.\nAre you sure you want to continue?"));
    EXPECT_EQ(main->shown, QStringList{"Meloxicam"});
    // The windows were off the screen when the drug was shown, and unloaded only after.
    EXPECT_EQ(main->modalOnShow, QString());
    EXPECT_TRUE(main->viewerLoadedOnShow);
    // OK abandons the pending save through the writer.
    EXPECT_TRUE(writer->CancelSave);
    EXPECT_EQ(frmCatViewer::OKCancel(), QStringLiteral("OK"));
    expectChainGone();
    // The interaction window stays open behind the main window, which comes to the front.
    EXPECT_TRUE(matrix->isVisible());
    EXPECT_TRUE(mainBecomesActive());
    // The box was left unchecked, so the reminder stays on.
    EXPECT_EQ(Settings::ReadSettingFlag(SettingsDefaults::ShowCancelShowDrug), true);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ViewerChain, CancelAndTheCloseBoxLeaveEveryWindowAsItWasEvenAfterAnEarlierOK)
{
    setAskFirst(true);
    showMeloxicamFromTheMatrix([](QWidget *dialog) { in<QPushButton>(dialog, "cmdOK")->click(); }, false);
    ASSERT_EQ(main->shown, QStringList{"Meloxicam"});
    // Reset, so any dismissal that wrongly abandons the save shows up below.
    writer->CancelSave = false;

    // Four ways to turn the question down, each of which must act as Cancel.
    const std::pair<const char *, std::function<void(QWidget *)>> dismissals[] = {
        {"Cancel", [](QWidget *dialog) { in<QPushButton>(dialog, "cmdCancel")->click(); }},
        {"close box", [](QWidget *dialog) { dialog->close(); }},
        {"Esc", [](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"Enter on Cancel",
         [](QWidget *dialog) {
             auto *cancel = in<QPushButton>(dialog, "cmdCancel");
             cancel->setFocus();
             QTest::keyClick(cancel, Qt::Key_Return);
         }},
    };
    // The drug chosen by a click or by Enter: Enter is spent on the choice and never reaches
    // the category viewer's Close button.
    for (bool byEnter : {false, true}) {
        for (const auto &[how, dismiss] : dismissals) {
            SCOPED_TRACE(std::string(how) + (byEnter ? " after Enter" : " after a click"));
            showMeloxicamFromTheMatrix(dismiss, true, byEnter);
            // Still the one entry from the earlier OK: no dismissal shows the drug.
            EXPECT_EQ(main->shown, QStringList{"Meloxicam"});
            EXPECT_FALSE(writer->CancelSave);
            // Even the close box and Esc record the answer "Cancel".
            EXPECT_EQ(frmCatViewer::OKCancel(), QStringLiteral("Cancel"));
            expectChainGone();
            EXPECT_TRUE(Settings::ReadSettingFlag(SettingsDefaults::ShowCancelShowDrug));
        }
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ViewerChain, WithTheReminderOffTheDrugIsShownWithoutAsking)
{
    setAskFirst(false);
    showMeloxicamFromTheMatrix(nullptr, false);
    EXPECT_EQ(main->shown, QStringList{"Meloxicam"});
    EXPECT_TRUE(writer->CancelSave);
    expectChainGone();
    EXPECT_TRUE(mainBecomesActive());
}

TEST_F(ViewerChain, DontShowAgainStopsTheQuestionAndTellsWhereToTurnItOnAfterItHasGone)
{
    setAskFirst(true);
    showMeloxicamFromTheMatrix(
        [&](QWidget *dialog) {
            in<QCheckBox>(dialog, "chkDontDisplay")->setChecked(true);
            in<QPushButton>(dialog, "cmdOK")->click();
        },
        false);
    // Checking the box turns the reminder off in the settings.
    EXPECT_FALSE(Settings::ReadSettingFlag(SettingsDefaults::ShowCancelShowDrug));
    // Exactly one message box follows, once the question has gone, pointing to the druginformation
    // setting.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.contains(QStringLiteral("druginformation")));
    EXPECT_EQ(messages.boxes()[0].style, 64);

    // The next drug click asks nothing.
    showMeloxicamFromTheMatrix(nullptr, false);
    // The second show came without a question, since the reminder is now off.
    EXPECT_EQ(main->shown, (QStringList{"Meloxicam", "Meloxicam"}));
    expectChainGone();
}

// The print-and-save of the writer waits in the warning dialog's exec(); a drug shown from a
// viewer over that dialog closes it too, and the save reads CancelSave once it returns.
TEST_F(ViewerChain, ADrugShownOverAWarningDialogClosesItAndTheSaveIsAbandoned)
{
    setAskFirst(true);
    writer->show();
    auto *warning = new WarningDialog;
    // setParent replaces the window flags, so Qt::Dialog is added back to keep the warning its own
    // window, modal over the writer.
    warning->setParent(writer, warning->windowFlags() | Qt::Dialog);
    InteractionListItems::add(warning->lists[0], CarprofenGeneral);
    // The entry carries space padding and a second line after CRLF; 10 is the NSAIDs category id
    // from the class comment.
    InteractionListItems::addCategory(
        warning->lists[2],
        QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids.") + QString(145, QLatin1Char(' '))
            + QStringLiteral("\r\nThe suggested washout period for potentially interacting drugs has not been observed for this patient."),
        10);
    // The list shows only the text before the padding; the viewer shows the full text, with the
    // second line after a newline.
    EXPECT_EQ(warning->lists[2]->item(0)->text(),
              QStringLiteral("[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids."));

    ModalScript script;
    // The warning's first step clicks its category row from inside the warning's own exec().
    script.then(QStringLiteral("frmInteractionWarning"), [&](QWidget *) { clickRow(warning->lists[2], 0); });
    script.then(QStringLiteral("InteractionViewer"), [&](QWidget *viewer) {
        EXPECT_EQ(viewer->parentWidget(), warning);
        EXPECT_TRUE(viewerText(viewer).endsWith(QStringLiteral("\nThe suggested washout period for potentially interacting drugs has not been observed for this patient.")));
        in<QPushButton>(viewer, "shDrugsInCat")->click();
    });
    script.then(QStringLiteral("frmCatViewer"), [](QWidget *categoryViewer) { clickDrug(categoryViewer, QStringLiteral("Carprofen")); });
    script.then(QStringLiteral("frmCancelShowDrug"), [](QWidget *dialog) { in<QPushButton>(dialog, "cmdOK")->click(); });

    int result = -1;
    bool cancelSaveSeen = false;
    script.run([&] {
        writer->CancelSave = false;
        // Reads CancelSave only after execOver returns, as the save would do once the dialog's
        // exec() ends.
        result = ModalChain::execOver(warning, writer);
        cancelSaveSeen = writer->CancelSave;
    });
    // The chain closed the warning itself, so execOver reports Rejected.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(cancelSaveSeen);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_FALSE(warning->viewerLists->ViewerOpen());
    EXPECT_EQ(main->shown, QStringList{"Carprofen"});
    expectChainGone();
    EXPECT_TRUE(mainBecomesActive());
    delete warning;
}

}
