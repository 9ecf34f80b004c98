#pragma once

#include <QString>
#include <QVariant>

class RegistryKey;

// The per-user settings key and its flags. Nothing is cached: every call opens the key anew.
namespace Settings {

// "\HKEY_CURRENT_USER\SOFTWARE\QEL\DXO"
QString SettingsKeyPath();
// "\HKEY_LOCAL_MACHINE\SOFTWARE\QEL\DXO", the machine-wide key that seeds a new user.
QString MachineSettingsKeyPath();

// The user settings key; the store's error when it does not exist.
RegistryKey OpenSettingsKey();

// True exactly when the flag holds the text "True" (case counts). A missing key or value
// raises the store's error.
bool ReadSettingFlag(const QString &name);
// The same test on data already read.
bool IsFlagOn(const QVariant &value);
// Writes "True" or "False" as a text value.
void WriteSettingFlag(const QString &name, bool on);
QString FlagText(bool on);

}
