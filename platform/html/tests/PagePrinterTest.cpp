#include "HtmlDocument.h"
#include "HtmlView.h"
#include "PageSetup.h"
#include "PageTestSupport.h"
#include "PrintSink.h"
#include "ScopedTestEnvironment.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace {

// A page of numbered words in long paragraphs, lists and lines broken by <br>, long enough
// for three pages or more: paragraphs run over the page breaks wherever the font puts them.
QByteArray longPage(int *wordCount)
{
    QByteArray html = "<html><head><title>Long Sheet</title></head><body style=\"font-family: Arial; font-size: 11pt\">";
    int word = 0;
    const auto words = [&word](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i)
            text += PageTestSupport::numberedWord(++word).toLatin1() + ' ';
        return text;
    };
    for (int p = 0; p < 24; ++p) {
        html += "<p>" + words(70) + "</p>";
        if (p % 8 == 7) {
            html += "<ul><li>" + words(30) + "</li>";
            html += "<li>" + words(30) + "</li></ul>";
        }
    }
    // Lines broken by <br> on a shaded ground, as the monograph's texts are.
    html += "<div style=\"background-color: #e8eef5; margin-left: 8px\">";
    for (int line = 0; line < 60; ++line)
        html += words(9) + "<br>";
    html += "</div>";
    *wordCount = word;
    return html + "</body></html>";
}

class PagePrinterTest : public ::testing::TestWithParam<QString> {
protected:
    ScopedTestEnvironment env;
    QTemporaryDir out;
    const PrintSink::PdfOutputScope pdfOutput{out.filePath(QStringLiteral("long.pdf"))};

    void SetUp() override { PageSetup::createDefaultsIfMissing(); }
};

// Every line of the page is printed once, on the page where it shows: no line of one page
// is printed again, clipped, above the header of the next, whatever the font.
TEST_P(PagePrinterTest, EveryBodyLinePrintsOnceOnThePageWhereItShows)
{
    const PageTestSupport::ScopedArialFont font(GetParam());
    int wordCount = 0;
    HtmlView view;
    view.Navigate2(PageTestSupport::writePage(env.programDir(), QStringLiteral("long.htm"), longPage(&wordCount)));
    ASSERT_TRUE(view.ExecWB(HtmlView::CommandPrint, HtmlView::OptionDontPrompt).printed());

    const QString pdf = PrintSink::lastOutputFile();
    const auto pages = PageTestSupport::pdfLines(pdf);
    ASSERT_GE(pages.size(), 3);
    const QString url = view.Document()->url();
    const auto headers = PageTestSupport::pdfHeadersAndFooters(pdf);
    QStringList bodyWords;
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(headers[i].headerLeft, QStringLiteral("Long Sheet"));
        EXPECT_EQ(headers[i].headerRight, QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()));
        EXPECT_EQ(headers[i].footerLeft, url);
        for (int line = 1; line + 1 < pages[i].size(); ++line) {
            for (const auto &word : pages[i][line].words)
                bodyWords << word.text;
        }
    }
    // Between the headers and the footers every word once, in the order it was written.
    const QStringList expected = PageTestSupport::numberedWords(wordCount);
    EXPECT_EQ(PageTestSupport::firstDifference(bodyWords, expected), QString());
    EXPECT_EQ(PageTestSupport::firstDifference(PageTestSupport::numberedWordsInTextLayer(pdf), expected), QString());
}

INSTANTIATE_TEST_SUITE_P(Fonts, PagePrinterTest, ::testing::ValuesIn(PageTestSupport::PageTestFonts),
                         [](const auto &info) { return info.param.split(QLatin1Char(' ')).first().toStdString(); });

}
