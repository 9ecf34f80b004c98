/*
 * Writes each box as one UTF-8 line "title: prompt" and answers with the style's default button.
 */
#include "StreamMessageService.h"

#include "MessageStyle.h"

StreamMessageService::StreamMessageService(std::FILE *stream)
    : m_stream(stream)
{
}

int StreamMessageService::show(const QString &prompt, int style, const QString &title, QWidget *)
{
    const QByteArray line = (title + QStringLiteral(": ") + prompt + QLatin1Char('\n')).toUtf8();
    std::fwrite(line.constData(), 1, size_t(line.size()), m_stream);
    // Flushing at once puts the line out before the caller carries on.
    std::fflush(m_stream);
    return MessageStyle::of(style).defaultAnswer();
}
