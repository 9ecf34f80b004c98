/*
 * Tests the client-info option dialog through the Forms registry, with a recording opener and a
 * fake prescription writer. Each test builds the drug and client databases from the rows below and
 * opens the dialog by the print jobs' protocol. It then drives the dialog modally from a
 * zero-delay timer and checks the lists, the shown choice, the input focus and the calls the
 * opener receives. TearDown requires that no message box appeared and unloads every form, flushing
 * deferred deletes so the next test starts without a dialog.
 */
#include "Forms.h"
#include "IClientInfoOptionOpener.h"
#include "IPrescriptionWriterState.h"
#include "KorbaseTestEnvironment.h"
#include "RecordingMessageService.h"
#include "frmCIPrintOption.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// By descending Sequencer: Llama, Cattle, Horse, Goat are large; Dog, Cat, General small;
// Ferret ("small animal") and Iguana ("Exotic") belong to neither list.
const char *const DrugRows =
    "INSERT INTO animalTypes (Animal_Type, Animal_Size, Sequencer) VALUES"
    " ('General', 'Small Animal', 0), ('Cat', 'Small Animal', 1), ('Goat', 'Large Animal', 2),"
    " ('Dog', 'Small Animal', 3), ('Horse', 'Large Animal', 4), ('Iguana', 'Exotic', 5),"
    " ('Cattle', 'Large Animal', 6), ('Ferret', 'small animal', 7), ('Llama', 'Large Animal', 8);";

// Patient numbers 20 to 25 cover the preselection cases: Rex an exact Dog, Spot a lower-case dog,
// Iggy an Exotic, Fifi a Poodle in no list and Fred a lower-case size.
const char *const ClientRows =
    "INSERT INTO clients (Client_ID, Name) VALUES (1, 'Smith');"
    "INSERT INTO patients (Patient_ID, Client_ID, Patient_Name, Patient_Type, Patient_Size) VALUES"
    " (20, 1, 'Rex', 'Dog', 'Small Animal'), (21, 1, 'Nanny', 'Goat', 'Large Animal'),"
    " (22, 1, 'Spot', 'dog', 'Small Animal'), (23, 1, 'Iggy', 'Iguana', 'Exotic'),"
    " (24, 1, 'Fifi', 'Poodle', 'Small Animal'), (25, 1, 'Fred', 'Ferret', 'small animal');";

// The writer's progress line: a cancelled writer run must empty it, and any other run must leave
// it.
const QString Working = QStringLiteral("Printing...");

// The window that opened the dialog: what it was told, in order.
class RecordingOpener : public IClientInfoOptionOpener {
public:
    // Each call is appended in order, so a test compares the whole sequence; Continue, for
    // example, gives the mode and then the type.
    void setCIPrnMode(const QString &size) override { calls << QStringLiteral("CIPrnMode=") + size; }
    void setCIAnType(const QString &type) override { calls << QStringLiteral("CIAnType=") + type; }
    void setLblCancel(const QString &caption) override { calls << QStringLiteral("lblCancel=") + caption; }
    QStringList calls;
};

// The prescription writer as the dialog reads it.
class FakeWriter : public QWidget, public IPrescriptionWriterState {
public:
    bool PGIsOpen() const override { return true; }
    bool ValidPatient() const override { return validPatient; }
    std::optional<qint32> PatientID() const override { return patientId; }
    QString clientText() const override { return QStringLiteral("Smith"); }
    QString patientText() const override { return QString(); }
    QString prescriptionText() const override { return QString(); }
    QString vetComments() const override { return QString(); }
    QString progressText() const override { return progress; }
    void setProgressText(const QString &text) override { progress = text; }

    // By default a valid patient with no number, so preFill selects nothing until a case sets
    // patientId.
    bool validPatient = true;
    std::optional<qint32> patientId;
    QString progress = Working;
};

QStringList answer(const QString &size, const QString &type)
{
    return {QStringLiteral("CIPrnMode=") + size, QStringLiteral("CIAnType=") + type};
}

