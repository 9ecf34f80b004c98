/*
 * Keeps one hive file as a JSON tree of nested "keys" and "values" objects. Reads go through load.
 * It reuses a parsed tree from a process-wide table while the file's stamp is unchanged, and
 * parses the file again otherwise. descend then walks a key path through that tree, matching names
 * without case. Changes go through changeKey: it makes the folder, takes the file lock, loads the
 * latest tree, applies the caller's change at the key path through changeAt, and saves the whole
 * tree with QSaveFile. Every failure is thrown as a DxoError through fail.
 */
#include "SettingsHive.h"

#include "DxoError.h"
#include "FileStamp.h"
#include "HiveShape.h"
#include "SettingsFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QSaveFile>

#include <map>
#include <utility>

namespace {
// The last parse of each hive file, shared by every SettingsHive of that file, with the stamp
// of the file it was parsed from (every save renames a new file over the old).
struct ParsedFiles {
    // Guards the map. It is held across a whole parse, so threads of one process parse hive files
    // one at a time.
    QMutex mutex;
    // Keyed by file path; the stamp records which version of the file the tree came from.
    std::map<QString, std::pair<FileStamp, QJsonObject>> files;
};

ParsedFiles &parsedFiles()
{
    // A function-local static, built on first use, so its construction does not depend on the
    // order in which other statics start up.
    static ParsedFiles instance;
    return instance;
}

const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kSoftware = QStringLiteral("SOFTWARE");

// Walks down `keyPath`; returns false when a level is missing.
bool descend(const QJsonObject &root, const QStringList &keyPath, QJsonObject *found)
{
    // An empty keyPath leaves node as the root itself, so the walk succeeds at once.
    QJsonObject node = root;
    for (const QString &level : keyPath) {
        const QJsonObject children = node.value(kKeys).toObject();
        const std::optional<QString> stored = SettingsHive::storedName(children, level);
        if (!stored)
            return false;
        node = children.value(*stored).toObject();
    }
    *found = node;
    return true;
}

// Works on copies, so after the change at the target each child is inserted back into its parent
// on the way up; without that the change would stay in a local copy. For [SOFTWARE, QEL], QEL is
// changed at depth 2, put back into SOFTWARE's keys at depth 1, and SOFTWARE is put back into the
// root's keys at depth 0.
bool changeAt(QJsonObject &node, const QStringList &keyPath, int depth,
              const std::function<void(QJsonObject &)> &change)
{
    if (depth == keyPath.size()) {
        change(node);
        return true;
    }
    QJsonObject children = node.value(kKeys).toObject();
    const std::optional<QString> stored = SettingsHive::storedName(children, keyPath.at(depth));
    if (!stored)
        return false;
    QJsonObject child = children.value(*stored).toObject();
    if (!changeAt(child, keyPath, depth + 1, change))
        return false;
    // Inserting under the stored spelling keeps the name as it was created, whatever case the
    // caller used.
    children.insert(*stored, child);
    node.insert(kKeys, children);
    return true;
}
}

SettingsHive::SettingsHive(QString hiveName, QString filePath)
    : m_name(std::move(hiveName)), m_filePath(std::move(filePath))
{
}

std::optional<QString> SettingsHive::storedName(const QJsonObject &object, const QString &name)
{
    // An exact match is found without a scan.
    if (object.contains(name))
        return name;
    // Otherwise the first case-insensitive match in the object's key order wins.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.key();
    }
    return std::nullopt;
}

QStringList SettingsHive::storedPath(const QStringList &keyPath) const
{
    QStringList stored;
    QJsonObject node = load();
    for (const QString &level : keyPath) {
        // Walks the path the same way descend does, but also collects each stored spelling, such
        // as "QEL" for a requested "qel".
        const QJsonObject children = node.value(QStringLiteral("keys")).toObject();
        const std::optional<QString> name = storedName(children, level);
        if (!name)
            fail(QStringLiteral("The settings key %1 does not exist.").arg(displayPath(keyPath)));
        stored.append(*name);
        node = children.value(*name).toObject();
    }
    return stored;
}

void SettingsHive::fail(const QString &description) const
{
    // Every store error carries the same number and source; only the description differs.
    throw DxoError(ErrorNumber::SettingsError, QStringLiteral("RegistryComponent"), description);
}

QString SettingsHive::displayPath(const QStringList &keyPath) const
{
    // For hive HKEY_CURRENT_USER and [SOFTWARE, QEL] this gives "\HKEY_CURRENT_USER\SOFTWARE\QEL".
    return QStringLiteral("\\%1\\%2").arg(m_name, keyPath.join(QLatin1Char('\\')));
}

