#pragma once

#include "ClientInfoChoice.h"

#include <QString>

namespace korprint {

// The client information that a caller's animalType and animalSize choose. A type must be one
// the drug database names (a misspelt one would print a sheet without any client information);
// with it, any size goes (the size is asked for as size & " Animal", so none gives " Animal").
// Without a type, the size must be exactly "Small", "Large" or "Both". Anything else, "" for a
// size included, is an argument error, raised before anything is loaded or printed.
ClientInfoChoice clientInfoChoice(const QString &animalType, const QString &animalSize);

}
