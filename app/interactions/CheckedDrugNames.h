#pragma once

#include "InteractionResultDrugs.h"

#include <QList>

#include <memory>

class IDrugByDrug;

// The generic names of the drugs of a check, read through one DrugByDrug object, made at
// the first look-up and kept.
class CheckedDrugNames {
public:
    CheckedDrugNames();
    ~CheckedDrugNames();

    // Each drug of `drugIDs` once, in order; 0 (a drug left out of the check) is no drug.
    // A drug without a row in the drug database gets an empty name.
    QList<CheckedDrug> of(const QList<qint16> &drugIDs);

private:
    QString genericName(qint16 drugId);

    std::unique_ptr<IDrugByDrug> m_drugs;
};
