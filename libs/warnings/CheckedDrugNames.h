#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A drug that took part in an interaction check, with its generic name.
struct CheckedDrug {
    qint16 id = 0;
    QString name;
    bool operator==(const CheckedDrug &) const = default;
};

// The drugs of a check with the generic names the checker read for them (by position, see
// IInterax::CheckedGenericNames), so that composing the results looks nothing up again.
namespace CheckedDrugNames {

// Each drug of `drugIDs` once, in order, named by the name at its first position; 0 (a drug
// left out of the check) is no drug.
QList<CheckedDrug> of(const QList<qint16> &drugIDs, const QStringList &namesByPosition);

}
