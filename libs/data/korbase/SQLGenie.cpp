/*
 * Registers SQLGenie with the factory and gives its statement core the drug database path, opened
 * read-write.
 */
#include "SQLGenie.h"

#include "ConnectionStrings.h"

DXO_REGISTER_CLASS("KORBASE.SQLGenie", SQLGenie);

SQLGenie::SQLGenie() : m_core(ConnectionStrings::drugDatabase(), ConnectMode::ReadWrite) {}
