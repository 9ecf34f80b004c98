#pragma once

#include "ScopedTestEnvironment.h"
#include "TestSqlite.h"

#include <QList>
#include <QString>
#include <QVariant>

// A program folder and settings of its own for one test: the built deployment settings, a
// user settings key whose ClientsDBLocation is empty (so the client database is
// qelclients.mdb of the program folder), and helpers to make and read that database.
class ClientDbTestEnvironment {
public:
    ClientDbTestEnvironment();

    QString programFile(const QString &name) const;
    QString clientDatabase() const { return programFile(QStringLiteral("qelclients.mdb")); }

    // A client database made from the shipped schema (data model 2, no rows), then `rows`.
    void makeCurrentDatabase(const QString &rows = QString()) const;
    // A client database of data model 1: the three first tables, no DXOData, then `rows`.
    void makeVersionOneDatabase(const QString &rows = QString()) const;

    // Runs `script` on the client database.
    void run(const QString &script) const;
    // The rows of one query on the client database, read straight through SQLite.
    QList<QVariantList> rows(const QString &sql) const;
    qint64 count(const QString &table) const;

private:
    ScopedTestEnvironment m_env;
};

// The rows of `sql` on the file, read straight through SQLite.
QList<QVariantList> querySql(const QString &path, const QString &sql);
