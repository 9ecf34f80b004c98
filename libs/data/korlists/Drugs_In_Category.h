/*
 * The name and ID properties of the category drug list are plain fields, and m_query serves both
 * the look-up and createRS. cleanup closes whatever m_query holds open, including the connection a
 * failed look-up leaves behind.
 */
#pragma once

#include "GeneratorQuery.h"
#include "IDrugs_In_Category.h"
#include "ObjectFactory.h"
#include "rsGenerator.h"

// The drugs of one category, queried by createRS. Programmatic identifier
// "KORLISTS.Drugs_In_Category".
class Drugs_In_Category : public FactoryObject, public IDrugs_In_Category {
public:
    std::shared_ptr<Recordset> qrs() override { return m_qrs; }
    void setQrs(std::shared_ptr<Recordset> newRsObj) override;
    qint16 categoryID() const override { return m_categoryID; }
    void setCategoryID(qint16 newCatID) override { m_categoryID = newCatID; }
    QString categoryName() const override { return m_categoryName; }
    void setCategoryName(const QString &newCatName) override { m_categoryName = newCatName; }
    qint16 getCatIDFromCatName() override;
    void createRS() override;
    void cleanup() override { m_query.cleanup(); }

private:
    GeneratorQuery<rsGenerator> m_query;
    std::shared_ptr<Recordset> m_qrs = std::make_shared<Recordset>();
    // Stays 0 until set or looked up, so createRS on a new object lists category 0.
    qint16 m_categoryID = 0;
    QString m_categoryName;
};
