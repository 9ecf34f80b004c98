/*
 * Checks the Dogs chart opened from the Charts tab against the same table read straight through
 * SQLite from the drug database file. The chart should show one visible label per stored parasite,
 * in stored order, with every indicator hidden until a drug is picked; after the pick, each
 * indicator takes the colour of its row's code in the first drug column. demoDogsChart supplies
 * the expected rows and that column's name. The fixture opens the modal chart, runs a check inside
 * it and flushes deferred deletes. The test opens the chart twice and expects two form loads and
 * no message box.
 */
#include "MainWindowTestSupport.h"

#include "RoundIndicator.h"
#include "frmDevedudezazurChart.h"

#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <sqlite3.h>

namespace {

using MainTest::MainWindowTest;

// The Dogs chart of the demo drug database as SQLite itself gives it, in stored order: each
// parasite with its code for the first drug column.
struct DemoRow {
    // Text of column 0 of the row.
    QString parasite;
    // The colour the row's indicator is expected to show for the first drug.
    QColor colour;
};

// A NULL, text or other non-integer cell gives white. The integer codes 0, 1 and 2 give red,
// yellow and green, and any other integer gives white. Example: code 1 gives QColor(255, 255, 0).
QColor colourOfCode(sqlite3_stmt *statement, int column)
{
    if (sqlite3_column_type(statement, column) != SQLITE_INTEGER)
        return QColor(255, 255, 255);
    switch (sqlite3_column_int64(statement, column)) {
    case 0:
        return QColor(255, 0, 0);
    case 1:
        return QColor(255, 255, 0);
    case 2:
        return QColor(0, 255, 0);
    default:
        return QColor(255, 255, 255);
    }
}

// If opening or preparing fails, the result is an empty name and an empty list, which the test's
// size check then rejects. sqlite3_finalize and sqlite3_close both accept a null handle, so
// cleanup runs on every path.
std::pair<QString, QList<DemoRow>> demoDogsChart(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *statement = nullptr;
    std::pair<QString, QList<DemoRow>> chart;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT * FROM Dogs_Parasite_Chart ORDER BY rowid", -1, &statement, nullptr)
            == SQLITE_OK) {
        // Column names are available right after prepare, before any step. Column 1 is the drug
        // the combo box is expected to offer first.
        chart.first = QString::fromUtf8(sqlite3_column_name(statement, 1));
        while (sqlite3_step(statement) == SQLITE_ROW) {
            chart.second.append({QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0))),
                                 colourOfCode(statement, 1)});
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return chart;
}

class ChartButtons : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        env.useBuiltDatabases();
    }

    // Clicks the Dogs button; `inside` sees the modal chart, which is then closed.
    void openDogsChart(const std::function<void(frmDevedudezazurChart *)> &inside)
    {
        auto *dogs = button(QStringLiteral("cmdAPDogs"));
        ASSERT_TRUE(dogs->isVisible());
        // The click opens the chart modally, and the second callback runs while it is open. An
        // ASSERT failing there returns only from that lambda.
        withModal([&] { QTest::mouseClick(dogs, Qt::LeftButton); },
                  [&](QWidget *modal) {
                      auto *chart = qobject_cast<frmDevedudezazurChart *>(modal);
                      ASSERT_NE(chart, nullptr);
                      inside(chart);
                  });
        // Processes pending DeferredDelete events right away, so anything scheduled for deletion
        // when the chart closed is destroyed before the caller checks Forms::isLoaded or opens the
        // chart again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QList<QLabel *> rowLabels(QWidget *chart)
    {
        // Matches lblParasite_ followed by a number without a leading zero, e.g. lblParasite_12
        // but not lblParasite_0. Counting these labels counts the chart's rows, which catches rows
        // added twice.
        return chart->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblParasite_[1-9][0-9]*$")));
    }
};

TEST_F(ChartButtons, TheDogsChartShowsTheDemoParasitesAndColoursThemByThePickedDrug)
{
    const std::pair<QString, QList<DemoRow>> demoChart = demoDogsChart(env.programFile(QStringLiteral("QEL.mde")));
    const QString &firstDrug = demoChart.first;
    const QList<DemoRow> &demo = demoChart.second;
    // At least five rows, so the per-row loops check real content.
    ASSERT_GE(demo.size(), 5);
    load();
    control<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(6); // Charts

    openDogsChart([&](frmDevedudezazurChart *chart) {
        EXPECT_EQ(chart->windowTitle(), QStringLiteral("Devedudezazur Agents in Dogs"));
        EXPECT_EQ(rowLabels(chart).size(), demo.size());
        for (int k = 1; k <= demo.size(); ++k) {
            SCOPED_TRACE(k);
            auto *label = chart->findChild<QLabel *>(QStringLiteral("lblParasite_%1").arg(k));
            auto *indicator = chart->findChild<RoundIndicator *>(QStringLiteral("shpIndicator_%1").arg(k));
            ASSERT_TRUE(label && indicator);
            EXPECT_EQ(label->text(), demo.at(k - 1).parasite);
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(indicator->isVisible());
        }

        auto *drugs = chart->findChild<QComboBox *>(QStringLiteral("cmbDrugs"));
        // Nothing is picked when the chart opens.
        EXPECT_EQ(drugs->currentText(), QString());
        drugs->setFocus(Qt::MouseFocusReason);
        // Down from the empty selection moves to the first entry, which must be the drug named by
        // column 1 of the table.
        QTest::keyClick(drugs, Qt::Key_Down);
        ASSERT_EQ(drugs->currentText(), firstDrug);
        for (int k = 1; k <= demo.size(); ++k) {
            auto *indicator = chart->findChild<RoundIndicator *>(QStringLiteral("shpIndicator_%1").arg(k));
            EXPECT_TRUE(indicator->isVisible()) << k;
            EXPECT_EQ(indicator->colour(), demo.at(k - 1).colour) << demo.at(k - 1).parasite.toStdString();
        }
    });
    EXPECT_FALSE(Forms::isLoaded<frmDevedudezazurChart>());

    // Opened again: a fresh chart, each row once.
    openDogsChart([&](frmDevedudezazurChart *chart) {
        EXPECT_EQ(rowLabels(chart).size(), demo.size());
        EXPECT_FALSE(chart->findChild<QWidget *>(QStringLiteral("shpIndicator_1"))->isVisible());
    });
    // Each opening loads a new form, so two openings give two loads.
    EXPECT_EQ(loads.count(QStringLiteral("frmDevedudezazurChart")), 2);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
