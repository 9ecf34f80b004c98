/*
 * Keeps the installed message service in one function-local pointer and sends every box to it.
 * While none is installed, boxes go to a service that writes to the error stream.
 */
#include "MessageService.h"

#include "StreamMessageService.h"

MessageService *&MessageService::installed()
{
    // The pointer is returned by reference so that ScopedOverride can write it; it starts null.
    static MessageService *service = nullptr;
    return service;
}

MessageService &MessageService::current()
{
    static StreamMessageService errorStream;
    MessageService *service = installed();
    return service ? *service : errorStream;
}

bool MessageService::isInstalled()
{
    return installed() != nullptr;
}

int MsgBox(const QString &prompt, int style, const QString &title, QWidget *owner)
{
    return MessageService::current().show(prompt, style, title, owner);
}
