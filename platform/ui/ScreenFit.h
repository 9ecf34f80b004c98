#pragma once

#include <QObject>
#include <QRect>

class QScrollArea;
class QWidget;

// Keeps the program's windows wholly on their screen: a window that would run past an edge of
// the screen's available area (task bars excluded) is moved back inside; one that cannot shrink
// to that area (its controls stand at fixed places, or its layout needs more) shows its content
// in a scroll area that fits, so every control can still be reached.
namespace ScreenFit {

// Where a window whose frame is `frame` goes to lie inside `available`: moved as little as
// possible, shrunk only where it is larger.
QRect fitInside(const QRect &frame, const QRect &available);

// Fits one shown window onto the screen it is on.
void keepOnScreen(QWidget *window);

// Fits a window into `available` (a screen's available area): moved inside, shrunk where it can
// be, its content put in a scroll area where it cannot.
void fitInto(QWidget *window, const QRect &available);

// The scroll area fitInto put the window's content in, or null while the window fits.
QScrollArea *scrollArea(const QWidget *window);

// Gives a window whose controls stand at fixed places a new fixed size: its own, or its
// content's once that scrolls, and fits it onto its screen again.
void setFixedContentSize(QWidget *window, const QSize &size);

// Places a window, before it shows, in the middle of its screen's available area.
void centreOnScreen(QWidget *window);

// Fits every top-level window of the application when it is first shown. Popups, menus and
// tool tips place themselves and are left alone.
class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Installs one Filter on the running application; a second call changes nothing.
void installOnApplication();

}
