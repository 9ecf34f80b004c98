/*
 * Keeps one read-only, shared-cache SQLite connection per database path in a process-wide registry
 * under one mutex, tied to the file's stat identity when it opened. join() counts a connection in
 * while that identity still holds, and opens a new keeper once nobody shares the old one; leave()
 * counts one out. A keeper with no sharers stays open, which keeps the cache alive between
 * queries, until a later join finds its file changed or gone, or the program ends.
 */
#include "SqliteSchemaKeeper.h"

#include <QMutex>

#include <sqlite3.h>
#include <sys/stat.h>

#include <map>
#include <optional>

namespace SqliteSchemaKeeper {
namespace {
struct FileVersion {
    dev_t device;
    ino_t inode;
    off_t size;
    timespec modified;

    // Nanoseconds count too, so a write within the same second still shows as a change.
    bool operator==(const FileVersion &o) const
    {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec;
    }
};

// Null when stat fails, as for a missing file; dropStale then takes the keeper as stale, since
// null never equals a version.
std::optional<FileVersion> versionOf(const QByteArray &path)
{
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return std::nullopt;
    return FileVersion{info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

struct Keeper {
    FileVersion version;
    sqlite3 *db = nullptr;
    int sharers = 0; // shared connections open now
};

struct Registry {
    QMutex mutex;
    std::map<QByteArray, Keeper> keepers;

    ~Registry()
    {
        for (auto &[path, keeper] : keepers)
            sqlite3_close_v2(keeper.db);
    }
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// Closes the keepers of files that changed or went and that nobody shares any more.
void dropStale(Registry &r)
{
    for (auto it = r.keepers.begin(); it != r.keepers.end();) {
        if (it->second.sharers == 0 && versionOf(it->first) != it->second.version) {
            sqlite3_close_v2(it->second.db);
            it = r.keepers.erase(it);
        } else {
            ++it;
        }
    }
}
}

bool join(const QByteArray &path)
{
    const std::optional<FileVersion> version = versionOf(path);
    if (!version)
        return false;
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.keepers.find(path);
    if (it != r.keepers.end()) {
        if (it->second.version == *version) {
            ++it->second.sharers;
            return true;
        }
        // Connections still share the cache of the earlier file: a shared open would join it.
        if (it->second.sharers > 0)
            return false;
    }
    dropStale(r);
    sqlite3 *db = nullptr;
    // On failure SQLite may still hand back a handle, which is closed here; join then returns
    // false and the caller opens with a private cache.
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_SHAREDCACHE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    r.keepers[path] = Keeper{*version, db, 1};
    return true;
}

void leave(const QByteArray &path)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.keepers.find(path);
    // A leave with no matching join leaves the count at zero rather than below it.
    if (it != r.keepers.end() && it->second.sharers > 0)
        --it->second.sharers;
}

}
