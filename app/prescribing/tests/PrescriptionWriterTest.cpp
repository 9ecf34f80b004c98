/*
 * Drives the prescription writer window through the WriterTest fixture. The tests cover opening
 * with or without a drug, choosing a drug by generic or brand name, the frequency unit reshaping
 * the duration row, and the duration box's key filter. They also cover what reopening keeps and
 * what closing discards, the state interface that print jobs read, and the windows, prints and
 * help topic the buttons reach. Message boxes are answered by replies queued on the fixture's
 * recording message service, and modal dialogs by a zero-interval timer or by ModalSteps. Prints
 * go to PDF files in a temporary folder through PrintSink scopes, and Forms::loaded returning null
 * is how an unloaded form is observed.
 */
#include "WriterTestSupport.h"

#include "Beep.h"
#include "DosageCalc.h"
#include "HelpEngine.h"
#include "IPrescriptionWriterState.h"
#include "InteractionMatrix.h"
#include "ModalSteps.h"
#include "PageTestSupport.h"
#include "PrescriptionText.h"
#include "PrintSink.h"
#include "RecordingDocumentOpener.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "ShortDate.h"
#include "frmCIPrintOption.h"
#include "hdnBrowserForm.h"

#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

using WriterTest::WriterTest;

using PrescriptionWriter = WriterTest;

