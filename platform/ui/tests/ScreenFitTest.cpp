#include "ScreenFit.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AFrameIsMovedBackInsideAndShrunkOnlyWhereItIsLarger)
{
    const QRect screen(0, 0, 1280, 1024);
    const struct {
        const char *what;
        QRect frame;
        QRect fitted;
    } cases[] = {
        {"inside stays", QRect(100, 100, 640, 560), QRect(100, 100, 640, 560)},
        {"past the bottom", QRect(150, 339, 980, 700), QRect(150, 324, 980, 700)},
        {"past the right and bottom", QRect(640, 479, 640, 560), QRect(640, 464, 640, 560)},
        {"past the left and top", QRect(-20, -5, 300, 200), QRect(0, 0, 300, 200)},
        {"taller than the screen", QRect(10, 50, 300, 1100), QRect(10, 0, 300, 1024)},
        {"wider than the screen", QRect(-40, 10, 1400, 300), QRect(0, 10, 1280, 300)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ScreenFit::fitInside(c.frame, screen), c.fitted);
    }
    // The available area need not start at the origin (a task bar on the left or top).
    EXPECT_EQ(ScreenFit::fitInside(QRect(0, 0, 200, 100), QRect(48, 30, 1232, 994)), QRect(48, 30, 200, 100));
}

TEST(ScreenFit, AWindowShownByTheProgramLiesWhollyOnItsScreen)
{
    ScreenFit::installOnApplication();
    QWidget window;
    const QRect available = window.screen()->availableGeometry();
    window.resize(available.width() / 2, available.height() / 2);
    window.move(available.right() - 10, available.bottom() - 10);
    window.show();
    EXPECT_TRUE(available.contains(window.frameGeometry())) << window.frameGeometry().x() << ","
                                                            << window.frameGeometry().y();
    EXPECT_EQ(window.size(), QSize(available.width() / 2, available.height() / 2));
}

TEST(ScreenFit, ACentredWindowHasTheMiddleOfItsScreen)
{
    QWidget window;
    window.resize(300, 200);
    ScreenFit::centreOnScreen(&window);
    window.show();
    // Placed before it shows, it is off the middle by no more than its title bar and borders.
    const QRect available = window.screen()->availableGeometry();
    const QPoint off = window.frameGeometry().center() - available.center();
    EXPECT_LE(std::abs(off.x()), window.frameGeometry().width() - window.width() + 1);
    EXPECT_LE(std::abs(off.y()), window.frameGeometry().height() - window.height() + 1);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
}

}
