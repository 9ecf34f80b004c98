#pragma once

#include <QFont>
#include <QRect>
#include <QtGlobal>

// The one conversion from the windows' design geometry to pixels. The windows were drawn in
// twips for an 8-point font, 15 twips to a pixel at 96 pixels an inch; the window code keeps
// those places, in twips or in the pixels they come to at that font ("design pixels"). On
// screen they are scaled by how much larger the application font is than its own face at 8
// points, so a desktop with a 10- or 12-point font gets the same arrangement, larger, with its
// captions still fitting. Qt's device-independent pixels keep 96 an inch on denser screens.
namespace DesignScale {

constexpr qint64 TwipsPerPixel = 15;
constexpr int DesignPointSize = 8;

// How much larger `font` is than the same face at the design size (8 points at 96 pixels an
// inch): the larger of the ratios of line height and text width, never below 1 (a smaller font
// keeps the design geometry).
double factorFor(const QFont &font);
// The same for the application font.
double factor();

// Design pixels to pixels: the nearest whole pixel, halves away from zero; beyond what a widget
// can take, the largest int.
int pixels(double designPixels);
QSize pixels(const QSize &designSize);
QPoint pixels(const QPoint &designPoint);
// Edges are scaled, not the width, so controls that touched at the design size still touch.
QRect pixels(const QRect &designRect);

// Twips to pixels, the same way.
int fromTwips(qint64 twips);
QRect fromTwips(qint64 left, qint64 top, qint64 width, qint64 height);
// Pixels back to twips, rounded up: the design room a text of `pixels` needs.
qint64 toTwips(int pixels);

}
