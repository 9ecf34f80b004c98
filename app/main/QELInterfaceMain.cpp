#include "QELInterfaceMain.h"

#include "ButtonBar.h"
#include "ComboBoxEvents.h"
#include "CustomizeBrowserPane.h"
#include "DGIPopup.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"
#include "DrugInfoPrint.h"
#include "DrugDataUpdates.h"
#include "DrugSearchPanel.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "IChartWindow.h"
#include "IClientInfoPrintOption.h"
#include "IClientManager.h"
#include "IDosageCalc.h"
#include "IInteractionMatrix.h"
#include "IPrescriptionGenerator.h"
#include "IPrintPreview.h"
#include "IPrintWindow.h"
#include "ListEntryChoice.h"
#include "IvetComments.h"
#include "MonographFragments.h"
#include "MonographReader.h"
#include "ObjectFactory.h"
#include "OnlineSupport.h"
#include "ProgramFolder.h"
#include "QELSplash.h"
#include "SQLTidy.h"
#include "SearchLists.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "ShowHelpTopic.h"
#include "frmAbout.h"
#include "frmAppSettings.h"
#include "frmImport.h"
#include "frmPracticeInfo.h"
#include "frmReference.h"
#include "frmReferences.h"
#include "frmViewComments.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTimer>

#include <utility>

