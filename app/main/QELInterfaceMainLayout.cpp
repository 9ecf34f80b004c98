// Building the main window: its menus, title bar, tabs and their controls. What the
// controls do lives in QELInterfaceMain.cpp.
#include "QELInterfaceMain.h"

#include "ButtonBar.h"
#include "DesignScale.h"
#include "CustomizeBrowserPane.h"
#include "DrugSearchPanel.h"
#include "Forms.h"
#include "HTMLHelp.h"
#include "HtmlFrame.h"
#include "HtmlView.h"
#include "MonographFragments.h"
#include "ProgramFolder.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each constant is both the object name and the first caption of one hidden label. Until the first
// drug is shown, callingDrugID and callingGenName therefore read as their own names.
const QString NoDrugID = QStringLiteral("callingDrugID");
const QString NoGenName = QStringLiteral("callingGenName");

// Creates a button owned by parent and gives it an object name. That name is the only way to find
// the many buttons of which no pointer is kept.
QPushButton *newButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

// An empty name leaves the label without an object name. Headings and the plain captions of the
// search form stay unnamed this way.
QLabel *newLabel(const QString &name, const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    if (!name.isEmpty())
        label->setObjectName(name);
    return label;
}

// Passes an empty name, so a heading gets no object name. SearchOutputHeader is named by its
// caller afterwards.
QLabel *heading(const QString &caption, QWidget *parent)
{
    QLabel *label = newLabel(QString(), caption, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The action is appended at the end of the menu, so the order of calls is the order of the
// entries.
QAction *newAction(QMenu *menu, const QString &name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

// The comments and forms boxes are created read-only and only the practice notes box is editable.
// The readOnly flag is what tells them apart.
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
    // Scales whatever size the widget already has, so the pane stays 20% above the platform's
    // default font size rather than fixed.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    return font;
}

// The program's emblem, drawn when the program folder has no logo picture.
QPixmap drawnLogo(int height)
{
    // The width follows from the height: for height 40 the pixmap is 104 by 40.
    const qreal ratio = 2.6;
    QPixmap pixmap(static_cast<int>(height * ratio), height);
    // The fill leaves the area outside the rounded frame see-through against the bar behind it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 1.5-wide pen inside the pixmap. For height 40 the frame is 102
    // by 38 at (1,1), with corner radius 40/6, about 6.7.
    const QRectF frame(1, 1, pixmap.width() - 2, height - 2);
    painter.setPen(QPen(QColor(0x00, 0x33, 0x66), 1.5));
    painter.setBrush(QColor(0xE8, 0xF0, 0xF8));
    painter.drawRoundedRect(frame, height / 6.0, height / 6.0);
    QFont font = painter.font();
    font.setBold(true);
    // Integer arithmetic: height 40 gives an 18-pixel caption, height 110 gives 49.
    font.setPixelSize(height * 45 / 100);
    painter.setFont(font);
    painter.setPen(QColor(0x00, 0x33, 0x66));
    QRectF upper = frame;
    // The upper 68% of the frame holds the large caption, drawn against its bottom edge. For
    // height 40 that edge lies at 1 + 38 × 0.68, about 26.8.
    upper.setBottom(frame.top() + frame.height() * 0.68);
    painter.drawText(upper, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("DXO"));
    font.setBold(false);
    // The small caption would be 6 pixels at height 40, so the floor of 9 keeps it legible; at
    // height 110 it is 18.
    font.setPixelSize(std::max(9, height * 17 / 100));
    painter.setFont(font);
    QRectF lower = frame;
    // The lower caption starts where the upper area ends, so the two lines touch without
    // overlapping.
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

    // The menus exist before any tab or title bar is built. They are parented to this window and
    // are not placed in any layout.
    buildMenus();

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The order of these addTab calls must match the Tab enum (StartTab 0 to ChartsTab 6), since
    // handlers switch tabs by those values. The bar index is not the tab position: Client Info
    // takes bar 5 and Available Forms takes bar 3.
    m_tabs->addTab(buildStartTab(), QStringLiteral("Start"));
    m_tabs->addTab(withButtonBar(buildSearchTab(), 0), QStringLiteral("Search"));
    m_tabs->addTab(withButtonBar(buildDrugInfoTab(), 1), QStringLiteral("Drug Info"));
    m_tabs->addTab(withButtonBar(buildCommentsTab(), 2), QStringLiteral("Comments"));
    m_tabs->addTab(withButtonBar(buildClientInfoTab(), 5), QStringLiteral("Client Info"));
    m_tabs->addTab(withButtonBar(buildFormsTab(), 3), QStringLiteral("Available Forms"));
    m_tabs->addTab(withButtonBar(buildChartsTab(), 4), QStringLiteral("Charts"));

    // The two labels are children of the window but stay out of every layout and hidden. They
    // carry their text only for other windows to read.
    m_callingDrugID = newLabel(NoDrugID, NoDrugID, this);
    m_callingDrugID->hide();
    m_callingGenName = newLabel(NoGenName, NoGenName, this);
    m_callingGenName->hide();

    // The title bar spans the full width with no side margins. The drug bar and tabs sit in an
    // inner layout with 8-pixel side margins, and only that inner layout stretches.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(DesignScale::pixels(6));
    layout->addWidget(buildTitleBar());
    auto *body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    body->setSpacing(DesignScale::pixels(6));
    body->addWidget(buildDrugBar());
    body->addWidget(m_tabs, 1);
    layout->addLayout(body, 1);

    // wire runs only after every build step, when all the controls and the search panel exist.
    wire();
    // The design size goes through DesignScale like the other pixel values.
    resize(DesignScale::pixels(QSize(940, 700)));
}

// ---------------------------------------------------------------------------------------
// Layout

void QELInterfaceMain::buildMenus()
{
    m_mnuFile = new QMenu(this);
    m_mnuFile->setObjectName(QStringLiteral("mnuFile"));
    newAction(m_mnuFile, QStringLiteral("mnuFilePracticeInfo"), QStringLiteral("&Practice Info"));
    newAction(m_mnuFile, QStringLiteral("mnuFileImport"), QStringLiteral("&Import Client Data"));
    // addMenu returns a submenu owned by mnuFile. The submenu and its entry action both get the
    // name mnuFilePP.
    m_mnuFilePP = m_mnuFile->addMenu(QStringLiteral("Pri&nt Preview"));
    m_mnuFilePP->setObjectName(QStringLiteral("mnuFilePP"));
    m_mnuFilePP->menuAction()->setObjectName(QStringLiteral("mnuFilePP"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPCIS"), QStringLiteral("&Client Info Sheet"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPACF"), QStringLiteral("&Anesthesia Consent Form"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPOCF"), QStringLiteral("&Off-Label Consent Form"));
    newAction(m_mnuFilePP, QStringLiteral("mnuFilePPPCF"), QStringLiteral("&Proheart 6 Consent Form"));
    // Nothing to preview until a drug is shown.
    m_mnuFilePP->setEnabled(false);
    // Disabling the submenu's action greys its entry in the File menu. Disabling the submenu
    // itself covers its own actions.
    m_mnuFilePP->menuAction()->setEnabled(false);
    newAction(m_mnuFile, QStringLiteral("mnuFileUpdateDB"), QStringLiteral("&Check for Drug Database Updates"));
    // The separators get object names too, so they can be found by name like the other menu items.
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

    // Fills the label and button pointers through the references. Each call sets one pair of
    // members for one menu title.
    auto title = [this, bar](const QString &labelName, const QString &caption, const QString &buttonName,
                             const QString &buttonCaption, QLabel *&label, QPushButton *&button) {
        label = newLabel(labelName, caption, bar);
        label->setContentsMargins(10, 4, 10, 4);
        label->setCursor(Qt::PointingHandCursor);
        // Mouse events on each title label go to this window's eventFilter, which is where a click
        // on the title is seen.
        label->installEventFilter(this);
        button = newButton(buttonName, buttonCaption, bar);
        // A zero fixed size keeps the button in the layout without taking room. With ClickFocus
        // the Tab key skips it, so only the label's access key reaches it.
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
    // The explicit tab order chains the three hidden buttons File, Options, Help, whatever their
    // place in the layout.
    setTabOrder(m_cmdFileWork, m_cmdOptionsWork);
    setTabOrder(m_cmdOptionsWork, m_cmdHelpWork);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(DesignScale::pixels(0));
    layout->addWidget(m_lblFileMenu);
    layout->addWidget(m_cmdFileWork);
    layout->addWidget(m_lblOptionsMenu);
    layout->addWidget(m_cmdOptionsWork);
    // The stretch pushes the Help title to the far right, with File and Options on the left.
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
    // The same button is kept both in a local and in the member, and the local is used below.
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

    // The "Current Drug:" caption starts hidden and the drug name label starts empty. Before the
    // first drug, the bar shows only the logo.
    QLabel *lblCD = m_lblCD = newLabel(QStringLiteral("lblCD"), QStringLiteral("Current Drug:"), bar);
    lblCD->hide();
    m_txtCurrentDrug = newLabel(QStringLiteral("txtCurrentDrug"), QString(), bar);
    QFont large = m_txtCurrentDrug->font();
    large.setBold(true);
    large.setPointSizeF(large.pointSizeF() * 1.3);
    m_txtCurrentDrug->setFont(large);
    // Mouse selection lets the drug name be copied, but the label does not take keyboard focus.
    m_txtCurrentDrug->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(history);
    layout->addSpacing(DesignScale::pixels(12));
    layout->addWidget(lblCD);
    // The drug name label takes all spare width, so the logo stays at the right edge.
    layout->addWidget(m_txtCurrentDrug, 1);
    layout->addWidget(picture(QStringLiteral("Image1"), 40));
    return bar;
}

QLabel *QELInterfaceMain::picture(const QString &name, int height)
{
    QLabel *label = newLabel(name, QString(), this);
    QPixmap logo;
    // A logo.jpg in the program folder takes precedence and is scaled to the requested height,
    // keeping its aspect ratio. If it is missing or unreadable, the drawn emblem of the same
    // height is used.
    if (logo.load(ProgramFolder::filePath(QStringLiteral("logo.jpg"))))
        logo = logo.scaledToHeight(height, Qt::SmoothTransformation);
    else
        logo = drawnLogo(height);
    label->setPixmap(logo);
    // A fixed size equal to the picture stops the layout from stretching the label around it. This
    // holds for both sizes in use, 40 in the drug bar and 110 on the Start tab.
    label->setFixedSize(logo.size());
    return label;
}

QWidget *QELInterfaceMain::buildStartTab()
{
    auto *page = new QWidget(this);

    auto *quickMenu = new QGroupBox(QStringLiteral("Quick Menu"), page);
    quickMenu->setObjectName(QStringLiteral("Frame5"));
    auto *menuLayout = new QVBoxLayout(quickMenu);
    menuLayout->setSpacing(DesignScale::pixels(10));
    menuLayout->setContentsMargins(16, 16, 16, 16);
    // Each pair is an object name and a caption. No pointer to these buttons is kept.
    const std::pair<const char *, const char *> buttons[] = {
        {"qmSearch", "Search"},
        {"cmdManageClients", "Manage Clients"},
        {"cmdLaunchDosageCalc", "Launch Dosage Calc."},
        {"cmdInteractionMatrix", "Interaction Matrix"},
        {"cmdPrescribeToPatient", "Prescribe To Patient"},
    };
    for (const auto &[name, caption] : buttons) {
        QPushButton *button = newButton(QLatin1String(name), QLatin1String(caption), quickMenu);
        button->setMinimumSize(DesignScale::pixels(QSize(200, 34)));
        menuLayout->addWidget(button);
    }
    menuLayout->addStretch(1);

    auto *welcome = new QGroupBox(page);
    welcome->setObjectName(QStringLiteral("Frame2"));
    auto *welcomeLayout = new QVBoxLayout(welcome);
    // Stretches above and below centre the picture and its caption vertically in the welcome box.
    welcomeLayout->addStretch(1);
    welcomeLayout->addWidget(picture(QStringLiteral("Frame2Picture"), 110), 0, Qt::AlignHCenter);
    QLabel *caption = newLabel(QString(), QStringLiteral("Veterinary drug reference and prescribing"), welcome);
    caption->setAlignment(Qt::AlignHCenter);
    welcomeLayout->addWidget(caption);
    welcomeLayout->addStretch(1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(DesignScale::pixels(16));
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
    // Row i+1 holds the caption, radio button Option(i+1) and box Combo(i+1). Index 0 to 4 matches
    // the order of the modes array, with Client / Patient as box 5.
    for (int i = 0; i < 5; ++i) {
        QLabel *label = newLabel(QString(), QLatin1String(modes[i]), page);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_options[i] = new QRadioButton(page);
        m_options[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        m_options[i]->setToolTip(QStringLiteral("Search by %1").arg(QLatin1String(modes[i])));
        m_boxes[i] = new QComboBox(page);
        m_boxes[i]->setObjectName(QStringLiteral("Combo%1").arg(i + 1));
        m_boxes[i]->setMinimumWidth(DesignScale::pixels(300));
        m_boxes[i]->setMaxVisibleItems(20);
        // The caption has no access key, so the buddy only ties the caption to its box.
        label->setBuddy(m_boxes[i]);
        form->addWidget(label, i + 1, 0);
        form->addWidget(m_options[i], i + 1, 1);
        form->addWidget(m_boxes[i], i + 1, 2);
    }
    m_srchBtn = newButton(QStringLiteral("SrchBtn"), QStringLiteral("Initiate Search"), page);
    // The search button starts disabled. The panel it is handed to below decides when it can be
    // used.
    m_srchBtn->setEnabled(false);
    form->addWidget(m_srchBtn, 6, 2, Qt::AlignLeft);
    form->setRowMinimumHeight(6, 40);
    form->setColumnStretch(2, 1);

    // The patient ID label never joins a layout. It stays hidden and is only handed to the panel.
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
    m_searchOutputList->setMinimumWidth(DesignScale::pixels(260));
    // The result column keeps its room while hidden, so the boxes do not move when it shows.
    for (QWidget *result : std::initializer_list<QWidget *>{header, headerExt, m_searchOutputList}) {
        QSizePolicy policy = result->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        // The two header labels keep their own height and only the list grows, so the spare height
        // goes to the results.
        if (result != m_searchOutputList)
            policy.setVerticalPolicy(QSizePolicy::Fixed);
        result->setSizePolicy(policy);
    }
    auto *right = new QVBoxLayout;
    right->setSpacing(DesignScale::pixels(4));
    right->addWidget(header);
    right->addWidget(headerExt);
    right->addWidget(m_searchOutputList, 1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(DesignScale::pixels(24));
    // The form column and the result column share the width 3 to 2.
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
    // Passing false means a drug picked from the search results joins the Back/Forward history.
    actions.showDrug = [this](const QString &name) { ShowDrugByGeneric_Name(name, false); };
    actions.showDrugInfoTab = [this] { m_tabs->setCurrentIndex(DrugInfoTab); };
    // The panel asks whether this window is the application's active window, comparing
    // activeWindow with this.
    actions.windowIsActive = [this] { return QApplication::activeWindow() == this; };
    m_search = new DrugSearchPanel(controls, std::move(actions), this);
    // The result column starts hidden. Because of its retained size, the boxes already sit where
    // they will be when results appear.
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
    drugList->setMinimumWidth(DesignScale::pixels(250));
    categoryList->setMinimumWidth(DesignScale::pixels(250));

    // The pane keeps its place while hidden, until the first drug shows it.
    QSizePolicy policy = m_webBrowser1->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_webBrowser1->setSizePolicy(policy);

    auto *lists = new QVBoxLayout;
    lists->addWidget(heading(QStringLiteral("Drug Interactions"), page));
    // Both lists stretch equally, so they split the column's height in half.
    lists->addWidget(drugList, 1);
    lists->addWidget(heading(QStringLiteral("Category Interactions"), page));
    lists->addWidget(categoryList, 1);

    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 4);
    // The pane takes three parts of the width and the two lists one.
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
    // Comments are read-only and practice notes editable. The save button is found by its object
    // name only.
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
    // Both forms boxes are read-only; their text only fills from the drug display.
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

    // Builds one column: a heading, then one button per pair (object name, caption), then a
    // stretch that keeps the buttons at the top.
    auto column = [page](const QString &title, const std::vector<std::pair<const char *, const char *>> &buttons) {
        auto *box = new QVBoxLayout;
        box->setSpacing(DesignScale::pixels(8));
        box->addWidget(heading(title, page));
        for (const auto &[name, caption] : buttons) {
            QPushButton *button = newButton(QLatin1String(name), QLatin1String(caption), page);
            button->setMinimumHeight(DesignScale::pixels(30));
            box->addWidget(button);
        }
        box->addStretch(1);
        return box;
    };
    auto *layout = new QHBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 8);
    layout->setSpacing(DesignScale::pixels(32));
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
    // The trailing stretch keeps both columns at the left instead of spreading them over the
    // width.
    layout->addStretch(1);
    return page;
}

QWidget *QELInterfaceMain::withButtonBar(QWidget *content, int barIndex)
{
    auto *page = new QWidget(this);
    // Stores the bar at barIndex, so the index must lie from 0 to 5. Each index is used by exactly
    // one tab in the constructor, so all six slots end up filled once.
    m_bars[barIndex] = new ButtonBar(barIndex, page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 6);
    // The tab's content takes all the height above the bar. The bar row keeps 8-pixel side margins
    // and a 6-pixel gap to the bottom.
    layout->addWidget(content, 1);
    auto *barRow = new QHBoxLayout;
    barRow->setContentsMargins(8, 0, 8, 0);
    barRow->addWidget(m_bars[barIndex]);
    layout->addLayout(barRow);
    return page;
}

