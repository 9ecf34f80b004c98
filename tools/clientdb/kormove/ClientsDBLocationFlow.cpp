/*
 * Runs KORMOVE's loop. The injected chooser picks a file, the check classifies it, record() writes
 * its absolute path under the machine key, and a message box reports the outcome. An invalid file
 * loops back with its name handed to the chooser. Cancelling or an empty choice ends with nothing
 * written, and a store failure ends with ExitNotRecorded.
 */
#include "ClientsDBLocationFlow.h"

#include "DatabaseFileCheck.h"
#include "DxoError.h"
#include "MessageService.h"
#include "RegistryComponent.h"

#include <QFileInfo>

ClientsDBLocationFlow::ClientsDBLocationFlow(FileChooser chooser, DatabaseCheck check)
    : m_chooser(std::move(chooser)), m_check(std::move(check))
{
    // With no check given, the real file check is used; tests pass their own to choose the connect
    // mode.
    if (!m_check)
        m_check = [](const QString &path) { return DatabaseFileCheck::CheckDatabaseFile(path); };
}

QString ClientsDBLocationFlow::machineKeyPath()
{
    return QStringLiteral("\\HKEY_LOCAL_MACHINE\\SOFTWARE\\QEL\\DXO");
}

QString ClientsDBLocationFlow::recordedText()
{
    return QStringLiteral("Your new database location has been recorded.");
}

QString ClientsDBLocationFlow::readOnlyText()
{
    return recordedText() + QStringLiteral("\r\n\r\n")
           + QStringLiteral("**The database file you selected is a valid Client/Patient database, but the network "
                            "utility has detected that the file is either read-only, or that you do not have "
                            "permission to write to it. DXO will not be able to save any client or patient records "
                            "until this problem is resolved.")
           + QStringLiteral("\r\n")
           + QStringLiteral("Contact your network administrator or QEL Technical Support if you need help resolving "
                            "this issue");
}

// Returns nothing on success; when the registry chain raises a DxoError, its description becomes
// the reason shown to the user.
std::optional<QString> ClientsDBLocationFlow::record(const QString &path)
{
    try {
        RegistryComponent::shared()
            .KeyFromPath(machineKeyPath())
            .Values()
            .Item(QStringLiteral("ClientsDBLocation"))
            .setValue(path);
        return std::nullopt;
    } catch (const DxoError &error) {
        return error.description();
    }
}

int ClientsDBLocationFlow::run()
{
    QString fileName;
    for (;;) {
        // The first call gets an empty name; after an invalid file, the chooser gets that file's
        // name.
        const std::optional<QString> chosen = m_chooser(fileName);
        if (!chosen || chosen->isEmpty()) {
            MsgBox(QStringLiteral("No changes to the database location were made."), MsgStyle::Information,
                   QStringLiteral("Note"));
            return ExitDone;
        }
        fileName = *chosen;
        const qint16 result = m_check(fileName);
        // Only NotClientDatabase asks again; every other result is recorded.
        if (result == DatabaseFileCheck::NotClientDatabase) {
            MsgBox(QStringLiteral("Invalid database file. Please try again, or contact technical support."),
                   MsgStyle::Exclamation, QStringLiteral("Error"));
            continue;
        }
        // The absolute path is stored, so a relative choice still resolves later from any working
        // folder.
        if (const std::optional<QString> failure = record(QFileInfo(fileName).absoluteFilePath())) {
            // Saying "recorded" here would send users to a database DXO never opens.
            MsgBox(QStringLiteral("Your new database location could not be recorded.\r\n\r\n") + *failure,
                   MsgStyle::Critical, QStringLiteral("Error"));
            return ExitNotRecorded;
        }
        // Any result other than Writable is reported with the read-only warning.
        if (result == DatabaseFileCheck::Writable)
            MsgBox(recordedText(), MsgStyle::Information, QStringLiteral("Success!"));
        else
            MsgBox(readOnlyText(), MsgStyle::Information, QStringLiteral("New Location Saved"));
        return ExitDone;
    }
}
