/*
 * Tests the drug monograph path from database rows to the main window. MonographReader::read turns
 * one drug into exact HTML fragments for ten named monograph elements, plus client information,
 * interaction lists, forms and comments. The MonographTest fixture then shows drugs through
 * show(), clicks and searches, and the tests check captions, panes, lists, boxes, tabs, buttons
 * and the Back/Forward history. Failures are checked through ErrorBoundary::run and the recorded
 * message boxes, and practice notes are checked by reading the client database directly with
 * SQLite. Each test builds its own history with its own sequence of show calls, so the order of
 * those calls matters.
 */
#include "MonographTestSupport.h"

#include "ErrorBoundary.h"
#include "MonographReader.h"

#include <QFile>
#include <QMenu>

#include <sqlite3.h>

namespace {

// The practice notes of a drug, read straight from the client database file.
QStringList storedNotes(const QString &database, int drugId)
{
    // Returns one entry per stored row, so a note saved twice shows up as two entries, and no row
    // gives an empty list.
    QStringList notes;
    sqlite3 *db = nullptr;
    // If the database cannot be opened, the test gets a non-fatal failure and an empty list, which
    // also fails any comparison with an expected note.
    if (sqlite3_open_v2(database.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed here
        // as well.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << database.toStdString();
        return notes;
    }
    sqlite3_stmt *statement = nullptr;
    // The drug id is bound as a parameter and not pasted into the SQL, so the query text stays
    // fixed for every drug.
    sqlite3_prepare_v2(db, "SELECT Vet_Comment FROM vetComments WHERE DrugID = ?", -1, &statement, nullptr);
    sqlite3_bind_int(statement, 1, drugId);
    while (sqlite3_step(statement) == SQLITE_ROW)
        notes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    // The statement is finalized before the connection is closed, so the read-only handle leaves
    // nothing open on the file the application writes to.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return notes;
}

using MainTest::MonographTest;

// Label and Plain hold the same attributes in different orders. The expected fragments are
// compared character for character, so each topic must use the exact tag the reader emits.
const QString Label = QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\">");
const QString Plain = QStringLiteral("<font size=\"2\" face=\"Arial,Verdana\">");

// Builds the bold heading that opens each animal-size group. For example, sizeHeader("Small
// Animal") gives Label + "<Strong>- Small Animal</Strong></font><br>".
QString sizeHeader(const QString &size)
{
    return Label + QStringLiteral("<Strong>- ") + size + QStringLiteral("</Strong></font><br>");
}

using MonographReaderTest = MonographTest;

// Asks for "carprofen" in lower case. The drug id and the generic name come back as asked, while
// the txtGenericName fragment carries the stored spelling.
TEST_F(MonographReaderTest, ReadsEveryTopicOfTheDrugIntoItsElementsExactFragment)
{
    const MonographContent content = MonographReader::read(QStringLiteral("carprofen"));
    // Drug id 5 is the same value the display later puts in callingDrugID and currentDrugId.
    EXPECT_EQ(content.drugId, 5);
    EXPECT_EQ(content.genericName, QStringLiteral("carprofen"));

    const QString maroon = QStringLiteral("<font color=\"#800000\" size=\"2\" face=\"Arial,Verdana\">");
    const QString green = QStringLiteral("<font color=\"green\" size=\"2\" face=\"Arial,Verdana\">");
    const QString red = QStringLiteral("<font color=\"red\" size=\"2\" face=\"Arial,Verdana\">");
    const QString blue = QStringLiteral("<font color=\"#003366\" size=\"2\" face=\"Arial,Verdana\">");
    // The ten elements come in a fixed order. Later tests index into it: 3 is brand names, 8 is
    // interactions and 9 is special notes. In a group, the first row writes its type line as "-
    // X<br></font>" and any later row writes "- X</font><br>". A General type in first place
    // writes an empty Label span. Grouped topics end with one extra <br>, which is why an empty
    // adverse-effects topic is just "<br>".
    const QList<std::pair<QString, QString>> monograph = {
        {QStringLiteral("txtGenericName"), QStringLiteral("Carprofen<br>")}, // as stored, not as asked
        {QStringLiteral("txtPharmacology"), Plain + QStringLiteral("NSAID.<br>Prefers COX-2.</font><br>")},
        {QStringLiteral("txtIndications"), Plain + QStringLiteral("Osteoarthritis</font><br>")},
        {QStringLiteral("txtBrandNames"), Plain + QStringLiteral("Rimadyl, Novox</font><br>")},
        // Sorted by size, then type: "General" first and without a type line.
        {QStringLiteral("txtContraIndications"),
         sizeHeader(QStringLiteral("Small Animal")) + Label + QStringLiteral("</font>") + maroon
             + QStringLiteral("Bleeding disorders</font>&nbsp;<br>") + Label + QStringLiteral("- Feline</font><br>") + maroon
             + QStringLiteral("Repeated doses</font>&nbsp;<br><br>")},
        {QStringLiteral("txtDosages"),
         sizeHeader(QStringLiteral("Small Animal")) + Label + QStringLiteral("</font>") + green
             + QStringLiteral("With food</font>&nbsp;<br>") + Label + QStringLiteral("- Canine</font><br>") + green
             + QStringLiteral("4.4 mg/kg</font>&nbsp;<br>") + sizeHeader(QStringLiteral("Large Animal")) + Label
             + QStringLiteral("- Equine<br></font>") + green + QStringLiteral("0.7 mg/kg IV</font>&nbsp;<br><br>")},
        {QStringLiteral("txtAdverseEffects"), QStringLiteral("<br>")},
        {QStringLiteral("txtWashoutPeriod"), QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#000080\">"
                                                            "Wait 7 days.\r\nThen switch.</font><br><br>")},
        // The first general message only; other drugs by name.
        {QStringLiteral("txtInteractions"),
         Label + QStringLiteral("<Strong>- General Interactions</Strong></font><br>") + red
             + QStringLiteral("G1<br>G2</font>&nbsp;<br>") + Label
             + QStringLiteral("<Strong>- Category Interactions</Strong></font><br>") + Label
             + QStringLiteral("- Antibiotics</font><br>") + red + QStringLiteral("Watch the kidneys.</font>&nbsp;<br>")
             + Label + QStringLiteral("<Strong>- Drug Interactions</Strong></font><br>") + Label
             + QStringLiteral("- Amoxicillin</font><br>") + red + QStringLiteral("Amoxicillin note</font>&nbsp;<br>")
             + Label + QStringLiteral("- Xylazine</font><br>") + red + QStringLiteral("Xylazine note</font>&nbsp;<br><br>")},
        {QStringLiteral("txtSpecialNotes"),
         QStringLiteral("<font color=\"#000000\" size=\"2\" face=\"Arial,Verdana\">None</font><br>")},
    };
    // QList of pairs compares both order and content, so a reordered or renamed element fails
    // here.
    EXPECT_EQ(content.monograph, monograph);

