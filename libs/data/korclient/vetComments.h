#pragma once

#include "GeneratorQuery.h"
#include "IvetComments.h"
#include "ObjectFactory.h"
#include "SQLGenieC.h"
#include "rsGenerator.h"
#include "rsGeneratorC.h"

// The practice note of one drug. Its drug-database generator and its statement object
// live as long as the object; cleanup() touches only the client-database query.
// Class identifier "KORCLIENT.vetComments".
class vetComments : public FactoryObject, public IvetComments {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint16 DrugID() const override { return m_drugID; }
    void setDrugID(qint16 newDrugID) override { m_drugID = newDrugID; }
    qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) override;
    qint16 getDrugIDFromBrandName(const QString &incBrandName) override;
    void createRS() override;
    bool AddNote(qint16 DrugID, const QString &Note) override;
    void cleanup() override { m_notes.cleanup(); }

private:
    qint16 lookUpDrugID(const QString &sql);

    GeneratorQuery<rsGeneratorC> m_notes;
    GeneratorQuery<rsGenerator> m_drugs;
    std::unique_ptr<SQLGenieC> m_statement;
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
    qint16 m_drugID = 0;
};
