/*
 * Keeps the reminder time as ISO-8601 text in a settings value. shouldNotify() compares it with
 * the current UTC time, and remindAgainInDays() writes a new one.
 */
#include "ReminderSchedule.h"

#include "DxoError.h"
#include "RegistryComponent.h"

ReminderSchedule::ReminderSchedule(QString settingsKeyPath, std::function<QDateTime()> now)
    : m_keyPath(std::move(settingsKeyPath)), m_now(std::move(now))
{
}

QDateTime ReminderSchedule::now() const
{
    // The clock given to the constructor is used when set, converted to UTC so stored and compared
    // times share one zone.
    return m_now ? m_now().toUTC() : QDateTime::currentDateTimeUtc();
}

bool ReminderSchedule::shouldNotify() const
{
    QDateTime after;
    try {
        const ValueCollection values = RegistryComponent::shared().KeyFromPath(m_keyPath).Values();
        if (!values.Contains(valueName()))
            return true;
        after = QDateTime::fromString(values.Item(valueName()).Value().toString(), Qt::ISODate);
    } catch (const DxoError &) {
        return true; // no schedule to read: asking is the safe side
    }
    // The stored time itself already counts as due.
    return !after.isValid() || now() >= after;
}

void ReminderSchedule::remindAgainInDays(qint16 days) const
{
    // Zero or negative days store the present time, so the next shouldNotify() is true.
    const QDateTime after = days > 0 ? now().addDays(days) : now();
    RegistryComponent::shared().KeyFromPath(m_keyPath).Values().Add(valueName(), after.toString(Qt::ISODate));
}
