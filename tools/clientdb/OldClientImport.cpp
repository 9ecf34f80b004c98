/*
 * Copies the clients, patients and prescription history tables from an OldDatabaseReader into the
 * current client database in four steps. First, plan() reads each table and turns every row into a
 * PlannedRow of bound values. Second, compareWithCurrent() looks each ID up in the current
 * database. Third, checkOwners() tests each row's owner link against the plan of the table before
 * it. Fourth, copy() inserts every row not already present inside one transaction. All three
 * tables are planned before the current database is opened, and comparing a table must come before
 * checking its owners, because checkOwners() reads the alreadyThere flags set by
 * compareWithCurrent(). User-facing errors travel as Stop exceptions, and run() unwraps them into
 * DxoError.
 */
#include "OldClientImport.h"

#include "ImportDatabase.h"
#include "OldDatabaseReader.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Every error this import raises names this source.
const QString kSource = QStringLiteral("KORUPDATE");

// Chooses how plan() converts a cell and whether it may be Null.
enum class Kind {
    Key,    // the row's own ID
    // plan() keeps Null here and checkOwners() treats a Null owner as needing no check.
    Owner,  // the ID of the row it belongs to, in the table before it
    Number, // any other whole number
    Text,
    Date,
};

struct Column {
    const char *name;
    Kind kind;
};

// The three tables in copying order; each table's owner is the one before it. Column names
// are the current database's spelling; the old file's are matched without case.
struct TableLayout {
    const char *name;
    // The singular word used in messages, as in "patient ID 7".
    const char *noun;
    std::vector<Column> columns;
    // Also read by checkOwners(), which selects this column of the owner table; only clients and
    // patients are ever owners, so their non-null values are the ones it uses.
    const char *skipColumn; // rows holding exactly skipValue here are not copied
    const char *skipValue;
};

// The order is load-bearing: copy() treats plans[t - 1] as the owners of plans[t] and inserts in
// this order, so owners are written before their rows. The first column of each table must be its
// Key, because plan() takes the ID from index[0] and compareWithCurrent() selects by
// columns.front().
const std::array<TableLayout, 3> &tables()
{
    static const std::array<TableLayout, 3> layouts{{
        {"clients",
         "client",
         {{"Client_ID", Kind::Key},
          {"Name", Kind::Text},
          {"Address1", Kind::Text},
          {"Address2", Kind::Text},
          {"City", Kind::Text},
          {"State", Kind::Text},
          {"ZIP", Kind::Text},
          {"Day_Phone", Kind::Text},
          {"Evening_Phone", Kind::Text},
          {"Email", Kind::Text}},
         "Name",
         "Demo Client"},
        {"patients",
         "patient",
         {{"Patient_ID", Kind::Key},
          {"Client_ID", Kind::Owner},
          {"Patient_Name", Kind::Text},
          {"Patient_Type", Kind::Text},
          {"Patient_Size", Kind::Text}},
         "Patient_Name",
         "Demo Patient"},
        {"patientHistory",
         "prescription history entry",
         {{"HistoryId", Kind::Key},
          {"PatientId", Kind::Owner},
          {"DrugId", Kind::Number},
          {"StartDate", Kind::Date},
          {"EndDate", Kind::Date}},
         nullptr,
         nullptr},
    }};
    return layouts;
}

QString latin(const char *text) { return QString::fromLatin1(text); }

// alreadyThere is set by compareWithCurrent() and read by checkOwners() and copy(), which skips
// such rows.
struct PlannedRow {
    qint64 id = 0;
    QVariantList values; // in the layout's column order, ready to bind
    bool alreadyThere = false;
};

struct TablePlan {
    const TableLayout *layout = nullptr;
    QList<PlannedRow> rows;
    // Maps an ID to its position in rows. It catches duplicate IDs, and checkOwners() uses it to
    // see whether an owner comes along in this import.
    QHash<qint64, qsizetype> rowById;
    // Only demo rows whose ID cell is a whole number are recorded here; checkOwners() uses the set
    // to let a row keep a demo owner.
    QSet<qint64> skippedIds; // the demo rows
};

// A stop already worded for the user, on its way out of run().
struct Stop {
    DxoError error;
};

// Builds the user-facing errors, all alike.
class Failure {
public:
    explicit Failure(QString oldFileName) : m_file(std::move(oldFileName)) {}

