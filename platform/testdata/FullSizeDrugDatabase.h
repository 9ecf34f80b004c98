#pragma once

#include <QList>
#include <QString>

// Writes a drug database of real size from the schema source, the same every time (a fixed
// seed): 1,500 drugs with monograph texts and brand names, 150 categories with three
// categories per drug on average, 20,000 drug-to-drug and 10,000 drug-to-category
// interaction rows, general interaction messages and washout periods, and the other topics of
// a monograph (dosages, contraindications, adverse effects, client information and forms by
// animal type and size).
class FullSizeDrugDatabase {
public:
    static constexpr int Drugs = 1500;
    static constexpr int Categories = 150;
    static constexpr int DrugToDrugRows = 20000;
    static constexpr int DrugToCategoryRows = 10000;

    // Creates `path` (replacing a file there) from `schemaFile`; raises std::runtime_error.
    static void write(const QString &path, const QString &schemaFile);

    // `count` drug IDs spread over the whole database, the same for every run.
    static QList<qint16> sampleDrugs(int count);
};
