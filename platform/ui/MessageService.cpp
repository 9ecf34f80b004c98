/*
 * Message boxes go through one service: the one installed, or else a Qt service built on first
 * use.
 */
#include "MessageService.h"

#include "QtMessageService.h"

namespace {
MessageService *&installed()
{
    static MessageService *service = nullptr;
    return service;
}
}

MessageService &MessageService::current()
{
    static QtMessageService qtService;
    MessageService *service = installed();
    // Installing null goes back to the Qt service; only a pointer is kept, so an installed service
    // must outlive its installation.
    return service ? *service : qtService;
}

void MessageService::install(MessageService *service)
{
    installed() = service;
}

int MsgBox(const QString &prompt, int style, const QString &title, QWidget *owner)
{
    return MessageService::current().show(prompt, style, title, owner);
}
