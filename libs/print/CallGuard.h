#pragma once

#include "MessageService.h"

#include <memory>
#include <optional>

class QtMessageService;

namespace korprint {

// One call of the library, from its first check to its return. The call is refused unless it
// comes on the thread of the program's QApplication (widgets and the print dialog live there
// only), and while another call runs: a print dialog's event loop lets the program call again,
// and a second job would replace the page the first one is printing. While it lasts, message
// boxes show with Qt unless the program installed a message service of its own.
class CallGuard {
public:
    CallGuard();
    ~CallGuard();
    CallGuard(const CallGuard &) = delete;
    CallGuard &operator=(const CallGuard &) = delete;

    // True on the QApplication's thread (false without a QApplication).
    static bool onApplicationThread();
    static bool running();

private:
    std::unique_ptr<QtMessageService> m_qtBoxes;
    std::optional<MessageService::Scope> m_showBoxes;
};

}
