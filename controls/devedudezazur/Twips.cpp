/*
 * Converts twips to whole pixels at PerPixel twips each, rounding the magnitude so negative values
 * mirror positive ones. The rectangle overload converts each field the same way.
 */
#include "Twips.h"

#include <limits>

namespace Twips {

int toPixels(qint64 twips)
{
    const bool negative = twips < 0;
    const qint64 magnitude = negative ? -twips : twips;
    qint64 pixels = magnitude / PerPixel;
    const qint64 rest = magnitude % PerPixel;
    // For example, 23 twips is 1 pixel with a rest of 8, and 16 > 15 rounds it up to 2; 22 twips
    // stays at 1.
    if (rest * 2 > PerPixel || (rest * 2 == PerPixel && pixels % 2 != 0))
        ++pixels;
    if (pixels > std::numeric_limits<int>::max())
        pixels = std::numeric_limits<int>::max();
    return static_cast<int>(negative ? -pixels : pixels);
}

QRect toPixels(qint64 left, qint64 top, qint64 width, qint64 height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

}
