#include "TextBoxRules.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QIntValidator>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Every C0 control character, tab, CR and LF among them.
QString everyControlCharacter()
{
    QString text;
    for (char16_t code = 0; code < 0x20; ++code)
        text += QChar(code);
    return text;
}

const QString Pasted = QStringLiteral("O'B") + everyControlCharacter() + QStringLiteral("rien");
const QString Kept = QStringLiteral("O'B\t\n\rrien");

QDropEvent dropAtRightEnd(const QWidget *target, const QMimeData *dropped)
{
    return QDropEvent(QPointF(target->width() - 2, target->height() / 2), Qt::CopyAction, dropped, Qt::LeftButton,
                      Qt::NoModifier);
}

// Delivers a drop of `text` onto a line edit at its right end, as the drag manager does at the
// end of a drag.
void drop(QLineEdit *target, const QString &text)
{
    QMimeData dropped;
    dropped.setText(text);
    QDropEvent event = dropAtRightEnd(target, &dropped);
    static_cast<QObject *>(target)->event(&event);
    EXPECT_TRUE(event.isAccepted());
}

// A text box with a scroll area, taking a drop the way its viewport hands it on.
template <typename Box>
class DropTarget : public Box {
public:
    using Box::Box;

    void drop(const QString &text)
    {
        QMimeData dropped;
        dropped.setText(text);
        QDropEvent event = dropAtRightEnd(this->viewport(), &dropped);
        this->dropEvent(&event);
        EXPECT_TRUE(event.isAccepted());
    }
};

TEST(TextBoxRules, OnlyTabCarriageReturnAndLineFeedAreKeptOfTheControlCharacters)
{
    for (char16_t code = 0; code < 0x20; ++code) {
        const QString text = QStringLiteral("a") + QChar(code) + QStringLiteral("b");
        const bool kept = code == u'\t' || code == u'\r' || code == u'\n';
        EXPECT_EQ(TextBoxRules::withoutControlCharacters(text), kept ? text : QStringLiteral("ab")) << int(code);
    }
    EXPECT_EQ(TextBoxRules::withoutControlCharacters(Pasted), Kept);
    // Printable text, DEL and characters beyond Latin-1 are left alone.
    const QString printable = QStringLiteral("\u007F\u00E9\u2028 x");
    EXPECT_EQ(TextBoxRules::withoutControlCharacters(printable), printable);
}

// The program's boxes are made in many places; none of them applies the rules itself.
TEST(TextBoxRules, EveryLineEditAndEditableComboTakesPastesAndDropsWithoutControlCharacters)
{
    QWidget window;
    auto *line = new QLineEdit(&window);
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    auto *lone = new QLineEdit; // made without a parent, placed later
    lone->setParent(&window);
    const std::function<void(QLineEdit *)> pastes[] = {
        [](QLineEdit *box) { box->paste(); }, // the context menu's Paste
        [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
        [](QLineEdit *box) { QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier); },
        [](QLineEdit *box) { box->insert(Pasted); },
    };
    for (QLineEdit *box : {line, combo->lineEdit(), lone}) {
        for (const auto &pasteInto : pastes) {
            box->setText(QStringLiteral("<>"));
            box->setCursorPosition(1);
            QGuiApplication::clipboard()->setText(Pasted);
            QStringList edited;
            const auto connection = QObject::connect(box, &QLineEdit::textEdited, [&](const QString &t) { edited << t; });
            pasteInto(box);
            QObject::disconnect(connection);
            EXPECT_EQ(box->text(), QStringLiteral("<") + Kept + QStringLiteral(">"));
            // The user's own edit is announced once, with the text as the box holds it.
            EXPECT_EQ(edited, QStringList{box->text()});
            EXPECT_EQ(box->cursorPosition(), 1 + Kept.size());
        }
        box->setText(QStringLiteral("<>"));
        drop(box, Pasted); // at the right end
        EXPECT_EQ(box->text(), QStringLiteral("<>") + Kept);

        // Typing still works, and a text set by the program is held as the box shows it.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("ab"));
        EXPECT_EQ(box->text(), QStringLiteral("ab"));
        box->setText(Pasted);
        EXPECT_EQ(box->text(), Kept);
    }
    combo->setEditText(Pasted);
    EXPECT_EQ(combo->currentText(), Kept);
}

TEST(TextBoxRules, ALineEditTakesTheWholeTextUnlessItSetsALimitOfItsOwn)
{
    QWidget window;
    auto *line = new QLineEdit(&window);
    auto *combo = new QComboBox(&window);
    combo->setEditable(true);
    auto *limited = new QLineEdit(&window);
    limited->setMaxLength(5);
    const QString whole(100000, QLatin1Char('x'));
    for (QLineEdit *box : {line, combo->lineEdit()}) {
        box->setText(whole);
        EXPECT_EQ(box->text().size(), whole.size());
        box->clear();
        QGuiApplication::clipboard()->setText(whole);
        box->paste();
        EXPECT_EQ(box->text().size(), whole.size());
    }
    limited->setText(whole);
    EXPECT_EQ(limited->text(), QStringLiteral("xxxxx"));
}

TEST(TextBoxRules, ABoxWithAValidatorOfItsOwnKeepsIt)
{
    QLineEdit box;
    auto *digits = new QIntValidator(0, 999, &box);
    box.setValidator(digits);
    TextBoxRules::apply(&box);
    EXPECT_EQ(box.validator(), digits);
    QGuiApplication::clipboard()->setText(QStringLiteral("4\u00002"));
    box.paste();
    EXPECT_EQ(box.text(), QString()); // the validator refuses the whole paste
}

// An editable plain or rich text box, made as the program makes them.
template <typename Box>
void expectPastesAndDropsWithoutControlCharacters()
{
    QWidget window;
    auto *box = new DropTarget<Box>(&window);
    // The document holds CR as a paragraph end, as it does LF.
    const QString keptInDocument = QString(Kept).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const std::function<void()> ways[] = {
        [box] { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); },
        [box] { box->paste(); },
        [box] { box->drop(Pasted); },
        [box] { box->insertPlainText(Pasted); },
    };
    for (const auto &pasteInto : ways) {
        box->clear();
        QGuiApplication::clipboard()->setText(Pasted);
        pasteInto();
        EXPECT_EQ(box->toPlainText(), keptInDocument);
    }
    // A read-only box shows the program's text as it is.
    box->setReadOnly(true);
    box->setPlainText(Pasted);
    EXPECT_EQ(box->toPlainText(), QString(Pasted).replace(QLatin1Char('\r'), QLatin1Char('\n')));
}

TEST(TextBoxRules, AnEditableTextBoxDropsControlCharactersAReadOnlyOneShowsItsTextAsItIs)
{
    {
        SCOPED_TRACE("plain text box");
        expectPastesAndDropsWithoutControlCharacters<QPlainTextEdit>();
    }
    {
        SCOPED_TRACE("rich text box");
        expectPastesAndDropsWithoutControlCharacters<QTextEdit>();
    }
}

}
