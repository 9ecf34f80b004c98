#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <map>

struct sqlite3;

// The queries a piece of the program runs, caught on every SQLite connection it opens while
// it is recorded (each new connection gets a statement trace), and run again as bare SQLite
// queries on one connection per database file that stays open: the yardstick of a window's
// whole work. Only queries are kept (SELECT), not the statements of opening a connection.
// The connections the program keeps open between queries are closed before and after the
// recording, so that it opens (and traces) its own.
class RecordedStatements {
public:
    struct Statement {
        QString database; // the file, as SQLite names it
        QString sql;
    };

    // Runs `action` once and keeps the queries it ran, in order.
    static RecordedStatements of(const std::function<void()> &action);

    RecordedStatements(const RecordedStatements &) = delete;
    RecordedStatements &operator=(const RecordedStatements &) = delete;
    RecordedStatements(RecordedStatements &&other) noexcept;
    ~RecordedStatements();

    // Runs every query again, reading each value of every row; raises std::runtime_error
    // when one fails.
    void replay();

    const QList<Statement> &statements() const { return m_statements; }
    // Grows with what the replays read, so that no read can be left out.
    qint64 valuesRead() const { return m_valuesRead; }

private:
    RecordedStatements() = default;
    sqlite3 *connectionTo(const QString &database);

    QList<Statement> m_statements;
    std::map<QString, sqlite3 *> m_connections;
    qint64 m_valuesRead = 0;
};
