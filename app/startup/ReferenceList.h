#pragma once

#include <QString>

// The works the drug data was checked against, as the references window lists them.
class ReferenceList {
public:
    // Details only the content owner can vouch for; an empty one is left out of its line.
    QString compendiumAddress;
    QString handbookFirstAuthor;
    QString drugHandbookAuthor;

    // The five references in their fixed order, each followed by an empty line.
    QString text() const;
};
