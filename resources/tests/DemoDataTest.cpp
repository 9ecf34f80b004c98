// Integrity of the demo drug database (QEL.mde) and the demo client database
// (qelclients.mdb) as the build lays them out in the program folder. The program reads
// these rows through inner joins, name look-ups and HTML templates, so a row that points
// nowhere, a misspelt animal type or a stray markup character silently drops or garbles
// what a window shows; these tests catch that at build time.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::optional<std::string>>;

class Database {
public:
    explicit Database(const QString &fileName)
    {
        const QString path = QDir(qEnvironmentVariable("DXO_PROGRAM_DIR")).filePath(fileName);
        if (!QFile::exists(path))
            throw std::runtime_error("missing " + path.toStdString());
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
    }
    ~Database() { sqlite3_close(m_db); }
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Every row of the statement's result, each value as text (nullopt for NULL).
    std::vector<Row> rows(const std::string &sql, std::vector<std::string> *columnNames = nullptr) const
    {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        const int columns = sqlite3_column_count(stmt);
        if (columnNames) {
            columnNames->clear();
            for (int c = 0; c < columns; ++c)
                columnNames->push_back(sqlite3_column_name(stmt, c));
        }
        std::vector<Row> result;
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_NULL)
                    row.push_back(std::nullopt);
                else
                    row.push_back(std::string(reinterpret_cast<const char *>(sqlite3_column_text(stmt, c))));
            }
            result.push_back(row);
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        return result;
    }

    // The first column of every row, NULL as "".
    std::vector<std::string> column(const std::string &sql) const
    {
        std::vector<std::string> values;
        for (const Row &row : rows(sql))
            values.push_back(row.at(0).value_or(std::string()));
        return values;
    }

    long long count(const std::string &sql) const { return std::stoll(column(sql).at(0)); }

private:
    sqlite3 *m_db = nullptr;
};

const char *const kSpecies[] = {"Cats", "Cattle", "Dogs", "Horses", "Poultry", "Sheep", "Swine"};

// Every text column that ends up in a window, with the key that names its row.
struct TextColumn {
    const char *table;
    const char *key;
    const char *column;
};
const TextColumn kTexts[] = {
    {"drugs", "DrugID", "Generic_Name"},
    {"drugs", "DrugID", "Pharmacology"},
    {"drugs", "DrugID", "Indications"},
    {"drugs", "DrugID", "Comments"},
    {"brandNames", "DrugID", "Brand_Name"},
    {"categories", "CategoryID", "Category"},
    {"bodySystems", "Body_SystemID", "Body_System"},
    {"adverseEffects", "DrugID", "Adverse_Effects"},
    {"contraindications", "DrugID", "ContraIndications"},
    {"dosages", "DrugID", "Dosage_Info"},
    {"clientInfo", "DrugID", "Client_Info"},
    {"drugForms", "DrugID", "Forms"},
    {"interactionsDrugToDrug", "DrugID", "Interaction_Info"},
    {"interactionsDrugToCategory", "DrugID", "Interaction_Info"},
    {"generalInteractionMsgs", "DrugID", "DrugInteractions"},
    {"washout_Periods", "DrugID", "Comments"},
};

class DemoDrugData : public ::testing::Test {
protected:
    Database drugs{QStringLiteral("QEL.mde")};
};

} // namespace

TEST_F(DemoDrugData, TheVersionRecordMarksTheContentAsDemoData)
{
    const std::vector<Row> version = drugs.rows("SELECT version, build, copyright FROM versionInfo");
    ASSERT_EQ(version.size(), 1u);
    bool ok = false;
    QString::fromStdString(version[0][0].value_or("")).toDouble(&ok);
    EXPECT_TRUE(ok) << "version must convert to a decimal number";
    const int build = QString::fromStdString(version[0][1].value_or("")).toInt(&ok);
    EXPECT_TRUE(ok && build >= 0 && build <= 32767) << "build must be a 16-bit integer";
    const QString copyright = QString::fromStdString(version[0][2].value_or(""));
    EXPECT_TRUE(copyright.contains(QStringLiteral("demo"), Qt::CaseInsensitive)) << copyright.toStdString();
    EXPECT_TRUE(copyright.contains(QStringLiteral("not for clinical use"), Qt::CaseInsensitive))
        << copyright.toStdString();
}

