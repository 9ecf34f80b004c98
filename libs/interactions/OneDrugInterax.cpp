/*
 * Registers the checker that checks only pairs holding the first drug.
 */
#include "OneDrugInterax.h"

DXO_REGISTER_CLASS("KORIAX.OneDrugInterax", OneDrugInterax);

OneDrugInterax::OneDrugInterax() : InteraxChecker(Policy::FirstDrug) {}
