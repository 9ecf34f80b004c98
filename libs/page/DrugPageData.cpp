/*
 * Reads what the drug pages show from the database, through components created by identifier. Each
 * query function builds its row set, reads from qrs, and calls cleanup before returning, so no row
 * set stays open once a function returns. The washout comments come straight from their component.
 */
#include "DrugPageData.h"

#include "ClassCode.h"
#include "IClientInfoByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "IrsGenerator.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "SQLTidy.h"

std::optional<QString> DrugPageData::genericName(qint16 drugId)
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    // The drug id is numeric, so it is formatted directly into the SQL.
    const QString sql = QStringLiteral("SELECT Generic_Name FROM drugs WHERE DrugID = ") + QString::number(drugId);
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()));
    std::optional<QString> name;
    // Only the first row is read. No row gives an empty optional, so a missing drug is told apart
    // from an empty name.
    if (Recordset &rows = *query->qrs(); !rows.eof())
        name = rows.value(QStringLiteral("Generic_Name")).toString();
    query->cleanup();
    return name;
}

QStringList DrugPageData::brandNames(qint16 drugId)
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql = QStringLiteral("Select DrugID, Brand_Name From brandNames where DrugID = ")
        + QString::number(drugId) + QStringLiteral(" Order By Brand_Name");
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()));
    QStringList names;
    // Names come in Brand_Name order from the query. No rows gives an empty list.
    for (Recordset &rows = *query->qrs(); !rows.eof(); rows.moveNext())
        names << rows.value(QStringLiteral("Brand_Name")).toString();
    query->cleanup();
    return names;
}

QString DrugPageData::washoutComments(qint16 drugId)
{
    auto washout = ObjectFactory::createAs<IWashoutPeriodByDrug>(QStringLiteral("KORMONO.WashoutPeriodByDrug"));
    return washout->getWashoutPeriodComments(drugId);
}

QList<AnimalTextRow> DrugPageData::clientInfoRows(qint16 drugId, const ClientInfoChoice &choice)
{
    auto query = ObjectFactory::createAs<IClientInfoByDrug>(QStringLiteral("KORMONO.ClientInfoByDrug"));
    query->setDrugID(drugId);
    // By type, the size is passed as "Small Animal" or "Large Animal". By size, only "Small" or
    // "Large" filter. Any other size, such as "Both", selects every size.
    if (choice.query() == ClientInfoChoice::Query::ByType)
        query->createRSType(MakeClassCode(drugId), choice.type, choice.animalSize());
    else if (choice.size == QLatin1String("Small") || choice.size == QLatin1String("Large"))
        query->createRS(MakeClassCode(drugId), choice.size);
    else
        query->createRS(MakeClassCode(drugId));
    // The text comes from the Client_Info column.
    const QList<AnimalTextRow> rows = ReadAnimalTextRows(*query->qrs(), QStringLiteral("Client_Info"));
    query->cleanup();
    return rows;
}

bool DrugPageData::animalTypeExists(const QString &type)
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql =
        QStringLiteral("SELECT Animal_Type FROM animalTypes WHERE Animal_Type = '") + SQLTidy(type) + QLatin1Char('\'');
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()));
    // The type exists when the query returns at least one row.
    const bool exists = !query->qrs()->eof();
    query->cleanup();
    return exists;
}
