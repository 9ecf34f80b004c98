#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// One hive of the settings store, kept in one JSON file:
//   { "format": 1, "root": { "keys": { "<name>": <node> }, "values": { "<name>": {"type": 1, "data": ...} } } }
// Every read sees the file as it is now (a parsed copy is reused only while the file is the
// very same version: device, inode, size and times); every change runs under a file lock on a
// freshly read tree and replaces the file atomically. Names are matched without case and keep their spelling.
// A file that does not parse or is not of that shape throughout (HiveShape) fails every read
// and every change, and is left as it is.
class SettingsHive {
public:
    SettingsHive(QString hiveName, QString filePath);

    const QString &name() const { return m_name; }
    const QString &filePath() const { return m_filePath; }

    // The node at `keyPath` in a fresh read of the file; throws when it does not exist.
    QJsonObject readKey(const QStringList &keyPath) const;
    bool keyExists(const QStringList &keyPath) const;

    // Runs `change` on the node at `keyPath` (which must exist) and saves the whole tree.
    void changeKey(const QStringList &keyPath, const std::function<void(QJsonObject &node)> &change);

    // The path with each level spelled as stored; throws when the key does not exist.
    QStringList storedPath(const QStringList &keyPath) const;

    // The spelling under which `name` is stored in `object` (the unnamed default value is
    // stored under the empty name), or nothing when absent.
    static std::optional<QString> storedName(const QJsonObject &object, const QString &name);

    [[noreturn]] void fail(const QString &description) const;
    QString displayPath(const QStringList &keyPath) const;

private:
    QJsonObject load() const;
    QJsonObject parse() const;
    void save(const QJsonObject &root) const;

    QString m_name;
    QString m_filePath;
};
