/*
 * Keeps one process-wide, mutex-guarded map from lower-cased identifier to creator, through which
 * registration, overriding and creation all go. Creation copies the creator out under the lock and
 * calls it afterwards. createAs turns a missing interface into the same 429 error as an unknown
 * identifier.
 */
#include "ObjectFactory.h"

#include "DxoError.h"

#include <QHash>
#include <QMutex>

namespace {
struct Registry {
    QMutex mutex;
    QHash<QString, ObjectFactory::Creator> creators;
};

Registry &registry()
{
    // A function-local static is built on first use, so registrars running in other files' static
    // initializers find it ready whatever the initialization order.
    static Registry instance;
    return instance;
}

DxoError cannotCreate(const QString &programmaticId)
{
    return {429, QStringLiteral("DXO"),
            QStringLiteral("ActiveX component can't create object: %1").arg(programmaticId)};
}
}

void ObjectFactory::registerClass(const QString &programmaticId, Creator creator)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // Registering the same identifier again, in any letter case, replaces the earlier creator.
    r.creators.insert(programmaticId.toLower(), std::move(creator));
}

ObjectFactory::Creator ObjectFactory::exchange(const QString &programmaticId, Creator creator)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    const QString key = programmaticId.toLower();
    // take removes the entry first, so an empty creator leaves the identifier unregistered and
    // isRegistered reports false.
    Creator previous = r.creators.take(key);
    if (creator)
        r.creators.insert(key, std::move(creator));
    return previous;
}

ObjectFactory::Override::Override(const QString &programmaticId, Creator creator)
    : m_programmaticId(programmaticId)
    , m_previous(exchange(programmaticId, std::move(creator)))
{
}

ObjectFactory::Override::~Override()
{
    // Putting back what was there, even nothing, lets nested overrides unwind in reverse order to
    // the first registration.
    exchange(m_programmaticId, std::move(m_previous));
}

bool ObjectFactory::isRegistered(const QString &programmaticId)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.creators.contains(programmaticId.toLower());
}

std::unique_ptr<FactoryObject> ObjectFactory::create(const QString &programmaticId)
{
    Creator creator;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        creator = r.creators.value(programmaticId.toLower());
    }
    // The creator runs after the lock is released, so a creator that itself creates objects
    // through the factory does not block on the non-recursive mutex.
    if (!creator)
        throw cannotCreate(programmaticId);
    return creator();
}

void ObjectFactory::throwWrongInterface(const QString &programmaticId)
{
    throw cannotCreate(programmaticId);
}
