#pragma once

#include "StatementResult.h"

#include <QString>

// One open database of a provider. Runs one statement at a time and reads its rows whole,
// so nothing of the database stays locked between calls. Failures raise DxoError.
class DbSession {
public:
    virtual ~DbSession() = default;
    virtual StatementResult run(const QString &sql) = 0;
    // True when the session may serve a later connection (SessionCache): no transaction is
    // open, nothing has failed on it, and it still reaches the database it opened.
    virtual bool reusable() const { return false; }
};
