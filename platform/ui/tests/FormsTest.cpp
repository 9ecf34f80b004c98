#include "Forms.h"

#include <gtest/gtest.h>

namespace {
struct CountedWindow : QWidget {
    static inline int alive = 0;
    CountedWindow() { ++alive; }
    ~CountedWindow() override { --alive; }
};
struct OtherWindow : QWidget {};

TEST(Forms, OneHiddenInstancePerClassUntilUnloaded)
{
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    Forms::unload<CountedWindow>(); // nothing loaded: nothing created
    EXPECT_EQ(CountedWindow::alive, 0);

    CountedWindow *first = Forms::get<CountedWindow>();
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(Forms::get<CountedWindow>(), first);
    EXPECT_NE(static_cast<QWidget *>(Forms::get<OtherWindow>()), static_cast<QWidget *>(first));

    Forms::unload<CountedWindow>();
    EXPECT_EQ(CountedWindow::alive, 0);
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    EXPECT_TRUE(Forms::isLoaded<OtherWindow>());

    // A window destroyed elsewhere is simply no longer loaded.
    delete Forms::get<CountedWindow>();
    EXPECT_FALSE(Forms::isLoaded<CountedWindow>());
    Forms::unloadAll();
    EXPECT_FALSE(Forms::isLoaded<OtherWindow>());
}
}
