#pragma once

#include "ConnectMode.h"
#include "DbSession.h"

#include <QString>

#include <memory>

struct pg_conn;

// An open connection to a PostgreSQL server behind the server provider. Statements run as
// written (no dialect translation), one per call, and every row is read at once. Values
// arrive as the matching Qt types: whole numbers as qlonglong, float4/float8 as double,
// booleans as bool, bytea as QByteArray, Null as a null QVariant; numeric keeps its exact
// text, and dates and times are ISO texts. The server assigns no row ids, so lastInsertId
// stays 0.
class PgSession : public DbSession {
public:
    struct Target {
        QString host; // empty: libpq's default (PGHOST, else the local socket)
        QString port; // empty: libpq's default (PGPORT, else 5432)
        QString database;
        QString user;
        QString password;
    };

    // Connects, or raises the server's refusal as a database error. The parameters go to
    // libpq as separate keyword/value pairs, so no value is ever read as connection syntax.
    // A read-only mode makes every transaction of the session read-only. No error text
    // carries the password.
    static std::unique_ptr<PgSession> open(const Target &target, ConnectMode mode);

    ~PgSession() override;
    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    // Runs exactly one statement; several in one text are refused by the server.
    StatementResult run(const QString &sql) override;

    // How long a connection attempt may take, as the OLE DB providers' default.
    static constexpr int ConnectTimeoutSeconds = 15;

private:
    explicit PgSession(pg_conn *conn) : m_conn(conn) {}
    pg_conn *m_conn;
};
