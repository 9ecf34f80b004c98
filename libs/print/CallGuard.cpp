/*
 * Admits one library call at a time on the QApplication's thread. The constructor checks the
 * thread, then the busy flag, sets it, and installs Qt message boxes when none is installed; the
 * destructor undoes both.
 */
#include "CallGuard.h"

#include "KorprintError.h"
#include "QtMessageService.h"

#include <QApplication>
#include <QThread>

namespace korprint {

namespace {
// Read and written on the application's thread only.
bool callRunning = false;
}

bool CallGuard::onApplicationThread()
{
    const QCoreApplication *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    return application && QThread::currentThread() == application->thread();
}

bool CallGuard::running()
{
    return callRunning;
}

CallGuard::CallGuard()
{
    if (!onApplicationThread())
        throw KorprintError::wrongThread();
    if (callRunning)
        throw KorprintError::busy();
    // Set only after both checks pass, so a refused call leaves the running call's flag alone.
    callRunning = true;
    if (!MessageService::isInstalled()) {
        m_qtBoxes = std::make_unique<QtMessageService>();
        m_showBoxes.emplace(m_qtBoxes.get());
    }
}

CallGuard::~CallGuard()
{
    m_showBoxes.reset();
    callRunning = false;
}

}
