#pragma once

#include "InteractionListEntry.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

class IrsGeneratorC;

// One patient's saved prescriptions, read from the client database through one rsGeneratorC
// (cleaned up after each query), always in the order they were saved (by HistoryId).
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

    // Every saved prescription of the patient.
    QList<Row> all();
    // The saved prescriptions of one drug; each drug is read once per object.
    QList<InteractionListEntry::Prescription> ofDrug(qint16 drugId);

    static QString allSql(qint32 patientId);
    static QString ofDrugSql(qint32 patientId, qint16 drugId);

private:
    QList<Row> read(const QString &sql);

    qint32 m_patientId;
    std::unique_ptr<IrsGeneratorC> m_query;
    QHash<qint16, QList<InteractionListEntry::Prescription>> m_byDrug;
};
