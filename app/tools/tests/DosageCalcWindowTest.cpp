/*
 * Checks the calculator window itself rather than its arithmetic: the captions, colours and
 * starting states after loading, the Tab order as the modes change, how the options and boxes
 * choose a mode and pass the focus on, widening and narrowing beside the main window, and
 * reopening versus closing. Each test first calls open() from the shared fixture, which loads the
 * form over the small drug database and makes it the active window, so that real key and mouse
 * events move the focus. The recording message service lets a test check that no message box was
 * raised.
 */
#include "DosageCalcTestSupport.h"

#include "HtmlDocument.h"
#include "HtmlView.h"

#include <QFrame>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>

namespace {

using DosageTest::DosageCalcTest;

using DosageCalcWindow = DosageCalcTest;

TEST_F(DosageCalcWindow, LoadsNarrowWithTheControlsCaptionsAndInitialStates)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dosage Calculator"));
    // At 15 twips to a pixel (1440 twips an inch at 96 dots an inch), 5125 rounds to 342 and 6750
    // is exactly 450. The wide size in the widening test follows the same rule.
    EXPECT_EQ(window->size(), QSize(342, 450)); // 5125 by 6750 twips
    // With no parent widget, the calculator is a window of its own and not a child of the main
    // window.
    EXPECT_EQ(window->parentWidget(), nullptr);

    // Captions of the options, check box and buttons.
    const std::pair<const char *, const char *> captions[] = {
        {"optPounds", "pounds"}, {"optKilos", "kilograms"}, {"optGrams", "grams"}, {"optPerKg", ""},
        {"optPerM2", ""},        {"optTablet", ""},         {"optLiquid", ""},     {"chkCat", "Patient is a cat"},
        {"cmdCalculate", "Calculate Dosage"}, {"cmdDCHelp", "?"}, {"cmdExpand", ">"}, {"cmdShow", "Show"},
    };
    // The per-kg, per-m², tablet and liquid options have empty captions because their words are
    // the separate labels checked below.
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(control<QAbstractButton>(QLatin1String(name))->text(), QLatin1String(caption)) << name;
    EXPECT_EQ(button("cmdExpand")->toolTip(), QStringLiteral("Show Drug Information"));
    QStringList labels;
    for (const QLabel *label : window->findChildren<QLabel *>())
        labels << label->text();
    // Labels are matched by exact text, so the m² label has to keep its rich-text markup and the
    // other captions their exact punctuation.
    for (const char *caption : {"Patient weight:", "Dosage for patient:", "per", "kg", "m<sup>2</sup>", "available as:",
                                "tablet", "or as:", "ml", "Select Drug:", "Select a Drug", "Veterinary Forms",
                                "Human Forms"})
        EXPECT_TRUE(labels.contains(QLatin1String(caption))) << caption;

    // Boxes: the "per" boxes hold 1, the rest are empty; the mode is per kg and tablet.
    const std::tuple<const char *, const char *, bool> boxes[] = {
        {"txtWeight", "", true},        {"txtDosageKg", "", true},       {"txtDosagePerKg", "1", true},
        {"txtDosageM2", "", false},     {"txtDosagePerM2", "1", false},  {"txtTablet", "", true},
        {"txtLiquidAmount", "", false}, {"txtLiquidPer", "1", false},
    };
    // Only the weight box and the boxes of the starting modes (per kg and tablet) are enabled. The
    // m² and liquid boxes are disabled, although their "per" boxes already hold the default 1.
    for (const auto &[name, content, enabled] : boxes) {
        EXPECT_EQ(edit(name)->text(), QLatin1String(content)) << name;
        EXPECT_EQ(edit(name)->isEnabled(), enabled) << name;
    }
    for (const char *chosen : {"optPounds", "optPerKg", "optTablet"})
        EXPECT_TRUE(option(chosen)->isChecked()) << chosen;
    for (const char *other : {"optKilos", "optGrams", "optPerM2", "optLiquid"})
        EXPECT_FALSE(option(other)->isChecked()) << other;
    EXPECT_FALSE(check("chkCat")->isChecked());
    // The cat box starts disabled because the starting mode is per kg; the option steps show that
    // only per m² enables it.
    EXPECT_FALSE(check("chkCat")->isEnabled());
    EXPECT_EQ(text("txtResult"), QStringLiteral("Dosage Results will be displayed here."));
    EXPECT_TRUE(control<QPlainTextEdit>(QStringLiteral("txtResult"))->isReadOnly());