// Forms::get loads the writer without showing it, yet PGIsOpen already reports it open. The hidden
// DrugID, PatientID and ClientID labels show their own names as captions until an ID is set.
TEST_F(PrescriptionWriter, LoadsWithTheDesignedCaptionsUnitListsAndHiddenLabels)
{
    writer = Forms::get<PrescriptionGenerator>();
    EXPECT_EQ(writer->windowTitle(), QStringLiteral("Prescription Generator"));
    EXPECT_FALSE(writer->isVisible());
    EXPECT_TRUE(writer->PGIsOpen());

    const std::pair<const char *, const char *> captions[] = {
        {"DrugComboBoxLbl", "Prescribe Drug By:"}, {"Label1", "Generic Name:"}, {"Label7", "Brand Name:"},
        {"ClientLbl", "Client"}, {"PatientLbl", "Patient"}, {"Label3", "Give"}, {"Label4", "every"},
        {"Label5", "for"}, {"Label6", "Starting On:"}, {"Label2", "Vet Comments"}, {"lblGenericBrand", ""},
        {"lblProgress", ""}, {"DrugID", "DrugID"}, {"PatientID", "PatientID"}, {"ClientID", "ClientID"},
    };
    for (const auto &[name, text] : captions)
        EXPECT_EQ(caption(name), QLatin1String(text)) << name;
    for (const char *hidden : {"DrugID", "PatientID", "ClientID"})
        EXPECT_TRUE(control(QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_EQ(control<QGroupBox>(QStringLiteral("Frame1"))->title(), QStringLiteral("Prescription Recipient"));

    // Runs of blanks in the captions stay as designed.
    const std::pair<const char *, const char *> buttons[] = {
        {"Command4", "   Print Prescription   Save to This Patient"},
        {"Command5", "Print Prescription (Without Saving)"},
        {"Command7", "Print Client Info Sheet"},
        {"Command2", "    Print Anesthesia            Consent Form"},
        {"Command1", "Print Off-Label Consent Form"},
        {"Command8", "Print Proheart 6 Consent Form"},
        {"Command9", "Print Recuvyra Consent Form"},
        {"Command3", "Dosage Calculator"},
        {"Command6", "Interaction Matrix"},
        {"cmdPGHelp", "?"},
        {"cmdAddClient", " Add / Edit       Clients"},
    };
    for (const auto &[name, text] : buttons)
        EXPECT_EQ(button(name)->text(), QLatin1String(text)) << name;
    // With no drug chosen, all seven drug buttons are disabled, while the calculator, matrix, help
    // and client buttons stay enabled.
    EXPECT_EQ(drugButtonsEnabled(), QList<bool>(7, false));
    for (const char *always : {"Command3", "Command6", "cmdPGHelp", "cmdAddClient"})
        EXPECT_TRUE(button(always)->isEnabled()) << always;

    EXPECT_EQ(entries(box("cmbGiveUnits")), (QStringList{"Tablets", "Capsules", "Milliliters", "Teaspoons",
                                                          "Tablespoons", "Dropperfuls", "Grams", "Ounces"}));
    EXPECT_EQ(entries(box("cmbTimesUnits")),
              (QStringList{"Hours", "Days", "Weeks", "Minutes", "Months", "Years", "Once", "As Needed"}));
    EXPECT_EQ(entries(box("cmbForUnits")), (QStringList{"Hours", "Days", "Weeks", "Minutes", "Months", "Years"}));
    // "Hour" is not one of the frequency units.
    const PrescriptionFields fields = writer->prescriptionFields();
    // The initial frequency unit is the edit text "Hour", which is not one of cmbTimesUnits'
    // entries; the sentence later prints it as "1 hour".
    EXPECT_EQ(QStringList({fields.giveAmount, fields.giveUnit, fields.timesAmount, fields.timesUnit, fields.forAmount,
                           fields.forUnit, edit("PGVetCommentsTextBox")->text()}),
              (QStringList{"1", "Tablets", "1", "Hour", "1", "Hours", ""}));
}

// Opening without a drug shows the prompt NoDrugText in both drug boxes and leaves DrugChosen
// false. The generic list is in alphabetical order and carries each drug's ID as item data, so
// Carprofen at index 2 holds 5. The date picker starts at the fixture's FixedToday.
TEST_F(PrescriptionWriter, OpeningWithoutADrugOnShowAsksForOne)
{
    open();
    EXPECT_EQ(box("PGDrugComboBox")->currentText(), PrescriptionGenerator::NoDrugText);
    EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), PrescriptionGenerator::NoDrugText);
    EXPECT_EQ(caption("lblGenericBrand"), QString());
    EXPECT_FALSE(writer->DrugChosen());
    EXPECT_EQ(drugButtonsEnabled(), QList<bool>(7, false));
    EXPECT_EQ(entries(box("PGDrugComboBox")), (QStringList{"Abcdef", "Amoxicillin", "Carprofen", "Xylazine"}));
    EXPECT_EQ(box("PGDrugComboBox")->itemData(2).toInt(), 5);
    EXPECT_EQ(control<QDateEdit>(QStringLiteral("DatePicker"))->date(), ::WriterTest::FixedToday);
    EXPECT_EQ(caption("ClientID"), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Opening with the drug the box already shows must still run the choice, so DrugID, the
// generic-brand label and the drug buttons are set on every opening; one of the seven drug buttons
// stays disabled for Carprofen.
TEST_F(PrescriptionWriter, OpeningChoosesTheDrugOnShowEvenWhenTheBoxShowsItAlready)
{
    open(QStringLiteral("Carprofen"), 5);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        EXPECT_EQ(box("PGDrugComboBox")->currentText(), QStringLiteral("Carprofen"));
        EXPECT_EQ(box("PGDrugComboBox")->currentIndex(), 2);
        EXPECT_TRUE(writer->DrugChosen());
        EXPECT_EQ(caption("lblGenericBrand"), QStringLiteral("Carprofen: Rimadyl, Novox, Twinbrand"));
        EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), QString());
        EXPECT_EQ(caption("DrugID"), QStringLiteral("5"));
        EXPECT_EQ(drugButtonsEnabled(), (QList<bool>{true, true, false, true, true, true, true}));
        // Reopening at the end of each pass makes the second pass check the state that a repeated
        // opening leaves behind.
        open(QStringLiteral("Carprofen"), 5);
    }

    // A drug without brand names; then one the list lacks leaves the last ID in DrugID.
    open(QStringLiteral("Abcdef"), 1);
    EXPECT_EQ(caption("lblGenericBrand"), QStringLiteral("Abcdef: "));
    // A drug missing from the list leaves nothing chosen and clears the label, but DrugID keeps
    // the "1" of Abcdef and every drug button is disabled again.
    open(QStringLiteral("Zzz"), 9);
    EXPECT_FALSE(writer->DrugChosen());
    EXPECT_EQ(caption("lblGenericBrand"), QString());
    EXPECT_EQ(caption("DrugID"), QStringLiteral("1"));
    EXPECT_EQ(drugButtonsEnabled(), QList<bool>(7, false));
}

