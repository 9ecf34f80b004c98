#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Small helpers shared by the page tests: write a page into a folder, read a PDF back.
namespace PageTestSupport {

inline QString writePage(const QString &folder, const QString &name, const QByteArray &content)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write test page");
    return path;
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
    double xMax;
    int page;
};

// Every word with its horizontal position (points), and the page width.
inline QList<Word> pdfWords(const QString &pdf, double *pageWidth = nullptr)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<Word> words;
    int page = 0;
    static const QRegularExpression pageTag(QStringLiteral("<page width=\"([0-9.]+)\""));
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    for (const QString &line : html.split(QLatin1Char('\n'))) {
        const auto pageMatch = pageTag.match(line);
        if (pageMatch.hasMatch()) {
            ++page;
            if (pageWidth)
                *pageWidth = pageMatch.captured(1).toDouble();
        }
        const auto wordMatch = wordTag.match(line);
        if (wordMatch.hasMatch())
            words.append({wordMatch.captured(3), wordMatch.captured(1).toDouble(), wordMatch.captured(2).toDouble(), page});
    }
    return words;
}

}
