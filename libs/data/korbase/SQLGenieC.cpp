/*
 * Registers SQLGenieC and gives its statement core the client database path, read once here,
 * opened read-write.
 */
#include "SQLGenieC.h"

#include "ConnectionStrings.h"

DXO_REGISTER_CLASS("KORBASE.SQLGenieC", SQLGenieC);

SQLGenieC::SQLGenieC() : m_core(ConnectionStrings::clientDatabase(), ConnectMode::ReadWrite) {}
