#pragma once

#include <QString>

class DxoError;

// KORBASE's database error box: "Database Error: ", the number in decimal, CR LF, the
// description, CR LF, "Current Statement = " and the statement in double quotes; OK only,
// no icon, titled "KOR".
QString DatabaseErrorText(const DxoError &error, const QString &statement);
void ShowDatabaseError(const DxoError &error, const QString &statement);
