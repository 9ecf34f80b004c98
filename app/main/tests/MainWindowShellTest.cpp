/*
 * Drives the main window after load(): the state of its tabs, boxes and buttons before any drug,
 * the hidden windows preloaded with it and the order in which they unload on exit, and what its
 * buttons and menus open, with which owner and modality. modalOpenedBy and ModalSteps let a test
 * act inside a modal window that a click starts, since the click only returns once that window
 * ends. loads, unloads and messages record form lifecycles and message boxes across a test, and
 * most tests end by expecting no message box.
 */
#include "MainWindowTestSupport.h"

#include "AppGlobals.h"
#include "DGIPopup.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"
#include "DosageCalc.h"
#include "DrugDataUpdates.h"
#include "DrugSearchPanel.h"
#include "DxoSettingsKey.h"
#include "ErrorBoundary.h"
#include "HtmlDocument.h"
#include "HtmlView.h"
#include "InteractionMatrix.h"
#include "LoopbackHttpServer.h"
#include "ModalSteps.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrescriptionGenerator.h"
#include "PrintSink.h"
#include "ProgramFolder.h"
#include "RegistryComponent.h"
#include "TestSqlite.h"
#include "UpdateServiceOptions.h"
#include "VersionRecord.h"
#include "frmCIPrintOption.h"
#include "frmDevedudezazurChart.h"
#include "frmPrintPreview.h"
#include "frmReference.h"
#include "hdnBrowserForm.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QNetworkProxy>
#include <QPointer>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using MainTest::MainWindowTest;

class MainWindowShell : public MainWindowTest {
protected:
    // Named lookups into the main window's controls; SSTab1 is the tab widget.
    QAction *action(const QString &name) const { return control<QAction>(name); }
    QMenu *menu(const QString &name) const { return control<QMenu>(name); }
    QTabWidget *tabs() const { return control<QTabWidget>(QStringLiteral("SSTab1")); }

    // The class of the modal window `trigger` opens (closed again at once, or with `accept` ended
    // as its Continue or OK button ends it), or "" for none.
    QString modalOpenedBy(const std::function<void()> &trigger, QWidget **owner = nullptr, bool accept = false)
    {
        QString opened;
        // A zero-time single-shot timer started before trigger() fires only from an event loop;
        // when trigger() runs a modal window's loop, it fires there and finds that window as the
        // active modal widget.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                // The recorded name is the class name from the meta-object, for example
                // frmCIPrintOption.
                opened = QLatin1String(modal->metaObject()->className());
                if (owner)
                    *owner = modal->parentWidget();
                auto *dialog = qobject_cast<QDialog *>(modal);
                // accept() ends a dialog as its Continue or OK does; in every other case,
                // including a modal window that is not a QDialog, the window is simply closed.
                if (accept && dialog)
                    dialog->accept();
                else
                    modal->close();
            }
        });
        timer.start(0);
        // If trigger() opens no modal window, it returns before the timer can fire, and the timer
        // is destroyed with this frame, so opened stays empty and nothing fires afterwards.
        trigger();
        return opened;
    }
};

