/*
 * Checks the help book that the build places in the program folder. The topics the program opens
 * must exist and look like real pages. Every contents entry, index entry and href in the top-level
 * pages must lead to a page that pageFile accepts.
 */
#include "HelpManifest.h"
#include "ScopedTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The help book as the build lays it into the program folder.
HelpManifest shippedBook()
{
    return HelpManifest::load(QDir(ScopedTestEnvironment::builtProgramDir()).filePath(QStringLiteral("dxo.chm")));
}

// Collects the page names depth-first and skips group-only books, which have empty pages.
void collectPages(const QList<HelpContentsEntry> &entries, QStringList &pages)
{
    for (const HelpContentsEntry &entry : entries) {
        if (!entry.page.isEmpty())
            pages.append(entry.page);
        collectPages(entry.children, pages);
    }
}

TEST(ShippedHelpBook, HasAPageForEveryTopicTheProgramOpens)
{
    const HelpManifest book = shippedBook();
    EXPECT_EQ(book.window(QStringLiteral("Main")).name, QStringLiteral("Main"));
    // The Main window's home page must itself be a page of the book.
    EXPECT_FALSE(book.pageFile(book.window(QStringLiteral("Main")).home).isEmpty());
    for (const char *topic : {"prescribe_to_patient.htm", "interaction_matrix.htm", "dosage_calculator.htm",
                              "drug_search.htm", "drug_info_screen.htm", "comments.htm", "available_forms.htm",
                              "charts.htm"}) {
        const QString file = book.pageFile(QString::fromLatin1(topic));
        ASSERT_FALSE(file.isEmpty()) << topic;
        QFile page(file);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        // A real page: a title and more than a line of text.
        const QString html = QString::fromUtf8(page.readAll());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>"))) << topic;
        // More than 600 characters of HTML counts as a real page rather than a placeholder.
        EXPECT_GT(html.size(), 600) << topic;
    }
}

TEST(ShippedHelpBook, EveryContentsEntryIndexEntryAndLinkLeadsToAPageOfTheBook)
{
    const HelpManifest book = shippedBook();
    QStringList pages;
    collectPages(book.contents(), pages);
    for (const HelpIndexEntry &entry : book.index())
        pages.append(entry.page);
    EXPECT_GE(book.index().size(), 30);
    for (const QString &page : std::as_const(pages))
        EXPECT_FALSE(book.pageFile(page).isEmpty()) << qPrintable(page);

    // The capture stops at a quote or '#', so "x.htm#a" gives "x.htm" and a fragment-only "#a"
    // matches nothing. A web link would be captured and refused by pageFile.
    static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
    const QDir folder(book.pagesFolder());
    // Only *.htm files directly in the pages folder are scanned; subfolders are not.
    const QStringList files = folder.entryList({QStringLiteral("*.htm")});
    EXPECT_GE(files.size(), 10);
    for (const QString &name : files) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        for (auto it = link.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_FALSE(book.pageFile(target).isEmpty()) << qPrintable(name) << " links to " << qPrintable(target);
        }
    }
}

}
