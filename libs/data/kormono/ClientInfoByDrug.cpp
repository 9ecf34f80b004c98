/*
 * Builds the client-information queries for the current drug. createRS filters by size class, and
 * createRSType filters by animal type and size. Both return rows in stored order.
 */
#include "ClientInfoByDrug.h"

#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORMONO.ClientInfoByDrug", ClientInfoByDrug);

void ClientInfoByDrug::createRS(const QString &ClassCode, const QString &SIZE)
{
    // Letter case counts: "large" or "Both" give every row.
    QString sql;
    // "Large" removes small-animal rows rather than selecting large ones, so rows with any other
    // size stay in. "Small" works the same way in reverse.
    if (SIZE == QLatin1String("Large"))
        sql = QStringLiteral("SELECT * FROM clientInfo WHERE Animal_Size <> 'Small Animal' AND DrugID = ");
    else if (SIZE == QLatin1String("Small"))
        sql = QStringLiteral("SELECT * FROM clientInfo WHERE Animal_Size <> 'Large Animal' AND DrugID = ");
    else
        sql = QStringLiteral("SELECT * FROM clientInfo WHERE DrugID = ");
    m_query.openChecked(ClassCode, sql + m_query.drugIDText() + DrugQuery::inStoredOrder());
}

void ClientInfoByDrug::createRSType(const QString &ClassCode, const QString &AnimalType, const QString &AnimalSize)
{
    // SQLTidy makes both names fit their quoted literals. A row qualifies when it is for this
    // type, when it is for type General with this size, or when its size is General.
    m_query.openChecked(ClassCode, QStringLiteral("SELECT * FROM clientInfo WHERE (Animal_Type = '") + SQLTidy(AnimalType)
                                       + QStringLiteral("' OR (Animal_Type = 'General' AND Animal_Size = '")
                                       + SQLTidy(AnimalSize)
                                       + QStringLiteral("') OR Animal_Size = 'General') AND DrugID = ")
                                       + m_query.drugIDText() + DrugQuery::inStoredOrder());
}
