#pragma once

#include <QtGlobal>

// The outcome of a drug database update. The values are stored behaviour: callers compare
// them as numbers, and any other number means an unknown failure.
enum class DataUpdateStatus : qint32 {
    Successful = 0,
    DownloadFailed = 1,
    CopyFailed = 2,
    Unknown = 4,
};
