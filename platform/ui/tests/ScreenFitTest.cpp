/*
 * Checks that windows are placed and sized so their whole frame lies in the screen's available
 * area. The pure functions `fitInside`, `fitWindow` and `placeWhole` are checked against tables of
 * rectangles. `installOnApplication` and `centreOnScreen` are checked on real widgets. WindowFrame
 * estimates a window's frame from the application font until the window manager reports one. The
 * GivenDesktop fixture replaces the available area and the reported frame through scopes, so a
 * test steers them by assigning plain members.
 */
#include "ScreenFit.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMoveEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(ScreenFit, AFrameIsMovedBackInsideAndShrunkOnlyWhereItIsLarger)
{
    const QRect screen(0, 0, 1280, 1024);
    // For example, "past the bottom" ends at 339 + 700 = 1039, which is 15 below 1024, so it moves
    // up to y 324 and keeps its size. A frame taller or wider than the screen is cut to the
    // screen's size at its edge.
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
    // The fitting is installed before the window shows. A half-screen window placed 10 pixels from
    // the bottom right corner is then moved back inside at its show, and its size is kept.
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
    // The allowed error on each axis is the frame's extra width or height, plus one for rounding.
    EXPECT_LE(std::abs(off.x()), window.frameGeometry().width() - window.width() + 1);
    EXPECT_LE(std::abs(off.y()), window.frameGeometry().height() - window.height() + 1);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
}

// The frame a window manager (openbox) puts around a window: borders of 1 pixel, a title bar of
// 20 and a handle of 5 at the bottom.
const QMargins Openbox(1, 20, 1, 5);

TEST(ScreenFit, AWindowIsFittedWithItsFrameInsideTheAvailableArea)
{
    const QRect small(0, 0, 800, 600);
    const QRect large(0, 0, 1024, 768);
    const int bar = 16;
    // Each row gives the requested client rect (`client`), the least size its content needs
    // (`least`), the expected client rect (`fitted`), and whether the content must scroll. `bar`
    // is the scroll bar thickness passed in.
    const struct {
        const char *what;
        QRect available;
        QRect client;
        QSize least;
        QRect fitted;
        bool scrolls;
    } cases[] = {
        {"asks for the whole screen", small, QRect(0, 0, 800, 592), QSize(600, 400), QRect(1, 20, 798, 575), false},
        {"fits and stays", small, QRect(100, 100, 400, 300), QSize(200, 100), QRect(100, 100, 400, 300), false},
        {"past the bottom right", large, QRect(900, 700, 300, 200), QSize(300, 200), QRect(723, 563, 300, 200), false},
        {"needs more both ways: scrolls", small, QRect(0, 0, 1150, 640), QSize(1150, 640), QRect(1, 20, 798, 575), true},
        {"too wide only: one scroll bar below", large, QRect(0, 0, 1150, 640), QSize(1150, 640), QRect(1, 20, 1022, 656), true},
        {"too high only: one scroll bar beside", small, QRect(0, 0, 500, 700), QSize(500, 700), QRect(1, 20, 516, 575), true},
        {"a task bar on the left", QRect(48, 0, 976, 768), QRect(0, 0, 400, 300), QSize(400, 300), QRect(49, 20, 400, 300), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenFit::Fit fit = ScreenFit::fitWindow(c.available, Openbox, c.client, c.least, bar);
        EXPECT_EQ(fit.client, c.fitted);
        EXPECT_EQ(fit.scrolls, c.scrolls);
        // Whatever the row, the client rect grown by the frame must lie in the available area.
        EXPECT_TRUE(c.available.contains(fit.client.marginsAdded(Openbox)));
    }
}

TEST(ScreenFit, ABoxThatShowsWholeIsOnlyMoved)
{
    const QRect screen(0, 0, 800, 600);
    // Moved in with its frame, never smaller.
    EXPECT_EQ(ScreenFit::placeWhole(screen, Openbox, QRect(600, 300, 300, 150)), QRect(499, 300, 300, 150));
    EXPECT_EQ(ScreenFit::placeWhole(screen, Openbox, QRect(-50, -10, 300, 150)), QRect(1, 20, 300, 150));
    // Taller than the screen: its title bar stays on it.
    EXPECT_EQ(ScreenFit::placeWhole(screen, Openbox, QRect(100, 100, 400, 700)), QRect(100, 20, 400, 700));
}

// A desktop of a given size whose window manager has reported the frame `reported` (none while
// it is null).
class GivenDesktop : public ::testing::Test {
protected:
    // `setPointSize` changes the application-wide font, so the font saved at construction is
    // restored after each test.
    void TearDown() override { QApplication::setFont(before); }
    static void setPointSize(int points) { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points)); }

    QFont before = QApplication::font();
    QRect available{0, 0, 800, 600};
    QMargins reported;
    // Both scopes call back into the fixture for any widget, so later assignments to `available`
    // and `reported` take effect at once. A null `reported` means no frame is reported.
    WindowFrame::AvailableAreaScope area{[this](const QWidget *) { return available; }};
    WindowFrame::ReportedFrameScope frame{[this](const QWidget *) { return reported; }};
};

