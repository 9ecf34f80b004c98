#pragma once

#include "ClientInfoChoice.h"
#include "ConsentFormFragments.h"
#include "PageVariant.h"
#include "WriterTexts.h"

#include <QString>

#include <functional>
#include <optional>

class HtmlDocument;
class PrintPane;

// What the print windows (the hidden print window and the preview) do to the page in their
// pane: load a template from the program folder, read what it prints (the practice, the drug,
// the prescription writer) and hand that to the sheet filler. Errors (a template that cannot
// be read, a missing element or practice value, a failing query) reach the caller.
namespace PrintPage {

// The template from the program folder; an error naming it when it cannot be read.
HtmlDocument &loadTemplate(PrintPane &pane, const QString &fileName);
// A data sheet's template headed with the data sheets' title and the practice.
HtmlDocument &openDataSheet(PrintPane &pane, const QString &fileName);

// The prescription writer's boxes while it is loaded (PGIsOpen), whoever started the sheet;
// all "" otherwise.
WriterTexts writerTexts();

// Asks for the client information the sheet carries; nothing when the user cancelled.
using ChoiceQuestion = std::function<std::optional<ClientInfoChoice>()>;

// The client information sheet: the template headed, then `ask`, then the drug line with its
// brands, the chosen rows with the writer's client and patient, and the washout. False when
// `ask` gave no choice; the page then stays as far as it was filled.
bool fillClientSheet(PrintPane &pane, PageVariant variant, qint16 drugID, const QString &genName,
                     const ChoiceQuestion &ask);

// Loads the consent form's template; a headed form also gets its title, the practice and the
// drug's name.
void fillConsentForm(PrintPane &pane, ConsentForm form, const QString &genName);

}
