/*
 * Classifies a file by opening it through Jet OLE DB and reading the clients table, then probes
 * writability with a test insert into TempTbl, creating that table when needed.
 */
#include "DatabaseFileCheck.h"

#include "Connection.h"
#include "ConnectionString.h"
#include "DxoError.h"
#include "Recordset.h"

namespace {
// Turns a DxoError into false so each probe step can fail without ending the check.
bool attempt(Connection &connection, const QString &sql)
{
    try {
        connection.execute(sql);
        return true;
    } catch (const DxoError &) {
        return false;
    }
}
}

qint16 DatabaseFileCheck::CheckDatabaseFile(const QString &path, ConnectMode mode)
{
    Connection connection;
    Recordset clients;
    try {
        connection.setConnectionString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=")
                                       + ConnectionString::quoteValue(path));
        connection.setMode(mode);
        connection.open(); // a missing file is an error here, never a new empty database
        clients.open(QStringLiteral("Select * From clients"), connection);
    } catch (const DxoError &) {
        return NotClientDatabase;
    }

    const QString insert = QStringLiteral("INSERT INTO TempTbl (tempFld) VALUES ('test')");
    qint16 result = Writable;
    if (!attempt(connection, insert)) {
        // Its outcome is ignored: whether TempTbl already existed or could not be made, the second
        // insert decides.
        attempt(connection, QStringLiteral("CREATE TABLE TempTbl (tempFld CHAR)"));
        if (!attempt(connection, insert))
            result = ReadOnly;
    }
    // Cleanup runs only after a successful insert, and a failed delete does not change the result.
    if (result == Writable)
        attempt(connection, QStringLiteral("Delete * from tempTbl"));
    clients.close();
    connection.close();
    return result;
}
