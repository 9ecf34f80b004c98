#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QScrollArea;
class QWidget;

// Keeps the program's windows wholly on their screen, frame (title bar and borders) included: a
// window that would run past an edge of the screen's available area (task bars excluded) is
// moved back inside; one that cannot shrink to that area (its controls stand at fixed places,
// or its layout needs more) shows its content in a scroll area that fits, so every control can
// still be reached. A message box is only moved: it keeps the size it worked out for itself.
namespace ScreenFit {

// Where a window whose frame is `frame` goes to lie inside `available`: moved as little as
// possible, shrunk only where it is larger.
QRect fitInside(const QRect &frame, const QRect &available);

// Where a window's client area goes so that, with `frame` around it, it lies inside
// `available`. `client` is the place and size the window asks for, `least` the least size it
// can take without cutting a control. When even that does not fit, the window scrolls: it takes
// `least` and the scroll bars (`scrollBar` pixels thick) that it then needs, as far as the
// screen allows.
struct Fit {
    QRect client;
    bool scrolls = false;
};
Fit fitWindow(const QRect &available, const QMargins &frame, const QRect &client, const QSize &least, int scrollBar);

// Where a box that shows whole goes: moved inside `available` with its frame, never made
// smaller; one larger than the area keeps its top left corner in it.
QRect placeWhole(const QRect &available, const QMargins &frame, const QRect &client);

// Fits one window onto the screen it is on, counting its frame (as reported, or estimated).
void keepOnScreen(QWidget *window);

// Fits a window into `available` (a screen's available area) with the frame `frame`: moved
// inside, shrunk where it can be, its content put in a scroll area where it cannot. A window
// shrunk for a frame larger than the one it gets grows back to the size it asked for.
void fitInto(QWidget *window, const QRect &available, const QMargins &frame);
// The same with the window's own frame.
void fitInto(QWidget *window, const QRect &available);

// The scroll area fitInto put the window's content in, or null while the window fits.
QScrollArea *scrollArea(const QWidget *window);

// Gives a window whose controls stand at fixed places a new fixed size: its own, or its
// content's once that scrolls, and fits it onto its screen again.
void setFixedContentSize(QWidget *window, const QSize &size);

// Places a window, before it shows, in the middle of its screen's available area, frame
// included.
void centreOnScreen(QWidget *window);

// Fits every top-level window of the application when the program shows it: its size before
// the window system shows it, its place once the window has set itself up (a message box
// works out its size only then), and both again once the window manager reports the frame.
// Popups, menus and tool tips place themselves and are left alone.
class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs one Filter on the running application; a second call changes nothing.
void installOnApplication();

}
