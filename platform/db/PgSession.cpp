/*
 * Connects to a PostgreSQL server through libpq and runs one statement per call, turning results
 * into StatementResult and failures into DxoError. open collects only the non-empty settings into
 * keyword/value arrays and always adds UTF-8 encoding, the connect timeout and the ISO date style.
 * run sends the text over the extended protocol and reads every row at once through columnValue,
 * which maps type OIDs to Qt values. Server errors go through resultError and numberForState.
 */
#include "PgSession.h"

#include "DbErrors.h"

#include <libpq-fe.h>

#include <vector>

namespace {
// Type OIDs fixed by the server's catalogue (pg_type.h is not part of the client headers).
constexpr Oid BoolOid = 16;
constexpr Oid ByteaOid = 17;
constexpr Oid Int8Oid = 20;
constexpr Oid Int2Oid = 21;
constexpr Oid Int4Oid = 23;
constexpr Oid OidOid = 26;
constexpr Oid Float4Oid = 700;
constexpr Oid Float8Oid = 701;

// Clears the PGresult whenever run leaves, including through the throws for empty and failed
// statements.
struct ResultGuard {
    PGresult *result;
    ~ResultGuard() { PQclear(result); }
};

// libpq does not put the password into its messages, but a connection error must never be
// the place where it first shows up.
QString withoutPassword(QString text, const QString &password)
{
    if (!password.isEmpty())
        text.replace(password, QStringLiteral("****"));
    return text;
}

QString connectionMessage(PGconn *conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

// Only two SQLSTATE codes get their own numbers. Every other code, and the empty state used when
// there is no result, gives the general database error.
qint32 numberForState(const QByteArray &sqlState)
{
    if (sqlState == "42P01") // undefined_table
        return ErrorNumber::TableNotFound;
    if (sqlState == "42601") // syntax_error
        return DbErrorNumber::SyntaxError;
    return ErrorNumber::DatabaseError;
}

// The message comes from the result's primary field, or else from the connection's last error,
// which is the only source when PQexecParams gave no result.
DxoError resultError(PGconn *conn, const PGresult *result)
{
    const char *primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString message = primary ? QString::fromUtf8(primary) : connectionMessage(conn);
    if (message.isEmpty() && result) // a result this provider does not take, such as COPY
        message = QStringLiteral("Unsupported result: %1").arg(QString::fromUtf8(PQresStatus(PQresultStatus(result))));
    const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    return {numberForState(QByteArray(state ? state : "")), DbErrors::EngineSource, message};
}

// Values arrive in libpq's text format, because run asks for text results. Each value is parsed by
// its column's type OID, and any type or text not parsed falls back to a UTF-8 string.
QVariant columnValue(const PGresult *result, int row, int column)
{
    if (PQgetisnull(result, row, column))
        return QVariant();
    const char *text = PQgetvalue(result, row, column);
    const int length = PQgetlength(result, row, column);
    bool ok = false;
    switch (PQftype(result, column)) {
    case BoolOid:
        // Text-format booleans are "t" or "f".
        return QVariant(text[0] == 't');
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
    case OidOid: {
        // fromRawData wraps the bytes without copying them. `length` bounds them, and the result
        // that owns them outlives this call.
        const qlonglong value = QByteArray::fromRawData(text, length).toLongLong(&ok);
        if (ok)
            return QVariant(value);
        break;
    }
    case Float4Oid:
    case Float8Oid: {
        const double value = QByteArray::fromRawData(text, length).toDouble(&ok);
        if (ok)
            return QVariant(value);
        break; // NaN and Infinity keep their text
    }
    case ByteaOid: {
        size_t size = 0;
        // The text form of bytea is escaped. PQunescapeBytea allocates the raw bytes, which are
        // copied into the QByteArray and then freed with PQfreemem. If unescaping fails, the
        // escaped text is returned as a string.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(text), &size);
        if (!bytes)
            break;
        QByteArray value(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
        PQfreemem(bytes);
        return QVariant(value);
    }
    default:
        break;
    }
    return QVariant(QString::fromUtf8(text, length));
}
}

std::unique_ptr<PgSession> PgSession::open(const Target &target, ConnectMode mode)
{
    // The settings are converted into named locals because the value array only points into them,
    // and those pointers must stay valid until PQconnectdbParams returns.
    const QByteArray host = target.host.toUtf8();
    const QByteArray port = target.port.toUtf8();
    const QByteArray database = target.database.toUtf8();
    const QByteArray user = target.user.toUtf8();
    const QByteArray password = target.password.toUtf8();
    const QByteArray timeout = QByteArray::number(ConnectTimeoutSeconds);
    // Dates come back as the ISO texts the rest of the system stores and compares.
    const QByteArray options = mode == ConnectMode::Read
                                   ? QByteArrayLiteral("-c DateStyle=ISO -c default_transaction_read_only=on")
                                   : QByteArrayLiteral("-c DateStyle=ISO");

    std::vector<const char *> keywords;
    std::vector<const char *> values;
    const auto add = [&](const char *keyword, const QByteArray &value) {
        // Skipping empty values lets libpq fill in host, port, user and the rest from its
        // environment variables and defaults.
        if (value.isEmpty())
            return; // left to libpq's default
        keywords.push_back(keyword);
        values.push_back(value.constData());
    };
    add("host", host);
    add("port", port);
    add("dbname", database);
    add("user", user);
    add("password", password);
    add("client_encoding", QByteArrayLiteral("UTF8"));
    add("connect_timeout", timeout);
    add("options", options);
    // PQconnectdbParams reads both arrays up to these null entries.
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // expand_dbname = 0: the catalog name is only ever a name, never a connection string.
    PGconn *conn = PQconnectdbParams(keywords.data(), values.data(), 0);
    // A null PGconn means libpq could not allocate the connection at all.
    if (!conn)
        throw DxoError(ErrorNumber::DatabaseError, DbErrors::EngineSource,
                       QStringLiteral("Out of memory while connecting to the server."));
    if (PQstatus(conn) != CONNECTION_OK) {
        // The message is read before PQfinish, which frees the connection that owns it. A failed
        // PGconn still has to be finished.
        const QString message = withoutPassword(connectionMessage(conn), target.password);
        PQfinish(conn);
        throw DxoError(ErrorNumber::DatabaseError, DbErrors::EngineSource, message);
    }
    return std::unique_ptr<PgSession>(new PgSession(conn));
}

PgSession::~PgSession()
{
    PQfinish(m_conn);
}

StatementResult PgSession::run(const QString &sql)
{
    // The statement is sent as UTF-8, matching the client_encoding that open set.
    const QByteArray text = sql.toUtf8();
    // The extended protocol (even without parameters) takes exactly one statement.
    const ResultGuard guard{PQexecParams(m_conn, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)};
    PGresult *result = guard.result;
    StatementResult outcome;
    // A null result, for example after the connection is lost, is handled as a fatal error whose
    // message comes from the connection.
    switch (result ? PQresultStatus(result) : PGRES_FATAL_ERROR) {
    case PGRES_TUPLES_OK: {
        const int columns = PQnfields(result);
        const int rows = PQntuples(result);
        for (int c = 0; c < columns; ++c)
            outcome.columns.append(QString::fromUtf8(PQfname(result, c)));
        outcome.rows.reserve(rows);
        for (int r = 0; r < rows; ++r) {
            QVariantList row;
            row.reserve(columns);
            for (int c = 0; c < columns; ++c)
                row.append(columnValue(result, r, c));
            outcome.rows.append(std::move(row));
        }
        // A change with RETURNING gives rows too, and still touched them.
        if (!QByteArray(PQcmdStatus(result)).startsWith("SELECT"))
            outcome.recordsAffected = QByteArray(PQcmdTuples(result)).toLongLong();
        return outcome;
    }
    case PGRES_COMMAND_OK:
        // PQcmdTuples gives an empty string for commands that count no rows, such as CREATE TABLE,
        // and toLongLong turns that into 0.
        outcome.recordsAffected = QByteArray(PQcmdTuples(result)).toLongLong();
        return outcome;
    case PGRES_EMPTY_QUERY:
        // An empty text comes back as an empty query and is reported as command text not set.
        throw DbErrors::commandTextNotSet();
    default:
        throw resultError(m_conn, result);
    }
}
