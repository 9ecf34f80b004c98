#pragma once

#include <QString>

// Program-wide texts: the program's own version and title, and the drug database's version
// record, which the start-up fills and the update flow refreshes after an installation.
class AppGlobals {
public:
    static inline const QString ProgramVersion = QStringLiteral("2.9.5");
    static inline const QString ProgramTitle = QStringLiteral("DXO");
    // Shown by the splash and the About box in front of the drug database's copyright text.
    static inline const QString CopyrightNotice =
        QStringLiteral("DXO is licensed for use by one veterinary practice. Drug database ");

    static QString DrugDBVersion;
    static QString DrugDBBuild;
    static QString DrugDBCopyright;
};
