#include "AutoCompleteCombo.h"
#include "ComboBoxEvents.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A box wired as the windows wire theirs: KeyPress remembers the key, Change runs the
// type-ahead with it and with whether the previous run found an entry.
struct TypeAheadBox {
    QComboBox box;
    ComboBoxEvents &events;
    int lastKey = 0;
    bool lastMatched = false;
    int lastFound = -2;

    explicit TypeAheadBox(const QStringList &entries)
        : events(*new ComboBoxEvents((PrepareAutoCompleteCombo(&box), &box)))
    {
        box.addItems(entries);
        box.setEditText(QString());
        QObject::connect(&events, &ComboBoxEvents::keyPress, [this](int code) { lastKey = code; });
        QObject::connect(&events, &ComboBoxEvents::change, [this] {
            lastFound = AutoCompleteCombo(&box, lastKey, lastMatched);
            lastMatched = lastFound >= 0;
        });
    }

    // Keys as text; '<' stands for Backspace.
    void type(const QString &keys)
    {
        for (QChar key : keys) {
            if (key == QLatin1Char('<'))
                QTest::keyClick(&box, Qt::Key_Backspace);
            else
                QTest::keyClicks(&box, QString(key));
        }
    }
    QString selected() const { return box.lineEdit()->selectedText(); }
    int selectionStart() const { return box.lineEdit()->selectionStart(); }
};

const QStringList Entries = {QStringLiteral("Xylazine"), QStringLiteral("Abcdef"), QStringLiteral("Abx"),
                             QStringLiteral("abcdefgh")};

struct TypingCase {
    const char *keys;
    const char *text;
    int selectionStart; // -1: nothing selected
    const char *selected;
    int found;
};

TEST(AutoCompleteCombo, CompletesTypedTextFromTheListAsTheUserTypes)
{
    const TypingCase cases[] = {
        {"ab", "Abcdef", 2, "cdef", 1},
        {"abc", "Abcdef", 3, "def", 1},
        {"ABC", "Abcdef", 3, "def", 1},          // the entry's own letter case
        {"abcdefg", "abcdefgh", 7, "h", 3},      // typing on past the first completion
        {"abc<", "Abcdef", 2, "cdef", 1},        // Backspace over a completion takes one more back
        {"abq", "Abq", -1, "", -1},              // no entry: the text stays as typed
        {"abq<", "Abcdef", 2, "cdef", 1},        // Backspace after no match selects from the end
        {"x", "Xylazine", 1, "ylazine", 0},
        {"abx", "Abx", -1, "", 2},               // complete already: nothing left to select
        {"q", "q", -1, "", -1},
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.keys);
        TypeAheadBox t(Entries);
        t.type(QString::fromLatin1(c.keys));
        EXPECT_EQ(t.box.currentText(), QString::fromLatin1(c.text));
        EXPECT_EQ(t.selected(), QString::fromLatin1(c.selected));
        EXPECT_EQ(t.selectionStart(), c.selectionStart);
        EXPECT_EQ(t.lastFound, c.found);
        if (c.found >= 0) {
            EXPECT_EQ(t.box.currentIndex(), c.found);
        }
    }
}

TEST(AutoCompleteCombo, EmptyTextFindsNothing)
{
    QComboBox box;
    PrepareAutoCompleteCombo(&box);
    box.addItems(Entries);
    box.setEditText(QString());
    EXPECT_EQ(FindComboEntry(&box, QString()), -1);
    EXPECT_EQ(AutoCompleteCombo(&box, 'a', true), -1);
    EXPECT_EQ(box.currentText(), QString());
    EXPECT_EQ(FindComboEntry(&box, QStringLiteral("ABCDEFG")), 3);
}

TEST(ComboBoxEvents, EnterStopsAtTheFilterAndTypesNothingIntoTheList)
{
    TypeAheadBox t(Entries);
    QSignalSpy keys(&t.events, &ComboBoxEvents::keyPress);
    QSignalSpy clicks(&t.events, &ComboBoxEvents::click);
    t.type(QStringLiteral("q"));
    QTest::keyClick(&t.box, Qt::Key_Return);
    QTest::keyClick(&t.box, Qt::Key_Down); // moves in the list: a pick, not a key press
    QTest::keyClick(&t.box, Qt::Key_Delete);
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(keys.at(0).at(0).toInt(), int('q'));
    EXPECT_EQ(keys.at(1).at(0).toInt(), KeyCode::Enter);
    EXPECT_EQ(t.box.count(), Entries.size());
    EXPECT_EQ(clicks.size(), 1);
}

TEST(ComboBoxEvents, FocusFromTheUserCountsButNotFromTheDropDownOrWindowActivation)
{
    QComboBox box;
    PrepareAutoCompleteCombo(&box);
    ComboBoxEvents events(&box);
    QSignalSpy focus(&events, &ComboBoxEvents::gotFocus);
    for (Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason,
                                   Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent in(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(&box, &in);
    }
    EXPECT_EQ(focus.size(), 3);
}

}
