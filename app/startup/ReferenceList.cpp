/*
 * Joins five fixed reference lines into one text. The address and author fields go into their
 * lines only when they are set, and every line is followed by a blank line.
 */
#include "ReferenceList.h"

#include <QStringList>

QString ReferenceList::text() const
{
    QStringList references;
    // "Online version" only means something with the address of that version.
    references << (compendiumAddress.isEmpty()
                       ? QStringLiteral("Compendium of Veterinary Products")
                       : QStringLiteral("Compendium of Veterinary Products - Online version at ") + compendiumAddress);
    QString handbook = QStringLiteral("Handbook of Veterinary Drugs");
    if (!handbookFirstAuthor.isEmpty())
        handbook += QStringLiteral(" by ") + handbookFirstAuthor + QStringLiteral(" et al.");
    // The handbook's editions go on their own line, below its title and author.
    references << handbook + QStringLiteral("\nFirst, Second and Third Editions");
    QString drugHandbook = QStringLiteral("Veterinary Drug Handbook");
    if (!drugHandbookAuthor.isEmpty())
        drugHandbook += QStringLiteral(" by ") + drugHandbookAuthor;
    references << drugHandbook + QStringLiteral(" Editions 1-6");
    references << QStringLiteral("AAHA Formulary - Small Animal and Exotics Version");
    references << QStringLiteral("Physician's Desk Reference 2000 - 2010 Editions");

    QString text;
    // Every reference, the last included, gets "\n\n", so the text ends with two newlines.
    for (const QString &reference : std::as_const(references))
        text += reference + QStringLiteral("\n\n");
    return text;
}
