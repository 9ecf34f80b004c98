#pragma once

#include "ClientInfoChoice.h"
#include "ClientSheetFragments.h"
#include "ConsentFormFragments.h"
#include "PageVariant.h"

#include <QString>

class HtmlView;

// What the print windows (the hidden print window and the preview) do to the page in their
// view: load a template from the program folder and fill its elements. Errors (a template that
// cannot be read, a missing element or practice value, a failing query) reach the caller.
namespace PrintPage {

// The client information sheet's template and the title of both sheets.
inline const QString ClientSheetTemplate = QStringLiteral("prnClientInfo.htm");
inline const QString DataSheetTitle = QStringLiteral("Veterinary Pharmaceutical Data Sheet");

// Loads the template; an error naming it when it cannot be read.
void loadTemplate(HtmlView &view, const QString &fileName);
// DocHeader: the title.
void SetDocHeader(HtmlView &view, const QString &title);
// PracticeInfo: the practice's name, address and phone from the settings.
void FillPracticeInfo(HtmlView &view);

// The client and patient lines of the client information sheet: the prescription writer's
// boxes while it is loaded, whoever started the sheet; empty lines otherwise.
ClientPatientLines clientSheetLines();

// The client information sheet's own elements, once the option dialog has answered: the drug
// line with its brands, the chosen rows with the client and patient lines, and the washout.
void fillClientInfo(HtmlView &view, PageVariant variant, qint16 drugID, const QString &genName,
                    const QString &brandList, const ClientInfoChoice &choice, const ClientPatientLines &lines);

// Loads the consent form's template; a headed form also gets its title, the practice and the
// drug's name in DrugName and DrugName2.
void fillConsentForm(HtmlView &view, ConsentForm form, const QString &genName);

}
