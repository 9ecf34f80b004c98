#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the service learnt of the last download it refused because its version record was not
// the version and build its manifest announced: the file's SHA-256 and its true version and
// build, kept in the value DataUpdateRefused of the user settings key. A check of a source that
// still offers that same file judges it by its true version, so a mislabelled database is
// offered again only while it is truly newer than the one installed.
class RefusedDownload {
public:
    static QString valueName() { return QStringLiteral("DataUpdateRefused"); }

    struct Record {
        double version = 0;
        qint16 build = 0;
    };

    explicit RefusedDownload(QString settingsKeyPath);

    // A settings key that cannot be written raises the store's error.
    void remember(const QByteArray &sha256, const Record &record) const;
    // The true version record of the file with that SHA-256, when it is the one refused.
    std::optional<Record> find(const QByteArray &sha256) const;

private:
    QString m_keyPath;
};