TEST_F(PrescriptionWriter, ABrandChoosesItsOwnDrugAndAGenericPickEmptiesTheBrand)
{
    open();
    // A brand pick moves the generic box to the brand's drug and keeps the brand shown. A generic
    // pick then empties the brand box and lists that drug's brands in the label.
    pickText(box("PGDrugComboBoxBrand"), QStringLiteral("Rimadyl"));
    EXPECT_EQ(box("PGDrugComboBox")->currentText(), QStringLiteral("Carprofen"));
    EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), QStringLiteral("Rimadyl"));
    EXPECT_TRUE(writer->DrugChosen());
    EXPECT_EQ(caption("DrugID"), QStringLiteral("5"));

    pickText(box("PGDrugComboBox"), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), QString());
    EXPECT_EQ(caption("lblGenericBrand"), QStringLiteral("Amoxicillin: Amoxi-Tabs, Twinbrand"));
    EXPECT_EQ(caption("DrugID"), QStringLiteral("4"));

    // One brand name under two drugs: each entry chooses its own drug.
    for (const auto &[drugId, generic] : {std::pair{5, "Carprofen"}, std::pair{4, "Amoxicillin"}}) {
        // Twinbrand appears under both Carprofen and Amoxicillin, so pick names the entry by its
        // drug ID as well as its text; each entry sets its own generic name and DrugID.
        pick(box("PGDrugComboBoxBrand"), drugId, QStringLiteral("Twinbrand"));
        EXPECT_EQ(box("PGDrugComboBox")->currentText(), QLatin1String(generic));
        EXPECT_EQ(caption("DrugID"), QString::number(drugId));
        EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), QStringLiteral("Twinbrand"));
    }
}

// Picking a frequency unit reshapes the duration row. "Once" and "As Needed" hide the every label
// and the times box, and "Once" also widens the caption to "repeat in" and shifts the duration
// boxes right. The 12 typed into the times box must survive each change, hidden or not.
TEST_F(PrescriptionWriter, TheFrequencyUnitReshapesTheDurationRowAndKeepsEveryText)
{
    open(QStringLiteral("Carprofen"), 5);
    QLineEdit *timesAmount = edit("txtTimesAmount");
    timesAmount->setText(QStringLiteral("12"));
    struct Case {
        const char *unit;
        bool everyShown;
        const char *durationCaption;
        QRect captionGeometry;
        int forAmountX;
        int forUnitsX;
    };
    // Pixels at 15 twips each (the design font).
    const Case cases[] = {
        {"Once", false, "repeat in", QRect(406, 275, 57, 18), 464, 524},
        {"As Needed", false, "for", QRect(406, 275, 25, 18), 432, 492},
        {"Days", true, "for", QRect(406, 275, 25, 18), 432, 492},
    };
    // The geometry matches FrequencyLayout's twips divided by 15: the 855-twip "repeat in" caption
    // is 57 pixels wide, and the duration box moves from 432 to 464.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        pickText(box("cmbTimesUnits"), QLatin1String(c.unit));
        EXPECT_EQ(!control(QStringLiteral("Label4"))->isHidden(), c.everyShown);
        EXPECT_EQ(!timesAmount->isHidden(), c.everyShown);
        EXPECT_EQ(caption("Label5"), QLatin1String(c.durationCaption));
        EXPECT_EQ(control(QStringLiteral("Label5"))->geometry(), c.captionGeometry);
        EXPECT_EQ(edit("txtForAmount")->x(), c.forAmountX);
        EXPECT_EQ(box("cmbForUnits")->x(), c.forUnitsX);
        EXPECT_EQ(timesAmount->text(), QStringLiteral("12"));
    }

    // Typing completes to "Once" and reshapes the row; a unit matching nothing leaves it.
    box("cmbTimesUnits")->lineEdit()->selectAll();
    // The whole edit text was selected first, so the typed "On" replaces it and completion can
    // produce "Once".
    type(box("cmbTimesUnits"), QStringLiteral("On"));
    EXPECT_EQ(box("cmbTimesUnits")->currentText(), QStringLiteral("Once"));
    EXPECT_EQ(caption("Label5"), QStringLiteral("repeat in"));
    // A unit that matches nothing keeps the previous layout: the caption stays "repeat in" and the
    // times box stays hidden.
    type(box("cmbTimesUnits"), QStringLiteral("^fortnight"));
    EXPECT_EQ(caption("Label5"), QStringLiteral("repeat in"));
    EXPECT_TRUE(timesAmount->isHidden());
}

