#pragma once

#include "FixedList.h"
#include "rsGeneratorC.h"

// One row per patient: every column of clients, then every column of patients, by client
// name (a client without patients has no row). Callers read Name, Patient_Name and
// Patient_ID by name. Creation fails when the client database cannot be opened.
// Programmatic identifier "KORLISTS.Client_Patient".
class Client_Patient : public FixedList<rsGeneratorC> {
public:
    Client_Patient();
};
