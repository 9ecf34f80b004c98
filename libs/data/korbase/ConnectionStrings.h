#pragma once

#include <QString>

// The connection strings of KORBASE's classes. The program folder is written without a
// trailing separator and joined with "/"; a value that would not read back unchanged
// (one holding ";") is quoted.
namespace ConnectionStrings {

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<dir>/QEL.mde;User ID=<user>;Password=<password>;
//  Jet OLEDB:System database=<dir>/QEL.mdw;" with the deployment's workgroup credentials.
QString drugDatabase();

// The per-user settings value ClientsDBLocation when it is not empty, else qelclients.mdb
// in the program folder. A missing settings key or value raises the settings error.
QString clientDatabasePath();

// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" and the client database path.
QString clientDatabase();

}
