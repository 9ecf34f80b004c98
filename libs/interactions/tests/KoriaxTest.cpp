#include "KoriaxTest.h"

#include "DeploymentSettings.h"
#include "DxoError.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

void KoriaxTest::SetUp()
{
    env.copyFromBuiltProgram(DeploymentSettings::fileName());
    QFile schema(ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/sql/drugdb/00-schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    runOnDatabase(QString::fromUtf8(schema.readAll()));
}

QString KoriaxTest::databasePath() const
{
    return QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
}

void KoriaxTest::runOnDatabase(const QString &sql) const
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(databasePath()).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open the test database");
    }
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test script failed: " + text);
}

qint32 errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const DxoError &error) {
        return error.number();
    }
    return 0;
}
