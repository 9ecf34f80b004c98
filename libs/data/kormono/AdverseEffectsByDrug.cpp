/*
 * Lists the adverse effects of the current drug, joined with the animal size and type tables so
 * they sort by Sequencer, size first and then type. openChecked receives ClassCode together with
 * the SQL.
 */
#include "AdverseEffectsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.AdverseEffectsByDrug", AdverseEffectsByDrug);

void AdverseEffectsByDrug::createRS(const QString &ClassCode)
{
    // The inner joins leave out any effect whose size or type has no row in animalSizes or
    // animalTypes.
    m_query.openChecked(ClassCode, QStringLiteral("SELECT ae.*, asz.Sequencer, aty.Sequencer "
                                                  "FROM animalSizes AS asz "
                                                  "INNER JOIN (adverseEffects AS ae "
                                                  "INNER JOIN animalTypes AS aty ON "
                                                  "ae.Animal_Type = aty.Animal_Type) "
                                                  "ON (ae.Animal_Size = asz.Animal_Size) "
                                                  "WHERE DrugID = ")
                                       + m_query.drugIDText() + QStringLiteral(" ORDER BY asz.Sequencer, aty.Sequencer"));
}
