/*
 * Fills the main window's search lists from data-layer objects made by ObjectFactory. Each
 * function makes its own object, reads its Recordset from the current row until eof, and calls
 * cleanup on that object after reading, so calls share no state. Most functions read one list
 * source. genericNameOfBrand first turns the brand into a drug ID and then loads that one drug's
 * record. drugsForPatient runs two SQL queries: the drug IDs found in the patient's history become
 * the IN list of a second query for the generic names.
 */
#include "SearchLists.h"

#include "ClassCode.h"
#include "IDrugByDrug.h"
#include "IDrugs_In_BodySystem.h"
#include "IDrugs_In_Category.h"
#include "IListSource.h"
#include "IrsGenerator.h"
#include "IrsGeneratorC.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace {

// Reads the named column of every row from the current row on and leaves `rows` at eof. Each value
// is converted with toString, so an empty field adds an empty string.
QStringList column(Recordset &rows, const QString &name)
{
    QStringList values;
    for (; !rows.eof(); rows.moveNext())
        values << rows.value(name).toString();
    return values;
}

}

namespace SearchLists {

// Takes the value at position 1 of each row, not a named column, so every list source passed in
// must keep its text at that position.
QStringList fixedList(const QString &programmaticId)
{
    auto list = ObjectFactory::createAs<IListSource>(programmaticId);
    Recordset &rows = *list->qrs();
    QStringList values;
    for (; !rows.eof(); rows.moveNext())
        values << rows.value(1).toString();
    list->cleanup();
    return values;
}

// Stops at the first row whose ID and name both match. Example: with rows (3, "A") and (5, "B"),
// drugId 5 with "B" matches on the second row. The name comparison is exact and case-sensitive, so
// "b" does not match. An empty source gives false.
bool listsGenericName(qint16 drugId, const QString &genericName)
{
    auto list = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Generic_Name"));
    bool listed = false;
    for (Recordset &rows = *list->qrs(); !rows.eof() && !listed; rows.moveNext()) {
        listed = VariantConvert::toInt32(rows.value(0)) == drugId && rows.value(1).toString() == genericName;
    }
    list->cleanup();
    return listed;
}

QList<ClientPatient> clientPatients()
{
    auto list = ObjectFactory::createAs<IListSource>(QStringLiteral("KORLISTS.Client_Patient"));
    Recordset &rows = *list->qrs();
    QList<ClientPatient> entries;
    for (; !rows.eof(); rows.moveNext()) {
        // The shown text joins the two names with " / ", e.g. "Smith" and "Rex" give "Smith /
        // Rex". The patient ID travels with the entry as a separate field.
        entries.append({rows.value(QStringLiteral("Name")).toString() + QStringLiteral(" / ")
                            + rows.value(QStringLiteral("Patient_Name")).toString(),
                        VariantConvert::toInt32(rows.value(QStringLiteral("Patient_ID")))});
    }
    list->cleanup();
    return entries;
}

QString genericNameOfBrand(const QString &brandName)
{
    auto drug = ObjectFactory::createAs<IDrugByDrug>(QStringLiteral("KORMONO.DrugByDrug"));
    const qint16 drugId = drug->getDrugIDFromBrandName(brandName);
    // Loads the record of the ID that the brand name resolved to, then reads Generic_Name from the
    // record set's current row.
    drug->createRS(MakeClassCode(drugId));
    const QString name = drug->qrs()->value(QStringLiteral("Generic_Name")).toString();
    drug->cleanup();
    return name;
}

QStringList drugsInCategory(const QString &category)
{
    auto list = ObjectFactory::createAs<IDrugs_In_Category>(QStringLiteral("KORLISTS.Drugs_In_Category"));
    // The calls run in a fixed order: the name is set, the ID lookup from that name runs, and only
    // then is the record set created and read.
    list->setCategoryName(category);
    list->getCatIDFromCatName();
    list->createRS();
    QStringList names = column(*list->qrs(), QStringLiteral("Generic_Name"));
    list->cleanup();
    return names;
}

QStringList drugsInBodySystem(const QString &bodySystem)
{
    auto list = ObjectFactory::createAs<IDrugs_In_BodySystem>(QStringLiteral("KORLISTS.Drugs_In_BodySystem"));
    // Uses the same order as drugsInCategory: name, then ID lookup, then record set.
    list->setBodySystemName(bodySystem);
    list->getBSIDFromBSName();
    list->createRS();
    QStringList names = column(*list->qrs(), QStringLiteral("Generic_Name"));
    list->cleanup();
    return names;
}

QStringList drugsForPatient(qint32 patientId)
{
    auto history = ObjectFactory::createAs<IrsGeneratorC>(QStringLiteral("KORBASE.rsGeneratorC"));
    const QString historySql =
        QStringLiteral("SELECT * FROM patientHistory WHERE PatientID = ") + QString::number(patientId);
    history->newStrSQL(historySql);
    history->createRS(MakeClassCode(historySql.size()));
    Recordset &rows = *history->qrs();

    // Only whole numbers go into the IN list: a history row without a drug would otherwise
    // make the query fail for the whole patient.
    QStringList drugIds;
    for (; !rows.eof(); rows.moveNext()) {
        bool isNumber = false;
        // A NULL or non-numeric DrugID makes toLongLong set isNumber to false, so that row is
        // skipped. Accepted values are written again with QString::number.
        const qlonglong drugId = rows.value(QStringLiteral("DrugID")).toLongLong(&isNumber);
        if (isNumber)
            drugIds << QString::number(drugId);
    }

    QStringList names;
    // When the history holds no usable ID, the second query is never built, and the result is an
    // empty list rather than a query with "IN ()".
    if (!drugIds.isEmpty()) {
        auto drugs = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
        const QString drugSql = QStringLiteral("SELECT Generic_Name FROM drugs WHERE drugID IN (")
            + drugIds.join(QLatin1Char(',')) + QStringLiteral(")");
        drugs->newStrSQL(drugSql);
        drugs->createRS(MakeClassCode(drugSql.size()));
        Recordset &found = *drugs->qrs();
        for (; !found.eof(); found.moveNext()) {
            const QString name = found.value(QStringLiteral("Generic_Name")).toString();
            // Only a name equal to the one just before it is dropped. Example: Amoxicillin,
            // Amoxicillin, Carprofen, Amoxicillin becomes Amoxicillin, Carprofen, Amoxicillin.
            if (names.isEmpty() || names.last() != name)
                names << name;
        }
        drugs->cleanup();
    }
    history->cleanup();
    return names;
}

}
