#include "QtMessageService.h"

#include <QApplication>

QtMessageService::BoxParts QtMessageService::partsOf(int style)
{
    using B = QMessageBox::StandardButton;
    BoxParts parts;
    switch (style & 0x0F) {
    case MsgStyle::OKCancel: parts.buttons = {B::Ok, B::Cancel}; break;
    case MsgStyle::AbortRetryIgnore: parts.buttons = {B::Abort, B::Retry, B::Ignore}; break;
    case MsgStyle::YesNoCancel: parts.buttons = {B::Yes, B::No, B::Cancel}; break;
    case MsgStyle::YesNo: parts.buttons = {B::Yes, B::No}; break;
    case MsgStyle::RetryCancel: parts.buttons = {B::Retry, B::Cancel}; break;
    default: parts.buttons = {B::Ok}; break;
    }
    switch (style & 0x70) {
    case MsgStyle::Critical: parts.icon = QMessageBox::Critical; break;
    case MsgStyle::Question: parts.icon = QMessageBox::Question; break;
    case MsgStyle::Exclamation: parts.icon = QMessageBox::Warning; break;
    case MsgStyle::Information: parts.icon = QMessageBox::Information; break;
    default: break;
    }
    const int wanted = (style & 0x300) >> 8;
    parts.defaultIndex = wanted < parts.buttons.size() ? wanted : 0;
    return parts;
}

int QtMessageService::resultOf(QMessageBox::StandardButton button)
{
    using B = QMessageBox::StandardButton;
    switch (button) {
    case B::Ok: return MsgResult::OK;
    case B::Cancel: return MsgResult::Cancel;
    case B::Abort: return MsgResult::Abort;
    case B::Retry: return MsgResult::Retry;
    case B::Ignore: return MsgResult::Ignore;
    case B::Yes: return MsgResult::Yes;
    case B::No: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

int QtMessageService::show(const QString &prompt, int style, const QString &title, QWidget *owner)
{
    const BoxParts parts = partsOf(style);
    QMessageBox box(parts.icon, title, prompt, QMessageBox::NoButton, owner ? owner : QApplication::activeWindow());
    for (QMessageBox::StandardButton b : parts.buttons)
        box.addButton(b);
    box.setDefaultButton(parts.buttons.at(parts.defaultIndex));
    // Closing the box without a button counts as its cancel (or only) button.
    box.setEscapeButton(box.button(parts.buttons.contains(QMessageBox::Cancel) ? QMessageBox::Cancel
                                   : parts.buttons.size() == 1               ? parts.buttons.first()
                                                                             : QMessageBox::NoButton));
    box.exec();
    auto *clicked = box.clickedButton();
    const QMessageBox::StandardButton chosen = clicked ? box.standardButton(clicked) : QMessageBox::Cancel;
    return resultOf(chosen);
}
