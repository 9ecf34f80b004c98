#pragma once

#include "IListSource.h"

#include <QString>

// The drugs of one category; the category viewer uses it through this interface.
class IDrugs_In_Category : public IListSource {
public:
    virtual qint16 categoryID() const = 0;
    virtual void setCategoryID(qint16 newCatID) = 0;
    virtual QString categoryName() const = 0;
    virtual void setCategoryName(const QString &newCatName) = 0;
    // The ID of the first category named categoryName (trimmed, letter case ignored), also
    // kept as categoryID; no such category raises the no-current-row error.
    virtual qint16 getCatIDFromCatName() = 0;
    // The drugs of categoryID: DrugID, Generic_Name, then every column of
    // drugsToCategories, by generic name.
    virtual void createRS() = 0;
};
