#include "Generic_Name.h"

DXO_REGISTER_CLASS("KORLISTS.Generic_Name", Generic_Name);

Generic_Name::Generic_Name() : FixedList(QStringLiteral("Select DrugID, Generic_Name From drugs Order By Generic_Name")) {}
