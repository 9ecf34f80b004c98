#pragma once

#include <QtGlobal>

// The interface through which the start-up brings the client database up to date:
// FindOldDB; on the user's Yes ImportOldDB; GetDataModelVersion; UpdateClientDB(version, 2)
// when the version is below 2.
class IClientDBUpdater {
public:
    virtual ~IClientDBUpdater() = default;

    // Brings the client database from OldVersion to NewVersion (the model-2 changes when
    // OldVersion is below 2) and stores NewVersion once every change is in place. Failing
    // steps show their database error box; nothing is raised.
    virtual void UpdateClientDB(qint16 OldVersion, qint16 NewVersion) = 0;
    // The data-model version of the client database; 1 when nothing better is known. Makes
    // the version table, or its row, when missing. Raises only when KORBASE's query class
    // cannot be created.
    virtual qint16 GetDataModelVersion() = 0;
    // True when a normal file qelclients.mde lies in the program folder; looks only.
    virtual bool FindOldDB() = 0;
    // Copies the old-format database qelclients.mde into the client database and renames it
    // to the first free backup name. A failure is raised to the caller, with nothing copied.
    virtual void ImportOldDB() = 0;
};