namespace {

// Print preview jobs of the File menu.
const QString JobCIS = QStringLiteral("PrintCIS");
const QString JobACF = QStringLiteral("PrintACF");
const QString JobOCF = QStringLiteral("PrintOCF");
const QString JobPCF = QStringLiteral("PrintPCF");

// Stored texts break lines with CR LF; the text boxes with LF.
QString boxText(const QString &stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}

QELInterfaceMain::~QELInterfaceMain()
{
    // Destroyed without being closed (program end, tests): the windows it loaded go too.
    Unload();
}

// ---------------------------------------------------------------------------------------
// Wiring

void QELInterfaceMain::wire()
{
    auto onAction = [this](const QString &name, auto handler) {
        QAction *action = findChild<QAction *>(name);
        Q_ASSERT(action);
        connectGuarded(action, &QAction::triggered, this, [handler](bool) { handler(); });
    };
    auto onClick = [this](const QString &name, auto handler) {
        QPushButton *button = findChild<QPushButton *>(name);
        Q_ASSERT(button);
        connectGuarded(button, &QPushButton::clicked, this, [handler](bool) { handler(); });
    };

    onClick(QStringLiteral("cmdFileWork"), [this] { popUpMenu(m_lblFileMenu); });
    onClick(QStringLiteral("cmdOptionsWork"), [this] { popUpMenu(m_lblOptionsMenu); });
    onClick(QStringLiteral("cmdHelpWork"), [this] { popUpMenu(m_lblHelpMenu); });

    onAction(QStringLiteral("mnuFilePracticeInfo"), [this] { openPracticeInfo(); });
    onAction(QStringLiteral("mnuFileImport"), [this] { openImport(); });
    onAction(QStringLiteral("mnuFilePPCIS"), [this] { printPreview(JobCIS); });
    onAction(QStringLiteral("mnuFilePPACF"), [this] { printPreview(JobACF); });
    onAction(QStringLiteral("mnuFilePPOCF"), [this] { printPreview(JobOCF); });
    onAction(QStringLiteral("mnuFilePPPCF"), [this] { printPreview(JobPCF); });
    onAction(QStringLiteral("mnuFileUpdateDB"), [this] { checkForDataUpdate(); });
    onAction(QStringLiteral("mnuFileExit"), [this] { close(); });
    onAction(QStringLiteral("mnuOptionsSettings"), [this] { openAppSettings(); });
    onAction(QStringLiteral("mnuHelpContents"), [this] { showHelpContents(); });
    onAction(QStringLiteral("mnuHelpIndex"), [this] { showHelpIndex(); });
    onAction(QStringLiteral("mnuHelpOnline"), [this] { OnlineSupport::open(this); });
    onAction(QStringLiteral("mnuHelpReferences"), [this] { openReferences(); });
    onAction(QStringLiteral("mnuHelpAbout"), [this] { openAbout(); });

    onClick(QStringLiteral("qmSearch"), [this] { m_tabs->setCurrentIndex(SearchTab); });
    onClick(QStringLiteral("cmdManageClients"), [this] { openManageClients(); });
    onClick(QStringLiteral("cmdLaunchDosageCalc"), [this] { openDosageCalc(); });
    onClick(QStringLiteral("cmdInteractionMatrix"), [this] { openInteractionMatrix(); });
    onClick(QStringLiteral("cmdPrescribeToPatient"), [this] { openPrescriptionWriter(); });

    for (ButtonBar *bar : m_bars) {
        const int index = bar->index();
        connectGuarded(bar->launchDosageCalc(), &QPushButton::clicked, this, [this](bool) { openDosageCalc(); });
        connectGuarded(bar->interactionMatrix(), &QPushButton::clicked, this, [this](bool) { openInteractionMatrix(); });
        connectGuarded(bar->prescribeToPatient(), &QPushButton::clicked, this, [this](bool) { openPrescriptionWriter(); });
        connectGuarded(bar->printClientInfo(), &QPushButton::clicked, this, [this](bool) { printClientInfoSheet(); });
        connectGuarded(bar->printDrugInfo(), &QPushButton::clicked, this, [this](bool) { cmdBBPrintDrugInfo_Click(); });
        connectGuarded(bar->tabHelp(), &QPushButton::clicked, this, [this, index](bool) { showTabHelp(index); });
    }

    const std::pair<const char *, const char *> charts[] = {
        {"cmdAPCats", "Cats"},       {"cmdAPCattle", "Cattle"}, {"cmdAPDogs", "Dogs"},   {"cmdAPHorses", "Horses"},
        {"cmdAPPoultry", "Poultry"}, {"cmdAPSheep", "Sheep"},   {"cmdAPSwine", "Swine"},
    };
    for (const auto &[name, species] : charts) {
        QPushButton *button = findChild<QPushButton *>(QLatin1String(name));
        const QString tag = QLatin1String(species);
        connectGuarded(button, &QPushButton::clicked, this,
                       [this, button, tag](bool) { openChart(tag, button->text()); });
    }
    onClick(QStringLiteral("cmdTemperatureConversions"), [this] { openReferencePage(frmReference::TemperatureChart); });
    onClick(QStringLiteral("cmdMeasureConversions"), [this] { openReferencePage(frmReference::WeightsAndMeasures); });
    onClick(QStringLiteral("cmdLatinAbbrev"), [this] { openReferencePage(frmReference::CommonAbbreviations); });
    onClick(QStringLiteral("cmdBSAChart"), [this] { openReferencePage(frmReference::BodySurfaceAreaChart); });

    onClick(QStringLiteral("cmdBack"), [this] { cmdBack_Click(); });
    onClick(QStringLiteral("cmdForward"), [this] { cmdForward_Click(); });
    onClick(QStringLiteral("cmdSaveNotes"), [this] { cmdSaveNotes_Click(); });
    // A click, or Enter on an entry; moving through a list with the arrow keys opens nothing.
    ListEntryChoice::connect(m_diDrugInteractionsList, this, [this] { diDrugInteractionsList_Click(); });
    ListEntryChoice::connect(m_diCategoryInteractionsList, this, [this] { diCategoryInteractionsList_Click(); });

    connectGuarded(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });
    wireSearchPanel();
}

void QELInterfaceMain::wireSearchPanel()
{
    for (int i = 0; i < DrugSearchPanel::ModeCount; ++i) {
        const int n = i + 1;
        auto *events = new ComboBoxEvents(m_boxes[i]);
        connectGuarded(events, &ComboBoxEvents::keyPress, this, [this, n](int code) { m_search->boxKeyPress(n, code); });
        connectGuarded(events, &ComboBoxEvents::change, this, [this, n] { m_search->boxChange(n); });
        connectGuarded(events, &ComboBoxEvents::click, this, [this, n](int) { m_search->boxClick(n); });
        connectGuarded(events, &ComboBoxEvents::gotFocus, this, [this, n] { m_search->boxGotFocus(n); });
        connectGuarded(m_options[i], &QRadioButton::clicked, this, [this, n](bool) { m_search->optionClick(n); });
    }
    connectGuarded(m_srchBtn, &QPushButton::clicked, this, [this](bool) { m_search->search(); });
    ListEntryChoice::connect(m_searchOutputList, this, [this] { m_search->resultClick(); });
}

