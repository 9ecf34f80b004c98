#pragma once

#include "AnimalGroupedHtml.h"
#include "ClientInfoChoice.h"

#include <QList>
#include <QString>

// What a data sheet prints of one drug from the drug database, read once the client
// information choice is known.
struct DrugSheetValues {
    QString genericName;
    ClientInfoChoice choice;
    QList<AnimalTextRow> clientInfoRows; // the rows of `choice`, in stored order
    QString washoutComments;

    // The drug's client information rows for `choice`, then its washout comments (DrugPageData);
    // the generic name as the caller has it.
    static DrugSheetValues read(qint16 drugId, const QString &genericName, const ClientInfoChoice &choice);
};
