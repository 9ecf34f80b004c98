/*
 * Reads the option dialog's data through two query objects created by name from the object
 * factory. animalTypes walks every row of animalTypes and files each type under large or small by
 * its size text; patientKind reads only the first row returned for one patient ID. Each function
 * builds its query, reads the recordset and calls cleanup before returning.
 */
#include "ClientInfoOptionData.h"

#include "ClassCode.h"
#include "IGetPatient.h"
#include "IrsGenerator.h"
#include "ObjectFactory.h"
#include "Recordset.h"
#include "VariantConvert.h"

namespace ClientInfoOptionData {

AnimalTypes animalTypes()
{
    auto query = ObjectFactory::createAs<IrsGenerator>(QStringLiteral("KORBASE.rsGenerator"));
    const QString sql = QStringLiteral("Select * From animalTypes Order By Sequencer DESC");
    query->newStrSQL(sql);
    // The class code given to createRS is made from the length of the SQL text.
    query->createRS(MakeClassCode(sql.size()));
    AnimalTypes types;
    for (Recordset &rows = *query->qrs(); !rows.eof(); rows.moveNext()) {
        const QString size = VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Animal_Size")));
        const QString type = VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Animal_Type")));
        // Sizes are compared as exact text, so "large animal" or a trailing space keeps the type
        // out of both lists.
        if (size == LargeAnimal)
            types.largeTypes << type;
        else if (size == SmallAnimal)
            types.smallTypes << type;
    }
    query->cleanup();
    return types;
}

std::optional<PatientKind> patientKind(qint32 patientId)
{
    auto query = ObjectFactory::createAs<IGetPatient>(QStringLiteral("KORCLIENT.GetPatient"));
    query->setPatientID(patientId);
    query->createRS();
    std::optional<PatientKind> kind;
    if (Recordset &rows = *query->qrs(); !rows.eof()) {
        kind = PatientKind{VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Patient_Size"))),
                           VariantConvert::toTextOrEmpty(rows.value(QStringLiteral("Patient_Type")))};
    }
    query->cleanup();
    return kind;
}

}
