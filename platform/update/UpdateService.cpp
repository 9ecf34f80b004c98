#include "UpdateService.h"

#include "UpdateCheckCall.h"
#include "UpdateErrors.h"
#include "UpdateInstallCall.h"

#include <QNetworkAccessManager>

UpdateService::UpdateService() : UpdateService(UpdateServiceOptions::fromSettings()) {}

UpdateService::UpdateService(UpdateServiceOptions options)
    : m_options(std::move(options)), m_source(UpdateSource::fromAddress(m_options.sourceAddress)),
      m_schedule(m_options.settingsKeyPath, m_options.now), m_refused(m_options.settingsKeyPath)
{
}

UpdateService::~UpdateService()
{
    Dispose();
}

QNetworkAccessManager *UpdateService::network()
{
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();
    return m_network.get();
}

qint16 UpdateService::begin(std::unique_ptr<AsyncUpdateCall> call)
{
    // Handles stay positive and 16-bit; one still in use is skipped.
    do {
        m_lastHandle = m_lastHandle == 32767 ? 1 : static_cast<qint16>(m_lastHandle + 1);
    } while (m_calls.count(m_lastHandle) != 0);
    AsyncUpdateCall *started = call.get();
    m_calls[m_lastHandle] = std::move(call);
    started->start();
    return m_lastHandle;
}

template <typename Call>
std::unique_ptr<Call> UpdateService::take(qint16 handle)
{
    const auto found = m_calls.find(handle);
    if (found == m_calls.end() || !found->second->isComplete() || !dynamic_cast<Call *>(found->second.get()))
        throw UpdateErrors::badHandle(handle);
    std::unique_ptr<Call> call(static_cast<Call *>(found->second.release()));
    m_calls.erase(found);
    return call;
}

qint16 UpdateService::BeginCheckForDataUpdate(double version, qint16 build)
{
    return begin(std::make_unique<UpdateCheckCall>(m_source, network(), m_options.transferTimeoutMs,
                                                   m_options.drugDatabasePath, version, build, m_refused, m_log));
}

bool UpdateService::EndCheckForDataUpdate(qint16 handle)
{
    const std::unique_ptr<UpdateCheckCall> call = take<UpdateCheckCall>(handle);
    const bool available = call->available();
    m_offered = available ? call->manifest() : std::nullopt;
    return available;
}

qint16 UpdateService::BeginDoDataUpdate(const QString &path)
{
    return begin(std::make_unique<UpdateInstallCall>(m_source, m_offered, path, network(),
                                                     m_options.transferTimeoutMs, m_refused, m_log));
}

DataUpdateStatus UpdateService::EndDoDataUpdate(qint16 handle)
{
    return take<UpdateInstallCall>(handle)->status();
}

bool UpdateService::IsAsyncCallComplete(qint16 handle)
{
    const auto found = m_calls.find(handle);
    if (found == m_calls.end())
        throw UpdateErrors::badHandle(handle);
    return found->second->isComplete();
}

bool UpdateService::ShouldNotifyUserOfDataUpdate()
{
    return m_schedule.shouldNotify();
}

void UpdateService::NotifyMeOfUpdateAgainInDays(qint16 days)
{
    m_schedule.remindAgainInDays(days);
    m_log.write(QStringLiteral("The user will be reminded again in %1 days.").arg(days));
}

void UpdateService::RecordDataUpdateAttempt(bool successful)
{
    m_log.write(successful ? QStringLiteral("Update attempt recorded: successful.")
                           : QStringLiteral("Update attempt recorded: failed."));
}

void UpdateService::SetLogFilePath(const QString &path)
{
    m_log.setPath(path);
}

void UpdateService::Dispose()
{
    // Calls still running stop here; an unfinished download is removed with its call.
    m_calls.clear();
    m_network.reset();
}