// Each key goes through the duration box's key filter, and Beep::Scope counts beeps instead of
// sounding them. A second point in one part ("1.5."), a second slash ("1/2/") and a letter ("2x")
// are each dropped with one beep. "<" is Backspace, so "1<<7" clears the box, and the Backspace on
// the empty box does not beep.
TEST_F(PrescriptionWriter, TheDurationBoxTakesNumbersAndFractionsAndBeepsAtTheRest)
{
    open();
    writer->show();
    QLineEdit *duration = edit("txtForAmount");
    int beeps = 0;
    Beep::Scope countBeeps([&beeps] { ++beeps; });
    struct Case {
        const char *keys;
        const char *text;
        int beeps;
    };
    const Case cases[] = {
        {"1.5", "1.5", 0},      {"3/2", "3/2", 0},   {"1.5/2.5", "1.5/2.5", 0}, {"1.5.", "1.5", 1},
        {"1/2/", "1/2", 1},     {"^4/", "4/", 0},    {"2x", "2", 1},            {"1.2/3.4.", "1.2/3.4", 1},
        {"1<<7", "7", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        duration->clear();
        beeps = 0;
        type(duration, QLatin1String(c.keys));
        EXPECT_EQ(duration->text(), QLatin1String(c.text));
        EXPECT_EQ(beeps, c.beeps);
    }

    // A "/" replacing a selection that holds one is taken.
    duration->setText(QStringLiteral("1/2"));
    // The selected slash is replaced by the typed one, so the text is unchanged and no beep is
    // expected.
    duration->setSelection(1, 1);
    type(duration, QStringLiteral("/"));
    EXPECT_EQ(duration->text(), QStringLiteral("1/2"));

    // Enter moves on to the duration unit without a beep.
    writer->activateWindow();
    // The window must be active before focus changes can be observed. Return is then taken as a
    // move to the next control, cmbForUnits, and not as text.
    ASSERT_TRUE(QTest::qWaitForWindowActive(writer));
    duration->setFocus();
    beeps = 0;
    QTest::keyClick(duration, Qt::Key_Return);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(duration->text(), QStringLiteral("1/2"));
    EXPECT_TRUE(box("cmbForUnits")->hasFocus());
}

// Reopening with a drug keeps the dose, the units, the duration, the comments and the "Once"
// layout. It clears the client and the patient, disables print-and-save and resets the start date
// to FixedToday.
TEST_F(PrescriptionWriter, ReopeningKeepsTheDoseButClosingStartsAfresh)
{
    open(QStringLiteral("Carprofen"), 5);
    pickText(box("PGClientComboBox"), QStringLiteral("Smith"));
    edit("txtGiveAmount")->setText(QStringLiteral("2"));
    box("cmbGiveUnits")->setEditText(QStringLiteral("Capsules"));
    pickText(box("cmbTimesUnits"), QStringLiteral("Once"));
    edit("txtForAmount")->setText(QStringLiteral("3"));
    box("cmbForUnits")->setEditText(QStringLiteral("Weeks"));
    edit("PGVetCommentsTextBox")->setText(QStringLiteral("<with food>"));
    control<QDateEdit>(QStringLiteral("DatePicker"))->setDate(QDate(2026, 1, 1));
    // Print-and-save is enabled at this point, so its disabled state after reopening can only come
    // from the reopening.
    ASSERT_TRUE(button("Command4")->isEnabled());

    open(QStringLiteral("Carprofen"), 5);
    const PrescriptionFields kept = writer->prescriptionFields();
    EXPECT_EQ(QStringList({kept.drugName, kept.giveAmount, kept.giveUnit, kept.timesUnit, kept.forAmount, kept.forUnit,
                           edit("PGVetCommentsTextBox")->text()}),
              (QStringList{"Carprofen", "2", "Capsules", "Once", "3", "Weeks", "<with food>"}));
    EXPECT_EQ(kept.startDate, ::WriterTest::FixedToday);
    EXPECT_EQ(caption("Label5"), QStringLiteral("repeat in"));
    EXPECT_EQ(box("PGClientComboBox")->currentText(), QString());
    EXPECT_EQ(box("PGPatientComboBox")->currentText(), QString());
    EXPECT_FALSE(writer->ClientChosen());
    EXPECT_FALSE(writer->ValidPatient());
    EXPECT_FALSE(button("Command4")->isEnabled());
    EXPECT_EQ(caption("ClientID"), QString());
    // The sentence reads what the boxes hold, typed text escaped.
    EXPECT_TRUE(BuildPrescriptionText(kept, QLocale(QLocale::English, QLocale::UnitedStates))
                    .endsWith(QStringLiteral("Please give 2 capsules; repeat in 3 weeks (prescription date: 3/4/2026)"
                                             "</font>.<br>&nbsp;")));

    // The close box unloads the writer; the next opening builds a fresh one.
    writer->show();
    // A QPointer turns null once the widget is destroyed, which shows that close deletes the
    // writer rather than hiding it.
    const QPointer<PrescriptionGenerator> closed = writer;
    ASSERT_TRUE(writer->close());
    // Closing unloads the writer, so Forms no longer finds it under either type.
    EXPECT_FALSE(Forms::isLoaded<PrescriptionGenerator>());
    EXPECT_EQ(Forms::loaded<IPrescriptionWriterState>(), nullptr);
    // The writer's deletion is posted, so the posted deletions are run before the pointer is
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    // The new writer starts from the designed defaults, including the "for" caption and a visible
    // times box.
    open(QStringLiteral("Carprofen"), 5);
    const PrescriptionFields fresh = writer->prescriptionFields();
    EXPECT_EQ(QStringList({fresh.giveAmount, fresh.giveUnit, fresh.timesAmount, fresh.timesUnit, fresh.forAmount,
                           fresh.forUnit, edit("PGVetCommentsTextBox")->text(), caption("Label5")}),
              (QStringList{"1", "Tablets", "1", "Hour", "1", "Hours", "", "for"}));
    EXPECT_FALSE(edit("txtTimesAmount")->isHidden());
}

// Print jobs reach the writer only through IPrescriptionWriterState, which Forms::loaded returns
// as the writer itself. PatientID stays empty until a client is picked; picking Smith also sets
// the patient Tom, with ID 11.
TEST_F(PrescriptionWriter, ThePrintJobsReadTheRecipientThroughTheWritersState)
{
    open(QStringLiteral("Carprofen"), 5);
    IPrescriptionWriterState *state = Forms::loaded<IPrescriptionWriterState>();
    ASSERT_EQ(state, writer);
    EXPECT_TRUE(state->PGIsOpen());
    EXPECT_EQ(state->PatientID(), std::nullopt);
    pickText(box("PGClientComboBox"), QStringLiteral("Smith"));
    EXPECT_TRUE(state->ValidPatient());
    EXPECT_EQ(state->PatientID(), 11);
    EXPECT_EQ(state->clientText(), QStringLiteral("Smith"));
    EXPECT_EQ(state->patientText(), QStringLiteral("Tom"));
    edit("PGVetCommentsTextBox")->setText(QStringLiteral("<with food>"));
    EXPECT_EQ(state->vetComments(), QStringLiteral("<with food>"));
    // The prescription text that the jobs print is the sentence BuildPrescriptionText makes from
    // the current fields with its default locale.
    EXPECT_EQ(state->prescriptionText(), BuildPrescriptionText(writer->prescriptionFields()));
    EXPECT_TRUE(state->prescriptionText().contains(QStringLiteral("Please give 1 tablets every 1 hour for 1 hours")));
    // Jobs report their progress through setProgressText, which sets lblProgress.
    state->setProgressText(QStringLiteral("Checking Interactions..."));
    EXPECT_EQ(caption("lblProgress"), QStringLiteral("Checking Interactions..."));
}

TEST_F(PrescriptionWriter, LaunchButtonsHandTheChosenDrugToTheirWindows)
{
    // The matrix as the main window loads it: its boxes filled once, showing another drug.
    auto *matrix = Forms::get<InteractionMatrix>();
    // The matrix is filled and shown with Xylazine before the writer opens, so the launch must
    // replace a drug the matrix already shows.
    matrix->popLists();
    matrix->frmInit(QStringLiteral("Xylazine"));
    const auto matrixBox = [matrix](int i) { return matrix->findChild<QComboBox *>(QStringLiteral("Combo_%1").arg(i)); };

    open();
    // With no drug chosen, the matrix opens as a top-level window with an empty first box and its
    // second box disabled.
    button("Command6")->click();
    EXPECT_EQ(matrixBox(0)->currentText(), QString());
    EXPECT_FALSE(matrixBox(1)->isEnabled());
    EXPECT_TRUE(matrix->isVisible());
    EXPECT_EQ(matrix->parentWidget(), nullptr);

    open(QStringLiteral("Carprofen"), 5);
    // With Carprofen chosen, the first box shows it and holds its ID 5, which enables the second
    // box.
    button("Command6")->click();
    EXPECT_EQ(matrixBox(0)->currentText(), QStringLiteral("Carprofen"));
    EXPECT_EQ(matrix->boxes().BoxDrugID(0), 5);
    EXPECT_TRUE(matrixBox(1)->isEnabled());
    button("Command3")->click();
    auto *dosage = Forms::loaded<DosageCalc>();
    ASSERT_NE(dosage, nullptr);
    EXPECT_TRUE(dosage->isVisible());
    EXPECT_EQ(dosage->parentWidget(), nullptr);
    // The calculator opens as a top-level, non-modal window, so the writer stays usable beside it.
    EXPECT_FALSE(dosage->isModal());
    // frmInit does nothing: the loaded calculator opens again as the user left it.
    auto *weight = dosage->findChild<QLineEdit *>(QStringLiteral("txtWeight"));
    ASSERT_NE(weight, nullptr);
    weight->setText(QStringLiteral("22"));
    dosage->hide();
    // Clicking again reuses the loaded calculator and shows it with the weight left as it was
    // typed.
    button("Command3")->click();
    EXPECT_EQ(Forms::loaded<DosageCalc>(), dosage);
    EXPECT_TRUE(dosage->isVisible());
    EXPECT_EQ(weight->text(), QStringLiteral("22"));

    // The client information sheet asks for its options first, as the writer's run: with the
    // writer's patient (Tom, a small animal) preselected. Cancelled, it prints nothing.
    QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("prnClientInfo.htm")),
                env.programFile(QStringLiteral("prnClientInfo.htm")));
    // Picking Smith gives the writer the patient Tom, whom the sheet's options must show as a
    // preselected small animal.
    pickText(box("PGClientComboBox"), QStringLiteral("Smith"));
    bool writerRun = false;
    bool smallPreselected = false;
    QTimer answer;
    answer.setSingleShot(true);
    // A zero-interval single-shot timer fires once the modal options dialog is running its event
    // loop. It records whether the writer started the dialog and whether Small is preselected,
    // then cancels.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<frmCIPrintOption *>(QApplication::activeModalWidget())) {
            writerRun = dialog->calledByPG();
            smallPreselected = dialog->findChild<QRadioButton *>(QStringLiteral("Small"))->isChecked();
            dialog->reject();
        }
    });
    answer.start(0);
    // The progress text is set beforehand, so the check after the click shows that a cancelled
    // print still clears it.
    writer->setProgressText(QStringLiteral("Printing..."));
    button("Command7")->click();
    EXPECT_TRUE(writerRun);
    EXPECT_TRUE(smallPreselected);
    EXPECT_EQ(caption("lblProgress"), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(PrescriptionWriter, ConsentButtonsPrintTheChosenDrugsFormsThroughThePrintWindow)
{
    // Copies the three consent templates and the Recuvyra PDF into the program folder. Prints then
    // go to PDF files in a temporary folder, and document openings are recorded instead of
    // launched.
    for (const char *file : {"prnACF.htm", "prnOCF.htm", "prnPCF.htm", "RecuvyraRISKMAP.pdf"})
        ASSERT_TRUE(QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QLatin1String(file)),
                                env.programFile(QLatin1String(file))));
    QTemporaryDir out;
    const PrintSink::PdfOutputScope pdfOutput(out.path());
    RecordingDocumentOpener opener;
    open(QStringLiteral("Carprofen"), 5);

    // Each form without the client information sheet.
    for (const char *name : {"Command2", "Command1", "Command8"}) {
        // Each of the first three forms first asks whether to print a client information sheet; a
        // queued No lets only the form print.
        messages.answerNext(MsgResult::No);
        button(name)->click();
    }
    // The Recuvyra button prints no PDF here: it shows a message and opens the Recuvyra PDF
    // through the recorded opener, so three files are expected.
    button("Command9")->click();

    QStringList texts;
    // The files are listed by name, and the checks expect that order to match the order of the
    // clicks.
    for (const QString &file : QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        texts << PageTestSupport::pdfPages(QDir(out.path()).filePath(file)).join(QLatin1Char(' '));
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES")));
    // The chosen drug's name appears twice in each of the anesthesia and off-label forms.
    EXPECT_EQ(texts[0].count(QStringLiteral("Carprofen")), 2);
    EXPECT_TRUE(texts[1].contains(QStringLiteral("AUTHORIZATION FOR OFF LABEL DRUG USE")));
    EXPECT_EQ(texts[1].count(QStringLiteral("Carprofen")), 2);
    EXPECT_TRUE(texts[2].contains(QStringLiteral("Proheart 6 Consent Form")));
    const QStringList prompts = messages.prompts();
    const QString question = QStringLiteral("Do you want to print a client info sheet?");
    EXPECT_EQ(prompts, (QStringList{question, question, question,
                                    "Please print the Recuvyra Consent Form from the PDF application."}));
    EXPECT_EQ(opener.paths, QStringList{env.programFile(QStringLiteral("RecuvyraRISKMAP.pdf"))});
    // Printing goes through the print window, which stays loaded but is never shown.
    auto *printer = Forms::loaded<hdnBrowserForm>();
    ASSERT_NE(printer, nullptr);
    EXPECT_FALSE(printer->isVisible());
}

