#pragma once

#include "DxoError.h"

// Error numbers of the data layer beyond the shared ones of DxoError.h.
namespace DbErrorNumber {
constexpr qint32 SyntaxError = static_cast<qint32>(0x80040E14u);
constexpr qint32 CommandTextNotSet = static_cast<qint32>(0x80040E0Cu);
constexpr qint32 ConnectionNotUsable = static_cast<qint32>(0x800A0E7Du);
constexpr qint32 ProviderNotFound = static_cast<qint32>(0x800A0E7Au);
}

// The data layer's errors, worded alike wherever they are raised. No text here ever
// carries a connection string: it may hold a password.
namespace DbErrors {
extern const QString EngineSource;
extern const QString ConnectionSource;
extern const QString RecordsetSource;

DxoError connectionNotUsable();
DxoError commandTextNotSet();
DxoError providerNotFound();
DxoError invalidConnectionString();
DxoError fileNotFound(const QString &path);
DxoError trailingCharacters();
// An error reported by the database engine, numbered by its kind ("no such table" is
// TableNotFound, syntax errors SyntaxError, the rest DatabaseError).
DxoError fromEngineMessage(const QString &message);
}
