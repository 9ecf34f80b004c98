/*
 * Tests SheetFiller against a tiny template written into a temporary folder with one div per
 * element id. Each div holds a marker text. sheets() pairs each fill step with the fragments the
 * page builders produce for it, and each element's content is compared with that fragment after
 * the same HTML parsing. The tests check several things: that only the listed elements change,
 * that typed text is escaped wherever it lands, and that a missing element raises a DxoError
 * naming the template and the id. They also check that filling the body keeps the head, and that
 * the Proheart form needs no elements.
 */
#include "ClientSheetFragments.h"
#include "ConsentFormFragments.h"
#include "DxoError.h"
#include "HtmlDocument.h"
#include "PageFragments.h"
#include "PrescriptionSheetFragments.h"
#include "SheetFiller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using Query = ClientInfoChoice::Query;

// Every element any sheet fills, each holding its template text.
const QStringList Ids{"DocHeader",        "PracticeInfo",  "txtClientInfoHdr", "txtClientInfo",
                      "txtWashoutPeriodHdr", "txtWashoutPeriod", "txtPrescription", "txtVetCommentsHdr",
                      "txtVetComments",   "DrugName",      "DrugName2"};
// Each div starts with this; an element still holding it afterwards was not written.
const QString TemplateText = QStringLiteral("as templated");
// The template's file name, which missing-element errors must include.
const QString TemplateName = QStringLiteral("prnTiny.htm");

// The & in the name makes escaping in the practice lines visible.
const PracticeInfo Practice{"Valley & Vet", "12 Main St", "", "Springfield", "IL", "62701", "555-0100"};
const QList<AnimalTextRow> Rows{{"Small Animal", "General", "Give with food."},
                                {"Small Animal", "Cats", "Watch cats."}};
// Typed text with markup, so that a box that goes in unescaped shows.
const WriterTexts Writer{"Smith <J>", "Rex & Co", "Your animal has been prescribed <i>Carprofen</i>.", "<with food>"};
// Starts with a blank, as brandList's output does.
const QString Brands = QStringLiteral(" Novox, Rimadyl");

// ClientInfoChoice takes the size first, then the type; the rows and washout text are the same for
// every sheet.
DrugSheetValues drug(const QString &size, const QString &type)
{
    return {QStringLiteral("Carprofen"), ClientInfoChoice{size, type}, Rows, QStringLiteral("Wait seven days.")};
}

// What a fragment reads as once an element holds it: put through the same parser.
QString asFilled(const QString &fragment)
{
    // Putting the fragment into an element and reading it back gives the parser's form of it, so
    // expectation and filled element get the same rewriting.
    const auto document = HtmlDocument::fromHtml(QStringLiteral("<html><body><div id=\"x\"></div></body></html>"));
    document->setInnerHtml(QStringLiteral("x"), fragment);
    return document->innerHtml(QStringLiteral("x"));
}

using Fragments = std::map<QString, QString>;

// A fill step under test. Elements missing from fragments must still hold TemplateText afterwards.
struct Sheet {
    const char *name;
    std::function<void(SheetFiller &)> fill;
    Fragments fragments; // what each element the step writes holds afterwards
};

