/*
 * A test service that keeps each box it is asked to show and answers from a queue of scripted
 * results.
 */
#include "RecordingMessageService.h"

#include "MessageStyle.h"

RecordingMessageService::RecordingMessageService()
    : m_installed(this)
{
}

int RecordingMessageService::show(const QString &prompt, int style, const QString &title, QWidget *owner)
{
    m_boxes.append({prompt, style, title, owner});
    // Scripted answers are used first in, first out; once none are left, each box gets its style's
    // default answer.
    return m_answers.isEmpty() ? defaultAnswer(style) : m_answers.dequeue();
}

int RecordingMessageService::defaultAnswer(int style)
{
    return MessageStyle::of(style).defaultAnswer();
}

QStringList RecordingMessageService::prompts() const
{
    QStringList shown;
    for (const Box &box : m_boxes)
        shown << box.prompt;
    return shown;
}
