#include "SessionCache.h"

#include <list>
#include <utility>

namespace SessionCache {
namespace {
// The drug database's queries keep one; the rest is room for a second program folder or a
// test's own files.
constexpr std::size_t MostKept = 4;

using Kept = std::list<std::pair<Key, std::unique_ptr<DbSession>>>; // newest first

Kept &kept()
{
    thread_local Kept sessions;
    return sessions;
}
}

std::unique_ptr<DbSession> take(const Key &key)
{
    Kept &sessions = kept();
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        if (it->first != key)
            continue;
        std::unique_ptr<DbSession> session = std::move(it->second);
        sessions.erase(it);
        return session->reusable() ? std::move(session) : nullptr;
    }
    return nullptr;
}

void give(const Key &key, std::unique_ptr<DbSession> session)
{
    if (!session || !session->keepable())
        return;
    Kept &sessions = kept();
    // Two connections of one key open at once: the one kept already stays.
    for (const auto &entry : sessions) {
        if (entry.first == key)
            return;
    }
    sessions.emplace_front(key, std::move(session));
    if (sessions.size() > MostKept)
        sessions.pop_back();
}

void clear()
{
    kept().clear();
}

}
