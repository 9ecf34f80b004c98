#pragma once

#include "IDrugTopicQuery.h"

// The interface of BrandNamesByDrug.
class IBrandNamesByDrug : public IDrugTopicQuery {
};
