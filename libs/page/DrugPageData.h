#pragma once

#include "AnimalGroupedHtml.h"
#include "ClientInfoChoice.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the printed sheets read of one drug from the drug database. A failing query shows the
// database's error box and then fails here with an error, so the sheet is not printed.
class DrugPageData {
public:
    // The generic name of the drug, or nothing when no drug has that ID ("" for a drug whose
    // name is empty or Null).
    static std::optional<QString> genericName(qint16 drugId);
    // The brand names in name order.
    static QStringList brandNames(qint16 drugId);
    // The washout comments, "" for a drug without them.
    static QString washoutComments(qint16 drugId);
    // The client-information rows of the choice, in stored order: by type, the rows of that type,
    // the "General" rows of its size and the rows of size "General"; by size "Small" or
    // "Large", every row but the other size's; otherwise every row.
    static QList<AnimalTextRow> clientInfoRows(qint16 drugId, const ClientInfoChoice &choice);
    // Whether the drug database names `type` among its animal types (compared as the database
    // compares text: without case).
    static bool animalTypeExists(const QString &type);
};
