/*
 * Drives the main window's Search tab through its five combo boxes as a user would, by focusing
 * and typing, clicking the search button or picking a list entry. It checks completion, the
 * enabled state of the search button, the result list and the switch to the drug information tab.
 * Before each test the fixture loads the window, selects the Search tab and activates the window.
 * type, clearBox and the lookups of the button, the result list and the current tab serve all
 * tests. Expected texts and IDs are rows of the test databases, e.g. Smith / Rex is patient 10.
 */
#include "MainWindowTestSupport.h"

#include "DrugSearchPanel.h"
#include "IMainWindow.h"
#include "WidgetTestInput.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

using MainTest::MainWindowTest;

// The Search tab of a loaded, active main window; keys go to the boxes as a user's would.
class DrugSearch : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        load();
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(QELInterfaceMain::SearchTab);
        ASSERT_TRUE(activate());
    }

    // Focuses box n as a click would, then types; '<' stands for Backspace, '\n' for Enter.
    void type(int n, const QString &keys)
    {
        // Focusing a box is what makes its mode current and empties the other boxes, so it is done
        // with MouseFocusReason, as a click would.
        QComboBox *target = box(n);
        if (!target->hasFocus())
            target->setFocus(Qt::MouseFocusReason);
        WidgetTestInput::typeKeys(target, keys);
    }
    void clearBox(int n)
    {
        // Selects all and then presses Backspace, so the box empties through a key event and its
        // edit handling runs as it would for a user.
        box(n)->setFocus(Qt::MouseFocusReason);
        box(n)->lineEdit()->selectAll();
        QTest::keyClick(box(n), Qt::Key_Backspace);
    }
    QPushButton *searchButton() const { return button(QStringLiteral("SrchBtn")); }
    QListWidget *results() const { return control<QListWidget>(QStringLiteral("SearchOutputList")); }
    QStringList resultTexts() const
    {
        QStringList texts;
        for (int i = 0; i < results()->count(); ++i)
            texts << results()->item(i)->text();
        return texts;
    }
    int currentTab() const { return control<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(); }
};

struct TypingCase {
    // Boxes are numbered 1 to 5 in the panel's order.
    int box;
    // Uses the same key codes as type: '<' is Backspace and '\n' is Enter.
    const char *keys;
    const char *text;
    // The completed tail selected after the typed text. Example: "ab" gives "Abcdef" with "cdef"
    // selected from position 2.
    const char *selected;
    int selectionStart; // -1: nothing selected
    int entry;          // the box's selected entry; -1: none found, search off
};

TEST_F(DrugSearch, TypingCompletesFromTheListAndEnablesTheSearchOnlyForAListedEntry)
{
    // Matching ignores case ("ABC" completes like "abc"). In "abc<", Backspace removes the
    // selected completion and one more character, leaving "ab", which completes again. In "abq<",
    // Backspace after no match deletes from the end, so "ab" completes to Abcdef.
    const TypingCase cases[] = {
        {1, "ab", "Abcdef", "cdef", 2, 0},
        {1, "abc", "Abcdef", "def", 3, 0},
        {1, "ABC", "Abcdef", "def", 3, 0},
        {1, "abcdefg", "Abcdefgh", "h", 7, 1},
        {1, "abc<", "Abcdef", "cdef", 2, 0},   // Backspace over a completion: one more back
        {1, "abq", "Abq", "", -1, -1},         // no entry: left as typed
        {1, "abq<", "Abcdef", "cdef", 2, 0},   // Backspace after no match: from the end
        {1, "am", "Amoxicillin", "oxicillin", 2, 2},
        {1, "", "", "", -1, -1},
        {2, "r", "Rimadyl", "imadyl", 1, 2},
        {3, "ns", "NSAIDs", "AIDs", 2, 1},
        {4, "ne", "Nervous System", "rvous System", 2, 1},
        {5, "smith / t", "Smith / Tom", "om", 9, 2},
        {5, "smith / x", "Smith / x", "", -1, -1},
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.keys);
        // Each case starts from an empty box, so an earlier completion cannot carry over.
        clearBox(c.box);
        type(c.box, QString::fromLatin1(c.keys));
        QComboBox *b = box(c.box);
        EXPECT_EQ(b->currentText(), QLatin1String(c.text));
        EXPECT_EQ(b->lineEdit()->selectedText(), QLatin1String(c.selected));
        EXPECT_EQ(b->lineEdit()->selectionStart(), c.selectionStart);
        EXPECT_EQ(searchButton()->isEnabled(), c.entry >= 0);
        // The panel's match flag must agree with the button's enabled state.
        EXPECT_EQ(main->searchPanel()->lastMatched(), c.entry >= 0);
        if (c.entry >= 0) {
            EXPECT_EQ(b->currentIndex(), c.entry);
        }
    }
    EXPECT_EQ(box(1)->count(), 5); // nothing typed joined the list
}