// Every dialog of a print the writer started opens over the writer: the question about the
// client information sheet, the sheet's options and the print dialog.
TEST_F(PrescriptionWriter, ThePrintsDialogsOpenOverTheWriter)
{
    for (const char *file : {"prnClientInfo.htm", "prnACF.htm", "prnPrescription.htm"})
        ASSERT_TRUE(QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QLatin1String(file)),
                                env.programFile(QLatin1String(file))));
    // The reminder setting is switched off, so that the only message boxes are the ones each case
    // expects.
    Settings::WriteSettingFlag(SettingsDefaults::ShowPrintNoSaveReminder, false);
    QTemporaryDir out;
    const PrintSink::PdfOutputScope pdfOutput(out.path());
    QList<QWidget *> printDialogParents;
    // Replaces the print dialog: it records the parent each print dialog would have and then
    // cancels, so nothing reaches the PDF folder.
    const PrintSink::DialogHandlerScope dialogHandler([&](QPrinter &, QWidget *parent) {
        printDialogParents << parent;
        return false; // cancelled: nothing needs printing
    });
    open(QStringLiteral("Carprofen"), 5);
    writer->show();

    struct Case {
        const char *button;
        bool options;  // the sheet's options come first
        bool question; // "Do you want to print a client info sheet?" comes first (answered No)
    };
    // Command7 shows the sheet's options, Command2 asks the sheet question first, and Command5
    // shows the options before printing without saving.
    const Case cases[] = {{"Command7", true, false}, {"Command2", false, true}, {"Command5", true, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        printDialogParents.clear();
        messages.clear();
        if (c.question)
            messages.answerNext(MsgResult::No);
        QWidget *optionsOwner = nullptr;
        // ModalSteps runs the click and answers the named dialog when it opens, recording the
        // dialog's parent and accepting it.
        ModalSteps steps;
        if (c.options) {
            steps.then(QStringLiteral("frmCIPrintOption"), [&](QWidget *options) {
                optionsOwner = options->parentWidget();
                static_cast<QDialog *>(options)->accept();
            });
        }
        steps.run([&] { button(c.button)->click(); });
        // The options dialog, the question box and every print dialog must each have the writer as
        // parent, so that they open over the writer and not elsewhere.
        EXPECT_EQ(optionsOwner, c.options ? writer : nullptr);
        ASSERT_EQ(messages.boxes().size(), c.question ? 1 : 0);
        if (c.question) {
            EXPECT_EQ(messages.boxes().first().owner, writer);
        }
        EXPECT_EQ(printDialogParents, QList<QWidget *>{writer});
    }
}

