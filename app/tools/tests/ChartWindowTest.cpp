/*
 * Runs frmDevedudezazurChart against a database built from the QEL.mde schema plus the rows of
 * ChartRows. It checks the window's empty state before it shows, its size and place, its row grid
 * and colours, its refusal of a tag that is no kind, its unloading on close and its width across
 * fonts. Windows are fetched through Forms, as the main window fetches them, and the fixture finds
 * rows by their object names. RecordingMessageService collects message boxes so a test can check
 * that none, or exactly one, appeared. TearDown unloads every form and flushes deferred deletes so
 * each test starts with no window.
 */
#include "ChartLayout.h"
#include "DesignScale.h"
#include "Forms.h"
#include "KorbaseTestEnvironment.h"
#include "RecordingMessageService.h"
#include "RoundIndicator.h"
#include "ScreenFit.h"
#include "TestSqlite.h"
#include "frmDevedudezazurChart.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Dogs: 45 rows "Dog 1".."Dog 45", Alpha = row % 3; Cats: 5 rows; Cattle: none;
// Sheep: Ticks, Fleas, a row without a name, Mites with Ivermectin 2, 0, 1, 3; Horses: three
// rows, two of them long names.
const char *const ChartRows = R"sql(
ALTER TABLE Dogs_Parasite_Chart ADD COLUMN Alpha INTEGER;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 45)
INSERT INTO Dogs_Parasite_Chart (Parasite, Alpha) SELECT 'Dog ' || i, i % 3 FROM n;
ALTER TABLE Cats_Parasite_Chart ADD COLUMN Gamma INTEGER;
INSERT INTO Cats_Parasite_Chart VALUES ('Cat 1', 2), ('Cat 2', 2), ('Cat 3', 2), ('Cat 4', 2), ('Cat 5', 2);
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN Levamisole INTEGER;
ALTER TABLE Cattle_Parasite_Chart ADD COLUMN Albendazole INTEGER;
ALTER TABLE Sheep_Parasite_Chart ADD COLUMN Ivermectin INTEGER;
INSERT INTO Sheep_Parasite_Chart VALUES ('Ticks', 2), ('Fleas', 0), (NULL, 1), ('Mites', 3);
ALTER TABLE Horses_Parasite_Chart ADD COLUMN Eprinomectin INTEGER;
INSERT INTO Horses_Parasite_Chart VALUES ('Brown stomach worm (Ostertagia ostertagi), adults', 2), ('Lice', 2),
  ('Liver fluke (Fasciola hepatica), adults', 0);
)sql";

class ChartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The chart rows run as SQL after the schema, so each kind's table has the columns and
        // rows listed above.
        env.buildFromSchema(QStringLiteral("QEL.mde"), QStringLiteral("drugdb"), QLatin1String(ChartRows));
    }

    void TearDown() override
    {
        Forms::unloadAll();
        // Windows deleted with deleteLater go only once deferred deletes are delivered; without
        // this, a window could outlive its test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Loads the window as the main window does and shows it (modeless here, to look at it).
    frmDevedudezazurChart *open(const QString &tag)
    {
        window = Forms::get<frmDevedudezazurChart>();
        window->setTag(tag);
        window->setWindowTitle(QStringLiteral("Devedudezazur Agents in ") + tag);
        window->show();
        return window;
    }

    // Rows are numbered from 1; the row-0 controls exist but stay hidden, as the first test
    // checks.
    QLabel *label(int k) const { return window->findChild<QLabel *>(QStringLiteral("lblParasite_%1").arg(k)); }
    RoundIndicator *indicator(int k) const
    {
        return window->findChild<RoundIndicator *>(QStringLiteral("shpIndicator_%1").arg(k));
    }
    int rowCount() const
    {
        // The pattern needs a digit 1 to 9 after the underscore, so the row-0 pair is not counted,
        // and each row counts twice: its label and its indicator.
        return int(window->findChildren<QWidget *>(QRegularExpression(QStringLiteral("^(lblParasite|shpIndicator)_[1-9]")))
                       .size());
    }
    QComboBox *drugList() const { return window->findChild<QComboBox *>(QStringLiteral("cmbDrugs")); }
    QStringList drugs() const
    {
        QStringList names;
        for (int i = 0; i < drugList()->count(); ++i)
            names << drugList()->itemText(i);
        return names;
    }
    void pick(int steps) const
    {
        // The keys go to the focused list as a user's would, so pick(1) from no current item
        // chooses the first drug and brings on the colouring.
        drugList()->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(drugList(), Qt::Key_Down);
    }

    KorbaseTestEnvironment env;
    RecordingMessageService messages;
    QPointer<frmDevedudezazurChart> window;
};

