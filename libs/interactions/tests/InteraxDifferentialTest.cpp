// The checkers against the per-pair reference on the full-size generated drug database: a few
// hundred random drug lists (fixed seed) must give the same lines, category IDs, typed result
// lines, dropped drugs and progress marks both ways; and each checker's typed lines must say
// what its texts say.
#include "ClassCode.h"
#include "DeploymentSettings.h"
#include "FullSizeDrugDatabase.h"
#include "IInterax.h"
#include "ObjectFactory.h"
#include "PerPairInterax.h"
#include "ProgressLabel.h"
#include "RecordingMessageService.h"
#include "ScopedTestEnvironment.h"
#include "SqliteWriter.h"
#include "Today.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace {
const QDate kToday(2024, 3, 1);
// IDs without a drug row: 1600 has rows in other tables (added below), the others none.
const QList<qint16> kUnknownDrugs{0, 1600, 1601, -7, 32767};

// The first stored drug-to-drug rows, as (drug, interacting drug).
QList<std::pair<qint16, qint16>> firstInteractingPairs(const QString &database, int count)
{
    sqlite3 *db = nullptr;
    QList<std::pair<qint16, qint16>> pairs;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        const QByteArray sql = QStringLiteral("SELECT DrugID, Interacting_DrugID FROM interactionsDrugToDrug "
                                              "ORDER BY rowid LIMIT %1").arg(count).toUtf8();
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            pairs.append({qint16(sqlite3_column_int(stmt, 0)), qint16(sqlite3_column_int(stmt, 1))});
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return pairs;
}

// The second column of each row by the first, as the database stores them (null as "").
QHash<qint16, QString> namesByID(const QString &database, const char *sql)
{
    sqlite3 *db = nullptr;
    QHash<qint16, QString> names;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1));
            names.insert(qint16(sqlite3_column_int(stmt, 0)), text ? QString::fromUtf8(text) : QString());
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return names;
}

// What the generator does not make, on drugs of the pool: a pair and a drug-to-category pair
// stored twice (and with a null text), a drug interacting with itself, a drug without a name,
// empty, null and second general messages, a link to a category that categories lacks and a
// link stored after the drug's others (with a drug interacting with each of its categories, so
// that their order shows), and a drug ID with rows everywhere but in drugs (two washout rows:
// the first counts).
QString edgeRows(const QList<std::pair<qint16, qint16>> &pairs)
{
    const auto id = [&](int pair, bool second) { return QString::number(second ? pairs.at(pair).second : pairs.at(pair).first); };
    return QStringLiteral(
               "INSERT INTO interactionsDrugToDrug VALUES (%1, %2, 'stored again'), (%1, %2, NULL), (%3, %3, 'itself');"
               "INSERT INTO interactionsDrugToCategory SELECT %1, CategoryID, 'stored again' FROM drugsToCategories WHERE DrugID = %2;"
               "INSERT INTO interactionsDrugToCategory SELECT %2, CategoryID, NULL FROM drugsToCategories WHERE DrugID = %1;"
               "UPDATE drugs SET Generic_Name = NULL WHERE DrugID = %4;"
               "INSERT INTO generalInteractionMsgs VALUES (%5, ''), (%5, NULL), (%5, 'a second message');"
               "INSERT INTO drugsToCategories VALUES (%6, 999), (%6, 1);"
               "INSERT INTO interactionsDrugToCategory VALUES (%7, 999, 'no such category'), (%7, 1, 'category one');"
               "INSERT INTO interactionsDrugToCategory SELECT %7, CategoryID, 'each category' FROM drugsToCategories WHERE DrugID = %6;"
               "INSERT INTO generalInteractionMsgs VALUES (1600, 'no drug row');"
               "INSERT INTO washout_Periods VALUES (1600, 3, ''), (1600, 99, '');"
               "INSERT INTO drugsToCategories VALUES (1600, 5);"
               "INSERT INTO interactionsDrugToDrug VALUES (1600, %8, 'from no drug'), (%8, 1600, 'to no drug');"
               "INSERT INTO interactionsDrugToCategory VALUES (1600, 5, 'from no drug');")
        .arg(id(0, false), id(0, true), id(1, false), id(2, false), id(3, false), id(4, false), id(5, true), id(6, true));
}