TEST_F(DemoDrugData, EveryDrugHasAWholeMonographThatTheMonographQueriesReturn)
{
    const std::vector<Row> all = drugs.rows("SELECT DrugID, Generic_Name, Pharmacology, Indications FROM drugs");
    ASSERT_GE(all.size(), 40u);
    // Drug IDs travel as 16-bit integers; the name look-up takes the first row of a name,
    // compared without case.
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM drugs WHERE DrugID < 1 OR DrugID > 32767"), 0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM drugs GROUP BY Generic_Name HAVING COUNT(*) > 1)"), 0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM brandNames GROUP BY Brand_Name HAVING COUNT(*) > 1)"), 0);

    for (const Row &drug : all) {
        const std::string id = drug[0].value();
        const std::string name = drug[1].value_or("");
        SCOPED_TRACE(id + " " + name);
        EXPECT_FALSE(name.empty());
        EXPECT_FALSE(drug[2].value_or("").empty()) << "pharmacology";
        EXPECT_FALSE(drug[3].value_or("").empty()) << "indications";
        // The three grouped topics are read through inner joins with the animal tables (the
        // statements of the monograph's query classes): a row with an unknown type or size
        // would not be shown, so count what these joins return.
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM animalSizes AS asz INNER JOIN (dosages AS d INNER JOIN "
                              "animalTypes AS aty ON d.Animal_Type = aty.Animal_Type) ON d.Animal_Size = "
                              "asz.Animal_Size WHERE DrugID = " + id),
                  1)
            << "dosages";
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM animalTypes as aty INNER JOIN (animalSizes as asz INNER JOIN "
                              "contraindications as c ON asz.Animal_Size = c.Animal_Size) ON (aty.Animal_Type = "
                              "c.Animal_Type) WHERE c.DrugID=" + id),
                  1)
            << "contraindications";
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM animalSizes AS asz INNER JOIN (adverseEffects AS ae INNER JOIN "
                              "animalTypes AS aty ON ae.Animal_Type = aty.Animal_Type) ON (ae.Animal_Size = "
                              "asz.Animal_Size) WHERE DrugID = " + id),
                  1)
            << "adverse effects";
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM clientInfo WHERE DrugID = " + id), 1) << "client information";
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM drugsToCategories WHERE DrugID = " + id), 1) << "categories";
        EXPECT_GE(drugs.count("SELECT COUNT(*) FROM drugsToBodySystems WHERE DrugID = " + id), 1) << "body systems";
        // The Available Forms tab shows one row of each target; the special notes compare
        // the veterinary text with "None" exactly, case included.
        EXPECT_EQ(drugs.column("SELECT Target FROM drugForms WHERE DrugID = " + id + " ORDER BY Target"),
                  (std::vector<std::string>{"Human", "Veterinary"}));
        for (const std::string &forms : drugs.column("SELECT Forms FROM drugForms WHERE DrugID = " + id)) {
            if (QString::fromStdString(forms).compare(QStringLiteral("None"), Qt::CaseInsensitive) == 0) {
                EXPECT_EQ(forms, "None");
            }
        }
    }
    // Every animal size shows in the monograph only if it is known, and every type row of
    // a topic belongs to the size it is filed under ("General" goes with either size).
    for (const char *table : {"dosages", "contraindications", "adverseEffects", "clientInfo"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(drugs.count(std::string("SELECT COUNT(*) FROM ") + table + " AS t INNER JOIN animalTypes AS aty "
                              "ON t.Animal_Type = aty.Animal_Type WHERE t.Animal_Type <> 'General' "
                              "AND t.Animal_Size <> aty.Animal_Size"),
                  0);
        EXPECT_EQ(drugs.count(std::string("SELECT COUNT(*) FROM ") + table + " WHERE Animal_Type NOT IN "
                              "(SELECT Animal_Type FROM animalTypes)"),
                  0);
    }
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM clientInfo WHERE Animal_Size <> 'General' AND Animal_Size NOT IN "
                          "(SELECT Animal_Size FROM animalSizes)"),
              0);
}

