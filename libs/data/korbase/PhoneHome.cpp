/*
 * Turns the update service's Begin/End pairs into blocking calls. Each Begin returns a handle,
 * WaitForAsyncCall polls IsAsyncCallComplete with it, and the matching End collects the result.
 * While it waits it lets events run, adds a progress dot every 250 ms and throws at the time-out.
 * The other members pass straight to the service.
 */
#include "PhoneHome.h"

#include "ProgressLabel.h"
#include "TickClock.h"
#include "UpdateErrors.h"
#include "UpdateService.h"
#include "VariantConvert.h"

#include <QEventLoop>
#include <QTimer>

namespace {

constexpr quint32 kDotIntervalMs = 250;
const QString kNineDots = QStringLiteral(".........");

// Between polls, wait briefly for events instead of spinning the processor.
void idle()
{
    QEventLoop loop;
    // The loop quits after 10 ms even with no events, so the service is polled at least that
    // often.
    QTimer::singleShot(10, &loop, &QEventLoop::quit);
    loop.exec();
}

}

PhoneHome::PhoneHome() : PhoneHome(std::make_unique<UpdateService>()) {}

PhoneHome::PhoneHome(std::unique_ptr<IUpdateService> service) : m_service(std::move(service)) {}

PhoneHome::~PhoneHome()
{
    m_label = nullptr;
    try {
        m_service->Dispose();
    } catch (...) {
        // Releasing must not throw; the service goes regardless.
    }
}

bool PhoneHome::CheckForDataUpdate(const QVariant &existingVersionNumber, qint16 existingBuildNumber)
{
    const double version = VariantConvert::toDouble(existingVersionNumber);
    const qint16 handle = m_service->BeginCheckForDataUpdate(version, existingBuildNumber);
    WaitForAsyncCall(handle, m_checkTimeoutMs);
    return m_service->EndCheckForDataUpdate(handle);
}

void PhoneHome::RecordDataUpdateAttempt(bool Successful)
{
    m_service->RecordDataUpdateAttempt(Successful);
}

bool PhoneHome::ShouldNotifyUserOfDataUpdate()
{
    return m_service->ShouldNotifyUserOfDataUpdate();
}

void PhoneHome::NotifyMeOfUpdateAgainInDays(qint16 NumberOfDays)
{
    m_service->NotifyMeOfUpdateAgainInDays(NumberOfDays);
}

DataUpdateStatus PhoneHome::DoDataUpdate(const QString &path)
{
    const qint16 handle = m_service->BeginDoDataUpdate(path);
    WaitForAsyncCall(handle, m_updateTimeoutMs);
    return m_service->EndDoDataUpdate(handle);
}

void PhoneHome::SetLogFilePath(const QString &LogFilePath)
{
    m_service->SetLogFilePath(LogFilePath);
}

void PhoneHome::setWaitTimeouts(quint32 checkMs, quint32 updateMs)
{
    m_checkTimeoutMs = checkMs;
    m_updateTimeoutMs = updateMs;
}

void PhoneHome::WaitForAsyncCall(qint16 handle, quint32 timeoutMs)
{
    const quint32 started = TickClock::tickCount();
    m_lastTick = started;
    while (!m_service->IsAsyncCallComplete(handle)) {
        TickClock::yieldToEvents();
        const quint32 now = TickClock::tickCount();
        // Dots are timed from the previous dot, not from the start.
        if (TickClock::elapsed(m_lastTick, now) >= kDotIntervalMs) {
            m_lastTick = TickClock::tickCount();
            AdvanceProgressDots();
        }
        // The limit is checked only after a failed completion check. The message rounds down to
        // whole seconds, so 120000 ms reads 120.
        if (TickClock::elapsed(started, now) >= timeoutMs) {
            throw UpdateErrors::noAnswer(
                QStringLiteral("The drug database update service did not finish within %1 seconds.").arg(timeoutMs / 1000));
        }
        idle();
    }
}

void PhoneHome::AdvanceProgressDots()
{
    if (!m_label)
        return;
    const QString caption = m_label->Caption();
    // All nine dots are removed at once, so "Checking........." goes back to "Checking" and the
    // cycle starts again.
    if (caption.endsWith(kNineDots))
        m_label->setCaption(caption.left(caption.size() - kNineDots.size()));
    else
        m_label->setCaption(caption + QLatin1Char('.'));
}
