/*
 * Registers DosagesByDrug with the object factory and builds its query over dosages joined to
 * animalSizes and animalTypes.
 */
#include "DosagesByDrug.h"

DXO_REGISTER_CLASS("KORMONO.DosagesByDrug", DosagesByDrug);

void DosagesByDrug::createRS(const QString &ClassCode)
{
    // Both joins are inner joins. A dosage whose size or type the animal tables lack is dropped,
    // and the token is checked against drugID before anything opens.
    m_query.openChecked(ClassCode, QStringLiteral("SELECT d.*, asz.Sequencer, aty.Sequencer "
                                                  "FROM animalSizes AS asz "
                                                  "INNER JOIN (dosages AS d "
                                                  "INNER JOIN animalTypes AS aty ON "
                                                  "d.Animal_Type = aty.Animal_Type) "
                                                  "ON d.Animal_Size = asz.Animal_Size "
                                                  "WHERE DrugID = ")
                                       + m_query.drugIDText() + QStringLiteral(" ORDER BY asz.Sequencer, aty.Sequencer"));
}
