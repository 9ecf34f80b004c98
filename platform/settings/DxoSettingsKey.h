#pragma once

#include <QString>

// Where DXO keeps its settings in the store, named once for every layer that reads them.
namespace DxoSettingsKey {

// The user's key, "\HKEY_CURRENT_USER\SOFTWARE\QEL\DXO".
inline QString userPath() { return QStringLiteral("\\HKEY_CURRENT_USER\\SOFTWARE\\QEL\\DXO"); }
// The machine-wide key that seeds a new user, "\HKEY_LOCAL_MACHINE\SOFTWARE\QEL\DXO".
inline QString machinePath() { return QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO"); }

}
