/*
 * Drives the interaction window as a user would: typing into its ten drug boxes and clicking
 * Update Results, or pressing Enter in a box. The fixture builds the small drug database from
 * DrugRows, and RecordingEngine records each engine call while a real checker still runs it.
 * Checks cover what the engine is handed, the message shown instead of a check, how the three
 * result lists fill and clear, frmInit, the close box, help and the controls' names and captions.
 */
#include "MatrixTestSupport.h"

#include "HelpEngine.h"
#include "InteractionListItems.h"

#include <QDir>
#include <QFile>
#include <QWindow>

namespace {

using namespace MatrixTest;

// One typing step into box `box`, in type()'s key notation; '\n' presses Enter.
struct Step {
    int box;
    const char *keys; // '<' Backspace, '^' select all
};

// The boxes as the user left them, then "Update Results": what the engine got, or the message.
struct ContentsCase {
    const char *name;
    QList<Step> steps;
    QList<qint16> kept;   // the drugs handed to the engine before the padding zeros
    const char *message;  // instead of a check; nullptr when the check runs
    // The message box style expected with `message`; 0 for "No Drugs Selected".
    int style;
};

// As a member, the engine override is in place before SetUp runs, and it lasts the whole test.
class MatrixContents : public MatrixWindowTest, public ::testing::WithParamInterface<ContentsCase> {
protected:
    RecordingEngine engine;
};

TEST_P(MatrixContents, UpdateHandsTheEngineEachDrugOnceOrSaysWhatToCorrect)
{
    const ContentsCase &c = GetParam();
    for (const Step &step : c.steps)
        type(step.box, QLatin1String(step.keys));
    button("cmdUpdate")->click();

    // Either way exactly one box appears: the correction message or the completion notice.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    if (c.message) {
        EXPECT_TRUE(engine.calls.isEmpty());
        EXPECT_EQ(messages.boxes()[0].prompt, QLatin1String(c.message));
        EXPECT_EQ(messages.boxes()[0].style, c.style);
        return;
    }
    ASSERT_EQ(engine.calls.size(), 1);
    const EngineCall &call = engine.calls[0];
    // The drugs are padded with zeros to ten places; {3, 5, 2} becomes 3, 5, 2 and then seven
    // zeros.
    EXPECT_EQ(call.drugID, tenPlaces(c.kept));
    // The count handed over is one less than the number of drugs: 2 for three drugs, 0 for one.
    EXPECT_EQ(call.numberOfDrugsToCheck, c.kept.size() - 1);
    // Whether the class code was valid for the first drug ID, as RecordingInterax found it.
    EXPECT_TRUE(call.tokenForFirstDrug);
    EXPECT_EQ(call.dates, 0); // no drug is dropped for its washout period
    // The progress label reads "Calculating " while the check runs, and it is empty again
    // afterwards.
    EXPECT_EQ(call.progressCaption, QStringLiteral("Calculating "));
    EXPECT_EQ(caption("Label15"), QString());
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("Interaction Check Complete"));
    EXPECT_EQ(messages.boxes()[0].style, 0);
}

// The message style of the invalid-value prompts.
constexpr int Exclamation = 48;

// Traced cases: "car" in the fourth box picks Carprofen again, so the engine gets {3, 5, 2} with
// no repeat. In AllTenBoxes the repeats and "ab" (Abcdef, 1) drop out, leaving 1 to 7 in
// first-seen order. Emptying the third of five boxes stops the check there, so Xylazine and
// Meloxicam after it are not handed over.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MatrixContents,
    ::testing::Values(
        ContentsCase{"OneDrug", {{0, "carp"}}, {3}, nullptr, 0},
        ContentsCase{"TheSameDrugInFirstAndFourthPlace", {{0, "carp"}, {1, "pred"}, {2, "amo"}, {3, "car"}},
                     {3, 5, 2}, nullptr, 0},
        ContentsCase{"DrugsWithoutInteractions", {{0, "x"}, {1, "zon"}}, {6, 7}, nullptr, 0},
        ContentsCase{"AllTenBoxes",
                     {{0, "a"}, {1, "amo"}, {2, "carp"}, {3, "mel"}, {4, "pred"}, {5, "x"}, {6, "zon"}, {7, "carp"},
                      {8, "amo"}, {9, "ab"}},
                     {1, 2, 3, 4, 5, 6, 7}, nullptr, 0},
        ContentsCase{"EmptiedThirdOfFive",
                     {{0, "carp"}, {1, "pred"}, {2, "amo"}, {3, "x"}, {4, "mel"}, {2, "^<"}}, {3, 5}, nullptr, 0},
        ContentsCase{"AMissAmongTheFilledBoxes", {{0, "carp"}, {1, "pred"}, {2, "amo"}, {1, "^qq"}}, {},
                     "You have entered an invalid value in field 'Drug #2.' Please correct it and try again.",
                     Exclamation},
        // Text that matches no drug in the box after the last filled one stops the check
        // too: a check over fewer drugs than the user typed would read as "no interactions".
        ContentsCase{"AMissRightAfterTheFilledBoxes", {{0, "carp"}, {1, "qq"}}, {},
                     "You have entered an invalid value in field 'Drug #2.' Please correct it and try again.",
                     Exclamation},
        // Drug #1 emptied and given a text that matches nothing: no check over no drug.
        ContentsCase{"ANewMissInTheEmptiedFirstBox", {{0, "carp"}, {0, "^<"}, {0, "qq"}}, {},
                     "You have entered an invalid value in field 'Drug #1.' Please correct it and try again.",
                     Exclamation},
        ContentsCase{"EmptiedFirstBox", {{0, "carp"}, {0, "^<"}}, {}, "No Drugs Selected", 0}),
    [](const ::testing::TestParamInfo<ContentsCase> &info) { return std::string(info.param.name); });

