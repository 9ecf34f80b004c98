/*
 * Translates a style number into a QMessageBox's buttons, icon and default button, runs the box
 * modally, and turns the clicked standard button back into a MsgResult code. partsOf and resultOf
 * are static, so either translation can be checked without showing a box; show joins them in that
 * order.
 */
#include "QtMessageService.h"

#include "MessageStyle.h"

#include <QApplication>

QtMessageService::BoxParts QtMessageService::partsOf(int style)
{
    using B = QMessageBox::StandardButton;
    const MessageStyle parsed = MessageStyle::of(style);
    BoxParts parts;
    // An answer without a matching standard button adds nothing, so a box can end up with fewer
    // buttons than the style has answers.
    for (int answer : parsed.answers) {
        switch (answer) {
        case MsgResult::OK: parts.buttons.append(B::Ok); break;
        case MsgResult::Cancel: parts.buttons.append(B::Cancel); break;
        case MsgResult::Abort: parts.buttons.append(B::Abort); break;
        case MsgResult::Retry: parts.buttons.append(B::Retry); break;
        case MsgResult::Ignore: parts.buttons.append(B::Ignore); break;
        case MsgResult::Yes: parts.buttons.append(B::Yes); break;
        case MsgResult::No: parts.buttons.append(B::No); break;
        default: break;
        }
    }
    // An icon not listed here leaves the box with NoIcon.
    switch (parsed.icon) {
    case MsgStyle::Critical: parts.icon = QMessageBox::Critical; break;
    case MsgStyle::Question: parts.icon = QMessageBox::Question; break;
    case MsgStyle::Exclamation: parts.icon = QMessageBox::Warning; break;
    case MsgStyle::Information: parts.icon = QMessageBox::Information; break;
    default: break;
    }
    parts.defaultIndex = parsed.defaultIndex;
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
    // Any other button, NoButton included, reads as Cancel.
    default: return MsgResult::Cancel;
    }
}

int QtMessageService::show(const QString &prompt, int style, const QString &title, QWidget *owner)
{
    const BoxParts parts = partsOf(style);
    // With no owner the box opens over the active window, if there is one.
    QMessageBox box(parts.icon, title, prompt, QMessageBox::NoButton, owner ? owner : QApplication::activeWindow());
    for (QMessageBox::StandardButton b : parts.buttons)
        box.addButton(b);
    // defaultIndex is a position in buttons, so it must be below their count. For example, buttons
    // Yes and No with defaultIndex 1 make No the default.
    box.setDefaultButton(parts.buttons.at(parts.defaultIndex));
    // Closing the box without a button counts as its cancel (or only) button.
    box.setEscapeButton(box.button(parts.buttons.contains(QMessageBox::Cancel) ? QMessageBox::Cancel
                                   : parts.buttons.size() == 1               ? parts.buttons.first()
                                                                             : QMessageBox::NoButton));
    box.exec();
    auto *clicked = box.clickedButton();
    // With no button clicked the answer is Cancel.
    const QMessageBox::StandardButton chosen = clicked ? box.standardButton(clicked) : QMessageBox::Cancel;
    return resultOf(chosen);
}