// While a drug box shows the prompt, the user never edits inside it: focusing the box selects
// it whole, and what is typed replaces it, wherever a click put the caret.
TEST_F(PrescriptionWriter, TypingInADrugBoxThatShowsThePromptReplacesTheWholePrompt)
{
    // One case gives the drug box used, how that box gets focus, the keys typed, the two boxes'
    // texts afterwards, and whether the arrow keys first move the caret inside the prompt.
    struct Case {
        const char *name;
        const char *box;
        int clicks; // 0: the focus comes by Tab; 1: a click in the prompt; 2: a second click
        const char *keys;
        const char *generic;
        const char *brand;
        bool drugChosen;
        bool caretMoved = false; // the arrow keys put the caret inside the prompt before typing
    };
    const Case cases[] = {
        {"tab, generic", "PGDrugComboBox", 0, "carp", "Carprofen", "", true},
        {"click, generic", "PGDrugComboBox", 1, "carp", "Carprofen", "", true},
        {"second click, generic", "PGDrugComboBox", 2, "carp", "Carprofen", "", true},
        {"caret inside, generic", "PGDrugComboBox", 1, "carp", "Carprofen", "", true, true},
        {"caret inside, Backspace", "PGDrugComboBox", 1, "<", "", "Select Drug to Prescribe", false, true},
        {"click, brand", "PGDrugComboBoxBrand", 1, "rima", "Carprofen", "Rimadyl", true},
        {"caret inside, brand", "PGDrugComboBoxBrand", 2, "rima", "Carprofen", "Rimadyl", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        writer->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(writer));
        QComboBox *drugBox = box(c.box);
        QLineEdit *edit = drugBox->lineEdit();
        // A point a third of the way across the edit, inside the prompt text, so a plain click
        // would put the caret inside the prompt.
        const QPoint insidePrompt(edit->width() / 3, edit->height() / 2);
        if (c.clicks == 0) {
            drugBox->setFocus(Qt::TabFocusReason);
        } else {
            QTest::mouseClick(edit, Qt::LeftButton, {}, insidePrompt);
        }
        // Processes pending events so that the selection made on gaining focus is in place before
        // it is checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(drugBox->hasFocus());
        EXPECT_EQ(edit->selectedText(), PrescriptionGenerator::NoDrugText);
        // A second click inside the prompt must not turn the whole selection into a caret.
        if (c.clicks == 2) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, insidePrompt);
            EXPECT_EQ(edit->selectedText(), PrescriptionGenerator::NoDrugText);
        }
        if (c.caretMoved) {
            // Right then Left leave nothing selected and the caret inside the prompt, where typing
            // would otherwise insert into the prompt text.
            QTest::keyClick(drugBox, Qt::Key_Right);
            QTest::keyClick(drugBox, Qt::Key_Left);
            ASSERT_FALSE(edit->hasSelectedText());
            ASSERT_GT(edit->cursorPosition(), 0);
        }
        // Typing still replaces the whole prompt. "carp" completes to Carprofen, and "rima" to
        // Rimadyl with Carprofen as its drug. A Backspace alone empties the generic box, leaves
        // the brand box on its prompt and chooses no drug.
        type(drugBox, QLatin1String(c.keys));
        EXPECT_EQ(box("PGDrugComboBox")->currentText(), QLatin1String(c.generic));
        EXPECT_EQ(box("PGDrugComboBoxBrand")->currentText(), QLatin1String(c.brand));
        EXPECT_EQ(writer->DrugChosen(), c.drugChosen);
        // Closing unloads the writer, so the next case opens a fresh one.
        writer->close();
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Records each help request instead of showing help, so the test can check the command and the
// topic asked for.
class RecordingHelpEngine : public HelpEngine {
public:
    void HtmlHelp(QWidget *, const QString &, const HelpRequest &request) override { requests.append(request); }
    QList<HelpRequest> requests;
};

// The help file is copied into the program folder. The help button asks first for the table of
// contents and then for the writer's topic, two requests in all.
TEST_F(PrescriptionWriter, HelpShowsTheWritersTopic)
{
    QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")),
                env.programFile(QStringLiteral("dxo.chm")));
    RecordingHelpEngine engine;
    HelpEngine::Scope installed(&engine);
    open();
    button("cmdPGHelp")->click();
    ASSERT_EQ(engine.requests.size(), 2);
    EXPECT_EQ(engine.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(engine.requests[1].topic, QStringLiteral("prescribe_to_patient.htm"));
}

}