    // Client information in stored order, under its own rule, headed by the name as asked.
    const QList<std::pair<QString, QString>> clientInfo = {
        {QStringLiteral("txtClientInfoHdr"),
         QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>carprofen</b></font>")},
        {QStringLiteral("txtClientInfo"),
         sizeHeader(QStringLiteral("Small Animal")) + Label + QStringLiteral("- Canine<br></font>") + blue
             + QStringLiteral("Give with food.</font>&nbsp;<br>") + sizeHeader(QStringLiteral("General")) + Label
             + QStringLiteral("</font>") + blue + QStringLiteral("Keep out of reach of children.</font>&nbsp;<br>")
             + sizeHeader(QStringLiteral("Small Animal")) + Label + QStringLiteral("- General<br></font>") + blue
             + QStringLiteral("Watch for vomiting.</font>&nbsp;<br><br>")},
    };
    // The header uses the name as asked ("carprofen"), unlike the monograph's generic-name
    // element.
    EXPECT_EQ(content.clientInfo, clientInfo);

    EXPECT_EQ(content.comments, QStringLiteral("Check liver values."));
    // Both lists start with "General Interactions" because carprofen has a general message,
    // followed by the entries in the order of the interactions fragment.
    EXPECT_EQ(content.drugInteractionItems, (QStringList{"General Interactions", "Amoxicillin", "Xylazine"}));
    EXPECT_EQ(content.categoryInteractionItems, (QStringList{"General Interactions", "Antibiotics"}));
    // Veterinary forms are not exactly "None", so txtSpecialNotes above reads "None" and not the
    // extra-label notice.
    EXPECT_EQ(content.veterinaryForms, std::optional<QString>(QStringLiteral("Tablets 25 mg")));
    EXPECT_EQ(content.humanForms, std::optional<QString>(QStringLiteral("None")));
    // No practice note is stored for drug 5 before the notes test writes one.
    EXPECT_EQ(content.practiceNote, QString());
}

// Xylazine has no interaction rows, no general message and no forms rows. Amoxicillin has forms
// but lists no interactions.
TEST_F(MonographReaderTest, ADrugWithoutInteractionsOrFormsAndOneWithoutAVeterinaryProduct)
{
    const MonographContent xylazine = MonographReader::read(QStringLiteral("Xylazine"));
    // No general message: the entries start at position 0.
    EXPECT_EQ(xylazine.drugInteractionItems, QStringList{"Carprofen"});
    EXPECT_EQ(xylazine.categoryInteractionItems, QStringList{});
    // With no forms rows the optionals are empty, which differs from a stored text of "None".
    EXPECT_FALSE(xylazine.veterinaryForms.has_value());
    EXPECT_FALSE(xylazine.humanForms.has_value());
    // An empty brand list still yields the Plain font wrapper and its break.
    EXPECT_EQ(xylazine.monograph.at(3).second, Plain + QStringLiteral("</font><br>")); // no brand

    const MonographContent amoxicillin = MonographReader::read(QStringLiteral("Amoxicillin"));
    // With no general message and no entries, the interactions element still carries both section
    // headers plus the closing break.
    EXPECT_EQ(amoxicillin.monograph.at(8).second,
              Label + QStringLiteral("<Strong>- Category Interactions</Strong></font><br>") + Label
                  + QStringLiteral("<Strong>- Drug Interactions</Strong></font><br><br>"));
    // Amoxicillin's veterinary forms read exactly "None", so its special-notes element carries the
    // extra-label notice.
    EXPECT_TRUE(amoxicillin.monograph.at(9).second.contains(QStringLiteral("considered extra-label")));
    EXPECT_TRUE(amoxicillin.drugInteractionItems.isEmpty());
}

using MonographDisplay = MonographTest;

// Before any drug is shown, the calling captions hold their own names. Box 1 is given text so the
// test can check that the display clears it.
TEST_F(MonographDisplay, ShowsTheDrugInEveryPaneListAndBoxAndMakesItTheCurrentDrug)
{
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("callingGenName"));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("callingDrugID"));
    box(1)->setEditText(QStringLiteral("carp"));

    show(QStringLiteral("Carprofen"));
    // An empty message list shows that the display reported no error.
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("5"));
    EXPECT_EQ(main->currentDrugId(), 5);

    // monographText is the rendered pane text, so the <br> tags of the fragments appear here as
    // newlines, as in "G1\nG2".
    const QString monograph = monographText();
    for (const char *text : {"Carprofen", "NSAID.\nPrefers COX-2.", "Rimadyl, Novox", "- Small Animal", "- Feline",
                             "4.4 mg/kg", "Wait 7 days.", "- General Interactions", "G1\nG2", "- Antibiotics",
                             "Watch the kidneys.", "- Xylazine", "Xylazine note"})
        EXPECT_TRUE(monograph.contains(QLatin1String(text))) << text << "\n" << monograph.toStdString();
    // Only the first general message is used, so text from another general message must not reach
    // the pane.
    EXPECT_FALSE(monograph.contains(QStringLiteral("second message")));
    EXPECT_TRUE(clientInfoText().contains(QStringLiteral("Carprofen")));
    EXPECT_TRUE(clientInfoText().contains(QStringLiteral("Keep out of reach of children.")));
    EXPECT_TRUE(main->drugInfoPane()->isVisible());

    EXPECT_EQ(items(list(QStringLiteral("diDrugInteractionsList"))),
              (QStringList{"General Interactions", "Amoxicillin", "Xylazine"}));
    EXPECT_EQ(items(list(QStringLiteral("diCategoryInteractionsList"))), (QStringList{"General Interactions", "Antibiotics"}));
    EXPECT_EQ(boxText(QStringLiteral("CommentsTextBox")), QStringLiteral("Check liver values."));
    EXPECT_EQ(boxText(QStringLiteral("afVeterinaryFormsTxtBox")), QStringLiteral("Tablets 25 mg"));
    EXPECT_EQ(boxText(QStringLiteral("afHumanFormsTxtBox")), QStringLiteral("None"));

    EXPECT_EQ(currentTab(), QELInterfaceMain::DrugInfoTab);
    // The loop walks the tab indexes from DrugInfoTab to FormsTab, so it relies on those enum
    // values being consecutive.
    for (int tab = QELInterfaceMain::DrugInfoTab; tab <= QELInterfaceMain::FormsTab; ++tab)
        EXPECT_TRUE(main->tabs()->isTabEnabled(tab)) << tab;
    // There are six print buttons of each kind, suffixed 0 to 5, and every one is enabled once a
    // drug is shown.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_TRUE(button(QStringLiteral("cmdBBPrintDrugInfo_%1").arg(i))->isEnabled()) << i;
        EXPECT_TRUE(button(QStringLiteral("cmdBBPrintClientInfo_%1").arg(i))->isEnabled()) << i;
    }
    EXPECT_TRUE(main->findChild<QMenu *>(QStringLiteral("mnuFilePP"))->isEnabled());
    // The search text typed before the display is cleared once the drug is shown.
    EXPECT_EQ(box(1)->currentText(), QString());
}

