#pragma once

#include <QList>
#include <QString>

// Every value of the user settings key with its first-start default, in the order the key is
// created. All are text values; flags hold "True" or "False".
namespace SettingsDefaults {

struct Entry {
    QString name;
    QString value;
};

// The key's unnamed value.
inline const QString DefaultValue = QStringLiteral("DXO");

inline const QString UseDefaultPrinter = QStringLiteral("UseDefaultPrinter");
inline const QString ShowCommentsReminder = QStringLiteral("ShowCommentsReminder");
inline const QString ShowPrintNoSaveReminder = QStringLiteral("ShowPrintNoSaveReminder");
inline const QString NoInteractionsNotice = QStringLiteral("NoInteractionsNotice");
inline const QString ShowCancelShowDrug = QStringLiteral("ShowCancelShowDrug");
inline const QString ClientsDBLocation = QStringLiteral("ClientsDBLocation");
inline const QString Version = QStringLiteral("Version");
inline const QString Build = QStringLiteral("Build");
inline const QString PracticeSettings = QStringLiteral("Practice_Settings");

// Written into Version and Build at every start; nothing reads them.
constexpr float VersionNumber = 2.6f;
constexpr int BuildNumber = 7;

// The five flags and ClientsDBLocation, in creation order.
const QList<Entry> &userValues();
// Name, Addr1, Addr2, City, State, ZIP, Phone, Fax, Emergency, URL, Email; each defaults to "".
const QList<QString> &practiceValueNames();

}
