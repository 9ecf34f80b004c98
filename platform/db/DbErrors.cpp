/*
 * Builds the data layer's DxoError values, each with an error number, a source naming the
 * component and fixed wording. Only fileNotFound and fromEngineMessage put text from the caller
 * into the message.
 */
#include "DbErrors.h"

namespace DbErrors {
const QString EngineSource = QStringLiteral("DXO Database Engine");
const QString ConnectionSource = QStringLiteral("DXO.Connection");
const QString RecordsetSource = QStringLiteral("DXO.Recordset");

DxoError connectionNotUsable()
{
    // This error carries the Recordset source, even though it is raised from Connection::execute
    // as well.
    return {DbErrorNumber::ConnectionNotUsable, RecordsetSource,
            QStringLiteral("The connection cannot be used to perform this operation. "
                           "It is either closed or invalid in this context.")};
}

DxoError commandTextNotSet()
{
    return {DbErrorNumber::CommandTextNotSet, EngineSource,
            QStringLiteral("Command text was not set for the command object.")};
}

DxoError providerNotFound()
{
    return {DbErrorNumber::ProviderNotFound, ConnectionSource,
            QStringLiteral("Provider cannot be found. It may not be properly installed.")};
}

DxoError invalidConnectionString()
{
    // It has the general DatabaseError number, so only the message tells it apart from other
    // database errors.
    return {ErrorNumber::DatabaseError, ConnectionSource, QStringLiteral("The connection string is not valid.")};
}

DxoError fileNotFound(const QString &path)
{
    // The path is inserted into the message exactly as given.
    return {ErrorNumber::DatabaseError, EngineSource, QStringLiteral("Could not find file '%1'.").arg(path)};
}

DxoError trailingCharacters()
{
    return {DbErrorNumber::SyntaxError, EngineSource,
            QStringLiteral("Characters found after end of SQL statement.")};
}

DxoError fromEngineMessage(const QString &message)
{
    qint32 number = ErrorNumber::DatabaseError;
    // The checks run in order: a message starting with "no such table" wins first, then "syntax
    // error" or "incomplete input" anywhere in it. So "near FROM: syntax error" becomes
    // SyntaxError, and "disk I/O error" stays DatabaseError.
    if (message.startsWith(QLatin1String("no such table"), Qt::CaseInsensitive))
        number = ErrorNumber::TableNotFound;
    else if (message.contains(QLatin1String("syntax error"), Qt::CaseInsensitive)
             || message.contains(QLatin1String("incomplete input"), Qt::CaseInsensitive))
        number = DbErrorNumber::SyntaxError;
    // The engine's message is kept word for word as the error text.
    return {number, EngineSource, message};
}
}