TEST_F(DemoDrugData, EveryLinkAndInteractionPointsToADrugOrCategoryThatExists)
{
    const std::map<std::string, std::string> drugReferences = {
        {"brandNames", "DrugID"},          {"drugsToCategories", "DrugID"},
        {"drugsToBodySystems", "DrugID"},  {"adverseEffects", "DrugID"},
        {"contraindications", "DrugID"},   {"dosages", "DrugID"},
        {"clientInfo", "DrugID"},          {"drugForms", "DrugID"},
        {"washout_Periods", "DrugID"},     {"generalInteractionMsgs", "DrugID"},
        {"interactionsDrugToDrug", "DrugID"}, {"interactionsDrugToCategory", "DrugID"},
    };
    for (const auto &[table, column] : drugReferences)
        EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM " + table + " WHERE " + column
                              + " IS NULL OR " + column + " NOT IN (SELECT DrugID FROM drugs)"),
                  0)
            << table;
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM interactionsDrugToDrug WHERE Interacting_DrugID IS NULL OR "
                          "Interacting_DrugID NOT IN (SELECT DrugID FROM drugs)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM interactionsDrugToCategory WHERE Interacting_CategoryID IS NULL OR "
                          "Interacting_CategoryID NOT IN (SELECT CategoryID FROM categories)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM drugsToCategories WHERE CategoryID IS NULL OR "
                          "CategoryID NOT IN (SELECT CategoryID FROM categories)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM drugsToBodySystems WHERE Body_SystemID IS NULL OR "
                          "Body_SystemID NOT IN (SELECT Body_SystemID FROM bodySystems)"),
              0);
    // A category or body system without drugs lists nothing, and a category interaction
    // with an empty category can never be found.
    EXPECT_EQ(drugs.column("SELECT Category FROM categories WHERE CategoryID NOT IN "
                           "(SELECT CategoryID FROM drugsToCategories)"),
              std::vector<std::string>());
    EXPECT_EQ(drugs.column("SELECT Body_System FROM bodySystems WHERE Body_SystemID NOT IN "
                           "(SELECT Body_SystemID FROM drugsToBodySystems)"),
              std::vector<std::string>());
    // Categories and body systems are looked up by exact name; IDs are 16-bit.
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM categories GROUP BY Category HAVING COUNT(*) > 1)"), 0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM categories WHERE CategoryID < 1 OR CategoryID > 32767"), 0);

    // The monograph lists "General Interactions" for any general row and shows the first
    // one only; the interaction lists show one entry per stored pair.
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM generalInteractionMsgs WHERE DrugInteractions IS NULL OR "
                          "DrugInteractions = ''"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM generalInteractionMsgs GROUP BY DrugID "
                          "HAVING COUNT(*) > 1)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM interactionsDrugToDrug "
                          "GROUP BY DrugID, Interacting_DrugID HAVING COUNT(*) > 1)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM interactionsDrugToCategory "
                          "GROUP BY DrugID, Interacting_CategoryID HAVING COUNT(*) > 1)"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM interactionsDrugToDrug WHERE DrugID = Interacting_DrugID"), 0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM interactionsDrugToDrug WHERE IFNULL(Interaction_Info, '') = ''"), 0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM interactionsDrugToCategory WHERE IFNULL(Interaction_Info, '') = ''"), 0);
    // All three kinds are present, and some drugs have none at all.
    EXPECT_GT(drugs.count("SELECT COUNT(*) FROM generalInteractionMsgs"), 0);
    EXPECT_GT(drugs.count("SELECT COUNT(*) FROM interactionsDrugToDrug"), 0);
    EXPECT_GT(drugs.count("SELECT COUNT(*) FROM interactionsDrugToCategory"), 0);
    EXPECT_GT(drugs.count("SELECT COUNT(*) FROM drugs WHERE DrugID NOT IN (SELECT DrugID FROM generalInteractionMsgs "
                          "UNION SELECT DrugID FROM interactionsDrugToDrug UNION SELECT DrugID FROM "
                          "interactionsDrugToCategory)"),
              0);

    // Washout periods are whole days that the interaction check reads as 16-bit integers,
    // with at most one row per drug (the first row counts).
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM washout_Periods WHERE typeof(Washout_Period) <> 'integer' "
                          "OR Washout_Period < 0 OR Washout_Period > 32767"),
              0);
    EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM (SELECT 1 FROM washout_Periods GROUP BY DrugID HAVING COUNT(*) > 1)"),
              0);
}

