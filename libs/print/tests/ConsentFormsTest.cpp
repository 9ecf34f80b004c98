/*
 * Checks the three consent-form prints end to end. Each print fills the library's hidden window
 * from a template, writes a PDF through the fixture's output scope and puts the page setup back.
 * The fixture gives a small drug database, the practice's settings and a counted print dialog.
 * Each case calls forgetPrint before printing, so printed() and the PDF reads show only that
 * print.
 */
#include "KorprintTestSupport.h"

namespace {

using KorprintTest::asFilled;
using PageTestSupport::HeaderFooterText;

class ConsentForms : public KorprintTest::KorprintFixture {
protected:
    // How often a word stands in the PDF's text.
    int wordCount(const QString &word) const
    {
        // Counts the PDF's words that contain `word`, not words equal to it, so a word with
        // punctuation attached still counts.
        int count = 0;
        for (const auto &found : PageTestSupport::pdfWords(pdf())) {
            if (found.text.contains(word))
                ++count;
        }
        return count;
    }
};

// The anesthesia and off-label forms are headed with their title and the practice, and name
// the drug looked up by its ID twice.
TEST_F(ConsentForms, TheNamedFormsCarryTheirTitleThePracticeAndTheDrugTwice)
{
    // One table drives both named forms, so each form is held to the same checks; SCOPED_TRACE
    // names the form that failed.
    const struct {
        const char *pageTitle;
        const char *title;
        std::function<void()> print;
    } forms[] = {
        {"Anesthesia Consent Form", "AUTHORIZATION FOR ANESTHESIA AND PROFESSIONAL SERVICES",
         [] { QELComPrint().PrintAnesthesiaConsentForm(5, false); }},
        {"Off-Label Drug Use Consent Form", "AUTHORIZATION FOR OFF LABEL DRUG USE",
         [] { QELComPrint().PrintOffLabelConsentForm(5, false); }},
    };
    for (const auto &form : forms) {
        SCOPED_TRACE(form.pageTitle);
        // Deletes the previous form's PDF so this pass cannot pass on the other form's output.
        forgetPrint();
        form.print();
        // asFilled sends the expected fragment through the same parser, so quoting and tag-case
        // differences in the template do not fail the comparison.
        EXPECT_EQ(filled("DocHeader"),
                  asFilled(QStringLiteral("<font face='Arial,Verdana'><h4>%1</h4></font>").arg(QLatin1String(form.title))));
        EXPECT_EQ(filled("DrugName"),
                  asFilled("<font face=\"Arial,Verdana\" size=\"2\" color=\"#003366\"><b>Carprofen</b></font>"));
        // The second drug field takes the bare name with no markup; together with DrugName this is
        // where the count of two at the end comes from.
        EXPECT_EQ(filled("DrugName2"), QStringLiteral("Carprofen"));
        EXPECT_FALSE(window()->isVisible());

        ASSERT_TRUE(printed());
        const QList<HeaderFooterText> headers = PageTestSupport::pdfHeadersAndFooters(pdf());
        // Asserted, so first() and last() below never run on an empty list.
        ASSERT_FALSE(headers.isEmpty());
        EXPECT_EQ(headers.first().headerLeft, QLatin1String(form.pageTitle));
        EXPECT_EQ(headers.last().footerRight, QStringLiteral("Printed By DXO"));
        for (const char *text : {form.title, "Valley Vet", "12 Main St", "Springfield, IL 62701", "555-0100"})
            EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
        // Exactly two: the DrugName and DrugName2 fields. A third appearance anywhere on the page
        // fails this.
        EXPECT_EQ(wordCount(QStringLiteral("Carprofen")), 2);
        expectPageSetupPutBack();
    }
    // Checked once, after both forms, so neither pass raised a message box.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ConsentForms, TheProheartFormPrintsAsItsTemplateStands)
{
    // The anesthesia form is printed first so the window's page already holds the drug and
    // practice text; the checks at the end show none of it carries over into the third form.
    QELComPrint().PrintAnesthesiaConsentForm(5, false);
    forgetPrint();
    QELComPrint().PrintProheartConsentForm(false);

    // The third form loads its own template from the library folder rather than reusing the page
    // already loaded.
    EXPECT_EQ(window()->WebBrowser3()->Document()->filePath(), QELComPrint::libraryFolder() + QStringLiteral("/prnPCF.htm"));
    EXPECT_FALSE(window()->isVisible());
    ASSERT_TRUE(printed());
    EXPECT_EQ(PageTestSupport::pdfHeadersAndFooters(pdf()).first().headerLeft, QStringLiteral("Proheart 6 Consent Form"));
    for (const char *text : {"What Proheart 6 is", "I consent to my dog receiving the Proheart 6 injection."})
        EXPECT_TRUE(hasLineContaining(QLatin1String(text))) << text;
    for (const char *text : {"Valley Vet", "Carprofen", "AUTHORIZATION"})
        EXPECT_FALSE(hasLineContaining(QLatin1String(text))) << text;
    expectPageSetupPutBack();
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ConsentForms, TheDialogFlagShowsThePrintDialogOnceOrNotAtAll)
{
    // UseDefaultPrinter is set to True, yet the dialog still appears when the flag asks for it, so
    // the count depends on the flag alone.
    settingsKey().Values().Add(QStringLiteral("UseDefaultPrinter"), QStringLiteral("True"));
    const struct {
        const char *name;
        std::function<void(bool)> print;
    } forms[] = {
        {"anesthesia", [](bool dialog) { QELComPrint().PrintAnesthesiaConsentForm(2, dialog); }},
        {"off-label", [](bool dialog) { QELComPrint().PrintOffLabelConsentForm(2, dialog); }},
        {"Proheart 6", [](bool dialog) { QELComPrint().PrintProheartConsentForm(dialog); }},
    };
    for (const auto &form : forms) {
        for (const bool dialog : {true, false}) {
            SCOPED_TRACE(std::string(form.name) + (dialog ? " with" : " without") + " the dialog");
            forgetPrint();
            // Reset for each run so the count reflects one print only: 1 with the flag, 0 without.
            printDialogs = 0;
            form.print(dialog);
            EXPECT_EQ(printDialogs, dialog ? 1 : 0);
            EXPECT_TRUE(printed());
            expectPageSetupPutBack();
        }
    }
}

}
