#include "QELInterfaceMain.h"

#include "ButtonBar.h"
#include "ComboBoxEvents.h"
#include "CustomizeBrowserPane.h"
#include "DGIPopup.h"
#include "DTCIPopup.h"
#include "DTDIPopup.h"
#include "DosageCalc.h"
#include "DrugInfoPrint.h"
#include "DrugDataUpdates.h"
#include "DrugSearchPanel.h"
#include "DxoError.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "HTMLHelp.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "InteractionMatrix.h"
#include "ListEntryChoice.h"
#include "IvetComments.h"
#include "MessageService.h"
#include "MonographFragments.h"
#include "MonographReader.h"
#include "ObjectFactory.h"
#include "OnlineSupport.h"
#include "PrescriptionGenerator.h"
#include "ProgramFolder.h"
#include "SQLTidy.h"
#include "Settings.h"
#include "SettingsDefaults.h"
#include "ShowHelpTopic.h"
#include "frmAbout.h"
#include "frmAppSettings.h"
#include "frmCIPrintOption.h"
#include "frmDevedudezazurChart.h"
#include "frmImport.h"
#include "frmManageClients.h"
#include "frmPracticeInfo.h"
#include "frmPrintPreview.h"
#include "frmReference.h"
#include "frmReferences.h"
#include "frmViewComments.h"
#include "hdnBrowserForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString NoDrugID = QStringLiteral("callingDrugID");
const QString NoGenName = QStringLiteral("callingGenName");

// Print preview jobs of the File menu.
const QString JobCIS = QStringLiteral("PrintCIS");
const QString JobACF = QStringLiteral("PrintACF");
const QString JobOCF = QStringLiteral("PrintOCF");
const QString JobPCF = QStringLiteral("PrintPCF");

QPushButton *newButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QLabel *newLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

