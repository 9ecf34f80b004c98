#pragma once

#include "DataUpdateStatus.h"

#include <QString>

// The update service as its callers see it. The long operations are asynchronous: a Begin
// call returns a handle at once, IsAsyncCallComplete tells when the work of that handle has
// finished (the work goes on while the caller lets Qt events run), and the End call gives
// its result and forgets the handle.
class IUpdateService {
public:
    virtual ~IUpdateService() = default;

    // Starts looking for a drug database newer than (version, build).
    virtual qint16 BeginCheckForDataUpdate(double version, qint16 build) = 0;
    // True when a newer drug database is available. A source that cannot be reached or read
    // raises an update error (UpdateErrors).
    virtual bool EndCheckForDataUpdate(qint16 handle) = 0;

    // Starts downloading the new drug database and putting it in place of the file at `path`.
    virtual qint16 BeginDoDataUpdate(const QString &path) = 0;
    // After Successful the file at the path holds the new drug database; after any other
    // status it is as it was.
    virtual DataUpdateStatus EndDoDataUpdate(qint16 handle) = 0;

    virtual bool IsAsyncCallComplete(qint16 handle) = 0;

    // Whether the reminder schedule allows asking the user now.
    virtual bool ShouldNotifyUserOfDataUpdate() = 0;
    virtual void NotifyMeOfUpdateAgainInDays(qint16 days) = 0;
    virtual void RecordDataUpdateAttempt(bool successful) = 0;
    // Where the service writes its log; an empty path writes none.
    virtual void SetLogFilePath(const QString &path) = 0;

    // Stops any work still running and releases what the service holds.
    virtual void Dispose() = 0;
};
