#pragma once

#include <QString>

#include <memory>

class Recordset;

// The practice note of one drug. Class identifier "KORCLIENT.vetComments".
class IvetComments {
public:
    virtual ~IvetComments() = default;

    virtual std::shared_ptr<Recordset> qrs() = 0;
    virtual void setQrs(std::shared_ptr<Recordset> newRsObj) = 0;
    virtual qint16 DrugID() const = 0;
    virtual void setDrugID(qint16 newDrugID) = 0;
    // The drug's ID from the drug database, by generic name or by brand name (trimmed,
    // letter case ignored); also kept as DrugID. No such drug raises the no-current-row
    // error.
    virtual qint16 getDrugIDFromGenericName(const QString &incDrugName = QString()) = 0;
    virtual qint16 getDrugIDFromBrandName(const QString &incBrandName) = 0;
    // The note row of DrugID (none when the drug has no note).
    virtual void createRS() = 0;
    // Stores Note as the one note of the drug: an update when it has one, else an insert.
    // Note comes made safe with SQLTidy (apostrophes doubled, NULs spliced); a text that is not is
    // refused with an error and nothing is written. Gives whether the note was stored; a
    // failing statement has shown KORBASE's database error box. Neither DrugID nor qrs
    // changes.
    virtual bool AddNote(qint16 DrugID, const QString &Note) = 0;
    virtual void cleanup() = 0;
};
