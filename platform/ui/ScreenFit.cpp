#include "ScreenFit.h"

#include "ApplicationFilter.h"
#include "WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMessageBox>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

namespace ScreenFit {

void centreOnScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    // The window system can tell the frame only of a window that exists (winId creates it).
    if (!window->windowHandle())
        window->winId();
    const QRect available = WindowFrame::availableArea(window);
    if (!available.isValid())
        return;
    const QMargins frame = WindowFrame::of(window);
    QRect outer = window->geometry().marginsAdded(frame);
    outer.moveCenter(available.center());
    window->setGeometry(placeWhole(available, frame, outer.marginsRemoved(frame)));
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

namespace {

// What a fit leaves on the window: whether it counted an estimated frame (and waits for the
// window manager's), the size the window asked for and the size it got.
const char *const FrameAwaited = "dxoScreenFitFrameAwaited";
const char *const SizeAsked = "dxoScreenFitAsked";
const char *const SizeGiven = "dxoScreenFitGiven";

enum class Step { Size, SizeAndPlace };

bool isMessageBox(const QWidget *window)
{
    return qobject_cast<const QMessageBox *>(window) != nullptr;
}

// The size the window asks for: the one it had before a fit made it smaller, unless it has been
// given another since.
QSize askedSize(const QWidget *window)
{
    const QVariant asked = window->property(SizeAsked);
    if (asked.isValid() && window->property(SizeGiven).toSize() == window->size())
        return asked.toSize();
    return window->size();
}

void fit(QWidget *window, const QRect &available, const WindowFrame::Counted &counted, Step step)
{
    const QMargins &frame = counted.margins;
    if (!window || !window->isWindow() || !available.isValid())
        return;
    const QSize asked = askedSize(window);
    const QRect current = window->geometry();
    QRect client;
    if (isMessageBox(window)) {
        client = placeWhole(available, frame, current);
    } else {
        QScrollArea *area = scrollArea(window);
        const QSize least = area ? area->widget()->minimumSize() : neededSize(window);
        const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        // Scrolled content asks for as much room as it needs.
        const Fit fitted = fitWindow(available, frame, QRect(current.topLeft(), area ? least : asked), least, bar);
        if (fitted.scrolls && !area)
            area = wrapInScrollArea(window, least);
        if (area) {
            window->setMinimumSize(0, 0);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        client = fitted.client;
    }
    if (step == Step::Size)
        client.moveTopLeft(current.topLeft()); // the window or the window manager places it later
    window->setProperty(FrameAwaited, counted.estimated);
    window->setProperty(SizeAsked, asked);
    if (client.topLeft() != current.topLeft())
        window->setGeometry(client);
    else if (client.size() != current.size())
        window->resize(client.size());
    window->setProperty(SizeGiven, window->size());
}

// Whether the window was fitted with an estimated frame and the window manager has reported the
// real one since. A maximized or minimized window is the window manager's to place.
bool frameNewlyReported(const QWidget *window)
{
    return window->property(FrameAwaited).toBool() && window->isVisible()
           && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
           && !WindowFrame::reported(window).isNull();
}

}

void fitInto(QWidget *window, const QRect &available, const QMargins &frame)
{
    fit(window, available, {frame, false}, Step::SizeAndPlace);
}

void fitInto(QWidget *window, const QRect &available)
{
    fit(window, available, WindowFrame::counted(window), Step::SizeAndPlace);
}

void keepOnScreen(QWidget *window)
{
    if (window && window->isWindow())
        fitInto(window, WindowFrame::availableArea(window));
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
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::ShowToParent && type != QEvent::Move && type != QEvent::Resize
        && type != QEvent::WindowActivate)
        return QObject::eventFilter(watched, event);
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || WindowFrame::placesItself(window))
        return QObject::eventFilter(watched, event);
    const auto fitted = [window](Step step) {
        fit(window, WindowFrame::availableArea(window), WindowFrame::counted(window), step);
    };
    if (type == QEvent::Show) {
        // Only shows the program asks for (a window the user brings back is left where it was),
        // and only the size, before the window system shows the window: the window places
        // itself in its own show, and a message box works out its size only there.
        if (!event->spontaneous() && !isMessageBox(window))
            fitted(Step::Size);
    } else if (type == QEvent::ShowToParent) {
        fitted(Step::SizeAndPlace);
    } else if (frameNewlyReported(window)) {
        fitted(Step::SizeAndPlace);
    }
    return QObject::eventFilter(watched, event);
}

void installOnApplication()
{
    installApplicationFilterOnce<Filter>();
}

}