QList<Sheet> sheets()
{
    using C = ClientSheetFragments;
    using P = PrescriptionSheetFragments;
    // Small with type Cats asks by type; Both with no type asks by size, as the paired Query
    // values below state.
    const DrugSheetValues byType = drug(QStringLiteral("Small"), QStringLiteral("Cats"));
    const DrugSheetValues bySize = drug(QStringLiteral("Both"), QString());
    // The client and the prescription sheets each build their own client/patient lines from the
    // writer's boxes.
    const ClientPatientLines clientLines = C::clientPatientLines(Writer.client, Writer.patient);
    const ClientPatientLines prescriptionLines = P::clientPatientLines(Writer.client, Writer.patient);
    // A client sheet writes three elements: the header with the brands, the grouped rows with the
    // client lines added per variant and query, and the washout. It leaves the washout header
    // untouched.
    const auto clientSheet = [&](PageVariant variant, const DrugSheetValues &values, Query query) {
        const QString grouped = C::withClientLines(variant, C::grouped(variant, Rows), clientLines, query);
        return Fragments{{"txtClientInfoHdr", C::header(variant, "Carprofen", Brands, query)},
                         {"txtClientInfo", C::clientInfo(variant, grouped, query)},
                         {"txtWashoutPeriod", C::washout(variant, values.washoutComments)}};
    };
    // Shared by the prescription and the drug information sheets, which differ only in the
    // prescription and comment elements.
    const Fragments drugPart{{"txtClientInfoHdr", P::header("Carprofen")},
                             {"txtClientInfo", P::clientInfo(P::grouped(Rows))},
                             {"txtWashoutPeriodHdr", P::washoutHeader()},
                             {"txtWashoutPeriod", P::washout("Wait seven days.")}};
    // std::map::insert keeps base's entry when a key repeats, so `more` can only add elements.
    const auto with = [](Fragments base, const Fragments &more) {
        base.insert(more.begin(), more.end());
        return base;
    };
    // A headed consent form writes its title, the practice and the drug name in two places.
    const auto consentForm = [](ConsentForm form) {
        return Fragments{{"DocHeader", PageFragments::docHeader(ConsentFormFragments::title(form))},
                         {"PracticeInfo", PageFragments::practiceInfo(Practice)},
                         {"DrugName", ConsentFormFragments::drugName("Carprofen")},
                         {"DrugName2", ConsentFormFragments::drugName2("Carprofen")}};
    };

    // The drug information sheet gets an empty prescription block and empty comment blocks. The
    // print library's client sheet gets empty writer boxes. The Proheart form expects no element
    // to change.
    return {
        {"head", [](SheetFiller &f) { f.fillHead(SheetFiller::DataSheetTitle, Practice); },
         {{"DocHeader", PageFragments::docHeader("Veterinary Pharmaceutical Data Sheet")},
          {"PracticeInfo", PageFragments::practiceInfo(Practice)}}},
        {"client sheet, print window, by type",
         [=](SheetFiller &f) { f.fillClientSheet(PageVariant::PrintWindow, byType, Brands, Writer); },
         clientSheet(PageVariant::PrintWindow, byType, Query::ByType)},
        {"client sheet, print window, by size",
         [=](SheetFiller &f) { f.fillClientSheet(PageVariant::PrintWindow, bySize, Brands, Writer); },
         clientSheet(PageVariant::PrintWindow, bySize, Query::BySize)},
        {"client sheet, preview",
         [=](SheetFiller &f) { f.fillClientSheet(PageVariant::Preview, bySize, Brands, Writer); },
         clientSheet(PageVariant::Preview, bySize, Query::BySize)},
        {"client sheet, print library",
         [=](SheetFiller &f) { f.fillClientSheet(PageVariant::PrintLibrary, byType, Brands, WriterTexts{}); },
         clientSheet(PageVariant::PrintLibrary, byType, Query::ByType)},
        {"prescription", [=](SheetFiller &f) { f.fillPrescriptionSheet(byType, Writer); },
         with(drugPart, {{"txtPrescription", P::prescription(prescriptionLines, Writer.prescription)},
                         {"txtVetComments", P::vetComments(PageVariant::PrintWindow, Writer.comments)}})},
        {"drug information", [=](SheetFiller &f) { f.fillDrugInfoSheet(byType); },
         with(drugPart, {{"txtPrescription", P::prescription({}, QString())},
                         {"txtVetCommentsHdr", P::emptyBlock()},
                         {"txtVetComments", P::emptyBlock()}})},
        {"anesthesia consent form",
         [](SheetFiller &f) { f.fillConsentForm(ConsentForm::Anesthesia, Practice, "Carprofen"); },
         consentForm(ConsentForm::Anesthesia)},
        {"off-label consent form",
         [](SheetFiller &f) { f.fillConsentForm(ConsentForm::OffLabel, Practice, "Carprofen"); },
         consentForm(ConsentForm::OffLabel)},
        {"Proheart consent form",
         [](SheetFiller &f) { f.fillConsentForm(ConsentForm::Proheart, Practice, "Carprofen"); }, {}},
    };
}

// Each test builds its page through page(), which writes the template file anew and loads it from
// disk, so errors can name the file.
class SheetFillerTest : public ::testing::Test {
protected:
    // The tiny template in a temporary folder, with every element but `without`.
    std::shared_ptr<HtmlDocument> page(const QString &without = QString())
    {
        QString body;
        for (const QString &id : Ids) {
            // Leaving out `without` is how a missing element is provoked.
            if (id != without)
                body += QStringLiteral("<div id=\"%1\">%2</div>").arg(id, TemplateText);
        }
        const QString path = QDir(folder.path()).filePath(TemplateName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QStringLiteral("<html><head><title>Tiny</title></head><body>%1</body></html>").arg(body).toUtf8());
        file.close();
        return HtmlDocument::fromFile(path);
    }

