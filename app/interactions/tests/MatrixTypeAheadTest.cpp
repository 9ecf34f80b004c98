#include "MatrixTestSupport.h"

namespace {

using namespace MatrixTest;

struct Step {
    int box;
    const char *keys; // '<' Backspace, '\n' Enter, '^' select all
};

struct KeyCase {
    const char *name;
    QList<Step> steps;
    // The last step's box afterwards: its text and its selection (the caret when none).
    const char *text;
    int selectionStart;
    int selectionLength;
    const char *open; // the enabled boxes, '1' or '0' for each of the ten
    bool updateEnabled;
    QList<QList<qint16>> checks; // the drugs of each check the engine ran, before the padding zeros
    QStringList messages;
};

class MatrixTypeAhead : public MatrixWindowTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    RecordingEngine engine;
};

TEST_P(MatrixTypeAhead, KeysCompleteTheBoxesOpenTheChainAndRunTheCheck)
{
    const KeyCase &c = GetParam();
    int last = 0;
    for (const Step &step : c.steps) {
        type(step.box, QLatin1String(step.keys));
        last = step.box;
    }
    EXPECT_EQ(box(last)->currentText(), QLatin1String(c.text));
    QLineEdit *edit = box(last)->lineEdit();
    EXPECT_EQ(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(), c.selectionStart);
    EXPECT_EQ(edit->selectedText().size(), c.selectionLength);
    EXPECT_EQ(openBoxes(), QLatin1String(c.open));
    // A closed box is always an empty one.
    for (int i = 0; i < 10; ++i) {
        if (!box(i)->isEnabled()) {
            EXPECT_EQ(box(i)->currentText(), QString()) << i;
        }
    }
    EXPECT_EQ(button("cmdUpdate")->isEnabled(), c.updateEnabled);

    QList<QList<qint16>> checks;
    for (const EngineCall &call : engine.calls)
        checks << call.drugID;
    QList<QList<qint16>> expected;
    for (const QList<qint16> &kept : c.checks)
        expected << tenPlaces(kept);
    EXPECT_EQ(checks, expected);
    EXPECT_EQ(prompts(), c.messages);
}

const QStringList Complete{"Interaction Check Complete"};

INSTANTIATE_TEST_SUITE_P(
    Keys, MatrixTypeAhead,
    ::testing::Values(
        // The first letters complete the drug, the tail selected; the drug is taken, Drug #2 opens.
        KeyCase{"CompletionAndSelection", {{0, "amo"}}, "Amoxicillin", 3, 8, "1100000000", true, {}, {}},
        KeyCase{"LetterCaseOfTheEntry", {{0, "CARP"}}, "Carprofen", 4, 5, "1100000000", true, {}, {}},
        // Backspace right after a match takes back one typed character, not only the tail.
        KeyCase{"BackspaceAfterAMatch", {{0, "amo<"}}, "Amoxicillin", 2, 9, "1100000000", true, {}, {}},
        KeyCase{"TwoBackspacesAfterMatches", {{0, "amo<<"}}, "Amoxicillin", 1, 10, "1100000000", true, {}, {}},
        // After a keystroke that matched nothing, Backspace removes the stray character and
        // the tail is completed again.
        KeyCase{"BackspaceAfterAMiss", {{0, "amoz<"}}, "Amoxicillin", 3, 8, "1100000000", true, {}, {}},
        KeyCase{"AMissKeepsTheText", {{0, "amz"}}, "Amz", 3, 0, "1100000000", true, {}, {}},
        KeyCase{"PickingOpensBoxAfterBox", {{0, "carp"}, {1, "pred"}, {2, "x"}}, "Xylazine", 1, 7, "1111000000",
                true, {}, {}},
        // Emptying Drug #3 of five empties and closes Drug #4 to #10; #1 and #2 stay checked.
        KeyCase{"EmptyingTheThirdOfFive",
                {{0, "carp"}, {1, "pred"}, {2, "amo"}, {3, "x"}, {4, "mel"}, {2, "^<"}, {1, "\n"}}, "Prednisolone",
                12, 0, "1110000000", true, {{3, 5}}, Complete},
        // Enter runs the check; Clear after it does not run it again.
        KeyCase{"EnterRunsTheCheck", {{0, "carp"}, {1, "pred\n"}}, "Prednisolone", 12, 0, "1110000000", true,
                {{3, 5}}, Complete},
        KeyCase{"EnterInAnUnmatchedBox", {{0, "carp"}, {1, "qq\n"}}, "qq", 2, 0, "1100000000", true, {},
                {"You have entered an invalid value in field 'Drug #2.' Please correct it and try again."}},
        KeyCase{"EnterBeforeAnyDrugRunsNothing", {{0, "qq\n"}}, "qq", 2, 0, "1000000000", false, {}, {}},
        // A key after Enter ends what Enter asked for: typing on checks nothing.
        KeyCase{"BackspaceAfterEnter", {{0, "carp\n<"}}, "Carprofen", 7, 2, "1100000000", true, {{3}}, Complete}),
    [](const ::testing::TestParamInfo<KeyCase> &info) { return std::string(info.param.name); });

TEST_F(MatrixWindowTest, ClearAfterEnterEmptiesTheBoxesWithoutRunningTheCheckAgain)
{
    RecordingEngine engine;
    type(0, QStringLiteral("carp"));
    type(1, QStringLiteral("pred\n"));
    ASSERT_EQ(engine.calls.size(), 1);
    button("cmdClear")->click();
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(box(i)->currentText(), QString()) << i;
    EXPECT_EQ(openBoxes(), QStringLiteral("1000000000"));
    // Update stays enabled once a drug was picked.
    EXPECT_TRUE(button("cmdUpdate")->isEnabled());
    button("cmdUpdate")->click();
    EXPECT_EQ(prompts(), (QStringList{"Interaction Check Complete", "No Drugs Selected"}));
    EXPECT_EQ(messages.boxes().last().style, 0);
}

TEST_F(MatrixWindowTest, APickFromTheListTakesTheDrugOfTheEntry)
{
    const int entry = box(0)->findText(QStringLiteral("Meloxicam"));
    ASSERT_GE(entry, 0);
    box(0)->setCurrentIndex(entry);
    Q_EMIT box(0)->activated(entry);
    EXPECT_EQ(matrix->boxes().BoxDrugID(0), 4);
    EXPECT_TRUE(box(1)->isEnabled());
    EXPECT_TRUE(button("cmdUpdate")->isEnabled());
}

}
