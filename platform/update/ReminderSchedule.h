#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// When the user may be asked about an update again: the value DataUpdateRemindAfter of the
// user settings key, a UTC time. No value (or one that does not read as a time) means now.
class ReminderSchedule {
public:
    static QString valueName() { return QStringLiteral("DataUpdateRemindAfter"); }

    ReminderSchedule(QString settingsKeyPath, std::function<QDateTime()> now);

    bool shouldNotify() const;
    // Asks again after that many days; zero or fewer days: at once. A settings key that
    // cannot be written raises the store's error.
    void remindAgainInDays(qint16 days) const;

private:
    QDateTime now() const;

    QString m_keyPath;
    std::function<QDateTime()> m_now;
};
