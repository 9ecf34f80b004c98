/*
 * Implements the state shared by the drug query classes: the drug ID and name, the last query's
 * recordset, and the generator that runs every query. Name look-ups run one query and read a
 * single ID field from its first row. createRS paths go through openChecked, which validates the
 * caller token before running. run and closeRun serve one-off getters, and cleanup closes whatever
 * the last query left open.
 */
#include "DrugQuery.h"

#include "ClassCode.h"
#include "DxoError.h"
#include "Recordset.h"
#include "SQLTidy.h"

DrugQuery::DrugQuery() = default;
DrugQuery::~DrugQuery() = default;

std::shared_ptr<Recordset> DrugQuery::qrs()
{
    if (!m_qrs)
        m_qrs = std::make_shared<Recordset>();
    return m_qrs;
}

void DrugQuery::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    // A recordset property takes a recordset, never nothing.
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORMONO"));
    m_qrs = std::move(newRsObj);
}

qint16 DrugQuery::getDrugIDFromGenericName(const QString &incDrugName)
{
    const QString name = incDrugName.isEmpty() ? m_drugName : incDrugName;
    const qint16 id = lookUpID(QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = '") + SQLTidy(name)
                                   + QStringLiteral("'") + inStoredOrder(),
                               QStringLiteral("DrugID"));
    // The ID is stored only after lookUpID returns, so a failed look-up keeps the previous drugID.
    m_drugID = id;
    return id;
}

qint16 DrugQuery::getDrugIDFromBrandName(const QString &incBrandName)
{
    const qint16 id = lookUpID(QStringLiteral("SELECT * FROM BrandNames WHERE Brand_Name = '") + SQLTidy(incBrandName)
                                   + QStringLiteral("'") + inStoredOrder(),
                               QStringLiteral("DrugID"));
    m_drugID = id;
    return id;
}

qint16 DrugQuery::getCategoryIDFromCategoryName(const QString &incCategoryName)
{
    // Unlike the two drug look-ups, the category ID is returned and never stored.
    return lookUpID(QStringLiteral("SELECT * FROM Categories WHERE Category = '") + SQLTidy(incCategoryName)
                        + QStringLiteral("'") + inStoredOrder(),
                    QStringLiteral("CategoryID"));
}

void DrugQuery::openChecked(const QString &ClassCode, const QString &sql)
{
    // The check comes first, so a refused token opens nothing and leaves m_qrs as it was.
    RequireValidClassCode(ClassCode, m_drugID);
    run(sql);
}

Recordset &DrugQuery::run(const QString &sql)
{
    m_qrs = m_query.open(sql);
    return *m_qrs;
}

void DrugQuery::closeRun()
{
    m_query.close();
}

void DrugQuery::cleanup()
{
    m_query.cleanup();
}

qint16 DrugQuery::lookUpID(const QString &sql, const QString &field)
{
    // No end-of-rows test: a name without a row fails here with no-current-row, and the
    // recordset stays open for the caller's cleanup().
    return m_query.lookUpId<qint16>(sql, field, m_qrs);
}
