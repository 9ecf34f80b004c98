#pragma once

#include "MessageService.h"

#include <cstdio>

// The message service of a program without windows (a tool, a host of the print library, a
// benchmark): writes the title and the text of each box to a stream, the error stream
// unless told otherwise, and answers with the box's default button, as a user pressing
// Enter would.
class StreamMessageService : public MessageService {
public:
    explicit StreamMessageService(std::FILE *stream = stderr);

    int show(const QString &prompt, int style, const QString &title, QWidget *owner) override;

private:
    std::FILE *m_stream;
};