TEST_F(MainWindowShell, LoadFillsTheBoxesPreloadsTheHiddenWindowsAndWaitsForAFirstDrug)
{
    load();

    EXPECT_EQ(main->windowTitle(), QStringLiteral("DXO - Dexoria"));
    EXPECT_TRUE(main->isVisible());
    QStringList captions;
    for (int i = 0; i < tabs()->count(); ++i)
        captions << tabs()->tabText(i);
    EXPECT_EQ(captions, (QStringList{"Start", "Search", "Drug Info", "Comments", "Client Info", "Available Forms",
                                     "Charts"}));
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // Before a drug, only Start, Search and Charts (indices 0, 1 and 6) can be reached.
    for (int i = 0; i < tabs()->count(); ++i)
        EXPECT_EQ(tabs()->isTabEnabled(i), i < 2 || i == 6) << i;

    // Nothing about a drug until one is shown.
    EXPECT_FALSE(control(QStringLiteral("WebBrowser1"))->isVisible());
    EXPECT_FALSE(control(QStringLiteral("WebBrowser2"))->isVisible());
    // Six bars, each with a print and a help button; both print buttons stay disabled until a drug
    // is shown.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(button(QStringLiteral("cmdBBPrintClientInfo_%1").arg(i))->isEnabled()) << i;
        EXPECT_FALSE(button(QStringLiteral("cmdBBPrintDrugInfo_%1").arg(i))->isEnabled()) << i;
        // The bars of the drug tabs are out of reach with their tabs.
        EXPECT_EQ(button(QStringLiteral("cmdTabHelp_%1").arg(i))->isEnabled(), i == 0 || i == 4) << i;
    }
    EXPECT_FALSE(menu(QStringLiteral("mnuFilePP"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("SrchBtn"))->isEnabled());
    for (const char *hidden : {"cmdBack", "cmdForward", "lblCD", "callingDrugID", "callingGenName", "lblPatientID",
                               "SearchOutputHeader", "SearchOutputHeaderExt", "SearchOutputList"})
        EXPECT_TRUE(control(QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_FALSE(button(QStringLiteral("cmdBack"))->isEnabled());
    EXPECT_FALSE(button(QStringLiteral("cmdForward"))->isEnabled());
    // The hidden labels still hold their own names as captions, since no drug has filled them.
    EXPECT_EQ(caption(QStringLiteral("callingDrugID")), QStringLiteral("callingDrugID"));
    EXPECT_EQ(caption(QStringLiteral("callingGenName")), QStringLiteral("callingGenName"));
    // The history holds a single empty entry, which later drugs are appended after.
    EXPECT_EQ(main->drugHistory(), QStringList{QString()});

    // The boxes keep their sources' order; only the client / patient box carries item data.
    EXPECT_EQ(entries(box(1)), (QStringList{"Abcdef", "Abcdefgh", "Amoxicillin", "Carprofen", "Xylazine"}));
    EXPECT_EQ(entries(box(2)), (QStringList{"Amoxi-Tabs", "Novox", "Rimadyl"}));
    EXPECT_EQ(entries(box(3)), (QStringList{"Antibiotics", "NSAIDs"}));
    EXPECT_EQ(entries(box(4)), (QStringList{"Musculoskeletal", "Nervous System"}));
    EXPECT_EQ(entries(box(5)), (QStringList{"Adams / Bella", "Smith / Rex", "Smith / Tom"}));
    // Item data carry the IDs: the first entry has 12 and the third has 11, so the box is not
    // ordered by ID.
    EXPECT_EQ(box(5)->itemData(0).toInt(), 12);
    EXPECT_EQ(box(5)->itemData(2).toInt(), 11);
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(box(n)->currentText(), QString()) << n;
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked());

    // The main window loads first, then its six preloaded windows in this order.
    EXPECT_EQ(loads, (QStringList{"QELInterfaceMain", "DGIPopup", "DTCIPopup", "DTDIPopup", "DosageCalc",
                                  "PrescriptionGenerator", "InteractionMatrix"}));
    const QList<QWidget *> preloaded = {Forms::loaded<DGIPopup>(), Forms::loaded<DTCIPopup>(),
                                        Forms::loaded<DTDIPopup>(), Forms::loaded<DosageCalc>(),
                                        Forms::loaded<PrescriptionGenerator>(), Forms::loaded<InteractionMatrix>()};
    for (QWidget *window : preloaded) {
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
    }
    // The interaction matrix's ten boxes hold every drug with its ID (popLists), show none,
    // and only the first is open.
    auto *matrix = Forms::get<InteractionMatrix>();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto *drugBox = matrix->findChild<QComboBox *>(QStringLiteral("Combo_%1").arg(i));
        ASSERT_NE(drugBox, nullptr);
        EXPECT_EQ(entries(drugBox), (QStringList{"Abcdef", "Abcdefgh", "Amoxicillin", "Carprofen", "Xylazine"}));
        // Carprofen, at index 3, carries ID 5.
        EXPECT_EQ(drugBox->itemData(3).toInt(), 5);
        EXPECT_EQ(drugBox->currentText(), QString());
        // Only Combo_0 is enabled; the tool-button test shows Combo_1 opening once Combo_0 holds a
        // drug.
        EXPECT_EQ(drugBox->isEnabled(), i == 0);
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, ExitUnloadsThePreloadedAndPrintWindowsInOrderAndLeavesTheReferencePageOpen)
{
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Amoxicillin"));
    // The sheet's options cancelled: the option dialog has gone again, the print window stays.
    EXPECT_EQ(modalOpenedBy([&] { button(QStringLiteral("cmdBBPrintClientInfo_2"))->click(); }),
              QStringLiteral("frmCIPrintOption"));
    // The body surface area button opens the reference page, which exit must leave alone; the
    // QPointer would become null if it were deleted.
    button(QStringLiteral("cmdBSAChart"))->click();
    QPointer<QWidget> reference = Forms::loaded<frmReference>();
    ASSERT_TRUE(reference);

    // From here on, only what exit loads and unloads is recorded.
    loads.clear();
    unloads.clear();
    action(QStringLiteral("mnuFileExit"))->trigger();
    // Unloads done through deferred deletion take effect only once DeferredDelete events are
    // delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The preloaded windows unload in their own order (PrescriptionGenerator before DosageCalc,
    // unlike the load), then hdnBrowserForm, with the main window last.
    EXPECT_EQ(unloads, (QStringList{"DGIPopup", "DTCIPopup", "DTDIPopup", "PrescriptionGenerator", "DosageCalc",
                                    "InteractionMatrix", "hdnBrowserForm", "QELInterfaceMain"}));
    EXPECT_FALSE(loads.contains(QStringLiteral("frmCIPrintOption"))); // never made only to go again
    EXPECT_FALSE(Forms::isLoaded<QELInterfaceMain>());
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->isVisible());
}

