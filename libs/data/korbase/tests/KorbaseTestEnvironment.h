#pragma once

#include "TestSqlite.h"

#include "ScopedTestEnvironment.h"

#include <QString>

// A program folder of its own for one test: the built deployment settings, a settings key
// whose ClientsDBLocation is empty (the client database of the program folder), and the
// databases the test asks for.
class KorbaseTestEnvironment {
public:
    KorbaseTestEnvironment();

    QString programFile(const QString &name) const;
    void setClientsDBLocation(const QString &path) const;
    void removeClientsDBLocation() const;

    // The databases the build made (schema and shipped content).
    void useBuiltDatabases() const;
    // A database made from the schema of `schemaFolder` ("drugdb" or "clientdb") alone, then `rows`.
    void buildFromSchema(const QString &fileName, const QString &schemaFolder, const QString &rows) const;

private:
    ScopedTestEnvironment m_env;
};

// The sqlite3 library runs `script` on the file (made when missing); test set-up only.
inline void runScript(const QString &path, const QString &script) { runSqlScript(path, script); }
