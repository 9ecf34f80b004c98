#pragma once

#include "DbProvider.h"

#include <QString>

// The provider of the databases the system calls Jet files (the drug and client databases):
// SQLite files named by Data Source. The workgroup credentials of the string have no
// counterpart in SQLite and are not used. Opening never creates a file.
class JetProvider : public DbProvider {
public:
    static QString name() { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }

    std::unique_ptr<DbSession> open(const ConnectionString &connection, ConnectMode mode) const override;
};
