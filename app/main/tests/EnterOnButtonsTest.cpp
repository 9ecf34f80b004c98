#include "MainWindowTestSupport.h"

#include "DGIPopup.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"
#include "DataBang.h"
#include "DosageCalc.h"
#include "EditClient.h"
#include "EditPatient.h"
#include "HelpManifest.h"
#include "HelpWindow.h"
#include "InteractionMatrix.h"
#include "InteractionViewer.h"
#include "PrescriptionGenerator.h"
#include "frmAbout.h"
#include "frmAppSettings.h"
#include "frmCIPrintOption.h"
#include "frmCancelShowDrug.h"
#include "frmCatViewer.h"
#include "frmImport.h"
#include "frmInteractionWarning.h"
#include "frmInteractionWarningExt.h"
#include "frmManageClients.h"
#include "frmNoInteractions.h"
#include "frmPracticeInfo.h"
#include "frmPrintNoSave.h"
#include "frmPrintPreview.h"
#include "frmDevedudezazurChart.h"
#include "frmReferences.h"
#include "frmViewComments.h"

#include <QAbstractButton>
#include <QDialog>
#include <QDir>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using MainTest::MainWindowTest;

struct WindowCase {
    const char *name;
    std::function<QWidget *()> open; // the window, loaded and ready to show
};

QString nameOf(const QAbstractButton *button)
{
    return button->objectName().isEmpty() ? button->text() : button->objectName();
}

bool isCommandButton(const QAbstractButton *button)
{
    return qobject_cast<const QPushButton *>(button) || qobject_cast<const QToolButton *>(button);
}

// Cuts off the handlers of every push and tool button of `window` and records each press in
// `pressed` instead.
void recordPresses(QWidget *window, QStringList &pressed)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!isCommandButton(button))
            continue;
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, window, [&pressed, button] { pressed << nameOf(button); });
    }
}

// Presses, by Return and by the keypad's Enter, every push and tool button a window shows, on
// every page of its tab widgets; each button enabled for its turn, and every button's own
// handlers cut off, so only the presses are seen. Returns the buttons pressed.
QSet<QString> expectEnterPressesEachButton(QWidget *window)
{
    QStringList pressed;
    recordPresses(window, pressed);
    QSet<QString> tested;
    const auto pressShownButtons = [&] {
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!isCommandButton(button) || button->window() != window || !button->isVisibleTo(window)
                || tested.contains(nameOf(button)))
                continue;
            button->setEnabled(true);
            if (!button->isEnabled())
                continue; // inside a disabled frame: it cannot have the focus
            SCOPED_TRACE(nameOf(button).toStdString());
            tested << nameOf(button);
            pressed.clear();
            button->setFocus(Qt::TabFocusReason);
            QTest::keyClick(button, Qt::Key_Return);
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(pressed, QStringList(2, nameOf(button)));
            EXPECT_TRUE(window->isVisible());
        }
    };
    pressShownButtons();
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            pressShownButtons();
        }
    }
    return tested;
}

class EnterOnButtons : public MainWindowTest {};

// Enter on a focused button presses it in every window of the program that has buttons, plain
// windows (main window, prescription writer, interaction window, dosage calculator, help) as
// well as dialogs, and whether or not the button is a default button. (The charts and the
// reference pages have none.)
TEST_F(EnterOnButtons, EnterPressesTheFocusedButtonInEveryWindow)
{
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));
    const HelpManifest book = HelpManifest::load(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")));
    std::unique_ptr<HelpWindow> help;
    const QList<WindowCase> windows = {
        {"QELInterfaceMain", [this] { return main; }},
        {"PrescriptionGenerator",
         [] {
             auto *writer = Forms::get<PrescriptionGenerator>();
             writer->frmInit();
             return writer;
         }},
        {"InteractionMatrix", [] { return Forms::get<InteractionMatrix>(); }},
        {"DosageCalc", [] { return Forms::get<DosageCalc>(); }},
        {"HelpWindow",
         [&] {
             help = std::make_unique<HelpWindow>(book, book.window(QStringLiteral("Main")));
             return help.get();
         }},
        {"frmManageClients", [] { return Forms::get<frmManageClients>(); }},
        {"EditClient", [] { return Forms::get<EditClient>(); }},
        {"EditPatient", [] { return Forms::get<EditPatient>(); }},
        {"InteractionViewer", [] { return Forms::get<InteractionViewer>(); }},
        {"frmCatViewer", [] { return Forms::get<frmCatViewer>(); }},
        {"frmInteractionWarning", [] { return Forms::get<frmInteractionWarning>(); }},
        {"frmInteractionWarningExt", [] { return Forms::get<frmInteractionWarningExt>(); }},
        {"frmCIPrintOption", [] { return Forms::get<frmCIPrintOption>(); }},
        {"frmPrintPreview", [] { return Forms::get<frmPrintPreview>(); }},
        {"frmAbout", [] { return Forms::get<frmAbout>(); }},
        {"frmAppSettings", [] { return Forms::get<frmAppSettings>(); }},
        {"frmPracticeInfo", [] { return Forms::get<frmPracticeInfo>(); }},
        {"frmImport", [] { return Forms::get<frmImport>(); }},
        {"frmViewComments", [] { return Forms::get<frmViewComments>(); }},
        {"frmCancelShowDrug", [] { return Forms::get<frmCancelShowDrug>(); }},
        {"frmPrintNoSave", [] { return Forms::get<frmPrintNoSave>(); }},
        {"frmNoInteractions", [] { return Forms::get<frmNoInteractions>(); }},
        {"DGIPopup", [] { return Forms::get<DGIPopup>(); }},
        {"DTCIPopup", [] { return Forms::get<DTCIPopup>(); }},
        {"DTDIPopup", [] { return Forms::get<DTDIPopup>(); }},
        {"DataBang", [] { return Forms::get<DataBang>(); }},
    };
    for (const WindowCase &c : windows) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.open();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        EXPECT_FALSE(expectEnterPressesEachButton(window).isEmpty());
        window->hide();
    }
}

