/*
 * Turns a caller's text into one of seven fixed kind spellings by comparing letter case aside, and
 * builds table names only from that spelling, raising DxoError for anything else.
 */
#include "ChartKinds.h"

#include "DxoError.h"

namespace ChartKinds {

QStringList all()
{
    return {QStringLiteral("Cats"),    QStringLiteral("Cattle"), QStringLiteral("Dogs"), QStringLiteral("Horses"),
            QStringLiteral("Poultry"), QStringLiteral("Sheep"),  QStringLiteral("Swine")};
}

QString canonical(const QString &kind)
{
    // Table names ignore letter case in the database, so "dogs" names the Dogs chart too.
    for (const QString &known : all()) {
        // For example, "sHEEP" returns "Sheep".
        if (known.compare(kind, Qt::CaseInsensitive) == 0)
            return known;
    }
    // Unknown text, the empty text included, gives the empty text that chartTable refuses.
    return QString();
}

QString chartTable(const QString &kind)
{
    const QString known = canonical(kind);
    if (known.isEmpty()) {
        throw DxoError(ErrorNumber::InvalidArgument, QStringLiteral("Devedudezazur"),
                       QStringLiteral("Invalid procedure call or argument: there is no antiparasitic chart for "
                                      "the animal kind \"%1\".")
                           .arg(kind));
    }
    // For example, "dogs" gives "Dogs_Parasite_Chart".
    return known + QStringLiteral("_Parasite_Chart");
}

}