TEST_F(ChartWindow, ALoadedWindowIsEmptyUntilItShows)
{
    // Loaded but never shown, so build() has not run: no rows, no drugs, and the constructor's
    // caption.
    window = Forms::get<frmDevedudezazurChart>();
    window->setTag(QStringLiteral("Dogs"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("AP Agents"));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(drugList()->count(), 0);
    EXPECT_EQ(window->palette().color(QPalette::Window), QColor(Qt::white));

    // Window's own places, in pixels at 15 twips each.
    const struct {
        const char *name;
        QPoint place;
        bool visible;
    } controls[] = {
        {"Label1", {8, 8}, true},             {"cmbDrugs", {32, 24}, true},
        {"shpIndicatorKey1", {208, 16}, true}, {"Label3", {232, 16}, true},
        {"shpIndicatorKey3", {208, 32}, true}, {"Label5", {232, 32}, true},
        {"shpIndicator_0", {8, 64}, false},    {"lblParasite_0", {32, 64}, false},
    };
    // Each control is looked up first, so a control that is not found stops the test with its name
    // instead of crashing it.
    for (const auto &c : controls) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->pos(), c.place) << c.name;
        EXPECT_EQ(!widget->isHidden(), c.visible) << c.name;
    }
}

TEST_F(ChartWindow, TheWindowTakesTheSizeOfItsChartCentredOnTheScreen)
{
    const struct {
        const char *tag;
        QSize size; // twips / 15
        int rows;
        QStringList drugs;
    } cases[] = {
        {"Cats", {333, 191}, 5, {"Gamma"}},              // 5000 by 2860 twips
        {"Dogs", {500, 491}, 45, {"Alpha"}},              // 7500 by 7360
        {"Cattle", {333, 91}, 0, {"Levamisole", "Albendazole"}}, // 5000 by 1360
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        open(QLatin1String(c.tag));
        EXPECT_EQ(window->size(), c.size);
        const QRect screen = window->screen()->geometry();
        // A tolerance of 2 pixels allows for halving odd differences when centring.
        EXPECT_LE((window->frameGeometry().center() - screen.center()).manhattanLength(), 2);
        EXPECT_EQ(rowCount(), 2 * c.rows);
        EXPECT_EQ(drugs(), c.drugs);
        EXPECT_EQ(drugList()->currentIndex(), -1);
        window->close();
        // Closing unloads the window; flushing its deletion lets the next open() build a new one
        // for the next kind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ChartWindow, RowsGoTwentyToAColumnIndicatorsHiddenUntilAPick)
{
    open(QStringLiteral("Dogs"));
    const struct {
        int k;
        QPoint labelAt;
        QPoint indicatorAt;
    } rows[] = {
        {1, {27, 64}, {8, 64}}, {20, {27, 444}, {8, 444}}, {21, {193, 64}, {175, 64}}, {45, {360, 144}, {341, 144}},
    };
    // Twenty rows to a column, 20 pixels apart from y 64: row 20 is at 64 + 19 × 20 = 444, row 21
    // starts the second column, and row 45 is fifth in the third column, at 64 + 4 × 20 = 144.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.k);
        EXPECT_EQ(label(row.k)->text(), QStringLiteral("Dog %1").arg(row.k));
        EXPECT_EQ(label(row.k)->pos(), row.labelAt);
        EXPECT_TRUE(label(row.k)->isVisible());
        EXPECT_EQ(indicator(row.k)->pos(), row.indicatorAt);
        EXPECT_FALSE(indicator(row.k)->isVisible());
    }

    pick(1);
    // Indexed by k % 3, which is the Alpha code of row k: 0 red, 1 yellow, 2 green; for example,
    // row 45 has code 0 and turns red.
    const QColor byRest3[] = {QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0)};
    for (int k = 1; k <= 45; ++k) {
        EXPECT_TRUE(indicator(k)->isVisible()) << k;
        EXPECT_EQ(indicator(k)->colour(), byRest3[k % 3]) << k;
    }
}

