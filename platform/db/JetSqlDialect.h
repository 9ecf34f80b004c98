#pragma once

#include <QString>

// The statements of the system are written in Jet's SQL. The few forms SQLite reads
// differently are rewritten here, in one place, before a statement runs:
// - "DELETE * FROM t" becomes "DELETE FROM t";
// - bracketed inner joins, "a INNER JOIN (b INNER JOIN c ON x) ON y", become flat joins,
//   "a INNER JOIN b INNER JOIN c ON (x) AND (y)", the same rows with the columns named as
//   Jet names them (SQLite renames a bracketed join's repeated columns, "Animal_Size:1");
//   "FROM (a INNER JOIN b ON x) INNER JOIN c ON y" loses its brackets the same way;
// - column types of CREATE TABLE and ALTER TABLE ... ADD: Memo, Char, Text and the other
//   text types become TEXT COLLATE NOCASE (Jet compares text without case), Long, Integer,
//   Short and Byte become INTEGER, Double, Single and Currency REAL, DateTime TEXT (dates
//   are stored as ISO texts). SQLite would give "Memo" and "Long" numeric affinity and
//   turn a note "007" into 7.
// Everything else, and everything inside quotes, is left exactly as written.
namespace JetSqlDialect {

QString toSqlite(const QString &jetSql);

// toSqlite() in UTF-8, as SQLite takes it. The same statements come again and again (a
// drug's monograph, a client's list), so each thread keeps the translations of the last
// texts it met.
QByteArray toSqliteUtf8(const QString &jetSql);

}
