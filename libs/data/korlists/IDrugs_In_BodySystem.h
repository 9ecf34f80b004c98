#pragma once

#include "IListSource.h"

#include <QString>

// The drugs of one body system.
class IDrugs_In_BodySystem : public IListSource {
public:
    virtual qint16 bodySystemID() const = 0;
    virtual void setBodySystemID(qint16 newBSID) = 0;
    virtual QString bodySystemName() const = 0;
    virtual void setBodySystemName(const QString &newBSName) = 0;
    // The ID of the first body system named reqdBSName, or bodySystemName when that is
    // empty (trimmed, letter case ignored), also kept as bodySystemID; no such body system
    // raises the no-current-row error.
    virtual qint16 getBSIDFromBSName(const QString &reqdBSName = QString()) = 0;
    // The drugs of bodySystemID: DrugID, Generic_Name, then every column of
    // drugsToBodySystems, by generic name.
    virtual void createRS() = 0;
};