TEST_F(ChartWindow, ARowWithoutANameGetsAnEmptyLabelAndItsColour)
{
    open(QStringLiteral("Sheep"));
    QStringList texts;
    // Reads labels until label(k) finds none, so the row without a name still counts, with its
    // empty text.
    for (int k = 1; label(k); ++k)
        texts << label(k)->text();
    EXPECT_EQ(texts, (QStringList{"Ticks", "Fleas", "", "Mites"}));
    pick(1);
    // The codes 2, 0, 1, 3 give green, red, yellow and white, so a code of 3 shows a white
    // indicator.
    const QColor colours[] = {QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0), QColor(255, 255, 255)};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(indicator(k)->colour(), colours[k - 1]) << k;
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ChartWindow, ATagThatIsNoKindIsRefusedBeforeAnySql)
{
    // The tag carries a second statement; the test then checks that only one error box appears and
    // that Cats_Parasite_Chart can still be read.
    open(QStringLiteral("Dogs; DROP TABLE Cats_Parasite_Chart"));
    ASSERT_EQ(messages.boxes().size(), 1); // the run-time error, no database box
    EXPECT_TRUE(messages.boxes().first().prompt.startsWith(QStringLiteral("Run-time error '5'")));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(drugList()->count(), 0);
    EXPECT_TRUE(window->isVisible()); // the window stays, empty, until closed
    EXPECT_NO_THROW(runSqlScript(env.programFile(QStringLiteral("QEL.mde")),
                                 QStringLiteral("SELECT * FROM Cats_Parasite_Chart;")));
}

TEST_F(ChartWindow, ClosingRemovesTheRowsAndUnloadsTheWindow)
{
    open(QStringLiteral("Cats"));
    // A QPointer turns null once its label is deleted, which shows that the rows go during close
    // itself, while the window waits for the deferred delete.
    QPointer<QLabel> row = label(1);
    ASSERT_TRUE(row);
    window->close();
    EXPECT_TRUE(row.isNull());
    EXPECT_FALSE(Forms::isLoaded<frmDevedudezazurChart>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    open(QStringLiteral("Cats"));
    // A fresh build: Cats has 5 rows, so 10 widgets.
    EXPECT_EQ(rowCount(), 10);
}

// The right edge of what the window shows: its labels by the room their texts ask for, the
// other controls by their size.
int contentRight(const QWidget *window)
{
    int right = 0;
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->isHidden())
            continue;
        // A label's own width may be narrower than its text, so its size hint stands for the room
        // the text asks for.
        const int width = qobject_cast<const QLabel *>(control) ? control->sizeHint().width() : control->width();
        right = std::max(right, control->x() + width);
    }
    return right;
}

// However long its names and whatever the font, the window is as wide as its chart: whole, and
// with less than a design column to spare right of it (no empty column). On a screen of 800 by
// 600 it then needs no scrolling sideways.
TEST_F(ChartWindow, TheWindowIsAsWideAsItsChartAndFitsASmallScreensWidth)
{
    const QFont before = QApplication::font();
    // Each font size from 8 to 12 points is tried on three kinds, among them Horses with its long
    // names.
    for (int points = 8; points <= 12; ++points) {
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
        for (const char *tag : {"Cats", "Horses", "Dogs"}) {
            SCOPED_TRACE(std::string(tag) + " at " + std::to_string(points) + " pt");
            open(QLatin1String(tag));
            QCoreApplication::processEvents();
            const int right = contentRight(window);
            EXPECT_GE(window->width(), right);
            // Less spare width than one column's spacing in pixels means there is no empty column
            // at the right.
            EXPECT_LT(window->width() - right, DesignScale::fromTwips(ChartLayout::ColumnSpacing)) << window->width();

            ScreenFit::fitInto(window, QRect(0, 0, 800, 600));
            QCoreApplication::processEvents();
            EXPECT_LE(window->frameGeometry().width(), 800);
            // Checked only when ScreenFit reports a scroll area around the window.
            if (QScrollArea *area = ScreenFit::scrollArea(window))
                EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
            window->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // The application font is put back so later tests start with the font they expect.
    QApplication::setFont(before);
    EXPECT_TRUE(messages.boxes().isEmpty());
}

}
