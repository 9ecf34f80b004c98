#pragma once

#include "ScopedOverride.h"

#include <QString>

class QWidget;

// Button answers, as the message box reports them.
namespace MsgResult {
constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
}

// Style numbers: the sum of the buttons, the icon and the default button.
namespace MsgStyle {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;
constexpr int DefaultButton3 = 512;
}

// Every message box of the system goes through the current service: the Qt one that the
// programs install, a recording one in tests. Without one installed the boxes go to the
// error stream, so a library used by a program without windows never needs a widget.
class MessageService {
public:
    virtual ~MessageService() = default;

    // Shows `prompt` with the buttons, icon and default button that `style` encodes and
    // returns the answer (MsgResult). `owner` may be null.
    virtual int show(const QString &prompt, int style, const QString &title, QWidget *owner) = 0;

    static MessageService &current();
    // True while a service is installed (not the error stream a program without one gets).
    static bool isInstalled();

    // The installed service (not owned), or nullptr.
    static MessageService *&installed();
    // Installs a service for the life of the scope, then puts back the one that was installed before.
    using Scope = ScopedOverride<MessageService *, &installed>;
};

// The usual call: MsgBox("Saved.", MsgStyle::Information, "DXO").
int MsgBox(const QString &prompt, int style, const QString &title, QWidget *owner = nullptr);
