#pragma once

#include "IDrugTopicQuery.h"

// The interface of AdverseEffectsByDrug.
class IAdverseEffectsByDrug : public IDrugTopicQuery {
};
