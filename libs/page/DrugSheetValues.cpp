/*
 * Builds one drug's sheet values by storing the caller's generic name and choice, then querying
 * its client-information rows and washout comments.
 */
#include "DrugSheetValues.h"

#include "DrugPageData.h"

DrugSheetValues DrugSheetValues::read(qint16 drugId, const QString &genericName, const ClientInfoChoice &choice)
{
    DrugSheetValues values;
    values.genericName = genericName;
    values.choice = choice;
    values.clientInfoRows = DrugPageData::clientInfoRows(drugId, choice);
    values.washoutComments = DrugPageData::washoutComments(drugId);
    return values;
}
