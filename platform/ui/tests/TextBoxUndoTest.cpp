// Undo and redo around what a text box cleans as it comes in: Ctrl+Z takes a paste or a drop
// back whole, Ctrl+Shift+Z puts it back cleaned, and what was typed before stays a step of its
// own. The boxes get the rules as the program's boxes do, from the application's filter.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

enum class Kind { OneLine, Plain, Rich };

std::unique_ptr<QWidget> makeBox(Kind kind)
{
    switch (kind) {
    case Kind::OneLine:
        return std::make_unique<QLineEdit>();
    case Kind::Plain:
        return std::make_unique<QPlainTextEdit>();
    case Kind::Rich:
        return std::make_unique<QTextEdit>();
    }
    return nullptr;
}

QString textOf(const QWidget *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(box))
        return plain->toPlainText();
    return qobject_cast<const QTextEdit *>(box)->toPlainText();
}

// Where the mouse meets the box: a scroll area's viewport.
QWidget *surfaceOf(QWidget *box)
{
    if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
        return area->viewport();
    return box;
}

void pasteByKey(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Opens the box's context menu from the keyboard and chooses its Paste.
void pasteByMenu(QWidget *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(box, &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *paste = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    }
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    menu->close();
}

// Drags `text` in and drops it at the box's bottom right corner, after its text, as the drag
// manager delivers a drag: the drop goes to the widget that took the drag in.
void dropOnto(QWidget *box, const QString &text)
{
    QMimeData dropped;
    dropped.setText(text);
    QWidget *surface = surfaceOf(box);
    const QPointF corner(surface->width() - 2, surface->height() - 2);
    QDragEnterEvent enter(corner.toPoint(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(corner, Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &drop);
    EXPECT_TRUE(drop.isAccepted());
}

void undo(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

void redo(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

TEST(TextBoxUndo, APasteOrDropIsTakenBackWholeAndPutBackCleanedInEveryKindOfBox)
{
    struct BoxKind {
        const char *name;
        Kind kind;
    };
    const BoxKind kinds[] = {{"one-line", Kind::OneLine}, {"plain", Kind::Plain}, {"rich", Kind::Rich}};
    struct Text {
        const char *name;
        QString text;
        QString inOneLine;
        QString inMultiLine;
    };
    const Text texts[] = {
        {"clean", QStringLiteral("pasted text"), QStringLiteral("pasted text"), QStringLiteral("pasted text")},
        {"control character", QStringLiteral("pasted\u0001text"), QStringLiteral("pastedtext"),
         QStringLiteral("pastedtext")},
        {"separator", QStringLiteral("pasted\u000Btext"), QStringLiteral("pasted text"), QStringLiteral("pasted\ntext")},
    };
    struct Way {
        const char *name;
        std::function<void(QWidget *, const QString &)> insert;
    };
    const Way ways[] = {{"Ctrl+V", pasteByKey}, {"context menu", pasteByMenu}, {"drop", dropOnto}};

    const QString typed = QStringLiteral("typed ");
    for (const BoxKind &kind : kinds) {
        for (const Text &text : texts) {
            for (const Way &way : ways) {
                SCOPED_TRACE(std::string(kind.name) + " box, " + text.name + ", " + way.name);
                const auto box = makeBox(kind.kind);
                box->resize(300, 120);
                box->show();
                QTest::keyClicks(box.get(), typed);
                way.insert(box.get(), text.text);
                const QString inserted = typed + (kind.kind == Kind::OneLine ? text.inOneLine : text.inMultiLine);
                EXPECT_EQ(textOf(box.get()), inserted);
                undo(box.get());
                EXPECT_EQ(textOf(box.get()), typed);
                redo(box.get());
                EXPECT_EQ(textOf(box.get()), inserted);
                undo(box.get());
                undo(box.get()); // the typing, a step before the insertion
                EXPECT_EQ(textOf(box.get()), QString());
                redo(box.get());
                redo(box.get());
                EXPECT_EQ(textOf(box.get()), inserted);
            }
        }
    }
}

// A one-line box counts what is typed and inserted at one place as one step until its cursor
// moves: the paste must start a step and end one wherever it goes.
TEST(TextBoxUndo, APasteIntoAOneLineBoxIsAStepOfItsOwnWhereverItGoesAndTypingAfterItIsAnother)
{
    struct Case {
        const char *name;
        std::function<void(QLineEdit *)> before; // after typing "typed "
        QString pasted;                          // "a\u0001b" went in as "ab"
        QString beforePaste;
    };
    const Case cases[] = {
        {"at the end", [](QLineEdit *) {}, QStringLiteral("typed abx"), QStringLiteral("typed ")},
        {"at the start", [](QLineEdit *box) { box->home(false); }, QStringLiteral("abxtyped "),
         QStringLiteral("typed ")},
        {"over a selection", [](QLineEdit *box) { box->setSelection(0, 5); }, QStringLiteral("abx "),
         QStringLiteral("typed ")},
        {"into a box emptied by Delete",
         [](QLineEdit *box) {
             box->selectAll();
             QTest::keyClick(box, Qt::Key_Delete);
         },
         QStringLiteral("abx"), QString()},
    };
    // Undoing the paste leaves the box as it was before the paste; one more undo takes back the
    // step before that (the Delete, or the typing).
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit box;
        box.show();
        QTest::keyClicks(&box, QStringLiteral("typed "));
        c.before(&box);
        pasteByKey(&box, QStringLiteral("a\u0001b"));
        QTest::keyClicks(&box, QStringLiteral("x"));
        EXPECT_EQ(box.text(), c.pasted);
        undo(&box); // the x
        EXPECT_EQ(box.text(), QString(c.pasted).remove(QLatin1Char('x')));
        undo(&box); // the paste
        EXPECT_EQ(box.text(), c.beforePaste);
        undo(&box);
        EXPECT_EQ(box.text(), c.beforePaste.isEmpty() ? QStringLiteral("typed ") : QString());
    }
}

}
