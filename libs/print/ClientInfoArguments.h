#pragma once

#include "ClientInfoChoice.h"

#include <QString>

namespace korprint {

// The client information that a caller's animalType and animalSize choose. With a type, any
// size goes (the size is asked for as size & " Animal", so none gives " Animal"); without one,
// the size must be exactly "Small", "Large" or "Both": any other, "" included, is an argument
// error, raised before anything is loaded or printed.
ClientInfoChoice clientInfoChoice(const QString &animalType, const QString &animalSize);

}
