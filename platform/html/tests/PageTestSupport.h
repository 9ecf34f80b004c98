#pragma once

#include "PageSetup.h"
#include "PrintSink.h"
#include "RegistryComponent.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <utility>

// Small helpers shared by the page tests: write a page into a folder, read a PDF back by the
// place of its words, choose the font the pages are laid out with.
namespace PageTestSupport {

inline QString writePage(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test page");
    return path;
}

// The practice the print tests head their pages with, as Practice_Settings under
// `settingsKey`; Fax too, which no page prints.
inline void addPracticeSettings(const RegistryKey &settingsKey)
{
    settingsKey.SubKeys().Add(QStringLiteral("Practice_Settings"));
    const RegistryKey practiceKey = settingsKey.SubKeys().Item(QStringLiteral("Practice_Settings"));
    const std::pair<const char *, const char *> practice[] = {
        {"Name", "Valley Vet"}, {"Addr1", "12 Main St"}, {"Addr2", ""},           {"City", "Springfield"},
        {"State", "IL"},        {"ZIP", "62701"},        {"Phone", "555-0100"}, {"Fax", "555-0199"}};
    for (const auto &[name, value] : practice)
        practiceKey.Values().Add(QLatin1String(name), QLatin1String(value));
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page, runs of blanks collapsed.
inline QStringList pdfPages(const QString &pdf)
{
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

struct Word {
    QString text;
    double xMin;
    double yMin;
    double xMax;
    double yMax;
    int page; // from 1
};

struct PdfPageSize {
    double width = 0;
    double height = 0;
};

inline QString unescapeXml(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// Every word with its box (points, from the page's top left) and page, in the order of the
// text layer; and the size of the last page.
inline QList<Word> pdfWords(const QString &pdf, PdfPageSize *pageSize = nullptr)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> words;
    int page = 0;
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression wordTag(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        const auto pageMatch = pageTag.match(line);
        if (pageMatch.hasMatch()) {
            ++page;
            if (pageSize)
                *pageSize = {pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble()};
        }
        const auto m = wordTag.match(line);
        if (m.hasMatch())
            // Compatibility form: a ligature glyph ("ﬁ") reads as its letters.
            words.append({unescapeXml(m.captured(5)).normalized(QString::NormalizationForm_KC), m.captured(1).toDouble(),
                          m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble(), page});
    }
    return words;
}

// The words that stand side by side on one line of a page, left to right.
struct PdfLine {
    int page = 0;
    double yMin = 0;
    double yMax = 0;
    QList<Word> words;

    QString text() const { return textWhere([](const Word &) { return true; }); }
    // The words that begin left, or right, of the given x, joined by blanks.
    QString leftOf(double x) const { return textWhere([x](const Word &w) { return w.xMin < x; }); }
    QString rightOf(double x) const { return textWhere([x](const Word &w) { return w.xMin >= x; }); }

    template <typename Keep>
    QString textWhere(Keep keep) const
    {
        QStringList texts;
        for (const Word &word : words) {
            if (keep(word))
                texts << word.text;
        }
        return texts.join(QLatin1Char(' '));
    }
};

// The lines of every page by their place, top to bottom, whatever order the text layer holds
// them in: a word belongs to the line its vertical middle falls in.
inline QList<QList<PdfLine>> pdfLines(const QString &pdf, PdfPageSize *pageSize = nullptr)
{
    QList<Word> words = pdfWords(pdf, pageSize);
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return a.page != b.page ? a.page < b.page : a.yMin < b.yMin;
    });
    QList<QList<PdfLine>> pages;
    for (const Word &word : words) {
        while (pages.size() < word.page)
            pages.append(QList<PdfLine>());
        QList<PdfLine> &lines = pages[word.page - 1];
        const double middle = (word.yMin + word.yMax) / 2;
        if (lines.isEmpty() || middle > lines.last().yMax)
            lines.append({word.page, word.yMin, word.yMax, {}});
        PdfLine &line = lines.last();
        line.yMin = std::min(line.yMin, word.yMin);
        line.yMax = std::max(line.yMax, word.yMax);
        line.words.append(word);
    }
    for (QList<PdfLine> &lines : pages) {
        for (PdfLine &line : lines)
            std::sort(line.words.begin(), line.words.end(), [](const Word &a, const Word &b) { return a.xMin < b.xMin; });
    }
    return pages;
}

// The text of every line of every page by place, its words joined by single blanks (a
// no-break space reads as a blank).
inline QStringList pdfLineTexts(const QString &pdf)
{
    QStringList texts;
    for (const auto &page : pdfLines(pdf)) {
        for (const auto &line : page)
            texts << line.text().replace(QChar(QChar::Nbsp), QLatin1Char(' ')).simplified();
    }
    return texts;
}

inline bool hasLineContaining(const QString &pdf, const QString &text)
{
    const QStringList lines = pdfLineTexts(pdf);
    return std::any_of(lines.begin(), lines.end(), [&text](const QString &line) { return line.contains(text); });
}

// The page setup as every print job must leave it: the defaults of the first start.
inline void expectPageSetupPutBack()
{
    const PageSetupValues after = PageSetup::current();
    EXPECT_EQ(after.header, QStringLiteral("&w&bPage &p of &P"));
    EXPECT_EQ(after.footer, QStringLiteral("&u&b&d"));
}

// Where two long word lists first part ways ("" when they are equal), for a short message.
inline QString firstDifference(const QStringList &actual, const QStringList &expected)
{
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual[i] != expected[i])
            return QStringLiteral("at %1: %2 where %3 was expected").arg(i).arg(actual[i], expected[i]);
    }
    if (actual.size() != expected.size())
        return QStringLiteral("%1 words where %2 were expected").arg(actual.size()).arg(expected.size());
    return QString();
}