class ClientInfoOption : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(DrugRows));
        env.buildFromSchema(QStringLiteral("qelclients.mdb"), QStringLiteral("clientdb"), QLatin1String(ClientRows));
        // Loaded through Forms and kept for the whole test; cases change its fields in place.
        writer = Forms::get<FakeWriter>();
    }

    void TearDown() override
    {
        EXPECT_TRUE(messages.boxes().isEmpty());
        Forms::unloadAll();
        // Deferred deletes are flushed so an unloaded dialog is destroyed before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The opening protocol of the print jobs.
    frmCIPrintOption *open(RecordingOpener &opener, bool writerRun)
    {
        dialog = Forms::get<frmCIPrintOption>();
        dialog->setOpener(&opener);
        dialog->setCalledByPG(writerRun);
        // preFill is called only in a writer run, as the print jobs call it.
        if (writerRun)
            dialog->preFill();
        return dialog;
    }

    // Shows the dialog modally and lets `user` work in it; it must end the dialog.
    void run(const std::function<void()> &user)
    {
        // exec blocks, so the user's actions are queued on a zero timer and run inside the
        // dialog's own event loop; if they leave the dialog visible, the test fails and reject
        // lets exec return instead of hanging.
        QTimer::singleShot(0, dialog, [this, user] {
            user();
            if (dialog && dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->reject();
            }
        });
        dialog->exec();
    }

    template <typename T = QWidget>
    T *control(const char *name) const
    {
        T *found = dialog->findChild<T *>(QLatin1String(name));
        // EXPECT rather than ASSERT, so a missing control is reported by name and the caller then
        // gets a null pointer.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) const { QTest::mouseClick(control<QAbstractButton>(name), Qt::LeftButton); }
    // The user enters a list and moves down it `steps` entries with the arrow key.
    void choose(const char *list, int steps) const
    {
        auto *box = control<QComboBox>(list);
        // The list gets focus as a mouse click would give it; each Down moves one entry starting
        // from no entry, so in Dog, Cat, General two steps reach Cat, and in the large list four
        // steps reach Goat.
        box->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(box, Qt::Key_Down);
    }

    // "option|large type|small type", as the dialog shows it now.
    QString choice() const
    {
        QString option;
        // The checked names are joined, so two checked buttons would show as, say, LargeSmall and
        // fail the comparison.
        for (const char *name : {"Large", "Small", "Both"}) {
            if (control<QRadioButton>(name)->isChecked())
                option += QLatin1String(name);
        }
        return option + QLatin1Char('|') + control<QComboBox>("cmbLargeTypes")->currentText() + QLatin1Char('|')
            + control<QComboBox>("cmbSmallTypes")->currentText();
    }
    QString focused() const { return dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString(); }

    static QStringList entries(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    FakeWriter *writer = nullptr;
    QPointer<frmCIPrintOption> dialog;
};

TEST_F(ClientInfoOption, OpensWithTheTypesOfEachSizeByDescendingSequencerAndBothChosen)
{
    RecordingOpener opener;
    open(opener, false);

    EXPECT_EQ(dialog->objectName(), QStringLiteral("frmCIPrintOption"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Client Info Print Option:"));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Show \"Client Info\" for which type of Animals?"));
    EXPECT_EQ(control<QAbstractButton>("Large")->text(), QStringLiteral("Large"));
    EXPECT_EQ(control<QAbstractButton>("Small")->text(), QStringLiteral("Small"));
    EXPECT_EQ(control<QAbstractButton>("Both")->text(), QStringLiteral("Both"));
    EXPECT_EQ(control<QAbstractButton>("Command1")->text(), QStringLiteral("Continue"));
    EXPECT_EQ(control<QAbstractButton>("Command2")->text(), QStringLiteral("Cancel"));

    auto *large = control<QComboBox>("cmbLargeTypes");
    auto *small = control<QComboBox>("cmbSmallTypes");
    EXPECT_FALSE(large->isEditable());
    EXPECT_FALSE(small->isEditable());
    // Descending Sequencer gives Llama 8, Cattle 6, Horse 4, Goat 2 and Dog 3, Cat 1, General 0;
    // Ferret's lower-case size and Iguana's Exotic keep them out of both lists.
    EXPECT_EQ(entries(large), (QStringList{"Llama", "Cattle", "Horse", "Goat"}));
    EXPECT_EQ(entries(small), (QStringList{"Dog", "Cat", "General"}));
    // Both is checked and neither list shows an entry.
    EXPECT_EQ(choice(), QStringLiteral("Both||"));
}

// What the user picks reaches the opener; a list entered selects its size and clears the
// other list, a size moves the focus into its list, Both clears both lists.
TEST_F(ClientInfoOption, ContinueHandsTheOpenerTheChosenSizeAndType)
{
    struct Case {
        const char *name;
        std::function<void()> user;
        const char *shown;
        const char *focus;
        QStringList answer;
    };
    const QList<Case> cases = {
        {"size without a type", [&] { click("Small"); }, "Small||", "cmbSmallTypes", answer("Small", "")},
        {"a small type", [&] { click("Small"); choose("cmbSmallTypes", 2); }, "Small||Cat", "cmbSmallTypes",
         answer("Small", "Cat")},
        {"a large type clears the small one",
         [&] {
             click("Small");
             choose("cmbSmallTypes", 1);
             // Small and then Dog are chosen, then four steps into the large list reach Goat;
             // entering that list selects Large and clears Dog.
             choose("cmbLargeTypes", 4);
         },
         "Large|Goat|", "cmbLargeTypes", answer("Large", "Goat")},
        {"the large size after a small type", [&] { choose("cmbSmallTypes", 1); click("Large"); }, "Large||",
         "cmbLargeTypes", answer("Large", "")},
        {"Both clears both lists", [&] { choose("cmbLargeTypes", 1); click("Both"); }, "Both||", "Both",
         answer("Both", "")},
    };
    // Each case gets its own opener but the same dialog object, since Continue keeps the dialog
    // loaded.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOpener opener;
        open(opener, false);
        run([&] {
            c.user();
            EXPECT_EQ(choice(), QLatin1String(c.shown));
            EXPECT_EQ(focused(), QLatin1String(c.focus));
            click("Command1");
        });
        EXPECT_EQ(opener.calls, c.answer);
        EXPECT_EQ(choice(), QStringLiteral("Both||")); // ready for the next run
    }
}

TEST_F(ClientInfoOption, WriterRunsOpenWithThePatientsSizeAndExactTypeWithoutEnteringTheList)
{
    struct Case {
        const char *name;
        bool writerRun;
        bool validPatient;
        std::optional<qint32> patientId;
        const char *shown;
    };
    // Only exact text matches: a lower-case dog still gets Small but no type, and a lower-case
    // size or an Exotic one leaves Both.
    const QList<Case> cases = {
        {"small patient of a listed type", true, true, 20, "Small||Dog"},
        {"large patient of the last large type", true, true, 21, "Large|Goat|"},
        {"type in another letter case", true, true, 22, "Small||"},
        {"type in no list", true, true, 24, "Small||"},
        {"size of neither list", true, true, 23, "Both||"},
        {"size in another letter case", true, true, 25, "Both||"},
        {"no such patient", true, true, 99, "Both||"},
        {"no valid patient", true, false, 20, "Both||"},
        {"no patient number", true, true, std::nullopt, "Both||"},
        {"not the writer's run", false, true, 20, "Both||"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writer->validPatient = c.validPatient;
        writer->patientId = c.patientId;
        RecordingOpener opener;
        open(opener, c.writerRun);
        // The repeat also comes in the non-writer case, where the choice must stay Both.
        dialog->preFill(); // a second call changes nothing
        // The input focus stays on Both even when a size and type are selected.
        EXPECT_EQ(focused(), QStringLiteral("Both"));
        QStringList shown = QString::fromLatin1(c.shown).split(QLatin1Char('|'));
        run([&] {
            EXPECT_EQ(choice(), QLatin1String(c.shown));
            EXPECT_EQ(focused(), QStringLiteral("Both"));
            click("Command1");
        });
        // The answered type is the shown size's entry, the large one for Large and otherwise the
        // small one, so Small||Dog expects Small and Dog, and Both|| expects two empty values.
        EXPECT_EQ(opener.calls, answer(shown[0], shown[0] == QLatin1String("Large") ? shown[1] : shown[2]));
        // Continue would keep the dialog loaded with its lists, so it is unloaded here to load and
        // prefill anew.
        Forms::unload<frmCIPrintOption>(); // each case loads afresh
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ClientInfoOption, EveryWayOfCancellingTellsTheOpenerAndUnloadsTheDialog)
{
    const QList<std::pair<const char *, std::function<void()>>> ways = {
        {"Cancel", [this] { click("Command2"); }},
        {"Esc", [this] { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close box", [this] { dialog->close(); }},
    };
    for (const auto &[way, cancel] : ways) {
        for (bool writerRun : {true, false}) {
            SCOPED_TRACE(std::string(way) + (writerRun ? " in a writer run" : " in another run"));
            writer->patientId = 20;
            writer->progress = Working;
            RecordingOpener opener;
            open(opener, writerRun);
            run(cancel);
            // A cancel tells the opener only its cancel caption, never a size or type.
            EXPECT_EQ(opener.calls, QStringList{"lblCancel=Cancel"});
            // Only the writer's run empties the writer's progress line.
            EXPECT_EQ(writer->progress, writerRun ? QString() : Working);
            EXPECT_FALSE(Forms::isLoaded<frmCIPrintOption>());
            // Unloading deletes the dialog later, so posted deletes are flushed before the pointer
            // is checked.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(dialog.isNull());
        }
    }
}

// After Continue the dialog waits hidden with its lists; the next run answers its own opener.
// Only an unload makes it read the types again.
TEST_F(ClientInfoOption, ContinueKeepsTheDialogForTheNextRunAndCancelMakesItReadTheTypesAgain)
{
    writer->patientId = 20;
    RecordingOpener preview;
    open(preview, true);
    run([&] { click("Command1"); });
    EXPECT_EQ(preview.calls, answer("Small", "Dog"));
    // Flushed so that, had Continue unloaded the dialog, the pointer would now be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(dialog->isVisible());
    // The hidden dialog still holds the last run's writer flag until the next opener sets it.
    EXPECT_TRUE(dialog->calledByPG());

    // Alpaca, with Sequencer 9, would head the large list if the types were read again.
    runScript(env.programFile(QStringLiteral("QEL.mde")),
              QStringLiteral("INSERT INTO animalTypes VALUES ('Alpaca', 'Large Animal', 9);"));
    RecordingOpener printWindow;
    frmCIPrintOption *again = open(printWindow, false);
    // The same object comes back, and its large list still lacks Alpaca.
    EXPECT_EQ(again, dialog.data());
    EXPECT_EQ(entries(control<QComboBox>("cmbLargeTypes")), (QStringList{"Llama", "Cattle", "Horse", "Goat"}));
    run([&] {
        // Three steps down the large list reach Horse.
        choose("cmbLargeTypes", 3);
        click("Command1");
    });
    EXPECT_EQ(printWindow.calls, answer("Large", "Horse"));
    // The earlier opener received nothing more.
    EXPECT_EQ(preview.calls, answer("Small", "Dog"));

    RecordingOpener cancelled;
    open(cancelled, false);
    run([&] { click("Command2"); });
    RecordingOpener afterCancel;
    open(afterCancel, false);
    // The dialog loaded after a cancel reads the types again, with Alpaca first.
    EXPECT_EQ(entries(control<QComboBox>("cmbLargeTypes")), (QStringList{"Alpaca", "Llama", "Cattle", "Horse", "Goat"}));
}

}
