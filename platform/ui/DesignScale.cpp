/*
 * Derives one scale factor from how the application font measures against the same face at the
 * design size, and caches it per font key. Every design-pixel and twips conversion multiplies by
 * that factor and rounds through clampedRound, which saturates at the int range.
 */
#include "DesignScale.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace DesignScale {

namespace {

// Measured on the letters, as dialog units are.
const QString Sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

// std::round takes halves away from zero: 2.5 gives 3 and -2.5 gives -3. Values past the int range
// give its limit instead of overflowing.
int clampedRound(double value)
{
    const double rounded = std::round(value);
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

}

double factorFor(const QFont &font)
{
    // The design font is 8 points at 96 pixels an inch: a desktop that asks for larger text by
    // its font DPI (Xft.dpi, QT_FONT_DPI) is scaled as one that asks for a larger point size.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, or with a DPI that is not positive, 96 is assumed, so the design
    // stays at 8 points.
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    QFont design = font;
    // At 120 DPI the design face is 8*96/120 = 6.4 points, the same pixel size that 8 points has
    // at 96.
    design.setPointSizeF(DesignPointSize * 96.0 / (dpi > 0 ? dpi : 96.0));
    const QFontMetricsF actual(font);
    const QFontMetricsF atDesign(design);
    // A face that measures as nothing at the design size keeps factor 1 instead of dividing by
    // zero.
    if (atDesign.height() <= 0 || atDesign.horizontalAdvance(Sample) <= 0)
        return 1.0;
    const double byHeight = actual.height() / atDesign.height();
    const double byWidth = actual.horizontalAdvance(Sample) / atDesign.horizontalAdvance(Sample);
    // Height 20 against 13 gives 1.54 and width 1.4, so the result is 1.54. A smaller font clamps
    // to 1.
    return std::max({1.0, byHeight, byWidth});
}

double factor()
{
    // Windows are built control by control: measure once per application font.
    static QString measuredKey;
    // These statics are shared by every caller. A new application font changes the key, and only
    // then is the font measured again.
    static double measured = 1.0;
    const QFont font = QApplication::font();
    const QString key = font.key();
    if (key != measuredKey) {
        measured = factorFor(font);
        measuredKey = key;
    }
    return measured;
}

int pixels(double designPixels)
{
    return clampedRound(designPixels * factor());
}

QSize pixels(const QSize &designSize)
{
    return {pixels(designSize.width()), pixels(designSize.height())};
}

QPoint pixels(const QPoint &designPoint)
{
    return {pixels(designPoint.x()), pixels(designPoint.y())};
}

QRect pixels(const QRect &designRect)
{
    const int left = pixels(designRect.left());
    const int top = pixels(designRect.top());
    // At factor 1.5, a rect with left 1 and width 1 gets left 2 and right 3, so width 1 rather
    // than pixels(1) = 2. A neighbour starting at design 2 starts at 3, touching.
    const int right = pixels(double(designRect.left()) + designRect.width());
    const int bottom = pixels(double(designRect.top()) + designRect.height());
    return {left, top, right - left, bottom - top};
}

int fromTwips(qint64 twips)
{
    return pixels(double(twips) / TwipsPerPixel);
}

QRect fromTwips(qint64 left, qint64 top, qint64 width, qint64 height)
{
    const int x = fromTwips(left);
    const int y = fromTwips(top);
    // Right and bottom edges are converted as positions, as in pixels(QRect), so adjacent twips
    // rects stay adjacent.
    return {x, y, fromTwips(left + width) - x, fromTwips(top + height) - y};
}

qint64 toTwips(int pixels)
{
    // Dividing undoes the scale, and ceil keeps room. For example, 19 pixels at factor 2 is 142.5,
    // which becomes 143 twips.
    return qint64(std::ceil(double(pixels) * TwipsPerPixel / factor()));
}

}
