/*
 * Splits a style number into buttons, icon and default button by masking separate bit ranges, so
 * the parts can be added together.
 */
#include "MessageStyle.h"

#include "MessageService.h"

MessageStyle MessageStyle::of(int style)
{
    MessageStyle parts;
    // The low four bits choose the buttons; OKOnly and any unknown value give a single OK.
    switch (style & 0x0F) {
    case MsgStyle::OKCancel: parts.answers = {MsgResult::OK, MsgResult::Cancel}; break;
    case MsgStyle::AbortRetryIgnore: parts.answers = {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore}; break;
    case MsgStyle::YesNoCancel: parts.answers = {MsgResult::Yes, MsgResult::No, MsgResult::Cancel}; break;
    case MsgStyle::YesNo: parts.answers = {MsgResult::Yes, MsgResult::No}; break;
    case MsgStyle::RetryCancel: parts.answers = {MsgResult::Retry, MsgResult::Cancel}; break;
    default: parts.answers = {MsgResult::OK}; break;
    }
    switch (style & 0x70) {
    case MsgStyle::Critical:
    case MsgStyle::Question:
    case MsgStyle::Exclamation:
    // Only the four known icons are kept; any other value in these bits leaves icon 0.
    case MsgStyle::Information: parts.icon = style & 0x70; break;
    default: break;
    }
    // Bits 8 and 9 give the default's index. YesNo + DefaultButton2 (4 + 256) gives index 1, so
    // No; OKOnly + 256 has only one button and falls back to index 0.
    const int wanted = (style & 0x300) >> 8;
    parts.defaultIndex = wanted < parts.answers.size() ? wanted : 0;
    return parts;
}
