#pragma once

#include "IDrugTopicQuery.h"

// The interface of DrugByDrug.
class IDrugByDrug : public IDrugTopicQuery {
};
