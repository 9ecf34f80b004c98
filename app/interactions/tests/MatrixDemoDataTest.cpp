#include "MatrixTestSupport.h"

#include "InteractionListItems.h"
#include "IrsGenerator.h"
#include "Recordset.h"

#include <QRegularExpression>
#include <QSet>
#include <QWindow>

namespace {

using namespace MatrixTest;

class MatrixOnDemoData : public MatrixWindowTest {
protected:
    void buildDatabase() override { env.useBuiltDatabases(); }
};

QString categoryName(qint32 id)
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql = QStringLiteral("SELECT Category FROM categories WHERE CategoryID = ") + QString::number(id);
    query->newStrSQL(sql);
    query->createRS(MakeClassCode(sql.size()));
    const QString name = query->qrs()->value(0).toString();
    query->cleanup();
    return name;
}

QStringList nonEmpty(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.isEmpty())
            kept << line;
    }
    return kept;
}

// Carprofen preset as the main window presets it, then a corticosteroid, a loop diuretic and a
// cardiac glycoside: rows in all three lists.
TEST_F(MatrixOnDemoData, ACheckFillsTheThreeListsAndEachCategoryRowCarriesItsCategory)
{
    matrix->frmInit(QStringLiteral("Carprofen"));
    type(1, QStringLiteral("pred"));
    type(2, QStringLiteral("furo"));
    type(3, QStringLiteral("dig"));
    EXPECT_EQ(box(3)->currentText(), QStringLiteral("Digoxin"));
    button("cmdUpdate")->click();
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});
    EXPECT_EQ(caption("Label15"), QString());

    // The same check on a checker of its own gives the rows, in order.
    QList<qint16> drugs{matrix->boxes().BoxDrugID(0), matrix->boxes().BoxDrugID(1), matrix->boxes().BoxDrugID(2),
                        matrix->boxes().BoxDrugID(3)};
    ASSERT_EQ(drugs, (QList<qint16>{2, 3, 5, 49}));
    Interaxiom checker;
    QList<qint16> ids = tenPlaces(drugs);
    qint16 count = 3;
    MemoryProgressLabel label;
    checker.Interax(ids, count, &label, MakeClassCode(ids.at(0)));
    EXPECT_EQ(texts(list(1)), nonEmpty(checker.InteraxGeneralRslt()));
    EXPECT_EQ(texts(list(2)), nonEmpty(checker.InteraxDrugRslt()));
    EXPECT_EQ(texts(list(3)), nonEmpty(checker.InteraxCategoryRslt()));
    for (int n = 1; n <= 3; ++n)
        EXPECT_GT(list(n)->count(), 0) << n;

    // Row k names its category in its second brackets, and carries that category's ID.
    const QRegularExpression categoryOfRow(QStringLiteral("^\\[[^]]+\\] has a known interaction with the category \\[([^]]+)\\]: "));
    QSet<qint32> distinct;
    for (int row = 0; row < list(3)->count(); ++row) {
        SCOPED_TRACE(row);
        const QRegularExpressionMatch match = categoryOfRow.match(list(3)->item(row)->text());
        ASSERT_TRUE(match.hasMatch()) << list(3)->item(row)->text().toStdString();
        const qint32 id = InteractionListItems::categoryID(list(3)->item(row));
        EXPECT_EQ(id, checker.InteraxCategoryIDRslt().at(row));
        EXPECT_EQ(categoryName(id), match.captured(1));
        distinct << id;
    }
    EXPECT_GT(distinct.size(), 1);

    // The close box, then opening again with no drug: empty lists, Drug #2 closed.
    matrix->windowHandle()->close();
    ASSERT_FALSE(matrix->isVisible());
    matrix->frmInit(QString());
    matrix->show();
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(list(n)->count(), 0) << n;
    EXPECT_EQ(box(0)->currentText(), QString());
    EXPECT_TRUE(box(0)->isEnabled());
    EXPECT_FALSE(box(1)->isEnabled());
    EXPECT_EQ(prompts(), QStringList{"Interaction Check Complete"});
}

}
