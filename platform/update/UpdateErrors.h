#pragma once

#include "DxoError.h"

// Errors of the drug-data update. The first three are trouble with the update source or the
// network: the program reports them and goes on with the drug database it has.
namespace UpdateErrors {

constexpr qint32 SourceUnreachable = static_cast<qint32>(0x80040310u);
constexpr qint32 BadManifest = static_cast<qint32>(0x80040311u);
constexpr qint32 NoAnswer = static_cast<qint32>(0x80040312u);
constexpr qint32 BadHandle = static_cast<qint32>(0x80040313u);

DxoError sourceUnreachable(const QString &description);
DxoError badManifest(const QString &description);
DxoError noAnswer(const QString &description);
DxoError badHandle(qint16 handle);

// True for the errors that mean "the update source or the network let us down".
bool isSourceProblem(const DxoError &error);

}