struct Outcome {
    QList<qint16> drugs;
    qint16 upperBound = 0;
    QStringList general;
    QStringList drugLines;
    QStringList categoryLines;
    QList<qint16> categoryIDs;
    QList<InteractionLine> lines;
    QString caption;
    int refreshes = 0;
};

QString shown(const QString &value) { return QLatin1Char('"') + value + QLatin1Char('"'); }
QString shown(qint16 value) { return QString::number(value); }
QString shown(const InteractionLine &line)
{
    QStringList drugs;
    for (const qint16 drug : line.drugIDs)
        drugs.append(QString::number(drug));
    return QStringLiteral("kind %1, drugs %2, category %3, %4")
        .arg(int(line.kind))
        .arg(drugs.join(QLatin1Char(',')))
        .arg(line.categoryID)
        .arg(shown(line.text));
}

// Where two results first part: the index and both elements, or the sizes.
template <typename T>
QString firstDifference(const char *what, const QList<T> &actual, const QList<T> &expected)
{
    for (qsizetype k = 0; k < std::min(actual.size(), expected.size()); ++k) {
        if (actual.at(k) != expected.at(k)) {
            return QStringLiteral("%1 [%2]: %3, the per-pair look-ups give %4")
                .arg(QLatin1String(what))
                .arg(k)
                .arg(shown(actual.at(k)), shown(expected.at(k)));
        }
    }
    if (actual.size() != expected.size()) {
        return QStringLiteral("%1: %2 elements, the per-pair look-ups give %3")
            .arg(QLatin1String(what))
            .arg(actual.size())
            .arg(expected.size());
    }
    return QString();
}

// Every difference of the checker's outcome from the reference's; empty when there is none.
QStringList differences(const Outcome &actual, const Outcome &expected)
{
    QStringList found{firstDifference("drug IDs", actual.drugs, expected.drugs),
                      firstDifference("general lines", actual.general, expected.general),
                      firstDifference("drug lines", actual.drugLines, expected.drugLines),
                      firstDifference("category lines", actual.categoryLines, expected.categoryLines),
                      firstDifference("category IDs", actual.categoryIDs, expected.categoryIDs),
                      firstDifference("typed lines", actual.lines, expected.lines)};
    if (actual.upperBound != expected.upperBound)
        found.append(QStringLiteral("upper bound %1, expected %2").arg(actual.upperBound).arg(expected.upperBound));
    if (actual.caption != expected.caption || actual.refreshes != expected.refreshes) {
        found.append(QStringLiteral("progress %1 with %2 refreshes, expected %3 with %4")
                         .arg(shown(actual.caption))
                         .arg(actual.refreshes)
                         .arg(shown(expected.caption))
                         .arg(expected.refreshes));
    }
    found.removeAll(QString());
    return found;
}

