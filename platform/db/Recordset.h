#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

class Connection;

// A forward-only, read-only row set. Every row is read when it opens, so the database is
// free again at once; callers still see it open until close(). Any use of a recordset
// that is not open raises the closed-object error; a value read at the end of the rows
// raises no-current-row; a name it has no field of raises field-not-found.
class Recordset {
public:
    static constexpr int StateClosed = 0;
    static constexpr int StateOpen = 1;

    // Runs `source` on the open `connection` and positions on the first row. Raises
    // already-open when open, connection-not-usable when the connection is not open, and
    // the database's error when the statement fails. A statement that gives no columns
    // (a change) leaves the recordset closed.
    void open(const QString &source, Connection &connection);
    void close();
    int state() const { return m_open ? StateOpen : StateClosed; }
    bool isOpen() const { return m_open; }

    bool eof() const;
    void moveNext();
    void moveFirst();
    int recordCount() const;

    int fieldCount() const;
    QString fieldName(int index) const;
    QStringList fieldNames() const;
    // Field names are matched without regard to case; the first of equal names wins.
    QVariant value(int index) const;
    QVariant value(const QString &name) const;

private:
    void requireOpen() const;
    void requireCurrentRow() const;

    bool m_open = false;
    QStringList m_columns;
    QList<QVariantList> m_rows;
    qsizetype m_position = 0;
};
