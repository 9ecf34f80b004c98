/*
 * Works out a top-level window's frame margins and the screen area it may use. reported asks the
 * window system, or the function in reportedFrameSource when that is set; estimated borrows a
 * frame reported for another visible decorated window, else builds one from the font; counted
 * takes the reported frame first and flags when it had to estimate. Both sources are
 * function-local statics shared by every caller.
 */
#include "WindowFrame.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace WindowFrame {

bool placesItself(const QWidget *window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop;
}

namespace {

bool decorated(const QWidget *window)
{
    // Frameless or window-manager-bypassing windows, and those that place themselves, count no
    // frame.
    return !(window->windowFlags() & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)) && !placesItself(window);
}

QMargins windowSystemFrame(const QWidget *window)
{
    // The native window's own margins: a widget's frame geometry lags behind them while the
    // window is hidden.
    const QWindow *handle = window->windowHandle();
    // A window with no native handle yet gets null margins, which sends counted on to the
    // estimate.
    return handle ? handle->frameMargins() : QMargins();
}

}

ReportedFrame &reportedFrameSource()
{
    static ReportedFrame source;
    return source;
}

AvailableArea &availableAreaSource()
{
    static AvailableArea source;
    return source;
}

QMargins reported(const QWidget *window)
{
    if (!window || !decorated(window))
        return {};
    return reportedFrameSource() ? reportedFrameSource()(window) : windowSystemFrame(window);
}

QMargins estimated(const QWidget *window)
{
    if (!window || !decorated(window))
        return {};
    QMargins ofAnother;
    // The first frame of the same window type wins at once; otherwise the first non-null frame of
    // any type is kept.
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !decorated(other))
            continue;
        const QMargins frame = reported(other);
        if (frame.isNull())
            continue;
        if (other->windowType() == window->windowType())
            return frame;
        if (ofAnother.isNull())
            ofAnother = frame;
    }
    if (!ofAnother.isNull())
        return ofAnother;
    // Example: a font 13 pixels high gives ceil(1.6 × 13) = 21, so margins 4, 25, 4, 4.
    const int titleBar = static_cast<int>(std::ceil(TitleBarLines * QFontMetrics(QApplication::font()).height()));
    return {EstimatedBorder, EstimatedBorder + titleBar, EstimatedBorder, EstimatedBorder};
}

Counted counted(const QWidget *window)
{
    const QMargins frame = reported(window);
    if (!frame.isNull())
        return {frame, false};
    const QMargins estimate = estimated(window);
    // The fallback estimate always has a top margin, so it is null only for a null or undecorated
    // window, which is then not flagged.
    return {estimate, !estimate.isNull()};
}

QMargins of(const QWidget *window)
{
    return counted(window).margins;
}

QRect availableArea(const QWidget *window)
{
    if (availableAreaSource())
        return availableAreaSource()(window);
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    // No screen gives an invalid rectangle, which the ScreenFit functions treat as no limit.
    return screen ? screen->availableGeometry() : QRect();
}

}