    // Conflicts carry OldClientImport::ConflictError; anything unusable carries
    // ErrorNumber::DatabaseError.
    Stop conflict(const QString &reason) const
    {
        return {DxoError(OldClientImport::ConflictError, kSource, text(reason))};
    }
    Stop unusable(const QString &reason) const
    {
        return {DxoError(ErrorNumber::DatabaseError, kSource, text(reason))};
    }
    const QString &file() const { return m_file; }

private:
    QString text(const QString &reason) const
    {
        return QStringLiteral("The old client/patient database %1 was not imported: %2\r\n\r\n"
                              "Nothing was copied, and %1 keeps its name.")
            .arg(m_file, reason);
    }
    QString m_file;
};

// Integer types pass straight through; any type not listed, such as Bool, gives nothing. A double
// passes only when it is finite, has no fraction and its magnitude is below 9e15, inside the range
// where doubles hold every integer exactly: 3.0 gives 3 and 3.5 gives nothing. Text is trimmed
// before parsing, so " 42 " gives 42 and "4a" gives nothing.
std::optional<qint64> wholeNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15)
            return static_cast<qint64>(d);
        return std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString isoText(const QDateTime &when)
{
    // Stored dates are ISO dates; a time of day, rare in a prescription, is kept after it.
    if (when.time() == QTime(0, 0))
        return when.date().toString(Qt::ISODate);
    return when.date().toString(Qt::ISODate) + QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"));
}

// Turns any old cell into text for a Text column: Bool becomes "True" or "False", a double uses 15
// significant digits (2.5 gives "2.5"), and bytes are decoded as UTF-8.
QString plainText(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDateTime:
        return isoText(value.toDateTime());
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    default:
        return value.toString();
    }
}

// Same content: Null only matches Null, numbers compare as numbers, texts exactly.
bool sameValue(const QVariant &stored, const QVariant &planned)
{
    // Text is never parsed as a number here, so stored text "007" and planned text "7" differ. A
    // stored 5.0 and a planned 5 are equal as whole numbers, and a stored text "5" against a
    // planned 5 matches through toString().
    if (stored.isNull() || planned.isNull())
        return stored.isNull() && planned.isNull();
    const std::optional<qint64> a = stored.typeId() == QMetaType::QString ? std::nullopt : wholeNumber(stored);
    const std::optional<qint64> b = planned.typeId() == QMetaType::QString ? std::nullopt : wholeNumber(planned);
    if (a && b)
        return *a == *b;
    return stored.toString() == planned.toString();
}

// Only a text cell equal to skipValue character for character is skipped. The raw cell is tested
// before CleanImportValue, so "Demo Client " with a trailing blank is copied, and a Null name is
// never skipped.
bool isSkipped(const QVariant &raw, const char *skipValue)
{
    return skipValue && raw.typeId() == QMetaType::QString && raw.toString() == latin(skipValue);
}

