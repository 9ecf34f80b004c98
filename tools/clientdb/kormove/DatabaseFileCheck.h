#pragma once

#include "ConnectMode.h"

#include <QString>

// Whether a file is a client database and whether DXO could write to it.
class DatabaseFileCheck {
public:
    static constexpr qint16 NotClientDatabase = 0; // cannot be opened, or has no table clients
    static constexpr qint16 Writable = 1;
    static constexpr qint16 ReadOnly = 2;

    // Opens the file (never creating one) and reads "Select * From clients"; then tries to
    // write: a row into TempTbl, made first when missing, and deletes every row of TempTbl
    // again. The empty TempTbl stays in a writable database. `mode` Read opens the file as a
    // user without write rights would (tests run as a user whom file rights do not stop).
    static qint16 CheckDatabaseFile(const QString &path, ConnectMode mode = ConnectMode::ReadWrite);
};
