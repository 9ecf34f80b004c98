#pragma once

#include <QString>

// The consent forms the print windows and the print library print: the anesthesia form, the
// off-label drug use form and the Proheart 6 form. The first two are headed with their title and
// the practice and name the drug twice; the Proheart 6 form prints as its template stands.
enum class ConsentForm {
    Anesthesia,
    OffLabel,
    Proheart,
};

class ConsentFormFragments {
public:
    // "prnACF.htm", "prnOCF.htm", "prnPCF.htm".
    static QString templateFile(ConsentForm form);
    // Whether the form is headed (DocHeader, PracticeInfo) and names the drug (DrugName, DrugName2).
    static bool isFilled(ConsentForm form);
    // The DocHeader title of a filled form; "" for the Proheart 6 form.
    static QString title(ConsentForm form);

    // DrugName and DrugName2: the generic name as it stands (a drug-database text), the first in
    // the form's drug colour, the second inside the consent sentence.
    static QString drugName(const QString &genericName);
    static QString drugName2(const QString &genericName);
};
