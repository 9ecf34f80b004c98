/*
 * Builds the whole MonographContent for one generic name by running a fixed series of topic
 * queries. Each query is made through ObjectFactory, finds the drug by name, opens its record set
 * with the resolved id, is read, and is cleaned up before the next one starts. The drug record
 * step runs first and keeps the drug id, because the washout and practice-note steps look up by id
 * rather than by name. Fragments are built by the MonographFragments helpers and appended in the
 * order of MonographElementIds. List items, dosage forms, comments and the practice note are
 * gathered alongside for the boxes outside the pages.
 */
#include "MonographReader.h"

#include "ClassCode.h"
#include "IAdverseEffectsByDrug.h"
#include "IBrandNamesByDrug.h"
#include "ICategoryInteractionsByDrug.h"
#include "IClientInfoByDrug.h"
#include "IContraindicationsByDrug.h"
#include "IDosagesByDrug.h"
#include "IDrugByDrug.h"
#include "IDrugFormsByDrug.h"
#include "IDrugInteractionsByDrug.h"
#include "IGeneralInteractionsByDrug.h"
#include "IWashoutPeriodByDrug.h"
#include "IvetComments.h"
#include "MonographFragments.h"
#include "ObjectFactory.h"
#include "Recordset.h"

namespace {

using F = MonographFragments;

QString text(const Recordset &rs, const char *field)
{
    // Null reads as "" (the database holds empty texts for what is absent).
    return rs.value(QLatin1String(field)).toString();
}

// A topic object that has found the drug by its generic name.
template <typename Interface>
std::unique_ptr<Interface> topic(const char *className, const QString &genericName, qint16 &drugId)
{
    // The object is made by class name; the id it resolves from the generic name goes back through
    // drugId, so the caller can build the class code that createRS needs.
    auto query = ObjectFactory::createAs<Interface>(QStringLiteral("KORMONO.") + QLatin1String(className));
    query->setDrugName(genericName);
    drugId = query->getDrugIDFromGenericName();
    return query;
}

// Turns one column of a topic's rows into animal-grouped HTML under the SkipGeneralType rule. The
// topic object is cleaned up only after BuildAnimalGroupedHtml has read its record set.
template <typename Interface>
QString groupedTopic(const char *className, const QString &genericName, const char *column, const QString &fontTag)
{
    qint16 id = 0;
    auto query = topic<Interface>(className, genericName, id);
    query->createRS(MakeClassCode(id));
    const QString html = F::BuildAnimalGroupedHtml(*query->qrs(), QLatin1String(column), fontTag,
                                                   TypeLineRule::SkipGeneralType);
    query->cleanup();
    return F::groupedTopic(html);
}

}

// Listed in the same order in which read appends the monograph fragments.
const QStringList MonographReader::MonographElementIds = {
    QStringLiteral("txtGenericName"),   QStringLiteral("txtPharmacology"),      QStringLiteral("txtIndications"),
    QStringLiteral("txtBrandNames"),    QStringLiteral("txtContraIndications"), QStringLiteral("txtDosages"),
    QStringLiteral("txtAdverseEffects"), QStringLiteral("txtWashoutPeriod"),    QStringLiteral("txtInteractions"),
    QStringLiteral("txtSpecialNotes"),
};

const QStringList MonographReader::ClientInfoElementIds = {QStringLiteral("txtClientInfoHdr"),
                                                           QStringLiteral("txtClientInfo")};