TEST_F(DemoDrugData, EveryParasiteChartColumnNamesAnAntiparasiticOfTheSetAndEveryCellIsACode)
{
    std::set<std::string> antiparasitics;
    for (const std::string &name : drugs.column("SELECT d.Generic_Name FROM drugs AS d INNER JOIN drugsToCategories "
                                                "AS dtc ON d.DrugID = dtc.DrugID INNER JOIN categories AS c ON "
                                                "dtc.CategoryID = c.CategoryID WHERE c.Category = 'Antiparasitics'"))
        antiparasitics.insert(name);
    ASSERT_FALSE(antiparasitics.empty());

    for (const char *species : kSpecies) {
        const std::string table = std::string(species) + "_Parasite_Chart";
        SCOPED_TRACE(table);
        std::vector<std::string> columns;
        const std::vector<Row> rows = drugs.rows("Select * From " + table, &columns);
        ASSERT_GE(columns.size(), 2u);
        EXPECT_EQ(columns[0], "Parasite");
        EXPECT_GE(rows.size(), 5u);
        std::set<std::string> parasites;
        for (const Row &row : rows) {
            // The chart needs a caption for every row.
            ASSERT_TRUE(row[0].has_value());
            EXPECT_FALSE(row[0]->empty());
            EXPECT_TRUE(parasites.insert(*row[0]).second) << "twice: " << *row[0];
        }
        // The drug list of the chart is every other column, named as the drug is shown.
        for (size_t c = 1; c < columns.size(); ++c) {
            EXPECT_NE(columns[c], "Parasite");
            EXPECT_TRUE(antiparasitics.count(columns[c])) << "not an antiparasitic of the set: " << columns[c];
            EXPECT_EQ(drugs.count("SELECT COUNT(*) FROM " + table + " WHERE typeof(\"" + columns[c]
                                  + "\") <> 'integer' OR \"" + columns[c] + "\" NOT IN (0, 1, 2)"),
                      0)
                << columns[c];
        }
    }
}

TEST_F(DemoDrugData, EveryTextShowsAsWrittenInTheHtmlPanes)
{
    // The monograph puts the texts into HTML without escaping and turns CR LF pairs into
    // line breaks (the washout comments go in unchanged); so: printable ASCII, CR LF only
    // as a pair, no markup characters, no blanks around a text.
    for (const TextColumn &text : kTexts) {
        for (const Row &row : drugs.rows(std::string("SELECT ") + text.key + ", " + text.column + " FROM "
                                         + text.table)) {
            SCOPED_TRACE(std::string(text.table) + "." + text.column + " of " + row[0].value_or("NULL"));
            ASSERT_TRUE(row[1].has_value()) << "NULL text";
            const std::string &value = *row[1];
            for (size_t i = 0; i < value.size(); ++i) {
                const unsigned char ch = static_cast<unsigned char>(value[i]);
                if (ch == '\r') {
                    EXPECT_TRUE(i + 1 < value.size() && value[i + 1] == '\n') << "CR without LF";
                    EXPECT_NE(std::string(text.table), "washout_Periods") << "line break in a washout comment";
                } else if (ch == '\n') {
                    EXPECT_TRUE(i > 0 && value[i - 1] == '\r') << "LF without CR";
                } else {
                    EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "character " << int(ch) << " at " << i;
                    EXPECT_TRUE(ch != '<' && ch != '>' && ch != '&') << "markup character at " << i << ": " << value;
                }
            }
            if (!value.empty()) {
                EXPECT_NE(value.front(), ' ');
                EXPECT_NE(value.back(), ' ');
            }
        }
    }
}

TEST(DemoClientData, TheClientDatabaseShipsTheDemoClientWithAPatientOfAKnownAnimalType)
{
    Database clients(QStringLiteral("qelclients.mdb"));
    EXPECT_EQ(clients.column("SELECT Name FROM clients"), (std::vector<std::string>{"Demo Client"}));
    const std::vector<Row> patients = clients.rows("SELECT Patient_Name, Patient_Type, Patient_Size, c.Name FROM "
                                                   "patients AS p INNER JOIN clients AS c ON c.Client_ID = p.Client_ID");
    ASSERT_EQ(patients.size(), 1u);
    EXPECT_EQ(patients[0][0].value_or(""), "Demo Patient");
    EXPECT_EQ(patients[0][3].value_or(""), "Demo Client");
    EXPECT_EQ(clients.count("SELECT COUNT(*) FROM patientHistory"), 0);
    EXPECT_EQ(clients.count("SELECT COUNT(*) FROM vetComments"), 0);

    // The patient editor offers the drug database's animal types (never "General") and
    // stores the type's size with it.
    Database drugs(QStringLiteral("QEL.mde"));
    const std::string type = patients[0][1].value_or("");
    EXPECT_NE(type, "General");
    EXPECT_EQ(drugs.column("SELECT Animal_Size FROM animalTypes WHERE Animal_Type = '" + type + "'"),
              (std::vector<std::string>{patients[0][2].value_or("")}));
}