// Where the typed lines and the texts of one outcome tell different stories: the lines of each
// kind must be that kind's array (and the category IDs), and each line's text must name the
// drugs and the category the line gives, under their names in the database.
QStringList disagreements(const Outcome &outcome, const QHash<qint16, QString> &drugNames,
                          const QHash<qint16, QString> &categoryNames)
{
    using Kind = InteractionLine::Kind;
    const auto textsOf = [&](Kind kind) {
        QStringList texts;
        for (const InteractionLine &line : outcome.lines) {
            if (line.kind == kind)
                texts.append(line.text);
        }
        return texts.isEmpty() ? QStringList{QString()} : texts;
    };
    QList<qint16> categoryIDs;
    QStringList misnamed;
    for (const InteractionLine &line : outcome.lines) {
        const QString first = drugNames.value(line.drugIDs.value(0));
        QString named;
        switch (line.kind) {
        case Kind::General:
            named = line.drugIDs.size() == 1 ? first + QStringLiteral(": ") : QString();
            break;
        case Kind::DrugToDrug:
            named = line.drugIDs.size() == 2 ? QStringLiteral("[%1] has a known interaction with the drug [%2]: ")
                                                   .arg(first, drugNames.value(line.drugIDs.at(1)))
                                             : QString();
            break;
        case Kind::DrugToCategory:
            categoryIDs.append(line.categoryID);
            named = line.drugIDs.size() == 1 ? QStringLiteral("[%1] has a known interaction with the category [%2]: ")
                                                   .arg(first, categoryNames.value(line.categoryID))
                                             : QString();
            break;
        }
        if (named.isEmpty() || !line.text.startsWith(named) || (line.kind != Kind::DrugToCategory && line.categoryID != 0))
            misnamed.append(QStringLiteral("a line that does not say what it concerns: ") + shown(line));
    }
    QStringList found{firstDifference("typed general lines", textsOf(Kind::General), outcome.general),
                      firstDifference("typed drug lines", textsOf(Kind::DrugToDrug), outcome.drugLines),
                      firstDifference("typed category lines", textsOf(Kind::DrugToCategory), outcome.categoryLines),
                      firstDifference("typed category IDs", categoryIDs.isEmpty() ? QList<qint16>{0} : categoryIDs,
                                      outcome.categoryIDs)};
    found << misnamed;
    found.removeAll(QString());
    return found;
}

// A program folder of its own with the deployment settings and the full-size drug database,
// with the rows of edgeRows added. Database error boxes are recorded.
class InteraxDifferentialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.copyFromBuiltProgram(DeploymentSettings::fileName());
        const QString database = QDir(env.programDir()).filePath(QStringLiteral("QEL.mde"));
        FullSizeDrugDatabase::write(database, ScopedTestEnvironment::sourceDir()
                                                  + QStringLiteral("/resources/sql/drugdb/00-schema.sql"));
        const QList<std::pair<qint16, qint16>> pairs = firstInteractingPairs(database, 18);
        ASSERT_EQ(pairs.size(), 18);
        SqliteWriter(database).exec(QStringLiteral("BEGIN;") + edgeRows(pairs) + QStringLiteral("COMMIT;"));
        for (const auto &[drug, other] : pairs)
            pool << drug << other;
        pool << FullSizeDrugDatabase::sampleDrugs(7) << kUnknownDrugs;
        drugNames = namesByID(database, "SELECT DrugID, Generic_Name FROM drugs");
        categoryNames = namesByID(database, "SELECT CategoryID, Category FROM categories");
    }

    // A list of 2 to 60 drugs from the pool, different ones as far as the pool goes, and one
    // position in ten repeating an earlier drug.
    QList<qint16> randomList()
    {
        const int size = std::uniform_int_distribution<int>(2, 60)(random);
        QList<qint16> shuffled = pool;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        QList<qint16> drugs;
        for (int i = 0; i < size; ++i) {
            if (i > 0 && chance(10))
                drugs.append(drugs.at(std::uniform_int_distribution<int>(0, i - 1)(random)));
            else
                drugs.append(shuffled.at(i % shuffled.size()));
        }
        return drugs;
    }

    // No dates, one date per position (some null, some to come), or a count that does not fit.
    QList<QDate> randomDates(qsizetype positions)
    {
        const int kind = std::uniform_int_distribution<int>(0, 3)(random);
        if (kind == 0)
            return {};
        const qsizetype count = kind == 3 ? positions + (chance(2) ? 1 : -1) : positions;
        QList<QDate> dates;
        for (qsizetype i = 0; i < count; ++i) {
            if (chance(10))
                dates.append(QDate());
            else
                dates.append(kToday.addDays(std::uniform_int_distribution<int>(-35, 3)(random)));
        }
        return dates;
    }

    bool chance(int oneIn) { return std::uniform_int_distribution<int>(1, oneIn)(random) == 1; }

    static Outcome checked(IInterax &checker, QList<qint16> drugs, const QList<QDate> &dates)
    {
        Outcome outcome;
        MemoryProgressLabel label;
        label.setCaption(QStringLiteral("Calculating Interactions "));
        checker.Interax(drugs, outcome.upperBound, &label, MakeClassCode(drugs.at(0)), dates);
        outcome.drugs = drugs;
        outcome.general = checker.InteraxGeneralRslt();
        outcome.drugLines = checker.InteraxDrugRslt();
        outcome.categoryLines = checker.InteraxCategoryRslt();
        outcome.categoryIDs = checker.InteraxCategoryIDRslt();
        outcome.lines = checker.ResultLines();
        outcome.caption = label.Caption();
        outcome.refreshes = label.refreshCount();
        return outcome;
    }

    Outcome checkedPerPair(PerPairInterax::Policy policy, QList<qint16> drugs, const QList<QDate> &dates)
    {
        Outcome outcome;
        MemoryProgressLabel label;
        label.setCaption(QStringLiteral("Calculating Interactions "));
        reference.Interax(policy, drugs, outcome.upperBound, &label, dates);
        outcome.drugs = drugs;
        outcome.general = reference.generalLines;
        outcome.drugLines = reference.drugLines;
        outcome.categoryLines = reference.categoryLines;
        outcome.categoryIDs = reference.categoryIDs;
        outcome.lines = reference.lines;
        outcome.caption = label.Caption();
        outcome.refreshes = label.refreshCount();
        return outcome;
    }

    static QString described(const QList<qint16> &drugs, const QList<QDate> &dates)
    {
        QStringList ids;
        for (const qint16 drug : drugs)
            ids.append(QString::number(drug));
        QStringList days;
        for (const QDate &date : dates)
            days.append(date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("null"));
        return QStringLiteral("drugs %1; dates %2").arg(ids.join(','), days.join(','));
    }

    ScopedTestEnvironment env;
    RecordingMessageService boxes;
    QList<qint16> pool;
    QHash<qint16, QString> drugNames;
    QHash<qint16, QString> categoryNames;
    std::mt19937 random{20240301};
    PerPairInterax reference;
};
}