TEST_F(MatrixWindowTest, TheResultsFillTheThreeListsAndTheCategoryRowsCarryTheirCategories)
{
    type(0, QStringLiteral("carp"));
    type(1, QStringLiteral("pred"));
    type(2, QStringLiteral("amo"));
    button("cmdUpdate")->click();

    // List1 holds the general texts, List2 the drug-to-drug texts and List3 the drug-to-category
    // texts, in the order the engine returns them.
    EXPECT_EQ(texts(list(1)), (QStringList{"Carprofen: Watch the kidneys.", "Prednisolone: Raises blood glucose."}));
    EXPECT_EQ(texts(list(2)), (QStringList{"[Carprofen] has a known interaction with the drug [Prednisolone]: Ulcers.",
                                           "[Prednisolone] has a known interaction with the drug [Carprofen]: Ulcers, again."}));
    EXPECT_EQ(texts(list(3)),
              (QStringList{"[Carprofen] has a known interaction with the category [Corticosteroids]: Steroids and NSAIDs.",
                           "[Carprofen] has a known interaction with the category [Antibiotics]: Antibiotics and NSAIDs.",
                           "[Prednisolone] has a known interaction with the category [NSAIDs]: NSAIDs and steroids."}));
    QList<qint32> categories;
    for (int row = 0; row < list(3)->count(); ++row)
        categories << InteractionListItems::categoryID(list(3)->item(row));
    // 11, 12 and 10 are the IDs of Corticosteroids, Antibiotics and NSAIDs in DrugRows, matching
    // the bracketed names row by row.
    EXPECT_EQ(categories, (QList<qint32>{11, 12, 10}));
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});

    // The next check replaces the results.
    messages.clear();
    // Xylazine replaces Carprofen and box 1 is emptied. A check over Xylazine alone finds nothing,
    // so the earlier rows must be gone.
    type(0, QStringLiteral("^x"));
    type(1, QStringLiteral("^<"));
    button("cmdUpdate")->click();
    EXPECT_EQ(list(1)->count() + list(2)->count() + list(3)->count(), 0);
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});
}

TEST_F(MatrixWindowTest, AnEngineErrorLeavesAnEmptyProgressLabelAndNoResults)
{
    type(0, QStringLiteral("carp"));
    type(1, QStringLiteral("pred"));
    button("cmdUpdate")->click();
    ASSERT_GT(list(1)->count(), 0);
    messages.clear();

    // Dropping a table that the check reads makes the engine fail on the next update.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DROP TABLE interactionsDrugToDrug;"));
    button("cmdUpdate")->click();
    EXPECT_EQ(caption("Label15"), QString());
    EXPECT_EQ(list(1)->count() + list(2)->count() + list(3)->count(), 0);
    ASSERT_FALSE(messages.boxes().isEmpty());
    // Some message is shown, but not the completion notice, and the window stays open.
    EXPECT_FALSE(prompts().contains(QStringLiteral("Interaction Check Complete")));
    EXPECT_TRUE(matrix->isVisible());
}

