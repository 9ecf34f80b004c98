#pragma once

#include "IDrugTopicQuery.h"

// The interface of DrugFormsByDrug.
class IDrugFormsByDrug : public IDrugTopicQuery {
};