bool QELInterfaceMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        for (QLabel *title : {m_lblFileMenu, m_lblOptionsMenu, m_lblHelpMenu}) {
            if (watched == title) {
                ErrorBoundary::run([this, title] { popUpMenu(title); }, this);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------
// Load and closing

void QELInterfaceMain::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;

    // The drug tabs wait for the first drug.
    for (int tab : {DrugInfoTab, CommentsTab, ClientInfoTab, FormsTab})
        m_tabs->setTabEnabled(tab, false);

    m_webBrowser1->hide();
    m_webBrowser1->Navigate2(ProgramFolder::filePath(QStringLiteral("parent.htm")));
    m_webBrowser2->hide();
    m_webBrowser2->Navigate2(ProgramFolder::filePath(QStringLiteral("clientinfo.htm")));

    m_historyPos = 0;
    m_tabs->setCurrentIndex(StartTab);

    m_search->fillDrugLists();
    refreshClientPatientSearchBy();
    m_srchBtn->setEnabled(false);

    m_customizer1 = CustomizeBrowserPane(m_webBrowser1);
    m_customizer2 = CustomizeBrowserPane(m_webBrowser2);

    m_drugHistory = QStringList{QString()};

    show();

    Forms::get<DGIPopup>();
    Forms::get<DTCIPopup>();
    Forms::get<DTDIPopup>();
    Forms::get<IDosageCalc>();
    Forms::get<IPrescriptionGenerator>();
    Forms::get<IInteractionMatrix>()->popLists();

    // The start-up may still be running inside the splash window that loads this one; the
    // registry deletes the splash once control is back in the event loop.
    Forms::unload<QELSplash>();

    // Generic Name mode. The window has only just been shown and may not be the active one
    // yet, so the mode starts without waiting for that.
    m_options[0]->setChecked(true);
    m_search->switchMode(1);
}

void QELInterfaceMain::closeEvent(QCloseEvent *event)
{
    // An update's wait is on the stack under this window's own handler: the window goes once
    // the update has ended (the progress window already keeps the user's close box from here).
    if (DrugDataUpdates::IsRunning()) {
        event->ignore();
        m_closeAfterUpdate = true;
        return;
    }
    event->accept();
    ErrorBoundary::run(
        [this] {
            QueryUnload();
            Unload();
            // Closing the main window unloads it, through the registry like any window.
            Forms::unload<QELInterfaceMain>();
        },
        this);
}

void QELInterfaceMain::QueryUnload()
{
    m_help.reset();
}

void QELInterfaceMain::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    Forms::unload<DGIPopup>();
    Forms::unload<DTCIPopup>();
    Forms::unload<DTDIPopup>();
    Forms::unload<IPrescriptionGenerator>();
    Forms::unload<IDosageCalc>();
    Forms::unload<IInteractionMatrix>();
    Forms::unload<IPrintWindow>();
    Forms::unload<IClientInfoPrintOption>();
}

// ---------------------------------------------------------------------------------------
// The current drug and its display

qint16 QELInterfaceMain::currentDrugId() const
{
    return m_currentDrug ? m_currentDrug->first : 0;
}

QString QELInterfaceMain::currentDrugName() const
{
    return m_currentDrug ? m_currentDrug->second : QString();
}

void QELInterfaceMain::setCurrentDrug(qint16 drugId, const QString &genericName)
{
    m_currentDrug = std::make_pair(drugId, genericName);
    m_callingGenName->setText(genericName);
    m_callingDrugID->setText(QString::number(drugId));
}

void QELInterfaceMain::clearCurrentDrug()
{
    m_currentDrug.reset();
    // The mirrors show their placeholders (their names) again.
    m_callingGenName->setText(m_callingGenName->objectName());
    m_callingDrugID->setText(m_callingDrugID->objectName());
    m_txtCurrentDrug->clear();
    m_webBrowser1->hide();
    m_webBrowser2->hide();
    applyMonograph(MonographContent{});
    for (ButtonBar *bar : m_bars) {
        bar->printClientInfo()->setEnabled(false);
        bar->printDrugInfo()->setEnabled(false);
    }
    m_mnuFilePP->setEnabled(false);
    m_mnuFilePP->menuAction()->setEnabled(false);
    const QList<int> drugTabs = {DrugInfoTab, CommentsTab, ClientInfoTab, FormsTab};
    if (drugTabs.contains(m_tabs->currentIndex()))
        m_tabs->setCurrentIndex(SearchTab);
    for (int tab : drugTabs)
        m_tabs->setTabEnabled(tab, false);
}

