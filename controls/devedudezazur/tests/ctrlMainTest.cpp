/*
 * Drives ctrlMain the way a host would, inside a shown host widget over the ChartRows database. It
 * covers the properties and access through the meta-object, the pixel places of the fixed
 * controls, Resize coming before rows are placed, how rows fill columns, replacement on
 * Initialize, colouring on a pick, and the errors that Initialize throws or that a pick shows.
 * Rows are found by their object names, lblParasite_k and shpIndicator_k.
 */
#include "ChartTestDatabase.h"
#include "DxoError.h"
#include "RoundIndicator.h"
#include "TestSqlite.h"
#include "ctrlMain.h"

#include <QComboBox>
#include <QLabel>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh control parented to a host widget of 600 by 600 pixels, so the control's
// own size can be compared with what Resize reports.
class ChartControl : public ChartDatabaseTest {
protected:
    void SetUp() override
    {
        ChartDatabaseTest::SetUp();
        host = std::make_unique<QWidget>();
        control = new ctrlMain(host.get());
        // The host is shown so that the drug list can take focus and key clicks.
        host->resize(600, 600);
        host->show();
    }

    // Sets both properties and calls Initialize directly, so any DxoError reaches the test.
    void initialize(const QString &animal, qint16 maximumRows)
    {
        control->setAnimal(animal);
        control->setMaximumRows(maximumRows);
        control->Initialize();
    }

    // The rows added (element 0 of each array is the hidden template).
    QList<QLabel *> rowLabels() const
    {
        // The pattern needs a first digit from 1 to 9, so shpIndicator_0 and lblParasite_0 never
        // match.
        return control->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblParasite_[1-9][0-9]*$")));
    }
    QList<RoundIndicator *> rowIndicators() const
    {
        return control->findChildren<RoundIndicator *>(QRegularExpression(QStringLiteral("^shpIndicator_[1-9][0-9]*$")));
    }
    QLabel *label(int k) const { return control->findChild<QLabel *>(QStringLiteral("lblParasite_%1").arg(k)); }
    RoundIndicator *indicator(int k) const
    {
        return control->findChild<RoundIndicator *>(QStringLiteral("shpIndicator_%1").arg(k));
    }
    QComboBox *drugList() const { return control->findChild<QComboBox *>(QStringLiteral("cmbDrugs")); }
    QStringList drugs() const
    {
        QStringList names;
        for (int i = 0; i < drugList()->count(); ++i)
            names << drugList()->itemText(i);
        return names;
    }
    QStringList rowTexts() const
    {
        QStringList texts;
        // Walks k from 1 until no label of that name exists, which gives the texts in row order.
        for (int k = 1; label(k); ++k)
            texts << label(k)->text();
        return texts;
    }
    // The user picks the `steps`-th drug of the list with the arrow keys.
    void pick(int steps) const
    {
        // Focus comes first so the Down keys reach the list. Each Down moves to the next item and
        // raises activated, as a user's choice does. Since the list starts at index -1, pick(1)
        // selects the first drug.
        drugList()->setFocus(Qt::MouseFocusReason);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(drugList(), Qt::Key_Down);
    }
    void expectNothingBuilt() const
    {
        // A refused Initialize must leave no added rows and an empty drug list.
        EXPECT_TRUE(rowLabels().isEmpty());
        EXPECT_TRUE(rowIndicators().isEmpty());
        EXPECT_EQ(drugList()->count(), 0);
    }

    std::unique_ptr<QWidget> host;
    ctrlMain *control = nullptr;
};

TEST_F(ChartControl, ANewControlHasNoChartAndTheDefaultProperties)
{
    EXPECT_EQ(control->objectName(), QStringLiteral("ctrlMain"));
    EXPECT_EQ(control->Animal(), QString());
    EXPECT_EQ(control->MaximumRows(), 20);
    // Hosts may reach the members by name.
    EXPECT_EQ(control->property("MaximumRows").toInt(), 20);
    EXPECT_TRUE(control->setProperty("Animal", QStringLiteral("Cats")));
    EXPECT_TRUE(control->setProperty("MaximumRows", 30));
    EXPECT_EQ(control->Animal(), QStringLiteral("Cats"));
    EXPECT_EQ(control->MaximumRows(), 30);
    // Initialize and Resize must be in the meta-object so that hosts can call and connect them by
    // name.
    EXPECT_GE(control->metaObject()->indexOfMethod("Initialize()"), 0);
    EXPECT_GE(control->metaObject()->indexOfSignal("Resize(int,int)"), 0);
    // Setting the properties built nothing.
    expectNothingBuilt();
}