TEST_F(InteraxDifferentialTest, SetQueriesGiveWhatThePerPairLookUpsGive)
{
    const Today::Scope fixed([] { return kToday; });
    // One checker of each kind for every list, as the interaction matrix keeps one.
    const struct {
        std::unique_ptr<IInterax> checker;
        PerPairInterax::Policy policy;
    } checkers[] = {
        {ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.Interaxiom")), PerPairInterax::Policy::AllPairs},
        {ObjectFactory::createAs<IInterax>(QStringLiteral("KORIAX.OneDrugInterax")), PerPairInterax::Policy::FirstDrug},
    };
    // What the lists reached, so that a pool or data change that leaves a kind of line out shows.
    qint64 generalLines = 0, drugLines = 0, categoryLines = 0, dropped = 0, longLists = 0;
    for (int list = 0; list < 300; ++list) {
        const QList<qint16> drugs = randomList();
        const QList<QDate> dates = randomDates(drugs.size());
        longLists += drugs.size() >= 50;
        for (const auto &[checker, policy] : checkers) {
            SCOPED_TRACE(QStringLiteral("list %1, %2, %3")
                             .arg(list)
                             .arg(QLatin1String(policy == PerPairInterax::Policy::AllPairs ? "Interaxiom" : "OneDrugInterax"),
                                  described(drugs, dates))
                             .toStdString());
            const Outcome expected = checkedPerPair(policy, drugs, dates);
            const Outcome actual = checked(*checker, drugs, dates);
            const QStringList found = differences(actual, expected) + disagreements(actual, drugNames, categoryNames);
            ASSERT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
            generalLines += expected.general.size() - expected.general.count(QString());
            drugLines += expected.drugLines.size() - expected.drugLines.count(QString());
            categoryLines += expected.categoryLines.size() - expected.categoryLines.count(QString());
            dropped += expected.drugs.count(0) - drugs.count(0);
        }
    }
    EXPECT_GT(generalLines, 0);
    EXPECT_GT(drugLines, 0);
    EXPECT_GT(categoryLines, 0);
    EXPECT_GT(dropped, 0);
    EXPECT_GT(longLists, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}
