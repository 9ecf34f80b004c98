#pragma once

#include <QByteArray>

// Read-only connections to a database file share SQLite's cache (the parsed schema and the
// pages read) while one of them is open. The query classes open a connection per query, so
// each would read and parse the whole schema again; a keeper connection per file, on which
// nothing ever runs, keeps the shared cache alive between them. Each query still opens and
// closes a connection of its own.
//
// The keeper belongs to one version of the file (device, inode, size, modification time):
// once the file is replaced or written, the next connection that finds no other shared
// connection open makes a new keeper, and until then connections open with a private cache,
// so none ever joins the cache of a file that is gone.
namespace SqliteSchemaKeeper {

// For a read-only connection about to open `path` (absolute): true when it may open with
// the shared cache; it must then call leave() once it has closed.
bool join(const QByteArray &path);
void leave(const QByteArray &path);

}
