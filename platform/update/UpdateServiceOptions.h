#pragma once

#include "DxoSettingsKey.h"
#include "ProgramFolder.h"

#include <QDateTime>
#include <QString>

#include <functional>

// What the update service works with: the update source, the drug database it keeps up to
// date, the settings key that holds the reminder schedule, the network time-out and the clock
// of the schedule.
class UpdateServiceOptions {
public:
    // The value of the user settings key that names the update source (UpdateSource).
    static QString sourceValueName() { return QStringLiteral("DataUpdateSource"); }

    // The source from the user settings key; a missing key or value means the default folder.
    static UpdateServiceOptions fromSettings();

    QString sourceAddress;
    // A check removes the downloads that killed installs left beside it.
    QString drugDatabasePath = ProgramFolder::filePath(QStringLiteral("QEL.mde"));
    QString settingsKeyPath = DxoSettingsKey::userPath();
    // A transfer that receives nothing for this long fails.
    int transferTimeoutMs = 30000;
    // Empty: the system clock.
    std::function<QDateTime()> now;
};
