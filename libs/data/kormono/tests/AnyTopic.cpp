/*
 * Gives tests one shape for eleven query classes behind six interfaces. create asks the object
 * factory for the identifier, then tries each interface with a dynamic cast. The first match fills
 * AnyTopic's function slots with lambdas, and each lambda holds a shared_ptr copy that keeps the
 * object alive.
 */
#include "AnyTopic.h"

#include "ICategoryInteractionsByDrug.h"
#include "IClientInfoByDrug.h"
#include "IDrugInteractionsByDrug.h"
#include "IDrugTopicQuery.h"
#include "IGeneralInteractionsByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "ObjectFactory.h"

#include <stdexcept>

namespace {
using LookUp = std::function<qint16(const QString &)>;

template <typename Interface>
LookUp genericLookUp(std::shared_ptr<Interface> o)
{
    return [o](const QString &name) { return o->getDrugIDFromGenericName(name); };
}
// This non-template overload is an exact match, so it beats the template for the washout
// interface. It returns an empty function, since that interface has no drug look-ups.
LookUp genericLookUp(std::shared_ptr<IWashoutPeriodByDrug>) { return {}; }

template <typename Interface>
LookUp brandLookUp(std::shared_ptr<Interface> o)
{
    return [o](const QString &name) { return o->getDrugIDFromBrandName(name); };
}
// This interface's brand look-up takes a second argument, so this overload supplies fixed text to
// fit the one-argument slot.
LookUp brandLookUp(std::shared_ptr<IGeneralInteractionsByDrug> o)
{
    // Its token is never checked.
    return [o](const QString &name) { return o->getDrugIDFromBrandName(name, QStringLiteral("any text")); };
}
LookUp brandLookUp(std::shared_ptr<IWashoutPeriodByDrug>) { return {}; }

template <typename Interface>
AnyTopic wrap(std::shared_ptr<Interface> o)
{
    AnyTopic topic;
    topic.object = o;
    topic.setDrugID = [o](qint16 id) { o->setDrugID(id); };
    // createRS is called with the token only. Interfaces with a defaulted second parameter
    // therefore run with their declared default: 0 for the interaction classes, an empty size for
    // client info.
    topic.createRS = [o](const QString &token) { o->createRS(token); };
    topic.qrs = [o] { return o->qrs(); };
    topic.cleanup = [o] { o->cleanup(); };
    topic.drugName = [o] { return o->drugName(); };
    topic.setDrugName = [o](const QString &name) { o->setDrugName(name); };
    topic.drugID = [o] { return o->drugID(); };
    topic.getDrugIDFromGenericName = genericLookUp(o);
    topic.getDrugIDFromBrandName = brandLookUp(o);
    return topic;
}

template <typename Interface>
bool tryWrap(const std::shared_ptr<FactoryObject> &object, AnyTopic &topic)
{
    // A failed cast yields null and leaves topic untouched, so the next tryWrap starts clean.
    auto typed = std::dynamic_pointer_cast<Interface>(object);
    if (typed)
        topic = wrap(typed);
    return typed != nullptr;
}
}

AnyTopic AnyTopic::create(const QString &programmaticId)
{
    const std::shared_ptr<FactoryObject> object = ObjectFactory::create(programmaticId);
    AnyTopic topic;
    // The || chain stops at the first interface that fits. A null object from the factory fits
    // none and reaches the throw.
    if (tryWrap<IDrugTopicQuery>(object, topic) || tryWrap<IClientInfoByDrug>(object, topic)
        || tryWrap<IWashoutPeriodByDrug>(object, topic) || tryWrap<IGeneralInteractionsByDrug>(object, topic)
        || tryWrap<IDrugInteractionsByDrug>(object, topic) || tryWrap<ICategoryInteractionsByDrug>(object, topic))
        return topic;
    throw std::runtime_error("no known interface: " + programmaticId.toStdString());
}

QStringList AnyTopic::identifiers()
{
    // The strings must match those passed to DXO_REGISTER_CLASS, or create throws for them.
    return {"KORMONO.DrugByDrug",         "KORMONO.BrandNamesByDrug",          "KORMONO.DrugFormsByDrug",
            "KORMONO.DosagesByDrug",      "KORMONO.ContraindicationsByDrug",   "KORMONO.AdverseEffectsByDrug",
            "KORMONO.ClientInfoByDrug",   "KORMONO.WashoutPeriodByDrug",       "KORMONO.GeneralInteractionsByDrug",
            "KORMONO.DrugInteractionsByDrug", "KORMONO.CategoryInteractionsByDrug"};
}