QJsonObject SettingsHive::load() const
{
    // Reading and parsing the file at every read of a value would cost every query that
    // reads the client database's location a file read.
    const std::optional<FileStamp> version = FileStamp::of(m_filePath);
    ParsedFiles &parsed = parsedFiles();
    QMutexLocker lock(&parsed.mutex);
    const auto known = parsed.files.find(m_filePath);
    // A missing file has no stamp, so it is never served from or put into the table.
    if (version && known != parsed.files.end() && known->second.first == *version)
        return known->second.second;
    // The entry is dropped before parsing, so a parse that throws leaves no outdated tree behind.
    parsed.files.erase(m_filePath);
    QJsonObject root = parse();
    // The stamp is taken again, so a file replaced during the parse is not cached under the older
    // stamp.
    if (version && FileStamp::of(m_filePath) == version)
        parsed.files[m_filePath] = {*version, root};
    return root;
}

QJsonObject SettingsHive::parse() const
{
    QJsonObject root;
    QFile file(m_filePath);
    // A missing file reads as an empty tree, and nothing is written.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            fail(QStringLiteral("The settings file %1 cannot be read: %2").arg(m_filePath, file.errorString()));
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
        // A JSON syntax error is reported as its text and byte offset. Otherwise HiveShape::fault
        // checks the tree and returns an empty text when the tree is sound.
        const QString fault = parseError.error != QJsonParseError::NoError
                                  ? QStringLiteral("%1 at byte %2").arg(parseError.errorString()).arg(parseError.offset)
                                  : HiveShape::fault(document, m_name);
        if (!fault.isEmpty())
            fail(QStringLiteral("The settings file %1 is damaged and was left as it is: %2.").arg(m_filePath, fault));
        root = document.object().value(QStringLiteral("root")).toObject();
    }
    // Every hive has its SOFTWARE branch, written or not.
    QJsonObject children = root.value(kKeys).toObject();
    // This is how a hive that was never written still shows its SOFTWARE key.
    if (!storedName(children, kSoftware)) {
        children.insert(kSoftware, QJsonObject());
        root.insert(kKeys, children);
    }
    return root;
}

void SettingsHive::save(const QJsonObject &root) const
{
    QJsonObject document;
    document.insert(QStringLiteral("format"), HiveShape::FormatNumber);
    document.insert(QStringLiteral("root"), root);
    // QSaveFile writes to a temporary file and puts it in place only on commit, so readers see
    // either the old file or the new one.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("The settings file %1 cannot be written: %2").arg(m_filePath, file.errorString()));
    file.write(QJsonDocument(document).toJson(QJsonDocument::Indented));
    if (!file.commit())
        fail(QStringLiteral("The settings file %1 cannot be written: %2").arg(m_filePath, file.errorString()));
}

QJsonObject SettingsHive::readKey(const QStringList &keyPath) const
{
    QJsonObject node;
    if (!descend(load(), keyPath, &node))
        fail(QStringLiteral("The settings key %1 does not exist.").arg(displayPath(keyPath)));
    return node;
}

bool SettingsHive::keyExists(const QStringList &keyPath) const
{
    QJsonObject node;
    return descend(load(), keyPath, &node);
}

void SettingsHive::changeKey(const QStringList &keyPath, const std::function<void(QJsonObject &)> &change)
{
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // The lock file lives beside the hive, so the folder must exist before the lock is tried.
    if (!QDir().mkpath(folder))
        fail(QStringLiteral("The settings folder %1 cannot be created.").arg(folder));
    SettingsFileLock lock(m_filePath + QStringLiteral(".lock"));
    // fail never returns, so no case falls through to the next.
    switch (lock.acquire()) {
    case SettingsFileLock::Result::Locked:
        break;
    case SettingsFileLock::Result::HeldByAnother:
        fail(QStringLiteral("The settings file %1 is locked by another program.").arg(m_filePath));
    case SettingsFileLock::Result::CannotBeCreated:
        fail(QStringLiteral("The settings folder %1 cannot be written.").arg(folder));
    }
    // If the file is damaged, load throws here, before save, so a damaged file is never
    // overwritten.
    QJsonObject root = load(); // under the lock: the latest state, including other processes' changes
    // The target key must already exist; changeAt never creates levels on its way down.
    if (!changeAt(root, keyPath, 0, change))
        fail(QStringLiteral("The settings key %1 does not exist.").arg(displayPath(keyPath)));
    save(root);
}
