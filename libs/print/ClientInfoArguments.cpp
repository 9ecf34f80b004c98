/*
 * Checks a caller's type and size before anything loads. A type must exist in the drug database;
 * without one, the size must be Small, Large or Both.
 */
#include "ClientInfoArguments.h"

#include "DrugPageData.h"
#include "KorprintError.h"

namespace korprint {

ClientInfoChoice clientInfoChoice(const QString &animalType, const QString &animalSize)
{
    // Size first, the reverse of this function's parameters.
    const ClientInfoChoice choice{animalSize, animalType};
    if (choice.query() == ClientInfoChoice::Query::ByType) {
        if (!DrugPageData::animalTypeExists(animalType))
            throw KorprintError::unknownAnimalType(animalType);
    } else if (animalSize != QLatin1String("Small") && animalSize != QLatin1String("Large")
               && animalSize != QLatin1String("Both")) {
        throw KorprintError::invalidClientInfoSize(animalSize);
    }
    return choice;
}

}