TEST_F(MainWindowShell, ToolButtonsOpenTheirWindowsWithoutOwnerAndPresetTheCurrentDrug)
{
    load();
    struct Case {
        QString buttonPrefix;
        QWidget *window;
        std::function<QString()> preset; // what the window was asked to preset last
        std::function<void()> unsettle;  // leaves the window showing something else
    };
    auto *matrix = Forms::get<InteractionMatrix>();
    auto *writer = Forms::get<PrescriptionGenerator>();
    auto *dosage = Forms::get<DosageCalc>();
    const auto matrixBox = [matrix](int i) { return matrix->findChild<QComboBox *>(QStringLiteral("Combo_%1").arg(i)); };
    const Case cases[] = {
        // The matrix's first box shows the drug preset, the second opens once it is taken.
        {QStringLiteral("InteractionMatrix"), matrix,
         [matrixBox] { return matrixBox(0)->currentText() + (matrixBox(1)->isEnabled() ? QStringLiteral(" +") : QString()); },
         [matrix] { static_cast<IInteractionMatrix *>(matrix)->frmInit(QStringLiteral("Xylazine")); }},
        {QStringLiteral("PrescribeToPatient"), writer, [writer] { return writer->findChild<QComboBox *>(QStringLiteral("PGDrugComboBox"))->currentText(); },
         [] {}},
        // frmInit does nothing: the loaded calculator opens as the user left it.
        {QStringLiteral("LaunchDosageCalc"), dosage,
         [] { return Forms::loaded<DosageCalc>()->findChild<QLineEdit *>(QStringLiteral("txtWeight"))->text(); },
         [] {}},
    };
    // A weight typed before any click must survive every click, since the calculator keeps its
    // state.
    dosage->findChild<QLineEdit *>(QStringLiteral("txtWeight"))->setText(QStringLiteral("22"));
    // Expected presets by case index: before a drug, the matrix shows nothing with Combo_1 closed,
    // the writer shows its prompt and the calculator shows the typed weight; after Carprofen is
    // shown, the matrix shows Carprofen with Combo_1 open ("Carprofen +") and the writer shows
    // Carprofen.
    const QStringList beforeDrug = {"", "Select Drug to Prescribe", "22"};
    const QStringList afterDrug = {"Carprofen +", "Carprofen", "22"};
    // A drug added after the load: the matrix's boxes are filled at the load only.
    runScript(env.programFile(QStringLiteral("QEL.mde")),
              QStringLiteral("INSERT INTO drugs (DrugID, Generic_Name, Pharmacology, Indications, Comments)"
                             " VALUES (9, 'Zonisamide', '', '', '');"));

    // Each button is tried first with no drug shown, then after Carprofen is shown, which puts all
    // six bars in reach.
    for (bool drugShown : {false, true}) {
        if (drugShown)
            main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));
        // The Quick Menu's button and those of the bars in reach (before a drug, the bars of
        // the Search and Charts tabs).
        const QList<int> bars = drugShown ? QList<int>{0, 1, 2, 3, 4, 5} : QList<int>{0, 4};
        for (int c = 0; c < 3; ++c) {
            const Case &tool = cases[c];
            // For the prefix LaunchDosageCalc, the names are cmdLaunchDosageCalc and
            // cmdBBLaunchDosageCalc_0 to _5, or only _0 and _4 before a drug.
            QStringList buttons{QStringLiteral("cmd") + tool.buttonPrefix};
            for (int i : bars)
                buttons << QStringLiteral("cmdBB%1_%2").arg(tool.buttonPrefix).arg(i);
            for (const QString &name : buttons) {
                SCOPED_TRACE(name.toStdString());
                // The window is hidden and unsettled before each click, so the checks prove that
                // this click showed it and set its preset; for the matrix, frmInit leaves Xylazine
                // showing, which a click made without a drug must clear.
                tool.window->hide();
                tool.unsettle();
                button(name)->click();
                EXPECT_TRUE(tool.window->isVisible());
                // Tool windows open without an owner and not modal, unlike the menu dialogs.
                EXPECT_EQ(tool.window->parentWidget(), nullptr);
                EXPECT_FALSE(tool.window->isModal());
                EXPECT_EQ(tool.preset(), (drugShown ? afterDrug : beforeDrug)[c]);
            }
        }
    }
    // With a drug inserted after the load, Combo_9 still holds the five drugs of the load and
    // Combo_0 has no Zonisamide.
    EXPECT_EQ(matrixBox(9)->count(), 5);
    EXPECT_EQ(matrixBox(0)->findText(QStringLiteral("Zonisamide")), -1);
}

TEST_F(MainWindowShell, TheWriterReadsTheDrugOnShowThroughTheMainWindowsInterfaceAndNeedsOneLoaded)
{
    auto *writer = Forms::get<PrescriptionGenerator>();
    // Before load, frmInit fails: ErrorBoundary::run returns false and raises exactly one message,
    // whose prompt ends with the missing-main-window text.
    EXPECT_FALSE(ErrorBoundary::run([writer] { writer->frmInit(); }));
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].prompt.endsWith(QStringLiteral("The main window is not loaded.")));

    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Xylazine"));
    // With the main window loaded and Xylazine shown, frmInit presets the writer's box to Xylazine
    // and DrugChosen reports true.
    writer->frmInit();
    EXPECT_EQ(writer->findChild<QComboBox *>(QStringLiteral("PGDrugComboBox"))->currentText(), QStringLiteral("Xylazine"));
    EXPECT_TRUE(writer->DrugChosen());
}