// Shows three drugs in a row. Each display must overwrite every field, even with nothing, so no
// text of the previous drug stays.
TEST_F(MonographDisplay, TheNextDrugReplacesEveryTextOfThePreviousOne)
{
    show(QStringLiteral("Carprofen"));
    show(QStringLiteral("Xylazine"));
    // No forms rows and no general message: nothing of Carprofen stays.
    EXPECT_EQ(boxText(QStringLiteral("afVeterinaryFormsTxtBox")), QString());
    EXPECT_EQ(boxText(QStringLiteral("afHumanFormsTxtBox")), QString());
    EXPECT_EQ(boxText(QStringLiteral("CommentsTextBox")), QString());
    EXPECT_EQ(items(list(QStringLiteral("diDrugInteractionsList"))), QStringList{"Carprofen"});
    EXPECT_EQ(items(list(QStringLiteral("diCategoryInteractionsList"))), QStringList{});
    EXPECT_FALSE(monographText().contains(QStringLiteral("NSAID.")));
    EXPECT_FALSE(clientInfoText().contains(QStringLiteral("Keep out of reach")));

    // The id caption follows the new drug: Amoxicillin is 4.
    show(QStringLiteral("Amoxicillin"));
    EXPECT_EQ(boxText(QStringLiteral("afVeterinaryFormsTxtBox")), QStringLiteral("None"));
    EXPECT_EQ(boxText(QStringLiteral("afHumanFormsTxtBox")), QStringLiteral("Capsules"));
    EXPECT_TRUE(monographText().contains(QStringLiteral("considered extra-label as no veterinary approved product")));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("4"));
}

