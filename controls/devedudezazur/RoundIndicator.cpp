/*
 * Paints the indicator as a circle filled with its colour inside a one-pixel black rim; setColour
 * asks for a repaint only when the colour really changes.
 */
#include "RoundIndicator.h"

#include <QPainter>

RoundIndicator::RoundIndicator(const QColor &colour, QWidget *parent) : QWidget(parent), m_colour(colour) {}

void RoundIndicator::setColour(const QColor &colour)
{
    // An unchanged colour schedules no repaint.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

void RoundIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_colour);
    // Inside the widget with room for the rim.
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