TEST_F(MainWindowShell, MenuItemsOpenTheirDialogsModallyOwnedByTheMainWindow)
{
    load();
    // Pairs of trigger name and expected window class; the last trigger is a button, the rest are
    // menu actions.
    const std::pair<const char *, const char *> cases[] = {
        {"mnuFilePracticeInfo", "frmPracticeInfo"}, {"mnuFileImport", "frmImport"},
        {"mnuOptionsSettings", "frmAppSettings"},   {"mnuHelpReferences", "frmReferences"},
        {"mnuHelpAbout", "frmAbout"},               {"cmdManageClients", "frmManageClients"},
    };
    for (const auto &[trigger, window] : cases) {
        SCOPED_TRACE(trigger);
        QWidget *owner = nullptr;
        const QString name = QLatin1String(trigger);
        const QString opened = modalOpenedBy(
            [&] {
                // Names starting with mnu are actions; all others are buttons.
                if (name.startsWith(QStringLiteral("mnu")))
                    action(name)->trigger();
                else
                    button(name)->click();
            },
            &owner);
        EXPECT_EQ(opened, QLatin1String(window));
        // Each dialog is owned by the main window.
        EXPECT_EQ(owner, main);
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, PrintPreviewsShowTheCurrentDrugsPageAndCloseUnloaded)
{
    // The three page files are copied from the built program folder into the test's program
    // folder.
    for (const char *page : {"prnACF.htm", "prnOCF.htm", "prnPCF.htm"})
        ASSERT_TRUE(QFile::copy(ScopedTestEnvironment::builtProgramDir() + QLatin1Char('/') + QLatin1String(page),
                                env.programFile(QLatin1String(page))));
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("preview.pdf"));
    // While this scope lives, printing goes into the PDF file.
    const PrintSink::PdfOutputScope pdfOutput(pdf);
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));
    EXPECT_TRUE(menu(QStringLiteral("mnuFilePP"))->isEnabled());

    // Client Info Sheet, Continue: the preview shows the drug's sheet, modally over the main
    // window; "Print" prints it and the preview stays open.
    QWidget *owner = nullptr;
    QString drugLine;
    bool openAfterPrint = false;
    bool printed = false;
    ModalSteps sheet;
    // ModalSteps handles the modal windows in sequence by class name: Continue in the options,
    // then the preview is read, printed and closed.
    sheet.then(QStringLiteral("frmCIPrintOption"), [](QWidget *dialog) { static_cast<QDialog *>(dialog)->accept(); })
        .then(QStringLiteral("frmPrintPreview"), [&](QWidget *window) {
            auto *preview = static_cast<frmPrintPreview *>(window);
            owner = preview->parentWidget();
            // The header line of the sheet, read from the preview's document.
            drugLine = preview->WebBrowser3()->Document()->innerHtml(QStringLiteral("txtClientInfoHdr"));
            preview->findChild<QPushButton *>(QStringLiteral("hPrint"))->click();
            // Read after Print, to show that the preview stays shown after printing.
            openAfterPrint = preview->isVisible();
            printed = preview->lastPrintOutcome().printed();
            preview->close();
        });
    // run() returns once the windows of the steps have ended.
    sheet.run([&] { action(QStringLiteral("mnuFilePPCIS"))->trigger(); });
    EXPECT_EQ(owner, main);
    EXPECT_TRUE(drugLine.endsWith(QStringLiteral("Carprofen( Novox, Rimadyl)</b></font>"))) << drugLine.toStdString();
    EXPECT_TRUE(openAfterPrint);
    EXPECT_TRUE(printed);
    // The PDF holds the drug line as it was printed.
    EXPECT_TRUE(PageTestSupport::pdfLineTexts(pdf).contains(QStringLiteral("Pharmaceutical: Carprofen( Novox, Rimadyl)")))
        << PageTestSupport::pdfLineTexts(pdf).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(PageSetup::current().footer, QStringLiteral("&u&b&d"));
    EXPECT_FALSE(Forms::isLoaded<frmPrintPreview>()); // closing unloaded it

    // Cancel in the options: nothing shown, the preview unloaded; the next one loads afresh.
    ModalSteps cancelled;
    // reject() is Cancel in the options; opened() then lists only the option dialog, as no preview
    // was shown.
    cancelled.then(QStringLiteral("frmCIPrintOption"), [](QWidget *dialog) { static_cast<QDialog *>(dialog)->reject(); });
    cancelled.run([&] { action(QStringLiteral("mnuFilePPCIS"))->trigger(); });
    EXPECT_EQ(cancelled.opened(), QStringList{QStringLiteral("frmCIPrintOption")});
    // The preview loaded for the cancelled sheet is unloaded again without being shown.
    EXPECT_FALSE(Forms::isLoaded<frmPrintPreview>());

    // The consent previews ask nothing: the preview is the only window they open.
    const std::pair<const char *, const char *> consentForms[] = {
        {"mnuFilePPACF", "AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES"},
        {"mnuFilePPOCF", "AUTHORIZATION FOR OFF LABEL DRUG USE"},
        {"mnuFilePPPCF", "Proheart 6 Consent Form"},
    };
    for (const auto &[item, title] : consentForms) {
        SCOPED_TRACE(item);
        QString html;
        ModalSteps form;
        // toHtml reads the whole page, which holds the form's title.
        form.then(QStringLiteral("frmPrintPreview"), [&](QWidget *window) {
            html = static_cast<frmPrintPreview *>(window)->WebBrowser3()->Document()->toHtml();
            window->close();
        });
        form.run([&] { action(QLatin1String(item))->trigger(); });
        EXPECT_EQ(form.opened(), QStringList{QStringLiteral("frmPrintPreview")});
        EXPECT_TRUE(html.contains(QLatin1String(title)));
        // The Proheart form does not name the drug; the other two carry Carprofen.
        EXPECT_EQ(html.contains(QStringLiteral("Carprofen")), QLatin1String(item) != QLatin1String("mnuFilePPPCF"));
        EXPECT_FALSE(Forms::isLoaded<frmPrintPreview>());
    }
    // Five loads: one for the sheet, one for the cancelled sheet and one for each consent form, so
    // each preview is a fresh window.
    EXPECT_EQ(loads.count(QStringLiteral("frmPrintPreview")), 5);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, ThePrintButtonPrintsTheCurrentDrugsSheetAfterItsOptions)
{
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Carprofen"));

    // The print button prints the drug's client information sheet after its options, which the
    // main window's run leaves without the writer's preselection.
    // The options and the print dialog open over the main window.
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("sheet.pdf"));
    const PrintSink::PdfOutputScope pdfOutput(pdf);
    QList<QWidget *> printDialogParents;
    // Replaces the print dialog for this scope: the handler records the parent it is given and
    // returns true, as a confirmed dialog would.
    const PrintSink::DialogHandlerScope dialogHandler([&](QPrinter &, QWidget *parent) {
        printDialogParents << parent;
        return true;
    });
    QWidget *optionsOwner = nullptr;
    // With accept set, the options dialog ends by Continue, and the print follows before the click
    // returns.
    EXPECT_EQ(modalOpenedBy([&] { button(QStringLiteral("cmdBBPrintClientInfo_3"))->click(); }, &optionsOwner, true),
              QStringLiteral("frmCIPrintOption"));
    EXPECT_EQ(optionsOwner, main);
    // Exactly one print dialog, owned by the main window.
    EXPECT_EQ(printDialogParents, QList<QWidget *>{main});
    ASSERT_TRUE(Forms::isLoaded<frmCIPrintOption>()); // Continue keeps it
    // calledByPG is false on this path: the run from the main window carries no preselection from
    // the writer.
    EXPECT_FALSE(Forms::get<frmCIPrintOption>()->calledByPG());
    const QStringList lines = PageTestSupport::pdfLineTexts(pdf);
    EXPECT_TRUE(lines.contains(QStringLiteral("Pharmaceutical: Carprofen ( Novox, Rimadyl)")))
        << lines.join(QLatin1Char('\n')).toStdString();
    // hdnBrowserForm is left hidden after printing.
    EXPECT_FALSE(Forms::get<hdnBrowserForm>()->isVisible());
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, EachChartButtonOpensAFreshModalChartOfItsSpecies)
{
    // A parasite of its own in each species' chart, so the chart shows which table it read.
    runSqlScript(env.programFile(QStringLiteral("QEL.mde")),
                 QStringLiteral("INSERT INTO Horses_Parasite_Chart (Parasite) VALUES ('Bots');"
                                "INSERT INTO Dogs_Parasite_Chart (Parasite) VALUES ('Fleas');"));
    load();
    // Horses first, then Dogs; each expected parasite was inserted above.
    for (const auto &[species, parasite] : {std::pair{"Horses", "Bots"}, std::pair{"Dogs", "Fleas"}}) {
        SCOPED_TRACE(species);
        QString tag, title;
        QStringList rows;
        QWidget *owner = nullptr;
        const QString opened = modalOpenedBy(
            [&] {
                // Scheduled before the click, this timer can only find the chart from inside the
                // chart's modal loop; if no chart is the active modal widget, tag, title and rows
                // stay empty and the checks below fail.
                QTimer::singleShot(0, [&] {
                    auto *chart = qobject_cast<frmDevedudezazurChart *>(QApplication::activeModalWidget());
                    if (chart) {
                        tag = chart->tag();
                        title = chart->windowTitle();
                        // Labels lblParasite_1, _2 and so on are read until the first missing one,
                        // so rows holds exactly the parasite rows shown.
                        for (int k = 1; auto *row = chart->findChild<QLabel *>(QStringLiteral("lblParasite_%1").arg(k)); ++k)
                            rows << row->text();
                    }
                });
                button(QStringLiteral("cmdAP") + QLatin1String(species))->click();
            },
            &owner);
        EXPECT_EQ(opened, QStringLiteral("frmDevedudezazurChart"));
        EXPECT_EQ(owner, main);
        EXPECT_EQ(tag, QLatin1String(species));
        EXPECT_EQ(title, QStringLiteral("Devedudezazur Agents in ") + QLatin1String(species));
        EXPECT_EQ(rows, QStringList{QLatin1String(parasite)});
        EXPECT_FALSE(Forms::isLoaded<frmDevedudezazurChart>()); // closing unloaded it
    }
    // One load per button: each click made a new chart.
    EXPECT_EQ(loads.count(QStringLiteral("frmDevedudezazurChart")), 2);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, ReferencePagesShareOneWindowWithoutOwner)
{
    // The reference pages are copied from the built program folder; the result of the copy is not
    // checked.
    for (const QString &page : {frmReference::BodySurfaceAreaChart, frmReference::CommonAbbreviations})
        QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(page), env.programFile(page));
    load();
    button(QStringLiteral("cmdBSAChart"))->click();
    auto *reference = Forms::loaded<frmReference>();
    ASSERT_NE(reference, nullptr);
    EXPECT_TRUE(reference->isVisible());
    // The reference window opens without an owner.
    EXPECT_EQ(reference->parentWidget(), nullptr);
    EXPECT_EQ(reference->view()->Document()->filePath(), env.programFile(frmReference::BodySurfaceAreaChart));

    button(QStringLiteral("cmdLatinAbbrev"))->click();
    // The second button reuses the same window and only changes the file it shows.
    EXPECT_EQ(Forms::loaded<frmReference>(), reference);
    EXPECT_EQ(reference->view()->Document()->filePath(), env.programFile(frmReference::CommonAbbreviations));
}

