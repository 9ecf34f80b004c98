/*
 * Registers the brand-name list; each name is a row, so a DrugID may repeat.
 */
#include "Brand_Name.h"

DXO_REGISTER_CLASS("KORLISTS.Brand_Name", Brand_Name);

Brand_Name::Brand_Name() : FixedList(QStringLiteral("Select DrugID, Brand_Name From brandNames Order By Brand_Name")) {}
