#pragma once

#include "DxoError.h"

// The errors KORPRINT raises itself, all with the source "KORPRINT" (a bad argument is
// ErrorNumber::InvalidArgument); every other error reaches the caller as the failing component raised it.
namespace KorprintError {

constexpr qint32 NoSuchDrug = static_cast<qint32>(0x80040000u + 1101);
constexpr qint32 Busy = static_cast<qint32>(0x80040000u + 1102);
constexpr qint32 WrongThread = static_cast<qint32>(0x80040000u + 1103);

extern const QString Source;

DxoError invalidClientInfoSize(const QString &animalSize);
DxoError unknownAnimalType(const QString &animalType);
DxoError noSuchDrug(qint16 drugId);
DxoError busy();
DxoError wrongThread();

}