void QELInterfaceMain::refillDrugLists()
{
    m_search->fillDrugLists();
    m_search->hideResults();
    // The drug boxes are emptied; the client / patient box keeps its pick.
    if (m_search->searchMode() != DrugSearchPanel::ModeCount)
        m_srchBtn->setEnabled(false);
    if (m_currentDrug && !SearchLists::listsGenericName(m_currentDrug->first, m_currentDrug->second))
        clearCurrentDrug();
}

void QELInterfaceMain::ShowDrugByGeneric_Name(const QString &genericName, bool fromHistory)
{
    // Everything is read, and both pages checked for their elements, before anything shows:
    // a display that fails leaves the history, the current drug and the panes as they were.
    const MonographContent content = MonographReader::read(genericName);
    HtmlFrame *monographFrame = m_webBrowser1->Document()->frame(1);
    const std::shared_ptr<HtmlDocument> monograph = monographFrame->Document();
    const std::shared_ptr<HtmlDocument> clientInfo = m_webBrowser2->Document();
    for (const QString &id : MonographReader::MonographElementIds)
        monograph->getElementById(id);
    for (const QString &id : MonographReader::ClientInfoElementIds)
        clientInfo->getElementById(id);

    if (!fromHistory)
        addToDrugHistory(genericName);
    m_txtCurrentDrug->setText(genericName);
    m_webBrowser1->show();
    m_webBrowser2->show();
    monographFrame->setLocationHash(QStringLiteral("top"));
    m_search->hideResults();
    setCurrentDrug(content.drugId, genericName);
    applyMonograph(content);
    for (const auto &[id, html] : content.monograph)
        monograph->setInnerHtml(id, html);
    for (const auto &[id, html] : content.clientInfo)
        clientInfo->setInnerHtml(id, html);

    for (ButtonBar *bar : m_bars) {
        bar->printClientInfo()->setEnabled(true);
        bar->printDrugInfo()->setEnabled(true);
    }
    m_mnuFilePP->setEnabled(true);
    m_mnuFilePP->menuAction()->setEnabled(true);
    for (int tab : {DrugInfoTab, CommentsTab, ClientInfoTab, FormsTab})
        m_tabs->setTabEnabled(tab, true);
    m_tabs->setCurrentIndex(DrugInfoTab);

    showCommentsReminder(content.hasComments());
    m_search->clearBoxes();
}

void QELInterfaceMain::applyMonograph(const MonographContent &content)
{
    m_commentsTextBox->setPlainText(boxText(content.comments));

    m_diDrugInteractionsList->clear();
    m_diCategoryInteractionsList->clear();
    m_diDrugInteractionsList->addItems(content.drugInteractionItems);
    m_diCategoryInteractionsList->addItems(content.categoryInteractionItems);

    // A drug without a row for a target shows no forms rather than the previous drug's.
    m_afVeterinaryFormsTxtBox->clear();
    m_afHumanFormsTxtBox->clear();
    if (content.veterinaryForms)
        m_afVeterinaryFormsTxtBox->setPlainText(boxText(*content.veterinaryForms));
    if (content.humanForms)
        m_afHumanFormsTxtBox->setPlainText(boxText(*content.humanForms));

    m_txtPracticeNotes->setPlainText(boxText(content.practiceNote));
}

void QELInterfaceMain::showCommentsReminder(bool hasComments)
{
    if (!hasComments)
        return;
    bool on = false;
    try {
        on = Settings::ReadSettingFlag(SettingsDefaults::ShowCommentsReminder);
    } catch (const DxoError &) {
        // A settings key or flag that cannot be read means no reminder, not a failed display.
    }
    if (on)
        showModalOwned(Forms::get<frmViewComments>());
}

// ---------------------------------------------------------------------------------------
// History, practice notes and Print Drug Info