TEST_F(DrugSearch, EnterSearchesAtOnceInAMatchingBoxAndDoesNothingOtherwise)
{
    // "zz" matches no entry: Enter stays on the Search tab, shows no drug and adds no item.
    type(1, QStringLiteral("zz\n"));
    EXPECT_EQ(currentTab(), QELInterfaceMain::SearchTab);
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QString());
    EXPECT_EQ(box(1)->count(), 5);

    clearBox(1);
    // "carp" completes to Carprofen, and Enter searches at once without a click. Carprofen's drug
    // ID is 5.
    type(1, QStringLiteral("carp\n"));
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("5"));
    EXPECT_EQ(currentTab(), QELInterfaceMain::DrugInfoTab);
    // The display empties the boxes, which turns the search off again.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(box(n)->currentText(), QString()) << n;
    EXPECT_FALSE(searchButton()->isEnabled());
    EXPECT_FALSE(main->searchPanel()->enterPressed());
    // Emptying the patient box also resets the patient ID to 0.
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("0"));
}

TEST_F(DrugSearch, FocusingABoxMakesItsModeCurrentAndEmptiesTheOtherBoxes)
{
    // A category search fills the results before the focus moves, so the test can show that they
    // stay.
    type(3, QStringLiteral("ant"));
    searchButton()->click();
    ASSERT_EQ(resultTexts(), (QStringList{"Abcdef", "Amoxicillin"}));
    type(5, QStringLiteral("smith"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option5"))->isChecked());
    EXPECT_EQ(box(3)->currentText(), QString());

    // An empty string only focuses box 2, which switches the mode to 2.
    type(2, QString());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    EXPECT_EQ(main->searchPanel()->searchMode(), 2);
    for (int n : {1, 3, 4, 5})
        EXPECT_EQ(box(n)->currentText(), QString()) << n;
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("0"));
    EXPECT_FALSE(searchButton()->isEnabled());
    // The results stay until the next search.
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(resultTexts(), (QStringList{"Abcdef", "Amoxicillin"}));

    // A pick from the list of the current mode's box turns the search on.
    box(2)->activated(1);
    EXPECT_TRUE(searchButton()->isEnabled());
}

TEST_F(DrugSearch, CategoryAndBodySystemListTheirDrugsAndAPickShowsTheDrug)
{
    struct Case {
        int box;
        const char *keys;
        const char *header;
        const char *headerExt;
        QStringList drugs;
    };
    const Case cases[] = {
        {3, "ant", "Drugs in Category", "Antibiotics:", {"Abcdef", "Amoxicillin"}},
        {4, "mus", "Drugs associated with Body System", "Musculoskeletal:", {"Carprofen", "Xylazine"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(QELInterfaceMain::SearchTab);
        type(c.box, QString::fromLatin1(c.keys));
        searchButton()->click();
        EXPECT_EQ(caption(QStringLiteral("SearchOutputHeader")), QLatin1String(c.header));
        EXPECT_EQ(caption(QStringLiteral("SearchOutputHeaderExt")), QLatin1String(c.headerExt));
        EXPECT_TRUE(results()->isVisible());
        EXPECT_EQ(resultTexts(), c.drugs);

        // The click goes to the viewport at the centre of the item's rectangle, because the list's
        // items are drawn there.
        QListWidgetItem *last = results()->item(results()->count() - 1);
        results()->setCurrentItem(last);
        QTest::mouseClick(results()->viewport(), Qt::LeftButton, {}, results()->visualItemRect(last).center());
        EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), c.drugs.last());
        EXPECT_EQ(currentTab(), QELInterfaceMain::DrugInfoTab);
        EXPECT_TRUE(results()->isHidden());
        EXPECT_TRUE(control(QStringLiteral("SearchOutputHeader"))->isHidden());
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(DrugSearch, ClientPatientBoxCarriesThePatientAndListsEachPrescribedDrugOnce)
{
    // The completed entry carries its patient ID, 10 for Smith / Rex, into lblPatientID before any
    // search.
    type(5, QStringLiteral("smith / r"));
    EXPECT_EQ(box(5)->currentText(), QStringLiteral("Smith / Rex"));
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("10"));
    searchButton()->click();
    EXPECT_EQ(caption(QStringLiteral("SearchOutputHeader")), QStringLiteral("Drugs historically prescribed to"));
    EXPECT_EQ(caption(QStringLiteral("SearchOutputHeaderExt")), QStringLiteral("Smith / Rex:"));
    // Amoxicillin three times, Carprofen once, and a history row without a drug.
    EXPECT_EQ(resultTexts(), (QStringList{"Amoxicillin", "Carprofen"}));

    clearBox(5);
    // Enter searches for Smith / Tom. He has no history, so the list is shown empty rather than
    // hidden.
    type(5, QStringLiteral("smith / t\n"));
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("11"));
    EXPECT_EQ(caption(QStringLiteral("SearchOutputHeaderExt")), QStringLiteral("Smith / Tom:"));
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(resultTexts(), QStringList{});

    // Further text that matches no entry resets the patient ID to 0 and turns the search off.
    type(5, QStringLiteral("x"));
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("0"));
    EXPECT_FALSE(searchButton()->isEnabled());

    box(5)->setCurrentIndex(0);
    // Emitting activated directly stands in for a pick from the drop-down. Entry 0 carries patient
    // ID 12.
    box(5)->activated(0); // Adams / Bella picked from the list
    EXPECT_EQ(caption(QStringLiteral("lblPatientID")), QStringLiteral("12"));
    EXPECT_TRUE(searchButton()->isEnabled());
    EXPECT_TRUE(messages.boxes().isEmpty());

    // A patient saved elsewhere shows after the refresh.
    runScript(env.programFile(QStringLiteral("qelclients.mdb")),
              QStringLiteral("INSERT INTO patients (Patient_ID, Client_ID, Patient_Name) VALUES (13, 2, 'Max');"));
    Forms::loaded<IMainWindow>()->refreshClientPatientSearchBy();
    // The list is sorted by client name, then patient name. Each entry keeps its patient ID as
    // item data, so the new Max at index 1 gives 13.
    EXPECT_EQ(entries(box(5)), (QStringList{"Adams / Bella", "Adams / Max", "Smith / Rex", "Smith / Tom"}));
    EXPECT_EQ(box(5)->itemData(1).toInt(), 13);
}

