/*
 * Builds two stacked arrow buttons and re-emits each button's clicked signal as the widget's own
 * upClick or downClick. Both buttons are children of the widget, so they are destroyed with it.
 */
#include "UpDownButtons.h"

#include "DesignScale.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {
QToolButton *arrow(QWidget *parent, Qt::ArrowType type, const char *name)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(type);
    button->setAutoRepeat(true);
    button->setFixedSize(DesignScale::pixels(QSize(22, 18)));
    return button;
}
}

UpDownButtons::UpDownButtons(QWidget *parent)
    : QWidget(parent), m_up(arrow(this, Qt::UpArrow, "UpClick")), m_down(arrow(this, Qt::DownArrow, "DownClick"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_up);
    layout->addWidget(m_down);
    // The stretch keeps both fixed-size arrows at the top when the widget is taller than the two
    // of them together.
    layout->addStretch();
    connect(m_up, &QToolButton::clicked, this, &UpDownButtons::upClick);
    connect(m_down, &QToolButton::clicked, this, &UpDownButtons::downClick);
}
