/*
 * Checks the three interaction popups opened from the interaction lists of a shown monograph:
 * general, drug-to-category and drug-to-drug. Each test clicks a list entry through withModal,
 * whose second lambda inspects the popup while it is showing modally; the test then checks what
 * the popup left behind in the main window. SetUp shows Carprofen first, so every popup speaks of
 * Carprofen unless a test moves to another drug. Every test but the last also expects that no
 * message box was raised.
 */
#include "MonographTestSupport.h"

#include "DGIPopup.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"

#include <QLabel>

namespace {

using MainTest::MonographTest;

class InteractionPopups : public MonographTest {
protected:
    void SetUp() override
    {
        // The base setup runs first so that the main window exists before show() puts Carprofen in
        // it.
        MonographTest::SetUp();
        show(QStringLiteral("Carprofen"));
    }

    // Both helpers look the child up by object name and use it at once, so the name must match a
    // child of that class in the popup.
    static QString text(QWidget *popup, const QString &name) { return popup->findChild<QPlainTextEdit *>(name)->toPlainText(); }
    static QString label(QWidget *popup, const QString &name) { return popup->findChild<QLabel *>(name)->text(); }
    // The two interaction lists of the main window, found by object name.
    QListWidget *drugList() const { return list(QStringLiteral("diDrugInteractionsList")); }
    QListWidget *categoryList() const { return list(QStringLiteral("diCategoryInteractionsList")); }
};

TEST_F(InteractionPopups, GeneralInteractionsInEitherListShowTheFirstGeneralMessage)
{
    // The same entry name in either list leads to the same general popup, so one body checks both
    // lists and SCOPED_TRACE tells a failing list apart.
    for (QListWidget *source : {drugList(), categoryList()}) {
        SCOPED_TRACE(source->objectName().toStdString());
        withModal([&] { clickEntry(source, QStringLiteral("General Interactions")); },
                  [&](QWidget *popup) {
                      EXPECT_EQ(popup->objectName(), QStringLiteral("DGIPopup"));
                      EXPECT_EQ(popup->windowTitle(), QStringLiteral("General Interaction Info"));
                      // The general popup is owned by the main window.
                      EXPECT_EQ(popup->parentWidget(), main);
                      EXPECT_EQ(label(popup, QStringLiteral("DGIDrugNameLbl")), QStringLiteral("Carprofen"));
                      EXPECT_EQ(text(popup, QStringLiteral("DGInteractionTextBox")), QStringLiteral("G1\nG2"));
                  });
        // Hidden, not unloaded: the same window opens next time.
        EXPECT_TRUE(Forms::isLoaded<DGIPopup>());
        EXPECT_FALSE(Forms::get<DGIPopup>()->isVisible());
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(InteractionPopups, ACategoryShowsItsInteractionAndDrugsAndAClickedDrugOpensInTheMainWindow)
{
    withModal([&] { clickEntry(categoryList(), QStringLiteral("Antibiotics")); },
              [&](QWidget *popup) {
                  EXPECT_EQ(popup->objectName(), QStringLiteral("DTCIPopup"));
                  EXPECT_EQ(popup->windowTitle(), QStringLiteral("Drug to Category Interaction Info"));
                  EXPECT_EQ(label(popup, QStringLiteral("DTCICategoryNameLbl")), QStringLiteral("Antibiotics"));
                  // Both category labels carry the category name.
                  EXPECT_EQ(label(popup, QStringLiteral("DTCICategoryNameLbl2")), QStringLiteral("Antibiotics"));
                  EXPECT_EQ(label(popup, QStringLiteral("DTCIDrugNameLbl")), QStringLiteral("Carprofen"));
                  EXPECT_EQ(text(popup, QStringLiteral("DTCInteractionTextBox")), QStringLiteral("Watch the kidneys."));
                  auto *drugs = popup->findChild<QListWidget *>(QStringLiteral("DTCIDrugListBox"));
                  // The popup lists the drugs of the category in this order.
                  EXPECT_EQ(items(drugs), (QStringList{"Abcdef", "Amoxicillin"}));

                  // Clicking a drug hides the popup inside its own modal showing; the checks after
                  // withModal show that the main window moved to that drug.
                  clickEntry(drugs, QStringLiteral("Amoxicillin"));
                  EXPECT_FALSE(popup->isVisible());
              });
    EXPECT_EQ(caption(QStringLiteral("txtCurrentDrug")), QStringLiteral("Amoxicillin"));
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("4"));
    // The history starts with the empty entry of the load, then grows by one entry per drug shown:
    // Carprofen from SetUp, then Amoxicillin.
    EXPECT_EQ(main->drugHistory(), (QStringList{"", "Carprofen", "Amoxicillin"}));
    EXPECT_TRUE(monographText().startsWith(QStringLiteral("Amoxicillin")));
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(InteractionPopups, ADrugShowsTheirInteractionAndViewOpensTheOtherDrug)
{
    withModal([&] { clickEntry(drugList(), QStringLiteral("Xylazine")); },
              [&](QWidget *popup) {
                  EXPECT_EQ(popup->objectName(), QStringLiteral("DTDIPopup"));
                  EXPECT_EQ(popup->windowTitle(), QStringLiteral("Drug to Drug Interaction Info"));
                  EXPECT_EQ(label(popup, QStringLiteral("DTDIDrugNameLbl")), QStringLiteral("Carprofen"));
                  EXPECT_EQ(label(popup, QStringLiteral("DTDIDrugInteractLbl")), QStringLiteral("Xylazine"));
                  EXPECT_EQ(text(popup, QStringLiteral("DTDInteractionTextBox")), QStringLiteral("Xylazine note"));
                  // Command1 hides the popup and makes Xylazine the current drug, as the caption
                  // and history checks below show.
                  popup->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
                  EXPECT_FALSE(popup->isVisible());
              });
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("Xylazine"));
    EXPECT_EQ(main->drugHistory(), (QStringList{"", "Carprofen", "Xylazine"}));

    // Opened again, it speaks of the new current drug.
    withModal([&] { clickEntry(drugList(), QStringLiteral("Carprofen")); },
              [&](QWidget *popup) {
                  EXPECT_EQ(label(popup, QStringLiteral("DTDIDrugNameLbl")), QStringLiteral("Xylazine"));
                  EXPECT_EQ(label(popup, QStringLiteral("DTDIDrugInteractLbl")), QStringLiteral("Carprofen"));
                  EXPECT_EQ(text(popup, QStringLiteral("DTDInteractionTextBox")), QStringLiteral("Carprofen note"));
                  EXPECT_EQ(static_cast<InteractionPopup *>(popup)->drugID(), 2);
              });
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(InteractionPopups, AnInteractionGoneFromTheDatabaseShowsAnEmptyText)
{
    // All drug-to-drug rows are deleted after the monograph was shown, so the Xylazine entry is
    // still in the list while its text can no longer be found; the popup then opens with an empty
    // text and raises no message box.
    runScript(env.programFile(QStringLiteral("QEL.mde")), QStringLiteral("DELETE FROM interactionsDrugToDrug;"));
    withModal([&] { clickEntry(drugList(), QStringLiteral("Xylazine")); },
              [&](QWidget *popup) { EXPECT_EQ(text(popup, QStringLiteral("DTDInteractionTextBox")), QString()); });
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(InteractionPopups, AMousePressInTheTextLeavesNoSelectionAndPutsTheFocusOnClose)
{
    // One row per popup kind: the entry to click, which list holds it, and the object names of its
    // text box and close button.
    struct Case {
        const char *entry;
        bool categoryList;
        const char *textBox;
        const char *close;
    };
    const Case cases[] = {
        {"General Interactions", false, "DGInteractionTextBox", "DGICloseButton"},
        {"Antibiotics", true, "DTCInteractionTextBox", "DTCICloseButton"},
        {"Xylazine", false, "DTDInteractionTextBox", "DTDICloseButton"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        withModal([&] { clickEntry(c.categoryList ? categoryList() : drugList(), QLatin1String(c.entry)); },
                  [&](QWidget *popup) {
                      auto *box = popup->findChild<QPlainTextEdit *>(QLatin1String(c.textBox));
                      box->setFocus();
                      box->selectAll();
                      // The whole text is selected and the box has focus before the press, so the
                      // checks below show what the press itself changed.
                      QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
                      EXPECT_FALSE(box->textCursor().hasSelection());
                      // characterCount counts the closing paragraph separator, so characterCount -
                      // 1 is the position after the last character: the cursor ends at the end of
                      // the text.
                      EXPECT_EQ(box->textCursor().position(), box->document()->characterCount() - 1);
                      EXPECT_EQ(popup->focusWidget(), popup->findChild<QPushButton *>(QLatin1String(c.close)));
                      // Close hides the window and ends its modal showing.
                      popup->findChild<QPushButton *>(QLatin1String(c.close))->click();
                      EXPECT_FALSE(popup->isVisible());
                  });
    }
}

}