TEST_F(ChartControl, TheFixedControlsSitAtTheirPlaces)
{
    // In pixels at 15 twips each, from the control's corner.
    const struct {
        const char *name;
        QPoint place;
        bool visible;
    } controls[] = {
        {"Label1", {0, 0}, true},           {"cmbDrugs", {24, 16}, true},
        {"shpIndicatorKey1", {200, 8}, true}, {"Label3", {224, 8}, true},
        {"shpIndicatorKey3", {200, 24}, true}, {"Label5", {224, 24}, true},
        {"shpIndicator_0", {0, 56}, false},   {"lblParasite_0", {24, 56}, false},
    };
    for (const auto &c : controls) {
        auto *widget = control->findChild<QWidget *>(QLatin1String(c.name));
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget->pos(), c.place) << c.name;
        // Row 0 exists but is hidden, so only the rows from 1 onward show.
        EXPECT_EQ(!widget->isHidden(), c.visible) << c.name;
    }
    EXPECT_EQ(drugList()->width(), 161);
    EXPECT_FALSE(drugList()->isEditable());
    EXPECT_EQ(control->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("Select a drug:"));
    EXPECT_EQ(control->findChild<QLabel *>(QStringLiteral("Label3"))->text(), QStringLiteral("Not Effective"));
    EXPECT_EQ(control->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("Effective"));
    EXPECT_EQ(label(0)->text(), QStringLiteral("Drug Names are added here"));
    // 17 by 17 pixels is also the size each added row's indicator is checked against later.
    EXPECT_EQ(indicator(0)->size(), QSize(17, 17));
    EXPECT_EQ(control->findChild<RoundIndicator *>(QStringLiteral("shpIndicatorKey1"))->colour(), QColor(255, 0, 0));
    EXPECT_EQ(control->findChild<RoundIndicator *>(QStringLiteral("shpIndicatorKey3"))->colour(), QColor(0, 255, 0));
}

TEST_F(ChartControl, ResizeReportsThePixelsTheChartNeedsBeforeItsRowsArePlaced)
{
    const struct {
        const char *animal;
        qint16 maximumRows;
        int x;
        int y;
        int rows;
    } cases[] = {
        {"Dogs", 20, 500, 491, 45},  // 7500 by 7360 twips
        {"Cats", 30, 333, 331, 12},  // 5000 by 4960
        {"Horses", 1, 500, 111, 3},  // 7500 by 1660
        {"Cattle", 20, 333, 91, 0},  // 5000 by 1360
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.animal);
        // A new spy on each pass counts only this Initialize's signal.
        QSignalSpy resized(control, &ctrlMain::Resize);
        int rowsWhenResized = -1;
        const QMetaObject::Connection seen =
            QObject::connect(control, &ctrlMain::Resize, [&] { rowsWhenResized = int(rowLabels().size()); });
        initialize(QLatin1String(c.animal), c.maximumRows);
        QObject::disconnect(seen);

        ASSERT_EQ(resized.count(), 1);
        // Worked numbers: 7500 / 15 is 500 and 7360 / 15 is 490.67, expected as 491; 5000 / 15 is
        // 333.3, expected as 333; 1660 / 15 is 110.67, expected as 111.
        EXPECT_EQ(resized.first(), (QVariantList{c.x, c.y}));
        EXPECT_EQ(rowsWhenResized, 0);
        EXPECT_EQ(rowLabels().size(), c.rows);
        // The control leaves its size to the host.
        EXPECT_NE(control->size(), QSize(c.x, c.y));
    }
}

