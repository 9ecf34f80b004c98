#pragma once

#include <QClipboard>
#include <QObject>
#include <QString>

#include <optional>

class QDropEvent;
class QLineEdit;
class QMenu;
class QValidator;

// Puts what the user pastes or drops into a one-line box in cleaned (BoxText::forOneLineBox), as
// one undoable step of its own, as the box's own paste does: Ctrl+Z takes the whole insertion
// back and redo puts it back cleaned. Cleaning afterwards cannot do that, since a line edit
// forgets its whole undo history when its validator changes its text.
//
// Covers the paste keys, the context menu's Paste, the middle button's paste of the selection
// and drops. A paste without anything to change goes the box's own way. Anything else that puts
// text in (the program's setText and insert) is left to the box's validator, `rule`: the
// insertions are only taken over while the box still has that validator and is editable.
class LineEditInsertions : public QObject {
public:
    LineEditInsertions(QLineEdit *box, const QValidator *rule);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inForce() const;
    // The clipboard's `mode` text cleaned, when it needs cleaning and the rule is in force.
    std::optional<QString> cleanedPaste(QClipboard::Mode mode) const;
    void insertAsPaste(const QString &cleaned);
    bool dropAsAStepOfItsOwn(QDropEvent *drop);
    bool showContextMenu(QEvent *event);
    void takeOverPasteOf(QMenu *menu);

    QLineEdit *m_box;
    const QValidator *m_rule;
};
