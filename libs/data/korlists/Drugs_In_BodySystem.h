/*
 * The name and ID properties of the body-system drug list are plain fields, and m_query serves
 * both the name look-up and createRS, whose recordset replaces m_qrs. Until createRS runs, qrs()
 * returns the recordset made at construction, which is not open.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IDrugs_In_BodySystem.h"
#include "ObjectFactory.h"
#include "rsGenerator.h"

// The drugs of one body system, queried by createRS. Programmatic identifier
// "KORLISTS.Drugs_In_BodySystem".
class Drugs_In_BodySystem : public FactoryObject, public IDrugs_In_BodySystem {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint16 bodySystemID() const override { return m_bodySystemID; }
    void setBodySystemID(qint16 newBSID) override { m_bodySystemID = newBSID; }
    QString bodySystemName() const override { return m_bodySystemName; }
    void setBodySystemName(const QString &newBSName) override { m_bodySystemName = newBSName; }
    qint16 getBSIDFromBSName(const QString &reqdBSName = QString()) override;
    void createRS() override;
    void cleanup() override { m_query.cleanup(); }

private:
    GeneratorQuery<rsGenerator> m_query;
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
    // Stays 0 until it is set or looked up; createRS then asks for body system 0.
    qint16 m_bodySystemID = 0;
    QString m_bodySystemName;
};