    // Holds the template file; QTemporaryDir removes the folder when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(SheetFillerTest, EachElementGetsItsFragmentAndNoOtherElementIsTouched)
{
    for (const Sheet &sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        // A fresh page for each sheet, so one step's writes cannot carry over into the next check.
        const auto document = page();
        SheetFiller filler(*document);
        sheet.fill(filler);
        for (const QString &id : Ids) {
            const auto written = sheet.fragments.find(id);
            // A listed element must match its fragment as parsed; an unlisted one must keep the
            // template text.
            const QString expected = written == sheet.fragments.end() ? TemplateText : asFilled(written->second);
            EXPECT_EQ(document->innerHtml(id), expected) << qPrintable(id);
        }
    }
}

// Typed text is escaped wherever it lands, so "<with food>" prints as typed; the sentence is
// HTML already and goes in as it stands.
TEST_F(SheetFillerTest, TheWritersBoxesLandWhereTheSheetPrintsThem)
{
    const auto document = page();
    SheetFiller filler(*document);
    // Writer's client, patient and comments hold <, > or &, so unescaped text would show as markup
    // here.
    filler.fillPrescriptionSheet(drug(QStringLiteral("Small"), QStringLiteral("Cats")), Writer);
    const QString prescription = document->innerHtml(QStringLiteral("txtPrescription"));
    EXPECT_TRUE(prescription.contains(QStringLiteral("Smith &lt;J&gt;"))) << qPrintable(prescription);
    EXPECT_TRUE(prescription.contains(QStringLiteral("Rex &amp; Co"))) << qPrintable(prescription);
    EXPECT_TRUE(prescription.contains(QStringLiteral("<i>Carprofen</i>"))) << qPrintable(prescription);
    EXPECT_TRUE(document->innerHtml(QStringLiteral("txtVetComments")).contains(QStringLiteral("&lt;with food&gt;")));

    // The printed client sheet ends its rows with the writer's client and patient; the print
    // library's never names them.
    filler.fillClientSheet(PageVariant::PrintWindow, drug(QStringLiteral("Both"), QString()), Brands, Writer);
    // The print window's client sheet appends the client and patient after an <hr>, escaped.
    EXPECT_TRUE(document->innerHtml(QStringLiteral("txtClientInfo"))
                    .endsWith(QStringLiteral("<hr>Client: Smith &lt;J&gt;<br>Patient: Rex &amp; Co")));
    // Filling the print library's sheet over the same page replaces txtClientInfo, and the
    // writer's names must not come back.
    filler.fillClientSheet(PageVariant::PrintLibrary, drug(QStringLiteral("Both"), QString()), Brands, Writer);
    EXPECT_FALSE(document->innerHtml(QStringLiteral("txtClientInfo")).contains(QStringLiteral("Smith")));
}

TEST_F(SheetFillerTest, AMissingElementIsAnErrorNamingTemplateAndId)
{
    // Only elements a step writes are removed, one at a time; the Proheart step lists none and
    // adds no cases.
    for (const Sheet &sheet : sheets()) {
        for (const auto &[id, fragment] : sheet.fragments) {
            SCOPED_TRACE(std::string(sheet.name) + ", without " + id.toStdString());
            const auto document = page(id);
            SheetFiller filler(*document);
            try {
                sheet.fill(filler);
                // Reached only when the fill step returns without throwing.
                ADD_FAILURE() << "no error";
            } catch (const DxoError &error) {
                EXPECT_TRUE(error.description().contains(TemplateName)) << qPrintable(error.description());
                // The id must appear in double quotes, e.g. "\"txtClientInfo\"".
                EXPECT_TRUE(error.description().contains(QStringLiteral("\"%1\"").arg(id)))
                    << qPrintable(error.description());
            }
        }
    }
}

// The print window fills the head, asks for the client information and only then fills the
// body: the body leaves the head as it was filled.
TEST_F(SheetFillerTest, TheBodyFollowsTheHeadWithoutUndoingIt)
{
    const auto document = page();
    // The head is filled by its own filler, and the client information element must still be
    // untouched afterwards.
    SheetFiller(*document).fillHead(SheetFiller::DataSheetTitle, Practice);
    const QString header = document->innerHtml(QStringLiteral("DocHeader"));
    const QString practice = document->innerHtml(QStringLiteral("PracticeInfo"));
    EXPECT_EQ(document->innerHtml(QStringLiteral("txtClientInfo")), TemplateText);

    const DrugSheetValues cats = drug(QStringLiteral("Small"), QStringLiteral("Cats"));
    // A second filler on the same document, as the print window does after asking for client
    // information.
    SheetFiller(*document).fillClientSheet(PageVariant::PrintWindow, cats, Brands, Writer);
    EXPECT_EQ(document->innerHtml(QStringLiteral("DocHeader")), header);
    EXPECT_EQ(document->innerHtml(QStringLiteral("PracticeInfo")), practice);
    // The head escapes the practice name: "Valley & Vet" → "Valley &amp; Vet".
    EXPECT_TRUE(practice.contains(QStringLiteral("Valley &amp; Vet"))) << qPrintable(practice);
    EXPECT_NE(document->innerHtml(QStringLiteral("txtClientInfo")), TemplateText);
}

// The Proheart 6 form has none of the headed forms' elements and needs none.
TEST_F(SheetFillerTest, TheProheartFormPrintsAsItsTemplateStands)
{
    // A page with no element ids; filling the Proheart form must neither throw nor change the
    // HTML.
    const auto document = HtmlDocument::fromHtml(QStringLiteral("<html><body><p>Proheart 6</p></body></html>"));
    const QString before = document->toHtml();
    SheetFiller(*document).fillConsentForm(ConsentForm::Proheart, Practice, QStringLiteral("Carprofen"));
    EXPECT_EQ(document->toHtml(), before);
}

}