// The history and monograph text are captured after two good displays, so the failed display can
// be compared against them.
TEST_F(MonographDisplay, ADrugTheDatabaseLacksChangesNothingAndIsReported)
{
    show(QStringLiteral("Carprofen"));
    show(QStringLiteral("Xylazine"));
    const QStringList history = main->drugHistory();
    const QString before = monographText();

    // The boundary the handlers run in shows the error.
    ErrorBoundary::run([this] { show(QStringLiteral("Nosuchdrug")); });
    // Exactly one message box is shown, titled "DXO", and nothing else on screen changes.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    EXPECT_EQ(main->drugHistory(), history);
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Xylazine"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Xylazine"));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("2"));
    EXPECT_EQ(monographText(), before);
    EXPECT_EQ(items(list(QStringLiteral("diDrugInteractionsList"))), QStringList{"Carprofen"});
    // Back stays enabled because the earlier history entries are still there.
    EXPECT_TRUE(button(QStringLiteral("cmdBack"))->isEnabled());
}

// Overwrites the program's monograph page so that it holds only txtGenericName, then reloads the
// parent page so the pane picks up that template.
TEST_F(MonographDisplay, ThePanesTemplateWithoutAnElementStopsTheDisplayBeforeAnythingChanges)
{
    show(QStringLiteral("Carprofen"));
    // A monograph page that lacks one of the ten elements.
    QFile page(env.programFile(QStringLiteral("monograph.htm")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly | QIODevice::Truncate));
    page.write("<html><body><a name=\"top\"></a><div id=\"txtGenericName\"></div></body></html>");
    page.close();
    main->drugInfoPane()->Navigate2(env.programFile(QStringLiteral("parent.htm")));

    // The prompt names txtPharmacology, the second element in the fixed order and the first one
    // missing from the page.
    ErrorBoundary::run([this] { show(QStringLiteral("Xylazine")); });
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.contains(QStringLiteral("txtPharmacology")))
        << messages.boxes()[0].prompt.toStdString();
    // The history starts with an empty entry at index 0, and the failed Xylazine display is not
    // appended.
    EXPECT_EQ(main->drugHistory(), (QStringList{"", "Carprofen"}));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Carprofen"));
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Carprofen"));
}

