#pragma once

#include <QString>

#include <functional>
#include <optional>

// What KORMOVE does: ask for a client database file, check it, record its full path as the
// machine-wide ClientsDBLocation and say so; after an invalid file, ask again with its name
// filled in. Message boxes go through the message service.
class ClientsDBLocationFlow {
public:
    // Shows the file dialog starting at `lastFileName`; nothing when it is cancelled.
    using FileChooser = std::function<std::optional<QString>(const QString &lastFileName)>;
    // DatabaseFileCheck's result for a path.
    using DatabaseCheck = std::function<qint16(const QString &path)>;

    static constexpr int ExitDone = 0;        // recorded, or nothing chosen
    static constexpr int ExitNotRecorded = 1; // a valid file whose location could not be written

    explicit ClientsDBLocationFlow(FileChooser chooser, DatabaseCheck check = {});

    // One run of the program; the exit code.
    int run();

    // "\HKEY_LOCAL_MACHINE\SOFTWARE\QEL\DXO"
    static QString machineKeyPath();
    static QString recordedText();
    static QString readOnlyText();

private:
    // Writes the path into the existing value ClientsDBLocation; the store's reason on failure.
    static std::optional<QString> record(const QString &path);

    FileChooser m_chooser;
    DatabaseCheck m_check;
};
