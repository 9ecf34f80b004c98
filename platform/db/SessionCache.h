#pragma once

#include "ConnectMode.h"
#include "DbSession.h"

#include <QString>

#include <memory>

// Open sessions kept between queries, a few per thread, each under the key its connection
// gives (connection string and mode). Opening a database costs far more than a small query,
// so a connection that asks for it takes a kept session and hands it back when it closes.
// A session is kept only while it may be (DbSession::keepable: never with a transaction
// open or after a failure) and serves again only when its database has not changed since
// (DbSession::reusable: for a file, neither replaced nor changed in size or times).
namespace SessionCache {

// What a kept session serves: connections of this string and mode.
struct Key {
    QString connectionString;
    ConnectMode mode;
    bool operator==(const Key &) const = default;
};

// The session kept under `key` on this thread, or null; a kept session that may no longer
// be used is closed here.
std::unique_ptr<DbSession> take(const Key &key);
// Keeps `session` for the next take() of `key` on this thread when it may be kept (the
// oldest one kept goes when the thread keeps too many); otherwise closes it.
void give(const Key &key, std::unique_ptr<DbSession> session);
// Closes every session this thread keeps.
void clear();

}