struct DialogEnter {
    const char *name;
    std::function<QWidget *()> open;
    const char *target;  // the control Enter goes to: a text box where the dialog has one, else
                         // another control that is no button; "" for the dialog itself
    const char *pressed; // the dialog's named default, or "" for nothing
};

// Enter outside the buttons of every dialog of the program: it presses the default button
// where the dialog names one (the reminders' OK) and nothing anywhere else. Every button's
// handlers are cut off; what Enter pressed is recorded, and whether it closed the dialog.
TEST_F(EnterOnButtons, EnterOutsideTheButtonsPressesADialogsNamedDefaultOrNothing)
{
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));
    const auto chart = [] {
        auto *window = Forms::get<frmDevedudezazurChart>();
        window->setTag(QStringLiteral("Dogs"));
        return window;
    };
    const QList<DialogEnter> dialogs = {
        {"frmManageClients", [] { return Forms::get<frmManageClients>(); }, "MCClientComboBox", ""},
        {"EditClient", [] { return Forms::get<EditClient>(); }, "txtName", ""},
        {"EditPatient", [] { return Forms::get<EditPatient>(); }, "txtName", ""},
        {"InteractionViewer", [] { return Forms::get<InteractionViewer>(); }, "Text1", ""},
        {"frmCatViewer", [] { return Forms::get<frmCatViewer>(); }, "", ""}, // its list uses Enter itself
        {"frmInteractionWarning", [] { return Forms::get<frmInteractionWarning>(); }, "", ""}, // lists only
        {"frmInteractionWarningExt", [] { return Forms::get<frmInteractionWarningExt>(); }, "", ""},
        {"frmCIPrintOption", [] { return Forms::get<frmCIPrintOption>(); }, "cmbLargeTypes", ""},
        {"frmPrintPreview", [] { return Forms::get<frmPrintPreview>(); }, "HtmlPane_0", ""},
        {"frmDevedudezazurChart", chart, "cmbDrugs", ""},
        {"frmAbout", [] { return Forms::get<frmAbout>(); }, "", ""},
        {"frmReferences", [] { return Forms::get<frmReferences>(); }, "", ""},
        {"frmAppSettings", [] { return Forms::get<frmAppSettings>(); }, "chkDefaultPrinter", ""},
        {"frmPracticeInfo", [] { return Forms::get<frmPracticeInfo>(); }, "txtPracticeName", ""},
        {"frmImport", [] { return Forms::get<frmImport>(); }, "Text1", ""},
        {"frmViewComments", [] { return Forms::get<frmViewComments>(); }, "chkDontDisplay", "cmdOK"},
        {"frmCancelShowDrug", [] { return Forms::get<frmCancelShowDrug>(); }, "chkDontDisplay", "cmdOK"},
        {"frmPrintNoSave", [] { return Forms::get<frmPrintNoSave>(); }, "chkDontDisplay", "cmdOK"},
        {"frmNoInteractions", [] { return Forms::get<frmNoInteractions>(); }, "chkDontDisplay", "cmdOK"},
        {"DGIPopup", [] { return Forms::get<DGIPopup>(); }, "DGInteractionTextBox", ""},
        {"DTCIPopup", [] { return Forms::get<DTCIPopup>(); }, "DTCInteractionTextBox", ""},
        {"DTDIPopup", [] { return Forms::get<DTDIPopup>(); }, "DTDInteractionTextBox", ""},
    };
    for (const DialogEnter &c : dialogs) {
        SCOPED_TRACE(c.name);
        QWidget *window = c.open();
        auto *dialog = qobject_cast<QDialog *>(window);
        ASSERT_NE(dialog, nullptr);
        QStringList pressed;
        recordPresses(dialog, pressed);
        int finished = -1;
        QObject::connect(dialog, &QDialog::finished, dialog, [&finished](int result) { finished = result; });
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        QWidget *target = *c.target ? dialog->findChild<QWidget *>(QLatin1String(c.target)) : nullptr;
        ASSERT_EQ(target != nullptr, *c.target != 0);
        if (target) {
            target->setFocus(Qt::TabFocusReason);
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused == target || target->isAncestorOf(focused));
            QTest::keyClick(focused, Qt::Key_Return);
        } else {
            if (QWidget *focused = dialog->focusWidget())
                focused->clearFocus();
            QTest::keyClick(dialog, Qt::Key_Return);
        }
        EXPECT_EQ(pressed.join(QLatin1Char(',')), QLatin1String(c.pressed));
        EXPECT_EQ(finished, -1);
        EXPECT_TRUE(dialog->isVisible());
        QObject::disconnect(dialog, &QDialog::finished, dialog, nullptr);
        dialog->hide();
    }
}

}
