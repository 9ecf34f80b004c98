/*
 * Registers ContraindicationsByDrug with the object factory and builds its one query: the stored
 * drug's contraindication rows, inner-joined to both animal tables and sorted by their Sequencer
 * values.
 */
#include "ContraindicationsByDrug.h"

DXO_REGISTER_CLASS("KORMONO.ContraindicationsByDrug", ContraindicationsByDrug);

// openChecked tests the token against drugID before this SQL runs, and drugIDText puts that same
// ID into the WHERE clause. Set drugID, or run a look-up, before calling.
void ContraindicationsByDrug::createRS(const QString &ClassCode)
{
    // The data layer flattens the bracketed join, so Animal_Size keeps its name.
    m_query.openChecked(ClassCode, QStringLiteral("SELECT c.* FROM animalTypes as aty "
                                                  "INNER JOIN (animalSizes as asz "
                                                  "INNER JOIN contraindications as c "
                                                  "ON asz.Animal_Size = c.Animal_Size) "
                                                  "ON (aty.Animal_Type = c.Animal_Type) "
                                                  "WHERE c.DrugID=")
                                       + m_query.drugIDText() + QStringLiteral(" Order By asz.Sequencer, aty.Sequencer"));
}
