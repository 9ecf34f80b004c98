/*
 * Holds the whole result of one statement run through a Connection, with a position index over the
 * stored rows. open fills the columns and rows and sets the position to 0, and close empties them.
 * Every reader checks the open state first, and readers of a value also check that the position is
 * on a row.
 */
#include "Recordset.h"

#include "Connection.h"
#include "DbErrors.h"

void Recordset::open(const QString &source, Connection &connection)
{
    if (m_open)
        throw Errors::alreadyOpen(DbErrors::RecordsetSource);
    if (!connection.isOpen())
        throw DbErrors::connectionNotUsable();
    StatementResult result = connection.execute(source);
    // A change returns no columns, so its rows and count are dropped and m_open stays false, and
    // the caller sees the closed state.
    if (result.columns.isEmpty())
        return;
    m_columns = std::move(result.columns);
    m_rows = std::move(result.rows);
    m_position = 0;
    m_open = true;
}

void Recordset::close()
{
    requireOpen();
    m_open = false;
    m_rows.clear();
    m_columns.clear();
    m_position = 0;
}

bool Recordset::eof() const
{
    requireOpen();
    // This is also true right after open when the statement returned no rows.
    return m_position >= m_rows.size();
}

void Recordset::moveNext()
{
    // moveNext at the end raises no-current-row, so m_position never passes m_rows.size().
    requireCurrentRow();
    ++m_position;
}

void Recordset::moveFirst()
{
    requireOpen();
    m_position = 0;
}

int Recordset::recordCount() const
{
    requireOpen();
    return static_cast<int>(m_rows.size());
}

int Recordset::fieldCount() const
{
    requireOpen();
    return static_cast<int>(m_columns.size());
}

QString Recordset::fieldName(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_columns.size())
        throw Errors::fieldNotFound(DbErrors::RecordsetSource, QString::number(index));
    return m_columns.at(index);
}

QStringList Recordset::fieldNames() const
{
    requireOpen();
    return m_columns;
}

QVariant Recordset::value(int index) const
{
    requireOpen();
    if (index < 0 || index >= m_columns.size())
        throw Errors::fieldNotFound(DbErrors::RecordsetSource, QString::number(index));
    requireCurrentRow();
    return m_rows.at(m_position).at(index);
}

QVariant Recordset::value(const QString &name) const
{
    requireOpen();
    // A handful of columns: a look along them costs less than any index built per query.
    qsizetype index = 0;
    // The size test comes first because it cheaply rules out most unequal names.
    while (index < m_columns.size()
           && !(m_columns.at(index).size() == name.size()
                && m_columns.at(index).compare(name, Qt::CaseInsensitive) == 0))
        ++index;
    if (index == m_columns.size())
        throw Errors::fieldNotFound(DbErrors::RecordsetSource, name);
    requireCurrentRow();
    return m_rows.at(m_position).at(index);
}

void Recordset::requireOpen() const
{
    if (!m_open)
        throw Errors::closedObject(DbErrors::RecordsetSource);
}

void Recordset::requireCurrentRow() const
{
    requireOpen();
    if (m_position >= m_rows.size())
        throw Errors::noCurrentRow(DbErrors::RecordsetSource);
}
