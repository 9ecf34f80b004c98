/*
 * Checks the databases the build ships. With the sqlite3 library it lists every table and each
 * TEXT column's collation in both files. It opens each drug table through rsGenerator and expects
 * rows, and it reads the client database's version and demo records through rsGeneratorC. Each
 * test first copies the built files into a program folder of its own. The first test records
 * message boxes so it can require that no database error box appeared.
 */
#include "ClassCode.h"
#include "KorbaseTestEnvironment.h"
#include "Recordset.h"
#include "RecordingMessageService.h"
#include "VariantConvert.h"
#include "rsGenerator.h"
#include "rsGeneratorC.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {
// Every table of a database file with, for each column declared TEXT, its collation.
struct TextColumn {
    QString table;
    QString column;
    QString collation;
};

// The list *tables is only appended to, each name once in name order, so the caller must pass it
// empty for its size to count the file's tables.
QList<TextColumn> textColumns(const QString &path, QStringList *tables)
{
    QList<TextColumn> columns;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                           "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite_%' ORDER BY m.name, p.cid",
                       -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const QByteArray table(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        const QByteArray column(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
        if (!tables->contains(QString::fromUtf8(table)))
            tables->append(QString::fromUtf8(table));
        const char *type = nullptr;
        const char *collation = nullptr;
        sqlite3_table_column_metadata(db, nullptr, table.constData(), column.constData(), &type, &collation, nullptr,
                                      nullptr, nullptr);
        // The type is compared in upper case, so a declared "text" counts, but other type names
        // such as VARCHAR do not.
        if (type && QByteArray(type).toUpper() == "TEXT")
            columns.append({QString::fromUtf8(table), QString::fromUtf8(column), QString::fromUtf8(collation)});
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return columns;
}

// The token is made from the length of the very text just set, so the check in createRS passes and
// only a failed open could leave the recordset unopened.
std::shared_ptr<Recordset> open(IrsGenerator &query, const QString &sql)
{
    query.newStrSQL(sql);
    query.createRS(MakeClassCode(sql.size()));
    return query.qrs();
}
}

TEST(BuiltDatabases, EveryTextColumnComparesWithoutCaseAndEveryDrugTableHasRows)
{
    KorbaseTestEnvironment env;
    env.useBuiltDatabases();
    RecordingMessageService boxes;
    for (const QString &file : {QStringLiteral("QEL.mde"), QStringLiteral("qelclients.mdb")}) {
        QStringList tables;
        const QList<TextColumn> columns = textColumns(env.programFile(file), &tables);
        EXPECT_FALSE(columns.isEmpty());
        for (const TextColumn &c : columns)
            EXPECT_EQ(c.collation, QStringLiteral("NOCASE")) << file.toStdString() << " " << c.table.toStdString()
                                                             << "." << c.column.toStdString();
        // The client file is checked for collations alone; only the drug file goes on to the table
        // count and the row checks.
        if (file != QStringLiteral("QEL.mde"))
            continue;
        // Adding a table to the drug schema or dropping one from it changes this count.
        EXPECT_EQ(tables.size(), 25);
        for (const QString &table : tables) {
            // A new query object for each table, cleaned up after, so no table's open depends on
            // the one before.
            rsGenerator query;
            EXPECT_FALSE(open(query, QStringLiteral("SELECT * FROM ") + table)->eof()) << table.toStdString();
            query.cleanup();
        }
    }
    // A failed open would show a box, and the test fails on any box rather than only on an empty
    // table.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST(BuiltDatabases, TheClientDatabaseShipsAtVersionTwoWithTheDemoRecords)
{
    KorbaseTestEnvironment env;
    env.useBuiltDatabases();
    rsGeneratorC version;
    const QString sql = QStringLiteral("SELECT * FROM DXOData");
    version.newStrSQL(sql);
    version.createRS(MakeClassCode(sql.size()));
    EXPECT_EQ(VariantConvert::toInt16(version.qrs()->value(QStringLiteral("DataModelVersion"))), 2);
    version.cleanup();

    rsGeneratorC pairs;
    const QString list = QStringLiteral(
        "SELECT c.*, p.* FROM clients AS c INNER JOIN patients AS p ON c.Client_ID = p.Client_ID ORDER BY c.Name;");
    pairs.newStrSQL(list);
    pairs.createRS(MakeClassCode(list.size()));
    std::shared_ptr<Recordset> rs = pairs.qrs();
    // ASSERT stops the test here, since the value reads below need exactly that one joined row.
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(QStringLiteral("Name")).toString(), QStringLiteral("Demo Client"));
    EXPECT_EQ(rs->value(QStringLiteral("Patient_Name")).toString(), QStringLiteral("Demo Patient"));
    pairs.cleanup();

    // Stored line breaks are CR LF.
    rsGenerator drugs;
    // char(10) in the LIKE pattern picks every dosage text holding a line feed; the loop then
    // requires each of them to be part of a CR LF pair.
    auto dosage = open(drugs, QStringLiteral("SELECT * FROM dosages WHERE Dosage_Info LIKE '%' || char(10) || '%'"));
    ASSERT_FALSE(dosage->eof());
    for (; !dosage->eof(); dosage->moveNext()) {
        const QString text = dosage->value(QStringLiteral("Dosage_Info")).toString();
        // Equal counts mean no bare line feed: "a\r\nb\n" has one CR LF but two line feeds and
        // fails.
        EXPECT_EQ(text.count(QStringLiteral("\r\n")), text.count(QLatin1Char('\n')));
    }
    drugs.cleanup();
}
