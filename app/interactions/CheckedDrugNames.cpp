/*
 * Turns a check's drug IDs into pairs of ID and generic name. It skips zeros and repeats, keeps
 * first-seen order, and looks each name up through one object that is reused across calls and
 * dropped if a look-up throws.
 */
#include "CheckedDrugNames.h"

#include "ClassCode.h"
#include "IDrugByDrug.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

CheckedDrugNames::CheckedDrugNames() = default;

CheckedDrugNames::~CheckedDrugNames() = default;

QList<CheckedDrug> CheckedDrugNames::of(const QList<qint16> &drugIDs)
{
    QList<CheckedDrug> drugs;
    QList<qint16> seen;
    for (qint16 id : drugIDs) {
        // Example: {5, 0, 7, 5} gives 5 and then 7; the zero and the second 5 are skipped.
        if (id == 0 || seen.contains(id))
            continue;
        seen.append(id);
        drugs.append({id, genericName(id)});
    }
    return drugs;
}

QString CheckedDrugNames::genericName(qint16 drugId)
{
    if (!m_drugs)
        m_drugs = ObjectFactory::createAs<IDrugByDrug>(QStringLiteral("KORMONO.DrugByDrug"));
    try {
        m_drugs->setDrugID(drugId);
        m_drugs->createRS(MakeClassCode(drugId));
        Recordset &rs = *m_drugs->qrs();
        const QString name = rs.eof() ? QString() : VariantConvert::toTextOrEmpty(rs.value(QStringLiteral("Generic_Name")));
        m_drugs->cleanup();
        return name;
    } catch (...) {
        m_drugs.reset();
        throw;
    }
}
