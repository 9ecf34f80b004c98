#pragma once

#include "GeneratorQuery.h"
#include "IParentCategories.h"
#include "ObjectFactory.h"
#include "rsGenerator.h"

// The categories a drug belongs to (drugsToCategories joined to categories), in stored
// order; each row has the fields "dtc.DrugID", "dtc.CategoryID", "c.CategoryID" and
// "Category". Programmatic identifier "KORIAX.ParentCategories".
class ParentCategories : public FactoryObject, public IParentCategories {
public:
    std::shared_ptr<Recordset> qrs() override;
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint16 drugID() const override { return m_drugID; }
    void setDrugID(qint16 newDrugID) override { m_drugID = newDrugID; }
    QString mDIDstr() const override { return m_drugIDList; }
    void setMDIDstr(const QString &newDrugIDList) override { m_drugIDList = newDrugIDList; }
    QString drugGenName() const override { return m_genName; }
    void setDrugGenName(const QString &newGenName) override { m_genName = newGenName; }
    qint16 getDrugIDFromGenName() override;
    void createRS(const QString &ClassCode, bool multi = false) override;
    void cleanup() override { m_query.cleanup(); }

    // The SQL text of the last query built.
    const QString &statement() const { return m_query.sql(); }

private:
    GeneratorQuery<rsGenerator> m_query;
    std::shared_ptr<Recordset> m_qrs;
    qint16 m_drugID = 0;
    QString m_drugIDList;
    QString m_genName;
};
