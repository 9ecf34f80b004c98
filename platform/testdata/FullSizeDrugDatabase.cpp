/*
 * Builds a drug database of generated pronounceable names and text from its schema script, the
 * same on every run. A single seeded generator is passed by reference through every helper, so
 * draws continue one sequence. The order of tables and of draws therefore fixes the content. The
 * drugs come first, then categories and their links, interactions, messages and washouts, and then
 * the monograph topics. Version info ends it, all inside one transaction. sampleDrugs picks drug
 * IDs by arithmetic alone, without the generator, for use by callers.
 */
#include "FullSizeDrugDatabase.h"

#include "SqliteWriter.h"

#include <QFile>
#include <QSet>

#include <random>
#include <set>

namespace {
const char *const kSyllables[] = {"ace", "bro", "car", "dex", "fen", "gli", "hyd", "ivo", "ket", "lor",
                                  "mel", "nor", "oxa", "pra", "qui", "ris", "sul", "tet", "val", "zol"};

// Three random syllables with the first letter raised, then the number, for example "Acebrocar 7".
QString drugName(int id, std::mt19937 &random)
{
    std::uniform_int_distribution<int> syllable(0, 19);
    QString name;
    for (int i = 0; i < 3; ++i)
        name += QString::fromLatin1(kSyllables[syllable(random)]);
    name[0] = name[0].toUpper();
    return name + QStringLiteral(" %1").arg(id);
}

// Each word joins two syllables, words are separated by spaces, and a full stop ends the text:
// prose(2) could give "acebro cardex.".
QString prose(int words, std::mt19937 &random)
{
    std::uniform_int_distribution<int> syllable(0, 19);
    QString text;
    for (int i = 0; i < words; ++i) {
        if (i)
            text += QLatin1Char(' ');
        text += QString::fromLatin1(kSyllables[syllable(random)]) + QString::fromLatin1(kSyllables[syllable(random)]);
    }
    return text + QLatin1Char('.');
}

// `count` distinct pairs (a, b) with a in 1..rows and b in 1..columns.
QList<QPair<int, int>> distinctPairs(int count, int rows, int columns, std::mt19937 &random)
{
    std::uniform_int_distribution<int> row(1, rows);
    std::uniform_int_distribution<int> column(1, columns);
    QSet<qint64> seen;
    QList<QPair<int, int>> pairs;
    // Count must not exceed rows × columns, or no new pair can be found and the loop never ends.
    while (pairs.size() < count) {
        const int a = row(random);
        const int b = column(random);
        // The key keeps pairs apart only while columns stay below 100000; a duplicate draw is
        // thrown away and drawn again.
        if (!seen.contains(qint64(a) * 100000 + b)) {
            seen.insert(qint64(a) * 100000 + b);
            pairs.append({a, b});
        }
    }
    return pairs;
}

// The topics of a drug's monograph beyond its own texts, written after every other table so
// that those stay as they were: animal sizes and types as the demo data has them, two to five
// dosage rows, one to three contraindication, adverse-effect and client-information rows, and
// the veterinary and human forms of every drug.
void writeMonographTopics(SqliteWriter &db, std::mt19937 &random)
{
    db.exec(QStringLiteral("INSERT INTO animalSizes VALUES ('Small Animal', 1), ('Large Animal', 2);"
                           "INSERT INTO animalTypes VALUES ('General', 'Small Animal', 0), ('Dog', 'Small Animal', 1), "
                           "('Cat', 'Small Animal', 2), ('Horse', 'Large Animal', 3), ('Cattle', 'Large Animal', 4), "
                           "('Sheep', 'Large Animal', 5), ('Goat', 'Large Animal', 6), ('Pig', 'Large Animal', 7), "
                           "('Poultry', 'Large Animal', 8);"));
    const char *const types[][2] = {{"General", "Small Animal"}, {"Dog", "Small Animal"}, {"Cat", "Small Animal"},
                                    {"General", "Large Animal"}, {"Horse", "Large Animal"}, {"Cattle", "Large Animal"},
                                    {"Sheep", "Large Animal"},   {"Pig", "Large Animal"}};
    std::uniform_int_distribution<int> type(0, 7);
    SqliteWriter::Insert dosage(db, "INSERT INTO dosages VALUES (?, ?, ?, ?)");
    SqliteWriter::Insert contraindication(db, "INSERT INTO contraindications VALUES (?, ?, ?, ?)");
    SqliteWriter::Insert adverse(db, "INSERT INTO adverseEffects VALUES (?, ?, ?, ?)");
    SqliteWriter::Insert clientInfo(db, "INSERT INTO clientInfo VALUES (?, ?, ?, ?)");
    SqliteWriter::Insert forms(db, "INSERT INTO drugForms VALUES (?, ?, ?)");
    // Writes from-to rows for one drug. Each row has one of the eight type-and-size pairs and
    // prose of the given length.
    const auto rows = [&](SqliteWriter::Insert &insert, int id, int from, int to, int words) {
        const int count = std::uniform_int_distribution<int>(from, to)(random);
        for (int k = 0; k < count; ++k) {
            const auto &[animal, size] = types[type(random)];
            insert.bind(id).bind(QString::fromLatin1(animal)).bind(QString::fromLatin1(size)).bind(prose(words, random)).run();
        }
    };
    for (int id = 1; id <= FullSizeDrugDatabase::Drugs; ++id) {
        rows(dosage, id, 2, 5, 20);
        rows(contraindication, id, 1, 3, 12);
        rows(adverse, id, 1, 3, 12);
        rows(clientInfo, id, 1, 3, 25);
        // Every drug gets exactly two form rows, veterinary then human.
        forms.bind(id).bind(QStringLiteral("Veterinary")).bind(prose(12, random)).run();
        forms.bind(id).bind(QStringLiteral("Human")).bind(prose(12, random)).run();
    }
}
}

