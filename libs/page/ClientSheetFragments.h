#pragma once

#include "AnimalGroupedHtml.h"
#include "ClientInfoChoice.h"
#include "PageVariant.h"

#include <QString>

// The client and patient lines under the client information; "" for a box left empty.
struct ClientPatientLines {
    QString client;
    QString patient;

    bool operator==(const ClientPatientLines &) const = default;
};

// The fragments of the client information sheet (prnClientInfo.htm), as exact texts, for
// each page that fills it. Names typed into the prescription writer are escaped; the generic
// name, brand names, client information and washout comments come from the drug database and
// go in as they stand.
class ClientSheetFragments {
public:
    // The fonts of the grouped client information: size 1 on the printed sheets, size 2 in
    // the preview.
    static GroupedHtmlOpenings openings(PageVariant variant);
    // The grouped client information of the rows.
    static QString grouped(PageVariant variant, const QList<AnimalTextRow> &rows);

    // "Client: " and "Patient: " with the writer's boxes, each "" when its box is empty.
    static ClientPatientLines clientPatientLines(const QString &clientBox, const QString &patientBox);
    // The grouped client information followed by the client and patient lines: on the printed
    // sheet only when there is a client line (after a rule when selected by size), in the
    // preview always, in the print library never.
    static QString withClientLines(PageVariant variant, const QString &grouped, const ClientPatientLines &lines,
                                   ClientInfoChoice::Query query);

    // txtClientInfoHdr: the generic name with the brand list (PageFragments::brandList).
    static QString header(PageVariant variant, const QString &genericName, const QString &brandList,
                          ClientInfoChoice::Query query);
    // txtClientInfo.
    static QString clientInfo(PageVariant variant, const QString &groupedWithLines, ClientInfoChoice::Query query);
    // txtWashoutPeriod, also for empty comments.
    static QString washout(PageVariant variant, const QString &comments);
};
