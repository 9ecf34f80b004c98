#pragma once

#include "StatementResult.h"

#include <QString>

// One open database of a provider. Runs one statement at a time and reads its rows whole,
// so nothing of the database stays locked between calls. Failures raise DxoError.
class DbSession {
public:
    virtual ~DbSession() = default;
    virtual StatementResult run(const QString &sql) = 0;
    // True while the session may be kept for a later connection (SessionCache): no
    // transaction is open and nothing has failed on it.
    virtual bool keepable() const { return false; }
    // True when a kept session may serve the next connection: still keepable, and its
    // database unchanged since it was opened. Looks at the database itself, so it is asked
    // once per use, when the session is taken.
    virtual bool reusable() const { return false; }
};
