#pragma once

#include <QString>

#include <functional>
#include <memory>

// Base of every object that can be created by its programmatic identifier
// ("KORMONO.DosagesByDrug"); callers then use it through one of its interfaces.
class FactoryObject {
public:
    virtual ~FactoryObject() = default;
};

// Creates objects by programmatic identifier, letter case ignored. Libraries register their
// classes when they load (see DXO_REGISTER_CLASS).
class ObjectFactory {
public:
    using Creator = std::function<std::unique_ptr<FactoryObject>()>;

    static void registerClass(const QString &programmaticId, Creator creator);
    static bool isRegistered(const QString &programmaticId);

    // The new object, or an error "ActiveX component can't create object" (429) when the
    // identifier is unknown or the object lacks the asked interface.
    static std::unique_ptr<FactoryObject> create(const QString &programmaticId);

    // Puts `creator` in place of what the identifier creates (an empty creator: nothing, so
    // creating fails as for an unknown identifier) while it lives, then puts back what was
    // there before; for tests that stand in for a library's class.
    class Override {
    public:
        Override(const QString &programmaticId, Creator creator);
        ~Override();
        Override(const Override &) = delete;
        Override &operator=(const Override &) = delete;

    private:
        QString m_programmaticId;
        Creator m_previous;
    };

    template <typename Interface>
    static std::unique_ptr<Interface> createAs(const QString &programmaticId)
    {
        std::unique_ptr<FactoryObject> object = create(programmaticId);
        auto *typed = dynamic_cast<Interface *>(object.get());
        if (!typed)
            throwWrongInterface(programmaticId);
        object.release();
        return std::unique_ptr<Interface>(typed);
    }

private:
    // Registers `creator` (an empty one removes the identifier) and gives back the one before.
    static Creator exchange(const QString &programmaticId, Creator creator);
    [[noreturn]] static void throwWrongInterface(const QString &programmaticId);
};

namespace ObjectFactoryDetail {
struct Registrar {
    Registrar(const char *programmaticId, ObjectFactory::Creator creator)
    {
        ObjectFactory::registerClass(QString::fromLatin1(programmaticId), std::move(creator));
    }
};
}

#define DXO_FACTORY_CONCAT2(a, b) a##b
#define DXO_FACTORY_CONCAT(a, b) DXO_FACTORY_CONCAT2(a, b)
// In one .cpp of the class: DXO_REGISTER_CLASS("KORMONO.DosagesByDrug", DosagesByDrug)
#define DXO_REGISTER_CLASS(programmaticId, ClassName)                                             \
    static const ObjectFactoryDetail::Registrar DXO_FACTORY_CONCAT(dxoRegistrar_, __LINE__)(    \
        programmaticId, [] { return std::unique_ptr<FactoryObject>(std::make_unique<ClassName>()); })