TEST_F(MonographDisplay, CommentsReminderShowsOnlyForCommentsWhileTheFlagReadsExactlyTrue)
{
    struct Case {
        const char *drug;
        const char *flag; // nullptr: the value is missing
        bool reminder;
    };
    // The reminder opens only for a drug with comments and a flag that reads "True" exactly. Lower
    // case, "False" and a missing value give no reminder, and Xylazine has no comments.
    const Case cases[] = {
        {"Carprofen", "True", true},   {"Carprofen", "False", false}, {"Carprofen", "true", false},
        {"Carprofen", nullptr, false}, {"Xylazine", "True", false},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE labels any failure in this pass with the drug and the flag.
        SCOPED_TRACE(std::string(c.drug) + " " + (c.flag ? c.flag : "(missing)"));
        if (c.flag)
            setSetting(QStringLiteral("ShowCommentsReminder"), QLatin1String(c.flag));
        else
            removeSetting(QStringLiteral("ShowCommentsReminder"));
        // A zero-delay single-shot timer fires once an event loop runs, for example the loop of a
        // modal dialog. It records whether frmViewComments opened as a child of the main window,
        // then closes the dialog so show can return. If no dialog opens, shown stays false.
        bool shown = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = modal->objectName() == QLatin1String("frmViewComments") && modal->parentWidget() == main;
                modal->close();
            }
        });
        timer.start(0);
        show(QLatin1String(c.drug));
        EXPECT_EQ(shown, c.reminder);
        // The display ran to its end either way.
        EXPECT_EQ(caption(QStringLiteral("callingGenName")), QLatin1String(c.drug));
        EXPECT_EQ(box(1)->currentText(), QString());
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MonographDisplay, EachSearchModeShowsItsDrugsMonograph)
{
    struct Case {
        int box;
        const char *keys;
        const char *pick; // the result list entry to click; nullptr: the box shows the drug itself
        const char *drug;
    };
    // Boxes 1 and 2 show the drug directly. Boxes 3 to 5 fill SearchOutputList, and the named
    // entry is clicked to show it.
    const Case cases[] = {
        {1, "carp", nullptr, "Carprofen"},
        {2, "amox", nullptr, "Amoxicillin"},
        {3, "ant", "Abcdef", "Abcdef"},
        {4, "nerv", "Xylazine", "Xylazine"},
        {5, "smith / r", "Carprofen", "Carprofen"},
    };
    // The window must be active for focus and simulated keystrokes to reach the search boxes, so
    // the test stops if activation fails.
    ASSERT_TRUE(activate());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        main->tabs()->setCurrentIndex(QELInterfaceMain::SearchTab);
        box(c.box)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box(c.box), QLatin1String(c.keys));
        button(QStringLiteral("SrchBtn"))->click();
        if (c.pick)
            clickEntry(list(QStringLiteral("SearchOutputList")), QLatin1String(c.pick));
        EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QLatin1String(c.drug));
        EXPECT_EQ(caption(QStringLiteral("callingGenName")), QLatin1String(c.drug));
        // Each displayed monograph starts with the generic name, so its first characters identify
        // the drug that was shown.
        EXPECT_TRUE(monographText().startsWith(QLatin1String(c.drug))) << monographText().left(40).toStdString();
        EXPECT_EQ(currentTab(), QELInterfaceMain::DrugInfoTab);
        EXPECT_EQ(main->drugHistory().last(), QLatin1String(c.drug));
    }
    // Six entries: the leading empty entry plus five displays. Carprofen is shown twice and
    // appears twice, because a repeat is appended and not merged.
    EXPECT_EQ(main->drugHistory().size(), 6);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MonographDisplay, BackAndForwardStepThroughTheHistoryAndANewDrugGoesAfterTheLast)
{
    // Before any drug is shown, the navigation buttons and the lblCD label are hidden. After the
    // first display all three stay visible.
    EXPECT_TRUE(button(QStringLiteral("cmdBack"))->isHidden());
    EXPECT_TRUE(button(QStringLiteral("cmdForward"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("lblCD"))->isHidden());

    struct Step {
        const char *action; // "<" Back, ">" Forward, else a drug shown from outside the history
        const char *current;
        const char *id;
        int pos;
        bool back;
        bool forward;
    };
    // pos -1 means the newest entry shown from outside the history. Otherwise pos is the index
    // into drugHistory, where Abcdef is 1, Amoxicillin 2, Carprofen 3 and Xylazine 4. Showing
    // Xylazine while at pos 2 appends it after Carprofen without dropping Carprofen and resets pos
    // to -1. Back then lands on Carprofen at 3, and Forward reaches Xylazine at 4 with Forward
    // disabled.
    const Step steps[] = {
        {"Abcdef", "Abcdef", "1", -1, false, false}, // the first entry alone enables nothing
        {"Amoxicillin", "Amoxicillin", "4", -1, true, false},
        {"Carprofen", "Carprofen", "5", -1, true, false},
        {"<", "Amoxicillin", "4", 2, true, true},
        {"<", "Abcdef", "1", 1, false, true},
        {">", "Amoxicillin", "4", 2, true, true},
        {"Xylazine", "Xylazine", "2", -1, true, false},
        {"<", "Carprofen", "5", 3, true, true}, // the entry last before the new one
        {">", "Xylazine", "2", 4, true, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.action);
        const QString action = QLatin1String(s.action);
        if (action == QLatin1String("<"))
            click(QStringLiteral("cmdBack"));
        else if (action == QLatin1String(">"))
            click(QStringLiteral("cmdForward"));
        else
            show(action);
        EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QLatin1String(s.current));
        EXPECT_EQ(caption(QStringLiteral("callingGenName")), QLatin1String(s.current));
        EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QLatin1String(s.id));
        EXPECT_TRUE(monographText().startsWith(QLatin1String(s.current)));
        EXPECT_EQ(main->historyPos(), s.pos);
        EXPECT_EQ(button(QStringLiteral("cmdBack"))->isEnabled(), s.back);
        EXPECT_EQ(button(QStringLiteral("cmdForward"))->isEnabled(), s.forward);
        EXPECT_TRUE(button(QStringLiteral("cmdBack"))->isVisible());
        EXPECT_TRUE(button(QStringLiteral("cmdForward"))->isVisible());
        EXPECT_TRUE(control(QStringLiteral("lblCD"))->isVisible());
    }
    // The history keeps every displayed drug, including the one that was ahead of the position
    // when Xylazine was added.
    EXPECT_EQ(main->drugHistory(), (QStringList{"", "Abcdef", "Amoxicillin", "Carprofen", "Xylazine"}));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

