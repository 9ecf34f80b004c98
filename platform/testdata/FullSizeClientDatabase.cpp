/*
 * Fills a client database from its schema script with generated clients, their patients and
 * prescription history, and notes for some drugs. One fixed-seed generator feeds every draw in a
 * fixed order, so each run yields the same rows. Any new or reordered draw changes everything
 * after it. Patient IDs come from the running patient count, and each history row refers to the
 * patient just written. Drug IDs are drawn within the drug database's count, so both generated
 * files agree. All inserts run in one transaction, committed at the end.
 */
#include "FullSizeClientDatabase.h"

#include "FullSizeDrugDatabase.h"
#include "SqliteWriter.h"

#include <QDate>
#include <QFile>

#include <random>

namespace {
const char *const kSurnames[] = {"Anderson", "Baker",  "Clark",  "Davis",  "Evans",   "Fischer", "Garcia",
                                 "Harris",   "Ivanov", "Jones",  "Keller", "Lopez",   "Miller",  "Nguyen",
                                 "Olsen",    "Patel",  "Quinn",  "Roberts", "Smith",  "Taylor",  "Underwood",
                                 "Vargas",   "Walker", "Young",  "Zimmer"};
const char *const kGivenNames[] = {"Alice", "Ben",  "Carla", "David", "Emma",  "Frank", "Grace", "Henry",
                                   "Irene", "Jack", "Kate",  "Leo",   "Maria", "Nora",  "Oscar", "Paula"};
const char *const kPetNames[] = {"Bella", "Max",   "Luna",  "Charlie", "Daisy", "Rocky", "Milo", "Coco",
                                 "Buddy", "Molly", "Oreo",  "Shadow",  "Pepper", "Ziggy", "Rex", "Tilly"};
const char *const kTypes[] = {"Dog", "Cat", "Horse", "Rabbit", "Ferret", "Bird"};
const char *const kSizes[] = {"Small Animal", "Medium Animal", "Large Animal"};
const char *const kCities[] = {"Springfield", "Riverton", "Lakeside", "Fairview", "Greenville", "Milford"};

template <typename T, std::size_t N>
QString pick(const T (&names)[N], std::mt19937 &random)
{
    // The template takes N from the array, so the index is uniform over every entry and never past
    // the end.
    return QString::fromLatin1(names[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)]);
}

// Each character is drawn separately, so a leading zero is possible, as in "04721".
QString digits(int count, std::mt19937 &random)
{
    QString text;
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + digit(random));
    return text;
}

QString isoDate(const QDate &date) { return date.toString(Qt::ISODate); }
}

FullSizeClientDatabase::Rows FullSizeClientDatabase::write(const QString &path, const QString &schemaFile)
{
    // Removes any old file, so the schema script starts on an empty database.
    QFile::remove(path);
    SqliteWriter db(path);
    db.execFile(schemaFile);
    db.exec(QStringLiteral("BEGIN"));
    db.exec(QStringLiteral("INSERT INTO DXOData (DataModelVersion) VALUES (2)"));

    std::mt19937 random(20240302);
    SqliteWriter::Insert client(db, "INSERT INTO clients VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SqliteWriter::Insert patient(db, "INSERT INTO patients VALUES (?, ?, ?, ?, ?)");
    SqliteWriter::Insert history(db, "INSERT INTO patientHistory VALUES (NULL, ?, ?, ?, ?, ?, ?)");
    std::uniform_int_distribution<int> patientsPerClient(1, 4);
    std::uniform_int_distribution<int> prescriptionsPerPatient(0, 4);
    std::uniform_int_distribution<int> drug(1, FullSizeDrugDatabase::Drugs);
    std::uniform_int_distribution<int> daysAgo(0, 5 * 365);
    std::uniform_int_distribution<int> days(1, 30);
    std::uniform_int_distribution<int> house(1, 999);
    const QDate firstDay(2024, 3, 1);
    Rows rows;
    // rows.clients counts up with the ID and ends equal to Clients.
    for (int id = 1; id <= Clients; ++id, ++rows.clients) {
        const QString surname = pick(kSurnames, random);
        const QString given = pick(kGivenNames, random);
        // The ten values are the ID, "Surname, Given", house number with a surname-named road, an
        // empty value, city, fixed state, five-digit code, two 555 numbers, and an address made
        // from the lowercased names.
        client.bind(id)
            .bind(surname + QStringLiteral(", ") + given)
            .bind(QString::number(house(random)) + QStringLiteral(" ") + pick(kSurnames, random) + QStringLiteral(" Road"))
            .bind(QString())
            .bind(pick(kCities, random))
            .bind(QStringLiteral("IL"))
            .bind(digits(5, random))
            .bind(QStringLiteral("555-") + digits(4, random))
            .bind(QStringLiteral("555-") + digits(4, random))
            .bind(given.toLower() + QLatin1Char('.') + surname.toLower() + QStringLiteral("@example.com"))
            .run();
        for (int p = patientsPerClient(random); p > 0; --p) {
            // The pre-increment makes the running count the new patient's ID. If the first client
            // draws 2 patients, they get IDs 1 and 2, and the next client's first patient gets 3.
            patient.bind(++rows.patients).bind(id).bind(pick(kPetNames, random)).bind(pick(kTypes, random))
                .bind(pick(kSizes, random)).run();
            // Zero is a possible draw, so some patients have no history.
            for (int h = prescriptionsPerPatient(random); h > 0; --h, ++rows.prescriptions) {
                // Starts fall up to five years before the first day, and each end is 1 to 30 days
                // after its start, written as ISO text.
                const QDate start = firstDay.addDays(-daysAgo(random));
                history.bind(rows.patients).bind(drug(random)).bind(isoDate(start)).bind(isoDate(start.addDays(days(random))))
                    .bind(QString()).bind(QStringLiteral("Give 1 Tablets every 12 Hours for 10 Days")).run();
            }
        }
    }
    SqliteWriter::Insert note(db, "INSERT INTO vetComments VALUES (?, ?)");
    // Every tenth drug gets a note: IDs 10, 20, 30 and so on, up to the drug count.
    for (int id = 10; id <= FullSizeDrugDatabase::Drugs; id += 10)
        note.bind(id).bind(QStringLiteral("Practice note: check the weight before dosing.")).run();
    db.exec(QStringLiteral("COMMIT"));
    return rows;
}
