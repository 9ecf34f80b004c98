#pragma once

#include <QString>
#include <QUrl>

// Where new drug databases are published: a folder (a local or mounted one) or an http(s)
// address, holding the manifest and the database file it names. The settings value
// DataUpdateSource names it; without one, the folder "updates" of the program folder is used,
// and while nothing is published there (no such folder) there is simply no update.
class UpdateSource {
public:
    // The file every source holds: version, build, file name, size and SHA-256 of the database.
    static QString manifestFileName() { return QStringLiteral("manifest.json"); }
    static QString defaultFolderName() { return QStringLiteral("updates"); }

    // An address as the setting holds it: "http://…" or "https://…" is a network source,
    // "file://…" or any other text a folder (a relative one inside the program folder); an
    // empty text is the default folder.
    static UpdateSource fromAddress(const QString &address);

    bool isNetwork() const { return m_network; }
    bool isDefault() const { return m_default; }
    // Empty when the address can be used; else why not (for the user, without secrets).
    QString problem() const { return m_problem; }
    // The address for messages and the log: no user name, password or query.
    QString display() const;

    // Where a file of the source is. `fileName` must be a plain file name
    // (UpdateManifest::isPlainFileName).
    QUrl fileUrl(const QString &fileName) const;
    QString filePath(const QString &fileName) const;
    QString folderPath() const { return m_folder; }

private:
    bool m_network = false;
    bool m_default = false;
    QUrl m_url;
    QString m_folder;
    QString m_problem;
};
