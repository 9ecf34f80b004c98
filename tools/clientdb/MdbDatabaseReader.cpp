// glib first: libmdb's header wraps its own include of glib in extern "C", which C++ refuses.
#include <glib.h>
#include <mdbtools.h>

#include "MdbDatabaseReader.h"

#include "DxoError.h"

#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <vector>

namespace {
const QString kSource = QStringLiteral("KORUPDATE");

// Row offsets in a data page carry flags in their top bits.
constexpr int kRowOffsetMask = 0x1fff;

// Only builds the error; each caller throws it.
DxoError unreadable(const QString &fileName, const QString &what)
{
    return DxoError(ErrorNumber::FileError, kSource, QStringLiteral("%1 cannot be read: %2").arg(fileName, what));
}

// The signature sits at byte 4 and is 15 bytes long; a file that cannot be opened or has fewer
// than 19 bytes counts as not Jet.
bool isJetFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(19);
    return head.size() == 19
           && (head.mid(4, 15) == QByteArrayLiteral("Standard Jet DB")
               || head.mid(4, 15) == QByteArrayLiteral("Standard ACE DB"));
}

// OLE objects need libmdb's chunked reader and never hold client data; they are left out.
bool isReadable(const MdbColumn *column)
{
    return column->col_type != MDB_OLE && column->col_type != MDB_COMPLEX;
}

template <typename T>
T littleEndian(const unsigned char *p)
{
    return qFromLittleEndian<T>(p);
}

// Reads the eight little-endian bytes as an integer first, so the result does not depend on host
// byte order or alignment, then reinterprets them as a double.
double doubleAt(const unsigned char *p) { return std::bit_cast<double>(littleEndian<quint64>(p)); }
float floatAt(const unsigned char *p) { return std::bit_cast<float>(littleEndian<quint32>(p)); }

// The bytes a fixed-width value must have; 0 for variable-length types, which skip the short-value
// check in readTable.
int fixedSize(int type)
{
    switch (type) {
    case MDB_BYTE:
        return 1;
    case MDB_INT:
        return 2;
    case MDB_LONGINT:
    case MDB_FLOAT:
        return 4;
    case MDB_MONEY:
    case MDB_DOUBLE:
    case MDB_DATETIME:
        return 8;
    default:
        return 0;
    }
}
}

// Owns the libmdb handle: when mdb_read_catalog fails in the constructor, the already-built
// m_handle still closes what mdb_open returned.
struct MdbDatabaseReader::Handle {
    MdbHandle *mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

MdbDatabaseReader::MdbDatabaseReader(const QString &path)
    : m_handle(std::make_unique<Handle>()), m_fileName(QFileInfo(path).fileName())
{
    // libmdb opens whatever it is given; an early look at the header gives a clear message.
    QFile probe(path);
    // Opening first reports the system's own reason, for example a missing file or no permission.
    if (!probe.open(QIODevice::ReadOnly))
        throw unreadable(m_fileName, probe.errorString());
    probe.close();
    if (!isJetFile(path))
        throw unreadable(m_fileName, QStringLiteral("it is not a Jet database file."));
    m_handle->mdb = mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS);
    if (!m_handle->mdb || !mdb_read_catalog(m_handle->mdb, MDB_TABLE))
        throw unreadable(m_fileName, QStringLiteral("its table list is damaged."));
}

MdbDatabaseReader::~MdbDatabaseReader() = default;

QStringList MdbDatabaseReader::tableNames() const
{
    QStringList names;
    MdbHandle *mdb = m_handle->mdb;
    // System tables are skipped, so only user tables are offered.
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry))
            names.append(QString::fromUtf8(entry->object_name));
    }
    return names;
}

QDateTime MdbDatabaseReader::fromJetDays(double days)
{
    // Beyond these Jet has no dates (100-01-01 and 9999-12-31).
    if (!std::isfinite(days) || days < -657435.0 || days >= 2958466.0)
        return {};
    const double whole = std::trunc(days);
    qint64 dayCount = static_cast<qint64>(whole);
    // The fraction is taken as an absolute value; for 2.999999 whole is 2 and llround(86399.91)
    // gives 86400 seconds, which the next step turns into day 3 at 00:00.
    qint64 seconds = std::llround(std::fabs(days - whole) * 86400.0);
    if (seconds >= 86400) { // rounded up to midnight: the next calendar day
        seconds -= 86400;
        ++dayCount;
    }
    // UTC, so no time zone or daylight-saving gap can shift or invalidate a stored time.
    return QDateTime(QDate(1899, 12, 30).addDays(dayCount), QTime(0, 0).addSecs(static_cast<int>(seconds)),
                     QTimeZone::utc());
}

