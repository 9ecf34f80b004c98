/*
 * Reads the category rows of one drug, or of a list of drug IDs, into a recordset through the
 * generator query. It can also find a drug's ID from its generic name. createRS builds the WHERE
 * clause from m_drugID or from the parsed ID list and replaces m_qrs with the opened result.
 * getDrugIDFromGenName sets m_drugID, so calling it before a single-drug createRS goes from a name
 * to its categories.
 */
#include "ParentCategories.h"

#include "DrugIDText.h"
#include "Recordset.h"
#include "SQLTidy.h"

#include <QStringList>

DXO_REGISTER_CLASS("KORIAX.ParentCategories", ParentCategories);

namespace {
// SQLite names both CategoryID columns of "dtc.*, c.*" alike; the aliases give the
// columns the names readers use ("dtc.CategoryID").
const QString kSelect = QStringLiteral("SELECT dtc.DrugID AS \"dtc.DrugID\", dtc.CategoryID AS \"dtc.CategoryID\", "
                                       "c.CategoryID AS \"c.CategoryID\", c.Category "
                                       "FROM drugsToCategories AS dtc "
                                       "INNER JOIN categories AS c "
                                       "ON dtc.CategoryID = c.CategoryID ");
}

std::shared_ptr<Recordset> ParentCategories::qrs()
{
    // Created on first request, so qrs never returns null.
    if (!m_qrs)
        m_qrs = std::make_shared<Recordset>();
    return m_qrs;
}

void ParentCategories::setQrs(std::shared_ptr<Recordset> newRsObj)
{
    // A null recordset is refused with a type mismatch and the current one stays.
    if (!newRsObj)
        throw Errors::typeMismatch(QStringLiteral("KORIAX"));
    m_qrs = std::move(newRsObj);
}

qint16 ParentCategories::getDrugIDFromGenName()
{
    // The name is escaped with SQLEscape before it is placed between the quotes.
    const QString sql = QStringLiteral("SELECT * FROM drugs WHERE Generic_Name = '") + SQLEscape(m_genName)
                        + QStringLiteral("'");
    m_drugID = m_query.lookUpId<qint16>(sql, QStringLiteral("DrugID"), m_qrs);
    // Stored, so a later single-drug createRS reads this drug.
    return m_drugID;
}

void ParentCategories::createRS(const QString &ClassCode, bool multi)
{
    // The token is not checked: the query to KORBASE carries a token of its own.
    Q_UNUSED(ClassCode);
    QString where;
    if (multi) {
        QStringList numbers;
        // IDs are written back from their numbers, so the IN list holds only numbers and commas.
        for (const qint16 id : DrugIDText::toDrugIDs(m_drugIDList))
            numbers.append(QString::number(id));
        // A text with no IDs raises a type mismatch rather than running an empty IN list.
        if (numbers.isEmpty())
            throw Errors::typeMismatch(QStringLiteral("KORIAX"));
        where = QStringLiteral("Where dtc.DrugID IN (") + numbers.join(QLatin1Char(',')) + QStringLiteral(")");
    } else {
        where = QStringLiteral("Where dtc.DrugID = ") + QString::number(m_drugID);
    }
    // kSelect ends in a space so the WHERE text joins it; the opened recordset replaces m_qrs.
    m_qrs = m_query.open(kSelect + where);
}