TEST_F(ChartControl, RowsFillColumnsOfMaximumRows)
{
    initialize(QStringLiteral("Dogs"), 20);
    // Label left 400, 2900, 5400 twips; indicator left 120, 2620, 5120; tops from 960 by 300.
    const struct {
        int k;
        QPoint labelAt;
        QPoint indicatorAt;
    } rows[] = {
        {1, {27, 64}, {8, 64}},     {20, {27, 444}, {8, 444}},   {21, {193, 64}, {175, 64}},
        {40, {193, 444}, {175, 444}}, {41, {360, 64}, {341, 64}}, {45, {360, 144}, {341, 144}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.k);
        // Row 21 is the first of the second column: its label at 2900 twips / 15 = 193.3 gives x
        // 193, and its top at 960 / 15 gives y 64.
        EXPECT_EQ(label(row.k)->pos(), row.labelAt);
        EXPECT_EQ(label(row.k)->text(), QStringLiteral("Dog %1").arg(row.k));
        EXPECT_FALSE(label(row.k)->isHidden());
        EXPECT_EQ(indicator(row.k)->pos(), row.indicatorAt);
        EXPECT_EQ(indicator(row.k)->size(), QSize(17, 17));
        EXPECT_TRUE(indicator(row.k)->isHidden());
    }
    // There is no row beyond the table's 45.
    EXPECT_EQ(label(46), nullptr);

    // A label ends before the next column's indicators: no name runs into the next column.
    EXPECT_LT(label(1)->geometry().right(), indicator(21)->x());
    EXPECT_LT(label(21)->geometry().right(), indicator(41)->x());

    // One row to a column puts each horse at the top of its own column; label lefts of 400, 2900
    // and 5400 twips give 27, 193 and 360 pixels.
    initialize(QStringLiteral("Horses"), 1);
    EXPECT_EQ(rowTexts(), (QStringList{"Horse 1", "Horse 2", "Horse 3"}));
    EXPECT_EQ(label(1)->pos(), QPoint(27, 64));
    EXPECT_EQ(label(2)->pos(), QPoint(193, 64));
    EXPECT_EQ(label(3)->pos(), QPoint(360, 64));
}

TEST_F(ChartControl, InitializeReplacesTheChartWithThatOfTheCurrentAnimal)
{
    initialize(QStringLiteral("Dogs"), 20);
    control->setAnimal(QStringLiteral("Cats"));
    EXPECT_EQ(rowLabels().size(), 45); // nothing changes before Initialize
    control->setAnimal(QStringLiteral("Dogs"));
    // A second Initialize of the same kind must replace, not add: the counts stay at 45 and the
    // drug list is not doubled.
    control->Initialize();
    EXPECT_EQ(rowLabels().size(), 45);
    EXPECT_EQ(rowIndicators().size(), 45);
    EXPECT_EQ(drugs(), (QStringList{"Alpha", "Beta"}));
    // No drug is current after Initialize, so the first Down picks the first drug.
    EXPECT_EQ(drugList()->currentIndex(), -1);

    // Going from 45 rows to 12 also removes rows 13 to 45.
    initialize(QStringLiteral("Cats"), 20);
    QStringList expected;
    for (int i = 1; i <= 12; ++i)
        expected << QStringLiteral("Cat %1").arg(i);
    EXPECT_EQ(rowTexts(), expected);
    EXPECT_EQ(rowLabels().size(), 12);
    EXPECT_EQ(rowIndicators().size(), 12);
    EXPECT_EQ(drugs(), QStringList{"Gamma"});
}

