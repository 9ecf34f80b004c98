#include "QtProgressLabel.h"

#include "TickClock.h"

#include <QLabel>

QtProgressLabel::QtProgressLabel(QLabel *label) : m_label(label)
{
    // A caption is plain text; read as possibly rich, every change would be scanned for markup.
    if (m_label)
        m_label->setTextFormat(Qt::PlainText);
}

QtProgressLabel::~QtProgressLabel()
{
    flush();
}

QString QtProgressLabel::Caption() const { return m_label ? m_label->text() : QString(); }

void QtProgressLabel::setCaption(const QString &caption)
{
    if (!m_label)
        return;
    m_label->setText(caption);
    m_unpainted = true;
    // An emptied caption is the end of a check: it must not linger on screen.
    if (caption.isEmpty())
        paint();
}

void QtProgressLabel::Refresh()
{
    if (!m_unpainted)
        return;
    if (!m_lastPaint || TickClock::elapsed(*m_lastPaint, TickClock::tickCount()) >= RepaintIntervalMs)
        paint();
}

void QtProgressLabel::flush()
{
    if (m_unpainted)
        paint();
}

void QtProgressLabel::paint()
{
    m_unpainted = false;
    m_lastPaint = TickClock::tickCount();
    if (m_label)
        m_label->repaint();
}
