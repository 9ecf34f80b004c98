#pragma once

#include "AnimalGroupedHtml.h"
#include "ClientSheetFragments.h"
#include "PageVariant.h"

#include <QString>

// The fragments of the prescription template (prnPrescription.htm), as exact texts: the
// prescription printout, and the drug information sheet that the preview and the print
// library print on it. Typed text (client and patient names, the veterinarian's comments) is
// escaped; the generic name, the client information and the washout comments come from the
// drug database, and the sentence arrives as HTML already escaped.
class PrescriptionSheetFragments {
public:
    // Size-2 fonts, the texts in dark blue.
    static GroupedHtmlOpenings openings();
    static QString grouped(const QList<AnimalTextRow> &rows);

    // "<i>Client:</i> " and "<i>Patient:</i> " with the writer's boxes, each "" when its box is empty.
    static ClientPatientLines clientPatientLines(const QString &clientBox, const QString &patientBox);

    // txtClientInfoHdr: the generic name alone.
    static QString header(const QString &genericName);
    // txtClientInfo: the grouped client information and a line break.
    static QString clientInfo(const QString &grouped);
    // txtPrescription: the client and patient lines and an empty line when there is a client
    // line, then the sentence, in bold.
    static QString prescription(const ClientPatientLines &lines, const QString &sentenceHtml);
    // txtVetComments: the comments in bold, also when empty; the print library leaves the
    // block empty ("<p>", as it does txtVetCommentsHdr).
    static QString vetComments(PageVariant variant, const QString &typedComments);
    static QString emptyBlock();
    // txtWashoutPeriodHdr and txtWashoutPeriod (which ends in two line breaks).
    static QString washoutHeader();
    static QString washout(const QString &comments);
};
