/*
 * Checks the reference HTML pages as kept in the source tree. It pulls the number pairs out of
 * named tables and compares each shown value with its formula, allowing for the rounding of the
 * shown figure. The viewer test copies four pages into the program folder and shows two of them in
 * turn in one window.
 */
#include "ScopedTestEnvironment.h"
#include "HtmlView.h"
#include "frmReference.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Resolves pages under the source tree's resources/pages, so the formula test reads the pages as
// kept in the source tree.
QString pagePath(const QString &name)
{
    return QDir(ScopedTestEnvironment::sourceDir()).filePath(QStringLiteral("resources/pages/") + name);
}

QString sourcePage(const QString &name)
{
    QFile file(pagePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return QString::fromUtf8(file.readAll());
}

// The number pairs of the two-column table with the given id.
QList<QPair<double, double>> tableRows(const QString &page, const QString &id)
{
    // The table runs from its id attribute up to the next closing table tag. Only rows written
    // exactly as two plain numeric cells match; any other row is skipped, which is why callers
    // require a minimum row count.
    const qsizetype start = page.indexOf(QStringLiteral("id=\"%1\"").arg(id));
    EXPECT_GE(start, 0) << id.toStdString();
    const QString table = page.mid(start, page.indexOf(QStringLiteral("</table>"), start) - start);
    QList<QPair<double, double>> rows;
    static const QRegularExpression row(QStringLiteral("<tr><td>([0-9.]+)</td><td>([0-9.]+)</td></tr>"));
    for (const QRegularExpressionMatch &match : row.globalMatch(table))
        rows.append({match.captured(1).toDouble(), match.captured(2).toDouble()});
    return rows;
}

void expectEveryRow(const QString &page, const QString &id, int minimumRows, double places,
                    const std::function<double(double)> &formula)
{
    const auto rows = tableRows(page, id);
    EXPECT_GE(rows.size(), minimumRows) << id.toStdString();
    // Half a unit in the last shown place, plus a little for binary error. With 2 places this is
    // 0.005: 10 lb gives 4.5359237, shown as 4.54, a gap of 0.0041, which passes.
    const double tolerance = 0.5 * std::pow(10.0, -places) + 1e-9;
    for (const auto &[input, shown] : rows)
        EXPECT_NEAR(shown, formula(input), tolerance) << id.toStdString() << " at " << input;
}

}

TEST(ReferencePages, EveryChartValueFollowsItsFormula)
{
    const QString temperature = sourcePage(QStringLiteral("temperature_conversion_chart.htm"));
    expectEveryRow(temperature, QStringLiteral("celsiusToFahrenheit"), 20, 1, [](double c) { return c * 9 / 5 + 32; });
    EXPECT_TRUE(temperature.contains(QStringLiteral("<tr><td>37.0</td><td>98.6</td></tr>")));

    const QString weights = sourcePage(QStringLiteral("weights_and_measures.htm"));
    expectEveryRow(weights, QStringLiteral("poundsToKilograms"), 20, 2, [](double lb) { return lb * 0.45359237; });
    EXPECT_TRUE(weights.contains(QStringLiteral("1 kilogram (kg)</td><td class=\"text\">= 2.2046 pounds (lb)")));

    const QString bsa = sourcePage(QStringLiteral("bsachart.htm"));
    // K times weight to the power 2/3, divided by 100. A 10 kg dog gives 10.1 times about 4.6416,
    // so roughly 46.88, divided by 100 to 0.469, checked to 3 places.
    expectEveryRow(bsa, QStringLiteral("dogs"), 30, 3, [](double kg) { return 10.1 * std::cbrt(kg * kg) / 100; });
    expectEveryRow(bsa, QStringLiteral("cats"), 15, 3, [](double kg) { return 10.0 * std::cbrt(kg * kg) / 100; });
    EXPECT_TRUE(bsa.contains(QStringLiteral("K = 10.1 for dogs and K = 10.0 for cats")));

    const QString abbreviations = sourcePage(QStringLiteral("common_abbreviations.htm"));
    for (const char *term : {"SID", "BID", "TID", "QID", "PRN", "PO", "IM", "IV"})
        EXPECT_TRUE(abbreviations.contains(QStringLiteral("<b>%1</b>").arg(QLatin1String(term)))) << term;
}

TEST(ReferencePages, OneViewerShowsEachPageInTurn)
{
    ScopedTestEnvironment env;
    // The viewer loads pages from the program folder, so each one is copied there from the source
    // tree first.
    for (const QString &page : {frmReference::TemperatureChart, frmReference::WeightsAndMeasures,
                                frmReference::CommonAbbreviations, frmReference::BodySurfaceAreaChart})
        ASSERT_TRUE(QFile::copy(pagePath(page), QDir(env.programDir()).filePath(page)));

    frmReference viewer;
    viewer.showPage(frmReference::TemperatureChart);
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Reference Data"));
    HtmlView *view = viewer.findChild<HtmlView *>(QStringLiteral("wbReference"));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->navigationFailed());
    // The view is refreshed before pane 0's plain text is read for the page's content.
    view->refresh();
    EXPECT_TRUE(view->pane(0)->toPlainText().contains(QStringLiteral("98.6")));
    // Context menus stay enabled on these pages.
    EXPECT_TRUE(view->contextMenusEnabled()); // no customising on reference pages

    // A second showPage reuses the same viewer. The new page replaces the old one, as the missing
    // temperature title confirms.
    viewer.showPage(frmReference::BodySurfaceAreaChart);
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_FALSE(view->navigationFailed());
    view->refresh();
    EXPECT_TRUE(view->pane(0)->toPlainText().contains(QStringLiteral("Body Surface Area Chart")));
    EXPECT_FALSE(view->pane(0)->toPlainText().contains(QStringLiteral("Temperature Conversion Chart")));
}
