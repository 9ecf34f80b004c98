// Writes the full-size drug database to the file named on the command line, for looking
// at it or for timing by hand: make-fullsize-drugdb <file>
#include "FullSizeDrugDatabase.h"

#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <database file>\n", argv[0]);
        return 2;
    }
    try {
        FullSizeDrugDatabase::write(QString::fromLocal8Bit(argv[1]),
                                    QStringLiteral(DXO_BENCH_SOURCE_DIR "/resources/sql/drugdb/00-schema.sql"));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
