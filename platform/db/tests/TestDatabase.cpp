/*
 * Builds the connection text that opens the database file at a given path.
 */
#include "TestDatabase.h"

#include <QFile>

#include <sqlite3.h>
#include <stdexcept>

QString jetConnectionString(const QString &path)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path;
}