// Throws a Stop when the table or a needed column is missing, when a kept row's value cannot be
// converted, or when an ID repeats; nothing is written by it.
TablePlan plan(const OldDatabaseReader &old, const TableLayout &layout, const Failure &failure)
{
    OldTable table;
    try {
        table = old.readTable(latin(layout.name));
    } catch (const DxoError &error) {
        throw failure.unusable(error.description());
    }
    // index[c] is the old table's position of layout column c, matched without case.
    std::vector<int> index;
    for (const Column &column : layout.columns) {
        const int at = table.columnIndex(latin(column.name));
        if (at < 0)
            throw failure.unusable(QStringLiteral("its table \"%1\" has no column \"%2\".")
                                       .arg(latin(layout.name), latin(column.name)));
        index.push_back(at);
    }
    // Both skip columns are also layout columns, so the loop above has already stopped on their
    // absence; -1 only means the layout has no skip rule.
    const int skipIndex = layout.skipColumn ? table.columnIndex(latin(layout.skipColumn)) : -1;

    TablePlan result;
    result.layout = &layout;
    for (qsizetype r = 0; r < table.rows.size(); ++r) {
        const QVariantList &raw = table.rows.at(r);
        // A row shorter than the column list reads its missing cells as Null.
        const auto cell = [&](int at) { return at < raw.size() ? raw.at(at) : QVariant(); };
        const auto bad = [&](const Column &column, const QString &what) {
            // Rows are counted from 1 in the message.
            return failure.unusable(QStringLiteral("row %1 of its table \"%2\" %3 in \"%4\".")
                                        .arg(r + 1)
                                        .arg(latin(layout.name), what, latin(column.name)));
        };
        // The ID is read before the skip test so a skipped demo row's ID still lands in
        // skippedIds.
        const std::optional<qint64> id = wholeNumber(cell(index[0]));
        // Demo rows leave before any conversion, so a bad value in one never stops the import.
        if (skipIndex >= 0 && isSkipped(cell(skipIndex), layout.skipValue)) {
            if (id)
                result.skippedIds.insert(*id);
            continue;
        }
        PlannedRow row;
        for (size_t c = 0; c < layout.columns.size(); ++c) {
            const Column &column = layout.columns[c];
            const QVariant value = cell(index[c]);
            switch (column.kind) {
            case Kind::Key:
                if (!id)
                    throw bad(column, QStringLiteral("has no usable ID"));
                row.id = *id;
                row.values.append(QVariant(*id));
                break;
            case Kind::Owner:
            case Kind::Number:
                // A whole number given as text or as an integral double is stored as qint64: "12"
                // gives 12, while 1.5 stops the import.
                if (value.isNull()) {
                    row.values.append(QVariant());
                } else if (const std::optional<qint64> n = wholeNumber(value)) {
                    row.values.append(QVariant(*n));
                } else {
                    throw bad(column, QStringLiteral("has no whole number"));
                }
                break;
            case Kind::Text:
                row.values.append(value.isNull() ? QVariant()
                                                 : QVariant(OldClientImport::CleanImportValue(plainText(value))));
                break;
            case Kind::Date:
                // A QDateTime goes through isoText(), a QDate becomes an ISO date, and text is
                // kept as written after cleaning. Any other type, a number for instance, stops the
                // import.
                if (value.isNull())
                    row.values.append(QVariant());
                else if (value.typeId() == QMetaType::QDateTime)
                    row.values.append(QVariant(isoText(value.toDateTime())));
                else if (value.typeId() == QMetaType::QDate)
                    row.values.append(QVariant(value.toDate().toString(Qt::ISODate)));
                else if (value.typeId() == QMetaType::QString)
                    row.values.append(QVariant(OldClientImport::CleanImportValue(value.toString())));
                else
                    throw bad(column, QStringLiteral("has no date"));
                break;
            }
        }
        // Only copied rows are in rowById, so a demo row sharing an ID with a copied row does not
        // count as a repeat.
        if (result.rowById.contains(row.id))
            throw failure.conflict(QStringLiteral("it holds %1 ID %2 twice.").arg(latin(layout.noun)).arg(row.id));
        result.rowById.insert(row.id, result.rows.size());
        result.rows.append(std::move(row));
    }
    return result;
}

// The names appear in layout order, which is also the order of PlannedRow::values, so the SELECT
// in compareWithCurrent() returns stored[c] aligned with values[c].
QString columnList(const TableLayout &layout)
{
    QStringList names;
    for (const Column &column : layout.columns)
        names.append(latin(column.name));
    return names.join(QLatin1Char(','));
}

// Marks the rows the current database already holds as they are; an ID it holds with other
// content is a conflict.
void compareWithCurrent(ImportDatabase &db, TablePlan &table, const Failure &failure)
{
    const TableLayout &layout = *table.layout;
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                               .arg(columnList(layout), latin(layout.name), latin(layout.columns.front().name));
    for (PlannedRow &row : table.rows) {
        const QList<QVariantList> found = db.query(select, {QVariant(row.id)});
        if (found.isEmpty())
            continue;
        const QVariantList &stored = found.first();
        bool same = stored.size() == row.values.size();
        for (qsizetype c = 0; same && c < stored.size(); ++c)
            same = sameValue(stored.at(c), row.values.at(c));
        if (!same)
            throw failure.conflict(QStringLiteral("%1 ID %2 in %3 is a different %1 in the current database.")
                                       .arg(latin(layout.noun))
                                       .arg(row.id)
                                       .arg(failure.file()));
        // An identical row is counted rather than inserted again.
        row.alreadyThere = true;
    }
}

