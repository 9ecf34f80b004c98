#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace HistoryTest {

// The rows of `sql` on the SQLite file at `path`, every column as text ("" for NULL); read on
// a connection of its own, as another program would see the file.
inline QList<QStringList> rows(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open test database");
    }
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(message);
    }
    QList<QStringList> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, i));
            row << (text ? QString::fromUtf8(text) : QString());
        }
        result << row;
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// The stored history: PatientId, DrugId, StartDate, EndDate, VetComments, PrescriptionText.
inline QList<QStringList> history(const QString &path)
{
    return rows(path, QStringLiteral("SELECT PatientId, DrugId, StartDate, EndDate, VetComments, PrescriptionText "
                                     "FROM patientHistory ORDER BY HistoryId"));
}

}
