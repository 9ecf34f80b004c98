/*
 * Thin wrappers over the shared registry component: each call resolves the user key's path and
 * opens the key anew, and flags are stored as the text "True" or "False".
 */
#include "Settings.h"

#include "DxoSettingsKey.h"
#include "RegistryComponent.h"

namespace Settings {

QString SettingsKeyPath()
{
    return DxoSettingsKey::userPath();
}

QString MachineSettingsKeyPath()
{
    return DxoSettingsKey::machinePath();
}

RegistryKey OpenSettingsKey()
{
    return RegistryComponent::shared().KeyFromPath(SettingsKeyPath());
}

bool ReadSettingFlag(const QString &name)
{
    return IsFlagOn(OpenSettingsKey().Values().Item(name).Value());
}

bool IsFlagOn(const QVariant &value)
{
    // A flag stored as a number or any other non-text type counts as off, and so does "true" in
    // lower case.
    return value.typeId() == QMetaType::QString && value.toString() == QLatin1String("True");
}

void WriteSettingFlag(const QString &name, bool on)
{
    OpenSettingsKey().Values().Add(name, FlagText(on));
}

QString FlagText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

}
