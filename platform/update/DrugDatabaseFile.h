#pragma once

#include <QString>

// Checks a file before it may become the drug database: it must be a sound SQLite database
// whose versionInfo table has a row with a version (a number), a build (a 16-bit whole
// number) and a copyright, since the program reads those at every start.
class DrugDatabaseFile {
public:
    // Reads and checks the file at `path`.
    explicit DrugDatabaseFile(const QString &path);

    // Empty when the file passes; otherwise what is wrong with it.
    QString problem() const { return m_problem; }
    // The version record of a file that passes.
    double version() const { return m_version; }
    qint16 build() const { return m_build; }


private:
    QString check(const QString &path);

    QString m_problem;
    double m_version = 0;
    qint16 m_build = 0;
};