    // The unit lists: mg, mcg, ng with their divisors to milligrams, mg chosen, not editable.
    for (const char *name : {"cmbDosageKgUnits", "cmbDosageM2Units", "cmbTabletUnits", "cmbLiquidAmountUnits"}) {
        // ASSERT stops the test here, before the loop below would index past the end of a shorter
        // list.
        QComboBox *list = box(name);
        ASSERT_EQ(list->count(), 3) << name;
        EXPECT_FALSE(list->isEditable()) << name;
        EXPECT_EQ(list->currentIndex(), 0) << name;
        // The item data is the divisor that turns the unit into milligrams; for example, 250 mcg
        // becomes 250 / 1000 = 0.25 mg.
        const QList<std::pair<QString, int>> expected = {{"mg", 1}, {"mcg", 1000}, {"ng", 1000000}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list->itemText(i), expected[i].first) << name;
            EXPECT_EQ(list->itemData(i).toInt(), expected[i].second) << name;
        }
    }

    // The drug area: hidden in the narrow window; the drugs with their IDs, Show off, the
    // "Select a Drug" label over the hidden view, the first tab.
    EXPECT_TRUE(control(QStringLiteral("DrugInformationArea"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("Line2"))->isHidden());
    QComboBox *drug = box("cmbDrug");
    EXPECT_TRUE(drug->isEditable());
    ASSERT_EQ(drug->count(), 4);
    // The rows are inserted with IDs 2, 1, 5, 4, yet the list comes out in name order and keeps
    // each ID as the item's data.
    const QList<std::pair<QString, int>> drugs = {{"Abcdef", 1}, {"Amoxicillin", 4}, {"Carprofen", 5}, {"Xylazine", 2}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(drug->itemText(i), drugs[i].first);
        EXPECT_EQ(drug->itemData(i).toInt(), drugs[i].second);
    }
    // No drug is chosen at first even though the list has four entries, and Show starts disabled.
    EXPECT_EQ(drug->currentText(), QString());
    EXPECT_FALSE(button("cmdShow")->isEnabled());
    auto *tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Dosages"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Available Forms"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(control(QStringLiteral("wbDosages"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("picMask"))->isHidden());
    EXPECT_FALSE(control(QStringLiteral("lblSelectADrug"))->isHidden());
    EXPECT_TRUE(control<QLabel>(QStringLiteral("lblSelectADrug"))->font().bold());
    for (const char *name : {"txtVetForms", "txtHumanForms"})
        EXPECT_TRUE(control<QPlainTextEdit>(QLatin1String(name))->isReadOnly()) << name;

    // The view shows the dosage page without a context menu.
    auto *view = control<HtmlView>(QStringLiteral("wbDosages"));
    // The page is the copy that SetUp places in the program folder.
    EXPECT_TRUE(view->pageLoaded());
    EXPECT_TRUE(view->Document()->hasElement(QStringLiteral("txtGenericName")));
    EXPECT_TRUE(view->Document()->hasElement(QStringLiteral("txtDosages")));
    EXPECT_FALSE(view->contextMenusEnabled());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(DosageCalcWindow, TheWindowItsOptionsAndTheCatBoxAreBlue)
{
    open();
    const QColor blue(128, 128, 255);
    EXPECT_EQ(window->palette().color(QPalette::Window), blue);
    // autoFillBackground makes Qt paint the palette's Window colour behind the form; without it
    // the blue palette would not be drawn.
    EXPECT_TRUE(window->autoFillBackground());
    for (const char *name : {"optPounds", "optKilos", "optGrams", "optPerKg", "optPerM2", "optTablet", "optLiquid", "chkCat"})
        EXPECT_EQ(control(QLatin1String(name))->palette().color(QPalette::Window), blue) << name;
}

TEST_F(DosageCalcWindow, TabPassesDisabledBoxesAndTheOptionsNotChosenAndAnOptionHandsOnToItsBox)
{
    open();
    edit("txtWeight")->setFocus(Qt::OtherFocusReason);
    QStringList reached{focused()};
    // Thirteen presses carry the focus round the whole narrow window and back to the weight box,
    // which shows that the chain closes on itself.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focused();
    }
    // optPerKg and optTablet hand the focus on to their first box.
    EXPECT_EQ(reached, (QStringList{"txtWeight", "optPounds", "txtDosageKg", "txtDosagePerKg", "txtTablet",
                                    "cmdCalculate", "txtResult", "cmdDCHelp", "cmdExpand", "cmbDosageKgUnits",
                                    "cmbDosageM2Units", "cmbTabletUnits", "cmbLiquidAmountUnits", "txtWeight"}));

    // Per m² and liquid: their boxes and the cat box come in turn.
    click(option("optPerM2"));
    // The dose options and the form options are separate choices, so per m² stays chosen while
    // liquid is clicked. Kilograms replaces pounds as the weight option that Tab reaches.
    click(option("optLiquid"));
    click(option("optKilos"));
    edit("txtWeight")->setFocus(Qt::OtherFocusReason);
    reached = QStringList{focused()};
    // Seven presses reach Calculate Dosage. The cat box now takes part because per m² enables it.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focused();
    }
    EXPECT_EQ(reached, (QStringList{"txtWeight", "optKilos", "txtDosageM2", "txtDosagePerM2", "chkCat",
                                    "txtLiquidAmount", "txtLiquidPer", "cmdCalculate"}));

    // Wide: the drug area comes after cmdExpand (Show is off until a drug is chosen).
    click(button("cmdExpand"));
    // Widening puts the focus straight into the drug box.
    EXPECT_EQ(focused(), QStringLiteral("cmbDrug"));
    button("cmdExpand")->setFocus(Qt::OtherFocusReason);
    reached = QStringList{focused()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focused();
    }
    // qt_tabwidget_tabbar is the object name Qt gives the tab bar inside a QTabWidget. Show is
    // still disabled, so Tab goes from the drug box straight to the tab bar.
    EXPECT_EQ(reached, (QStringList{"cmdExpand", "cmbDrug", "qt_tabwidget_tabbar", "cmbDosageKgUnits", "cmbDosageM2Units"}));

    // Once a drug is shown, Tab reaches the page, which hands the focus back to the drug box.
    click(box("cmbDrug"));
    // Among the four drug names, only Carprofen begins with these letters.
    type(box("cmbDrug"), QStringLiteral("car"));
    click(button("cmdShow"));
    auto *tabs = control<QTabWidget>(QStringLiteral("SSTab1"));
    tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    // A single Tab passes through the page view and lands back in the drug box, so the view does
    // not keep the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("cmbDrug"));
    // On the forms tab the two boxes come in turn before the unit lists.
    tabs->setCurrentIndex(1);
    tabs->tabBar()->setFocus(Qt::OtherFocusReason);
    reached = QStringList{focused()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << focused();
    }
    EXPECT_EQ(reached, (QStringList{"qt_tabwidget_tabbar", "txtVetForms", "txtHumanForms", "cmbDosageKgUnits"}));
}

