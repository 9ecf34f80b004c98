#pragma once

#include "IDrugTopicQuery.h"

// The interface of DosagesByDrug.
class IDosagesByDrug : public IDrugTopicQuery {
};
