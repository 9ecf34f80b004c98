#pragma once

#include "DataUpdateStatus.h"
#include "IUpdateService.h"

#include <QString>
#include <QVariant>

#include <memory>

class ProgressLabel;

// KORBASE's way to the drug-data update service. Each asynchronous operation of the service
// becomes one blocking call that keeps the windows responsive (it lets pending events run
// while it polls) and cycles progress dots on the caller's label every 250 ms. Errors of the
// service reach the caller unchanged. A wait gives up after its time-out with
// UpdateErrors::NoAnswer, so a service that never finishes cannot hold the program forever.
class PhoneHome {
public:
    static constexpr quint32 CheckTimeoutMs = 2u * 60u * 1000u;
    static constexpr quint32 UpdateTimeoutMs = 2u * 60u * 60u * 1000u;

    // Over the update service that the settings describe.
    PhoneHome();
    explicit PhoneHome(std::unique_ptr<IUpdateService> service);
    // Drops the label and disposes of the service.
    ~PhoneHome();
    PhoneHome(const PhoneHome &) = delete;
    PhoneHome &operator=(const PhoneHome &) = delete;

    // The label that shows the progress dots (not owned); nullptr shows none.
    void setTheProgressLabel(ProgressLabel *label) { m_label = label; }

    // True when a drug database newer than (version, build) is available. The version is
    // converted to a decimal number first (type mismatch when it is not one).
    bool CheckForDataUpdate(const QVariant &existingVersionNumber, qint16 existingBuildNumber);
    void RecordDataUpdateAttempt(bool Successful);
    bool ShouldNotifyUserOfDataUpdate();
    void NotifyMeOfUpdateAgainInDays(qint16 NumberOfDays);
    // Replaces the drug database file at `path` with the new one.
    DataUpdateStatus DoDataUpdate(const QString &path);
    void SetLogFilePath(const QString &LogFilePath);

    void setWaitTimeouts(quint32 checkMs, quint32 updateMs);

private:
    void WaitForAsyncCall(qint16 handle, quint32 timeoutMs);
    void AdvanceProgressDots();

    std::unique_ptr<IUpdateService> m_service;
    ProgressLabel *m_label = nullptr;
    quint32 m_lastTick = 0;
    quint32 m_checkTimeoutMs = CheckTimeoutMs;
    quint32 m_updateTimeoutMs = UpdateTimeoutMs;
};
