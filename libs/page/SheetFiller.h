#pragma once

#include "ConsentFormFragments.h"
#include "DrugSheetValues.h"
#include "PageVariant.h"
#include "PracticeInfo.h"
#include "WriterTexts.h"

#include <QString>

class HtmlDocument;

// Fills a loaded print template from plain values: first the head every headed page shares,
// then the body of one sheet, as separate steps (the print window asks for the client
// information between them). Whoever holds the page reads the practice, the drug and the
// prescription writer beforehand, and prints afterwards; the filler only writes elements.
// A missing element is the document's error naming template and id, and what a step wrote
// before it stays written.
class SheetFiller {
public:
    // The templates of the two data sheets, and the title that heads both.
    static inline const QString ClientSheetTemplate = QStringLiteral("prnClientInfo.htm");
    static inline const QString PrescriptionTemplate = QStringLiteral("prnPrescription.htm");
    static inline const QString DataSheetTitle = QStringLiteral("Veterinary Pharmaceutical Data Sheet");

    explicit SheetFiller(HtmlDocument &document);

    // DocHeader and PracticeInfo.
    void fillHead(const QString &title, const PracticeInfo &practice);

    // The client information sheet: the drug line with `brandList` (PageFragments::brandList),
    // the drug's rows followed by the writer's client and patient where the page prints them,
    // and the washout.
    void fillClientSheet(PageVariant variant, const DrugSheetValues &drug, const QString &brandList,
                         const WriterTexts &writer);
    // The print window's prescription printout: the drug's rows, the writer's client, patient,
    // sentence and comments, and the washout. The comments' heading stays as the template has it.
    void fillPrescriptionSheet(const DrugSheetValues &drug, const WriterTexts &writer);
    // The print library's drug information sheet on the prescription template: the drug's rows
    // and washout, with the prescription printing empty and both comment blocks emptied.
    void fillDrugInfoSheet(const DrugSheetValues &drug);

    // A headed consent form gets its title and the practice, and the generic name in DrugName
    // and DrugName2; the Proheart 6 form prints as its template stands.
    void fillConsentForm(ConsentForm form, const PracticeInfo &practice, const QString &genericName);

private:
    // What both sheets of the prescription template print of the drug, and the prescription.
    void fillPrescriptionTemplate(const DrugSheetValues &drug, const WriterTexts &writer);
    void set(const QString &id, const QString &fragment);

    HtmlDocument &m_document;
};