// Long test pages are written as numbered words "w0001", "w0002", …: each can be found once.
inline QString numberedWord(int number)
{
    return QStringLiteral("w%1").arg(number, 4, 10, QLatin1Char('0'));
}
inline bool isNumberedWord(const QString &text)
{
    static const QRegularExpression numbered(QStringLiteral("^w\\d{4}$"));
    return numbered.match(text).hasMatch();
}
inline QStringList numberedWords(int count)
{
    QStringList words;
    for (int i = 1; i <= count; ++i)
        words << numberedWord(i);
    return words;
}
// Every numbered word of the PDF's whole text layer, sorted: a copy clipped out of sight is
// found here too.
inline QStringList numberedWordsInTextLayer(const QString &pdf)
{
    QStringList found;
    for (const auto &word : pdfWords(pdf)) {
        if (isNumberedWord(word.text))
            found << word.text;
    }
    found.sort();
    return found;
}

// What the header and the footer of one page read: the page's top and bottom line by place,
// split at the middle of the page.
struct HeaderFooterText {
    QString headerLeft;
    QString headerRight;
    QString footerLeft;
    QString footerRight;

    bool operator==(const HeaderFooterText &) const = default;
};

inline void PrintTo(const HeaderFooterText &t, std::ostream *os)
{
    *os << '{' << t.headerLeft.toStdString() << " | " << t.headerRight.toStdString() << " / "
        << t.footerLeft.toStdString() << " | " << t.footerRight.toStdString() << '}';
}

inline QList<HeaderFooterText> pdfHeadersAndFooters(const QString &pdf)
{
    PdfPageSize size;
    QList<HeaderFooterText> result;
    for (const QList<PdfLine> &lines : pdfLines(pdf, &size)) {
        if (lines.isEmpty()) {
            result.append(HeaderFooterText());
            continue;
        }
        const double middle = size.width / 2;
        result.append({lines.first().leftOf(middle), lines.first().rightOf(middle), lines.last().leftOf(middle),
                       lines.last().rightOf(middle)});
    }
    return result;
}

// Makes "Arial", the font of the page templates and of the print header and footer, stand
// for the given family while it lives, so a page test lays out the same on every machine.
class ScopedArialFont {
public:
    explicit ScopedArialFont(const QString &family) : m_previous(QFont::substitutes(QStringLiteral("Arial")))
    {
        if (!QFontDatabase::hasFamily(family))
            throw std::runtime_error(qPrintable(family + QStringLiteral(" is not installed (scripts/install-deps)")));
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        QFont::insertSubstitution(QStringLiteral("Arial"), family);
    }
    ~ScopedArialFont()
    {
        QFont::removeSubstitutions(QStringLiteral("Arial"));
        QFont::insertSubstitutions(QStringLiteral("Arial"), m_previous);
    }
    ScopedArialFont(const ScopedArialFont &) = delete;
    ScopedArialFont &operator=(const ScopedArialFont &) = delete;

private:
    QStringList m_previous;
};

// The two font sets the page tests run with: the metrics of the one change where pages and
// lines break.
inline const QStringList PageTestFonts{QStringLiteral("DejaVu Sans"), QStringLiteral("Nimbus Sans")};

// Takes DXO_PRINT_TO_PDF away while it lives, so a print goes where the test says.
class WithoutPdfEnvironment {
public:
    WithoutPdfEnvironment() : m_value(qgetenv(PrintSink::PdfEnvironmentVariable)), m_had(qEnvironmentVariableIsSet(PrintSink::PdfEnvironmentVariable))
    {
        qunsetenv(PrintSink::PdfEnvironmentVariable);
    }
    ~WithoutPdfEnvironment()
    {
        if (m_had)
            qputenv(PrintSink::PdfEnvironmentVariable, m_value);
    }
    WithoutPdfEnvironment(const WithoutPdfEnvironment &) = delete;
    WithoutPdfEnvironment &operator=(const WithoutPdfEnvironment &) = delete;

private:
    QByteArray m_value;
    bool m_had;
};

// The print queues of the test services' CUPS scheduler (scripts/test-services, which starts
// them only as root): one that takes jobs, one that refuses jobs, one that refuses this user's
// jobs. A test that prints to them skips when they were not started.
struct TestPrintQueues {
    QString accepting = qEnvironmentVariable("DXO_TEST_PRINT_QUEUE");
    QString refusing = qEnvironmentVariable("DXO_TEST_REFUSING_QUEUE");
    QString denying = qEnvironmentVariable("DXO_TEST_DENYING_QUEUE");

    bool started() const { return !accepting.isEmpty() && !refusing.isEmpty() && !denying.isEmpty(); }
    static constexpr const char *NotStarted =
        "no test print queues: DXO_TEST_PRINT_QUEUE, DXO_TEST_REFUSING_QUEUE and DXO_TEST_DENYING_QUEUE are not set "
        "(scripts/test starts them through scripts/test-services, as root)";
};

// While it lives, prints go to the system's printers, and those are the test print queues with
// `defaultQueue` the default (where a print without the dialog goes).
class TestPrintQueueScope {
public:
    const TestPrintQueues queues;
    QString defaultQueue;

private:
    WithoutPdfEnvironment m_noPdfEnvironment;
    PrintSink::PdfOutputScope m_noPdfFile{QString()};
    PrintSink::PrinterLookupScope m_printers{[this] {
        return PrintSink::Printers{{queues.accepting, queues.refusing, queues.denying}, defaultQueue};
    }};
};

}