TEST_F(MainWindowShell, TabHelpButtonsAndTheHelpMenuShowTheHelpBook)
{
    QFile::copy(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")),
                env.programFile(QStringLiteral("dxo.chm")));
    // The engine records every help request and the help file each one names.
    MainTest::RecordingHelpEngine engine;
    load();
    main->ShowDrugByGeneric_Name(QStringLiteral("Abcdef")); // every tab in reach
    const char *topics[] = {"drug_search.htm", "drug_info_screen.htm", "comments.htm", "available_forms.htm",
                            "charts.htm"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        engine.requests.clear();
        button(QStringLiteral("cmdTabHelp_%1").arg(i))->click();
        // Each help button sends two requests: the contents, then its own topic from topics[i].
        ASSERT_EQ(engine.requests.size(), 2);
        EXPECT_EQ(engine.requests[0].command, HelpCommand::DisplayToc);
        EXPECT_EQ(engine.requests[1].command, HelpCommand::DisplayTopic);
        EXPECT_EQ(engine.requests[1].topic, QLatin1String(topics[i]));
    }
    // The help file is named by its path in the program folder with a >Main suffix.
    EXPECT_EQ(engine.files.last(), env.programFile(QStringLiteral("dxo.chm")) + QStringLiteral(">Main"));

    engine.requests.clear();
    action(QStringLiteral("mnuHelpContents"))->trigger();
    // Contents sends DisplayToc and Index sends DisplayIndex, one request each.
    action(QStringLiteral("mnuHelpIndex"))->trigger();
    ASSERT_EQ(engine.requests.size(), 2);
    EXPECT_EQ(engine.requests[0].command, HelpCommand::DisplayToc);
    EXPECT_EQ(engine.requests[1].command, HelpCommand::DisplayIndex);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(MainWindowShell, OnlineSupportOpensTheAddressOfTheDeploymentInTheBrowser)
{
    // Collects the URLs the application opens.
    MainTest::UrlRecorder browser;
    load();
    action(QStringLiteral("mnuHelpOnline"))->trigger();
    // With the deployment as set up, exactly this address is opened, once.
    EXPECT_EQ(browser.urls, QList<QUrl>{QUrl(QStringLiteral("https://support.example.com/dxo"))});
    EXPECT_TRUE(messages.boxes().isEmpty());

    // No address, or one that is not a web page: nothing is opened, the user is told.
    for (const char *address : {"", "file:///bin/sh", "javascript:alert(1)"}) {
        SCOPED_TRACE(address);
        {
            // The inner scope ends the QSettings object, which writes the value to the file before
            // the menu action reads it.
            QSettings deployment(env.programFile(QStringLiteral("dxo-deployment.ini")), QSettings::IniFormat);
            deployment.setValue(QStringLiteral("Support/Address"), QLatin1String(address));
        }
        messages.clear();
        action(QStringLiteral("mnuHelpOnline"))->trigger();
        // The count stays at the one URL from the first trigger: none of these addresses is
        // opened.
        EXPECT_EQ(browser.urls.size(), 1);
        ASSERT_EQ(messages.boxes().size(), 1);
        // Each refusal raises exactly one message box, titled DXO.
        EXPECT_EQ(messages.boxes()[0].title, QStringLiteral("DXO"));
    }
}

TEST_F(MainWindowShell, CheckForUpdatesRunsTheUpdateFlowAtTheUsersRequest)
{
    // The installed version row, read into the globals by VersionRecord::Read, gives the update
    // check a build to compare against.
    runScript(env.programFile(QStringLiteral("QEL.mde")),
              QStringLiteral("INSERT INTO versionInfo (version, build, copyright) VALUES ('1.0', '100', 'QEL');"));
    VersionRecord::Read(); // as the start-up does
    load();
    action(QStringLiteral("mnuFileUpdateDB"))->trigger();
    // Asked for by the user, the flow always answers, even when there is nothing new.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_EQ(messages.boxes()[0].title, DrugDataUpdates::Title);
    EXPECT_EQ(messages.boxes()[0].prompt, QStringLiteral("No drug database updates are available."));
    // The flow has ended by the time the action returns.
    EXPECT_FALSE(DrugDataUpdates::IsRunning());
}

TEST_F(MainWindowShell, UpdateInProgressKeepsTheWindowFromClosingOrPrescribingUntilItEnds)
{
    const QString drugDatabase = env.programFile(QStringLiteral("QEL.mde"));
    // The installed build is 1; the published copy below differs only in having build 2.
    runScript(drugDatabase,
              QStringLiteral("INSERT INTO versionInfo (version, build, copyright) VALUES ('1.0', '1', 'QEL');"));
    VersionRecord::Read();
    // The same database as build 2, published on a feed whose answers the test holds back.
    QTemporaryDir work;
    const QString newPath = QDir(work.path()).filePath(QStringLiteral("new.mde"));
    ASSERT_TRUE(QFile::copy(drugDatabase, newPath));
    runScript(newPath, QStringLiteral("UPDATE versionInfo SET build = '2';"));
    QFile newFile(newPath);
    ASSERT_TRUE(newFile.open(QIODevice::ReadOnly));
    const QByteArray database = newFile.readAll();
    // The manifest names the file, its byte size and the SHA-256 hex digest of exactly the bytes
    // served, so the download can be checked against it.
    QJsonObject manifest{{"version", "1.0"}, {"build", 2}, {"file", "QEL-new.mde"}, {"size", double(database.size())},
                         {"sha256", QString::fromLatin1(QCryptographicHash::hash(database, QCryptographicHash::Sha256).toHex())}};
    LoopbackHttpServer feed;
    // Both answers are held until feed.release(); holdAfter is 0 for the manifest and 1024 for the
    // database.
    LoopbackHttpServer::Response manifestAnswer{200, QJsonDocument(manifest).toJson()};
    manifestAnswer.holdAfter = 0;
    LoopbackHttpServer::Response databaseAnswer{200, database};
    databaseAnswer.holdAfter = 1024;
    feed.serve(QStringLiteral("/dxo/manifest.json"), manifestAnswer);
    feed.serve(QStringLiteral("/dxo/QEL-new.mde"), databaseAnswer);
    // Requests to the loopback feed must not go through any proxy.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // The user's settings point the update source at the feed's /dxo/ folder, where manifest.json
    // and QEL-new.mde are served.
    RegistryComponent::shared()
        .KeyFromPath(DxoSettingsKey::userPath())
        .Values()
        .Add(UpdateServiceOptions::sourceValueName(), feed.url(QStringLiteral("/dxo/")).toString());

    load();
    // The QPointer becomes null once the main window is deleted, which the end of the test waits
    // for.
    const QPointer<QELInterfaceMain> window = main;
    QPushButton *prescribe = button(QStringLiteral("cmdPrescribeToPatient"));
    ASSERT_TRUE(prescribe->isVisible());
    const QPointer<QWidget> writer = Forms::get<PrescriptionGenerator>();
    // As the user clicks: through the window system, where a modal window blocks the others.
    const auto clickPrescribe = [&] {
        // The click goes to the window handle at the button's centre, mapped into window
        // coordinates, so Qt's modal blocking applies as it would to a user's click.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, prescribe->mapTo(window, prescribe->rect().center()));
    };
    // Without an update the click opens the prescription writer.
    ASSERT_FALSE(writer->isVisible());
    // Baseline: with no update running, the same click shows the writer.
    clickPrescribe();
    ASSERT_TRUE(writer->isVisible());
    writer->hide();

    // While the check waits for the manifest, and again while the install waits for the
    // database, the user clicks Prescribe To Patient and the close box; then the feed answers.
    const QStringList stages = {QStringLiteral("/dxo/manifest.json"), QStringLiteral("/dxo/QEL-new.mde")};
    QStringList clickedDuring;
    QTimer feedWatch;
    feedWatch.setInterval(5);
    // Polled every 5 ms while the update runs; clickedDuring.size() is the index of the stage
    // being waited for. Once the feed has seen that request, the handler clicks Prescribe, closes
    // the window, checks that neither took effect and releases the answer. After both stages it
    // does nothing.
    QObject::connect(&feedWatch, &QTimer::timeout, [&] {
        if (clickedDuring.size() == stages.size() || !feed.requestedPaths().contains(stages.at(clickedDuring.size())))
            return;
        clickedDuring.append(stages.at(clickedDuring.size()));
        clickPrescribe();
        window->windowHandle()->close();
        EXPECT_FALSE(writer->isVisible());
        EXPECT_TRUE(window && window->isVisible());
        feed.release();
    });
    feedWatch.start();
    // Yes answers the first message box of the flow; the second box is the success notice checked
    // below.
    messages.answerNext(MsgResult::Yes);
    // The action runs the whole update, including both held downloads, before it returns.
    action(QStringLiteral("mnuFileUpdateDB"))->trigger();
    feedWatch.stop();

    EXPECT_EQ(clickedDuring, stages);
    EXPECT_EQ(messages.boxes().size(), 2);
    EXPECT_EQ(messages.boxes().last().prompt, QStringLiteral("Your drug database was updated successfully."));
    // The new build is in effect.
    EXPECT_EQ(AppGlobals::DrugDBBuild, QStringLiteral("2"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    ASSERT_TRUE(writer);
    EXPECT_FALSE(writer->isVisible());

    // The close asked for meanwhile happens from the event loop, once the update is off the stack.
    for (int turn = 0; turn < 100 && window; ++turn) {
        // Up to 100 turns of events and deferred deletes, ending early once the window is gone.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_FALSE(window);
    EXPECT_FALSE(Forms::isLoaded<QELInterfaceMain>());
}

TEST_F(MainWindowShell, MenuTitlesPopUpTheirMenusUnderTheTitle)
{
    load();
    // A known position and a size between 700x500 and 780x560, so the menus can be compared with
    // their titles.
    main->move(0, 0);
    main->resize(main->minimumSizeHint().boundedTo(QSize(780, 560)).expandedTo(QSize(700, 500)));
    // activate() must succeed for the clicks and keys below to reach the window.
    ASSERT_TRUE(activate());

    // A title label's rectangle in global coordinates, for comparing with the menu's geometry.
    auto titleRect = [this](const char *name) {
        auto *label = control<QLabel>(QLatin1String(name));
        return QRect(label->mapToGlobal(QPoint(0, 0)), label->size());
    };
    QTest::mouseClick(control(QStringLiteral("lblFileMenu")), Qt::LeftButton);
    QMenu *file = menu(QStringLiteral("mnuFile"));
    ASSERT_TRUE(file->isVisible());
    // QRect::bottomLeft lies on the label's last row, so adding 1 places the menu just under it.
    EXPECT_EQ(file->geometry().topLeft(), titleRect("lblFileMenu").bottomLeft() + QPoint(0, 1));
    file->close();

    QTest::mouseClick(control(QStringLiteral("lblHelpMenu")), Qt::LeftButton);
    QMenu *help = menu(QStringLiteral("mnuHelp"));
    ASSERT_TRUE(help->isVisible());
    // The Help menu is right-aligned with its title and starts on the row below it.
    EXPECT_EQ(help->geometry().right(), titleRect("lblHelpMenu").right());
    EXPECT_EQ(help->geometry().top(), titleRect("lblHelpMenu").bottom() + 1);
    help->close();

    // Alt and the title's letter reach the title's button, which opens the same menu.
    QMenu *options = menu(QStringLiteral("mnuOptions"));
    QTest::keyClick(main, Qt::Key_O, Qt::AltModifier);
    // Alt+O opens Options through the event loop, so the check waits up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([options] { return options->isVisible(); }, 2000));
    EXPECT_EQ(options->geometry().topLeft(), titleRect("lblOptionsMenu").bottomLeft() + QPoint(0, 1));
    options->close();
}

TEST_F(MainWindowShell, ComingToTheSearchTabAlwaysLandsInTheGenericNameBox)
{
    load();
    ASSERT_TRUE(activate());
    for (bool byQuickMenu : {true, false}) {
        SCOPED_TRACE(byQuickMenu);
        tabs()->setCurrentIndex(1);
        // Mouse focus on box 2, then typed text: "rim" completes to Rimadyl and checks Option2.
        box(2)->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(box(2), QStringLiteral("rim"));
        ASSERT_EQ(box(2)->currentText(), QStringLiteral("Rimadyl"));
        ASSERT_TRUE(control<QRadioButton>(QStringLiteral("Option2"))->isChecked());

        tabs()->setCurrentIndex(0);
        // Both ways of coming back: the Quick Menu's search button and the tab itself.
        if (byQuickMenu)
            button(QStringLiteral("qmSearch"))->click();
        else
            tabs()->setCurrentIndex(1);
        EXPECT_EQ(tabs()->currentIndex(), 1);
        // Either way, the generic name box has focus, Option1 is checked, the search mode is 1,
        // the other boxes are cleared and the search button is disabled.
        EXPECT_TRUE(box(1)->hasFocus());
        EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1"))->isChecked());
        EXPECT_EQ(main->searchPanel()->searchMode(), 1);
        for (int n = 2; n <= 5; ++n)
            EXPECT_EQ(box(n)->currentText(), QString()) << n;
        EXPECT_FALSE(button(QStringLiteral("SrchBtn"))->isEnabled());
    }
}

}
