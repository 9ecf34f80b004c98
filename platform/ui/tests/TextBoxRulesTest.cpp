#include "TextBoxRules.h"

#include "BoxText.h"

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
// Tab, LF, VT, FF and CR come in that order, then the four information separators (0x1C-0x1F).
const QString KeptInOneLine = QStringLiteral("O'B         rien");
const QString KeptInMultiLine = QStringLiteral("O'B\t\n\n\n\r\n\n\n\nrien");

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

TEST(TextBoxRules, ControlCharactersAreDroppedSeparatorsBreakTheLineAndAOneLineBoxHoldsNoLineBreak)
{
    for (char16_t code = 0; code < 0x20; ++code) {
        const QString text = QStringLiteral("a") + QChar(code) + QStringLiteral("b");
        const bool lineBreakOrTab = code == u'\t' || code == u'\r' || code == u'\n';
        const bool separator = code == 0x0B || code == 0x0C || code >= 0x1C;
        const QString multiLine = lineBreakOrTab ? text : separator ? QStringLiteral("a\nb") : QStringLiteral("ab");
        const QString oneLine = lineBreakOrTab || separator ? QStringLiteral("a b") : QStringLiteral("ab");
        EXPECT_EQ(BoxText::forMultiLineBox(text), multiLine) << int(code);
        EXPECT_EQ(BoxText::forOneLineBox(text), oneLine) << int(code);
    }
    struct Case {
        QString text;
        QString multiLine;
        QString oneLine;
    };
    const Case cases[] = {
        {Pasted, KeptInMultiLine, KeptInOneLine},
        // Separators keep the words apart.
        {QStringLiteral("Line one\u000BLine two\u000CPage two"), QStringLiteral("Line one\nLine two\nPage two"),
         QStringLiteral("Line one Line two Page two")},
        // CR LF is one line break, one space in a one-line box; LF CR are two.
        {QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), QStringLiteral("a b")},
        {QStringLiteral("a\n\rb"), QStringLiteral("a\n\rb"), QStringLiteral("a  b")},
        {QStringLiteral("with food\t\r\n\r\ntwice"), QStringLiteral("with food\t\r\n\r\ntwice"),
         QStringLiteral("with food   twice")},
        // Unicode's line and paragraph separators: line breaks where lines can break.
        {QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a\u2028b\u2029c"), QStringLiteral("a b c")},
        // Printable text, DEL and characters beyond Latin-1 are left alone.
        {QStringLiteral("\u007F\u00E9\u00A0 x"), QStringLiteral("\u007F\u00E9\u00A0 x"), QStringLiteral("\u007F\u00E9\u00A0 x")},
        {QString(), QString(), QString()},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(BoxText::forMultiLineBox(c.text), c.multiLine) << c.text.toStdString();
        EXPECT_EQ(BoxText::forOneLineBox(c.text), c.oneLine) << c.text.toStdString();
    }
}

// The program's boxes are made in many places; none of them applies the rules itself.
TEST(TextBoxRules, EveryLineEditAndEditableComboTakesPastesAndDropsAsOneLineWithoutControlCharacters)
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
            EXPECT_EQ(box->text(), QStringLiteral("<") + KeptInOneLine + QStringLiteral(">"));
            // The user's own edit is announced once, with the text as the box holds it.
            EXPECT_EQ(edited, QStringList{box->text()});
            EXPECT_EQ(box->cursorPosition(), 1 + KeptInOneLine.size());
        }
        box->setText(QStringLiteral("<>"));
        drop(box, Pasted); // at the right end
        EXPECT_EQ(box->text(), QStringLiteral("<>") + KeptInOneLine);

        // Typing still works, and a text set by the program is held as the box shows it.
        box->clear();
        QTest::keyClicks(box, QStringLiteral("ab"));
        EXPECT_EQ(box->text(), QStringLiteral("ab"));
        box->setText(Pasted);
        EXPECT_EQ(box->text(), KeptInOneLine);
    }
    combo->setEditText(Pasted);
    EXPECT_EQ(combo->currentText(), KeptInOneLine);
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
    const QString keptInDocument = QString(KeptInMultiLine).replace(QLatin1Char('\r'), QLatin1Char('\n'));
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
