/*
 * ShowDatabaseError only passes DatabaseErrorText's result to MsgBox, OK-only and titled "KOR", so
 * the text can also be built without a box.
 */
#include "DatabaseErrorBox.h"

#include "DxoError.h"
#include "MessageService.h"

QString DatabaseErrorText(const DxoError &error, const QString &statement)
{
    return QStringLiteral("Database Error: ") + QString::number(error.number()) + QStringLiteral("\r\n")
           + error.description() + QStringLiteral("\r\n") + QStringLiteral("Current Statement = ")
           + QLatin1Char('"') + statement + QLatin1Char('"');
}

void ShowDatabaseError(const DxoError &error, const QString &statement)
{
    MsgBox(DatabaseErrorText(error, statement), MsgStyle::OKOnly, QStringLiteral("KOR"));
}
