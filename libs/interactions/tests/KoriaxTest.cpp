/*
 * Sets up each test: it copies the deployment settings into a fresh program folder and builds the
 * drug database there from the schema script. Every later runOnDatabase call runs SQL against that
 * same database file.
 */
#include "KoriaxTest.h"
#include "TestErrors.h"

#include "DeploymentSettings.h"
#include "DxoError.h"

#include <QDir>
#include <QFile>

#include "TestSqlite.h"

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
    runSqlScript(databasePath(), sql);
}