OldTable MdbDatabaseReader::readTable(const QString &name) const
{
    MdbHandle *mdb = m_handle->mdb;
    MdbCatalogEntry *found = nullptr;
    // The first user table whose name matches without regard to case is read.
    for (unsigned int i = 0; i < mdb->num_catalog && !found; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && !mdb_is_system_table(entry)
            && QString::fromUtf8(entry->object_name).compare(name, Qt::CaseInsensitive) == 0)
            found = entry;
    }
    if (!found)
        throw DxoError(ErrorNumber::TableNotFound, kSource,
                       QStringLiteral("%1 has no table \"%2\".").arg(m_fileName, name));

    // mdb_free_tabledef runs on every exit, including the throws below.
    std::unique_ptr<MdbTableDef, void (*)(MdbTableDef *)> table(mdb_read_table(found), mdb_free_tabledef);
    if (!table || !mdb_read_columns(table.get()))
        throw unreadable(m_fileName, QStringLiteral("the table \"%1\" is damaged.").arg(name));

    OldTable result;
    result.name = QString::fromUtf8(table->name);
    // Output position of each stored column, -1 for the ones left out.
    std::vector<int> position(table->num_cols, -1);
    // For stored columns A, an OLE column and B, position becomes 0, -1, 1 and result.columns is
    // A, B.
    for (unsigned int c = 0; c < table->num_cols; ++c) {
        auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, c));
        if (isReadable(column)) {
            position[c] = static_cast<int>(result.columns.size());
            result.columns.append(QString::fromUtf8(column->name));
        }
    }

    // The row number is the rows already read plus one, the row being cracked.
    const auto damaged = [&](const QString &what) {
        return unreadable(m_fileName, QStringLiteral("row %1 of the table \"%2\" %3.")
                                          .arg(result.rows.size() + 1)
                                          .arg(result.name, what));
    };

    // Holds at least one entry per stored column and never fewer than MDB_MAX_COLS, since
    // mdb_crack_row writes one MdbField per field it finds.
    std::vector<MdbField> fields(std::max<size_t>(MDB_MAX_COLS, table->num_cols));
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        // libmdb has just read this row from the page in pg_buf; crack it again to see which
        // fields are Null and where the stored bytes are.
        int start = 0;
        size_t size = 0;
        // cur_row - 1 is the row mdb_fetch_row just returned.
        if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0)
            throw damaged(QStringLiteral("cannot be found"));
        // The mask drops the flag bits so start is a plain offset into the page.
        const int count = mdb_crack_row(table.get(), start & kRowOffsetMask, size, fields.data());
        // Every value begins as a null QVariant, so Null fields and fields cracking does not
        // report stay null.
        QVariantList row(result.columns.size());
        for (int f = 0; f < count; ++f) {
            const MdbField &field = fields[f];
            // Fields with a column number outside the table, or of a column left out, are ignored.
            if (field.colnum < 0 || static_cast<unsigned int>(field.colnum) >= table->num_cols
                || position[field.colnum] < 0)
                continue;
            auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, field.colnum));
            QVariant &value = row[position[field.colnum]];
            // A yes/no field is stored in the null mask: "null" there means No.
            if (column->col_type == MDB_BOOL) {
                value = QVariant(!field.is_null);
                continue;
            }
            if (field.is_null)
                continue;
            const int needed = fixedSize(column->col_type);
            // A stored value shorter than its type, say an MDB_LONGINT of 2 bytes, would read past
            // its bytes, so it raises instead.
            if (needed > 0 && field.siz < needed)
                throw damaged(QStringLiteral("has a short value in \"%1\"").arg(QString::fromUtf8(column->name)));
            // field.start is an offset into the page that pg_buf still holds for this row.
            const unsigned char *p = mdb->pg_buf + field.start;
            switch (column->col_type) {
            case MDB_BYTE:
                // Every whole-number type widens to qint64, so all of them arrive as one variant
                // type.
                value = QVariant(static_cast<qint64>(p[0]));
                break;
            case MDB_INT:
                value = QVariant(static_cast<qint64>(littleEndian<qint16>(p)));
                break;
            case MDB_LONGINT:
                value = QVariant(static_cast<qint64>(littleEndian<qint32>(p)));
                break;
            case MDB_MONEY: // a 64-bit count of ten-thousandths
                // A stored 12345 becomes 1.2345.
                value = QVariant(static_cast<double>(littleEndian<qint64>(p)) / 10000.0);
                break;
            case MDB_FLOAT:
                value = QVariant(static_cast<double>(floatAt(p)));
                break;
            case MDB_DOUBLE:
                value = QVariant(doubleAt(p));
                break;
            case MDB_DATETIME: {
                const QDateTime when = fromJetDays(doubleAt(p));
                // fromJetDays gives an invalid value for non-finite days or days outside Jet's
                // range; such a row stops the read.
                if (!when.isValid())
                    throw damaged(QStringLiteral("has an impossible date in \"%1\"").arg(QString::fromUtf8(column->name)));
                value = QVariant(when);
                break;
            }
            case MDB_BINARY:
                // The stored bytes are copied, since pg_buf is overwritten by the next page read.
                value = QVariant(QByteArray(reinterpret_cast<const char *>(p), field.siz));
                break;
            default: { // text, memo, decimal, replication ID: libmdb decodes them to UTF-8
                char *text = mdb_col_to_string(mdb, mdb->pg_buf, field.start, column->col_type, field.siz);
                // A null return from mdb_col_to_string is read as empty text; the string it
                // returns is released with g_free.
                value = QVariant(QString::fromUtf8(text ? text : ""));
                g_free(text);
                break;
            }
            }
        }
        // Rows keep the order in which libmdb fetches them.
        result.rows.append(std::move(row));
    }
    return result;
}
