/*
 * Registers the body-system list, whose query runs once at creation.
 */
#include "Body_System.h"

DXO_REGISTER_CLASS("KORLISTS.Body_System", Body_System);

Body_System::Body_System() : FixedList(QStringLiteral("Select Body_SystemID, Body_System From bodySystems Order By Body_System")) {}
