#pragma once

// The drug database's version record: the first row of versionInfo, whose version, build and
// copyright become the program-wide texts DrugDBVersion, DrugDBBuild and DrugDBCopyright.
class VersionRecord {
public:
    // Reads the record through KORBASE with a fresh caller token and sets the three texts, in
    // that order. A database that cannot be opened shows KORBASE's error box and then fails
    // here; an empty table or a Null column is an error as well.
    static void Read();
};
