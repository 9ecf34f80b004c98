#include "ProgramFolder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <sqlite3.h>

namespace {
// Reads the version record of the drug database, or says why it cannot.
QString describeDrugDatabase(const QString &path)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("Drug database not found: %1").arg(path);
    sqlite3 *db = nullptr;
    QString text;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT version, build FROM versionInfo", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            text = QStringLiteral("Drug database %1 (version %2, build %3)")
                       .arg(path, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))),
                            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1))));
        }
        sqlite3_finalize(stmt);
    }
    if (text.isEmpty())
        text = QStringLiteral("Drug database %1 (%2)").arg(path, QString::fromUtf8(sqlite3_errmsg(db)));
    sqlite3_close(db);
    return text;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DXO"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("DXO - Dexoria"));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(describeDrugDatabase(ProgramFolder::filePath(QStringLiteral("QEL.mde")))));
    window.resize(600, 120);
    window.show();
    return app.exec();
}
