/*
 * A modal dialog that shows one result entry's full text, set up by frmInit before it runs. It
 * keeps a guarded pointer to the source list and its current row. The arrows move that row within
 * bounds, and the category button opens the category viewer for the current row. done clears the
 * caller before notifying it, so the host hears of the close once.
 */
#include "InteractionViewer.h"

#include "DesignScale.h"
#include "ErrorBoundary.h"
#include "Forms.h"
#include "IViewerHost.h"
#include "InteractionListItems.h"
#include "ModalChain.h"
#include "UpDownButtons.h"
#include "frmCatViewer.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <utility>

InteractionViewer::InteractionViewer(QWidget *parent)
    : QDialog(parent),
      m_text(new QPlainTextEdit(this)),
      m_upDown(new UpDownButtons(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_drugsInCategory(new QPushButton(QStringLiteral("List Drugs in     Category"), this))
{
    setObjectName(QStringLiteral("InteractionViewer"));
    setWindowTitle(QStringLiteral("Interaction Viewer"));
    m_text->setObjectName(QStringLiteral("Text1"));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_upDown->setObjectName(QStringLiteral("UpDown1"));
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_drugsInCategory->setObjectName(QStringLiteral("shDrugsInCat"));
    // Shown only for an entry of a drug-to-category list.
    m_drugsInCategory->hide();

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(m_text, 1);
    textRow->addWidget(m_upDown);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_drugsInCategory);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow, 1);
    layout->addLayout(buttons);
    resize(DesignScale::pixels(QSize(480, 300)));

    // OK goes through accept and therefore through done, like every other way out.
    connectGuarded(m_ok, &QPushButton::clicked, this, [this](bool) { accept(); });
    connectGuarded(m_upDown, &UpDownButtons::downClick, this, [this] { nextEntry(); });
    connectGuarded(m_upDown, &UpDownButtons::upClick, this, [this] { previousEntry(); });
    connectGuarded(m_drugsInCategory, &QPushButton::clicked, this, [this](bool) { shDrugsInCat_Click(); });
}

void InteractionViewer::frmInit(IViewerHost *caller, QListWidget *list, bool isCategory)
{
    m_caller = caller;
    m_sourceList = list;
    // With no current item, currentRow is -1 and the text shown is empty; the down arrow then
    // moves to row 0.
    m_currentIndex = static_cast<qint16>(list->currentRow());
    showText(list->currentItem());
    m_drugsInCategory->setVisible(isCategory);
}

void InteractionViewer::showText(const QListWidgetItem *item)
{
    // Entries break lines with \r\n; these become \n before display.
    m_text->setPlainText(InteractionListItems::entryText(item).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void InteractionViewer::showEntry(int index)
{
    // Moving the list's selection runs none of its click handling: the window opens no
    // second viewer.
    m_sourceList->setCurrentRow(index);
    showText(m_sourceList->currentItem());
    m_currentIndex = static_cast<qint16>(index);
}

void InteractionViewer::nextEntry()
{
    // Stops at the last row; if the list was destroyed since frmInit, the QPointer is null and the
    // arrows do nothing. Example: with 5 entries and current row 4, nothing moves.
    if (m_sourceList && m_currentIndex < m_sourceList->count() - 1)
        showEntry(m_currentIndex + 1);
}

void InteractionViewer::previousEntry()
{
    // Stops at row 0.
    if (m_sourceList && m_currentIndex > 0)
        showEntry(m_currentIndex - 1);
}

void InteractionViewer::shDrugsInCat_Click()
{
    if (!m_sourceList)
        return;
    // The category comes from the item at the viewer's own current index, which the arrows keep in
    // step with the list's selection.
    const qint32 category = InteractionListItems::categoryID(m_sourceList->item(m_currentIndex));
    // Unloaded once its exec() is over, or when its set-up failed.
    const auto unload = qScopeGuard([] { Forms::unload<frmCatViewer>(); });
    frmCatViewer *viewer = Forms::get<frmCatViewer>();
    viewer->frmInit(static_cast<qint16>(category));
    // Shown modally over this dialog at the screen centre; the unload guard runs when this call
    // returns.
    ModalChain::execOver(viewer, this, ModalChain::Placement::ScreenCentre);
}

void InteractionViewer::done(int result)
{
    // Every way out (OK, the close box, Esc, a drug shown from the category viewer) tells the
    // window whose list opened this one.
    if (IViewerHost *caller = std::exchange(m_caller, nullptr))
        caller->closeViewer();
    QDialog::done(result);
}

