/*
 * Builds each error that KORPRINT raises itself as a DxoError whose source is Source. The two
 * argument errors use ErrorNumber::InvalidArgument and the others use a KorprintError constant,
 * and the description quotes the value at fault through %1. Callers throw the returned object.
 */
#include "KorprintError.h"

namespace KorprintError {

const QString Source = QStringLiteral("KORPRINT");

DxoError invalidClientInfoSize(const QString &animalSize)
{
    return DxoError(ErrorNumber::InvalidArgument, Source,
                    QStringLiteral("Invalid procedure call or argument: without an animalType, animalSize must be "
                                   "\"Small\", \"Large\" or \"Both\", not \"%1\".")
                        .arg(animalSize));
}

DxoError unknownAnimalType(const QString &animalType)
{
    return DxoError(ErrorNumber::InvalidArgument, Source,
                    QStringLiteral("Invalid procedure call or argument: the drug database names no animal type "
                                   "\"%1\".")
                        .arg(animalType));
}

DxoError noSuchDrug(qint16 drugId)
{
    // The ID is formatted as a signed decimal, so an ID of -1 reads "There is no drug with ID -1."
    return DxoError(NoSuchDrug, Source, QStringLiteral("There is no drug with ID %1.").arg(drugId));
}

DxoError busy()
{
    return DxoError(Busy, Source,
                    QStringLiteral("KORPRINT is still printing a page; call again when that call has returned."));
}

DxoError wrongThread()
{
    return DxoError(WrongThread, Source,
                    QStringLiteral("KORPRINT prints only on the thread of the program's QApplication."));
}

}
