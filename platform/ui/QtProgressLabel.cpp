#include "QtProgressLabel.h"

#include <QLabel>

QtProgressLabel::QtProgressLabel(QLabel *label) : m_label(label) {}

QString QtProgressLabel::Caption() const { return m_label ? m_label->text() : QString(); }

void QtProgressLabel::setCaption(const QString &caption)
{
    if (m_label)
        m_label->setText(caption);
}

void QtProgressLabel::Refresh()
{
    if (m_label)
        m_label->repaint();
}
