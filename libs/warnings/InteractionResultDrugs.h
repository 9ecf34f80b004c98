#pragma once

#include <QList>
#include <QString>

// A drug that took part in an interaction check, with its generic name.
struct CheckedDrug {
    qint16 id = 0;
    QString name;
    bool operator==(const CheckedDrug &) const = default;
};

// Which checked drugs an engine result names. The engine writes the names into its texts
// ("name: …", "[name] has a known interaction with the drug [other]: …"); a generic name may
// itself hold ":" or "]", so the names are matched against the drugs of the check, whose IDs
// are known, rather than cut out at the first ":" or "]". The longest name that fits wins.
namespace InteractionResultDrugs {

// A drug named by a result: id 0 when no checked drug fits, and the name is then the text in
// front of the first ":" (general) or inside the brackets (the others).
struct NamedDrug {
    QString name;
    qint16 id = 0;
    bool operator==(const NamedDrug &) const = default;
};

NamedDrug ofGeneral(const QString &result, const QList<CheckedDrug> &checked);
// The drug in the first pair of brackets, then the one in the second.
QList<NamedDrug> ofDrugPair(const QString &result, const QList<CheckedDrug> &checked);
// The drug in the first pair of brackets (the category gets no drug).
NamedDrug ofCategory(const QString &result, const QList<CheckedDrug> &checked);

inline const QString DrugLink = QStringLiteral("] has a known interaction with the drug [");
inline const QString CategoryLink = QStringLiteral("] has a known interaction with the category [");

}
