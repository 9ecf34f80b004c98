/*
 * Sizes and paints a push button whose caption, with runs of blanks collapsed, word-wraps inside
 * it. The style draws the button without text and the caption is drawn over it.
 */
#include "WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int Margin = 6;
}

WrappingButton::WrappingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

QSize WrappingButton::sizeHint() const
{
    const QSize single = QPushButton::sizeHint();
    // Wraps at half the one-line width: a hint 160 wide wraps at 80 pixels; 1000 only bounds the
    // height.
    const QRect wrapped = fontMetrics().boundingRect(QRect(0, 0, single.width() / 2, 1000),
                                                     Qt::AlignCenter | Qt::TextWordWrap, text().simplified());
    // At least 80 wide, and never lower than the one-line button.
    return {std::max(wrapped.width() + 4 * Margin, 80), std::max(wrapped.height() + 2 * Margin, single.height())};
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so the style draws only the button and the caption is not drawn twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(Margin, Margin / 2, -Margin, -Margin / 2), Qt::AlignCenter | Qt::TextWordWrap,
                     text().simplified());
}
