/*
 * Reads pick lists and drug names from query objects created by programmatic ID. Each function
 * works in the same order: create the object, set its parameters, run the query where needed, read
 * the recordset, then call cleanup.
 */
#include "PrescribingData.h"

#include "ClassCode.h"
#include "IBrandNamesByDrug.h"
#include "IDrugByDrug.h"
#include "IGetClients.h"
#include "IGetPatients.h"
#include "IListSource.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {

// Column is either a position or a field name; each row from the current one to the end becomes
// one entry, with its text and ID read from the two columns.
template <typename Column>
QList<PrescribingData::ListEntry> entries(Recordset &rows, const Column &text, const Column &id)
{
    QList<PrescribingData::ListEntry> list;
    for (; !rows.eof(); rows.moveNext())
        list.append({VariantConvert::toTextOrEmpty(rows.value(text)), VariantConvert::toInt32(rows.value(id))});
    return list;
}

QList<PrescribingData::ListEntry> fixedList(const QString &programmaticId)
{
    auto source = ObjectFactory::createAs<IListSource>(programmaticId);
    // The list sources give the ID at position 0 and the name at position 1.
    auto list = entries(*source->qrs(), 1, 0);
    // Released only after the list has been copied out of the recordset.
    source->cleanup();
    return list;
}

}

namespace PrescribingData {

QList<ListEntry> genericNames()
{
    return fixedList(QStringLiteral("KORLISTS.Generic_Name"));
}

QList<ListEntry> brandNames()
{
    return fixedList(QStringLiteral("KORLISTS.Brand_Name"));
}

QStringList brandNamesOfDrug(qint16 drugId)
{
    auto brands = ObjectFactory::createAs<IBrandNamesByDrug>(QStringLiteral("KORMONO.BrandNamesByDrug"));
    brands->setDrugID(drugId);
    // The drug ID is set before createRS, which also gets the class code made from the same ID.
    brands->createRS(MakeClassCode(drugId));
    QStringList names;
    for (Recordset &rows = *brands->qrs(); !rows.eof(); rows.moveNext())
        names.append(VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Brand_Name"))));
    brands->cleanup();
    return names;
}

QString genericNameOfDrug(qint16 drugId)
{
    auto drug = ObjectFactory::createAs<IDrugByDrug>(QStringLiteral("KORMONO.DrugByDrug"));
    drug->setDrugID(drugId);
    drug->createRS(MakeClassCode(drugId));
    // Reads the current row only; cleanup comes after the name has been copied.
    const QString name = VariantConvert::toTextOrEmpty(drug->qrs()->value(QStringLiteral("Generic_Name")));
    drug->cleanup();
    return name;
}

QList<ListEntry> clients()
{
    auto query = ObjectFactory::createAs<IGetClients>(QStringLiteral("KORCLIENT.GetClients"));
    query->createRS();
    auto list = entries(*query->qrs(), QStringLiteral("Name"), QStringLiteral("Client_ID"));
    query->cleanup();
    return list;
}

QList<ListEntry> patientsOfClient(qint32 clientId)
{
    auto query = ObjectFactory::createAs<IGetPatients>(QStringLiteral("KORCLIENT.GetPatients"));
    // The client ID is the query's parameter; the IDs come from the Patient_ID field.
    query->createRS(clientId);
    auto list = entries(*query->qrs(), QStringLiteral("Patient_Name"), QStringLiteral("Patient_ID"));
    query->cleanup();
    return list;
}

}
