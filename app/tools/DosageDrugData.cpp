/*
 * Reads the calculator's drug data through query objects made by ObjectFactory. genericNames()
 * walks the rows of a list source. dosageRows() and drugForms() share openTopic(), which turns the
 * generic name into a DrugID, opens that drug's rows under its class code and hands the query back
 * for reading. Each function calls cleanup() on its object once its rows are read.
 */
#include "DosageDrugData.h"

#include "ClassCode.h"
#include "IDosagesByDrug.h"
#include "IDrugFormsByDrug.h"
#include "IListSource.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace DosageDrugData {

namespace {

// A topic query that has found its drug by generic name and opened its rows.
template <typename Interface>
std::unique_ptr<Interface> openTopic(const char *programmaticId, const QString &genericName)
{
    auto query = ObjectFactory::createAs<Interface>(QLatin1String(programmaticId));
    const qint16 drugId = query->getDrugIDFromGenericName(genericName);
    query->createRS(MakeClassCode(drugId));
    return query;
}

}

QList<DrugEntry> genericNames()
{
    auto source = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Generic_Name"));
    QList<DrugEntry> entries;
    for (Recordset &rows = *source->qrs(); !rows.eof(); rows.moveNext()) {
        // The name is read by column position 1 and the identifier by the column name DrugID.
        entries.append({VariantConvert::toTextOrEmpty(rows.value(1)),
                        VariantConvert::toInt16(rows.value(QStringLiteral("DrugID")))});
    }
    source->cleanup();
    return entries;
}

QList<AnimalTextRow> dosageRows(const QString &genericName)
{
    auto query = openTopic<IDosagesByDrug>("KORMONO.DosagesByDrug", genericName);
    QList<AnimalTextRow> rows = ReadAnimalTextRows(*query->qrs(), QStringLiteral("Dosage_Info"));
    query->cleanup();
    return rows;
}

DrugForms drugForms(const QString &genericName)
{
    auto query = openTopic<IDrugFormsByDrug>("KORMONO.DrugFormsByDrug", genericName);
    DrugForms forms;
    for (Recordset &rows = *query->qrs(); !rows.eof(); rows.moveNext()) {
        const QString target = VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Target")));
        const QString text = VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Forms")));
        if (target == QLatin1String("Veterinary"))
            forms.veterinary = text;
        else if (target == QLatin1String("Human"))
            forms.human = text;
    }
    query->cleanup();
    return forms;
}

}
