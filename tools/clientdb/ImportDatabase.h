#pragma once

#include <QList>
#include <QString>
#include <QVariant>

struct sqlite3;

// The import's own connection to the current client database. KORBASE's statement class runs
// SQL text one statement per connection; the import needs bound values and one transaction
// around all of its checks and rows, so it opens the file itself (read-write, never created).
// Failures raise DxoError (source "KORUPDATE").
class ImportDatabase {
public:
    explicit ImportDatabase(const QString &path);
    // An unfinished transaction is rolled back.
    ~ImportDatabase();
    ImportDatabase(const ImportDatabase &) = delete;
    ImportDatabase &operator=(const ImportDatabase &) = delete;

    // Takes the write lock at once, so nothing changes between the checks and the commit.
    void begin();
    void commit();

    // Runs one statement with `values` bound to its "?" in order: a null QVariant binds Null,
    // whole numbers and bools bind as integers, doubles as reals, everything else as text.
    QList<QVariantList> query(const QString &sql, const QVariantList &values = {});
    void execute(const QString &sql, const QVariantList &values = {});

    // How long a statement waits for another connection's lock.
    static constexpr int BusyTimeoutMs = 5000;

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_db = nullptr;
    bool m_inTransaction = false;
};
