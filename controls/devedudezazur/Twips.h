#pragma once

#include <QRect>
#include <QtGlobal>

// Twips to the pixels the widgets are placed in: 15 twips to a pixel (96 pixels an inch; Qt's
// device-independent pixels keep that on screens of higher density).
namespace Twips {

constexpr qint64 PerPixel = 15;

// The nearest whole pixel, halves to the even one; beyond what a widget can take, the largest int.
int toPixels(qint64 twips);
QRect toPixels(qint64 left, qint64 top, qint64 width, qint64 height);

}
