/*
 * GUI tests of the drug area of the dosage calculator window. They cover the type-ahead drug box,
 * the Show button, the dosage page and forms boxes filled for a drug, focus leaving the dosage
 * view, the message shown when the page file is missing, and the help button. They drive the
 * window through the open, click, type, control and messages helpers of DosageCalcTest. The
 * fixture here adds opening the expanded window and showing a drug by typed keys.
 */
#include "DosageCalcTestSupport.h"

#include "DosageDrugData.h"
#include "DosagePageFragments.h"
#include "HelpEngine.h"
#include "HelpRequest.h"
#include "HtmlDocument.h"
#include "HtmlView.h"

#include <QTabWidget>
#include <QTextBrowser>

namespace {

using DosageTest::DosageCalcTest;

class DosageDrugArea : public DosageCalcTest {
protected:
    // Opens the calculator, clicks cmdExpand and returns the window the base fixture holds.
    DosageCalc *openWide()
    {
        open();
        click(button("cmdExpand"));
        return window;
    }
    QComboBox *drug() const { return box("cmbDrug"); }
    // The parsed document behind the wbDosages view; tests read its element contents through
    // innerHtml.
    std::shared_ptr<HtmlDocument> page() const { return control<HtmlView>(QStringLiteral("wbDosages"))->Document(); }
    // An ASSERT in a void helper only returns from the helper, so a disabled Show button records a
    // failure but the calling test carries on.
    void showDrug(const QString &keys)
    {
        type(drug(), QStringLiteral("^") + keys);
        ASSERT_TRUE(button("cmdShow")->isEnabled());
        click(button("cmdShow"));
    }
};

// A fragment as the page holds it once parsed (the page keeps elements, not texts).
QString asParsed(const QString &fragment)
{
    // Parses the fragment into a throwaway div and reads it back. Expected and actual strings then
    // both pass through the same parse and serialisation instead of comparing raw markup.
    auto reference = HtmlDocument::fromHtml(QStringLiteral("<html><body><div id=\"x\"></div></body></html>"));
    reference->setInnerHtml(QStringLiteral("x"), fragment);
    return reference->innerHtml(QStringLiteral("x"));
}

// selectionStart is where the selection begins, or the cursor position when nothing is selected.
// "amo" completing to "Amoxicillin" gives start 3 and the 8 completed characters selected.
struct TypeAheadCase {
    const char *name;
    const char *keys;
    const char *text;
    int selectionStart;
    int selectionLength;
    bool show;
};

class DosageTypeAhead : public DosageDrugArea, public ::testing::WithParamInterface<TypeAheadCase> {};

TEST_P(DosageTypeAhead, KeysCompleteTheDrugAndSwitchShow)
{
    const TypeAheadCase &c = GetParam();
    openWide();
    type(drug(), QLatin1String(c.keys));
    EXPECT_EQ(drug()->currentText(), QLatin1String(c.text));
    QLineEdit *edit = drug()->lineEdit();
    // With no selection the cursor stands in for the start, so the miss "amz" expects 3 with a
    // selection length of 0.
    EXPECT_EQ(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition(), c.selectionStart);
    EXPECT_EQ(edit->selectedText().size(), c.selectionLength);
    EXPECT_EQ(button("cmdShow")->isEnabled(), c.show);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// The last argument names each instance after its case. Per the case names, "<" is a Backspace:
// "amz<" leaves "am", which completes again to Amoxicillin with 9 characters selected from 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, DosageTypeAhead,
    ::testing::Values(TypeAheadCase{"Completes", "amo", "Amoxicillin", 3, 8, true},
                      TypeAheadCase{"AnyCase", "CAR", "Carprofen", 3, 6, true},
                      TypeAheadCase{"Misses", "amz", "Amz", 3, 0, false},
                      TypeAheadCase{"BackspaceAfterACompletionStepsBack", "amo<", "Amoxicillin", 2, 9, true},
                      TypeAheadCase{"BackspaceAfterAMissCompletesAgain", "amz<", "Amoxicillin", 2, 9, true},
                      TypeAheadCase{"EnterRunsNothing", "xy\n", "Xylazine", 2, 6, true},
                      TypeAheadCase{"AMissAfterAMatch", "x<q", "q", 1, 0, false}),
    [](const ::testing::TestParamInfo<TypeAheadCase> &info) { return std::string(info.param.name); });

// setCurrentIndex alone does not emit activated, so the signal is emitted as a pick from the list
// would. This shows a pick enables Show even after the miss "zz".
TEST_F(DosageDrugArea, APickFromTheListEnablesShow)
{
    openWide();
    type(drug(), QStringLiteral("zz"));
    ASSERT_FALSE(button("cmdShow")->isEnabled());
    drug()->setCurrentIndex(2);
    Q_EMIT drug()->activated(2);
    EXPECT_TRUE(button("cmdShow")->isEnabled());
}

// Expects the monograph markup exactly: a bold heading per animal size, a label per species and
// the dosage in green. The first species under a heading closes its font after the line break,
// later ones before it. A row with an empty species gives an empty label.
TEST_F(DosageDrugArea, DosageRowsGroupByAnimalSizeInTheMonographsFonts)
{
    const QString label = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
    const QString green = QStringLiteral("<font color=\"green\" size=\"2\" face=\"Arial,Verdana\">");
    const QString expected =
        label + "<Strong>- Small Animal</Strong></font><br>" + label + "- Canine<br></font>" + green
        + "2.2 mg/kg PO q12h<br>or 4.4 mg/kg q24h.</font>&nbsp;<br>" + label + "- Feline</font><br>" + green
        + "4 mg/kg SC once.</font>&nbsp;<br>" + label + "<Strong>- Large Animal</Strong></font><br>" + label
        + "</font>" + green + "Not for food animals.</font>&nbsp;<br>" + label + "- Equine</font><br>" + green
        + "0.7 mg/kg IV once daily.</font>&nbsp;<br><br>";
    EXPECT_EQ(DosagePageFragments::dosages(DosageDrugData::dosageRows(QStringLiteral("Carprofen"))), expected);

    // One size: one heading. No rows: only the line break.
    EXPECT_EQ(DosagePageFragments::dosages(DosageDrugData::dosageRows(QStringLiteral("Xylazine"))),
              label + "<Strong>- Large Animal</Strong></font><br>" + label + "- Equine<br></font>" + green
                  + "1.1 mg/kg IV.</font>&nbsp;<br><br>");
    // With no rows only the line break is left, which is what the page shows for Amoxicillin
    // further down.
    EXPECT_EQ(DosagePageFragments::dosages({}), QStringLiteral("<br>"));
    EXPECT_EQ(DosagePageFragments::genericName(QStringLiteral("Carprofen")), QStringLiteral("Carprofen<br>"));
}

// Show hides the select-a-drug label and the mask, shows the dosage view, writes the
// txtGenericName and txtDosages elements and fills the two forms boxes.
TEST_F(DosageDrugArea, ShowFillsTheDosagePageAndTheForms)
{
    openWide();
    showDrug(QStringLiteral("car"));
    EXPECT_TRUE(control(QStringLiteral("lblSelectADrug"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("wbDosages"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("picMask"))->isHidden());
    EXPECT_EQ(page()->innerHtml(QStringLiteral("txtGenericName")), asParsed(QStringLiteral("Carprofen<br>")));
    EXPECT_EQ(page()->innerHtml(QStringLiteral("txtDosages")),
              asParsed(DosagePageFragments::dosages(DosageDrugData::dosageRows(QStringLiteral("Carprofen")))));
    EXPECT_TRUE(page()->innerHtml(QStringLiteral("txtDosages")).contains(QStringLiteral("Small Animal")));
    EXPECT_EQ(text("txtVetForms"), QStringLiteral("Tablets 25 mg, 75 mg, 100 mg"));
    EXPECT_EQ(text("txtHumanForms"), QStringLiteral("None (withdrawn)"));

    // A drug without a "Human" row leaves that box empty, not showing the previous drug's.
    showDrug(QStringLiteral("amo"));
    EXPECT_EQ(page()->innerHtml(QStringLiteral("txtGenericName")), asParsed(QStringLiteral("Amoxicillin<br>")));
    EXPECT_EQ(page()->innerHtml(QStringLiteral("txtDosages")), asParsed(QStringLiteral("<br>")));
    EXPECT_EQ(text("txtVetForms"), QStringLiteral("Tablets 50 mg"));
    EXPECT_EQ(text("txtHumanForms"), QString());

    // A third drug empties both forms boxes; no step in this test shows a message box.
    showDrug(QStringLiteral("ab"));
    EXPECT_EQ(text("txtVetForms"), QString());
    EXPECT_EQ(text("txtHumanForms"), QString());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Focus given to the dosage pane by mouse moves back to the drug box with its text and its
// selection unchanged. Here that is "xicillin" selected from 3 after "amo" was typed.
TEST_F(DosageDrugArea, TheDosageViewHandsTheFocusBackToTheDrugBoxAsItWas)
{
    openWide();
    showDrug(QStringLiteral("car"));
    click(drug());
    type(drug(), QStringLiteral("^amo"));
    ASSERT_EQ(drug()->lineEdit()->selectedText(), QStringLiteral("xicillin"));
    auto *view = control<HtmlView>(QStringLiteral("wbDosages"));
    view->pane()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(drug()->hasFocus());
    EXPECT_EQ(drug()->currentText(), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(drug()->lineEdit()->selectionStart(), 3);
    EXPECT_EQ(drug()->lineEdit()->selectedText(), QStringLiteral("xicillin"));
}

TEST_F(DosageDrugArea, AMissingDosagePageEndsShowInTheErrorMessage)
{
    // Removing the page file before opening makes Show fail while filling the page. The single
    // message box names txtGenericName, and the mask stays hidden.
    QFile::remove(env.programFile(DosageCalc::DosagePage));
    openWide();
    showDrug(QStringLiteral("car"));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.contains(QStringLiteral("txtGenericName")));
    EXPECT_TRUE(control(QStringLiteral("picMask"))->isHidden());
}

// Keeps every help request instead of showing help, so the test can check what the button asked
// for.
class RecordingHelpEngine : public HelpEngine {
public:
    void HtmlHelp(QWidget *, const QString &, const HelpRequest &request) override { requests.append(request); }
    QList<HelpRequest> requests;
};

TEST_F(DosageDrugArea, HelpShowsTheCalculatorsTopic)
{
    // Copies the built help file into the test's program folder.
    QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")),
                env.programFile(QStringLiteral("dxo.chm")));
    RecordingHelpEngine engine;
    HelpEngine::Scope installed(&engine);
    open();
    click(button("cmdDCHelp"));
    // The button sends two requests: the table of contents first, then the calculator topic.
    ASSERT_EQ(engine.requests.size(), 2);
    EXPECT_EQ(engine.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(engine.requests[1].topic, QStringLiteral("dosage_calculator.htm"));
}

}
