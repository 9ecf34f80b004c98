#pragma once

#include <QString>

// Writes a client database of a busy practice from the schema source, the same every time
// (a fixed seed): 3,000 clients with addresses and phones, one to four patients each
// (about 7,500 in all) and zero to four prescriptions per patient, and practice notes for
// one drug in ten of the full-size drug database.
class FullSizeClientDatabase {
public:
    static constexpr int Clients = 3000;

    struct Rows {
        int clients = 0;
        int patients = 0;
        int prescriptions = 0;
    };

    // Creates `path` (replacing a file there) from `schemaFile` and tells what it wrote;
    // raises std::runtime_error.
    static Rows write(const QString &path, const QString &schemaFile);
};
