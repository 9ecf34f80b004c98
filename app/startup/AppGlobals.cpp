/*
 * Storage for the drug database's version record texts; empty until filled.
 */
#include "AppGlobals.h"

QString AppGlobals::DrugDBVersion;
QString AppGlobals::DrugDBBuild;
QString AppGlobals::DrugDBCopyright;
