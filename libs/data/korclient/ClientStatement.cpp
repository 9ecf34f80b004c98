#include "ClientStatement.h"

#include "ClassCode.h"
#include "ISQLGenieC.h"

namespace ClientStatement {

Outcome run(ISQLGenieC &statement, const QString &sql)
{
    statement.newStrSQL(sql);
    Outcome outcome;
    outcome.ran = statement.ExecSQL(MakeClassCode(sql.size()));
    outcome.lastInsertId = statement.lastInsertId();
    try {
        statement.cleanup();
    } catch (const DxoError &) {
        // A connection that never opened has nothing to close; the box told the user.
        if (outcome.ran)
            throw;
    }
    return outcome;
}

}
