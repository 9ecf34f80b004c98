#include "WriterTestSupport.h"

namespace {

using WriterTest::WriterTest;

struct Step {
    const char *box;
    const char *keys; // '<' Backspace, '\n' Enter, '^' select all
};

struct TypeAheadCase {
    const char *name;
    QList<Step> steps;
    // The last step's box afterwards: its text, and its selection (the caret when none).
    const char *text;
    int selectionStart;
    int selectionLength;
    const char *genericBrand;
    const char *clientId;
    const char *patientId;
    bool drugChosen;
    bool clientChosen;
    bool validPatient;
    bool printAndSave; // Command4; the other six follow drugChosen
};

class WriterTypeAhead : public WriterTest, public ::testing::WithParamInterface<TypeAheadCase> {};

TEST_P(WriterTypeAhead, KeysCompleteTheBoxAndSetTheLabelsFlagsAndButtons)
{
    const TypeAheadCase &c = GetParam();
    // Xylazine on show: its drug is chosen, nobody is picked.
    open(QStringLiteral("Xylazine"), 2);
    writer->show();
    QComboBox *last = nullptr;
    for (const Step &step : c.steps) {
        last = box(step.box);
        last->setFocus();
        type(last, QLatin1String(step.keys));
    }
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->currentText(), QLatin1String(c.text));
    QLineEdit *edit = last->lineEdit();
    EXPECT_EQ(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(), c.selectionStart);
    EXPECT_EQ(last->lineEdit()->selectedText().size(), c.selectionLength);
    EXPECT_EQ(caption("lblGenericBrand"), QLatin1String(c.genericBrand));
    EXPECT_EQ(caption("ClientID"), QLatin1String(c.clientId));
    EXPECT_EQ(caption("PatientID"), QLatin1String(c.patientId));
    EXPECT_EQ(writer->DrugChosen(), c.drugChosen);
    EXPECT_EQ(writer->ClientChosen(), c.clientChosen);
    EXPECT_EQ(writer->ValidPatient(), c.validPatient);
    EXPECT_EQ(button("Command4")->isEnabled(), c.printAndSave);
    for (const char *name : {"Command1", "Command2", "Command5", "Command7", "Command8", "Command9"})
        EXPECT_EQ(button(name)->isEnabled(), c.drugChosen) << name;
    EXPECT_TRUE(messages.boxes().isEmpty());
}

const char *const Xylazine = "Xylazine: ";

INSTANTIATE_TEST_SUITE_P(
    Boxes, WriterTypeAhead,
    ::testing::Values(
        // The generic box: completion in the entry's case, every Backspace steps back.
        TypeAheadCase{"GenericCompletes", {{"PGDrugComboBox", "^amo"}}, "Amoxicillin", 3, 8,
                      "Amoxicillin: Amoxi-Tabs, Twinbrand", "", "PatientID", true, false, false, false},
        TypeAheadCase{"GenericBackspaceStepsBack", {{"PGDrugComboBox", "^amo<"}}, "Amoxicillin", 2, 9,
                      "Amoxicillin: Amoxi-Tabs, Twinbrand", "", "PatientID", true, false, false, false},
        TypeAheadCase{"GenericUnmatched", {{"PGDrugComboBox", "^amz"}}, "Amz", 3, 0, "", "", "PatientID", false,
                      false, false, false},
        TypeAheadCase{"GenericEnterChoosesAgain", {{"PGDrugComboBox", "^zz<<ca\n"}}, "Carprofen", 9, 0,
                      "Carprofen: Rimadyl, Novox, Twinbrand", "", "PatientID", true, false, false, false},
        // The brand box fills the generic box and keeps its own text.
        TypeAheadCase{"BrandChoosesItsDrug", {{"PGDrugComboBoxBrand", "rim"}}, "Rimadyl", 3, 4,
                      "Carprofen: Rimadyl, Novox, Twinbrand", "", "PatientID", true, false, false, false},
        // The client box loads the patients and picks the first.
        TypeAheadCase{"ClientAndFirstPatient", {{"PGClientComboBox", "sm"}}, "Smith", 2, 3, Xylazine, "4", "11",
                      true, true, true, true},
        TypeAheadCase{"ClientBackspaceAfterAMatch", {{"PGClientComboBox", "sm<"}}, "Smith", 1, 4, Xylazine, "4",
                      "11", true, true, true, true},
        TypeAheadCase{"ClientBackspaceAfterAMiss", {{"PGClientComboBox", "smx<"}}, "Smith", 2, 3, Xylazine, "4",
                      "11", true, true, true, true},
        TypeAheadCase{"ClientWithoutPatients", {{"PGClientComboBox", "ad"}}, "Adams", 2, 3, Xylazine, "3",
                      "PatientID", true, true, false, false},
        TypeAheadCase{"ClientUnmatchedEmptiesThePatient", {{"PGClientComboBox", "sm"}, {"PGClientComboBox", "^q"}},
                      "q", 1, 0, Xylazine, "4", "11", true, false, false, false},
        // The patient box: another of the client's patients, or a name matching none.
        TypeAheadCase{"PatientOfTheClient", {{"PGClientComboBox", "sm"}, {"PGPatientComboBox", "^zz<<t"}}, "Tom", 1,
                      2, Xylazine, "4", "11", true, true, true, true},
        TypeAheadCase{"PatientUnmatched", {{"PGClientComboBox", "sm"}, {"PGPatientComboBox", "^z"}}, "z", 1, 0,
                      Xylazine, "4", "11", true, true, false, false},
        // A unit box showing the patient's text is still no patient box.
        TypeAheadCase{"UnitBoxEqualToThePatientText",
                      {{"PGClientComboBox", "sm"}, {"PGPatientComboBox", "^Hours"}, {"cmbForUnits", "^Hours"}},
                      "Hours", 5, 0, Xylazine, "4", "11", true, true, false, false},
        TypeAheadCase{"UnitBoxCompletes", {{"cmbGiveUnits", "^ca"}}, "Capsules", 2, 6, Xylazine, "", "PatientID",
                      true, false, false, false}),
    [](const ::testing::TestParamInfo<TypeAheadCase> &info) { return std::string(info.param.name); });

}
