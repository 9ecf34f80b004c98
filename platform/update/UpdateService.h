#pragma once

#include "IUpdateService.h"
#include "RefusedDownload.h"
#include "ReminderSchedule.h"
#include "UpdateLog.h"
#include "UpdateManifest.h"
#include "UpdateServiceOptions.h"
#include "UpdateSource.h"

#include <map>
#include <memory>
#include <optional>

class AsyncUpdateCall;
class QNetworkAccessManager;

// The drug-data update service: asks the update source whether it offers a newer drug
// database, downloads, checks and installs it, and keeps the reminder schedule in the
// settings. Everything runs on the caller's thread while it lets Qt events run (see
// IUpdateService); network transfers time out on their own, so every call completes.
class UpdateService : public IUpdateService {
public:
    // The source and schedule as the settings hold them.
    UpdateService();
    explicit UpdateService(UpdateServiceOptions options);
    ~UpdateService() override;
    UpdateService(const UpdateService &) = delete;
    UpdateService &operator=(const UpdateService &) = delete;

    qint16 BeginCheckForDataUpdate(double version, qint16 build) override;
    bool EndCheckForDataUpdate(qint16 handle) override;
    qint16 BeginDoDataUpdate(const QString &path) override;
    DataUpdateStatus EndDoDataUpdate(qint16 handle) override;
    bool IsAsyncCallComplete(qint16 handle) override;
    bool ShouldNotifyUserOfDataUpdate() override;
    void NotifyMeOfUpdateAgainInDays(qint16 days) override;
    void RecordDataUpdateAttempt(bool successful) override;
    void SetLogFilePath(const QString &path) override;
    void Dispose() override;

    const UpdateSource &source() const { return m_source; }

private:
    qint16 begin(std::unique_ptr<AsyncUpdateCall> call);
    // Takes a finished call of that kind out of the table; raises the handle error otherwise.
    template <typename Call>
    std::unique_ptr<Call> take(qint16 handle);
    QNetworkAccessManager *network();

    UpdateServiceOptions m_options;
    UpdateSource m_source;
    ReminderSchedule m_schedule;
    RefusedDownload m_refused;
    UpdateLog m_log;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::map<qint16, std::unique_ptr<AsyncUpdateCall>> m_calls;
    qint16 m_lastHandle = 0;
    // What the last check found, so an install takes the database the user was told of.
    std::optional<UpdateManifest> m_offered;
};
