#include "VersionRecord.h"

#include "AppGlobals.h"
#include "ClassCode.h"
#include "Recordset.h"
#include "VariantConvert.h"
#include "rsGenerator.h"

void VersionRecord::Read()
{
    rsGenerator query;
    const QString sql = QStringLiteral("SELECT * FROM versioninfo");
    query.newStrSQL(sql);
    query.createRS(MakeClassCode(sql.size()));
    const std::shared_ptr<Recordset> record = query.qrs();
    AppGlobals::DrugDBVersion = VariantConvert::toText(record->value(QStringLiteral("version")));
    AppGlobals::DrugDBBuild = VariantConvert::toText(record->value(QStringLiteral("build")));
    AppGlobals::DrugDBCopyright = VariantConvert::toText(record->value(QStringLiteral("copyright")));
    // The query is released only after all three texts are set.
    query.cleanup();
}
