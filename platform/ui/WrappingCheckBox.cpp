/*
 * Check box whose caption word-wraps at m_lineWidth pixels. captionRect measures the wrapped
 * caption; sizeHint lets the style add the indicator and spacing to that size, and minimumSizeHint
 * returns the same so a layout cannot squeeze the lines. paintEvent places indicator, caption and
 * focus frame itself, and hitButton widens the clickable area to the whole widget.
 */
#include "WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
constexpr int CaptionFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

WrappingCheckBox::WrappingCheckBox(const QString &caption, int lineWidth, QWidget *parent)
    : QCheckBox(caption, parent), m_lineWidth(lineWidth)
{
}

QRect WrappingCheckBox::captionRect(int width) const
{
    // A width below 1 is raised to 1, so a zero width still measures; 100000 only bounds the
    // height.
    return fontMetrics().boundingRect(QRect(0, 0, std::max(width, 1), 100000), CaptionFlags, text());
}

QSize WrappingCheckBox::sizeHint() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QSize caption = captionRect(m_lineWidth).size();
    return style()->sizeFromContents(QStyle::CT_CheckBox, &option, caption, this);
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Painting wraps at the contents width actually given, which can differ from m_lineWidth.
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    QRect caption = captionRect(contents.width());
    // The lines stand in the middle of the box's height, the box beside the first of them.
    caption.moveTopLeft(QPoint(contents.left(), contents.top() + (contents.height() - caption.height()) / 2));
    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    // Example: a font 16 high and an indicator 13 high set the indicator 1 pixel below the
    // caption's top, by integer division.
    indicator.rect.moveTop(caption.top() + (fontMetrics().height() - indicator.rect.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);
    painter.drawItemText(caption, CaptionFlags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // One pixel wider on each side so the frame does not touch the text.
        focus.rect = caption.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const
{
    // Every line of the caption takes the click, not only the first.
    return rect().contains(pos);
}
