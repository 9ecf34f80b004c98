/*
 * Keeps a process-wide registry of database providers keyed by lower-cased name, guarded by a
 * mutex. add and find both trim and lower-case the name, so lookups ignore case and surrounding
 * blanks. Jet is registered when the registry is first used.
 */
#include "DbProviders.h"

#include "DbErrors.h"
#include "JetProvider.h"

#include <QHash>
#include <QMutex>

namespace DbProviders {
namespace {
struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<const DbProvider>> providers;

    // The Jet key is lower-cased like the other keys but not trimmed.
    Registry() { providers.insert(JetProvider::name().toLower(), std::make_shared<JetProvider>()); }
};

Registry &registry()
{
    // A function-local static is built once, on first use, even when several threads call at the
    // same time.
    static Registry instance;
    return instance;
}
}

void add(const QString &name, std::shared_ptr<const DbProvider> provider)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // A later add under the same name replaces the earlier provider, Jet included.
    r.providers.insert(name.trimmed().toLower(), std::move(provider));
}

std::shared_ptr<const DbProvider> find(const QString &name)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const auto it = r.providers.constFind(name.trimmed().toLower());
    if (it == r.providers.constEnd())
        throw DbErrors::providerNotFound();
    // A shared_ptr is returned, so a caller keeps its provider alive even if add later replaces
    // that name.
    return it.value();
}
}
