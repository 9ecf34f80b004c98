/*
 * Finds a category's ID from the categoryName property and lists the drugs linked to that ID
 * through drugsToCategories, ordered by generic name. The ID found is stored as categoryID for
 * createRS to use.
 */
#include "Drugs_In_Category.h"

#include "SQLTidy.h"

DXO_REGISTER_CLASS("KORLISTS.Drugs_In_Category", Drugs_In_Category);

void Drugs_In_Category::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORLISTS"));
    m_qrs = std::move(newRsObj);
}

qint16 Drugs_In_Category::getCatIDFromCatName()
{
    // Takes no argument, unlike the body-system look-up; SQLTidy makes an apostrophe in the name
    // fit the quoted literal.
    const QString sql = QStringLiteral("SELECT * FROM Categories WHERE Category = '") + SQLTidy(m_categoryName)
        + QStringLiteral("'");
    // Assigned only after lookUpId returns, so a missing or oversized ID leaves categoryID
    // unchanged.
    m_categoryID = m_query.lookUpId<qint16>(sql, QStringLiteral("CategoryID"), m_qrs);
    return m_categoryID;
}

void Drugs_In_Category::createRS()
{
    m_qrs = m_query.open(QStringLiteral("SELECT d.DrugID, d.Generic_Name, dtc.* FROM drugs AS d ")
                         + QStringLiteral("INNER JOIN drugsToCategories AS dtc ")
                         + QStringLiteral("ON d.DrugID = dtc.DrugID ") + QStringLiteral("Where dtc.CategoryID = ")
                         + QString::number(m_categoryID) + QStringLiteral(" ORDER BY d.Generic_Name"));
}