TEST_F(DosageCalcWindow, OptionsChooseTheirModeAndOnlyTheBoxesFollow)
{
    open();
    QCheckBox *cat = check("chkCat");
    struct Step {
        const char *option;
        const char *focus;
        QStringList enabled;
        QStringList disabled;
        bool catEnabled;
    };
    // The steps run in order on one window, so each row lists only what its click changes. Per m²
    // leaves the tablet box enabled, liquid leaves the m² boxes enabled, and the cat box is
    // enabled only while per m² is chosen.
    const Step steps[] = {
        {"optPerM2", "txtDosageM2", {"txtDosageM2", "txtDosagePerM2", "txtTablet"}, {"txtDosageKg", "txtDosagePerKg"}, true},
        {"optLiquid", "txtLiquidAmount", {"txtLiquidAmount", "txtLiquidPer", "txtDosageM2"}, {"txtTablet"}, true},
        {"optPerKg", "txtDosageKg", {"txtDosageKg", "txtDosagePerKg", "txtLiquidAmount"}, {"txtDosageM2", "txtDosagePerM2"}, false},
        {"optTablet", "txtTablet", {"txtTablet", "txtDosageKg"}, {"txtLiquidAmount", "txtLiquidPer"}, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.option);
        click(option(step.option));
        EXPECT_TRUE(option(step.option)->isChecked());
        EXPECT_EQ(focused(), QLatin1String(step.focus));
        for (const QString &name : step.enabled)
            EXPECT_TRUE(control(name)->isEnabled()) << name.toStdString();
        for (const QString &name : step.disabled)
            EXPECT_FALSE(control(name)->isEnabled()) << name.toStdString();
        EXPECT_EQ(cat->isEnabled(), step.catEnabled);
        // The unit lists stay enabled in every mode; only the number boxes follow the options.
        for (const char *list : {"cmbDosageKgUnits", "cmbDosageM2Units", "cmbTabletUnits", "cmbLiquidAmountUnits"})
            EXPECT_TRUE(box(list)->isEnabled()) << list;
        // The cat box is ticked the first time it is enabled, so the last two steps, where it is
        // disabled again, show that the mark survives.
        if (step.catEnabled && !cat->isChecked())
            click(cat);
    }
    // The cat box keeps its mark while disabled.
    EXPECT_TRUE(cat->isChecked());

    // An option that gets the focus otherwise (the program, the arrow keys) chooses its mode too.
    click(option("optPerM2"));
    // setFocus does not click, yet the option becomes checked and still passes the focus on to its
    // first box.
    option("optPerKg")->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(focused(), QStringLiteral("txtDosageKg"));
    EXPECT_TRUE(option("optPerKg")->isChecked());
}