void QELInterfaceMain::addToDrugHistory(const QString &name)
{
    // Always after the last entry, also after stepping back: the later entries stay.
    m_drugHistory.append(name);
    m_historyPos = -1;
    if (m_historyStarted)
        m_cmdBack->setEnabled(true);
    m_historyStarted = true;
    m_lblCD->show();
    m_cmdForward->show();
    m_cmdBack->show();
    m_cmdForward->setEnabled(false);
}

void QELInterfaceMain::cmdBack_Click()
{
    const int pos = (m_historyPos == -1 ? int(m_drugHistory.size()) - 1 : m_historyPos) - 1;
    if (pos < 1)
        return; // entry 0 is never shown
    // The position moves only once the entry is on show.
    ShowDrugByGeneric_Name(m_drugHistory.at(pos), true);
    m_historyPos = pos;
    if (m_historyPos - 1 == 0)
        m_cmdBack->setEnabled(false);
    m_cmdForward->setEnabled(true);
}

void QELInterfaceMain::cmdForward_Click()
{
    const int pos = m_historyPos + 1;
    if (m_historyPos < 1 || pos >= m_drugHistory.size())
        return;
    ShowDrugByGeneric_Name(m_drugHistory.at(pos), true);
    m_historyPos = pos;
    if (m_historyPos == m_drugHistory.size() - 1)
        m_cmdForward->setEnabled(false);
    m_cmdBack->setEnabled(true);
}

void QELInterfaceMain::cmdSaveNotes_Click()
{
    if (!m_currentDrug)
        return; // the Comments tab is off until a drug is shown
    // Stored texts break lines with CR LF; the box keeps what the user typed.
    QString note = m_txtPracticeNotes->toPlainText();
    note.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    auto notes = ObjectFactory::createAs<IvetComments>(QStringLiteral("KORCLIENT.vetComments"));
    // A failed statement has shown the database error box; nothing more to say either way.
    notes->AddNote(m_currentDrug->first, SQLTidy(note));
}

void QELInterfaceMain::cmdBBPrintDrugInfo_Click()
{
    DrugInfoPrint::run(*m_webBrowser1, this);
}

void QELInterfaceMain::diDrugInteractionsList_Click()
{
    QListWidgetItem *entry = m_diDrugInteractionsList->currentItem();
    if (!entry)
        return;
    InteractionPopup *popup = entry->text() == MonographFragments::GeneralInteractionsItem
        ? static_cast<InteractionPopup *>(Forms::get<DGIPopup>())
        : Forms::get<DTDIPopup>();
    popup->frmInit();
    showModalOwned(popup);
}

void QELInterfaceMain::diCategoryInteractionsList_Click()
{
    QListWidgetItem *entry = m_diCategoryInteractionsList->currentItem();
    if (!entry)
        return;
    InteractionPopup *popup = entry->text() == MonographFragments::GeneralInteractionsItem
        ? static_cast<InteractionPopup *>(Forms::get<DGIPopup>())
        : Forms::get<DTCIPopup>();
    popup->frmInit();
    showModalOwned(popup);
}

// ---------------------------------------------------------------------------------------
// Search panel

void QELInterfaceMain::refreshClientPatientSearchBy()
{
    m_search->refreshClientPatientSearchBy();
}

void QELInterfaceMain::ComboChangeHandler(QComboBox *box, qint32 &itemData)
{
    m_search->ComboChangeHandler(box, itemData);
}

void QELInterfaceMain::ComboClickHandler(qint16 &boxNumber)
{
    m_search->ComboClickHandler(boxNumber);
}

