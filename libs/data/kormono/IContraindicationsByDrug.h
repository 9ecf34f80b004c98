#pragma once

#include "IDrugTopicQuery.h"

// The interface of ContraindicationsByDrug.
class IContraindicationsByDrug : public IDrugTopicQuery {
};
