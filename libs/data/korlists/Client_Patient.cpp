/*
 * Registers the client-and-patient list, which is queried from the client database at creation.
 */
#include "Client_Patient.h"

DXO_REGISTER_CLASS("KORLISTS.Client_Patient", Client_Patient);

Client_Patient::Client_Patient() : FixedList(QStringLiteral("SELECT c.*, p.* FROM clients AS c INNER JOIN patients AS p ON c.Client_ID = p.Client_ID ORDER BY c.Name;")) {}