QLabel *heading(const QString &caption, QWidget *parent)
{
    QLabel *label = newLabel(QString(), caption, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QAction *newAction(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QPlainTextEdit *textBox(const QString &name, bool readOnly, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

// The monograph's texts come in the small font size "2", which is relative to the pane's
// own font; a slightly larger base keeps them readable all day.
QFont paneFont(QFont font)
{
    font.setPointSizeF(font.pointSizeF() * 1.2);
    return font;
}

// Stored texts break lines with CR LF; the text boxes with LF.
QString boxText(const QString &stored)
{
    QString text = stored;
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The program's emblem, drawn when the program folder has no logo picture.
QPixmap drawnLogo(int height)
{
    const qreal ratio = 2.6;
    QPixmap pixmap(static_cast<int>(height * ratio), height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(1, 1, pixmap.width() - 2, height - 2);
    painter.setPen(QPen(QColor(0x00, 0x33, 0x66), 1.5));
    painter.setBrush(QColor(0xE8, 0xF0, 0xF8));
    painter.drawRoundedRect(frame, height / 6.0, height / 6.0);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(height * 45 / 100);
    painter.setFont(font);
    painter.setPen(QColor(0x00, 0x33, 0x66));
    QRectF upper = frame;
    upper.setBottom(frame.top() + frame.height() * 0.68);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("DXO"));
    font.setBold(false);
    font.setPixelSize(std::max(9, height * 17 / 100));
    painter.setFont(font);
    QRectF lower = frame;
    lower.setTop(upper.bottom());
    painter.drawText(lower, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Dexoria"));
    return pixmap;
}

}

QELInterfaceMain::QELInterfaceMain(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QELInterfaceMain"));
    setWindowTitle(QStringLiteral("DXO - Dexoria"));
    // Closing the main window unloads it; the registry then sees it gone.
    setAttribute(Qt::WA_DeleteOnClose);

    buildMenus();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->addTab(buildStartTab(), QStringLiteral("Start"));
    m_tabs->addTab(withButtonBar(buildSearchTab(), 0), QStringLiteral("Search"));
    m_tabs->addTab(withButtonBar(buildDrugInfoTab(), 1), QStringLiteral("Drug Info"));
    m_tabs->addTab(withButtonBar(buildCommentsTab(), 2), QStringLiteral("Comments"));
    m_tabs->addTab(withButtonBar(buildClientInfoTab(), 5), QStringLiteral("Client Info"));
    m_tabs->addTab(withButtonBar(buildFormsTab(), 3), QStringLiteral("Available Forms"));
    m_tabs->addTab(withButtonBar(buildChartsTab(), 4), QStringLiteral("Charts"));

    m_callingDrugID = newLabel(NoDrugID, NoDrugID, this);
    m_callingDrugID->hide();
    m_callingGenName = newLabel(NoGenName, NoGenName, this);
    m_callingGenName->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);
    layout->addWidget(buildTitleBar());
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->setSpacing(6);
    body->addWidget(buildDrugBar());
    body->addWidget(m_tabs, 1);
    layout->addLayout(body, 1);

    wire();
    resize(940, 700);
}

QELInterfaceMain::~QELInterfaceMain()
{
    // Destroyed without being closed (program end, tests): the windows it loaded go too.
    Unload();
}

// ---------------------------------------------------------------------------------------
// Layout

void QELInterfaceMain::buildMenus()
{
    m_mnuFile = new QMenu(this);
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    newAction(m_mnuFile, QStringLiteral("mnuFilePracticeInfo"), QStringLiteral("&Practice Info"));
    newAction(m_mnuFile, QStringLiteral("mnuFileImport"), QStringLiteral("&Import Client Data"));
    m_mnuFilePP = m_mnuFile->addMenu(QStringLiteral("Pri&nt Preview"));
    m_mnuFilePP->setObjectName(QStringLiteral("mnuFilePP"));
    m_mnuFilePP->menuAction()->setObjectName(QStringLiteral("mnuFilePP"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPCIS"), QStringLiteral("&Client Info Sheet"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPACF"), QStringLiteral("&Anesthesia Consent Form"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPOCF"), QStringLiteral("&Off-Label Consent Form"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPPCF"), QStringLiteral("&Proheart 6 Consent Form"));
    // Nothing to preview until a drug is shown.
    m_mnuFilePP->setEnabled(false);
    m_mnuFilePP->menuAction()->setEnabled(false);
    newAction(m_mnuFile, QStringLiteral("mnuFileUpdateDB"), QStringLiteral("&Check for Drug Database Updates"));
    m_mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuFileDivider1"));
    newAction(m_mnuFile, QStringLiteral("mnuFileExit"), QStringLiteral("&Exit"));

    m_mnuOptions = new QMenu(this);
    m_mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    newAction(m_mnuOptions, QStringLiteral("mnuOptionsSettings"), QStringLiteral("&App Settings"));

    m_mnuHelp = new QMenu(this);
    m_mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    newAction(m_mnuHelp, QStringLiteral("mnuHelpContents"), QStringLiteral("&Contents"));
    newAction(m_mnuHelp, QStringLiteral("mnuHelpIndex"), QStringLiteral("&Index"));
    newAction(m_mnuHelp, QStringLiteral("mnuHelpOnline"), QStringLiteral("Online &Support"));
    newAction(m_mnuHelp, QStringLiteral("mnuHelpReferences"), QStringLiteral("&References"));
    m_mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuHelpDivider"));
    newAction(m_mnuHelp, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About"));
}

QWidget *QELInterfaceMain::buildTitleBar()
{
    // The menus open under three labels, not from a menu bar. Each label's access key
    // reaches its button (the label's buddy), whose click opens the same menu; the buttons
    // carry only that keyboard path and take no room.
    auto *bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("menuTitles"));
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Button);
    bar->setFrameShape(QFrame::NoFrame);

    auto title = [this, bar](const QString &labelName, const QString &caption, const QString &buttonName,
                             const QString &buttonCaption, QLabel *&label, QPushButton *&button) {
        label = newLabel(labelName, caption, bar);
        label->setContentsMargins(10, 4, 10, 4);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        button = newButton(buttonName, buttonCaption, bar);
        button->setFixedSize(0, 0);
        button->setFocusPolicy(Qt::ClickFocus);
        label->setBuddy(button);
    };
    title(QStringLiteral("lblFileMenu"), QStringLiteral("&File"), QStringLiteral("cmdFileWork"), QStringLiteral("File"),
          m_lblFileMenu, m_cmdFileWork);
    title(QStringLiteral("lblOptionsMenu"), QStringLiteral("&Options"), QStringLiteral("cmdOptionsWork"),
          QStringLiteral("Option"), m_lblOptionsMenu, m_cmdOptionsWork);
    title(QStringLiteral("lblHelpMenu"), QStringLiteral("&Help"), QStringLiteral("cmdHelpWork"), QStringLiteral("Help"),
          m_lblHelpMenu, m_cmdHelpWork);
    setTabOrder(m_cmdFileWork, m_cmdOptionsWork);
    setTabOrder(m_cmdOptionsWork, m_cmdHelpWork);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    layout->addWidget(m_lblFileMenu);
    layout->addWidget(m_cmdFileWork);
    layout->addWidget(m_lblOptionsMenu);
    layout->addWidget(m_cmdOptionsWork);
    layout->addStretch(1);
    layout->addWidget(m_lblHelpMenu);
    layout->addWidget(m_cmdHelpWork);
    return bar;
}

QWidget *QELInterfaceMain::buildDrugBar()
{
    auto *bar = new QWidget(this);

    auto *history = new QFrame(bar);
    history->setObjectName(QStringLiteral("Frame1"));
    QPushButton *back = m_cmdBack = newButton(QStringLiteral("cmdBack"), QStringLiteral("Back"), history);
    back->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    QPushButton *forward = m_cmdForward = newButton(QStringLiteral("cmdForward"), QStringLiteral("Forward"), history);
    forward->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    forward->setLayoutDirection(Qt::RightToLeft); // the arrow after the caption
    // The history buttons appear with the first drug shown.
    for (QPushButton *button : {back, forward}) {
        button->setEnabled(false);
        button->hide();
    }
    auto *historyLayout = new QHBoxLayout(history);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->addWidget(back);
    historyLayout->addWidget(forward);

    QLabel *lblCD = m_lblCD = newLabel(QStringLiteral("lblCD"), QStringLiteral("Current Drug:"), bar);
    lblCD->hide();
    m_txtCurrentDrug = newLabel(QStringLiteral("txtCurrentDrug"), QString(), bar);
    QFont large = m_txtCurrentDrug->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    m_txtCurrentDrug->setFont(large);
    m_txtCurrentDrug->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(history);
    layout->addSpacing(12);
    layout->addWidget(lblCD);
    layout->addWidget(m_txtCurrentDrug, 1);
    layout->addWidget(picture(QStringLiteral("Image1"), 40));
    return bar;
}

QLabel *QELInterfaceMain::picture(const QString &name, int height)
{
    QLabel *label = newLabel(name, QString(), this);
    QPixmap logo;
    if (logo.load(ProgramFolder::filePath(QStringLiteral("logo.jpg"))))
        logo = logo.scaledToHeight(height, Qt::SmoothTransformation);
    else
        logo = drawnLogo(height);
    label->setPixmap(logo);
    label->setFixedSize(logo.size());
    return label;
}

QWidget *QELInterfaceMain::buildStartTab()
{
    auto *page = new QWidget(this);

    auto *quickMenu = new QGroupBox(QStringLiteral("Quick Menu"), page);
    quickMenu->setObjectName(QStringLiteral("Frame5"));
    auto *menuLayout = new QVBoxLayout(quickMenu);
    menuLayout->setSpacing(10);
    menuLayout->setContentsMargins(16, 16, 16, 16);
    const std::pair<const char *, const char *> buttons[] = {
        {"qmSearch", "Search"},
        {"cmdManageClients", "Manage Clients"},
        {"cmdLaunchDosageCalc", "Launch Dosage Calc."},
        {"cmdInteractionMatrix", "Interaction Matrix"},
        {"cmdPrescribeToPatient", "Prescribe To Patient"},
    };
    for (const auto &[name, caption] : buttons) {
        QPushButton *button = newButton(QLatin1String(name), QLatin1String(caption), quickMenu);
        button->setMinimumSize(200, 34);
        menuLayout->addWidget(button);
    }
    menuLayout->addStretch(1);

    auto *welcome = new QGroupBox(page);
    welcome->setObjectName(QStringLiteral("Frame2"));
    auto *welcomeLayout = new QVBoxLayout(welcome);
    welcomeLayout->addStretch(1);
    welcomeLayout->addWidget(picture(QStringLiteral("Frame2Picture"), 110), 0, Qt::AlignHCenter);
    QLabel *caption = newLabel(QString(), QStringLiteral("Veterinary drug reference and prescribing"), welcome);
    caption->setAlignment(Qt::AlignHCenter);
    welcomeLayout->addWidget(caption);
    welcomeLayout->addStretch(1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(quickMenu);
    layout->addWidget(welcome, 1);
    return page;
}

QWidget *QELInterfaceMain::buildSearchTab()
{
    auto *page = new QWidget(this);

    auto *form = new QGridLayout;
    form->setHorizontalSpacing(8);
    form->setVerticalSpacing(10);
    form->addWidget(heading(QStringLiteral("Search By:"), page), 0, 0, Qt::AlignRight);
    form->addWidget(heading(QStringLiteral("Search For:"), page), 0, 2);
    const char *const modes[] = {"Generic Name", "Brand Name", "Category", "Body System", "Client / Patient"};
    for (int i = 0; i < 5; ++i) {
        QLabel *label = newLabel(QString(), QLatin1String(modes[i]), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_options[i] = new QRadioButton(page);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_options[i]->setToolTip(QStringLiteral("Search by %1").arg(QLatin1String(modes[i])));
        m_boxes[i] = new QComboBox(page);
        m_boxes[i]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        m_boxes[i]->setMinimumWidth(300);
        m_boxes[i]->setMaxVisibleItems(20);
        label->setBuddy(m_boxes[i]);
        form->addWidget(label, i + 1, 0);
        form->addWidget(m_options[i], i + 1, 1);
        form->addWidget(m_boxes[i], i + 1, 2);
    }
    m_srchBtn = newButton(QStringLiteral("SrchBtn"), QStringLiteral("Initiate Search"), page);
    m_srchBtn->setEnabled(false);
    form->addWidget(m_srchBtn, 6, 2, Qt::AlignLeft);
    form->setRowMinimumHeight(6, 40);
    form->setColumnStretch(2, 1);

    QLabel *patientId = newLabel(QStringLiteral("lblPatientID"), QStringLiteral("Patient Id"), page);
    patientId->hide();

    auto *left = new QVBoxLayout;
    left->addLayout(form);
    left->addStretch(1);

    QLabel *header = heading(QString(), page);
    header->setObjectName(QStringLiteral("SearchOutputHeader"));
    QLabel *headerExt = newLabel(QStringLiteral("SearchOutputHeaderExt"), QString(), page);
    m_searchOutputList = new QListWidget(page);
    m_searchOutputList->setObjectName(QStringLiteral("SearchOutputList"));
    m_searchOutputList->setMinimumWidth(260);
    // The result column keeps its room while hidden, so the boxes do not move when it shows.
    for (QWidget *result : std::initializer_list<QWidget *>{header, headerExt, m_searchOutputList}) {
        QSizePolicy policy = result->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        if (result != m_searchOutputList)
            policy.setVerticalPolicy(QSizePolicy::Fixed);
        result->setSizePolicy(policy);
    }
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(header);
    right->addWidget(headerExt);
    right->addWidget(m_searchOutputList, 1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(24);
    layout->addLayout(left, 3);
    layout->addLayout(right, 2);

    DrugSearchPanel::Controls controls;
    controls.boxes = m_boxes;
    controls.options = m_options;
    controls.SrchBtn = m_srchBtn;
    controls.lblPatientID = patientId;
    controls.SearchOutputHeader = header;
    controls.SearchOutputHeaderExt = headerExt;
    controls.SearchOutputList = m_searchOutputList;
    DrugSearchPanel::Actions actions;
    actions.showDrug = [this](const QString &name) { ShowDrugByGeneric_Name(name, false); };
    actions.showDrugInfoTab = [this] { m_tabs->setCurrentIndex(DrugInfoTab); };
    actions.windowIsActive = [this] { return QApplication::activeWindow() == this; };
    m_search = new DrugSearchPanel(controls, std::move(actions), this);
    m_search->hideResults();
    return page;
}

QWidget *QELInterfaceMain::buildDrugInfoTab()
{
    auto *page = new QWidget(this);
    m_webBrowser1 = new HtmlView(page);
    m_webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    m_webBrowser1->setFont(paneFont(m_webBrowser1->font()));
    auto *drugList = m_diDrugInteractionsList = new QListWidget(page);
    drugList->setObjectName(QStringLiteral("diDrugInteractionsList"));
    auto *categoryList = m_diCategoryInteractionsList = new QListWidget(page);
    categoryList->setObjectName(QStringLiteral("diCategoryInteractionsList"));
    // Room for a long category name such as "Nonsteroidal Anti-inflammatory Drugs".
    drugList->setMinimumWidth(250);
    categoryList->setMinimumWidth(250);

    // The pane keeps its place while hidden, until the first drug shows it.
    QSizePolicy policy = m_webBrowser1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_webBrowser1->setSizePolicy(policy);

    auto *lists = new QVBoxLayout;
    lists->addWidget(heading(QStringLiteral("Drug Interactions"), page));
    lists->addWidget(drugList, 1);
    lists->addWidget(heading(QStringLiteral("Category Interactions"), page));
    lists->addWidget(categoryList, 1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(m_webBrowser1, 3);
    layout->addLayout(lists, 1);
    return page;
}

QWidget *QELInterfaceMain::buildCommentsTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(heading(QStringLiteral("Comments"), page));
    m_commentsTextBox = textBox(QStringLiteral("CommentsTextBox"), true, page);
    layout->addWidget(m_commentsTextBox, 1);
    layout->addWidget(heading(QStringLiteral("Practice Notes"), page));
    m_txtPracticeNotes = textBox(QStringLiteral("txtPracticeNotes"), false, page);
    layout->addWidget(m_txtPracticeNotes, 1);
    layout->addWidget(newButton(QStringLiteral("cmdSaveNotes"), QStringLiteral("Save Practice Notes"), page), 0,
                      Qt::AlignRight);
    return page;
}

QWidget *QELInterfaceMain::buildClientInfoTab()
{
    auto *page = new QWidget(this);
    m_webBrowser2 = new HtmlView(page);
    m_webBrowser2->setObjectName(QStringLiteral("WebBrowser2"));
    m_webBrowser2->setFont(paneFont(m_webBrowser2->font()));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(m_webBrowser2);
    return page;
}

QWidget *QELInterfaceMain::buildFormsTab()
{
    auto *page = new QWidget(this);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 4);
    layout->addWidget(heading(QStringLiteral("Veterinary Forms"), page));
    m_afVeterinaryFormsTxtBox = textBox(QStringLiteral("afVeterinaryFormsTxtBox"), true, page);
    layout->addWidget(m_afVeterinaryFormsTxtBox, 1);
    layout->addWidget(heading(QStringLiteral("Human Forms"), page));
    m_afHumanFormsTxtBox = textBox(QStringLiteral("afHumanFormsTxtBox"), true, page);
    layout->addWidget(m_afHumanFormsTxtBox, 1);
    return page;
}

QWidget *QELInterfaceMain::buildChartsTab()
{
    auto *page = new QWidget(this);

    auto column = [page](const QString &title, const std::vector<std::pair<const char *, const char *>> &buttons) {
        auto *box = new QVBoxLayout;
        box->setSpacing(8);
        box->addWidget(heading(title, page));
        for (const auto &[name, caption] : buttons) {
            QPushButton *button = newButton(QLatin1String(name), QLatin1String(caption), page);
            button->setMinimumHeight(30);
            box->addWidget(button);
        }
        box->addStretch(1);
        return box;
    };
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(32);
    layout->addLayout(column(QStringLiteral("Devedudezazur Agents"),
                             {{"cmdAPCats", "Devedudezazur Agents in Cats"},
                              {"cmdAPCattle", "Devedudezazur Agents in Cattle"},
                              {"cmdAPDogs", "Devedudezazur Agents in Dogs"},
                              {"cmdAPHorses", "Devedudezazur Agents in Horses"},
                              {"cmdAPPoultry", "Devedudezazur Agents in Poultry"},
                              {"cmdAPSheep", "Devedudezazur Agents in Sheep"},
                              {"cmdAPSwine", "Devedudezazur Agents in Swine"}}));
    layout->addLayout(column(QStringLiteral("Conversions"),
                             {{"cmdTemperatureConversions", "Temperature Conversions"},
                              {"cmdMeasureConversions", "Weight and Measure Conversions"},
                              {"cmdLatinAbbrev", "Common Abbreviations"},
                              {"cmdBSAChart", "Body Surface Area Chart"}}));
    layout->addStretch(1);
    return page;
}

QWidget *QELInterfaceMain::withButtonBar(QWidget *content, int barIndex)
{
    auto *page = new QWidget(this);
    m_bars[barIndex] = new ButtonBar(barIndex, page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(content, 1);
    auto *barRow = new QHBoxLayout;
    barRow->setContentsMargins(8, 0, 8, 0);
    barRow->addWidget(m_bars[barIndex]);
    layout->addLayout(barRow);
    return page;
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
    Forms::get<DosageCalc>();
    Forms::get<PrescriptionGenerator>();
    Forms::get<InteractionMatrix>();
    static_cast<IInteractionMatrix *>(Forms::get<InteractionMatrix>())->popLists();

    // The start-up may still be running inside the splash window that loads this one, so the
    // splash goes once control is back in the event loop.
    if (QWidget *splash = Forms::loadedByName(QStringLiteral("QELSplash"))) {
        splash->hide();
        splash->deleteLater();
    }

    // Generic Name mode. The window has only just been shown and may not be the active one
    // yet, so the mode starts without waiting for that.
    m_options[0]->setChecked(true);
    m_search->switchMode(1);
}

void QELInterfaceMain::closeEvent(QCloseEvent *event)
{
    QueryUnload();
    event->accept();
    Unload();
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
    Forms::unload<PrescriptionGenerator>();
    Forms::unload<DosageCalc>();
    Forms::unload<InteractionMatrix>();
    Forms::unload<hdnBrowserForm>();
    Forms::unload<frmCIPrintOption>();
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
    showModalOwned(Forms::get<frmManageClients>());
}

void QELInterfaceMain::checkForDataUpdate()
{
    DrugDataUpdates().DataUpdate(true);
}

void QELInterfaceMain::printPreview(const QString &job)
{
    if (!m_currentDrug)
        return; // the menu is off until a drug is shown
    frmPrintPreview *window = Forms::get<frmPrintPreview>();
    IPrintPreview *preview = window;
    const qint16 drugId = m_currentDrug->first;
    const QString name = m_currentDrug->second;
    if (job == JobCIS) {
        preview->PrintCIS(drugId, name);
        if (preview->lblCancel() == IPrintPreview::CancelCaption) {
            Forms::unload<frmPrintPreview>();
            return;
        }
    } else if (job == JobACF) {
        preview->PrintACF(drugId, name);
    } else if (job == JobOCF) {
        preview->PrintOCF(drugId, name);
    } else {
        preview->PrintPCF();
    }
    showModalOwned(window);
}

void QELInterfaceMain::printClientInfoSheet()
{
    if (!m_currentDrug)
        return; // the buttons are off until a drug is shown
    IPrintWindow *printer = Forms::get<hdnBrowserForm>();
    printer->PrintCIS(m_currentDrug->first, m_currentDrug->second, QString());
}

void QELInterfaceMain::openDosageCalc()
{
    DosageCalc *window = Forms::get<DosageCalc>();
    static_cast<IDosageCalc *>(window)->frmInit();
    showModeless(window);
}

void QELInterfaceMain::openPrescriptionWriter()
{
    PrescriptionGenerator *window = Forms::get<PrescriptionGenerator>();
    static_cast<IPrescriptionGenerator *>(window)->frmInit();
    showModeless(window);
}

void QELInterfaceMain::openInteractionMatrix()
{
    InteractionMatrix *window = Forms::get<InteractionMatrix>();
    static_cast<IInteractionMatrix *>(window)->frmInit(currentDrugName());
    showModeless(window);
}

void QELInterfaceMain::openChart(const QString &species, const QString &caption)
{
    frmDevedudezazurChart *window = Forms::get<frmDevedudezazurChart>();
    static_cast<IChartWindow *>(window)->setTag(species);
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