TEST_F(GivenDesktop, UntilAFrameIsReportedItIsEstimatedFromTheFont)
{
    setPointSize(11);
    QWidget window;
    // The estimate is a 4-pixel border on each side plus a title bar of ceil(1.6 × font height). A
    // frameless window gets no margins at all.
    const int titleBar = static_cast<int>(std::ceil(1.6 * QFontMetrics(QApplication::font()).height()));
    EXPECT_EQ(WindowFrame::of(&window), QMargins(4, 4 + titleBar, 4, 4));
    QWidget frameless(nullptr, Qt::FramelessWindowHint);
    EXPECT_EQ(WindowFrame::of(&frameless), QMargins());
}

TEST_F(GivenDesktop, AnotherShownWindowsFrameIsTheEstimate)
{
    QWidget shown;
    shown.show();
    QWidget next;
    // This inner scope reports Openbox only for the shown window. A window with no frame of its
    // own then takes the shown window's frame as its estimate.
    WindowFrame::ReportedFrameScope onlyTheShownOne(
        [&shown](const QWidget *window) { return window == &shown ? Openbox : QMargins(); });
    EXPECT_EQ(WindowFrame::of(&next), Openbox);
}

TEST_F(GivenDesktop, AWindowShownBeforeItsFrameIsKnownFitsAgainOnceItIsReported)
{
    ScreenFit::installOnApplication();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Content")));
    window.setGeometry(0, 0, 800, 592);
    window.show();
    const QMargins estimate = WindowFrame::estimated(&window);
    EXPECT_TRUE(available.contains(window.geometry().marginsAdded(estimate))) << estimate.top();

    // The window manager takes the window in and moves it by its frame.
    reported = Openbox;
    // A move event like the window manager's, shifting the window by the frame's left and top,
    // makes the window fit again with the reported frame. The result matches the "asks for the
    // whole screen" row, and the label needs no scroll area.
    QMoveEvent moved(window.pos() + QPoint(1, 20), window.pos());
    QApplication::sendEvent(&window, &moved);
    // As large as it asked for, as far as the frame it really has leaves room.
    EXPECT_EQ(window.geometry(), QRect(1, 20, 798, 575));
    EXPECT_EQ(ScreenFit::scrollArea(&window), nullptr);
}

TEST_F(GivenDesktop, AWindowCentredBeforeItsFrameIsKnownHasItsFrameInTheMiddle)
{
    available = QRect(0, 0, 1024, 768);
    QWidget window;
    // Nearly as large as the screen, so centring with the estimated frame must still keep that
    // frame inside and vertically centred to within a pixel.
    window.resize(1000, 720);
    ScreenFit::centreOnScreen(&window);
    const QRect outer = window.geometry().marginsAdded(WindowFrame::estimated(&window));
    EXPECT_TRUE(available.contains(outer));
    EXPECT_LE(std::abs(outer.center().y() - available.center().y()), 1);
}

TEST_F(GivenDesktop, AMessageBoxKeepsTheSizeItWorksOutAndIsOnlyMoved)
{
    ScreenFit::installOnApplication();
    reported = Openbox;
    setPointSize(11); // where its text no longer fits on one line of the screen
    QMessageBox box(QMessageBox::Information, QStringLiteral("DXO"),
                    QStringLiteral("If you do not fill out this form, your practice info will not be printed on the "
                                   "forms you make. Do you want to go back and fill it out?"),
                    QMessageBox::Yes | QMessageBox::No);
    // Placed near the bottom right of 800 × 600, the box must keep the fixed size it works out for
    // its wrapped text and only be moved inside with its Openbox frame.
    box.move(700, 550);
    box.show();
    EXPECT_EQ(ScreenFit::scrollArea(&box), nullptr);
    // The fixed size it gave itself, with room for its whole text.
    EXPECT_EQ(box.size(), box.minimumSize());
    EXPECT_GE(box.height(), box.layout()->totalHeightForWidth(box.width()));
    EXPECT_TRUE(available.contains(box.geometry().marginsAdded(Openbox)));
}

}
