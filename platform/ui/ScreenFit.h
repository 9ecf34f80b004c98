#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Keeps the program's windows wholly on their screen: a window that would run past an edge of
// the screen's available area (task bars excluded) is moved back inside, and one larger than
// that area is made to fit.
namespace ScreenFit {

// Where a window whose frame is `frame` goes to lie inside `available`: moved as little as
// possible, shrunk only where it is larger.
QRect fitInside(const QRect &frame, const QRect &available);

// Fits one shown window onto the screen it is on.
void keepOnScreen(QWidget *window);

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

// Installs one Filter on the application (the running QApplication must exist).
void installOnApplication();

}