MonographContent MonographReader::read(const QString &genericName)
{
    MonographContent content;
    content.genericName = genericName;
    // Appends an id and fragment pair, so the order of the calls below sets the order of
    // content.monograph.
    auto element = [&content](const char *id, const QString &html) {
        content.monograph.append({QLatin1String(id), html});
    };

    // The drug record; its look-up is the first that fails for a name the database lacks.
    {
        qint16 id = 0;
        auto drug = topic<IDrugByDrug>("DrugByDrug", genericName, id);
        content.drugId = id;
        drug->createRS(MakeClassCode(id));
        const Recordset &rs = *drug->qrs();
        element("txtGenericName", F::genericName(text(rs, "Generic_Name")));
        element("txtPharmacology", F::fontText(F::PlainFont, text(rs, "Pharmacology")));
        element("txtIndications", F::fontText(F::PlainFont, text(rs, "Indications")));
        content.comments = text(rs, "Comments");
        drug->cleanup();
    }
    // The washout and practice-note steps take this id directly; every other topic resolves its
    // own id from the name.
    const qint16 drugId = content.drugId;

    {
        qint16 id = 0;
        auto brands = topic<IBrandNamesByDrug>("BrandNamesByDrug", genericName, id);
        brands->createRS(MakeClassCode(id));
        QStringList names;
        // Collects every brand name in record-set order; with no rows, an empty list still goes to
        // F::brandNames.
        for (Recordset &rs = *brands->qrs(); !rs.eof(); rs.moveNext())
            names.append(text(rs, "Brand_Name"));
        brands->cleanup();
        element("txtBrandNames", F::brandNames(names));
    }

    element("txtContraIndications", groupedTopic<IContraindicationsByDrug>("ContraindicationsByDrug", genericName,
                                                                           "ContraIndications",
                                                                           F::ContraIndicationsFont));
    element("txtDosages", groupedTopic<IDosagesByDrug>("DosagesByDrug", genericName, "Dosage_Info", F::DosagesFont));
    element("txtAdverseEffects", groupedTopic<IAdverseEffectsByDrug>("AdverseEffectsByDrug", genericName,
                                                                     "Adverse_Effects", F::AdverseEffectsFont));

    {
        // This object is never given the drug name; it is asked by id alone.
        auto washout = ObjectFactory::createAs<IWashoutPeriodByDrug>(QStringLiteral("KORMONO.WashoutPeriodByDrug"));
        element("txtWashoutPeriod", F::washoutPeriod(washout->getWashoutPeriodComments(drugId)));
    }

    // Interactions: only the first general message counts.
    QString generalText;
    bool hasGeneral = false;
    {
        qint16 id = 0;
        auto general = topic<IGeneralInteractionsByDrug>("GeneralInteractionsByDrug", genericName, id);
        general->createRS(MakeClassCode(id));
        const Recordset &rs = *general->qrs();
        // Only the current row is read. When it exists, the general entry heads both lists, before
        // any category or drug entries appended below.
        if (!rs.eof()) {
            hasGeneral = true;
            generalText = text(rs, "DrugInteractions");
            content.drugInteractionItems.append(F::GeneralInteractionsItem);
            content.categoryInteractionItems.append(F::GeneralInteractionsItem);
        }
        general->cleanup();
    }
    QList<InteractionEntry> categories;
    {
        qint16 id = 0;
        auto category = topic<ICategoryInteractionsByDrug>("CategoryInteractionsByDrug", genericName, id);
        category->createRS(MakeClassCode(id));
        for (Recordset &rs = *category->qrs(); !rs.eof(); rs.moveNext()) {
            // Each list item is the name of the entry just appended. With a general row and two
            // categories, the list is [general item, category 1, category 2].
            categories.append({text(rs, "Category"), text(rs, "Interaction_Info")});
            content.categoryInteractionItems.append(categories.last().name);
        }
        category->cleanup();
    }
    QList<InteractionEntry> drugs;
    {
        qint16 id = 0;
        auto other = topic<IDrugInteractionsByDrug>("DrugInteractionsByDrug", genericName, id);
        other->createRS(MakeClassCode(id));
        for (Recordset &rs = *other->qrs(); !rs.eof(); rs.moveNext()) {
            drugs.append({text(rs, "intrGName"), text(rs, "Interaction_Info")});
            content.drugInteractionItems.append(drugs.last().name);
        }
        other->cleanup();
    }
    // hasGeneral goes along separately because a general row whose text is null still leaves
    // generalText empty.
    element("txtInteractions", F::interactions(generalText, hasGeneral, categories, drugs));

    // Dosage forms: of two rows for one target the later wins; other targets do not count.
    {
        qint16 id = 0;
        auto forms = topic<IDrugFormsByDrug>("DrugFormsByDrug", genericName, id);
        forms->createRS(MakeClassCode(id));
        for (Recordset &rs = *forms->qrs(); !rs.eof(); rs.moveNext()) {
            // Rows Veterinary "A", Human "B", Veterinary "C" leave veterinaryForms at "C" and
            // humanForms at "B".
            const QString target = text(rs, "Target");
            if (target == QLatin1String("Veterinary"))
                content.veterinaryForms = text(rs, "Forms");
            else if (target == QLatin1String("Human"))
                content.humanForms = text(rs, "Forms");
        }
        forms->cleanup();
    }
    // Only the veterinary forms feed the special notes; with no veterinary row, an empty string is
    // passed.
    element("txtSpecialNotes", F::specialNotes(content.veterinaryForms.value_or(QString())));

    // Client information, every row of the drug in stored order.
    {
        qint16 id = 0;
        auto clientInfo = topic<IClientInfoByDrug>("ClientInfoByDrug", genericName, id);
        clientInfo->createRS(MakeClassCode(id));
        // Client information uses SkipGeneralTypeAndSize, unlike the three grouped topics of the
        // monograph, which use SkipGeneralType.
        const QString grouped = F::BuildAnimalGroupedHtml(*clientInfo->qrs(), QStringLiteral("Client_Info"),
                                                          F::ClientInfoFont, TypeLineRule::SkipGeneralTypeAndSize);
        clientInfo->cleanup();
        // The header is built from the name as asked, not from the stored Generic_Name.
        content.clientInfo.append({QStringLiteral("txtClientInfoHdr"), F::clientInfoHeader(genericName)});
        content.clientInfo.append({QStringLiteral("txtClientInfo"), F::clientInfo(grouped)});
    }

    // The practice's own note, from the client database.
    {
        // Found by drug id, with createRS given no class code.
        auto notes = ObjectFactory::createAs<IvetComments>(QStringLiteral("KORCLIENT.vetComments"));
        notes->setDrugID(drugId);
        notes->createRS();
        const Recordset &rs = *notes->qrs();
        // With no row, the note is empty, so the box shows nothing rather than an older note.
        content.practiceNote = rs.eof() ? QString() : text(rs, "Vet_Comment");
        notes->cleanup();
    }
    return content;
}