// Deletes Abcdef's drug row, so stepping back to it fails inside the display.
TEST_F(MonographDisplay, AHistoryEntryThatCannotBeShownLeavesThePositionAndTheButtons)
{
    show(QStringLiteral("Abcdef"));
    show(QStringLiteral("Amoxicillin"));
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DELETE FROM drugs WHERE DrugID = 1;"));

    click(QStringLiteral("cmdBack"));
    ASSERT_EQ(messages.boxes().size(), 1);
    // The failed step leaves pos at -1, the Back/Forward states, the captions and the history as
    // they were before the click.
    EXPECT_EQ(main->historyPos(), -1);
    EXPECT_TRUE(button(QStringLiteral("cmdBack"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("cmdForward"))->isEnabled());
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(main->drugHistory(), (QStringList{"", "Abcdef", "Amoxicillin"}));
}

// Saves notes through the window and reads them back straight from qelclients.mdb, the client
// database.
TEST_F(MonographDisplay, PracticeNotesAreSavedForTheCurrentDrugAndShownAgain)
{
    const QString clients = env.programFile(QStringLiteral("qelclients.mdb"));
    show(QStringLiteral("Carprofen"));
    auto *notes = control<QPlainTextEdit>(QStringLiteral("txtPracticeNotes"));
    EXPECT_EQ(notes->toPlainText(), QString());

    notes->setPlainText(QStringLiteral("  Dog's note\nsecond line  "));
    click(QStringLiteral("cmdSaveNotes"));
    EXPECT_TRUE(messages.boxes().isEmpty());
    // Stored once, trimmed, with the apostrophe as typed and the line break as CR LF.
    EXPECT_EQ(storedNotes(clients, 5), QStringList{"Dog's note\r\nsecond line"});
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("  Dog's note\nsecond line  "));

    show(QStringLiteral("Xylazine"));
    EXPECT_EQ(notes->toPlainText(), QString());
    click(QStringLiteral("cmdBack"));
    // After Back, the box shows the stored note: trimmed, with a plain line break.
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("Dog's note\nsecond line"));

    // Each save replaces the single row for drug 5. An empty note still leaves one row holding an
    // empty string. Text with quotes, tags and SQL keywords comes back verbatim.
    for (const char *next : {"second", "", "<b>O'Brien's</b> -- '; DROP TABLE vetComments; --"}) {
        notes->setPlainText(QLatin1String(next));
        click(QStringLiteral("cmdSaveNotes"));
        EXPECT_EQ(storedNotes(clients, 5), QStringList{QLatin1String(next)}) << next;
    }
    // Nothing was saved while Xylazine (id 2) was current, so it has no rows.
    EXPECT_TRUE(storedNotes(clients, 2).isEmpty());
    show(QStringLiteral("Carprofen"));
    EXPECT_EQ(notes->toPlainText(), QStringLiteral("<b>O'Brien's</b> -- '; DROP TABLE vetComments; --"));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
