#pragma once

#include <QDate>
#include <QString>

// A printed prescription as a new row of the patient's history (patientHistory).
struct PrescriptionRecord {
    qint32 patientId = 0;
    qint16 drugId = 0;
    QDate startDate;
    QDate endDate;
    QString vetComments;      // as typed
    QString prescriptionText; // the sentence that was printed

    // The INSERT statement: the IDs as numbers, the dates as ISO texts, the comments and the
    // sentence through SQLTidy (trimmed, apostrophes doubled), the comments followed by one
    // blank.
    QString insertStatement() const;

    // Runs the statement on a new SQLGenieC; whether it ran (a failure has shown KORBASE's
    // database error box and stored nothing).
    bool store() const;
};
