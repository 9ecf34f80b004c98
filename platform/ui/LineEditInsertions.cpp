#include "LineEditInsertions.h"

#include "BoxText.h"

#include <QAction>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalBlocker>

namespace {

// A line edit takes consecutive insertions back in one undo step until its cursor moves or its
// text is cleared; its own paste ends the step before and after the pasted text. Without a handle
// on that step, the same is done through the cursor (or, in an empty box, through clearing it),
// with the box's signals held back so that nothing sees the moves. With text selected, the
// insertion's removal of the selection begins a step of its own.
void endUndoStep(QLineEdit *box)
{
    if (box->hasSelectedText())
        return;
    const QSignalBlocker quiet(box);
    if (box->text().isEmpty()) {
        box->clear();
        return;
    }
    const int at = box->cursorPosition();
    box->setCursorPosition(at > 0 ? at - 1 : at + 1);
    box->setCursorPosition(at);
}

// Sends `event` to the box's own handler, past the event filters.
bool handleAsTheBoxDoes(QLineEdit *box, QEvent *event)
{
    return static_cast<QObject *>(box)->event(event);
}

}

LineEditInsertions::LineEditInsertions(QLineEdit *box, const QValidator *rule)
    : QObject(box)
    , m_box(box)
    , m_rule(rule)
{
    box->installEventFilter(this);
}

bool LineEditInsertions::inForce() const
{
    return m_box->validator() == m_rule && !m_box->isReadOnly();
}

std::optional<QString> LineEditInsertions::cleanedPaste(QClipboard::Mode mode) const
{
    if (!inForce())
        return std::nullopt;
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    QString cleaned = BoxText::forOneLineBox(pasted);
    if (cleaned == pasted)
        return std::nullopt;
    return cleaned;
}

void LineEditInsertions::insertAsPaste(const QString &cleaned)
{
    endUndoStep(m_box);
    m_box->insert(cleaned);
    endUndoStep(m_box);
}

bool LineEditInsertions::dropAsAStepOfItsOwn(QDropEvent *drop)
{
    const QMimeData *data = drop->mimeData();
    if (!inForce() || !data || !data->hasText())
        return false;
    // The box's own drop, of the cleaned text (the drag's source stays that of the drag). The box
    // itself would take a drop at its cursor back together with what was typed before it.
    const QString dropped = data->text();
    QMimeData cleanedData;
    cleanedData.setText(BoxText::forOneLineBox(dropped));
    QDropEvent cleanedDrop(drop->position(), drop->possibleActions(), &cleanedData, drop->buttons(), drop->modifiers());
    cleanedDrop.setDropAction(drop->dropAction());
    endUndoStep(m_box);
    handleAsTheBoxDoes(m_box, &cleanedDrop);
    endUndoStep(m_box);
    drop->setDropAction(cleanedDrop.dropAction());
    drop->setAccepted(cleanedDrop.isAccepted());
    return true;
}

bool LineEditInsertions::showContextMenu(QEvent *event)
{
    // The box makes its menu as it always does (a box of a derived class its own); the menu
    // is its child, and its Paste is taken over.
    const QList<QMenu *> earlier = m_box->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    handleAsTheBoxDoes(m_box, event);
    for (QMenu *menu : m_box->findChildren<QMenu *>(Qt::FindDirectChildrenOnly)) {
        if (!earlier.contains(menu))
            takeOverPasteOf(menu);
    }
    return true; // handled once; whether it was accepted decides whether it goes on to the parent
}

void LineEditInsertions::takeOverPasteOf(QMenu *menu)
{
    for (QAction *action : menu->actions()) {
        const bool paste = QObject::disconnect(action, SIGNAL(triggered()), m_box, SLOT(paste()))
                           || QObject::disconnect(action, &QAction::triggered, m_box, &QLineEdit::paste);
        if (paste) {
            QObject::connect(action, &QAction::triggered, this, [this] {
                if (const auto cleaned = cleanedPaste(QClipboard::Clipboard))
                    insertAsPaste(*cleaned);
                else
                    m_box->paste();
            });
        }
    }
}

bool LineEditInsertions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Paste))
            return false;
        // Where Ctrl+Shift+Insert is a paste key, it pastes the selection, as in the box itself.
        const bool selection = key->key() == Qt::Key_Insert
                               && key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
        const auto cleaned = cleanedPaste(selection ? QClipboard::Selection : QClipboard::Clipboard);
        if (!cleaned)
            return false;
        insertAsPaste(*cleaned);
        key->accept();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
            return false;
        const auto cleaned = cleanedPaste(QClipboard::Selection);
        if (!cleaned)
            return false;
        m_box->deselect(); // as the box's own middle-button paste
        insertAsPaste(*cleaned);
        return true;
    }
    case QEvent::Drop:
        return dropAsAStepOfItsOwn(static_cast<QDropEvent *>(event));
    case QEvent::ContextMenu:
        return inForce() && showContextMenu(event);
    default:
        return false;
    }
}