TEST_F(DosageCalcWindow, AClickInABoxChoosesItsModeAndLeavesTheFocusInTheBox)
{
    open();
    click(option("optLiquid"));
    click(edit("txtLiquidPer"));
    // Unlike an option, a box that is clicked keeps the focus instead of handing it on.
    EXPECT_EQ(focused(), QStringLiteral("txtLiquidPer"));
    EXPECT_TRUE(option("optLiquid")->isChecked());
    click(option("optPerM2"));
    click(edit("txtDosagePerM2"));
    EXPECT_EQ(focused(), QStringLiteral("txtDosagePerM2"));
    click(edit("txtWeight"));
    EXPECT_EQ(focused(), QStringLiteral("txtWeight"));
    // Per m² and liquid belong to separate choices, so both remain checked after the clicks in the
    // boxes.
    EXPECT_TRUE(option("optPerM2")->isChecked());
    EXPECT_TRUE(option("optLiquid")->isChecked());
}

TEST_F(DosageCalcWindow, EnterOnAWeightOptionOrInANumberBoxMovesOn)
{
    open();
    int beeps = 0;
    // The scope counts the beeps made while it lives, so a count of zero shows that Enter is not a
    // refused key.
    Beep::Scope countBeeps([&beeps] { ++beeps; });
    option("optPounds")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(option("optPounds"), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtDosageKg")); // through optPerKg
    edit("txtDosageKg")->setText(QStringLiteral("12"));
    QTest::keyClick(edit("txtDosageKg"), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("txtDosagePerKg"));
    // Enter moves on without clearing or changing what was typed.
    EXPECT_EQ(edit("txtDosageKg")->text(), QStringLiteral("12"));
    EXPECT_EQ(beeps, 0);
}

TEST_F(DosageCalcWindow, WideningMovesBesideTheMainWindowAndNarrowingKeepsThePlace)
{
    // The fake main window is loaded through Forms as the real one would be, and the calculator
    // places itself against it when widened.
    auto *main = Forms::get<DosageTest::FakeMainWindow>();
    main->move(20, 10); // the wide window lies wholly on the test screen (800 by 800) there
    open();
    // Moving the calculator first shows that widening ignores the calculator's own position and
    // uses the main window's.
    window->move(40, 30);
    QPushButton *expand = button("cmdExpand");

    // 11025 / 15 = 735 and 7590 / 15 = 506. The offsets of 100 and 200 twips round to 7 and 13
    // pixels, giving 20 + 7 and 10 + 13.
    click(expand);
    EXPECT_EQ(window->size(), QSize(735, 506)); // 11025 by 7590 twips
    EXPECT_EQ(window->pos(), QPoint(27, 23)); // 100 and 200 twips from the main window's corner
    EXPECT_FALSE(control(QStringLiteral("Line2"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("DrugInformationArea"))->isVisible());
    EXPECT_EQ(expand->text(), QStringLiteral("<"));
    EXPECT_EQ(expand->toolTip(), QStringLiteral("Hide Drug Information"));
    EXPECT_EQ(focused(), QStringLiteral("cmbDrug"));

    click(expand);
    EXPECT_EQ(window->size(), QSize(342, 450));
    // Narrowing keeps the widened position (27, 23) instead of going back to (40, 30).
    EXPECT_EQ(window->pos(), QPoint(27, 23));
    EXPECT_TRUE(control(QStringLiteral("Line2"))->isHidden());
    EXPECT_TRUE(control(QStringLiteral("DrugInformationArea"))->isHidden());
    EXPECT_EQ(expand->text(), QStringLiteral(">"));
    EXPECT_EQ(expand->toolTip(), QStringLiteral("Show Drug Information"));
}

TEST_F(DosageCalcWindow, ReopeningKeepsTheEntriesButClosingUnloads)
{
    open();
    type(edit("txtWeight"), QStringLiteral("22"));
    click(button("cmdExpand"));
    // Hiding leaves the form loaded, so the next open() gets the same window with its text and its
    // width.
    window->hide();
    open();
    EXPECT_EQ(edit("txtWeight")->text(), QStringLiteral("22"));
    EXPECT_EQ(button("cmdExpand")->text(), QStringLiteral("<"));

    QPointer<DosageCalc> closed = window;
    // Closing unloads the form at once but deletes it only later, through a deferred delete.
    window->close();
    EXPECT_FALSE(Forms::isLoaded<DosageCalc>());
    // The posted deferred delete has to be delivered before the guarded pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closed.isNull());
    open();
    // A fresh form: the weight is empty, the size is narrow again and the expand button shows ">".
    EXPECT_EQ(edit("txtWeight")->text(), QString());
    EXPECT_EQ(window->size(), QSize(342, 450));
    EXPECT_EQ(button("cmdExpand")->text(), QStringLiteral(">"));
}

}
