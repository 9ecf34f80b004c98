#pragma once

#include "DxoError.h"

#include <QString>

class OldDatabaseReader;

// Copies the clients, patients and prescription history of an old-format client database
// into the current one, keeping their IDs:
// - every client but "Demo Client" and every patient but "Demo Patient" (names compared
//   exactly; a Null name is copied), and every history row, the demo patient's included;
// - each text trimmed of blanks and each "&quot;" turned into a double quote; Null stays Null;
//   dates are written as ISO texts;
// - all of it in one transaction with bound values, after checking every ID first: a row
//   whose ID the current database holds with the same content is already there and skipped;
//   an ID held by different content, or a row that would end up under a different owner
//   than in the old file, stops the import before anything is written.
class OldClientImport {
public:
    // The error number of a stopped import (the object-error range, after the caller-token error).
    static constexpr qint32 ConflictError = static_cast<qint32>(0x800403E9u);

    struct Outcome {
        int copied = 0;       // rows written
        int alreadyThere = 0; // rows the current database already held as they are
    };

    // `oldFileName` names the old file in messages. Raises DxoError (source "KORUPDATE") with
    // a message for the user when the old file lacks a table or column the copy needs, when
    // a value cannot be copied, on a conflict, or when the current database refuses a row;
    // nothing has been written then.
    static Outcome run(const OldDatabaseReader &old, const QString &clientDatabasePath, const QString &oldFileName);

    // Blanks around the text removed and every "&quot;" replaced by a double quote.
    static QString CleanImportValue(const QString &value);
};
