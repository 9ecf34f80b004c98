#pragma once

#include "MessageService.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QQueue>
#include <QStringList>

// For tests: records every box and answers from a script. Installs itself while it lives and
// then gives the place back to the service it replaced, so recorders nest.
// Without a scripted answer a box gets its default button's answer.
class RecordingMessageService : public MessageService {
public:
    struct Box {
        QString prompt;
        int style;
        QString title;
        QPointer<QWidget> owner; // the window the box opens over
    };

    RecordingMessageService();

    int show(const QString &prompt, int style, const QString &title, QWidget *owner) override;

    void answerNext(int result) { m_answers.enqueue(result); }
    const QList<Box> &boxes() const { return m_boxes; }
    // The prompts of the boxes shown, in order.
    QStringList prompts() const;
    void clear() { m_boxes.clear(); }

    static int defaultAnswer(int style);

private:
    QList<Box> m_boxes;
    QQueue<int> m_answers;
    MessageService::Scope m_installed;
};
