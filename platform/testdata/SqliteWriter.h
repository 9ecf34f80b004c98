#pragma once

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

// A generated database file opened for writing: SQL text and prepared inserts, any failure
// raised as std::runtime_error with SQLite's message.
class SqliteWriter {
public:
    explicit SqliteWriter(const QString &path);
    ~SqliteWriter();
    SqliteWriter(const SqliteWriter &) = delete;
    SqliteWriter &operator=(const SqliteWriter &) = delete;

    void exec(const QString &sql);
    // Runs the SQL of a file (a schema source).
    void execFile(const QString &fileName);

    // Inserts one row per call of `run`, each value bound in turn (int or text).
    class Insert {
    public:
        Insert(SqliteWriter &db, const char *sql);
        ~Insert();
        Insert(const Insert &) = delete;
        Insert &operator=(const Insert &) = delete;

        Insert &bind(int value);
        Insert &bind(const QString &value);
        void run();

    private:
        SqliteWriter &m_db;
        sqlite3_stmt *m_stmt = nullptr;
        int m_column = 0;
    };

private:
    [[noreturn]] void fail(const char *what) const;

    sqlite3 *m_db = nullptr;
};