void QELInterfaceMain::tabChanged(int index)
{
    if (index != SearchTab)
        return;
    // Landing on the Search tab always means the Generic Name box with the others emptied;
    // the box's GotFocus does that, so run it also when the box kept the focus.
    QComboBox *generic = m_boxes[0];
    if (generic->hasFocus())
        m_search->boxGotFocus(1);
    else
        generic->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------
// Menus and the windows they open

void QELInterfaceMain::popUpMenu(QLabel *title)
{
    const QRect area(title->mapToGlobal(QPoint(0, 0)), title->size());
    if (title == m_lblFileMenu) {
        m_mnuFile->popup(area.bottomLeft() + QPoint(0, 1));
    } else if (title == m_lblOptionsMenu) {
        m_mnuOptions->popup(area.bottomLeft() + QPoint(0, 1));
    } else {
        // Right-aligned: the menu's right edge lines up with the title's.
        const int width = m_mnuHelp->sizeHint().width();
        m_mnuHelp->popup(QPoint(area.right() + 1 - width, area.bottom() + 1));
    }
}

void QELInterfaceMain::showModalOwned(QDialog *dialog)
{
    if (dialog->parentWidget() != this)
        dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    dialog->exec();
}

void QELInterfaceMain::showModeless(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void QELInterfaceMain::openPracticeInfo()
{
    showModalOwned(Forms::get<frmPracticeInfo>());
}

void QELInterfaceMain::openImport()
{
    showModalOwned(Forms::get<frmImport>());
}

void QELInterfaceMain::openAppSettings()
{
    showModalOwned(Forms::get<frmAppSettings>());
}

void QELInterfaceMain::openReferences()
{
    showModalOwned(Forms::get<frmReferences>());
}

void QELInterfaceMain::openAbout()
{
    showModalOwned(Forms::get<frmAbout>());
}

void QELInterfaceMain::openManageClients()
{
    // Each opening starts from the window's load, with every client listed and none picked.
    showModalOwned(Forms::window<QDialog>(Forms::get<IClientManager>()));
    Forms::unload<IClientManager>();
}

void QELInterfaceMain::checkForDataUpdate()
{
    // A close asked for during the update is carried out from the event loop, with nothing of
    // the update left on the stack.
    const auto closeIfAsked = qScopeGuard([this] {
        if (std::exchange(m_closeAfterUpdate, false))
            QTimer::singleShot(0, this, &QWidget::close);
    });
    DrugDataUpdates().DataUpdate(true);
}

void QELInterfaceMain::printPreview(const QString &job)
{
    if (!m_currentDrug)
        return; // the menu is off until a drug is shown
    IPrintPreview *preview = Forms::get<IPrintPreview>();
    // However the preview ends (closed, its options cancelled, its job failing), the next one
    // starts from a fresh load.
    const auto unload = qScopeGuard([] { Forms::unload<IPrintPreview>(); });
    const qint16 drugId = m_currentDrug->first;
    const QString name = m_currentDrug->second;
    if (job == JobCIS) {
        preview->PrintCIS(drugId, name);
        if (preview->lblCancel() == IPrintPreview::CancelCaption)
            return;
    } else if (job == JobACF) {
        preview->PrintACF(drugId, name);
    } else if (job == JobOCF) {
        preview->PrintOCF(drugId, name);
    } else {
        preview->PrintPCF();
    }
    showModalOwned(Forms::window<QDialog>(preview));
}

void QELInterfaceMain::printClientInfoSheet()
{
    if (!m_currentDrug)
        return; // the buttons are off until a drug is shown
    IPrintWindow *printer = Forms::get<IPrintWindow>();
    printer->setStartingWindow(this);
    printer->PrintCIS(m_currentDrug->first, m_currentDrug->second, QString());
}

void QELInterfaceMain::openDosageCalc()
{
    IDosageCalc *calculator = Forms::get<IDosageCalc>();
    calculator->frmInit();
    showModeless(Forms::window<QWidget>(calculator));
}

void QELInterfaceMain::openPrescriptionWriter()
{
    IPrescriptionGenerator *writer = Forms::get<IPrescriptionGenerator>();
    writer->frmInit();
    showModeless(Forms::window<QWidget>(writer));
}

void QELInterfaceMain::openInteractionMatrix()
{
    IInteractionMatrix *matrix = Forms::get<IInteractionMatrix>();
    matrix->frmInit(currentDrugName());
    showModeless(Forms::window<QWidget>(matrix));
}

void QELInterfaceMain::openChart(const QString &species, const QString &caption)
{
    IChartWindow *chart = Forms::get<IChartWindow>();
    chart->setTag(species);
    QDialog *window = Forms::window<QDialog>(chart);
    window->setWindowTitle(caption);
    showModalOwned(window);
}

void QELInterfaceMain::openReferencePage(const QString &page)
{
    Forms::get<frmReference>()->showPage(page);
}

void QELInterfaceMain::showTabHelp(int index)
{
    ShowHelpTopic(m_help, HelpTopics::forTabHelpButton(index));
}

void QELInterfaceMain::showHelpContents()
{
    ShowHelpContents(m_help);
}

void QELInterfaceMain::showHelpIndex()
{
    ShowHelpIndex(m_help);
}