TEST_F(ChartControl, APickColoursEveryRowByThatDrugsCode)
{
    initialize(QStringLiteral("Dogs"), 20);
    const QColor red(255, 0, 0), yellow(255, 255, 0), green(0, 255, 0), white(255, 255, 255);
    const QColor byRest3[] = {red, yellow, green};          // Alpha = row % 3
    const QColor byRest4[] = {red, yellow, green, white};   // Beta = (row + 1) % 4

    // Alpha for row k is k % 3: row 3 has 0 and is red, and row 4 has 1 and is yellow.
    pick(1);
    ASSERT_EQ(drugList()->currentText(), QStringLiteral("Alpha"));
    for (int k = 1; k <= 45; ++k) {
        EXPECT_FALSE(indicator(k)->isHidden()) << k;
        EXPECT_EQ(indicator(k)->colour(), byRest3[k % 3]) << k;
    }
    pick(1);
    ASSERT_EQ(drugList()->currentText(), QStringLiteral("Beta"));
    // Beta for row k is (k + 1) % 4, so row 2 has 3 and is white.
    for (int k = 1; k <= 45; ++k)
        EXPECT_EQ(indicator(k)->colour(), byRest4[(k + 1) % 4]) << k;
    // No box means the colouring raised no error.
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ChartControl, APickColoursFromTheTableTheRowsCameFrom)
{
    initialize(QStringLiteral("Horses"), 20);
    control->setAnimal(QStringLiteral("Cats")); // not yet shown
    // The pick reloads Horses, the kind recorded at Initialize, rather than the Cats now held in
    // Animal.
    pick(1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(indicator(k)->colour(), QColor(255, 0, 0)) << k; // Delta 0, not the Cats' Gamma 2
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ChartControl, AnErrorWhilePickingIsShownInsideTheControl)
{
    initialize(QStringLiteral("Dogs"), 20);
    // Dropping the table after Initialize makes the pick's own reload fail.
    runSqlScript(drugDatabase(), QStringLiteral("DROP TABLE Dogs_Parasite_Chart;"));
    pick(1); // must not throw out of the event handling
    // Two boxes appear: the database's, then the run-time error box from the guard around the
    // control's handler.
    ASSERT_EQ(messages.boxes().size(), 2);
    EXPECT_TRUE(messages.boxes().at(0).prompt.startsWith(QStringLiteral("Database Error: ")));
    EXPECT_TRUE(messages.boxes().at(1).prompt.startsWith(QStringLiteral("Run-time error")));
    // The failed pick coloured nothing, so row 1 stays hidden.
    EXPECT_TRUE(indicator(1)->isHidden());
}

TEST_F(ChartControl, InitializeRefusesAnUnknownAnimalOrTooFewRowsAColumnAndBuildsNothing)
{
    const struct {
        const char *animal;
        qint16 maximumRows;
    } refused[] = {
        {"Dogs", 0}, {"Dogs", -5}, {"Cattle", 0}, {"Dogs; DROP TABLE x", 20}, {"", 20}, {"Dog", 20},
    };
    // Each case starts from a built Cats chart, which shows that a refusal also leaves the earlier
    // chart removed.
    for (const auto &c : refused) {
        SCOPED_TRACE(std::string(c.animal) + " / " + std::to_string(c.maximumRows));
        initialize(QStringLiteral("Cats"), 20); // an earlier chart
        QSignalSpy resized(control, &ctrlMain::Resize);
        control->setAnimal(QLatin1String(c.animal));
        control->setMaximumRows(c.maximumRows);
        try {
            control->Initialize();
            ADD_FAILURE() << "accepted";
        } catch (const DxoError &error) {
            // A bad row count and a bad kind both give error 5.
            EXPECT_EQ(error.number(), 5);
        }
        // The refusal comes before Resize, so the host is never asked to size anything for it.
        EXPECT_EQ(resized.count(), 0);
        expectNothingBuilt();
    }
    // Refused before any SQL: no database box, and the table is still there.
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_NO_THROW(runSqlScript(drugDatabase(), QStringLiteral("SELECT y FROM x;")));
}

TEST_F(ChartControl, AMissingTableReachesTheHostAfterTheDatabaseBox)
{
    QSignalSpy resized(control, &ctrlMain::Resize);
    // ChartRows dropped Poultry's table, so the query fails inside load.
    EXPECT_THROW(initialize(QStringLiteral("Poultry"), 20), DxoError);
    EXPECT_EQ(resized.count(), 0);
    expectNothingBuilt();
    // The database box is shown once, and the error still reaches the caller.
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes().first().prompt.startsWith(QStringLiteral("Database Error: ")));
}

TEST_F(ChartControl, ARowWithoutANameGetsAnEmptyLabel)
{
    initialize(QStringLiteral("Sheep"), 20);
    // The unnamed third row keeps its place, with an empty label.
    EXPECT_EQ(rowTexts(), (QStringList{"Ticks", "Fleas", "", "Mites"}));
    pick(1);
    // Ivermectin's codes are 2, 0, 1 and 3: row 3's 1 is yellow and row 4's 3 is white.
    EXPECT_EQ(indicator(3)->colour(), QColor(255, 255, 0));
    EXPECT_EQ(indicator(4)->colour(), QColor(255, 255, 255));
}

}
