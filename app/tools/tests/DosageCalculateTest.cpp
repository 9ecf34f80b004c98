/*
 * Checks what the calculator does when Calculate Dosage is pressed: which values it reads from the
 * number boxes, options and unit lists, and the order in which it hands them to a dosage component
 * made afresh for each calculation. It also checks what the result box and the message service
 * show on success, refusal or failure. The recording component appends each call to the fixture's
 * log, so most tests compare that list, and the log's reply and failure let a test choose what
 * CalculateDosage returns or throws. Two tests switch to the program's own component to check
 * whole results, and the keyboard tests count beeps through a Beep::Scope to see which keys and
 * pastes the number boxes refuse.
 */
#include "DosageCalcTestSupport.h"

#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

namespace {

using DosageTest::DosageCalcTest;

using DosageCalculate = DosageCalcTest;

// The text the result box holds at the start and returns to after any failure.
const QString Prompt = QStringLiteral("Dosage Results will be displayed here.");

TEST_F(DosageCalculate, EmptiedBoxesGiveTheirDefaults)
{
    open();
    click(option("optPerM2"));
    empty(edit("txtDosagePerM2"));
    click(option("optLiquid"));
    empty(edit("txtLiquidPer"));
    click(option("optPerKg"));
    empty(edit("txtDosagePerKg"));
    click(option("optTablet"));
    // Empty boxes are calculated with defaults rather than named: the weight and dose boxes give
    // 0, while the two dose "per" boxes and the tablet box give 1. WeightUnit 1 is pounds and
    // DosageForm 2 is tablet.
    calculate();
    EXPECT_EQ(log.calls, (QStringList{"Weight=0", "WeightUnit=1", "DosageForm=2", "TabletStrength=1",
                                      "CalculateDosage(0, 1, false, false)"}));
    // The liquid "per" box gives 0, unlike the dose "per" boxes.
    click(option("optLiquid"));
    log.calls.clear();
    // In liquid form (DosageForm 1), an empty amount box gives 1, as the tablet box does.
    calculate();
    EXPECT_EQ(log.calls, (QStringList{"Weight=0", "WeightUnit=1", "DosageForm=1", "LiquidAmount=1", "LiquidVolume=0",
                                      "CalculateDosage(0, 1, false, false)"}));
    EXPECT_EQ(text("txtResult"), QStringLiteral("Recorded dosage"));
}

TEST_F(DosageCalculate, TheOptionsAndUnitListsDecideWhatTheComponentGets)
{
    open();
    struct Case {
        const char *name;
        std::function<void()> enter;
        QStringList calls;
    };
    // The cases run in order on one window and build on each other. The weight of 22 typed in the
    // first case stays for the rest, and "^" makes a box's new entry replace its earlier one.
    const Case cases[] = {
        {"pounds, per kg, tablet in mg",
         [this] {
             type(edit("txtWeight"), QStringLiteral("22"));
             type(edit("txtDosageKg"), QStringLiteral("10"));
             type(edit("txtTablet"), QStringLiteral("250"));
         },
         {"Weight=22", "WeightUnit=1", "DosageForm=2", "TabletStrength=250", "CalculateDosage(10, 1, false, false)"}},
        {"kilograms, 250 mcg tablet, 5 ng per kg",
         [this] {
             click(option("optKilos"));
             // Item 1 is mcg with divisor 1000, so 250 becomes 0.25 mg. Item 2 is ng, so the dose
             // of 5 that replaces 10 becomes 5 / 1,000,000 = 5e-06 mg. Kilograms is WeightUnit 2.
             box("cmbTabletUnits")->setCurrentIndex(1);
             box("cmbDosageKgUnits")->setCurrentIndex(2);
             type(edit("txtDosageKg"), QStringLiteral("^5"));
         },
         {"Weight=22", "WeightUnit=2", "DosageForm=2", "TabletStrength=0.25", "CalculateDosage(5e-06, 1, false, false)"}},
        {"grams, per m\u00B2 in mcg per 2 m\u00B2",
         [this] {
             click(option("optGrams"));
             click(option("optPerM2"));
             // 300 mcg / 1000 = 0.3 mg. The per box now gives 2, the third argument turns true for
             // per m², and grams is WeightUnit 3.
             type(edit("txtDosageM2"), QStringLiteral("300"));
             box("cmbDosageM2Units")->setCurrentIndex(1);
             type(edit("txtDosagePerM2"), QStringLiteral("^2"));
         },
         {"Weight=22", "WeightUnit=3", "DosageForm=2", "TabletStrength=0.25", "CalculateDosage(0.3, 2, true, false)"}},
        {"per m\u00B2 for a cat",
         [this] { click(check("chkCat")); },
         {"Weight=22", "WeightUnit=3", "DosageForm=2", "TabletStrength=0.25", "CalculateDosage(0.3, 2, true, true)"}},
        {"back to per kg: the mark stays, the flags go",
         [this] { click(option("optPerKg")); },
         {"Weight=22", "WeightUnit=3", "DosageForm=2", "TabletStrength=0.25", "CalculateDosage(5e-06, 1, false, false)"}},
        {"liquid of 50 mg per 5 ml, in mg",
         [this] {
             // Only the form changes here: the dose passed is still the 5 ng per kg from before,
             // while the liquid's 50 mg and 5 ml go to their own setters.
             click(option("optLiquid"));
             type(edit("txtLiquidAmount"), QStringLiteral("50"));
             type(edit("txtLiquidPer"), QStringLiteral("^5"));
         },
         {"Weight=22", "WeightUnit=3", "DosageForm=1", "LiquidAmount=50", "LiquidVolume=5",
          "CalculateDosage(5e-06, 1, false, false)"}},
        {"liquid amount in ng",
         [this] { box("cmbLiquidAmountUnits")->setCurrentIndex(2); },
         {"Weight=22", "WeightUnit=3", "DosageForm=1", "LiquidAmount=5e-05", "LiquidVolume=5",
          "CalculateDosage(5e-06, 1, false, false)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // enter() runs before the log is cleared, so only the calls of this calculation are
        // compared.
        c.enter();
        log.calls.clear();
        const int before = log.created;
        calculate();
        EXPECT_EQ(log.calls, c.calls);
        EXPECT_EQ(log.created, before + 1); // a new component for each calculation
    }
    // The cat mark is still set after going back to per kg, yet the later cases passed isCat false
    // because per kg disables the box.
    EXPECT_TRUE(check("chkCat")->isChecked());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(DosageCalculate, TheResultIsTheComponentsTextUnchanged)
{
    open();
    // The reply holds markup and an entity; the plain-text result box has to show it verbatim,
    // neither rendered nor decoded.
    log.reply = QStringLiteral("Dose: 1.00 mg = 1.00 tablet(s) <b>&amp;</b>");
    calculate();
    EXPECT_EQ(text("txtResult"), log.reply);
}

TEST_F(DosageCalculate, NumberBoxesTakeDigitsAndOnePointAndBeepAtTheRest)
{
    open();
    int beeps = 0;
    Beep::Scope countBeeps([&beeps] { ++beeps; });
    struct Case {
        const char *keys;
        const char *text;
        int beeps;
    };
    // Each row starts from an empty box: the text is what was kept and beeps counts the refused
    // keys. For example, "1.2." keeps 1.2 and beeps once for the second point, while "9<<7" beeps
    // nothing because Backspace is accepted even on an empty box.
    const Case cases[] = {
        {"1.25", "1.25", 0}, {"1.2.", "1.2", 1}, {".5", ".5", 0},   {"12a", "12", 1},  {"1,5", "15", 1},
        {"-3", "3", 1},      {"1e5", "15", 1},   {"2 0", "20", 1},  {"9<<7", "7", 0},  {"+", "", 1},
    };
    // The same rules hold in each of the three boxes tried.
    for (const char *name : {"txtWeight", "txtDosageKg", "txtTablet"}) {
        QLineEdit *numberBox = edit(name);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(name) + " " + c.keys);
            numberBox->clear();
            beeps = 0;
            type(numberBox, QLatin1String(c.keys));
            EXPECT_EQ(numberBox->text(), QLatin1String(c.text));
            EXPECT_EQ(beeps, c.beeps);
        }
    }

    // A point replaces a selection that holds the point.
    QLineEdit *weight = edit("txtWeight");
    weight->setText(QStringLiteral("1.2"));
    beeps = 0;
    // With all of "1.2" selected, the new point replaces the old one and is still the only point,
    // so it is accepted without a beep.
    type(weight, QStringLiteral("^."));
    EXPECT_EQ(weight->text(), QStringLiteral("."));
    weight->setText(QStringLiteral("1.2"));
    // Only the "1" is selected, so the old point would remain beside the new one; the key is
    // refused and makes the single beep counted.
    weight->setSelection(0, 1);
    type(weight, QStringLiteral("."));
    EXPECT_EQ(weight->text(), QStringLiteral("1.2"));
    EXPECT_EQ(beeps, 1);

    // Control keys are refused too: Ctrl+V, Ctrl+C, Esc.
    beeps = 0;
    QGuiApplication::clipboard()->setText(QStringLiteral("7"));
    // The clipboard holds a valid "7", so an unchanged text shows that Ctrl+V itself was refused
    // rather than that a paste was rejected.
    QTest::keyClick(weight, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(weight, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(weight, Qt::Key_Escape);
    EXPECT_EQ(weight->text(), QStringLiteral("1.2"));
    EXPECT_EQ(beeps, 3);
}

TEST_F(DosageCalculate, APasteOrADropBringsOnlyDigitsAndOnePoint)
{
    open();
    QLineEdit *weight = edit("txtWeight");
    struct Case {
        const char *before;
        const char *pasted;
        const char *after;
    };
    // A paste or a drop is taken whole or not at all. "22 lb" is not filtered down to 22, and
    // "0.5" into "1.5" is refused because the text would hold two points; "3" after "12" gives
    // "123" at the cursor placed at the end.
    const Case cases[] = {
        {"", "22.5", "22.5"}, {"", "22 lb", ""}, {"", "1,5", ""}, {"1.5", "0.5", "1.5"}, {"12", "3", "123"},
        {"", "-4", ""},       {"", "1e3", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pasted);
        weight->setText(QLatin1String(c.before));
        weight->end(false);
        QGuiApplication::clipboard()->setText(QLatin1String(c.pasted));
        weight->paste(); // as the context menu's Paste does
        EXPECT_EQ(weight->text(), QLatin1String(c.after));

        weight->setText(QLatin1String(c.before));
        weight->end(false);
        QMimeData dropped;
        dropped.setText(QLatin1String(c.pasted));
        // The drop point near the right edge lands after the last character, matching the cursor
        // that end() set for the paste. The event is sent through a QObject pointer because
        // QObject::event is public, while the widget's override is protected.
        QDropEvent drop(QPointF(weight->width() - 2, weight->height() / 2), Qt::CopyAction, &dropped, Qt::LeftButton,
                        Qt::NoModifier);
        // Delivered to the box as the drag manager does at the end of a drag.
        static_cast<QObject *>(weight)->event(&drop);
        EXPECT_EQ(weight->text(), QLatin1String(c.after));
    }
}

TEST_F(DosageCalculate, FortyDigitsOverflowAndResetTheResult)
{
    open();
    type(edit("txtWeight"), QStringLiteral("22"));
    // A first good calculation fills the result box, so that its reset to the prompt later can be
    // seen.
    calculate();
    ASSERT_EQ(text("txtResult"), QStringLiteral("Recorded dosage"));

    log.calls.clear();
    // Forty nines, about 1e40, fit in the box as text but exceed the largest float, about 3.4e38,
    // which is the type the component's setters take.
    type(edit("txtWeight"), QStringLiteral("^") + QString(40, QLatin1Char('9')));
    EXPECT_EQ(edit("txtWeight")->text().size(), 40);
    calculate();
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("An overflow has occurred. Please enter smaller numbers."));
    EXPECT_EQ(messages.boxes()[0].style, MsgStyle::OKOnly | MsgStyle::Exclamation);
    EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    EXPECT_EQ(text("txtResult"), Prompt);
    EXPECT_TRUE(log.calls.isEmpty()); // the component is never asked
}

TEST_F(DosageCalculate, EveryOtherFailureResetsTheResultWithoutAMessage)
{
    open();
    struct Case {
        const char *name;
        std::function<void()> arrange;
        bool message;
    };
    // Only an overflow gets a message box. A DxoError from the component and a factory that yields
    // no component both just reset the result.
    const Case cases[] = {
        {"a component error",
         [this] { log.failure = [] { throw DxoError(5, QStringLiteral("KORDOSE"), QStringLiteral("Invalid")); }; }, false},
        {"a component that cannot be created", [this] { component.emplace(DosageCalculation::ComponentId, nullptr); },
         false},
        {"an overflow the component reports", [this] { log.failure = [] { throw Errors::overflow(QStringLiteral("KORDOSE")); }; },
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A good calculation first, so that a stale result would show.
        recordComponents();
        log.failure = nullptr;
        click(option("optLiquid"));
        // "^" replaces what the previous case typed, so each pass starts from the same entries.
        type(edit("txtLiquidAmount"), QStringLiteral("^50"));
        click(option("optTablet"));
        type(edit("txtTablet"), QStringLiteral("^250"));
        calculate();
        ASSERT_EQ(text("txtResult"), QStringLiteral("Recorded dosage"));

        c.arrange();
        // Cleared so that the count below covers only the calculation that fails.
        messages.clear();
        calculate();
        EXPECT_EQ(text("txtResult"), Prompt);
        EXPECT_EQ(messages.boxes().size(), c.message ? 1 : 0);
    }
}

TEST_F(DosageCalculate, ABoxHoldingOnlyAPointIsNamedInsteadOfCalculated)
{
    open();
    struct Case {
        const char *box;
        const char *option; // the mode that enables the box, if any
        const char *result;
    };
    // A box holding only "." stops the calculation with a sentence naming that box, shown in the
    // result box. No component is made and no message box is shown, unlike an empty box, which
    // takes its default.
    const Case cases[] = {
        {"txtWeight", nullptr, "Cannot calculate: enter the patient's weight (more than 0)."},
        {"txtDosageKg", "optPerKg", "Cannot calculate: enter the dosage (more than 0)."},
        {"txtDosagePerKg", "optPerKg", "Cannot calculate: enter the kg the dosage is per (more than 0)."},
        {"txtDosageM2", "optPerM2", "Cannot calculate: enter the dosage (more than 0)."},
        {"txtDosagePerM2", "optPerM2", "Cannot calculate: enter the m\u00B2 the dosage is per (more than 0)."},
        {"txtTablet", "optTablet", "Cannot calculate: enter the tablet strength (more than 0)."},
        {"txtLiquidAmount", "optLiquid", "Cannot calculate: enter the amount of drug in the liquid (more than 0)."},
        {"txtLiquidPer", "optLiquid", "Cannot calculate: enter the ml of liquid that hold the amount (more than 0)."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // A disabled box takes no keys, so the mode that enables it is chosen first.
        if (c.option)
            click(option(c.option));
        const QString before = edit(c.box)->text();
        type(edit(c.box), QStringLiteral("^."));
        // Back to per kg and tablet: a box the mode does not use is read and named all the same.
        click(option("optPerKg"));
        click(option("optTablet"));
        // created is reset so that a count of zero proves no component was made for this
        // calculation.
        log.created = 0;
        log.calls.clear();
        messages.clear();
        calculate();
        EXPECT_EQ(text("txtResult"), QString::fromUtf8(c.result));
        EXPECT_EQ(log.created, 0); // no component is made
        EXPECT_TRUE(messages.boxes().isEmpty());
        if (c.option)
            click(option(c.option));
        // Each case puts its box back, so only one box at a time holds a lone point.
        edit(c.box)->setText(before);
    }
    // The first box in reading order is the one named.
    type(edit("txtWeight"), QStringLiteral("^."));
    type(edit("txtTablet"), QStringLiteral("^."));
    calculate();
    EXPECT_EQ(text("txtResult"), QStringLiteral("Cannot calculate: enter the patient's weight (more than 0)."));
}

TEST_F(DosageCalculate, NumbersAreReadWithThePointWhateverTheLocale)
{
    const QLocale before;
    // The starting default is kept so it can be put back. German writes a comma as the decimal
    // mark, so under its rules "4.5" would not read as four and a half.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    open();
    type(edit("txtWeight"), QStringLiteral("4.5"));
    type(edit("txtDosageKg"), QStringLiteral(".5"));
    type(edit("txtTablet"), QStringLiteral("2."));
    calculate();
    // Put back before any check runs, so whatever the checks find, later tests get the old
    // default.
    QLocale::setDefault(before);
    EXPECT_EQ(log.calls, (QStringList{"Weight=4.5", "WeightUnit=1", "DosageForm=2", "TabletStrength=2",
                                      "CalculateDosage(0.5, 1, false, false)"}));
}

TEST_F(DosageCalculate, TheProgramsComponentGivesTheDosageOfTheExampleDog)
{
    useRealComponent();
    open();
    type(edit("txtWeight"), QStringLiteral("22"));
    type(edit("txtDosageKg"), QStringLiteral("10"));
    type(edit("txtTablet"), QStringLiteral("250"));
    // 22 lb is 22 × 0.45359237 ≈ 9.979 kg; at 10 mg/kg that is 99.79 mg, and 99.79 / 250 ≈ 0.40 of
    // a tablet.
    calculate();
    EXPECT_EQ(text("txtResult"), QStringLiteral("Dose: 99.79 mg = 0.40 tablet(s)"));

    click(option("optLiquid"));
    type(edit("txtLiquidAmount"), QStringLiteral("50"));
    type(edit("txtLiquidPer"), QStringLiteral("^5"));
    // 50 mg per 5 ml is 10 mg/ml, so 99.79 mg takes about 9.98 ml.
    calculate();
    EXPECT_EQ(text("txtResult"), QStringLiteral("Dose: 99.79 mg = 9.98 ml"));

    // What is missing is said in the result box; the overflow gets its message.
    empty(edit("txtLiquidPer"));
    // An emptied liquid "per" box is passed to the component as 0, as the recording test shows,
    // and the program's component answers with the sentence naming that box.
    calculate();
    EXPECT_EQ(text("txtResult"), QStringLiteral("Cannot calculate: enter the ml of liquid that hold the amount (more than 0)."));
    type(edit("txtWeight"), QStringLiteral("^1") + QString(30, QLatin1Char('0')));
    type(edit("txtDosageKg"), QStringLiteral("^1") + QString(30, QLatin1Char('0')));
    type(edit("txtLiquidPer"), QStringLiteral("1"));
    // Each 1e30 stays within float range, so the boxes are read and passed on; the overflow comes
    // from the component and gets the same message as the forty nines.
    calculate();
    EXPECT_EQ(text("txtResult"), Prompt);
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("An overflow has occurred. Please enter smaller numbers."));
}

// A keyboard user: Enter moves on from each box and the weight option until Calculate Dosage
// has the focus, and Enter there (Return or the keypad's Enter) presses it.
TEST_F(DosageCalculate, EnterMovesOntoCalculateDosageAndPressesIt)
{
    useRealComponent();
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
        // Both passes reopen the same loaded form. "^" replaces the first pass's entries, and the
        // result box is cleared so that the second result has to be new.
        open();
        edit("txtWeight")->setFocus(Qt::OtherFocusReason);
        // Each string goes to whichever widget has the focus. Enter in the weight box reaches
        // optPounds, a bare Enter there moves through optPerKg into the dose box, and from there
        // the per box (where a bare Enter keeps its 1), the tablet box and finally Calculate
        // Dosage follow.
        for (const char *keys : {"^22\n", "\n", "^10\n", "\n", "^250\n"})
            type(QApplication::focusWidget(), QLatin1String(keys));
        ASSERT_EQ(focused(), QStringLiteral("cmdCalculate"));
        // The keypad's Enter is sent with KeypadModifier, as a real keypad press carries it.
        QTest::keyClick(QApplication::focusWidget(), enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(text("txtResult"), QStringLiteral("Dose: 99.79 mg = 0.40 tablet(s)"));
        control<QPlainTextEdit>(QStringLiteral("txtResult"))->clear();
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
