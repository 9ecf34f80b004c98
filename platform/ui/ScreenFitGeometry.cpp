#include "ScreenFit.h"

#include <algorithm>

// Where windows go on a screen: rectangles only, no window needed.
namespace ScreenFit {

namespace {

// The rectangle moved as little as possible to lie inside `available`; one larger than the area
// keeps its top left corner in it.
QRect movedInside(QRect rect, const QRect &available)
{
    rect.moveLeft(std::max(available.left(), std::min(rect.left(), available.right() - rect.width() + 1)));
    rect.moveTop(std::max(available.top(), std::min(rect.top(), available.bottom() - rect.height() + 1)));
    return rect;
}

}

QRect fitInside(const QRect &frame, const QRect &available)
{
    if (!available.isValid())
        return frame;
    return movedInside(QRect(frame.topLeft(), frame.size().boundedTo(available.size())), available);
}

Fit fitWindow(const QRect &available, const QMargins &frame, const QRect &client, const QSize &least, int scrollBar)
{
    if (!available.isValid())
        return {client, false};
    const QSize room = available.size().shrunkBy(frame);
    Fit fit;
    QSize size = client.size().boundedTo(room);
    if (least.width() > room.width() || least.height() > room.height()) {
        fit.scrolls = true;
        // A scroll bar along one edge takes room from the other direction.
        bool tooWide = least.width() > room.width();
        const bool tooHigh = least.height() > room.height() || (tooWide && least.height() + scrollBar > room.height());
        tooWide = tooWide || (tooHigh && least.width() + scrollBar > room.width());
        size = QSize(least.width() + (tooHigh ? scrollBar : 0), least.height() + (tooWide ? scrollBar : 0)).boundedTo(room);
    }
    fit.client = fitInside(QRect(client.topLeft(), size).marginsAdded(frame), available).marginsRemoved(frame);
    return fit;
}

QRect placeWhole(const QRect &available, const QMargins &frame, const QRect &client)
{
    if (!available.isValid())
        return client;
    return movedInside(client.marginsAdded(frame), available).marginsRemoved(frame);
}

}
