#pragma once

#include "InteractionListEntry.h"

#include <QList>

#include <optional>

// One patient's saved prescriptions, read from the client database once, through one
// rsGeneratorC, in the order they were saved (by HistoryId). Each drug's prescriptions come
// from those rows, so a check over a long history costs one query, not one per drug.
class PatientHistory {
public:
    struct Row {
        std::optional<qint16> drugId; // none when the row names no drug
        QDate start;                  // null when the row holds no readable date
        QDate end;
        bool operator==(const Row &) const = default;
    };

    explicit PatientHistory(qint32 patientId);
    ~PatientHistory();

    // Every saved prescription of the patient, read at the first call.
    QList<Row> all();
    // The saved prescriptions of one drug, in the same order: those ofDrugSql would read.
    QList<InteractionListEntry::Prescription> ofDrug(qint16 drugId);

    static QString allSql(qint32 patientId);
    // One drug's rows by a query of their own (the comparison of the tests and benchmarks).
    static QString ofDrugSql(qint32 patientId, qint16 drugId);
    // The rows `sql` reads (every column of PatientHistory), through a fresh rsGeneratorC.
    static QList<Row> read(const QString &sql);

private:
    qint32 m_patientId;
    std::optional<QList<Row>> m_rows;
};
