#pragma once

#include <QList>
#include <QString>

// One result line of an interaction check: its text exactly as the result arrays hold it, and
// what it concerns. Callers take the drugs from here, never from the text: two drugs may share
// a generic name, and a name may hold ":" or "]".
struct InteractionLine {
    enum class Kind { General, DrugToDrug, DrugToCategory };

    Kind kind = Kind::General;
    QString text;
    // General and DrugToCategory: the drug; DrugToDrug: the drug, then the other drug.
    QList<qint16> drugIDs;
    // The category of a DrugToCategory line; 0 for the others.
    qint16 categoryID = 0;

    bool operator==(const InteractionLine &) const = default;
};