// A copied row must belong to the same owner afterwards as in the old file: its own copied
// owner, the current demo row in place of the old demo row, or nobody where the old file has
// no such owner either.
void checkOwners(ImportDatabase &db, const TablePlan &table, const TablePlan &owners, const Failure &failure)
{
    const TableLayout &layout = *table.layout;
    const TableLayout &ownerLayout = *owners.layout;
    qsizetype ownerColumn = -1;
    // Each layout has one Owner column; for clients none is found, but copy() never calls this for
    // the first table.
    for (size_t c = 0; c < layout.columns.size(); ++c) {
        if (layout.columns[c].kind == Kind::Owner)
            ownerColumn = static_cast<qsizetype>(c);
    }
    // Fetches only the owner's skip column, Name for clients and Patient_Name for patients, which
    // is all the demo test needs.
    const QString select = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                               .arg(latin(ownerLayout.skipColumn), latin(ownerLayout.name),
                                    latin(ownerLayout.columns.front().name));
    for (const PlannedRow &row : table.rows) {
        const QVariant owner = row.values.at(ownerColumn);
        if (row.alreadyThere || owner.isNull() || owners.rowById.contains(owner.toLongLong()))
            continue;
        const qint64 ownerId = owner.toLongLong();
        const QList<QVariantList> current = db.query(select, {QVariant(ownerId)});
        if (current.isEmpty())
            continue;
        if (owners.skippedIds.contains(ownerId) && isSkipped(current.first().value(0), ownerLayout.skipValue))
            continue;
        throw failure.conflict(
            QStringLiteral("%1 ID %2 in %3 belongs to %4 ID %5, but %4 ID %5 of the current database is a different %4.")
                .arg(latin(layout.noun))
                .arg(row.id)
                .arg(failure.file(), latin(ownerLayout.noun))
                .arg(ownerId));
    }
}

// Every table is planned before the current database is opened, so an unreadable old file leaves
// it untouched. The checks for all tables run before the first insert, so a conflict stops the
// import before anything is written.
OldClientImport::Outcome copy(const OldDatabaseReader &old, const QString &clientDatabasePath,
                              const Failure &failure)
{
    std::vector<TablePlan> plans;
    for (const TableLayout &layout : tables())
        plans.push_back(plan(old, layout, failure));

    ImportDatabase db(clientDatabasePath);
    db.begin();
    for (size_t t = 0; t < plans.size(); ++t) {
        compareWithCurrent(db, plans[t], failure);
        // The first table has no owner table before it.
        if (t > 0)
            checkOwners(db, plans[t], plans[t - 1], failure);
    }

    OldClientImport::Outcome outcome;
    for (const TablePlan &table : plans) {
        const TableLayout &layout = *table.layout;
        QStringList marks;
        // One bound placeholder per column; values are never spliced into the SQL.
        for (size_t c = 0; c < layout.columns.size(); ++c)
            marks.append(QStringLiteral("?"));
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(latin(layout.name), columnList(layout), marks.join(QLatin1Char(',')));
        for (const PlannedRow &row : table.rows) {
            if (row.alreadyThere) {
                ++outcome.alreadyThere;
                continue;
            }
            // An insert error is reworded to name the refused row, so run() passes it on unchanged
            // as a Stop.
            try {
                db.execute(insert, row.values);
            } catch (const DxoError &error) {
                throw failure.unusable(QStringLiteral("the current client/patient database refused %1 ID %2 (%3).")
                                           .arg(latin(layout.noun))
                                           .arg(row.id)
                                           .arg(error.description()));
            }
            ++outcome.copied;
        }
    }
    // Reached only when every check and insert succeeded.
    db.commit();
    return outcome;
}
}

// Stops raised inside copy() already carry user wording and are rethrown as their DxoError. Any
// other DxoError, from opening, beginning, querying or committing the current database, is
// reworded as unusable.
OldClientImport::Outcome OldClientImport::run(const OldDatabaseReader &old, const QString &clientDatabasePath,
                                               const QString &oldFileName)
{
    const Failure failure(oldFileName);
    try {
        return copy(old, clientDatabasePath, failure);
    } catch (const Stop &stop) {
        throw stop.error;
    } catch (const DxoError &error) {
        throw failure.unusable(QStringLiteral("the current client/patient database cannot be used (%1).")
                                   .arg(error.description()))
            .error;
    }
}

// Only the space character is trimmed, not tabs or line breaks. The entity is replaced after
// trimming: "  A &quot;B&quot; " becomes A "B" with the outer blanks gone.
QString OldClientImport::CleanImportValue(const QString &value)
{
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && value.at(last - 1) == QLatin1Char(' '))
        --last;
    QString cleaned = value.mid(first, last - first);
    cleaned.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return cleaned;
}