void FullSizeDrugDatabase::write(const QString &path, const QString &schemaFile)
{
    QFile::remove(path);
    SqliteWriter db(path);
    db.execFile(schemaFile);
    db.exec(QStringLiteral("BEGIN"));

    // Seeds the generator so repeated runs draw the same sequence.
    std::mt19937 random(20240301);
    {
        SqliteWriter::Insert drug(db, "INSERT INTO drugs VALUES (?, ?, ?, ?, ?)");
        SqliteWriter::Insert brand(db, "INSERT INTO brandNames VALUES (?, ?)");
        for (int id = 1; id <= Drugs; ++id) {
            // The drug row holds the ID, name, and texts of 80, 40 and 10 words.
            drug.bind(id).bind(drugName(id, random)).bind(prose(80, random)).bind(prose(40, random)).bind(prose(10, random)).run();
            // Brand names use id × 10 + b as their number, so drug 7's brands end in 70 and 71.
            for (int b = 0; b < 2; ++b)
                brand.bind(id).bind(drugName(id * 10 + b, random)).run();
        }
    }
    {
        SqliteWriter::Insert category(db, "INSERT INTO categories VALUES (?, ?)");
        for (int id = 1; id <= Categories; ++id)
            category.bind(id).bind(QStringLiteral("Category ") + prose(2, random)).run();
    }
    {
        // One to five categories per drug, three on average, written in ascending order: a
        // QSet's order changes with each run's hash seed, and so would the file.
        SqliteWriter::Insert link(db, "INSERT INTO drugsToCategories VALUES (?, ?)");
        std::uniform_int_distribution<int> howMany(1, 5);
        std::uniform_int_distribution<int> category(1, Categories);
        for (int id = 1; id <= Drugs; ++id) {
            std::set<int> chosen;
            const int count = howMany(random);
            // Repeated draws do not grow the set, so Categories must be at least five for a count
            // of five to finish.
            while (static_cast<int>(chosen.size()) < count)
                chosen.insert(category(random));
            for (const int c : chosen)
                link.bind(id).bind(c).run();
        }
    }
    {
        SqliteWriter::Insert row(db, "INSERT INTO interactionsDrugToDrug VALUES (?, ?, ?)");
        for (const auto &[a, b] : distinctPairs(DrugToDrugRows, Drugs, Drugs, random))
            row.bind(a).bind(b).bind(prose(25, random)).run();
    }
    {
        SqliteWriter::Insert row(db, "INSERT INTO interactionsDrugToCategory VALUES (?, ?, ?)");
        for (const auto &[a, c] : distinctPairs(DrugToCategoryRows, Drugs, Categories, random))
            row.bind(a).bind(c).bind(prose(25, random)).run();
    }
    {
        // General messages for two drugs in three, washout periods for one drug in two.
        SqliteWriter::Insert general(db, "INSERT INTO generalInteractionMsgs VALUES (?, ?)");
        SqliteWriter::Insert washout(db, "INSERT INTO washout_Periods VALUES (?, ?, ?)");
        std::uniform_int_distribution<int> days(0, 30);
        for (int id = 1; id <= Drugs; ++id) {
            // Skips every third ID: 1, 2, 4 and 5 get messages, 3 and 6 do not.
            if (id % 3 != 0)
                general.bind(id).bind(prose(30, random)).run();
            // Washout days, 0 to 30, are drawn only for even IDs.
            if (id % 2 == 0)
                washout.bind(id).bind(days(random)).bind(prose(8, random)).run();
        }
    }
    // Runs last, so its draws follow all earlier ones.
    writeMonographTopics(db, random);
    db.exec(QStringLiteral("INSERT INTO versionInfo VALUES ('9.99', 'bench', 'generated data, not for clinical use')"));
    db.exec(QStringLiteral("COMMIT"));
}

QList<qint16> FullSizeDrugDatabase::sampleDrugs(int count)
{
    QList<qint16> ids;
    for (int k = 0; k < count; ++k)
        ids.append(static_cast<qint16>(1 + (k * 149 + 37) % Drugs));
    return ids;
}
