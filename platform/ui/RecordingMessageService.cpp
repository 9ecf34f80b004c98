#include "RecordingMessageService.h"

#include "QtMessageService.h"

RecordingMessageService::RecordingMessageService()
{
    MessageService::install(this);
}

RecordingMessageService::~RecordingMessageService()
{
    MessageService::install(nullptr);
}

int RecordingMessageService::show(const QString &prompt, int style, const QString &title, QWidget *)
{
    m_boxes.append({prompt, style, title});
    return m_answers.isEmpty() ? defaultAnswer(style) : m_answers.dequeue();
}

int RecordingMessageService::defaultAnswer(int style)
{
    const QtMessageService::BoxParts parts = QtMessageService::partsOf(style);
    return QtMessageService::resultOf(parts.buttons.at(parts.defaultIndex));
}
