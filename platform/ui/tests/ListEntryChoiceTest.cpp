#include "ListEntryChoice.h"

#include <QListWidget>
#include <QProxyStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A style that activates an entry on a single click, as some desktops do.
class SingleClickStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ItemView_ActivateItemOnSingleClick)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

struct Gesture {
    const char *name;
    std::function<void(QListWidget *)> perform;
    int chosen; // times the handler ran
    int chosenInSingleClickStyle = -1; // when it differs (-1: the same)
};

// Mouse gestures go through the window system, as a user's do: a double click arrives as a
// press, a release, a second press that is the double click, and a release.
QPoint centreOf(QListWidget *list, int row)
{
    return list->viewport()->mapTo(list->window(), list->visualItemRect(list->item(row)).center());
}

void click(QListWidget *list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(list->window()->windowHandle(), button, {}, centreOf(list, row));
}

void doubleClick(QListWidget *list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseDClick(list->window()->windowHandle(), button, {}, centreOf(list, row));
}

const QList<Gesture> &gestures()
{
    static const QList<Gesture> all = {
        {"Click", [](QListWidget *l) { click(l, 1); }, 1},
        {"DoubleClick", [](QListWidget *l) { doubleClick(l, 1); }, 1},
        {"TwoDoubleClicks",
         [](QListWidget *l) {
             doubleClick(l, 1);
             doubleClick(l, 2);
         },
         2},
        {"Enter",
         [](QListWidget *l) {
             l->setCurrentRow(2);
             QTest::keyClick(l, Qt::Key_Return);
         },
         1},
        // A right double click chooses nothing (a single-click style activates on its first
        // click, as on any click), and must not swallow the Enter that follows.
        {"RightDoubleClickThenEnter",
         [](QListWidget *l) {
             doubleClick(l, 1, Qt::RightButton);
             QCoreApplication::processEvents();
             QTest::keyClick(l, Qt::Key_Return);
         },
         1, 2},
        {"DoubleClickThenEnter",
         [](QListWidget *l) {
             doubleClick(l, 1);
             QCoreApplication::processEvents();
             QTest::keyClick(l, Qt::Key_Return);
         },
         2},
    };
    return all;
}

TEST(ListEntryChoice, EachGestureChoosesTheEntryOnceInEitherStyle)
{
    for (bool singleClickStyle : {false, true}) {
        for (const Gesture &gesture : gestures()) {
            SCOPED_TRACE(std::string(gesture.name) + (singleClickStyle ? " (single-click style)" : ""));
            QListWidget list;
            std::unique_ptr<SingleClickStyle> style;
            if (singleClickStyle) {
                style = std::make_unique<SingleClickStyle>();
                list.setStyle(style.get());
            }
            list.addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
            list.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
            int chosen = 0;
            ListEntryChoice::connect(&list, &list, [&] { ++chosen; });
            gesture.perform(&list);
            EXPECT_EQ(chosen, singleClickStyle && gesture.chosenInSingleClickStyle >= 0 ? gesture.chosenInSingleClickStyle
                                                                                        : gesture.chosen);
        }
    }
}

}
