#include "ScreenFit.h"

#include "ApplicationFilter.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

QRect fitInside(const QRect &frame, const QRect &available)
{
    if (!available.isValid())
        return frame;
    QRect fitted = frame;
    fitted.setWidth(std::min(frame.width(), available.width()));
    fitted.setHeight(std::min(frame.height(), available.height()));
    fitted.moveLeft(std::clamp(frame.left(), available.left(), available.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(frame.top(), available.top(), available.bottom() - fitted.height() + 1));
    return fitted;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

namespace {

const char *const ScrollAreaName = "ScreenFitScrollArea";

// The least inner size the window can take without cutting a control: its layout's minimum, or,
// for controls at fixed places, the size it was given and the room its controls take.
QSize neededSize(QWidget *window)
{
    // A window of fixed size (set by its code or by its layout) cannot shrink at all.
    if (window->minimumSize() == window->maximumSize())
        return window->minimumSize();
    if (QLayout *layout = window->layout()) {
        layout->activate();
        return window->minimumSize().expandedTo(layout->minimumSize());
    }
    const QRect children = window->childrenRect();
    return window->size().expandedTo(QSize(children.right() + 1, children.bottom() + 1)).expandedTo(window->minimumSize());
}

// Moves the window's controls (and its layout) onto a content widget inside a scroll area that
// becomes the window's only control.
QScrollArea *wrapInScrollArea(QWidget *window, const QSize &needed)
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("ScreenFitContent"));
    content->setPalette(window->palette());
    content->setAutoFillBackground(window->autoFillBackground());
    QLayout *layout = window->layout();
    if (layout)
        content->setLayout(layout); // takes the layout and the controls it manages
    // Controls at fixed places keep their places and whether they show.
    const QObjectList children = window->children(); // a copy: moving a control changes the list
    for (QObject *child : children) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow())
            continue;
        const QRect place = control->geometry();
        const bool hidden = control->isHidden();
        control->setParent(content);
        control->setGeometry(place);
        control->setVisible(!hidden);
    }
    if (layout)
        content->setMinimumSize(needed);
    else
        content->setFixedSize(needed);

    auto *area = new QScrollArea(window);
    area->setObjectName(QLatin1String(ScrollAreaName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(content);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(area);
    return area;
}

}

QScrollArea *scrollArea(const QWidget *window)
{
    return window ? window->findChild<QScrollArea *>(QLatin1String(ScrollAreaName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void fitInto(QWidget *window, const QRect &available)
{
    if (!window || !window->isWindow() || !available.isValid())
        return;
    const QSize frameExtra = window->frameGeometry().size() - window->size();
    const QSize room = available.size() - frameExtra;
    QScrollArea *area = scrollArea(window);
    const QSize needed = area ? area->widget()->minimumSize() : neededSize(window);
    if (!area && (needed.width() > room.width() || needed.height() > room.height()))
        area = wrapInScrollArea(window, needed);
    if (area) {
        // As large as the content and its scroll bars need, as far as the screen allows.
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        const bool tooWide = needed.width() > room.width();
        const bool tooHigh = needed.height() > room.height();
        const QSize wanted(needed.width() + (tooHigh ? bar : 0), needed.height() + (tooWide ? bar : 0));
        window->setMinimumSize(0, 0);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->resize(wanted.boundedTo(room));
    }
    const QRect frame = window->frameGeometry();
    const QRect fitted = fitInside(frame, available);
    if (fitted == frame)
        return;
    // The frame (title bar and borders) is what must fit; the client area shrinks by as much.
    if (fitted.size() != frame.size())
        window->resize(window->width() - (frame.width() - fitted.width()),
                       window->height() - (frame.height() - fitted.height()));
    window->move(fitted.topLeft());
}

void keepOnScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    if (const QScreen *screen = window->screen())
        fitInto(window, screen->availableGeometry());
}

void setFixedContentSize(QWidget *window, const QSize &size)
{
    if (QScrollArea *area = scrollArea(window)) {
        area->widget()->setFixedSize(size);
        if (window->isVisible())
            keepOnScreen(window);
        return;
    }
    window->setFixedSize(size);
    if (window->isVisible())
        keepOnScreen(window);
}

bool Filter::eventFilter(QObject *watched, QEvent *event)
{
    // Only shows the program asks for; a window the user brings back is left where it was.
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget->isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen) {
            keepOnScreen(widget);
            // The window system may still place a new window once it is mapped: look again then.
            QTimer::singleShot(0, widget, [widget] { keepOnScreen(widget); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void installOnApplication()
{
    installApplicationFilterOnce<Filter>();
}

}