TEST_F(MatrixWindowTest, FrmInitPresetsTheFirstDrugAndRunsNoCheck)
{
    RecordingEngine engine;
    type(0, QStringLiteral("carp"));
    // Enter in a box runs a check by itself, giving the one recorded call.
    type(1, QStringLiteral("pred\n"));
    ASSERT_EQ(engine.calls.size(), 1);
    ASSERT_GT(list(1)->count(), 0);

    // The main window's frmInit after a check run with Enter: no check by itself, no results.
    matrix->frmInit(QStringLiteral("Meloxicam"));
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(list(1)->count() + list(2)->count() + list(3)->count(), 0);
    EXPECT_EQ(box(0)->currentText(), QStringLiteral("Meloxicam"));
    // 4 is Meloxicam's ID in DrugRows.
    EXPECT_EQ(matrix->boxes().BoxDrugID(0), 4);
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(box(i)->currentText(), QString()) << i;
    // The box after the last filled one is enabled, and the rest stay disabled.
    EXPECT_EQ(openBoxes(), QStringLiteral("1100000000"));

    matrix->frmInit(QString());
    EXPECT_EQ(box(0)->currentText(), QString());
    EXPECT_EQ(openBoxes(), QStringLiteral("1000000000"));
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});
}

TEST_F(MatrixWindowTest, TheCloseBoxHidesTheWindowAndEmptiesTheListsOnly)
{
    type(0, QStringLiteral("carp"));
    type(1, QStringLiteral("pred"));
    button("cmdUpdate")->click();
    ASSERT_GT(list(3)->count(), 0);

    ASSERT_NE(matrix->windowHandle(), nullptr);
    // Closing through the window handle only hides the form: it stays loaded, the boxes keep their
    // drugs and just the lists are emptied.
    matrix->windowHandle()->close();
    EXPECT_FALSE(matrix->isVisible());
    EXPECT_TRUE(Forms::isLoaded<InteractionMatrix>());
    EXPECT_EQ(list(1)->count() + list(2)->count() + list(3)->count(), 0);
    EXPECT_EQ(box(0)->currentText(), QStringLiteral("Carprofen"));
    EXPECT_EQ(box(1)->currentText(), QStringLiteral("Prednisolone"));

    matrix->show();
    // Showing the window again does not bring back the old results.
    EXPECT_EQ(list(1)->count() + list(2)->count() + list(3)->count(), 0);
}

class RecordingHelpEngine : public HelpEngine {
public:
    // Records each request instead of showing help.
    void HtmlHelp(QWidget *, const QString &, const HelpRequest &request) override { requests.append(request); }
    QList<HelpRequest> requests;
};

TEST_F(MatrixWindowTest, HelpShowsTheWindowsTopic)
{
    // Puts the built help file where the window looks for it in the test environment.
    QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")),
                env.programFile(QStringLiteral("dxo.chm")));
    RecordingHelpEngine help;
    // The recording engine serves help requests only while `installed` lives.
    HelpEngine::Scope installed(&help);
    button("cmdIMHelp")->click();
    // The button first asks for the contents, then for the window's own topic.
    ASSERT_EQ(help.requests.size(), 2);
    EXPECT_EQ(help.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(help.requests[1].command, HelpCommand::DisplayTopic);
    EXPECT_EQ(help.requests[1].topic, QStringLiteral("interaction_matrix.htm"));
}

TEST_F(MatrixWindowTest, ControlsCarryTheirNamesAndCaptions)
{
    EXPECT_EQ(matrix->windowTitle(), QStringLiteral("Drug Interaction System"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(caption(QStringLiteral("Label%1").arg(i + 4).toLatin1().constData()), QStringLiteral("Drug #%1").arg(i + 1));
    const std::pair<const char *, const char *> captions[] = {
        {"Label1", "General Interactions"},  {"Label2", "Drug to Specific Drug Interactions"},
        {"Label16", "Drug to Category Interactions"}, {"Label3", "Drug Interaction Warning System"},
        {"Label14", "Not Completed!"},      {"Label15", ""}};
    for (const auto &[name, text] : captions)
        EXPECT_EQ(caption(name), QLatin1String(text)) << name;
    const std::pair<const char *, const char *> buttons[] = {
        {"cmdUpdate", "Update Results"}, {"cmdClear", "Clear Drugs"}, {"cmdIMHelp", "?"}};
    for (const auto &[name, text] : buttons)
        EXPECT_EQ(button(name)->text(), QLatin1String(text)) << name;
    EXPECT_NE(control(QStringLiteral("Frame1")), nullptr);
    EXPECT_NE(control(QStringLiteral("Image1")), nullptr);
    // Every box holds every drug, with its ID.
    for (int i = 0; i < 10; ++i) {
        // The boxes list the drugs by name, not in the order they were inserted: the third item is
        // Carprofen, and its item data is ID 3.
        ASSERT_EQ(box(i)->count(), 7) << i;
        EXPECT_EQ(box(i)->itemText(2), QStringLiteral("Carprofen"));
        EXPECT_EQ(box(i)->itemData(2).toInt(), 3);
    }
    // With no drug chosen after frmInit(""), Update Results starts disabled.
    EXPECT_FALSE(button("cmdUpdate")->isEnabled());
}

}
