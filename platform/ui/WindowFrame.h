#pragma once

#include "ScopedOverride.h"

#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

// The title bar and borders a window manager puts around a window, and the screen area a
// window may take. A window manager reports the frame only once it has taken the window in,
// after the window has first shown; until then the frame is estimated, so that a window sized
// and placed before that still has room for it.
namespace WindowFrame {

// Borders and title bar as reported for the window; null while nothing is reported (or the
// window has no frame).
QMargins reported(const QWidget *window);

// A window that places itself and takes no frame: a popup, a tool tip, a splash, the desktop.
bool placesItself(const QWidget *window);

// The frame to count for a window: the reported one, else an estimate, and which of the two.
// A window without decoration has none.
struct Counted {
    QMargins margins;
    bool estimated = false;
};
Counted counted(const QWidget *window);
QMargins of(const QWidget *window);

// The estimate for a window whose frame is not reported yet: the frame reported for another
// shown window of the program (of the same kind, if there is one), else borders of
// EstimatedBorder pixels and a title bar of TitleBarLines times the application font's height.
// Title bars are about that high at every desktop font.
QMargins estimated(const QWidget *window);
constexpr int EstimatedBorder = 4;
constexpr double TitleBarLines = 1.6;

// The screen area the window may take: its screen's, task bars left out.
QRect availableArea(const QWidget *window);

// Stand-ins for tests: what the window system reports and which area a screen has. Empty
// values stand for the real window system.
using ReportedFrame = std::function<QMargins(const QWidget *)>;
ReportedFrame &reportedFrameSource();
using ReportedFrameScope = ScopedOverride<ReportedFrame, &reportedFrameSource>;

using AvailableArea = std::function<QRect(const QWidget *)>;
AvailableArea &availableAreaSource();
using AvailableAreaScope = ScopedOverride<AvailableArea, &availableAreaSource>;

}
