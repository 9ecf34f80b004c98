#pragma once

#include <QString>

class ISQLGenieC;

// Runs one statement on the client database through an SQLGenieC object with a fresh
// caller token, then cleans the object up. A failing statement has shown KORBASE's
// database error box; the closed-object error its cleanup then meets is not raised again.
namespace ClientStatement {

struct Outcome {
    bool ran = false;
    qint64 lastInsertId = 0;
};

Outcome run(ISQLGenieC &statement, const QString &sql);

}
