/*
 * Builds the database each kormono test starts from. It copies the built program's deployment
 * settings, then runs the project schema and a fixed set of rows on QEL.mde in the copied program
 * directory. It also gives the tests tokenFor, to build a caller token, and rowsOf, to read a
 * recordset as text.
 */
#include "KormonoTest.h"
#include "TestErrors.h"

#include "ClassCode.h"
#include "DeploymentSettings.h"
#include "DxoError.h"
#include "Recordset.h"
#include "TestSqlite.h"
#include "VariantConvert.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {
// The rows cover these cases: quotes inside names, lower-case names, and ID 40000, beyond qint16's
// 32767. 'Shared' names drugs 5 and 3, so the rowid order makes the look-up give 5. Washout rows
// hold 2.5, 3.5, 40000 and NULL values. Interactions and categories include rows pointing at ID
// 99, which has no drugs or categories row.
const char *const kRows = R"sql(
INSERT INTO animalSizes VALUES ('Small Animal', 1), ('Large Animal', 2);
INSERT INTO animalTypes VALUES ('General', 'Small Animal', 0), ('Dog', 'Small Animal', 1),
  ('Cat', 'Small Animal', 2), ('Horse', 'Large Animal', 3), ('Cattle', 'Large Animal', 4);

INSERT INTO drugs VALUES (1, 'Carprofen', 'carprofen pharmacology', 'carprofen indications', ''),
  (2, 'O''Neil''s Elixir', 'p', 'i', 'none'), (3, 'Meloxicam', 'p', 'i', ''), (4, 'amoxicillin', 'p', 'i', ''),
  (5, 'Zonisamide', 'p', 'i', ''), (40000, 'Bigdrug', 'p', 'i', '');
INSERT INTO brandNames VALUES (1, 'Rimadyl'), (3, 'Metacam'), (1, 'Novox'), (1, 'Dr. O''Brien''s Drops'),
  (5, 'Shared'), (3, 'Shared'), (40000, 'Bigbrand');
INSERT INTO categories VALUES (10, 'NSAIDs'), (11, 'anticoagulants'), (12, 'Corticosteroids'),
  (13, 'O''Reilly''s Group');

INSERT INTO drugForms VALUES (1, 'Veterinary', 'Tablets'), (3, 'Veterinary', 'Oral suspension'),
  (1, 'Human', 'None'), (1, 'Veterinary', 'Injection');
INSERT INTO generalInteractionMsgs VALUES (1, 'protein bound'), (3, 'x'), (1, '');
INSERT INTO washout_Periods VALUES (1, 7, 'NSAID washout'), (3, 2.5, 'half'), (4, 3.5, 'half up'),
  (5, 40000, 'too long'), (6, NULL, 'no days'), (7, 3, NULL);

INSERT INTO interactionsDrugToDrug VALUES (1, 5, 'zon'), (1, 4, 'amox'), (3, 1, 'other'), (1, 3, 'melox'),
  (1, 99, 'no such drug');
INSERT INTO interactionsDrugToCategory VALUES (1, 10, 'nsaid'), (1, 12, 'cortico'), (3, 10, 'x'),
  (1, 11, 'anticoag'), (1, 99, 'no such category');

INSERT INTO clientInfo VALUES (1, 'Dog', 'Small Animal', 'dog-small'), (1, 'General', 'Large Animal', 'gen-large'),
  (1, 'Horse', 'Large Animal', 'horse-large'), (1, 'General', 'General', 'gen-gen'),
  (1, 'Cat', 'Small Animal', 'cat-small'), (3, 'General', 'General', 'other drug'),
  (1, 'General', 'Small Animal', 'gen-small'), (1, 'Dog', 'General', 'dog-gen'),
  (1, 'Cattle', 'Large Animal', 'cattle-large'), (1, 'Dog', NULL, 'dog-null');
)sql";

// The per-animal topics get the same rows, stored out of display order, with one row of a
// type and one of a size that the animal tables do not know.
QString perAnimalRows()
{
    // After the inner joins drop Ferret and Medium Animal, drug 1's six rows sort by size, then
    // type Sequencer: General, Dog and Cat of Small Animal, then General, Horse and Cattle of
    // Large Animal.
    const QStringList rows{"'Horse', 'Large Animal'", "'Dog', 'Small Animal'", "'General', 'Large Animal'",
                           "'Cat', 'Small Animal'", "'Ferret', 'Small Animal'", "'General', 'Small Animal'",
                           "'Dog', 'Medium Animal'", "'Cattle', 'Large Animal'"};
    QString sql;
    // Each of the three tables gets eight drug-1 rows followed by one drug-3 row.
    for (const char *table : {"dosages", "adverseEffects", "contraindications"}) {
        for (const QString &row : rows)
            sql += QStringLiteral("INSERT INTO %1 VALUES (1, %2, 'text');").arg(QLatin1String(table), row);
        sql += QStringLiteral("INSERT INTO %1 VALUES (3, 'Dog', 'Small Animal', 'other drug');").arg(QLatin1String(table));
    }
    return sql;
}

}

void KormonoTest::SetUp()
{
    env.copyFromBuiltProgram(DeploymentSettings::fileName());
    QFile schema(ScopedTestEnvironment::sourceDir() + QStringLiteral("/resources/sql/drugdb/00-schema.sql"));
    // ASSERT_TRUE returns from SetUp on failure, so no rows are inserted into a file without the
    // schema.
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    runOnDatabase(QString::fromUtf8(schema.readAll()));
    // The rows run after the schema because they insert into its tables.
    runOnDatabase(QString::fromUtf8(kRows) + perAnimalRows());
}

void KormonoTest::runOnDatabase(const QString &sql) const
{
    runSqlScript(QDir(env.programDir()).filePath(QStringLiteral("QEL.mde")), sql);
}

QString tokenFor(qint16 n)
{
    // createRS accepts this token only while drugID equals n.
    return MakeClassCode(n);
}

QStringList rowsOf(Recordset &rs, const QStringList &fields)
{
    QStringList rows;
    // Reading starts at the current position, so a recordset already read to its end yields an
    // empty list. Each row becomes its fields' text joined by '|', for example "a|b" for two
    // fields.
    for (; !rs.eof(); rs.moveNext()) {
        QStringList values;
        for (const QString &field : fields)
            values.append(VariantConvert::toTextOrEmpty(rs.value(field)));
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

