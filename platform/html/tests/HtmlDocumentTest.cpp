/*
 * Tests HtmlDocument on templates written into a temporary folder. The tests cover filling
 * elements by id, keeping the rest of the markup, and confining fragments to their element. They
 * also cover reporting missing ids and stale handles as DxoError, loading a frameset's frames as
 * documents, and decoding files by their declared charset.
 */
#include "DxoError.h"
#include "HtmlDocument.h"
#include "HtmlFrame.h"
#include "PageTestSupport.h"

#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using PageTestSupport::writePage;

namespace {

// DocHeader and PracticeInfo are the elements the tests fill, and their placeholder texts show
// whether a fill replaced them; Untouched, with nested markup, must come out as it went in.
const QByteArray SheetTemplate =
    "<html><head><title>Client Sheet</title></head><body>\n"
    "<table><tr><td id=\"DocHeader\">header here</td></tr>\n"
    "<tr><td><div id=\"PracticeInfo\">practice here</div></td></tr></table>\n"
    "<p id=\"Untouched\">Keep <i>me</i> as I am</p>\n"
    "</body></html>\n";

class HtmlDocumentTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Each call writes the template anew to prnSheet.htm in this test's own folder and returns its
    // path.
    QString sheetPath() { return writePage(dir.path(), QStringLiteral("prnSheet.htm"), SheetTemplate); }
};

TEST_F(HtmlDocumentTest, FillsTwoElementsAndLeavesTheRestOfTheTemplateAlone)
{
    auto doc = HtmlDocument::fromFile(sheetPath());
    // Taken before any fill, so the later comparison shows that filling other elements left it
    // alone.
    const QString untouchedBefore = doc->innerHtml(QStringLiteral("Untouched"));

    doc->getElementById(QStringLiteral("DocHeader"))
        .setInnerHTML(QStringLiteral("<font face='Arial,Verdana'><h4>Client Information</h4></font>"));
    doc->setInnerHtml(QStringLiteral("PracticeInfo"),
                      QStringLiteral("<font face='Arial,Verdana' size='4'><b>Valley Vet</b></font><br>"));

    // Single-quoted attributes come back double-quoted: innerHtml returns the markup as
    // re-serialized, not the text given.
    EXPECT_EQ(doc->innerHtml(QStringLiteral("DocHeader")),
              QStringLiteral("<font face=\"Arial,Verdana\"><h4>Client Information</h4></font>"));
    EXPECT_EQ(doc->innerHtml(QStringLiteral("PracticeInfo")),
              QStringLiteral("<font face=\"Arial,Verdana\" size=\"4\"><b>Valley Vet</b></font><br>"));
    EXPECT_EQ(doc->innerHtml(QStringLiteral("Untouched")), untouchedBefore);
    EXPECT_EQ(doc->title(), QStringLiteral("Client Sheet"));
    EXPECT_EQ(doc->templateName(), QStringLiteral("prnSheet.htm"));
    EXPECT_TRUE(doc->url().startsWith(QStringLiteral("file:///")));

    const QString html = doc->toHtml();
    EXPECT_FALSE(html.contains(QStringLiteral("header here")));
    EXPECT_FALSE(html.contains(QStringLiteral("practice here")));
    // A second write replaces the first, it does not add to it.
    doc->setInnerHtml(QStringLiteral("DocHeader"), QStringLiteral("again"));
    EXPECT_EQ(doc->innerHtml(QStringLiteral("DocHeader")), QStringLiteral("again"));
}