TEST_F(DrugSearch, BrandNameShowsItsGenericDrugAndAVanishedBrandKeepsTheSearchTab)
{
    // A category search first makes the result list visible, so the brand search can be shown to
    // hide it.
    type(3, QStringLiteral("nsa"));
    searchButton()->click();
    ASSERT_TRUE(results()->isVisible());

    type(2, QStringLiteral("rim"));
    searchButton()->click();
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Carprofen"));
    EXPECT_EQ(currentTab(), QELInterfaceMain::DrugInfoTab);
    EXPECT_TRUE(results()->isHidden());
    EXPECT_TRUE(messages.boxes().isEmpty());

    // The brand is deleted after the lists were filled: the look-up fails, the user is told
    // and stays on the Search tab, and the drug on show stays.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DELETE FROM brandNames WHERE Brand_Name = 'Novox';"));
    control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(QELInterfaceMain::SearchTab);
    type(2, QStringLiteral("nov"));
    // The box still lists Novox because the lists were filled before the delete, so the search is
    // enabled.
    ASSERT_TRUE(searchButton()->isEnabled());
    searchButton()->click();
    ASSERT_EQ(messages.boxes().size(), 1);
    // The look-up failure reaches the user as a single message box titled "DXO".
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    EXPECT_EQ(currentTab(), QELInterfaceMain::SearchTab);
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Carprofen"));
}

}
