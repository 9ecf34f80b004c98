#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The drugs of a check with the generic names the checker read for them (by position, see
// IInterax::CheckedGenericNames), so that composing the results looks nothing up again.
namespace CheckedDrugNames {

// Each drug of `drugIDs` by its ID, named by the name at its first position; 0 (a drug left out
// of the check) is no drug.
QHash<qint16, QString> of(const QList<qint16> &drugIDs, const QStringList &namesByPosition);

}
