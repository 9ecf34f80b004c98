// One of several workstations saving at once: adds COUNT clients and COUNT prescriptions,
// each named by TAG and its number, to the client database of the program folder through
// SQLGenieC, reading the client count through rsGeneratorC between the writes. Prints how
// many statements the database refused and exits 1 when any was.
#include "ClassCode.h"
#include "DxoError.h"
#include "Recordset.h"
#include "SQLGenieC.h"
#include "rsGeneratorC.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace {
bool exec(const QString &sql)
{
    SQLGenieC statement;
    statement.newStrSQL(sql);
    const bool ran = statement.ExecSQL(MakeClassCode(sql.size()));
    try {
        statement.cleanup();
    } catch (const DxoError &) {
        // Its connection never opened; the box said why.
    }
    return ran;
}
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TAG COUNT\n", argv[0]);
        return 2;
    }
    const QString tag = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        const QString name = tag + QLatin1Char('-') + QString::number(i);
        if (!exec(QStringLiteral("INSERT INTO clients (Name) VALUES ('%1')").arg(name)))
            ++refused;
        rsGeneratorC clients;
        const QString sql = QStringLiteral("SELECT count(*) AS n FROM clients");
        clients.newStrSQL(sql);
        clients.createRS(MakeClassCode(sql.size()));
        clients.cleanup();
        if (!exec(QStringLiteral("INSERT INTO patientHistory (PatientId, DrugId, StartDate, EndDate, VetComments, "
                                 "PrescriptionText) VALUES (1, 2, '2026-01-01', '2026-01-11', '%1', '')")
                      .arg(name)))
            ++refused;
    }
    std::printf("%d refused\n", refused);
    return refused == 0 ? 0 : 1;
}
