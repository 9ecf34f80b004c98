/*
 * Holds the first-start defaults in function-local statics, built once on first use: the user
 * key's values in creation order and the names of the practice subkey's values.
 */
#include "SettingsDefaults.h"

namespace SettingsDefaults {

const QList<Entry> &userValues()
{
    static const QList<Entry> entries = {
        {UseDefaultPrinter, QStringLiteral("False")},
        {ShowCommentsReminder, QStringLiteral("True")},
        {ShowPrintNoSaveReminder, QStringLiteral("True")},
        {NoInteractionsNotice, QStringLiteral("True")},
        {ShowCancelShowDrug, QStringLiteral("True")},
        {ClientsDBLocation, QString()},
    };
    return entries;
}

const QList<QString> &practiceValueNames()
{
    static const QList<QString> names = {
        QStringLiteral("Name"),  QStringLiteral("Addr1"),     QStringLiteral("Addr2"), QStringLiteral("City"),
        QStringLiteral("State"), QStringLiteral("ZIP"),       QStringLiteral("Phone"), QStringLiteral("Fax"),
        QStringLiteral("Emergency"), QStringLiteral("URL"), QStringLiteral("Email"),
    };
    return names;
}

}