TEST_F(HtmlDocumentTest, NestedMarkupNonBreakingSpacesAndBreaksSurvive)
{
    auto doc = HtmlDocument::fromFile(sheetPath());
    doc->setInnerHtml(QStringLiteral("PracticeInfo"),
                      QStringLiteral("<font face=\"Arial,Verdana\" size=\"2\"><Strong>- General Interactions</Strong>"
                                     "</font><br><font color=\"red\">one\r\ntwo <b>x & y < z</b></font>&nbsp;<br>"));

    const QString html = doc->toHtml();
    // Tag names come back in lower case, and "&nbsp;" stays an entity.
    EXPECT_TRUE(html.contains(QStringLiteral("<strong>- General Interactions</strong></font><br>"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("&nbsp;<br>"))) << qPrintable(html);
    // A bare "&" and "<" in text are escaped on output.
    EXPECT_TRUE(html.contains(QStringLiteral("<b>x &amp; y &lt; z</b>"))) << qPrintable(html);

    QTextDocument shown;
    shown.setHtml(html);
    const QString text = shown.toRawText();
    // Rendered by QTextDocument, the <br> after the heading becomes the line separator U+2028 and
    // &nbsp; a non-breaking space.
    EXPECT_TRUE(text.contains(QStringLiteral("- General Interactions\u2028"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QChar(0x00A0)));
    EXPECT_TRUE(text.contains(QStringLiteral("x & y < z")));
}

TEST_F(HtmlDocumentTest, StrayEndTagsInAFragmentCannotCloseTheTemplate)
{
    auto doc = HtmlDocument::fromFile(sheetPath());
    // The end tags for div, td and table inside the fragment are dropped instead of closing the
    // template's elements, and the open <p> is closed inside the filled element.
    doc->setInnerHtml(QStringLiteral("PracticeInfo"), QStringLiteral("a</div></td></table>b<p>open"));
    EXPECT_EQ(doc->innerHtml(QStringLiteral("PracticeInfo")), QStringLiteral("ab<p>open</p>"));
    EXPECT_TRUE(doc->hasElement(QStringLiteral("Untouched")));
    // The element after the filled one is still where it was.
    EXPECT_EQ(doc->innerHtml(QStringLiteral("Untouched")), QStringLiteral("Keep <i>me</i> as I am"));
}

TEST_F(HtmlDocumentTest, AMissingIdIsAnErrorNamingTemplateAndIdAndChangesNothing)
{
    auto doc = HtmlDocument::fromFile(sheetPath());
    const QString before = doc->toHtml();
    // An unknown id, an id differing only in case and the empty id all fail, so ids match exactly.
    for (const QString &id : {QStringLiteral("txtWashoutPeriod"), QStringLiteral("practiceinfo"), QString()}) {
        try {
            doc->setInnerHtml(id, QStringLiteral("x"));
            ADD_FAILURE() << "no error for " << qPrintable(id);
        } catch (const DxoError &e) {
            EXPECT_TRUE(e.description().contains(QStringLiteral("prnSheet.htm"))) << qPrintable(e.description());
            // The message quotes the id, so an empty id shows as "".
            EXPECT_TRUE(e.description().contains(QStringLiteral("\"%1\"").arg(id))) << qPrintable(e.description());
        }
        EXPECT_THROW(doc->getElementById(id), DxoError);
    }
    // None of the failed fills changed the document.
    EXPECT_EQ(doc->toHtml(), before);

    // A handle whose element went away reports it instead of writing into freed memory.
    HtmlElement header = doc->getElementById(QStringLiteral("PracticeInfo"));
    // Inner lives inside DocHeader's content, so the next refill of DocHeader removes it.
    doc->setInnerHtml(QStringLiteral("DocHeader"), QStringLiteral("<span id=\"Inner\">i</span>"));
    HtmlElement inner = doc->getElementById(QStringLiteral("Inner"));
    doc->setInnerHtml(QStringLiteral("DocHeader"), QStringLiteral("gone"));
    // The handle to the removed element throws, while PracticeInfo's handle, unaffected by the
    // refill, still writes.
    EXPECT_THROW(inner.setInnerHTML(QStringLiteral("x")), DxoError);
    EXPECT_NO_THROW(header.setInnerHTML(QStringLiteral("still here")));
}

TEST_F(HtmlDocumentTest, AFramesetLoadsItsFramesAsDocumentsToFill)
{
    writePage(dir.path(), QStringLiteral("nav.htm"), "<html><body>navigation</body></html>");
    writePage(dir.path(), QStringLiteral("mono.htm"),
              "<html><head><title>Monograph</title></head><body><a name=\"top\"></a>"
              "<div id=\"txtGenericName\">name</div></body></html>");
    // The parent page holds four frames: two local pages, a missing file and a network address;
    // the second frame's src carries a fragment.
    const QString parent = writePage(dir.path(), QStringLiteral("parent.htm"),
                                     "<html><head><title>Parent</title></head><frameset cols=\"25%,*\">"
                                     "<frame name=\"nav\" src=\"nav.htm\"><frame name=\"mono\" src=\"mono.htm#top\">"
                                     "<frame src=\"missing.htm\"><frame src=\"http://example.com/x.htm\">"
                                     "</frameset></html>");
    auto doc = HtmlDocument::fromFile(parent);
    ASSERT_TRUE(doc->isFrameset());
    ASSERT_EQ(doc->frameCount(), 4);

    // Frames are indexed from zero, so frame(1) is mono.htm, and its document can be filled like a
    // top-level one.
    HtmlFrame *monograph = doc->frame(1);
    EXPECT_EQ(monograph->name(), QStringLiteral("mono"));
    monograph->Document()->setInnerHtml(QStringLiteral("txtGenericName"), QStringLiteral("Amoxicillin<br>"));
    EXPECT_EQ(monograph->Document()->innerHtml(QStringLiteral("txtGenericName")), QStringLiteral("Amoxicillin<br>"));
    EXPECT_EQ(monograph->Document()->title(), QStringLiteral("Monograph"));
    monograph->setLocationHash(QStringLiteral("#top"));
    // setLocationHash is given the leading "#", but locationHash returns the fragment without it.
    EXPECT_EQ(monograph->locationHash(), QStringLiteral("top"));

    // A missing frame shows a message page; an address on the network is never fetched.
    EXPECT_TRUE(doc->frame(2)->Document()->toHtml().contains(QStringLiteral("could not be opened")));
    // The network frame gets a blank document instead of the page.
    EXPECT_EQ(doc->frame(3)->Document()->url(), QStringLiteral("about:blank"));
    // Valid indices run from 0 to 3; 4 and -1 both throw.
    EXPECT_THROW(doc->frame(4), DxoError);
    EXPECT_THROW(doc->frame(-1), DxoError);
}

TEST_F(HtmlDocumentTest, ReadsUnreadablePagesAsErrorsAndHonoursTheDeclaredCharset)
{
    // A missing file and a folder both throw rather than giving an empty document.
    EXPECT_THROW(HtmlDocument::fromFile(dir.filePath(QStringLiteral("none.htm"))), DxoError);
    EXPECT_THROW(HtmlDocument::fromFile(dir.path()), DxoError);

    const QString latin1 = writePage(dir.path(), QStringLiteral("latin.htm"),
                                     "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                     "charset=windows-1252\"><title>Caf\xe9</title></head><body></body></html>");
    // The meta tag declares windows-1252, so the byte after "Caf" is read as é.
    EXPECT_EQ(HtmlDocument::fromFile(latin1)->title(), QStringLiteral("Caf\u00e9"));
    const QString utf8 = writePage(dir.path(), QStringLiteral("utf8.htm"),
                                   "<html><head><title>Caf\xc3\xa9</title></head><body></body></html>");
    // With no charset declared, the same title written as UTF-8 bytes also reads as é.
    EXPECT_EQ(HtmlDocument::fromFile(utf8)->title(), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(HtmlDocument::blank()->url(), QStringLiteral("about:blank"));
}

}
